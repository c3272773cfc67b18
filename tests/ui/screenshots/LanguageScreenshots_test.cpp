#include "ClippedText.h"
#include "ui/settings/FakeSettingsServices.h"
#include "ui/settings/LanguageScreens.h"

#include "app/AppTranslations.h"
#include "core_kit/Clock.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/settings/GeneralPage.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsShellView.h"
#include "ui/settings/SettingsWindow.h"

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

// The General page's sections in the settings window at the size it opens with (880 x 544), in every
// language: longer words must still fit there, not only in a window made larger for the picture. (The other
// pages' per-language shots draw them at that size too.)
TEST_F(ScreenshotsInLanguages, GeneralPageAtTheWindowsDefaultSizeInEveryLanguage) {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    velmora::testing::FakeSettingsServices services{scheduler};
    services.mice = {{0x046D, 0xC52B}};
    services.page = toString(SettingsPage::general);
    SettingsDraftCoordinator drafts;
    const QStringList languages = velmora::testing::screenshotLanguages();
    const std::vector<std::pair<GeneralSettingsCategory, QString>> categories = {
        {GeneralSettingsCategory::general, "general"},
        {GeneralSettingsCategory::permissions, "permissions"},
        {GeneralSettingsCategory::about, "about"},
        {GeneralSettingsCategory::support, "support"}};
    for (const QString& language : languages) {
        AppTranslations translations;
        ASSERT_TRUE(translations.install(language)) << language.toStdString();
        SettingsWindow window(services, drafts, services.defaults);
        window.resize(SettingsWindow::contentWidth, SettingsWindow::minimumFrameHeight);
        window.show();
        auto* general = window.findChild<GeneralPage*>();
        ASSERT_NE(general, nullptr);
        for (const auto& [category, name] : categories) {
            general->selectCategory(category);
            save(window, "default-size-general-" + name + "-" + language);
        }
    }
    EXPECT_EQ(written, languages.size() * static_cast<int>(categories.size()));
}

} // namespace
