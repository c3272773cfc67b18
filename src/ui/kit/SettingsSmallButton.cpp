/*
 * Draws a small push button whose look is worked out from its kind, state and scheme alone. Hover,
 * press, release and enabling lead to stateMaybeChanged, which compares the new look with the
 * current target and, if they differ, fades to it from what is shown. paintEvent draws
 * shownAppearance and so needs no knowledge of a running fade. Scheme and contrast changes skip
 * the fade. sizeHint and paintEvent must agree on symbol edge, gap and padding, or a title would
 * be cut at the button's ideal width.
 */
#include "ui/kit/SettingsSmallButton.h"

#include "ui/kit/KitText.h"
#include "ui/kit/SettingsSymbol.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace velmora {

namespace {

using Kind = SettingsSmallButtonKind;

QColor clear() {
    return QColor(Qt::transparent);
}

// The hover and press shading of the borderless kinds and of primary.
QColor tintBase(Kind kind, ColorScheme scheme) {
    switch (kind) {
    case Kind::primary:
        return QColor(Qt::black);
    case Kind::destructiveText:
        return SettingsPalette::system(SystemColor::red, scheme);
    case Kind::text:
    case Kind::icon:
        return SettingsPalette::system(SystemColor::label, scheme);
    // Secondary shades itself by swapping its fill, so it has no tint.
    case Kind::secondary:
        break;
    }
    return clear();
}

// Pressed wins over hovered. The result scales the alpha of the tint base, so a hovered text
// button gets 0.85 * 0.06, about 0.05.
double tintOpacity(Kind kind, bool hovered, bool pressed) {
    const bool red = kind == Kind::destructiveText;
    const bool black = kind == Kind::primary;
    if (pressed) return black ? 0.10 : red ? 0.13 : 0.10;
    if (hovered) return black ? 0.05 : red ? 0.08 : 0.06;
    return 0.0;
}

// Blends each channel, alpha included, in a straight line: t = 0 gives a and t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t) {
    const auto lerp = [t](float x, float y) { return x + (y - x) * static_cast<float>(t); };
    QColor c;
    c.setRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
              lerp(a.alphaF(), b.alphaF()));
    return c;
}

} // namespace

int SettingsSmallButtonStyle::horizontalPadding(SettingsSmallButtonKind kind) {
    switch (kind) {
    case Kind::primary:
    case Kind::secondary:
        return 7;
    case Kind::text:
    case Kind::destructiveText:
        return 5;
    case Kind::icon:
        return 0;
    }
    return 0;
}

SmallButtonAppearance SettingsSmallButtonStyle::appearance(SettingsSmallButtonKind kind,
                                                           SmallButtonState state, ColorScheme scheme) {
    // At most one of the two is true: a press hides the hover, and a disabled button shows
    // neither.
    const bool hovered = state.enabled && state.hovered && !state.pressed;
    const bool pressed = state.enabled && state.pressed;
    SmallButtonAppearance a;
    a.borderWidth = state.increasedContrast ? 1.5 : 1.0;
    a.opacity = state.enabled ? 1.0 : disabledOpacity;
    a.border = clear();
    // At rest the opacity is 0 but the base colour stays, so a red tint fades in as red and not
    // from black.
    a.tint = state.enabled
                 ? SettingsPalette::withAlpha(tintBase(kind, scheme), tintOpacity(kind, hovered, pressed))
                 : clear();
    switch (kind) {
    case Kind::primary:
        a.fill = SettingsPalette::color(PaletteColor::accent, scheme);
        a.label = SettingsPalette::color(PaletteColor::onAccent, scheme);
        break;
    case Kind::secondary:
        a.fill = SettingsPalette::color(pressed   ? PaletteColor::controlPressedFill
                                        : hovered ? PaletteColor::controlHoverFill
                                                  : PaletteColor::surface,
                                        scheme);
        a.tint = clear();
        a.border = SettingsPalette::color(PaletteColor::controlBorder, scheme);
        a.label = SettingsPalette::system(SystemColor::label, scheme);
        break;
    case Kind::text:
    case Kind::icon:
        a.fill = clear();
        a.label = SettingsPalette::system(SystemColor::secondaryLabel, scheme);
        break;
    case Kind::destructiveText:
        a.fill = clear();
        a.label = SettingsPalette::system(SystemColor::red, scheme);
        break;
    }
    return a;
}

