#include "ClippedText.h"
#include "DefaultPageSize.h"
#include "ui/input_sources/InputSourcesPageFixture.h"

#include "app/AppTranslations.h"

#include "ui/input_sources/InputSourceShortcutInspector.h"
#include "ui/kit/SettingsPalette.h"

#include <QDir>
#include <QImage>

using namespace velmora;
using namespace velmora::inputsourcespagetest;

namespace {

// The Input Sources page for the screenshot run: the overview with rules and switches, each list and
// each editor; light and dark.
class InputSourcesScreenshots : public InputSourcesPageTest, protected velmora::testing::ScreenshotRun {
protected:
    void SetUp() override {
        InputSourcesPageTest::SetUp();
        startScreenshots();
    }
    void TearDown() override { SettingsTheme::shared().setForcedScheme(std::nullopt); }

    void save(QWidget& widget, const QString& name) {
        settle();
        ScreenshotRun::save(widget, name);
    }
};

TEST_F(InputSourcesScreenshots, PageListsAndEveryInspector) {
    settings.setDefaultSourceID("xkb:us");
    storeAppRule("org.example.Editor", "Text Editor", "xkb:de");
    storeAppRule("org.example.Mail", "Mail", "xkb:jp");
    storeWebRule("example.com", "xkb:fr");
    ActionMapping shortcut = mapping("keyboard", R"({"keyCode":2,"modifiers":4096})", "switchInputSource",
                                     R"({"sourceID":"xkb:de"})", std::nullopt, "Switch to German");
    context.insert(shortcut);
    context.save();
    service.applyAutomaticSwitch("org.example.Editor", "xkb:us", true, std::nullopt);
    scheduler.runDue();
    service.applyAutomaticSwitch("firefox", "xkb:us", true,
                                 BrowserContext{"firefox", "https://example.com/", "example.com"});
    scheduler.runDue();

    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";
        openPage();
        page->resize(1100, 640);
        save(*page, "input-sources-overview-" + suffix);

        selectCategory("shortcuts");
        clickNamed("shortcutRow-xkb:de");
        save(*page, "input-sources-shortcut-inspector-" + suffix);

        selectCategory("appRules");
        clickNamed("appRuleRow-org.example.Editor");
        save(*page, "input-sources-app-rule-inspector-" + suffix);
        clickNamed("addRuleButton");
        ASSERT_TRUE(choose(inspectorField("applicationChooser"), "Text Editor"));
        save(*page, "input-sources-new-app-rule-duplicate-" + suffix);

        selectCategory("webRules");
        clickNamed("webRuleRow-example.com");
        save(*page, "input-sources-web-rule-inspector-" + suffix);

        for (const auto& row : context.fetch<WebInputMapping>())
            context.remove(row);
        context.save();
        settle();
        save(*page, "input-sources-web-rules-empty-" + suffix);
        storeWebRule("example.com", "xkb:fr");
        context.save();

        services.switchingUnavailable = "GNOME Shell lets no other program choose the input source.";
        emit services.changed();
        settle();
        selectCategory("appRules");
        save(*page, "input-sources-switching-unavailable-" + suffix);
        services.switchingUnavailable.reset();
        page.reset();
    }
}

// The overview and each list with its inspector in every language.
TEST_F(InputSourcesScreenshots, PageListsInEveryLanguage) {
    settings.setDefaultSourceID("xkb:us");
    storeAppRule("org.example.Editor", "Text Editor", "xkb:de");
    storeWebRule("example.com", "xkb:fr");
    ActionMapping shortcut = mapping("keyboard", R"({"keyCode":2,"modifiers":4096})", "switchInputSource",
                                     R"({"sourceID":"xkb:de"})", std::nullopt, "Switch to German");
    context.insert(shortcut);
    context.save();
    service.applyAutomaticSwitch("org.example.Editor", "xkb:us", true, std::nullopt);
    scheduler.runDue();
    SettingsTheme::shared().setForcedScheme(ColorScheme::light);
    const QStringList languages = velmora::testing::screenshotLanguages();
    for (const QString& language : languages) {
        AppTranslations translations;
        ASSERT_TRUE(translations.install(language)) << language.toStdString();
        openPage();
        page->resize(velmora::testing::defaultPageSize());
        save(*page, "input-sources-overview-" + language);
        selectCategory("shortcuts");
        clickNamed("shortcutRow-xkb:de");
        save(*page, "input-sources-shortcut-inspector-" + language);
        selectCategory("appRules");
        clickNamed("appRuleRow-org.example.Editor");
        save(*page, "input-sources-app-rule-inspector-" + language);
        selectCategory("webRules");
        clickNamed("webRuleRow-example.com");
        save(*page, "input-sources-web-rule-inspector-" + language);
        page.reset();
    }
    EXPECT_EQ(written, 4 * languages.size());
}

} // namespace
