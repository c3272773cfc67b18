#include "TextContrast.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsPalette.h"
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

} // namespace
