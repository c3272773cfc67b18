/*
 * Holds the kit's colour and font tables and the theme object that decides between light and dark.
 * The table functions take an explicit scheme, and their one-argument forms ask the shared theme
 * for the one in use. A scheme change runs through reevaluate, which stores the scheme, lays the
 * kit's palette over the application and then emits schemeChanged. Because that palette hides the
 * desktop's, a copy of the desktop's is kept aside to judge its scheme by. A flag marks the
 * theme's own palette writes so that its event filter does not take them for a desktop change.
 */
#include "ui/kit/SettingsPalette.h"

#include "core/UserDefaults.h"
#include "ui/kit/KeyboardFocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}
QColor rgba(int r, int g, int b, double a) {
    QColor c(r, g, b);
    c.setAlphaF(static_cast<float>(a));
    return c;
}

// Most dark entries borrow the fixed system colours, so several share a value: sidebar, surface
// and inset are all (30, 30, 30) and differ only in the light scheme.
QColor darkPalette(PaletteColor entry) {
    switch (entry) {
    case PaletteColor::accent:
        return rgb(217, 111, 74);
    case PaletteColor::onAccent:
        return Qt::white;
    case PaletteColor::windowBackground:
        return SettingsPalette::system(SystemColor::windowBackground, ColorScheme::dark);
    case PaletteColor::pageBackground:
        return SettingsPalette::system(SystemColor::underPageBackground, ColorScheme::dark);
    case PaletteColor::sidebarBackground:
    case PaletteColor::surface:
    case PaletteColor::insetFill:
        return SettingsPalette::system(SystemColor::controlBackground, ColorScheme::dark);
    case PaletteColor::border:
    case PaletteColor::controlBorder:
        return SettingsPalette::system(SystemColor::separator, ColorScheme::dark);
    case PaletteColor::controlHoverFill:
        // The opacity multiplies the label's own alpha: 0.85 * 0.08 gives about 0.07, so this fill
        // is translucent, unlike its light counterpart.
        return SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::label, ColorScheme::dark),
                                          0.08);
    case PaletteColor::controlPressedFill:
        return SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::label, ColorScheme::dark),
                                          0.13);
    }
    // Reached only by a value outside the enumeration; the result is then an invalid QColor.
    return {};
}

QColor lightPalette(PaletteColor entry) {
    switch (entry) {
    case PaletteColor::accent:
        return rgb(255, 127, 80);
    case PaletteColor::onAccent:
        return Qt::white;
    case PaletteColor::windowBackground:
        return rgb(251, 251, 250);
    case PaletteColor::pageBackground:
        return rgb(247, 247, 245);
    case PaletteColor::sidebarBackground:
        return rgb(242, 241, 239);
    case PaletteColor::surface:
        return rgb(255, 255, 255);
    case PaletteColor::insetFill:
        return rgb(236, 236, 234);
    case PaletteColor::border:
        return rgb(226, 225, 221);
    case PaletteColor::controlBorder:
        return rgb(216, 215, 210);
    case PaletteColor::controlHoverFill:
        return rgb(245, 244, 242);
    case PaletteColor::controlPressedFill:
        return rgb(236, 235, 232);
    }
    return {};
}

// The palette the desktop gave before the kit put its own over it.
std::optional<QPalette>& desktopPalette() {
    // Empty until the theme first stores a copy; desktopScheme reads the application's current
    // palette up to then.
    static std::optional<QPalette> palette;
    return palette;
}

// A translucent text colour laid over its background, as the toolkit's roles want opaque colours.
QColor over(const QColor& top, const QColor& below) {
    // Each channel is top * a + below * (1 - a), and the result is opaque. Black at 0.85 over
    // white gives 0.15, about 38 of 255. The alpha of the lower colour is ignored, so it should be
    // opaque.
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + below.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + below.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + below.blueF() * (1 - a)));
}

