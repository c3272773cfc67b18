/*
 * Drives the open-application, input-source and scroll-wheel actions against simulated or
 * recording back ends, then checks the Linux clipboard and workspace directly. The catalog and the
 * wheel switch are process-wide pointers that a test aims at its own object, so a test that
 * installs one puts nullptr back before that object dies. Assertions on log text read one line
 * from the shared diagnostic store, so they must follow the logging call with no other logging
 * between.
 */
#include "ActionTestSupport.h"

#include "actions/InputSourceCatalog.h"
#include "actions/OpenApplicationAction.h"
#include "actions/ScrollWheelModeAction.h"
#include "actions/SwitchInputSourceAction.h"
#include "actions/WheelModeSwitch.h"
#include "core/DiagnosticStores.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/sim/SimInputSourceSelector.h"
#include "platform/sim/SimWorkspace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

TEST(OpenApplicationConfigState, ValidityBuildAndReset) {
    OpenApplicationConfigState state;
    QSignalSpy pathChanged(&state, &OpenApplicationConfigState::appPathChanged);
    state.setAppPath("/Applications/Mail.app");
    EXPECT_FALSE(state.isValid());
    // Building works while the name is still missing, which keeps validity a separate question.
    // The cast is unchecked and relies on this state building an OpenApplicationAction.
    const auto built = std::static_pointer_cast<OpenApplicationAction>(state.buildAction());
    EXPECT_EQ(built->appPath, "/Applications/Mail.app");
    EXPECT_TRUE(built->appName.isEmpty());
    state.setAppName("Mail");
    EXPECT_TRUE(state.isValid());
    state.reset();
    EXPECT_FALSE(state.isValid());
    // One signal comes from setAppPath and one from reset clearing the path; setAppName adds none.
    EXPECT_EQ(pathChanged.count(), 2);
}

struct InputSourceFixture : ::testing::Test {
    // The catalog is built over the selector, so the selector must be declared first: it is then
    // constructed earlier and destroyed later.
    SimInputSourceSelector selector;
    SelectorInputSourceCatalog catalog{selector};

    void SetUp() override {
        // Five rows leave three usable sources: German is not enabled and Emoji is not a keyboard
        // source. The U.S. id appears twice under different names to pin down how duplicates are
        // treated.
        selector.sources = {
            {"com.apple.keylayout.US", "keyboardLayout", "U.S.", "com.apple.keylayout", true, true},
            {"com.apple.inputmethod.Kotoeri.Japanese", "keyboardInputMode", "Hiragana", "com.apple.Kotoeri",
             true, true},
            {"com.apple.keylayout.German", "keyboardLayout", "German", "com.apple.keylayout", false, true},
            {"com.apple.CharacterPaletteIM", "nonKeyboard", "Emoji", "", true, true},
            {"com.apple.keylayout.US", "keyboardLayout", "A second U.S.", "com.apple.keylayout", true, true},
        };
    }
};

TEST_F(InputSourceFixture, InstalledSourcesAreEnabledKeyboardSourcesSortedByName) {
    const auto sources = catalog.installedSources();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].name, "A second U.S.");
    EXPECT_EQ(sources[1].name, "Hiragana");
    EXPECT_EQ(sources[2].name, "U.S.");
    // With a duplicated id the lookup yields the name that sorts first, even though that row is
    // last in the selector's list.
    EXPECT_EQ(SwitchInputSourceAction::sourceName("com.apple.keylayout.US", catalog), "A second U.S.");
    EXPECT_EQ(SwitchInputSourceAction::sourceName("com.apple.keylayout.German", catalog),
              "Unknown input source");
}

TEST_F(InputSourceFixture, SelectionFailuresThrowInputSourceNotFound) {
    EXPECT_NO_THROW(SwitchInputSourceAction::switchTo("com.apple.keylayout.US", catalog));
    EXPECT_EQ(selector.selected, "com.apple.keylayout.US");
    struct Case {
        const char* id;
        int status;
    };
    // The first two cases fail with status 0, so the lookup itself must reject a disabled or
    // unknown id. The third finds its source and fails on the selector's status. Keep it last,
    // because the log check after the loop expects its -50.
    for (auto c :
         {Case{"com.apple.keylayout.German", 0}, Case{"missing", 0}, Case{"com.apple.keylayout.US", -50}}) {
        selector.selectStatus = c.status;
        try {
            SwitchInputSourceAction::switchTo(c.id, catalog);
            // Reached only when nothing was thrown; without it a silent success would pass.
            ADD_FAILURE() << c.id;
        } catch (const ActionError& error) {
            EXPECT_EQ(error.code(), ActionError::Code::inputSourceNotFound) << c.id;
        }
    }
    EXPECT_TRUE(
        DiagnosticLogStore::shared().lines(1).value(0).endsWith("Failed to switch input source: -50"));
}