SettingsSmallButton::SettingsSmallButton(const QString& title, SettingsSmallButtonKind kind, bool fillsWidth,
                                         QWidget* parent)
    : QAbstractButton(parent), kind_(kind), fillsWidth_(fillsWidth && kind != Kind::icon) {
    setText(title);
    setFont(kind == Kind::icon ? SettingsFont::font(FontRole::body, QFont::Normal)
                               : SettingsFont::font(FontRole::detail, QFont::Medium));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    // The icon kind keeps a fixed width even if filling was asked for, because the initialiser
    // drops that request.
    setSizePolicy(fillsWidth_ ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Both ends start equal and progress_ starts at 1, so the first paint shows the resting look
    // without a fade.
    to_ = from_ =
        SettingsSmallButtonStyle::appearance(kind_, currentState(), SettingsTheme::shared().scheme());
    animation_ = new QVariantAnimation(this);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        progress_ = v.toDouble();
        update();
    });
    // isDown already has its new value when these signals arrive, so currentState can read it
    // directly.
    connect(this, &QAbstractButton::pressed, this, [this] { stateMaybeChanged(); });
    connect(this, &QAbstractButton::released, this, [this] { stateMaybeChanged(); });
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] {
        // With both ends equal, a fade that is still running has nothing left to change, so it
        // need not be stopped.
        from_ = to_ =
            SettingsSmallButtonStyle::appearance(kind_, currentState(), SettingsTheme::shared().scheme());
        progress_ = 1.0;
        update();
    });
}

void SettingsSmallButton::setSymbol(const QString& symbol) {
    symbol_ = symbol;
    // The symbol takes part in the ideal width, so the layout has to ask for sizeHint again.
    updateGeometry();
    update();
}

void SettingsSmallButton::setReservedTitles(const QStringList& titles) {
    reservedTitles_ = titles;
    // Reserved titles affect the width only, so no repaint is asked for here.
    updateGeometry();
}

SmallButtonState SettingsSmallButton::currentState() const {
    return {isEnabled(), hovered_, isDown(), SettingsTheme::shared().increasedContrast()};
}

SmallButtonAppearance SettingsSmallButton::shownAppearance() const {
    if (progress_ >= 1.0) return to_;
    // Only fill and tint fade. Border, label colour and opacity come from the target and switch at
    // once.
    SmallButtonAppearance a = to_;
    a.fill = mix(from_.fill, to_.fill, progress_);
    a.tint = mix(from_.tint, to_.tint, progress_);
    return a;
}

QSize SettingsSmallButton::sizeHint() const {
    namespace Style = SettingsSmallButtonStyle;
    if (kind_ == Kind::icon) return {Style::iconEdge, Style::height};
    // Fractional advances rounded up, so the title is never elided at its own ideal width.
    const QFontMetricsF metrics(font());
    int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text())));
    for (const QString& title : reservedTitles_)
        width = std::max(width, static_cast<int>(std::ceil(metrics.horizontalAdvance(title))));
    // A text button with a title 40.2 px wide and a symbol gets 41 + 11 + 5, plus 5 of padding on
    // each side: 67 px.
    if (!symbol_.isEmpty()) width += 11 + (text().isEmpty() ? 0 : Style::labelSpacing);
    return {width + 2 * Style::horizontalPadding(kind_), Style::height};
}

