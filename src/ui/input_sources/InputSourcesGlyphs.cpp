/*
 * Paints a few line glyphs by name with plain strokes and hands other names to paintSymbol(). The
 * glyph widget calls the same painting function, after drawing a rounded tile behind the glyph if
 * asked.
 */
#include "ui/input_sources/InputSourcesGlyphs.h"

#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSymbol.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

// The direction must have length 1, or the head grows with it. With the tip at (0, 0), direction
// (0, 1) and size 5, the strokes run back to (-3, -5) and (3, -5), so the head points down.
void arrowHead(QPainter& painter, QPointF tip, QPointF direction, double size) {
    const QPointF back = tip - direction * size;
    const QPointF side(-direction.y() * size * 0.6, direction.x() * size * 0.6);
    painter.drawLine(tip, back + side);
    painter.drawLine(tip, back - side);
}

} // namespace

void paintInputSourcesGlyph(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, std::max(1.0, rect.width() / 12.0));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Half the pen width on each side keeps an outline inside rect: 24 px wide gives a 2 px pen
    // and a 22 px box.
    const QRectF box =
        rect.adjusted(pen.widthF() / 2, pen.widthF() / 2, -pen.widthF() / 2, -pen.widthF() / 2);
    if (name == QLatin1String("globe")) {
        painter.drawEllipse(box);
        painter.drawEllipse(
            QRectF(box.center().x() - box.width() / 4, box.top(), box.width() / 2, box.height()));
        painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    } else if (name == QLatin1String("app") || name == QLatin1String("plus.app") ||
               name == QLatin1String("app.badge")) {
        painter.drawRoundedRect(box, box.width() / 4, box.height() / 4);
        if (name == QLatin1String("plus.app")) {
            const QPointF c = box.center();
            const double arm = box.width() / 4;
            painter.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
            painter.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
        }
    } else if (name == QLatin1String("arrow.triangle.2.circlepath")) {
        const QRectF ring =
            box.adjusted(box.width() / 10, box.height() / 10, -box.width() / 10, -box.height() / 10);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right. The
        // arcs run from 30 to 180 and from 210 to 360 degrees, ending at the left and right edges,
        // where the heads point down and up along the motion.
        painter.drawArc(ring, 30 * 16, 150 * 16);
        painter.drawArc(ring, 210 * 16, 150 * 16);
        const double size = ring.width() / 4;
        arrowHead(painter, QPointF(ring.left(), ring.center().y()), QPointF(0, 1), size);
        arrowHead(painter, QPointF(ring.right(), ring.center().y()), QPointF(0, -1), size);
    } else {
        // Restored first so that paintSymbol() gets the caller's painter state and the full rect.
        // The return prevents a second restore for one save.
        painter.restore();
        paintSymbol(painter, name, rect, color);
        return;
    }
    painter.restore();
}

InputSourcesGlyph::InputSourcesGlyph(QString name, int edge, ColorRef color, bool tile, QWidget* parent)
    : QWidget(parent), name_(std::move(name)), color_(color), tile_(tile) {
    setFixedSize(edge, edge);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void InputSourcesGlyph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area(rect());
    if (tile_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SettingsPalette::system(SystemColor::controlBackground));
        painter.drawRoundedRect(area, 6, 6);
        // On a tile the glyph is 12 px whatever the edge: a 28 px tile puts it from 8 to 20 on
        // both axes, with a 1 px pen.
        area = QRectF(area.center().x() - 6, area.center().y() - 6, 12, 12);
    }
    // The colour is resolved at each painting rather than stored as a fixed value in the
    // constructor.
    paintInputSourcesGlyph(painter, name_, area, color_.resolve());
}

} // namespace velmora
