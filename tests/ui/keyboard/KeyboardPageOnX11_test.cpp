/*
 * Runs the keyboard page against a private X server, so a saved shortcut has to become a real key
 * grab and a real key press has to run its action. Shortcuts go in through the page's own
 * controls, xdotool presses the keys from another process, and the feedback the fixture collects
 * shows that the action ran. A second X client can take a combination first, which brings out the
 * refusal on the row, in the overview and in the inspector. The server must be up before a client
 * or registrar connects, and the registrar must be handed over before the page opens.
 */
#include "KeyboardPageFixture.h"

#include "actions/MediaControlAction.h"
#include "platform/linux/X11HotKeyRegistrar.h"
#include "ui/kit/ActionLink.h"

#include <QLabel>
#include <QProcess>

#include "support/X11TestClient.h"
#include <X11/keysym.h>

using namespace velmora;
using namespace velmora::keyboardpagetest;
using namespace velmora::testing;

namespace {

// The page over a private X server: its hot keys are the server's key grabs, pressed with xdotool.
class KeyboardPageOnX11 : public KeyboardPageFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        x11 = std::make_unique<X11HotKeyRegistrar>();
        ASSERT_TRUE(x11->isConnected());
        registrars.use(x11.get());
    }
    // Runs before the members below are destroyed. The page and the dispatcher belong to the
    // fixture and outlive x11, so the mappings are released while the registrar still exists, and
    // registrars then lets go of the pointer.
    void TearDown() override {
        page.reset();
        dispatcher->unregisterAllMappings();
        registrars.use(nullptr);
    }
    // execute waits for xdotool to finish and returns its exit code. A failed assertion leaves
    // this helper only; the calling test goes on.
    static void press(const char* keys) { ASSERT_EQ(QProcess::execute("xdotool", {"key", keys}), 0) << keys; }
    // Another client of the desktop takes the combination first.
    void grabElsewhere(KeySym keysym, unsigned modifiers) {
        // X grabs physical key codes, not symbols, so the keysym is first looked up in this
        // server's keyboard map.
        const KeyCode code = XKeysymToKeycode(client->display(), keysym);
        XGrabKey(client->display(), code, modifiers, DefaultRootWindow(client->display()), True,
                 GrabModeAsync, GrabModeAsync);
        // Xlib buffers requests. Without this round trip the page's registrar, on its own
        // connection, could ask for the combination before this grab is in place.
        XSync(client->display(), False);
    }
    void createShortcut(MediaControlType control, int key, Qt::KeyboardModifiers modifiers) {
        click(find<QAbstractButton>("addShortcut"));
        ASSERT_TRUE(inspector());
        chooseMenuEntry("controlTypeField", displayName(control));
        record(key, modifiers);
        ASSERT_TRUE(inspector()->saveButton()->isEnabled());
        click(inspector()->saveButton());
    }

    // Declared first and so destroyed last: the registrar and the client close their connections
    // while the server still runs.
    PrivateXServer xvfb;
    std::unique_ptr<X11TestClient> client;
    std::unique_ptr<X11HotKeyRegistrar> x11;
};

TEST_F(KeyboardPageOnX11, ASavedShortcutIsGrabbedOnTheServerAndItsKeysRunTheAction) {
    openPage();
    createShortcut(MediaControlType::mute, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(storedKeyboardMappings().size(), 1u);
    EXPECT_FALSE(row(storedKeyboardMappings()[0])->problem());

    // The press reaches this program as an event from the server, so the result is waited for
    // instead of read at once.
    press("ctrl+alt+k");
    ASSERT_TRUE(waitUntil([&] { return !feedback.empty(); })) << "the action never ran";
}

TEST_F(KeyboardPageOnX11, ACombinationAnotherClientHoldsIsShownWithItsReasonAndResolvedByRecordingAnother) {
    // Taken before the shortcut is saved, so that saving it meets the refusal. Mod1Mask stands for
    // the Alt that is recorded below.
    grabElsewhere(XK_j, ControlMask | Mod1Mask);
    openPage();
    createShortcut(MediaControlType::next, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    const auto saved = storedKeyboardMappings();
    ASSERT_EQ(saved.size(), 1u);
    auto* shown = row(saved[0]);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->problem());
    EXPECT_EQ(*shown->problem(), "The desktop already uses this key combination");
    const QString link = QStringLiteral("conflict-") + saved[0].id->toString(QUuid::WithoutBraces);
    ASSERT_TRUE(find<ActionLink>(link)); // the overview lists it with the trigger and the reason

    click(find<ActionLink>(link));
    ASSERT_TRUE(inspector());
    EXPECT_TRUE(inspector()->problemLabel()->isVisible());
    EXPECT_EQ(inspector()->problemLabel()->text(), "The desktop already uses this key combination");
    record(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(inspector()->problemLabel()->isVisible()); // nothing known against Ctrl+Alt+L
    click(inspector()->saveButton());
    // saved was read before the edit and still holds Ctrl+Alt+J. Its id is unchanged by the save,
    // so the name of the link built from it stays valid for this check.
    EXPECT_FALSE(row(saved[0])->problem());
    EXPECT_FALSE(find<ActionLink>(link));

    press("ctrl+alt+l");
    ASSERT_TRUE(waitUntil([&] { return !feedback.empty(); })) << "the action never ran";
}

} // namespace
