#include "ClippedText.h"
#include "TextContrast.h"

#include "ui/kit/KeyboardFocusRing.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/kit/SettingsSymbol.h"

#include <QImage>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(TextContrast, RatiosFollowRelativeLuminance) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    for (const Case& c :
         {Case{Qt::black, Qt::white, 21.0}, Case{Qt::white, Qt::white, 1.0},
          Case{QColor(0x76, 0x76, 0x76), Qt::white, 4.54}, Case{QColor(255, 149, 0), Qt::white, 2.20}}) {
        SCOPED_TRACE(c.a.name().toStdString());
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.01);
    }
}

// A small page on a measured background: faint text and a faint symbol are named; strong text, a
// disabled text and a symbol at 3:1 pass.
TEST(TextContrast, FaintTextAndSymbolsOnTheirMeasuredBackgroundAreNamed) {
    SettingsTheme::shared().setForcedScheme(ColorScheme::light);
    FilledArea page(PaletteColor::surface);
    auto* layout = new QVBoxLayout(&page);
    auto* faint = new ThemedLabel(QStringLiteral("Faint detail"), FontRole::body, QColor(0, 0, 0, 90));
    faint->setObjectName(QStringLiteral("faint"));
    auto* strong = new ThemedLabel(QStringLiteral("Strong title"), FontRole::body, SystemColor::label);
    auto* disabled = new ThemedLabel(QStringLiteral("Off"), FontRole::body, QColor(0, 0, 0, 60));
    disabled->setEnabled(false);
    auto* paleSymbol = new SymbolView(QStringLiteral("globe"), 14, QColor(200, 200, 200));
    auto* symbol = new SymbolView(QStringLiteral("clock"), 14, QColor(0x95, 0x95, 0x95)); // 3.0:1
    for (QWidget* w : std::initializer_list<QWidget*>{faint, strong, disabled, paleSymbol, symbol})
        layout->addWidget(w);
    page.resize(240, 200);
    page.show();
    const QStringList found = lowContrastItems(page, page.grab().toImage());
    SettingsTheme::shared().setForcedScheme(std::nullopt);
    ASSERT_EQ(found.size(), 2) << found.join('\n').toStdString();
    EXPECT_TRUE(found[0].contains("faint")) << found[0].toStdString();
    EXPECT_TRUE(found[1].contains("globe")) << found[1].toStdString();
}

// A row laid out as the Support panel's once was (its value on one line) is wider than a narrow panel
// with a machine's long name: the check names it; the kit's metric row wraps the value and passes.
TEST(PageGeometry, ARowWiderThanItsPanelIsNamedAndTheMetricRowIsNot) {
    const QString longName = QStringLiteral("Debian GNU/Linux 12 (bookworm), Linux 6.1.0-28-amd64 x86_64");
    // A panel of the window: a child the window gives 260 px, whatever its rows ask for.
    QWidget window;
    window.resize(400, 200);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 260, 200);
    // Laid out at the width its one-line value asks for, as the panel's column gave it.
    auto* oldRow = new QWidget(panel);
    auto* oldLayout = new QHBoxLayout(oldRow);
    oldLayout->addWidget(new ThemedLabel(QStringLiteral("System"), FontRole::detail));
    oldLayout->addStretch(1);
    oldLayout->addWidget(new ThemedLabel(longName, FontRole::detail));
    oldRow->resize(oldRow->sizeHint());
    window.show();
    QCoreApplication::processEvents();
    const QStringList found = controlsOutsideTheirPage(window);
    ASSERT_FALSE(found.isEmpty()) << "the old row passed";
    EXPECT_TRUE(found.join('\n').contains(longName.left(20))) << found.join('\n').toStdString();

    QWidget fixed;
    fixed.resize(400, 200);
    auto* fixedPanel = new QWidget(&fixed);
    fixedPanel->setGeometry(0, 0, 260, 200);
    (new QVBoxLayout(fixedPanel))->addWidget(new SettingsMetricRow(QStringLiteral("System"), longName));
    fixed.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(controlsOutsideTheirPage(fixed).isEmpty())
        << controlsOutsideTheirPage(fixed).join('\n').toStdString();
    // Past the screen counts too: a window wider than the screen it is on hides its end.
    EXPECT_FALSE(controlsOutsideTheirPage(fixed, QRect(0, 0, 200, 400)).isEmpty());
}

// The focus ring stands 3:1 off every background of the kit, in both schemes (the accent at 0.28 it
// was drawn in measured 1.27-1.45:1 in the screenshots).
TEST(FocusRingContrast, TheRingStandsThreeToOneOffEveryBackground) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QColor ring = KeyboardFocusRing::ringColour();
        for (const PaletteColor background :
             {PaletteColor::surface, PaletteColor::pageBackground, PaletteColor::windowBackground,
              PaletteColor::sidebarBackground, PaletteColor::insetFill})
            EXPECT_GE(contrastRatio(ring, SettingsPalette::color(background)), 3.0)
                << (scheme == ColorScheme::light ? "light " : "dark ") << int(background);
    }
    SettingsTheme::shared().setForcedScheme(std::nullopt);
}

} // namespace