// The match is exact and case-sensitive. Other text, or no stored value, means that nothing is
// forced and the desktop decides.
std::optional<ColorScheme> schemeFromSetting(const std::optional<QString>& text) {
    if (text == QStringLiteral("light")) return ColorScheme::light;
    if (text == QStringLiteral("dark")) return ColorScheme::dark;
    return std::nullopt;
}

} // namespace

QColor SettingsPalette::color(PaletteColor entry, ColorScheme scheme) {
    return scheme == ColorScheme::dark ? darkPalette(entry) : lightPalette(entry);
}

QColor SettingsPalette::system(SystemColor entry, ColorScheme scheme) {
    const bool dark = scheme == ColorScheme::dark;
    switch (entry) {
    case SystemColor::label:
        return dark ? rgba(255, 255, 255, 0.85) : rgba(0, 0, 0, 0.85);
    case SystemColor::secondaryLabel:
        // Secondary and tertiary text stay readable (4.5:1) on every background of the kit.
        return dark ? rgba(255, 255, 255, 0.65) : rgba(0, 0, 0, 0.66);
    case SystemColor::tertiaryLabel:
        return dark ? rgba(255, 255, 255, 0.56) : rgba(0, 0, 0, 0.57);
    case SystemColor::separator:
        return dark ? rgba(255, 255, 255, 0.1) : rgba(0, 0, 0, 0.1);
    case SystemColor::windowBackground:
        return dark ? rgb(50, 50, 50) : rgb(236, 236, 236);
    case SystemColor::underPageBackground:
        return dark ? rgb(40, 40, 40) : rgb(230, 230, 230);
    case SystemColor::controlBackground:
        return dark ? rgb(30, 30, 30) : rgb(255, 255, 255);
    case SystemColor::textBackground:
        return dark ? rgb(30, 30, 30) : rgb(255, 255, 255);
    case SystemColor::red:
        // The light values are deep enough to be read as text on light backgrounds (4.5:1).
        return dark ? rgb(255, 128, 120) : rgb(196, 36, 28);
    case SystemColor::orange:
        return dark ? rgb(255, 159, 10) : rgb(160, 82, 0);
    case SystemColor::green:
        return dark ? rgb(50, 215, 75) : rgb(0, 112, 36);
    case SystemColor::platformAccent:
        return dark ? rgb(10, 132, 255) : rgb(0, 122, 255);
    }
    return {};
}

QColor SettingsPalette::color(PaletteColor entry) {
    return color(entry, SettingsTheme::shared().scheme());
}
QColor SettingsPalette::system(SystemColor entry) {
    return system(entry, SettingsTheme::shared().scheme());
}

