/*
 * Turns a symbol name into a drawing. A table maps each name to a function that draws in a 24 x 24
 * box, and paintSymbol looks the name up, runs that function on a transparent image of its own and
 * places the image in the caller's rectangle. Icons and the symbol widget both go through
 * paintSymbol, so they share one set of shapes. Drawers may erase as well as paint, which works
 * only because they never touch the caller's surface directly.
 */
#include "ui/kit/SettingsSymbol.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <map>

namespace velmora {

namespace {

// Each drawer paints into a 24 x 24 box; the caller scales it to the requested rectangle.
using Drawer = std::function<void(QPainter&, const QColor&)>;

// Widths are in units of the 24 box and scale with the symbol. Round caps reach half the width
// past each end point, so a line of width 2 ending at y = 19 is drawn down to y = 20.
QPen stroke(const QColor& color, double width = 2.0) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The pen stays set on the painter afterwards; some drawers rely on that to add further lines in
// the same stroke.
void polyline(QPainter& p, const QColor& c, std::initializer_list<QPointF> points, double width = 2.0) {
    p.setPen(stroke(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(std::data(points), static_cast<int>(points.size()));
}

// The mark is cut out of the disc, not painted over it: in Clear mode whatever it covers becomes
// transparent, and its colour does not matter. The mark must set its own pen and brush, as it
// starts with no pen and the disc's brush. Normal mode is restored so that later strokes paint
// again.
void filledCircleWithMark(QPainter& p, const QColor& c, const std::function<void(QPainter&)>& mark) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    mark(p);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The caller must leave room for the round caps, which add 1.3 at each end. In the circle the bar
// from 6.5 to 13 is drawn to 14.3 and the dot at 16.8 starts at 15.3, which leaves a gap of 1.
void exclamation(QPainter& p, double top, double bottom, double dot) {
    p.setPen(stroke(Qt::black, 2.6));
    p.drawLine(QPointF(12, top), QPointF(12, bottom));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, dot), 1.5, 1.5);
}

void gear(QPainter& p, const QColor& c) {
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Each of the 16 steps covers 22.5 degrees, even ones at the tooth radius and odd ones at
        // the notch radius. Step 0 runs from -11.25 to 11.25 degrees at 10.5, step 1 from 11.25 to
        // 33.75 at 8. Neighbours share an angle, so the line joining them is a straight tooth
        // flank, and closing the path draws the last flank.
        const double a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
        const double r = (i % 2 == 0) ? 10.5 : 8.0;
        const QPointF from(12 + r * std::cos(a0), 12 + r * std::sin(a0));
        const QPointF to(12 + r * std::cos(a1), 12 + r * std::sin(a1));
        if (i == 0)
            path.moveTo(from);
        else
            path.lineTo(from);
        path.lineTo(to);
    }
    path.closeSubpath();
    p.setPen(stroke(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
}

void keyboard(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 6, 20, 13), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(4.6 + col * 3.3, 8.8 + row * 3.2, 1.8, 1.8));
    p.drawRoundedRect(QRectF(7, 15.2, 10, 1.8), 0.8, 0.8);
}

const std::map<QString, Drawer>& drawers() {
    // Built on the first call and kept for the life of the program, so references to it stay
    // valid. Names must match exactly. The two gear names share one drawer, so both give the
    // outline.
    static const std::map<QString, Drawer> table = {
        {"chevron.right",
         [](QPainter& p, const QColor& c) {
             polyline(p, c, {{9, 5}, {16, 12}, {9, 19}}, 2.4);
         }},
        {"chevron.down",
         [](QPainter& p, const QColor& c) {
             polyline(p, c, {{5, 9}, {12, 16}, {19, 9}}, 2.6);
         }},
        {"xmark",
         [](QPainter& p, const QColor& c) {
             p.setPen(stroke(c, 2.2));
             p.drawLine(QPointF(6, 6), QPointF(18, 18));
             p.drawLine(QPointF(18, 6), QPointF(6, 18));
         }},
        {"arrow.up.right",
         [](QPainter& p, const QColor& c) {
             polyline(p, c, {{8, 6}, {18, 6}, {18, 16}}, 2.2);
             // Uses the pen that polyline has just set.
             p.drawLine(QPointF(18, 6), QPointF(6, 18));
         }},
        {"checkmark.circle.fill",
         [](QPainter& p, const QColor& c) {
             filledCircleWithMark(p, c, [](QPainter& q) {
                 q.setPen(stroke(Qt::black, 2.4));
                 q.drawPolyline(QPolygonF({{7.5, 12.5}, {10.8, 15.6}, {16.5, 8.8}}));
             });
         }},
        {"exclamationmark.circle.fill",
         [](QPainter& p, const QColor& c) {
             filledCircleWithMark(p, c, [](QPainter& q) { exclamation(q, 6.5, 13, 16.8); });
         }},
        {"exclamationmark.triangle.fill",
         [](QPainter& p, const QColor& c) {
             QPainterPath tri;
             tri.moveTo(12, 2.5);
             tri.lineTo(22.5, 21);
             tri.lineTo(1.5, 21);
             tri.closeSubpath();
             // A stroke in the fill colour rounds the corners and widens the shape by 0.75 on
             // every side, which puts the base at 21.75, still inside the box.
             p.setPen(stroke(c, 1.5));
             p.setBrush(c);
             p.drawPath(tri);
             p.setCompositionMode(QPainter::CompositionMode_Clear);
             exclamation(p, 8.5, 14.5, 18);
             p.setCompositionMode(QPainter::CompositionMode_SourceOver);
         }},
        {"pause.fill",
         [](QPainter& p, const QColor& c) {
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawRoundedRect(QRectF(6, 4, 4, 16), 1, 1);
             p.drawRoundedRect(QRectF(14, 4, 4, 16), 1, 1);
         }},
        {"play.fill",
         [](QPainter& p, const QColor& c) {
             p.setPen(stroke(c, 1.5));
             p.setBrush(c);
             p.drawPolygon(QPolygonF({{7, 4}, {19, 12}, {7, 20}}));
         }},
        {"computermouse",
         [](QPainter& p, const QColor& c) {
             p.setPen(stroke(c, 1.6));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(6, 2.5, 12, 19), 6, 6);
             p.drawLine(QPointF(12, 5.5), QPointF(12, 9));
         }},
        {"keyboard", keyboard},
        {"character.cursor.ibeam",
         [](QPainter& p, const QColor& c) {
             p.setPen(stroke(c, 1.6));
             p.drawLine(QPointF(19, 4), QPointF(19, 20));
             p.drawLine(QPointF(16.5, 4), QPointF(21.5, 4));
             p.drawLine(QPointF(16.5, 20), QPointF(21.5, 20));
             polyline(p, c, {{2.5, 18}, {8, 5}, {13.5, 18}}, 1.8);
             // The crossbar ends on the legs: at y = 13 the left leg is 5/13 of the way up, at x =
             // 2.5 + 5.5 * 5 / 13, about 4.6, and the right one mirrors it at 11.4.
             p.drawLine(QPointF(4.6, 13), QPointF(11.4, 13));
         }},
        {"sparkles",
         [](QPainter& p, const QColor& c) {
             // Each side curves between two tips with the centre as its control point, which pulls
             // it inwards. With r = 8 the middle of a side lies only 2 units from the centre on
             // each axis.
             auto star = [&](QPointF o, double r) {
                 QPainterPath s;
                 s.moveTo(o.x(), o.y() - r);
                 s.quadTo(o, QPointF(o.x() + r, o.y()));
                 s.quadTo(o, QPointF(o.x(), o.y() + r));
                 s.quadTo(o, QPointF(o.x() - r, o.y()));
                 s.quadTo(o, QPointF(o.x(), o.y() - r));
                 p.drawPath(s);
             };
             p.setPen(stroke(c, 1.4));
             p.setBrush(Qt::NoBrush);
             star({10, 13}, 8);
             p.setBrush(c);
             star({18.5, 5.5}, 3.5);
         }},
        {"gearshape", gear},
        {"hand.raised.fill",
         [](QPainter& p, const QColor& c) {
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             // The two outer fingers start 2 units lower. All four reach below y = 10, where the
             // palm begins, so no gap shows between them.
             for (int i = 0; i < 4; ++i)
                 p.drawRoundedRect(QRectF(6 + i * 3.3, 3 + (i == 0 || i == 3 ? 2 : 0), 2.8, 11), 1.4, 1.4);
             p.drawRoundedRect(QRectF(6, 10, 13, 11), 4, 4);
             p.save();
             p.translate(6, 14);
             // Negative angles turn counterclockwise, so the thumb leans left from its pivot at
             // (6, 14), with its tip near (1.5, 8.6).
             p.rotate(-40);
             p.drawRoundedRect(QRectF(-1.5, -7, 3, 8), 1.5, 1.5);
             p.restore();
         }},
        {"keyboard.badge.eye",
         [](QPainter& p, const QColor& c) {
             keyboard(p, c);
             // Clears an area larger than the badge first, so that the keyboard's lines stop short
             // of the eye instead of running into it.
             p.setCompositionMode(QPainter::CompositionMode_Clear);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::black);
             p.drawEllipse(QPointF(18, 18), 6, 4.6);
             p.setCompositionMode(QPainter::CompositionMode_SourceOver);
             p.setPen(stroke(c, 1.3));
             p.setBrush(Qt::NoBrush);
             QPainterPath eye;
             eye.moveTo(13, 18);
             // A curve reaches only halfway to its control point, so the lids lie at y = 15.5 and
             // 20.5, well within the cleared ellipse.
             eye.quadTo(18, 13, 23, 18);
             eye.quadTo(18, 23, 13, 18);
             p.drawPath(eye);
             p.setBrush(c);
             p.drawEllipse(QPointF(18, 18), 1.5, 1.5);
         }},
        {"keyboard.badge.ellipsis",
         [](QPainter& p, const QColor& c) {
             keyboard(p, c);
             p.setCompositionMode(QPainter::CompositionMode_Clear);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::black);
             p.drawEllipse(QPointF(18, 18), 6, 5);
             p.setCompositionMode(QPainter::CompositionMode_SourceOver);
             // The badge is smaller than the hole, which leaves a clear ring 1.4 wide at the sides
             // and 1.2 above and below. The dots are then cut out of it.
             p.setBrush(c);
             p.drawEllipse(QPointF(18, 18), 4.6, 3.8);
             p.setCompositionMode(QPainter::CompositionMode_Clear);
             for (const double x : {15.6, 18.0, 20.4})
                 p.drawEllipse(QPointF(x, 18), 0.9, 0.9);
             p.setCompositionMode(QPainter::CompositionMode_SourceOver);
         }},
        {"app.badge",
         [](QPainter& p, const QColor& c) {
             p.setPen(stroke(c, 1.6));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(3, 5, 16, 16), 4, 4);
             p.setCompositionMode(QPainter::CompositionMode_Clear);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::black);
             p.drawEllipse(QPointF(18.5, 5.5), 5, 5);
             p.setCompositionMode(QPainter::CompositionMode_SourceOver);
             p.setBrush(c);
             p.drawEllipse(QPointF(18.5, 5.5), 3.4, 3.4);
         }},
        {"globe",
         [](QPainter& p, const QColor& c) {
             p.setPen(stroke(c, 1.6));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             p.drawEllipse(QPointF(12, 12), 4.2, 9.5);
             p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
             // The ends meet the circle: 5 units above the centre its half width is the root of
             // 9.5² - 5², about 8.1, so the line runs from about 4 to 20.
             p.drawLine(QPointF(4, 7), QPointF(20, 7));
             p.drawLine(QPointF(4, 17), QPointF(20, 17));
         }},
        {"clock",
         [](QPainter& p, const QColor& c) {
             p.setPen(stroke(c, 1.6));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             polyline(p, c, {{12, 6.5}, {12, 12}, {15.8, 14.2}}, 1.8);
         }},
        {"gearshape.fill", gear},
        {"playpause",
         [](QPainter& p, const QColor& c) {
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             QPainterPath play;
             play.moveTo(2.5, 6);
             play.lineTo(12, 12);
             play.lineTo(2.5, 18);
             play.closeSubpath();
             p.drawPath(play);
             p.drawRoundedRect(QRectF(14.5, 6, 2.8, 12), 0.8, 0.8);
             p.drawRoundedRect(QRectF(19.5, 6, 2.8, 12), 0.8, 0.8);
         }},
        {"app.fill",
         [](QPainter& p, const QColor& c) {
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawRoundedRect(QRectF(3, 3, 18, 18), 4.5, 4.5);
         }},
        {"doc.on.clipboard.fill",
         [](QPainter& p, const QColor& c) {
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawRoundedRect(QRectF(4, 4, 16, 18), 2.5, 2.5);
             p.setCompositionMode(QPainter::CompositionMode_Clear);
             p.drawRoundedRect(QRectF(8, 2, 8, 5), 1.5, 1.5);
             p.setCompositionMode(QPainter::CompositionMode_SourceOver);
             // The clip is smaller than the notch just cleared, so a thin gap separates it from
             // the board.
             p.drawRoundedRect(QRectF(9, 2.8, 6, 3.4), 1, 1);
         }},
        {"applescript.fill",
         [](QPainter& p, const QColor& c) {
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawRoundedRect(QRectF(2, 4, 20, 16), 3, 3);
             p.setCompositionMode(QPainter::CompositionMode_Clear);
             p.setPen(stroke(Qt::black, 1.8));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF({{6, 9}, {9.5, 12}, {6, 15}}));
             p.drawLine(QPointF(11.5, 15.5), QPointF(17, 15.5));
             p.setCompositionMode(QPainter::CompositionMode_SourceOver);
         }},
        {"plus",
         [](QPainter& p, const QColor& c) {
             p.setPen(stroke(c, 2.2));
             p.drawLine(QPointF(12, 5), QPointF(12, 19));
             p.drawLine(QPointF(5, 12), QPointF(19, 12));
         }},
    };
    return table;
}

} // namespace

