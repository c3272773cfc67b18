/*
 * Checks the colours, fonts and button styles against tables of expected values, and how the theme
 * chooses between light and dark. A forced scheme wins over the desktop's, and releasing it lets
 * the desktop decide again. The theme also installs the kit's colours as the application palette,
 * so it must not mistake its own palette for the desktop's. The theme and that palette are shared
 * by the process, so the tests lift any forced scheme before they end.
 */
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QScrollBar>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct PaletteCase {
    PaletteColor entry;
    QColor light;
    QColor dark;
};

// Scales the alpha the colour already has and does not replace it. An opaque colour ends at a
// itself, and one at 0.5 scaled by 0.08 ends at 0.04. That matters for system colours that may be
// translucent to begin with.
QColor alpha(QColor c, double a) {
    c.setAlphaF(static_cast<float>(c.alphaF() * a));
    return c;
}

std::vector<PaletteCase> paletteCases() {
    // Most dark values are taken from the system colours, so the table follows them, while the
    // light ones are fixed numbers.
    const auto dark = [](SystemColor c) { return SettingsPalette::system(c, ColorScheme::dark); };
    return {
        {PaletteColor::accent, QColor(255, 127, 80), QColor(217, 111, 74)},
        {PaletteColor::onAccent, Qt::white, Qt::white},
        {PaletteColor::windowBackground, QColor(251, 251, 250), dark(SystemColor::windowBackground)},
        {PaletteColor::pageBackground, QColor(247, 247, 245), dark(SystemColor::underPageBackground)},
        {PaletteColor::sidebarBackground, QColor(242, 241, 239), dark(SystemColor::controlBackground)},
        {PaletteColor::surface, QColor(255, 255, 255), dark(SystemColor::controlBackground)},
        {PaletteColor::insetFill, QColor(236, 236, 234), dark(SystemColor::controlBackground)},
        {PaletteColor::border, QColor(226, 225, 221), dark(SystemColor::separator)},
        {PaletteColor::controlBorder, QColor(216, 215, 210), dark(SystemColor::separator)},
        {PaletteColor::controlHoverFill, QColor(245, 244, 242), alpha(dark(SystemColor::label), 0.08)},
        {PaletteColor::controlPressedFill, QColor(236, 235, 232), alpha(dark(SystemColor::label), 0.13)},
    };
}

TEST(SettingsPalette, EveryColourHasItsLightAndDarkValue) {
    const auto cases = paletteCases();
    // Guards the table itself: a row lost in an edit would otherwise just go untested.
    ASSERT_EQ(cases.size(), 11u);
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.entry));
        EXPECT_EQ(SettingsPalette::color(c.entry, ColorScheme::light), c.light);
        EXPECT_EQ(SettingsPalette::color(c.entry, ColorScheme::dark), c.dark);
    }
    // The dark accent is the darker of the two, not a lighter one.
    EXPECT_LT(SettingsPalette::color(PaletteColor::accent, ColorScheme::dark).lightness(),
              SettingsPalette::color(PaletteColor::accent, ColorScheme::light).lightness());
}

TEST(SettingsFont, TypeScaleIsFixedPixelSizes) {
    const std::vector<std::tuple<FontRole, int, QFont::Weight>> cases = {
        {FontRole::title, 18, QFont::DemiBold},        {FontRole::panelTitle, 15, QFont::DemiBold},
        {FontRole::sectionTitle, 12, QFont::DemiBold}, {FontRole::rowTitle, 11, QFont::Medium},
        {FontRole::body, 11, QFont::Normal},           {FontRole::detail, 10, QFont::Normal},
        {FontRole::badge, 8, QFont::DemiBold},
    };
    for (const auto& [role, size, weight] : cases) {
        const QFont font = SettingsFont::font(role);
        // pixelSize() is -1 for a font set in points, so this also shows that the sizes do not
        // depend on the screen's resolution.
        EXPECT_EQ(font.pixelSize(), size);
        EXPECT_EQ(font.weight(), weight);
    }
}

TEST(SettingsTheme, ForcedSchemeWinsAndAnnouncesTheChange) {
    SettingsTheme& theme = SettingsTheme::shared();
    std::vector<ColorScheme> seen;
    // The connection is kept because the theme outlives this test. Left connected, the lambda
    // would later write into a vector that is gone.
    auto connection =
        QObject::connect(&theme, &SettingsTheme::schemeChanged, [&](ColorScheme s) { seen.push_back(s); });
    theme.setForcedScheme(ColorScheme::dark);
    EXPECT_EQ(theme.scheme(), ColorScheme::dark);
    // Without a scheme argument the colour is that of the scheme in force.
    EXPECT_EQ(SettingsPalette::color(PaletteColor::surface),
              SettingsPalette::color(PaletteColor::surface, ColorScheme::dark));
    theme.setForcedScheme(ColorScheme::light);
    EXPECT_EQ(theme.scheme(), ColorScheme::light);
    theme.setForcedScheme(std::nullopt); // back to the desktop's (light under the offscreen platform)
    EXPECT_EQ(theme.scheme(), SettingsTheme::desktopScheme());
    QObject::disconnect(connection);
    // Two notices for three calls: releasing the forced light scheme lands on the desktop's light
    // one, so nothing changed and nothing is announced.
    EXPECT_EQ(seen, (std::vector<ColorScheme>{ColorScheme::dark, ColorScheme::light}));
}

