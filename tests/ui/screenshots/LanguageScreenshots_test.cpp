#include "ClippedText.h"
#include "ui/settings/LanguageScreens.h"

#include "app/AppTranslations.h"
#include "ui/kit/SettingsPalette.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The General page and the onboarding steps in every language, as the program shows them with the
// translation it installs at start (the CJK languages need a CJK font: fonts-noto-cjk). Every text whole.
class ScreenshotsInLanguages : public ::testing::Test, protected ScreenshotRun {
protected:
    void SetUp() override {
        startScreenshots();
        SettingsTheme::shared().setForcedReduceMotion(true);
        SettingsTheme::shared().setForcedScheme(ColorScheme::light);
    }
    void TearDown() override {
        SettingsTheme::shared().setForcedScheme(std::nullopt);
        SettingsTheme::shared().setForcedReduceMotion(std::nullopt);
    }
};

TEST_F(ScreenshotsInLanguages, GeneralPageAndOnboardingInEveryLanguage) {
    const std::vector<LanguageScreen> screens = languageScreens();
    const QStringList languages = velmora::testing::screenshotLanguages();
    for (const QString& language : languages) {
        AppTranslations translations;
        ASSERT_TRUE(translations.install(language)) << language.toStdString();
        for (const LanguageScreen& screen : screens) {
            LanguageWorld world;
            std::unique_ptr<QWidget> window = screen.build(world);
            save(*window, screen.name + "-" + language);
        }
    }
    EXPECT_EQ(written, languages.size() * static_cast<int>(screens.size()));
}

} // namespace
