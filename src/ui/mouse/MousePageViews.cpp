/*
 * Paints the symbols and the two clickable widgets of the mouse page. paintMouseSymbol() maps a
 * 24-unit grid onto the target rectangle, tries the page's gesture drawings, then its status
 * drawings, and hands other names to the kit's paintSymbol(). paintSymbolTile() puts a tinted
 * background behind such a symbol, and the gesture rows start with one. Both widgets take their
 * state in the constructor and draw from it at each paint, with colours fetched from
 * SettingsPalette at that moment. A row's warning is the one part of this state that changes
 * later, through setWarning().
 */
#include "ui/mouse/MousePageViews.h"

#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSymbol.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

// The gesture symbols, on the 24-unit grid; false for other names.
bool paintGestureGlyph(QPainter& painter, const QString& name, const QColor& color) {
    // The filled pointer shared by both click symbols. The brush goes back to none so that shapes
    // drawn after it stay outlines.
    auto pointer = [&] {
        painter.setBrush(color);
        painter.drawPolygon(
            QPolygonF({{9, 7}, {9, 21}, {12.5, 17.5}, {15, 22}, {17, 21}, {14.5, 16.5}, {19, 16}}));
        painter.setBrush(Qt::NoBrush);
    };
    const QString circleArrow = QStringLiteral(".circle");
    if (name == QLatin1String("cursorarrow.click") || name == QLatin1String("cursorarrow.click.2")) {
        pointer();
        painter.drawLine(QPointF(9, 2), QPointF(9, 4));
        painter.drawLine(QPointF(4, 7), QPointF(6, 7));
        painter.drawLine(QPointF(5, 3), QPointF(6.5, 4.5));
        if (name.endsWith(QLatin1String(".2"))) painter.drawLine(QPointF(13, 3), QPointF(11.5, 4.5));
    } else if (name.startsWith(QLatin1String("arrow.")) && name.endsWith(circleArrow)) {
        painter.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        // What is left between the prefix of 6 and the suffix of 7 characters:
        // "arrow.right.circle" has 18, so mid(6, 5) gives "right". A middle part other than right,
        // down or left is drawn as an upward arrow.
        const QString direction = name.mid(6, name.size() - 6 - circleArrow.size());
        painter.save();
        painter.translate(12, 12);
        // One upward arrow serves all directions, since QPainter turns clockwise for positive
        // angles. At 90 the tip (0, -5) moves to (5, 0), which is (17, 12) on the grid.
        painter.rotate(direction == QLatin1String("right")  ? 90
                       : direction == QLatin1String("down") ? 180
                       : direction == QLatin1String("left") ? 270
                                                            : 0);
        painter.drawLine(QPointF(0, 5), QPointF(0, -5));
        painter.drawPolyline(QPolygonF({{-4, -1}, {0, -5}, {4, -1}}));
        painter.restore();
    } else if (name == QLatin1String("hand.point.up.left")) {
        painter.drawRoundedRect(QRectF(9, 3, 4, 11), 2, 2);
        painter.drawRoundedRect(QRectF(7, 12, 11, 9), 3, 3);
    } else if (name == QLatin1String("square.on.square")) {
        painter.drawRoundedRect(QRectF(3, 3, 12, 12), 2.5, 2.5);
        painter.drawRoundedRect(QRectF(9, 9, 12, 12), 2.5, 2.5);
    } else if (name == QLatin1String("globe")) {
        painter.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        painter.drawEllipse(QPointF(12, 12), 4, 9.5);
        painter.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
    } else {
        // Nothing has been painted and the painter is as it came, so the caller can go on to the
        // next set of drawings.
        return false;
    }
    return true;
}