void SettingsSmallButton::paintEvent(QPaintEvent*) {
    namespace Style = SettingsSmallButtonStyle;
    const int cornerRadius = Style::cornerRadius;
    const int labelSpacing = Style::labelSpacing;
    const auto horizontalPadding = Style::horizontalPadding;
    const SmallButtonAppearance a = shownAppearance();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(a.opacity);
    const QRectF box = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, cornerRadius, cornerRadius);
    p.fillPath(shape, a.fill);
    p.fillPath(shape, a.tint);
    if (a.border.alpha() > 0) {
        // A stroke is centred on its path, so moving in by half its width keeps it inside the
        // widget. A 1.5 px border is inset by 0.75 and its radius drops from 5 to 4.25.
        const double inset = a.borderWidth / 2;
        p.setPen(QPen(a.border, a.borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), cornerRadius - inset,
                          cornerRadius - inset);
    }
    // Label: symbol then title, centred.
    const QFontMetricsF fm(font());
    const int symbolEdge = symbol_.isEmpty() ? 0 : 11;
    const int gap = symbolEdge && !text().isEmpty() ? labelSpacing : 0;
    // Can turn negative in a very narrow button, hence the clamp to 0 below.
    const double available = width() - 2 * horizontalPadding(kind_) - symbolEdge - gap;
    const double textWidth = std::min(fm.horizontalAdvance(text()), std::max(0.0, available));
    const double contentWidth = symbolEdge + gap + textWidth;
    // In an 80 px secondary button with a symbol and a 40 px title, the content is 11 + 5 + 40 =
    // 56, so the symbol starts at 12 and the title at 28.
    double x = (width() - contentWidth) / 2.0;
    if (symbolEdge) {
        paintSymbol(p, symbol_, QRectF(x, (height() - symbolEdge) / 2.0, symbolEdge, symbolEdge), a.label);
        x += symbolEdge + gap;
    }
    if (!text().isEmpty()) {
        p.setPen(a.label);
        p.setFont(font());
        // Half a pixel of tolerance keeps rounding from eliding a title that fits.
        const bool fits = fm.horizontalAdvance(text()) <= available + 0.5;
        const QString shown = fits ? text() : fm.elidedText(text(), Qt::ElideRight, textWidth);
        // The extra pixel and TextDontClip keep the edge of the last glyph from being cut off.
        p.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextDontClip,
                   shown);
    }
}

void SettingsSmallButton::enterEvent(QEnterEvent* event) {
    setHovered(isEnabled());
    QAbstractButton::enterEvent(event);
}

void SettingsSmallButton::leaveEvent(QEvent* event) {
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void SettingsSmallButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // Hover is set again only by a later enterEvent, so a button enabled under a resting
        // pointer starts out unhovered.
        if (!isEnabled()) hovered_ = false;
        stateMaybeChanged();
    }
    QAbstractButton::changeEvent(event);
}

void SettingsSmallButton::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    stateMaybeChanged();
}

void SettingsSmallButton::stateMaybeChanged() {
    const SmallButtonAppearance next =
        SettingsSmallButtonStyle::appearance(kind_, currentState(), SettingsTheme::shared().scheme());
    // Compares with the target and not with what is shown, so a repeated event in mid-fade does
    // not restart it.
    if (next == to_) return;
    // Must be read before to_ and progress_ change. A fade reversed halfway then starts from the
    // mixed colours on screen instead of jumping.
    from_ = shownAppearance();
    to_ = next;
    animation_->stop();
    // With reduced motion or a hidden button the new look applies at once. The animation was
    // stopped above, so no late tick can set progress_ back.
    if (SettingsTheme::shared().reduceMotion() || !isVisible()) {
        progress_ = 1.0;
    } else {
        progress_ = 0.0;
        animation_->setDuration(static_cast<int>(SettingsSmallButtonStyle::animationSeconds * 1000));
        animation_->start();
    }
    update();
}

} // namespace velmora
