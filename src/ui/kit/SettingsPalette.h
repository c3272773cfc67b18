#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>

#include <optional>

namespace velmora {

enum class ColorScheme { light, dark };

// The eleven colours every settings view draws with; each has a light and a dark value.
enum class PaletteColor {
    accent,
    onAccent,
    windowBackground,
    pageBackground,
    sidebarBackground,
    surface,
    insetFill,
    border,
    controlBorder,
    controlHoverFill,
    controlPressedFill,
};

// The desktop's own colours that the kit uses beside the palette (label hierarchy, separators, the
// user's accent, the status colours). Fixed values per scheme so pages look the same on every desktop.
enum class SystemColor {
    label,
    secondaryLabel,
    tertiaryLabel,
    separator,
    windowBackground,
    underPageBackground,
    controlBackground,
    textBackground,
    red,
    orange,
    green,
    platformAccent,
};

namespace SettingsPalette {
QColor color(PaletteColor entry, ColorScheme scheme);
QColor system(SystemColor entry, ColorScheme scheme);
// The same, resolved for the scheme in use now.
QColor color(PaletteColor entry);
QColor system(SystemColor entry);
QColor withAlpha(QColor color, double opacity);
// `color` made darker (on a light `background`) or lighter (on a dark one) until it stands off the
// background by at least `ratio` (4.5 for text, 3 for symbols); unchanged when it does already.
QColor readableOn(QColor color, const QColor& background, double ratio);
// The whole application's palette for a scheme, so the toolkit's own surfaces (menus, dialogs,
// message boxes, scroll bars, tooltips, pop-up lists) draw in the kit's colours too.
QPalette applicationPalette(ColorScheme scheme);
} // namespace SettingsPalette

enum class FontRole { title, panelTitle, sectionTitle, rowTitle, body, detail, badge };

namespace SettingsFont {
// Sizes are device-independent pixels and never follow a text-size setting.
int pixelSize(FontRole role);
QFont::Weight weight(FontRole role);
QFont font(FontRole role);
QFont font(FontRole role, QFont::Weight weight);
} // namespace SettingsFont

// The scheme the settings views draw in: the desktop's, unless a setting forces one. Also whether
// motion is reduced (desktop animations off, or forced for tests and screenshots).
class SettingsTheme : public QObject {
    Q_OBJECT
public:
    static constexpr const char* schemeKey = "settingsColorScheme"; // "light", "dark" or absent

    static SettingsTheme& shared();

    ColorScheme scheme() const { return scheme_; }
    void setForcedScheme(std::optional<ColorScheme> scheme);
    std::optional<ColorScheme> forcedScheme() const { return forced_; }

    bool reduceMotion() const;
    void setForcedReduceMotion(std::optional<bool> reduce) { forcedReduceMotion_ = reduce; }
    bool increasedContrast() const { return increasedContrast_; }
    void setIncreasedContrast(bool increased);

    // The desktop's scheme, judged from the window colour of the desktop's palette (not the kit's,
    // which the theme applies to the application over it).
    static ColorScheme desktopScheme();

signals:
    void schemeChanged(ColorScheme scheme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SettingsTheme();
    void reevaluate();
    void applyApplicationPalette();
    void rereadDesktopPalette();

    ColorScheme scheme_ = ColorScheme::light;
    std::optional<ColorScheme> forced_;
    std::optional<bool> forcedReduceMotion_;
    bool increasedContrast_ = false;
    bool applyingPalette_ = false;
    bool paletteApplied_ = false;
    bool themeCheckPending_ = false;
};

} // namespace velmora
