/*
 * Drives the Input Sources page through its views and saves a picture of each one. Rules and a
 * shortcut are stored before the loops; each pass then opens a new page, selects a category,
 * clicks a row by its object name, saves the picture and drops the page. One case runs over the
 * light and dark schemes and also covers the states for a duplicate rule, an empty list and
 * unavailable switching. The other runs over the languages and swaps in both the app's
 * translations and the layout names before the page opens. The forced scheme sits in a shared
 * theme object, so it is cleared after each test.
 */
#include "ClippedText.h"
#include "DefaultPageSize.h"
#include "ui/input_sources/InputSourcesPageFixture.h"

#include "app/AppTranslations.h"

#include "ui/input_sources/InputSourceShortcutInspector.h"
#include "ui/kit/SettingsPalette.h"

#include <QDir>
#include <QImage>

#include <algorithm>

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

    // Hides the base's save so that each picture here is taken after settle(), and callers need
    // not settle between a click and the picture. The qualified call matters: an unqualified one
    // would call this method again without end.
    void save(QWidget& widget, const QString& name) {
        settle();
        ScreenshotRun::save(widget, name);
    }
};

// Takes seven pictures per scheme, fourteen in all. Both passes use the same stored data, so
// whatever a pass changes has to be put back before the next one starts.
TEST_F(InputSourcesScreenshots, PageListsAndEveryInspector) {
    settings.setDefaultSourceID("xkb:us");
    storeAppRule("org.example.Editor", "Text Editor", "xkb:de");
    storeAppRule("org.example.Mail", "Mail", "xkb:jp");
    storeWebRule("example.com", "xkb:fr");
    ActionMapping shortcut = mapping("keyboard", R"({"keyCode":2,"modifiers":4096})", "switchInputSource",
                                     R"({"sourceID":"xkb:de"})", std::nullopt, "Switch to German");
    context.insert(shortcut);
    context.save();
    // The two switches take different paths: the first has no browser context, while the second
    // carries the host example.com, which has a web rule above. Running the due work after each
    // one finishes the first switch before the second begins.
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
        // The Text Editor already has a stored rule, so choosing it for a new rule brings the
        // editor into its duplicate state.
        clickNamed("addRuleButton");
        ASSERT_TRUE(choose(inspectorField("applicationChooser"), "Text Editor"));
        save(*page, "input-sources-new-app-rule-duplicate-" + suffix);

        selectCategory("webRules");
        clickNamed("webRuleRow-example.com");
        save(*page, "input-sources-web-rule-inspector-" + suffix);

        // The empty state appears only with no web rule left, so the rows are removed while the
        // page is open. The rule is stored again after the picture, because the dark pass clicks
        // webRuleRow-example.com.
        for (const auto& row : context.fetch<WebInputMapping>())
            context.remove(row);
        context.save();
        settle();
        save(*page, "input-sources-web-rules-empty-" + suffix);
        storeWebRule("example.com", "xkb:fr");
        context.save();

        services.switchingUnavailable = "GNOME Shell lets no other program choose the input source.";
        // Changing the field alone tells the page nothing; the signal does. The later reset needs
        // no signal, since the page is dropped right after it and the next one starts from the
        // cleared value.
        emit services.changed();
        settle();
        selectCategory("appRules");
        save(*page, "input-sources-switching-unavailable-" + suffix);
        services.switchingUnavailable.reset();
        page.reset();
    }
}

// The names a desktop in each language gives the three layouts: xkeyboard-config 2.38's catalogues
// (Debian 12), read with `LANGUAGE=<language> gettext -d xkeyboard-config`. Hong Kong's has none.
struct DesktopLayoutNames {
    // Compared as a whole with the codes from screenshotLanguages(), so a language added there
    // needs a row here, or the test stops at the lookup.
    const char* language;
    const char* english;
    const char* german;
    const char* french;
};
constexpr DesktopLayoutNames desktopLayoutNames[] = {
    {"en", "English (US)", "German", "French"},     {"de", "English (USA)", "Deutsch", "Französisch"},
    {"fr", "Anglais (US)", "Allemand", "Français"}, {"ja", "英語 (US)", "ドイツ語", "フランス語"},
    {"ko", "영어 (미국식)", "독일어", "프랑스어"},  {"ru", "Английская (США)", "Немецкая", "Французская"},
    {"id", "Inggris (AS)", "Jerman", "Perancis"},   {"zh_Hans", "英语（美国）", "德语", "法语"},
    {"zh_HK", "English (US)", "German", "French"},
};

// The overview and each list with its inspector in every language, the layouts named as that
// language's desktop names them.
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
        // Lives for one pass: installed before the page opens, so that the page's texts are built
        // in this language, and destroyed only after page.reset().
        AppTranslations translations;
        ASSERT_TRUE(translations.install(language)) << language.toStdString();
        const auto names = std::find_if(std::begin(desktopLayoutNames), std::end(desktopLayoutNames),
                                        [&](const DesktopLayoutNames& n) { return language == n.language; });
        ASSERT_NE(names, std::end(desktopLayoutNames)) << language.toStdString();
        // Layout names come from the selector and not from the app's translations, so they are
        // replaced before the page opens. For "de", xkb:us is named "English (USA)" and xkb:de
        // "Deutsch".
        selector.sources = {layout("xkb:us", QString::fromUtf8(names->english)),
                            layout("xkb:de", QString::fromUtf8(names->german)),
                            layout("xkb:fr", QString::fromUtf8(names->french))};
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
    // Each language gives one overview and three inspectors, so nine languages must give 36
    // pictures.
    EXPECT_EQ(written, 4 * languages.size());
}

} // namespace