// The identification and status symbols the kit does not draw; false for other names.
bool paintStatusGlyph(QPainter& painter, const QString& name, const QColor& color, const QPen& pen) {
    if (name == QLatin1String("cursorarrow.rays")) {
        QPainterPath arrow;
        arrow.moveTo(9, 8);
        arrow.lineTo(9, 21);
        arrow.lineTo(12.2, 17.8);
        arrow.lineTo(14.6, 22.5);
        arrow.lineTo(16.8, 21.4);
        arrow.lineTo(14.5, 16.8);
        arrow.lineTo(19, 16.6);
        arrow.closeSubpath();
        // The arrow's outline takes a thinner pen than the rays; the caller's 2.0 pen is put back
        // before they are drawn.
        painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(arrow);
        painter.setPen(pen);
        painter.drawLine(QPointF(9, 1.5), QPointF(9, 4));
        painter.drawLine(QPointF(2.5, 8), QPointF(5, 8));
        painter.drawLine(QPointF(4.2, 3.2), QPointF(5.9, 4.9));
        painter.drawLine(QPointF(13.8, 3.2), QPointF(12.1, 4.9));
    } else if (name == QLatin1String("dot.radiowaves.left.and.right")) {
        // Without a pen the dot keeps its radius of 2.2; the 2-unit outline would widen it by 1
        // all round.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QPointF(12, 12), 2.2, 2.2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (double r : {6.0, 10.0}) {
            const QRectF arc(12 - r, 12 - r, 2 * r, 2 * r);
            // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
            // This arc runs from 135 to 225 degrees, the left side, and the next from -45 to 45,
            // the right side.
            painter.drawArc(arc, 135 * 16, 90 * 16);
            painter.drawArc(arc, -45 * 16, 90 * 16);
        }
    } else if (name == QLatin1String("xmark.circle") || name == QLatin1String("questionmark.circle")) {
        painter.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        if (name.startsWith(QLatin1String("xmark"))) {
            painter.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
            painter.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
        } else {
            QPainterPath hook;
            hook.moveTo(9.2, 9.6);
            hook.cubicTo(9.2, 6.2, 14.8, 6.2, 14.8, 9.4);
            hook.cubicTo(14.8, 11.6, 12, 11.8, 12, 14.2);
            painter.drawPath(hook);
            // The dot of the question mark is a fill without outline. The pen and brush stay
            // changed here, because paintMouseSymbol() restores the painter afterwards.
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(QPointF(12, 17.6), 1.3, 1.3);
        }
    } else if (name == QLatin1String("arrow.uturn.backward")) {
        QPainterPath turn;
        turn.moveTo(8, 13);
        turn.lineTo(15, 13);
        turn.cubicTo(19.5, 13, 19.5, 20, 15, 20);
        turn.lineTo(11, 20);
        painter.drawPath(turn);
        // The arrowhead's middle point is (8, 13), where the curved line starts, so the two
        // strokes join.
        painter.drawPolyline(QPolygonF({QPointF(11.5, 9.5), QPointF(8, 13), QPointF(11.5, 16.5)}));
    } else if (name == QLatin1String("clock")) {
        painter.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        painter.drawPolyline(QPolygonF({QPointF(12, 6.5), QPointF(12, 12), QPointF(15.5, 14)}));
    } else {
        return false;
    }
    return true;
}

} // namespace

void paintMouseSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The symbol keeps its square shape, centred in rect. A rect of 20 by 14 gives an edge of 14
    // and a scale of 14/24, about 0.58, so the pen of 2 units comes out about 1.2 wide.
    const double edge = std::min(rect.width(), rect.height());
    painter.translate(rect.center().x() - edge / 2, rect.center().y() - edge / 2);
    painter.scale(edge / 24.0, edge / 24.0);
    const QPen pen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The page's own gesture drawings come first; the kit's symbols before the status drawings.
    const bool drawn = paintGestureGlyph(painter, name, color) ||
                       (!isKnownSymbol(name) && paintStatusGlyph(painter, name, color, pen));
    // The grid transform has to be undone before paintSymbol(), which is given rect in the
    // caller's coordinates and would otherwise be moved and scaled a second time.
    painter.restore();
    if (!drawn) paintSymbol(painter, name, rect, color);
}

void paintSymbolTile(QPainter& painter, const QRectF& tile, const QString& symbol, const QColor& tint,
                     double opacity) {
    // Only the tile's own pen and brush are undone here; paintMouseSymbol() does its own saving,
    // so the caller's painter settings survive both steps.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SettingsPalette::withAlpha(tint, opacity));
    painter.drawRoundedRect(tile, 6, 6);
    painter.restore();
    // The inset is taken from the width and applied on all four sides, so the tile is expected to
    // be square: 26 across gives (26 - 14) / 2 = 6 and leaves 14 by 14 for the symbol.
    const double inset = (tile.width() - symbolTileGlyph) / 2;
    paintMouseSymbol(painter, symbol, tile.adjusted(inset, inset, -inset, -inset), tint);
}

SlotButtonView::SlotButtonView(const QString& slot, bool isConfigured, bool isSelected, bool isConfigurable,
                               bool isOverridden, QWidget* parent)
    : QAbstractButton(parent), slot_(slot), configured_(isConfigured), selected_(isSelected),
      overridden_(isOverridden) {
    // A slot that cannot be configured is a disabled button: it takes no clicks, and paintEvent()
    // greys it.
    setEnabled(isConfigurable);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(slot);
    setFont(SettingsFont::font(FontRole::badge, QFont::DemiBold));
    // sizeHint() measures the code with the widget's font, so the badge font must be set before
    // this.
    resize(sizeHint());
}

QSize SlotButtonView::sizeHint() const {
    // The code gets 6 on each side, but the chip is at least 26 wide: a text of 10 gives 26, one
    // of 20 gives 32.
    return {std::max(26, fontMetrics().horizontalAdvance(slot_) + 12), 20};
}

