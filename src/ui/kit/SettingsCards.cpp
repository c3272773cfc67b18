/*
 * Draws the settings' cards, their rows and section labels, and two small badges. A SettingsCard
 * stacks the widgets it is given and paints a rounded fill and border behind them, while a
 * SettingsCardRow puts padding around its content. Cards and badges look their colours up while
 * painting, so a scheme change needs only a repaint. Both badges size themselves from their text
 * and font, and SettingsBadge also adjusts its text colour for contrast.
 */
#include "ui/kit/SettingsCards.h"

#include "ui/kit/KitBasics.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
QPainterPath roundedPath(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}
} // namespace

SettingsCard::SettingsCard(SettingsCardTone tone, QWidget* parent) : QWidget(parent), tone_(tone) {
    // addWidget appends to this layout, so children lie from top to bottom in call order, touching
    // each other; padding has to come from the children.
    layout_ = vbox(this, 0);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void SettingsCard::addWidget(QWidget* child) {
    layout_->addWidget(child);
}

QColor SettingsCard::fillColor(SettingsCardTone tone, ColorScheme scheme) {
    if (tone == SettingsCardTone::destructive)
        return SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::red, scheme), 0.04);
    return SettingsPalette::color(PaletteColor::surface, scheme);
}

// The destructive border uses the same red as the fill but at 0.35 instead of 0.04, so the outline
// stands out from its faint inside.
QColor SettingsCard::borderColor(SettingsCardTone tone, ColorScheme scheme) {
    if (tone == SettingsCardTone::destructive)
        return SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::red, scheme), 0.35);
    return SettingsPalette::color(PaletteColor::border, scheme);
}

void SettingsCard::paintEvent(QPaintEvent*) {
    const ColorScheme scheme = SettingsTheme::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(roundedPath(QRectF(rect()), cornerRadius), fillColor(tone_, scheme));
    // Stroke inside the bounds: inset by half the line width.
    p.setPen(QPen(borderColor(tone_, scheme), 1.0));
    p.setBrush(Qt::NoBrush);
    // A card 200 px wide is stroked from 0.5 to 199.5, so the 1 px line covers 0 to 1 at the left
    // edge and is not cut off. The radius shrinks by the same 0.5, which keeps the border's outer
    // edge on the corner of the fill.
    p.drawPath(roundedPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5));
}

SettingsCardRow::SettingsCardRow(QWidget* content, QWidget* parent) : QWidget(parent) {
    auto* layout = hbox(this, 0);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->addWidget(content);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

SettingsSectionLabel::SettingsSectionLabel(const QString& title, SettingsCardTone tone, QWidget* parent)
    : ThemedLabel(title, FontRole::badge,
                  tone == SettingsCardTone::destructive ? SystemColor::red : SystemColor::secondaryLabel,
                  parent) {
    setCaptionStyle(0.8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

SettingsBadge::SettingsBadge(const QString& text, ColorRef color, QWidget* parent)
    : QWidget(parent), text_(text), color_(color) {
    setFont(SettingsFont::font(FontRole::badge));
    // Fixed in both directions, so a layout gives the badge exactly its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

QSize SettingsBadge::sizeHint() const {
    // Leaves 6 px at each side and 3 px above and below: a text 40 px wide in a font 14 px high
    // gives 52 x 20.
    return {fontMetrics().horizontalAdvance(text_) + 12, fontMetrics().height() + 6};
}

// The text lies on a tint of its own colour, so its contrast is measured against that tint and not
// against the bare background. The badge does not look up which background it is on; it goes
// through the five listed here instead.
QColor SettingsBadge::textColor() const {
    const QColor color = color_.resolve();
    QColor text = color;
    for (const PaletteColor below :
         {PaletteColor::pageBackground, PaletteColor::surface, PaletteColor::windowBackground,
          PaletteColor::sidebarBackground, PaletteColor::insetFill}) {
        const QColor base = SettingsPalette::color(below);
        // Works out how the painted fill looks on this background: 8 % badge colour and 92 %
        // background. A channel of 1.0 over 0.5 gives 0.08 + 0.46 = 0.54. The 0.08 has to match
        // the alpha in paintEvent, or the contrast is measured against a colour that is not shown.
        const QColor tint = QColor::fromRgbF(static_cast<float>(color.redF() * 0.08 + base.redF() * 0.92),
                                             static_cast<float>(color.greenF() * 0.08 + base.greenF() * 0.92),
                                             static_cast<float>(color.blueF() * 0.08 + base.blueF() * 0.92));
        // Starts from text and not from color, so a change made for an earlier background is kept.
        text = SettingsPalette::readableOn(text, tint, 4.5);
    }
    return text;
}

void SettingsBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = color_.resolve();
    p.fillPath(roundedPath(QRectF(rect()), 4), SettingsPalette::withAlpha(color, 0.08));
    p.setPen(textColor());
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

SettingsCountBadge::SettingsCountBadge(qint64 count, bool isSelected, QWidget* parent)
    : QWidget(parent), text_(QString::number(count)), selected_(isSelected) {
    setFont(SettingsFont::font(FontRole::badge));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

QSize SettingsCountBadge::sizeHint() const {
    // The minimum of 22 x 16 keeps short counts from getting too narrow: a number 7 px wide would
    // come to 19 and gets 22, while one 28 px wide gets 40.
    return {std::max(22, fontMetrics().horizontalAdvance(text_) + 12), std::max(16, fontMetrics().height())};
}

void SettingsCountBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill =
        selected_ ? SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::platformAccent), 0.08)
                  : SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::label), 0.05);
    // A radius of half the height makes both ends half circles, whatever the font's height.
    p.fillPath(roundedPath(QRectF(rect()), height() / 2.0), fill);
    p.setPen(SettingsPalette::system(selected_ ? SystemColor::platformAccent : SystemColor::secondaryLabel));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

} // namespace velmora