TEST(SettingsTheme, FollowsTheDesktopPaletteLive) {
    SettingsTheme& theme = SettingsTheme::shared();
    // A forced scheme would hide the desktop's, so it is lifted before the palette changes.
    theme.setForcedScheme(std::nullopt);
    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    // Only the window colour is changed, and that alone is enough to make the desktop count as
    // dark.
    dark.setColor(QPalette::Window, QColor(36, 36, 36));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    EXPECT_EQ(theme.scheme(), ColorScheme::dark);
    theme.setForcedScheme(ColorScheme::light); // a forced scheme wins over the desktop's
    EXPECT_EQ(theme.scheme(), ColorScheme::light);
    // The forced scheme goes first, so the last check sees the scheme that follows from the
    // restored palette.
    theme.setForcedScheme(std::nullopt);
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    EXPECT_EQ(theme.scheme(), ColorScheme::light);
}

// A theme change of the desktop is seen through the kit's own palette: the desktop's is read afresh.
TEST(SettingsTheme, ADesktopThemeChangeIsReadUnderTheKitsPalette) {
    SettingsTheme& theme = SettingsTheme::shared();
    theme.setForcedScheme(std::nullopt);
    QPalette dark = QGuiApplication::palette();
    dark.setColor(QPalette::Window, QColor(36, 36, 36));
    QApplication::setPalette(dark); // as if the desktop had been dark
    ASSERT_EQ(theme.scheme(), ColorScheme::dark);
    QWidget window;
    QEvent change(QEvent::ThemeChange);
    // Any widget will do as the receiver: the theme is told nothing about this window, yet it
    // reacts to the event.
    QCoreApplication::sendEvent(&window, &change);
    QCoreApplication::processEvents();             // the check runs once, on the next turn
    EXPECT_EQ(theme.scheme(), ColorScheme::light); // the offscreen platform's theme is light
    // The dark palette set above has been replaced by the kit's light one, so the test has nothing
    // to restore.
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window),
              SettingsPalette::color(PaletteColor::windowBackground, ColorScheme::light));
}

// The toolkit's own surfaces (menus, message boxes, scroll bars, pop-up lists, tooltips) take the
// kit's colours in either scheme, and the desktop's own palette still decides the scheme.
TEST(SettingsTheme, TheToolkitsOwnSurfacesFollowTheScheme) {
    SettingsTheme& theme = SettingsTheme::shared();
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        // The scheme is forced before the widgets are built, so they start out with the palette
        // under test.
        theme.setForcedScheme(scheme);
        const QColor window = SettingsPalette::color(PaletteColor::windowBackground, scheme);
        const QColor base = SettingsPalette::system(SystemColor::textBackground, scheme);
        QMenu menu;
        menu.addAction(QStringLiteral("Entry"));
        QMessageBox box;
        QScrollBar bar(Qt::Vertical);
        QComboBox combo;
        combo.addItem(QStringLiteral("Item"));
        // The list inside the combo box is a widget of its own, so it is checked separately from
        // the box.
        for (const QWidget* surface : std::initializer_list<const QWidget*>{&menu, &box, &bar, combo.view()})
            EXPECT_EQ(surface->palette().color(QPalette::Window), window)
                << surface->metaObject()->className();
        EXPECT_EQ(combo.view()->palette().color(QPalette::Base), base);
        EXPECT_EQ(menu.palette().color(QPalette::Highlight),
                  SettingsPalette::color(PaletteColor::accent, scheme));
        // Tooltips have their own palette, apart from the application's, and it has to be set as
        // well.
        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase),
                  SettingsPalette::color(PaletteColor::surface, scheme));
        // Text is readable on its background: light on dark, dark on light.
        const int text = menu.palette().color(QPalette::WindowText).lightness();
        // One comparison serves both schemes: the text must be lighter than the window in dark and
        // must not be in light.
        EXPECT_EQ(text > window.lightness(), scheme == ColorScheme::dark);
    }
    theme.setForcedScheme(std::nullopt);
    EXPECT_EQ(theme.scheme(), ColorScheme::light); // the kit's light palette is not taken for the desktop's
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window),
              SettingsPalette::color(PaletteColor::windowBackground, ColorScheme::light));
}