void SlotButtonView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen of 2 reaches 1 beyond the shape's edge, so without this margin the selection ring
    // would be cut off at the widget's border. The remaining height of 18 makes the corner radius
    // of 9 a half circle.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QColor accent = SettingsPalette::color(PaletteColor::accent);
    const QColor orange = SettingsPalette::system(SystemColor::orange);
    const QColor tone = overridden_ ? orange : accent;
    QColor fill = configured_ ? tone : SettingsPalette::system(SystemColor::textBackground);
    // Being disabled wins over being configured for the fill, while the outline below still
    // follows configured_.
    if (!isEnabled())
        fill = SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::secondaryLabel), 0.15);
    p.setPen(selected_ ? QPen(SettingsPalette::system(SystemColor::label), 2)
                       : QPen(configured_ ? tone : SettingsPalette::system(SystemColor::separator), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 9, 9);
    p.setPen(configured_
                 ? SettingsPalette::color(PaletteColor::onAccent)
                 : SettingsPalette::system(isEnabled() ? SystemColor::label : SystemColor::tertiaryLabel));
    p.drawText(rect(), Qt::AlignCenter, slot_);
}

GestureRowButton::GestureRowButton(const QString& symbol, const QString& title, const QString& badge,
                                   bool badgeIsOverride, const QString& subtitle, bool hasAction,
                                   bool isSelected, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), title_(title), badge_(badge),
      badgeIsOverride_(badgeIsOverride), subtitle_(subtitle), hasAction_(hasAction), selected_(isSelected) {
    // With the fixed vertical policy, the size hint and the minimum height both being 54, a layout
    // stretches the row in width only.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(54);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
}

void GestureRowButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The signal goes out before click(), so a listener can prepare, for example ask for the
        // keyboard focus, before the clicked handlers run. Other keys, Space among them, keep the
        // base class's handling.
        emit openedFromKeyboard();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void GestureRowButton::setWarning(const QString& reason) {
    // An empty reason takes the warning away again: the mark and the tooltip go, and the
    // accessible description is the subtitle alone. Otherwise it reads "subtitle. reason", so
    // screen readers get what the mark shows.
    warning_ = reason;
    setToolTip(reason);
    setAccessibleDescription(reason.isEmpty() ? subtitle_ : subtitle_ + QStringLiteral(". ") + reason);
    update();
}

void GestureRowButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = SettingsPalette::color(PaletteColor::accent);
    if (selected_) p.fillRect(rect(), SettingsPalette::withAlpha(accent, 0.10));
    const bool tinted = hasAction_ || selected_;
    // In a row 54 high the tile sits at (54 - 26) / 2 = 14 from the top and ends at x = 41, 10
    // before the text.
    paintSymbolTile(p, QRectF(15, (height() - 26) / 2.0, 26, 26), symbol_,
                    tinted ? accent : SettingsPalette::system(SystemColor::secondaryLabel),
                    tinted ? 0.12 : 0.08);
    const int textX = 51;
    // The chevron starts 24 from the right edge and the warning mark 46, so either value leaves 6
    // between the text and the first mark. Moving a mark means changing these too.
    const int textRight = warning_.isEmpty() ? 30 : 52; // room for the chevron, and the warning mark
    QFont titleFont = SettingsFont::font(FontRole::detail, QFont::Medium);
    titleFont.setPixelSize(11);
    QFont smallFont = SettingsFont::font(FontRole::detail);
    smallFont.setPixelSize(10);
    const int lines = badge_.isEmpty() ? 2 : 3;
    const int lineHeight = 14;
    // The block of lines is centred as a whole: at a height of 54 two lines start at 13, and three
    // lines, with a badge, at 6.
    int y = (height() - lines * lineHeight) / 2;
    p.setFont(titleFont);
    p.setPen(SettingsPalette::system(SystemColor::label));
    p.drawText(QRect(textX, y, width() - textX - textRight, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               title_);
    y += lineHeight;
    p.setFont(smallFont);
    if (!badge_.isEmpty()) {
        p.setPen(badgeIsOverride_ ? SettingsPalette::system(SystemColor::orange)
                                  : SettingsPalette::system(SystemColor::secondaryLabel));
        p.drawText(QRect(textX, y, width() - textX - textRight, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   badge_);
        // Only a badge moves the subtitle down to the third line; without one it takes the second.
        y += lineHeight;
    }
    p.setPen(SettingsPalette::system(SystemColor::secondaryLabel));
    p.drawText(QRect(textX, y, width() - textX - textRight, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(subtitle_, Qt::ElideRight, width() - textX - textRight));
    if (!warning_.isEmpty())
        paintSymbol(p, QStringLiteral("exclamationmark.triangle.fill"),
                    QRectF(width() - 46, height() / 2.0 - 7, 14, 14),
                    SettingsPalette::system(SystemColor::orange));
    paintSymbol(p, QStringLiteral("chevron.right"), QRectF(width() - 24, height() / 2.0 - 5, 10, 10),
                SettingsPalette::system(SystemColor::tertiaryLabel));
    p.setPen(SettingsPalette::system(SystemColor::separator));
    // The separator takes the last pixel row and is drawn after the selection tint, which fills
    // the whole row.
    p.drawLine(15, height() - 1, width() - 15, height() - 1);
}

} // namespace velmora