bool isKnownSymbol(const QString& name) {
    return drawers().count(name) != 0;
}

void paintSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color) {
    const auto it = drawers().find(name);
    if (it == drawers().end()) return;
    // The symbol stays square and centred: a 30 x 16 rectangle gives an edge of 16, starting 7
    // units from the left.
    const double edge = std::min(rect.width(), rect.height());
    // Drawn on a layer of its own so the cut-outs of filled symbols stay transparent.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounded up to whole device pixels: an edge of 11 at a ratio of 1.5 gives 16.5, so 17. At
    // least 1, because an empty rectangle would otherwise give a null image that cannot be painted
    // on.
    const int px = std::max(1, static_cast<int>(std::ceil(edge * dpr)));
    QImage layer(px, px, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, so it must be cleared before drawing.
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before the layer is drawn onto the caller's surface.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.scale(px / 24.0, px / 24.0);
        it->second(lp, color);
    }
    layer.setDevicePixelRatio(dpr);
    const QPointF origin(rect.center().x() - edge / 2, rect.center().y() - edge / 2);
    painter.drawImage(QRectF(origin, QSizeF(edge, edge)), layer);
}

QIcon symbolIcon(const QString& name, const QColor& color) {
    if (!isKnownSymbol(name)) return {};
    QIcon icon;
    // Several sizes let the icon pick a close match. The colour is baked into the pixmaps, so an
    // icon does not follow a later scheme change; the caller has to build a new one.
    for (int edge : {16, 24, 32}) {
        QPixmap pixmap(edge, edge);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintSymbol(painter, name, QRectF(0, 0, edge, edge), color);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

SymbolView::SymbolView(const QString& name, int edge, ColorRef color, QWidget* parent)
    : QWidget(parent), name_(name), color_(color) {
    setFixedSize(edge, edge);
    // Clicks pass through to the widget underneath, so a symbol placed on a button does not block
    // it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void SymbolView::setSymbol(const QString& name) {
    name_ = name;
    update();
}

void SymbolView::setColor(ColorRef color) {
    color_ = color;
    update();
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Goes through the virtual method so that a subclass can draw other symbols, while the name
    // and the currently resolved colour still come from here.
    paintNamed(painter, name_, rect(), color_.resolve());
}

void SymbolView::paintNamed(QPainter& painter, const QString& name, const QRectF& rect,
                            const QColor& color) const {
    paintSymbol(painter, name, rect, color);
}

} // namespace velmora