// The small button's colours for every kind, state and scheme, against the style's table.
TEST(SettingsSmallButtonStyle, AppearanceTable) {
    using Kind = SettingsSmallButtonKind;
    const QColor clear(Qt::transparent);
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const auto pal = [scheme](PaletteColor c) { return SettingsPalette::color(c, scheme); };
        const auto sys = [scheme](SystemColor c) { return SettingsPalette::system(c, scheme); };
        struct Case {
            Kind kind;
            SmallButtonState state;
            QColor fill, tint, border, label;
            double opacity;
        };
        // The flags are, in order, enabled, hovered, pressed and increased contrast. pressOnly is
        // a press with the pointer no longer over the button, and the two off states keep pointer
        // flags that a disabled button has to ignore.
        const SmallButtonState rest{}, hover{true, true, false, false}, press{true, true, true, false},
            pressOnly{true, false, true, false}, offHover{false, true, false, false},
            offPress{false, true, true, false};
        // Primary keeps its accent fill and darkens under a black tint of 5 percent on hover and
        // 10 on press. Secondary has no tint and swaps its fill instead. The text and icon kinds
        // have no fill, only a tint of their base colour. A disabled button shows no hover or
        // press at all, just 0.42 opacity.
        const std::vector<Case> cases = {
            {Kind::primary, rest, pal(PaletteColor::accent), alpha(Qt::black, 0), clear, Qt::white, 1.0},
            {Kind::primary, hover, pal(PaletteColor::accent), alpha(Qt::black, 0.05), clear, Qt::white, 1.0},
            {Kind::primary, press, pal(PaletteColor::accent), alpha(Qt::black, 0.10), clear, Qt::white, 1.0},
            {Kind::primary, offPress, pal(PaletteColor::accent), clear, clear, Qt::white, 0.42},
            {Kind::secondary, rest, pal(PaletteColor::surface), clear, pal(PaletteColor::controlBorder),
             sys(SystemColor::label), 1.0},
            {Kind::secondary, hover, pal(PaletteColor::controlHoverFill), clear,
             pal(PaletteColor::controlBorder), sys(SystemColor::label), 1.0},
            {Kind::secondary, pressOnly, pal(PaletteColor::controlPressedFill), clear,
             pal(PaletteColor::controlBorder), sys(SystemColor::label), 1.0},
            {Kind::secondary, offHover, pal(PaletteColor::surface), clear, pal(PaletteColor::controlBorder),
             sys(SystemColor::label), 0.42},
            {Kind::secondary, offPress, pal(PaletteColor::surface), clear, pal(PaletteColor::controlBorder),
             sys(SystemColor::label), 0.42},
            {Kind::text, rest, clear, alpha(sys(SystemColor::label), 0), clear,
             sys(SystemColor::secondaryLabel), 1.0},
            {Kind::text, hover, clear, alpha(sys(SystemColor::label), 0.06), clear,
             sys(SystemColor::secondaryLabel), 1.0},
            {Kind::text, press, clear, alpha(sys(SystemColor::label), 0.10), clear,
             sys(SystemColor::secondaryLabel), 1.0},
            {Kind::destructiveText, hover, clear, alpha(sys(SystemColor::red), 0.08), clear,
             sys(SystemColor::red), 1.0},
            {Kind::destructiveText, press, clear, alpha(sys(SystemColor::red), 0.13), clear,
             sys(SystemColor::red), 1.0},
            {Kind::destructiveText, offHover, clear, clear, clear, sys(SystemColor::red), 0.42},
            {Kind::icon, rest, clear, alpha(sys(SystemColor::label), 0), clear,
             sys(SystemColor::secondaryLabel), 1.0},
            {Kind::icon, press, clear, alpha(sys(SystemColor::label), 0.10), clear,
             sys(SystemColor::secondaryLabel), 1.0},
            {Kind::icon, offPress, clear, clear, clear, sys(SystemColor::secondaryLabel), 0.42},
        };
        for (const Case& c : cases) {
            // Names the failing row, since many of them differ in a single flag.
            SCOPED_TRACE(testing::Message()
                         << "kind " << static_cast<int>(c.kind) << " scheme " << static_cast<int>(scheme)
                         << " enabled " << c.state.enabled << " hovered " << c.state.hovered << " pressed "
                         << c.state.pressed);
            const SmallButtonAppearance a = SettingsSmallButtonStyle::appearance(c.kind, c.state, scheme);
            EXPECT_EQ(a.fill, c.fill);
            // Tints are compared at 8 bits per channel, so tiny differences in how an alpha was
            // computed do not count. The colour channels still do, even at zero alpha, which is
            // why the resting rows use alpha(..., 0) and not clear.
            EXPECT_EQ(a.tint.rgba(), c.tint.rgba());
            EXPECT_EQ(a.border, c.border);
            EXPECT_EQ(a.label, c.label);
            EXPECT_DOUBLE_EQ(a.opacity, c.opacity);
            // None of the rows asks for increased contrast, so the width is 1 throughout, even
            // where the border is transparent.
            EXPECT_DOUBLE_EQ(a.borderWidth, 1.0);
        }
        // Increased contrast only widens the border.
        const auto contrast =
            SettingsSmallButtonStyle::appearance(Kind::secondary, {true, false, false, true}, scheme);
        // The width goes from 1 to 1.5, while the fill stays that of a resting secondary button.
        EXPECT_DOUBLE_EQ(contrast.borderWidth, 1.5);
        EXPECT_EQ(contrast.fill, pal(PaletteColor::surface));
    }
}

} // namespace