TEST_F(InputSourceFixture, ActionUsesTheInstalledCatalog) {
    // The installed pointer refers to a fixture member. The checks up to the reset are EXPECT,
    // since a failing ASSERT would return early and leave the pointer behind.
    InputSourceCatalog::installShared(&catalog);
    const SwitchInputSourceAction action("com.apple.inputmethod.Kotoeri.Japanese");
    EXPECT_TRUE(action.isValid());
    EXPECT_EQ(action.displayName(), "Switch to Hiragana");
    EXPECT_FALSE(runNow(action.execute()).error);
    EXPECT_FALSE(SwitchInputSourceAction("com.apple.keylayout.German").isValid());
    // Executing an invalid action still reports the error instead of quietly doing nothing.
    EXPECT_EQ(runNow(SwitchInputSourceAction("com.apple.keylayout.German").execute()).actionErrorCode(),
              ActionError::Code::inputSourceNotFound);
    InputSourceCatalog::installShared(nullptr);
    EXPECT_EQ(&InputSourceCatalog::shared(), &InputSourceCatalog::platformSelector());
}

// Answers for the devices it was told are connected, and lists what it was asked to switch.
struct RecordingWheelModeSwitch final : WheelModeSwitch {
    QStringList toggled;
    bool toggleScrollWheelMode(const QString& id, std::function<void(bool)> done) override {
        toggled << id;
        // The id is recorded before this refusal, and done is not called when the result is false.
        if (id == "gone") return false;
        done(id != "refuses"); // answered at once
        return true;
    }
};

TEST(WheelModeSwitch, DefaultSkipsAndInstalledSwitchIsCalled) {
    // The callback is an empty std::function, which throws if called, so the default switch has to
    // return false without using it.
    EXPECT_FALSE(WheelModeSwitch::shared().toggleScrollWheelMode("dev-1", {}));
    EXPECT_TRUE(
        DiagnosticLogStore::shared().lines(1).value(0).endsWith("toggle skip: device not found id=dev-1"));
    RecordingWheelModeSwitch wheelSwitch;
    QStringList& toggled = wheelSwitch.toggled;
    WheelModeSwitch::installShared(&wheelSwitch);
    WheelModeSwitch::shared().toggleScrollWheelMode("dev-2", [](bool) {});
    EXPECT_EQ(toggled, QStringList{"dev-2"});
    // Run on its own, the action switches its explicit target and fails without one.
    EXPECT_FALSE(runNow(ScrollWheelModeAction(QStringLiteral("dev-3")).execute()).error);
    EXPECT_EQ(toggled, (QStringList{"dev-2", "dev-3"}));
    EXPECT_EQ(runNow(ScrollWheelModeAction().execute()).actionErrorCode(), ActionError::Code::invalidAction);
    // Still two entries: the action without a target failed before it reached the switch.
    EXPECT_EQ(toggled.size(), 2);
    // A target that is not connected fails instead of counting as done.
    EXPECT_EQ(runNow(ScrollWheelModeAction(QStringLiteral("gone")).execute()).actionErrorCode(),
              ActionError::Code::invalidAction);
    // A mouse that did not take the new mode fails the run too.
    EXPECT_EQ(runNow(ScrollWheelModeAction(QStringLiteral("refuses")).execute()).actionErrorCode(),
              ActionError::Code::invalidAction);
    // Must come before wheelSwitch leaves scope, as the shared pointer refers to that local.
    WheelModeSwitch::installShared(nullptr);
    EXPECT_EQ(&WheelModeSwitch::shared(), &WheelModeSwitch::withoutDevices());
}

TEST(LinuxClipboard, SnapshotAndRestoreKeepEveryFormat) {
    LinuxClipboard clipboard;
    // No delete is needed, because QClipboard::setMimeData takes ownership.
    auto* data = new QMimeData;
    data->setData("text/plain", "abc");
    data->setData("text/html", "<b>abc</b>");
    // The explicit length matters: the data starts with a zero byte, so a length found by scanning
    // would be 0.
    data->setData("application/x-velmora-test", QByteArray("\x00\x01", 2));
    QGuiApplication::clipboard()->setMimeData(data);

    const ClipboardSnapshot saved = clipboard.snapshot();
    EXPECT_EQ(saved.items.size(), 3u);
    // Overwrites the clipboard with plain text, so the later comparison with the snapshot shows
    // that the HTML and binary formats came back too.
    clipboard.setPlainText("xyz");
    EXPECT_EQ(clipboard.plainText(), "xyz");
    clipboard.restore(saved);
    EXPECT_EQ(clipboard.snapshot(), saved);
    EXPECT_EQ(clipboard.plainText(), "abc");
    // Restoring an empty snapshot clears the clipboard, and plainText then has no value instead of
    // an empty string.
    clipboard.restore({});
    EXPECT_FALSE(clipboard.plainText());
}

TEST(LinuxWorkspace, MissingPathIsNotOpened) {
    LinuxWorkspace workspace;
    EXPECT_FALSE(workspace.openPath(""));
    EXPECT_FALSE(workspace.openPath("/nonexistent/velmora/Thing.app"));
    EXPECT_FALSE(workspace.frontmostBundleID());
}

} // namespace
