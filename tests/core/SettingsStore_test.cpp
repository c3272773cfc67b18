/*
 * Checks a settings object layered over a JSON-backed key-value store: its default values, its
 * treatment of values of the wrong type, its writes and change signals, and the carry-over of an
 * old scroll key. Each test works in its own temporary folder. The cases that need existing keys
 * put them into UserDefaults before building the SettingsStore, because the carry-over depends on
 * what is already there. The diagnostics switch is different: it lives in process-wide state, so
 * its test has to switch it back off.
 */
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace velmora;

namespace {

struct SettingsFixture : ::testing::Test {
    // Declared before defaults because that member's initializer calls path(), which reads dir.
    // Members are destroyed in reverse order, so the store goes away while its folder still
    // exists.
    QTemporaryDir dir;
    QString path() const { return dir.path() + "/defaults.json"; }
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(path());
};

TEST_F(SettingsFixture, FreshDefaultsReadTheirDefaultsAndOnlyTheMigratedKeysAreWritten) {
    SettingsStore settings(*defaults);
    EXPECT_TRUE(settings.smoothScroll());
    EXPECT_FALSE(settings.reverseScrollVertical());
    EXPECT_FALSE(settings.reverseScrollHorizontal());
    EXPECT_FALSE(settings.legacyReverseScroll());
    EXPECT_DOUBLE_EQ(settings.scrollMinStep(), 33.6);
    EXPECT_DOUBLE_EQ(settings.scrollSpeedGain(), 2.7);
    EXPECT_DOUBLE_EQ(settings.scrollDuration(), 4.35);
    EXPECT_EQ(settings.defaultSourceID(), "");
    EXPECT_TRUE(settings.automaticInputSourceSwitching());
    EXPECT_TRUE(settings.checkUpdate());
    EXPECT_FALSE(settings.launchAtLogin());
    EXPECT_FALSE(settings.hideMenuBarIcon());
    EXPECT_TRUE(settings.showActionFeedback());
    EXPECT_FALSE(settings.onboardingCompleted());
    EXPECT_FALSE(settings.sessionDiagnosticsEnabled());
    // Reading a default does not store it, which is why smoothScroll stays absent. The two
    // direction keys exist because the carry-over from reverseScroll writes them even when there
    // is no old value.
    EXPECT_TRUE(defaults->contains("reverseScrollVertical"));
    EXPECT_TRUE(defaults->contains("reverseScrollHorizontal"));
    EXPECT_FALSE(defaults->contains("smoothScroll"));
    EXPECT_FALSE(defaults->contains("reverseScroll"));
}

// A stored value counts only if it has the right JSON type: true is not taken as 1.0 for a number,
// and 12 is not turned into the text "12".
TEST_F(SettingsFixture, MistypedValuesReadAsDefaults) {
    defaults->set("smoothScroll", "yes");
    defaults->set("scrollMinStep", true);
    defaults->set("defaultSourceID", 12);
    SettingsStore settings(*defaults);
    EXPECT_TRUE(settings.smoothScroll());
    EXPECT_DOUBLE_EQ(settings.scrollMinStep(), 33.6);
    EXPECT_EQ(settings.defaultSourceID(), "");
}

TEST_F(SettingsFixture, WritesGoThroughAndReadsSeeChangesMadeElsewhere) {
    SettingsStore settings(*defaults);
    QStringList changed;
    QObject::connect(&settings, &SettingsStore::settingChanged, [&](const QString& key) { changed << key; });
    settings.setScrollDuration(2.5);
    settings.setDefaultSourceID("com.apple.keylayout.ABC");
    // Written straight to the underlying store, past the setters. The getter still sees it, and
    // settingChanged reports it in the same sequence as the setters' own writes.
    defaults->set("showActionFeedback", false);
    EXPECT_FALSE(settings.showActionFeedback());
    EXPECT_EQ(changed, QStringList({"scrollDuration", "defaultSourceID", "showActionFeedback"}));

    // A second store on the same path reads the file while the first is still open, so the setters
    // must already have put their values on disk.
    UserDefaults reread(path());
    EXPECT_EQ(reread.doubleValue("scrollDuration"), 2.5);
    EXPECT_EQ(reread.stringValue("defaultSourceID"), "com.apple.keylayout.ABC");
}

TEST_F(SettingsFixture, LegacyReverseScrollMigration) {
    struct Case {
        const char* name;
        std::function<void(UserDefaults&)> seed;
        bool vertical;
        bool horizontal;
        bool horizontalKeyWritten;
    };
    // The old key is copied to both directions unless one of them is already present. The text
    // "true" is not a boolean, so it gives false, yet the keys are still written. A present key
    // blocks even when mistyped: "anything" reads as false and the horizontal key stays absent.
    // With horizontal already true, it keeps its value and vertical reads false.
    const Case cases[] = {
        {"legacy true", [](UserDefaults& d) { d.set("reverseScroll", true); }, true, true, true},
        {"legacy string", [](UserDefaults& d) { d.set("reverseScroll", "true"); }, false, false, true},
        {"vertical present blocks",
         [](UserDefaults& d) {
             d.set("reverseScroll", true);
             d.set("reverseScrollVertical", "anything");
         },
         false, false, false},
        {"horizontal present blocks",
         [](UserDefaults& d) {
             d.set("reverseScroll", true);
             d.set("reverseScrollHorizontal", true);
         },
         false, true, true},
    };
    for (const auto& c : cases) {
        // A folder for each case, since a direction key left over from the case before would block
        // the next one.
        QTemporaryDir caseDir;
        UserDefaults d(caseDir.path() + "/defaults.json");
        c.seed(d);
        SettingsStore settings(d);
        EXPECT_EQ(settings.reverseScrollVertical(), c.vertical) << c.name;
        EXPECT_EQ(settings.reverseScrollHorizontal(), c.horizontal) << c.name;
        EXPECT_EQ(d.contains("reverseScrollHorizontal"), c.horizontalKeyWritten) << c.name;
        // The old key is left in place after being copied.
        EXPECT_TRUE(d.contains("reverseScroll")) << c.name;
    }
}

TEST_F(SettingsFixture, DiagnosticsSwitchIsMirroredForOtherThreads) {
    SettingsStore settings(*defaults);
    EXPECT_FALSE(SettingsStore::isSessionDiagnosticsEnabled());
    settings.setSessionDiagnosticsEnabled(true);
    bool seen = false;
    std::thread reader([&] { seen = SettingsStore::isSessionDiagnosticsEnabled(); });
    // Joining orders the thread's write to seen before the read below, so a plain bool is enough
    // here.
    reader.join();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(RawButtonDemand::shared().wantsEveryButton()) << "the traces tell unmapped buttons too";
    // The switch is not stored, so it does not carry over to the next start through this file.
    EXPECT_FALSE(defaults->contains("sessionDiagnosticsEnabled"));
    settings.setSessionDiagnosticsEnabled(false); // leave the process-wide mirror as found
    EXPECT_FALSE(RawButtonDemand::shared().wantsEveryButton());
}

} // namespace
