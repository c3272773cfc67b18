/*
 * Stores keyboard shortcuts through the dispatcher fixture, shows them on the Keyboard page and
 * saves pictures of the page, a shortcut's inspector and the script editor. One case runs over the
 * light and dark schemes, the other over the languages. Shortcuts are stored once, before the
 * loop, while the page is built anew in each pass, after the scheme or the translations are set.
 * Rows are found by the mapping's id, taken from the page's own list, so the ages given when
 * storing decide which index is which shortcut.
 */
#include "ClippedText.h"
#include "DefaultPageSize.h"
#include "ui/keyboard/KeyboardPageFixture.h"

#include "app/AppTranslations.h"

#include <QDir>
#include <QImage>

using namespace velmora;
using namespace velmora::keyboardpagetest;

namespace {

// The Keyboard page for the screenshot run: shortcuts of every group (two of them on one trigger), the
// inspector of one, and a new script shortcut behind its warning; light and dark.
class KeyboardScreenshots : public test::DispatcherFixture, protected velmora::testing::ScreenshotRun {
protected:
    void SetUp() override {
        colourStep = 0; // written and free of clipped texts; colours not counted
        eventRounds = 3;
        startScreenshots();
        SettingsTheme::shared().setForcedReduceMotion(true);
    }
    // A failed assertion leaves a test in the middle of a pass with its page still open, so the
    // page is dropped here too, before the shared theme loses its forced scheme.
    void TearDown() override {
        page.reset();
        SettingsTheme::shared().setForcedScheme(std::nullopt);
    }

    // One round may not be enough, since handling an event can post further ones, such as a layout
    // request after a click; three rounds let such follow-up work run.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Builds the trigger's JSON from the key and modifiers: key 49 with 0x1000 | 0x800 becomes
    // {"keyCode":49,"modifiers":6144}. The age is in seconds before now, so a larger one means an
    // older shortcut. Keep ages distinct and well apart, because the tests pick rows by their
    // place in the list.
    void store(const QString& type, const QString& data, const QString& name, std::int64_t key,
               std::int64_t modifiers, int age) {
        ActionMapping row =
            mapping("keyboard", QStringLiteral(R"({"keyCode":%1,"modifiers":%2})").arg(key).arg(modifiers),
                    type, data, std::nullopt, name);
        row.createdAt = QDateTime::currentDateTimeUtc().addSecs(-age);
        stored(row);
    }
    // Settles first so that rows rebuilt by an earlier click are found. A button hidden inside the
    // page is passed over, and the result is null when no visible one has the name. Needs an open
    // page.
    QAbstractButton* button(const QString& name) const {
        settle();
        for (auto* b : page->findChildren<QAbstractButton*>(name))
            if (b->isVisibleTo(page.get())) return b;
        return nullptr;
    }

    // The order of these members matters: services is built from the defaults and the key center,
    // so both come before it. The page comes last and is therefore destroyed first.
    UserDefaults editorDefaults{dir.path() + QStringLiteral("/editor-defaults.json")};
    KeyboardSpecialKeyCenter specialKeys{RealtimeEventStore::shared()};
    FakeKeyboardPageServices services{context, *dispatcher, editorDefaults, specialKeys};
    SettingsDraftCoordinator drafts;
    std::unique_ptr<KeyboardView> page;
};

TEST_F(KeyboardScreenshots, KeyboardPageAndInspector) {
    store("mediaControl", R"({"controlType":"playPause"})", "Play/Pause", 49, 0x1000 | 0x800, 50);
    store("systemSetting", R"({"settingType":"missionControl"})", "Mission Control", 126, 0x1000 | 0x100, 40);
    store("openApplication",
          R"({"appPath":"/usr/share/applications/org.gnome.Terminal.desktop","appName":"Terminal"})",
          "Terminal", 17, 0x1000 | 0x800, 30);
    store("pastePresetText", R"({"textName":"Signature","textContent":"Best regards"})", "Signature", 1,
          0x1000 | 0x200, 20);
    store("customScript", R"({"scriptName":"Backup","scriptContent":"rsync -a ~/Documents /backup"})",
          "Backup", 11, 0x1000 | 0x800, 10);
    store("mediaControl", R"({"controlType":"mute"})", "Mute", 11, 0x1000 | 0x800, 5); // same keys as Backup
    services.granted = false;
    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";
        page = std::make_unique<KeyboardView>(services, drafts);
        page->resize(1100, 640);
        page->show();
        settle();
        save(*page, "keyboard-page-" + suffix);

        const auto mappings = page->listedMappings();
        // With ages 5, 10, 20 and 30, the list begins Mute, Backup, Signature, Terminal, which
        // puts Terminal at index 3. Storing another shortcut younger than 30 seconds would shift
        // it.
        auto* terminal = button(QStringLiteral("shortcutRow-") +
                                mappings[3].id->toString(QUuid::WithoutBraces)); // newest first
        ASSERT_TRUE(terminal);
        terminal->click();
        settle();
        ASSERT_TRUE(page->inspector());
        save(*page, "keyboard-inspector-" + suffix);

        // The category is chosen before adding, so that the new shortcut starts as a script and
        // the inspector shows the script editor.
        button("category-automation")->click();
        settle();
        button("addShortcut")->click();
        settle();
        ASSERT_TRUE(page->inspector());
        save(*page, "keyboard-script-editor-" + suffix);
        page.reset();
    }
}

// The page with each category's row and a shortcut's inspector in every language: the sidebar's rows
// wrap rather than cut a longer language.
TEST_F(KeyboardScreenshots, KeyboardPageInEveryLanguage) {
    store("mediaControl", R"({"controlType":"playPause"})", "Play/Pause", 49, 0x1000 | 0x800, 50);
    store("openApplication",
          R"({"appPath":"/usr/share/applications/org.gnome.Terminal.desktop","appName":"Terminal"})",
          "Terminal", 17, 0x1000 | 0x800, 30);
    store("customScript", R"({"scriptName":"Backup","scriptContent":"rsync -a ~/Documents /backup"})",
          "Backup", 11, 0x1000 | 0x800, 10);
    services.granted = false;
    SettingsTheme::shared().setForcedScheme(ColorScheme::light);
    const QStringList languages = velmora::testing::screenshotLanguages();
    for (const QString& language : languages) {
        AppTranslations translations;
        ASSERT_TRUE(translations.install(language)) << language.toStdString();
        page = std::make_unique<KeyboardView>(services, drafts);
        page->resize(velmora::testing::defaultPageSize());
        page->show();
        settle();
        save(*page, "keyboard-page-" + language);
        const auto mappings = page->listedMappings();
        // Only three shortcuts are stored in this test, with ages 10, 30 and 50, so Terminal is at
        // index 1 here.
        auto* terminal =
            button(QStringLiteral("shortcutRow-") + mappings[1].id->toString(QUuid::WithoutBraces));
        ASSERT_TRUE(terminal);
        terminal->click();
        settle();
        ASSERT_TRUE(page->inspector());
        save(*page, "keyboard-inspector-" + language);
        // The page goes before this pass's translations are destroyed, and the next language gets
        // a page built from scratch.
        page.reset();
    }
    // Each language gives the page and one inspector; nine languages would make 18 pictures.
    EXPECT_EQ(written, 2 * languages.size());
}

} // namespace