// Scales the alpha the colour already has instead of replacing it, so 0.5 on a separator of alpha
// 0.1 gives 0.05.
QColor SettingsPalette::withAlpha(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

namespace {
// Relative luminance from 0 (black) to 1 (white): each sRGB channel is made linear before
// weighting, since the stored values are not proportional to light. Alpha is ignored, so
// translucent colours need flattening first.
double paletteLuminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// The lighter colour goes on top, so the order of arguments does not matter. Equal colours give 1;
// black and white give 1.05 / 0.05 = 21.
double paletteContrast(const QColor& a, const QColor& b) {
    const double la = paletteLuminance(a), lb = paletteLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

QColor SettingsPalette::readableOn(QColor color, const QColor& background, double ratio) {
    // Near a luminance of 0.18 black and white stand out about equally (roughly 4.6:1), so the
    // colour moves towards whichever end has more room.
    const bool darken = paletteLuminance(background) > 0.18;
    // Each step changes the brightness by about 6 percent and the contrast is measured again. The
    // cap ends the loop when the ratio is out of reach, such as one above 21, so the result can
    // fall short of it.
    for (int step = 0; step < 40 && paletteContrast(color, background) < ratio; ++step)
        color = darken ? color.darker(106) : color.lighter(106);
    return color;
}

QPalette SettingsPalette::applicationPalette(ColorScheme scheme) {
    const auto kit = [scheme](PaletteColor c) { return color(c, scheme); };
    const auto sys = [scheme](SystemColor c) { return system(c, scheme); };
    const QColor window = kit(PaletteColor::windowBackground);
    const QColor base = sys(SystemColor::textBackground);
    // The dark hover fill is translucent and has to be flattened: white at about 0.07 over a
    // window of 50 gives about 64. The light surface is opaque already.
    const QColor button = scheme == ColorScheme::dark ? over(kit(PaletteColor::controlHoverFill), window)
                                                      : kit(PaletteColor::surface);
    QPalette palette(button, window); // derives the bevel shades from these two
    const QColor label = over(sys(SystemColor::label), window);
    // Setting a colour for one group leaves the others alone, so each role is written for all
    // three.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        // Text is flattened over the surface it is expected on: the input base when enabled, the
        // window when disabled. WindowText and ButtonText reuse the disabled value but take the
        // window-based label otherwise.
        const QColor text =
            disabled ? over(sys(SystemColor::tertiaryLabel), window) : over(sys(SystemColor::label), base);
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, disabled ? text : label);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, kit(PaletteColor::pageBackground));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::PlaceholderText, over(sys(SystemColor::tertiaryLabel), base));
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, disabled ? text : label);
        palette.setColor(group, QPalette::ToolTipBase, kit(PaletteColor::surface));
        palette.setColor(group, QPalette::ToolTipText,
                         over(sys(SystemColor::label), kit(PaletteColor::surface)));
        // A selection in a disabled widget loses the accent and turns into a faint grey.
        palette.setColor(group, QPalette::Highlight,
                         disabled ? over(sys(SystemColor::separator), window) : kit(PaletteColor::accent));
        palette.setColor(group, QPalette::HighlightedText, kit(PaletteColor::onAccent));
        palette.setColor(group, QPalette::Link, sys(SystemColor::platformAccent));
        palette.setColor(group, QPalette::BrightText, sys(SystemColor::red));
    }
    return palette;
}

int SettingsFont::pixelSize(FontRole role) {
    switch (role) {
    case FontRole::title:
        return 18;
    case FontRole::panelTitle:
        return 15;
    case FontRole::sectionTitle:
        return 12;
    case FontRole::rowTitle:
        return 11;
    case FontRole::body:
        return 11;
    case FontRole::detail:
        return 10;
    case FontRole::badge:
        return 8;
    }
    return 11;
}

QFont::Weight SettingsFont::weight(FontRole role) {
    switch (role) {
    case FontRole::title:
    case FontRole::panelTitle:
    case FontRole::sectionTitle:
    case FontRole::badge:
        return QFont::DemiBold;
    case FontRole::rowTitle:
        return QFont::Medium;
    case FontRole::body:
    case FontRole::detail:
        return QFont::Normal;
    }
    return QFont::Normal;
}

QFont SettingsFont::font(FontRole role) {
    return font(role, weight(role));
}

// Starts from the application's font, so the family follows it while size and weight come from the
// role. Setting a pixel size replaces any point size the font had.
QFont SettingsFont::font(FontRole role, QFont::Weight weight) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize(role));
    font.setWeight(weight);
    return font;
}

// Built on first use and not deleted afterwards. The stored setting is read before the first
// reevaluate, so the first palette applied already has the right scheme. Code run by this
// initialiser must not call shared() again, since the static is not ready yet; reevaluate
// therefore passes its scheme explicitly to the palette functions.
SettingsTheme& SettingsTheme::shared() {
    static SettingsTheme* theme = [] {
        auto* t = new SettingsTheme();
        auto& defaults = UserDefaults::standard();
        t->forced_ = schemeFromSetting(defaults.stringValue(schemeKey));
        QObject::connect(&defaults, &UserDefaults::valueChanged, t, [t, &defaults](const QString& key) {
            if (key == schemeKey) t->setForcedScheme(schemeFromSetting(defaults.stringValue(schemeKey)));
        });
        t->reevaluate();
        KeyboardFocusRing::install();
        return t;
    }();
    return *theme;
}

