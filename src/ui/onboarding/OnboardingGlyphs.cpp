/*
 * Paints the onboarding pictograms from the rectangle, colours and state passed in, keeping
 * nothing between calls. Each public function saves the painter, turns on antialiasing and
 * restores it at the end, which lets the helpers and the drawing steps change transform, pen and
 * brush freely. Most share a rounded tile drawn first, with the symbol on top; the mouse has no
 * tile and the browser window draws its own frame. Lit states swap dimmed secondary ink for the
 * accent colour.
 */
#include "ui/onboarding/OnboardingGlyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
// Multiplies the alpha the colour already has instead of replacing it: a colour at 0.5 with
// opacity 0.32 ends at 0.16.
QColor glyphAlpha(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QPen glyphPen(const QColor& color, double width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Fill, then the outline; the tile is scaled about its centre.
void glyphTile(QPainter& painter, const QRectF& rect, double radius, const OnboardingGlyphColors& colors,
               bool active, double scale) {
    // The transform is left on the painter on purpose: whatever the caller draws next is scaled
    // with the tile. The caller must therefore hold a `save`. At scale 1.04 a tile 50 wide grows
    // by 1 on each side.
    painter.translate(rect.center());
    painter.scale(scale, scale);
    painter.translate(-rect.center());
    QPainterPath tile;
    // Inset by half the outline's width, so the 1 wide stroke stays inside the rectangle at scale
    // 1.
    tile.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(tile, colors.windowBackground);
    painter.setPen(
        glyphPen(active ? glyphAlpha(colors.accent, 0.32) : glyphAlpha(colors.secondary, 0.18), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tile);
}
} // namespace

void paintMouseGlyph(QPainter& painter, const QRectF& rect, const OnboardingGlyphColors& colors,
                     bool sideButtonHighlighted) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(glyphPen(colors.secondary, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), 12, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.accent);
    painter.drawRoundedRect(QRectF(rect.center().x() - 1.5, rect.top() + 6, 3, 8), 1.5, 1.5);
    // Straddles the right edge, from 2 inside to 2 outside; with the glow it reaches 5 outside, so
    // the rectangle needs that much room beside it.
    const QRectF side(rect.right() - 2, rect.center().y() - 5.5, 4, 11);
    if (sideButtonHighlighted) {
        painter.setBrush(glyphAlpha(colors.accent, 0.35 / 3));
        // Three translucent layers, largest first, build a soft edge. The outer ring gets one
        // layer of about 0.12, the ring next to the button all three, which add up to about 0.31
        // with an opaque accent.
        for (int i = 3; i >= 1; --i)
            painter.drawRoundedRect(side.adjusted(-i, -i, i, i), 2 + i, 2 + i);
    }
    painter.setBrush(sideButtonHighlighted ? colors.accent : glyphAlpha(colors.secondary, 0.25));
    painter.drawRoundedRect(side, 2, 2);
    painter.restore();
}

void paintSideButtonEventGlyph(QPainter& painter, const QRectF& rect, const OnboardingGlyphColors& colors,
                               bool active) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    glyphTile(painter, rect, 9, colors, active, active ? 1.04 : 1.0);
    // "button.programmable": a rounded button with a dot in it.
    const QColor ink = active ? colors.accent : glyphAlpha(colors.secondary, 0.55);
    const QRectF button(rect.center().x() - 7.5, rect.center().y() - 6, 15, 12);
    painter.setPen(glyphPen(ink, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(button, 3.5, 3.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(button.center(), 2.2, 2.2);
    painter.restore();
}

void paintRestartActionGlyph(QPainter& painter, const QRectF& rect, const OnboardingGlyphColors& colors,
                             bool active, double rotation) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    glyphTile(painter, rect, 10, colors, active, 1.0);
    // "arrow.clockwise": an open circle with an arrowhead, turned about the centre.
    const QColor ink = active ? colors.accent : glyphAlpha(colors.secondary, 0.55);
    // From here the origin is the tile's centre, so the arc and the arrowhead turn together and
    // their coordinates are offsets from it.
    painter.translate(rect.center());
    painter.rotate(rotation);
    const double r = 8;
    painter.setPen(glyphPen(ink, 2.2));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 100 and running 300 clockwise ends at 160, leaving a 60 degree gap at the upper
    // left; the arrowhead sits by the start, at the top.
    painter.drawArc(QRectF(-r, -r, 2 * r, 2 * r), 100 * 16, -300 * 16);
    QPainterPath head;
    head.moveTo(-1, -r - 4);
    head.lineTo(5, -r);
    head.lineTo(-1, -r + 4);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(head);
    painter.restore();
}

void paintCapabilityOutputGlyph(QPainter& painter, const QRectF& rect, const OnboardingGlyphColors& colors,
                                bool active, bool gestureMode, double shift) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    glyphTile(painter, rect, 9, colors, active, active ? 1.04 : 1.0);
    // Keeps the nudge within its range when the caller's value runs outside 0 to 1.
    const double t = std::clamp(shift, 0.0, 1.0);
    if (gestureMode) {
        // "arrow.turn.up.right", nudged up and right as the tile lights.
        const double offset = -2 + 4 * t;
        // The vertical part is negated because y grows downwards: the arrow starts 2 left and 2
        // below its place and ends 2 right and 2 above it.
        painter.translate(rect.center() + QPointF(offset, -offset));
        const QColor ink = active ? colors.accent : glyphAlpha(colors.secondary, 0.55);
        QPainterPath arrow;
        arrow.moveTo(-6, 7);
        arrow.lineTo(-6, 0);
        arrow.quadTo(-6, -3, -3, -3);
        arrow.lineTo(5, -3);
        painter.setPen(glyphPen(ink, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arrow);
        QPainterPath head;
        head.moveTo(2, -7);
        head.lineTo(7, -3);
        head.lineTo(2, 1);
        // Left open and drawn with the shaft's pen and no brush, so the head is a stroked angle
        // and not a filled triangle.
        painter.drawPath(head);
    } else {
        // Three lines that scroll down as the tile lights; only the middle one takes the accent.
        const double offset = -3 + 6 * t;
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            const double width = 16 - 2 * i;
            // Lines sit 4.5 apart, and 0.75 is half a line's height. At `t` 0.5 the offset is 0
            // and the middle line is exactly centred; at 0 and 1 the group is 3 above and 3 below.
            const double y = rect.center().y() + offset + (i - 1) * 4.5 - 0.75;
            painter.setBrush(i == 1 && active ? colors.accent : glyphAlpha(colors.secondary, 0.38));
            painter.drawRoundedRect(QRectF(rect.center().x() - width / 2, y, width, 1.5), 0.75, 0.75);
        }
    }
    painter.restore();
}

void paintBrowserRuleGlyph(QPainter& painter, const QRectF& rect, const OnboardingGlyphColors& colors,
                           bool active) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath window;
    window.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    painter.fillPath(window, colors.windowBackground);
    painter.setPen(glyphPen(glyphAlpha(colors.secondary, 0.2), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(window);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glyphAlpha(colors.secondary, 0.35));
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QRectF(rect.left() + 5 + i * 4.5, rect.top() + 5, 2.5, 2.5));
    QFont font = painter.font();
    font.setPixelSize(7);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QString han = QStringLiteral("中");
    const QString en = QStringLiteral("EN");
    const double enWidth = metrics.horizontalAdvance(en);
    const double hanWidth = metrics.horizontalAdvance(han);
    // Lifted by the descent, so the text boxes end 3 above the lower edge. They are laid out from
    // the right: the Latin label first, then the Han character 2 to its left.
    const double baseline = rect.bottom() - 3 - metrics.descent();
    const QRectF enRect(rect.right() - 3 - enWidth, baseline - metrics.ascent(), enWidth, metrics.height());
    const QRectF hanRect(enRect.left() - 2 - hanWidth, enRect.top(), hanWidth, metrics.height());
    // Filled before the text is drawn, or it would cover the character.
    if (active) painter.fillRect(hanRect, colors.accent);
    painter.setPen(active ? QColor(Qt::white) : colors.secondary);
    painter.drawText(hanRect, Qt::AlignCenter, han);
    painter.setPen(glyphAlpha(colors.secondary, 0.8));
    painter.drawText(enRect, Qt::AlignCenter, en);
    painter.restore();
}

} // namespace velmora
