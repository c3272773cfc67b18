/*
 * Resolves named colours against the current scheme and draws the kit's labels with them. A
 * ThemedLabel keeps its ColorRef, not a finished colour: applyColor writes it into the palette at
 * construction, on setTextColor and on each scheme change. An ordinary label then leaves painting
 * to QLabel; one switched by setElidedSingleLine paints itself, shortening the text to the width
 * at hand and keeping the tooltip in step.
 */
#include "ui/kit/KitText.h"

#include <QPainter>

namespace velmora {

// Qt shows "&&" as one ampersand, so "Cut & Paste" becomes "Cut && Paste". Apply it once only,
// since a second pass would double the signs again.
QString menuEntryText(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

QColor ColorRef::resolve() const {
    return resolve(SettingsTheme::shared().scheme());
}

QColor ColorRef::resolve(ColorScheme scheme) const {
    QColor base;
    if (auto* p = std::get_if<PaletteColor>(&source))
        base = SettingsPalette::color(*p, scheme);
    else if (auto* s = std::get_if<SystemColor>(&source))
        base = SettingsPalette::system(*s, scheme);
    else
        base = std::get<QColor>(source);
    // The opacity is applied last, in the same way for all three kinds of source.
    return SettingsPalette::withAlpha(base, opacity);
}

ThemedLabel::ThemedLabel(const QString& text, FontRole font, ColorRef color, QWidget* parent)
    : QLabel(text, parent), color_(color) {
    setFont(SettingsFont::font(font));
    setTextFormat(Qt::PlainText);
    applyColor();
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { applyColor(); });
}

void ThemedLabel::setTextColor(ColorRef color) {
    color_ = color;
    applyColor();
}

void ThemedLabel::setFontWeight(QFont::Weight weight) {
    QFont f = font();
    f.setWeight(weight);
    setFont(f);
}

void ThemedLabel::setCaptionStyle(double tracking) {
    QFont f = font();
    f.setCapitalization(QFont::AllUppercase);
    // A tracking of 0 or less leaves the letter spacing as it was.
    if (tracking > 0) f.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    setFont(f);
}

void ThemedLabel::setWrapping() {
    setWordWrap(true);
    // Keep the height-for-width flag word wrap set, or layouts give the label a single line.
    QSizePolicy policy = sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ThemedLabel::setElidedSingleLine() {
    elided_ = true;
    // Ignored lets the layout pick a width whatever the text's length; the height stays at the
    // size hint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize ThemedLabel::minimumSizeHint() const {
    if (!elided_) return QLabel::minimumSizeHint();
    return {0, fontMetrics().height()};
}

bool ThemedLabel::textFits() const {
    // An exact fit counts as fitting. The tooltip and the painting share this test, so they agree
    // on when the text is cut.
    return QFontMetricsF(font()).horizontalAdvance(text()) <= contentsRect().width();
}

void ThemedLabel::updateElisionTip() {
    if (!elided_) return;
    // Only the tooltip this label set itself is replaced; one given by its owner stays.
    if (!toolTip().isEmpty() && !tipIsElidedText_) return;
    const bool fits = textFits();
    tipIsElidedText_ = !fits;
    // This runs on each paint of an elided label, so the tooltip is set only when it really
    // changes.
    if (toolTip() != (fits ? QString() : text())) setToolTip(fits ? QString() : text());
}

void ThemedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateElisionTip();
}

void ThemedLabel::paintEvent(QPaintEvent* event) {
    if (!elided_) return QLabel::paintEvent(event);
    updateElisionTip(); // the text may have changed since the last resize
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color_.resolve());
    const QString shown =
        textFits() ? text() : fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine | Qt::TextDontClip,
                     shown);
}

void ThemedLabel::applyColor() {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color_.resolve());
    pal.setColor(QPalette::Text, color_.resolve());
    pal.setColor(QPalette::ButtonText, color_.resolve()); // inside a button the label draws with this role
    setPalette(pal);
    update();
}

} // namespace velmora