SettingsTheme::SettingsTheme() {
    // A filter on the application object sees events meant for other objects too, which is why
    // eventFilter checks the receiver for palette changes.
    if (qApp) qApp->installEventFilter(this);
}

// Passing nullopt hands the choice back to the desktop.
void SettingsTheme::setForcedScheme(std::optional<ColorScheme> scheme) {
    forced_ = scheme;
    reevaluate();
}

bool SettingsTheme::reduceMotion() const {
    if (forcedReduceMotion_) return *forcedReduceMotion_;
    return !QApplication::isEffectEnabled(Qt::UI_General);
}

void SettingsTheme::setIncreasedContrast(bool increased) {
    if (increasedContrast_ == increased) return;
    increasedContrast_ = increased;
    // Contrast shares the scheme's signal so that listeners restyle themselves. They must
    // therefore not assume that the scheme they receive differs from the last one.
    emit schemeChanged(scheme_);
}

ColorScheme SettingsTheme::desktopScheme() {
    const QColor window = desktopPalette().value_or(QGuiApplication::palette()).color(QPalette::Window);
    // Lightness runs from 0 to 255, so a window grey of 50 counts as dark and one of 236 as light.
    return window.lightness() < 128 ? ColorScheme::dark : ColorScheme::light;
}

bool SettingsTheme::eventFilter(QObject* watched, QEvent* event) {
    // The theme's own setPalette calls raise this event as well. Without the applyingPalette_ test
    // the kit's palette would be stored as the desktop's, and the scheme would then be judged from
    // the kit's own colours.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !applyingPalette_) {
        desktopPalette() = QGuiApplication::palette(); // the desktop (or a test) changed it
        reevaluate();
    }
    // The desktop's theme changed under the kit's palette, which hides the change: look again, once.
    if (event->type() == QEvent::ThemeChange && !themeCheckPending_) {
        // A theme change can reach many objects. The flag folds such a burst into one reread, and
        // the zero timer puts it off until control is back in the event loop.
        themeCheckPending_ = true;
        QTimer::singleShot(0, this, [this] {
            themeCheckPending_ = false;
            rereadDesktopPalette();
        });
    }
    // The base implementation returns false, so events are only observed here and still reach
    // their receivers.
    return QObject::eventFilter(watched, event);
}

void SettingsTheme::rereadDesktopPalette() {
    // Application palettes need a QApplication; with a plainer application object, or none, there
    // is nothing to read.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    applyingPalette_ = true;
    QApplication::setPalette(QPalette()); // back to the desktop's own, to read it
    desktopPalette() = QGuiApplication::palette();
    applyingPalette_ = false;
    // The kit's palette has just been taken off. Clearing this makes reevaluate put it back even
    // when the scheme turns out the same.
    paletteApplied_ = false;
    reevaluate();
}

void SettingsTheme::reevaluate() {
    const ColorScheme next = forced_.value_or(desktopScheme());
    // Both conditions are needed: at startup the scheme may already match the default, light,
    // while the palette has yet to be applied.
    if (next == scheme_ && paletteApplied_) return;
    // Compared before scheme_ is overwritten. The palette is applied before the signal goes out,
    // so listeners find the new scheme and the new palette together. A first run that stays light
    // applies the palette without a signal.
    const bool changed = next != scheme_;
    scheme_ = next;
    applyApplicationPalette();
    if (changed) emit schemeChanged(scheme_);
}

void SettingsTheme::applyApplicationPalette() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // The desktop's palette must be copied before the first setPalette below replaces it.
    if (!desktopPalette()) desktopPalette() = QGuiApplication::palette();
    const QPalette palette = SettingsPalette::applicationPalette(scheme_);
    applyingPalette_ = true;
    QApplication::setPalette(palette);
    // Tooltips keep a palette of their own, so the application's is handed to them separately.
    QToolTip::setPalette(palette);
    applyingPalette_ = false;
    paletteApplied_ = true;
}

} // namespace velmora
