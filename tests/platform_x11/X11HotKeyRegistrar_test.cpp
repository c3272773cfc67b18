/*
 * Runs the hot-key registrar against a private X server, with xdotool as the keyboard and a
 * recording sink as the receiver. The fixture starts the server, connects a separate client and
 * the registrar, and installs the sink before a test registers anything. Tests then type
 * combinations, wait until the sink holds enough events, and compare ids, phases and totals. The
 * separate client stands for other programs: it sets locks, holds competing grabs and receives the
 * keystrokes that an action posts. The last test needs no server and checks what is refused
 * without one.
 */
#include "core_kit/Clock.h"
#include "platform/MediaKeyPoster.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11HotKeyRegistrar.h"
#include "platform/linux/X11OwnEventLedger.h"
#include "platform/linux/XTestKeyEventPoster.h"
#include "platform/linux/XTestKeyInjector.h"
#include "platform/linux/XTestMediaKeyPoster.h"

#include <QProcess>

#include <gtest/gtest.h>

#include "support/X11TestClient.h"
#include <X11/XF86keysym.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The registrar takes these as one mask joined by OR: Ctrl+Alt is 0x1000 | 0x800 = 0x1800. In the
// typed combinations, carbonOption answers to alt and carbonCommand to super.
constexpr std::uint32_t carbonShift = 0x200, carbonOption = 0x800, carbonControl = 0x1000,
                        carbonCommand = 0x100;
// Key codes name positions, not characters; they meet xdotool's k, j and l through the private
// server's own keymap.
constexpr std::uint16_t keyK = 0x28, keyJ = 0x26, keyL = 0x25;

class RecordingSink final : public HotKeyEventSink {
public:
    bool handleHotKeyEvent(const HotKeyEvent& event) override {
        events.push_back(event);
        // The event is stored before the action runs, so the action can already find it in events.
        // It runs inside the delivery of the press, and an empty function must not be called,
        // hence the test.
        if (event.phase == KeyEventPhase::Down && onDown) onDown();
        return true;
    }
    std::function<void()> onDown; // the action a press runs
    // Raw key events are declined and not stored, so the totals in the tests count hot-key events
    // alone.
    bool handleRawKeyEvent(const RawKeyEvent&) override { return false; }
    std::vector<HotKeyEvent> events;
};

class X11HotKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use client
        // and registrar without checking them.
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        registrar = std::make_unique<X11HotKeyRegistrar>();
        ASSERT_TRUE(registrar->isConnected());
        ASSERT_TRUE(registrar->installEventSink(sink));
    }

    // Blocks until xdotool has exited and runs no event loop of this thread meanwhile. A failed
    // ASSERT leaves only this helper, and the test goes on.
    static void type(const char* keys) { ASSERT_EQ(QProcess::execute("xdotool", {"key", keys}), 0) << keys; }
    // Waits for at least this many events; one full press of a hot key gives two, Down and Up. A
    // test that cares about extra events has to compare the size as well.
    bool received(std::size_t count) {
        return waitUntil([&] { return sink.events.size() >= count; });
    }

    // Members are destroyed from the last to the first: the registrar goes before the sink it
    // delivers to, and the server goes after both connections to it.
    PrivateXServer xvfb;
    std::unique_ptr<X11TestClient> client;
    RecordingSink sink;
    std::unique_ptr<X11HotKeyRegistrar> registrar;
};

TEST_F(X11HotKeys, ARegisteredHotKeyFiresDownAndUpWhateverLockIsOn) {
    const HotKeyId id{0x564C4D52, 7};
    ASSERT_EQ(registrar->registerHotKey(keyK, carbonControl | carbonOption, id), HotKeyStatus::Registered);
    type("ctrl+alt+k");
    ASSERT_TRUE(received(2));
    EXPECT_EQ(sink.events[0].hotKeyId, id);
    EXPECT_EQ(sink.events[0].phase, KeyEventPhase::Down);
    EXPECT_EQ(sink.events[1].phase, KeyEventPhase::Up);

    // With CapsLock and NumLock on, the grab still matches.
    XkbLockModifiers(client->display(), XkbUseCoreKbd, LockMask | Mod2Mask, LockMask | Mod2Mask);
    // xdotool uses another connection, so the lock request must have been processed by the server
    // before it types; XSync waits for that.
    XSync(client->display(), False);
    type("ctrl+alt+k");
    ASSERT_TRUE(received(4));
    XkbLockModifiers(client->display(), XkbUseCoreKbd, LockMask | Mod2Mask, 0);
    XSync(client->display(), False);

    // Other modifiers are another combination: nothing fires for Ctrl+Alt+Shift+K.
    type("ctrl+alt+shift+k");
    // This press adds two events to the four before it, making six; had the shifted press fired
    // too, the total would come to eight.
    type("ctrl+alt+k");
    ASSERT_TRUE(received(6));
    EXPECT_EQ(sink.events.size(), 6u);
}

TEST_F(X11HotKeys, AGrabHeldByAnotherClientIsAConflictAndLeavesNothingBehind) {
    const Window root = DefaultRootWindow(client->display());
    const KeyCode j = XKeysymToKeycode(client->display(), XK_j);
    // The other client holds only one of the lock variants: the registration still must fail whole.
    XGrabKey(client->display(), j, ControlMask | LockMask, root, True, GrabModeAsync, GrabModeAsync);
    // Xlib buffers the grab request. Without the round trip the registrar could grab first on its
    // own connection, and the conflict would not arise.
    XSync(client->display(), False);
    EXPECT_EQ(registrar->registerHotKey(keyJ, carbonControl, {1, 1}), HotKeyStatus::Conflict);

    XUngrabKey(client->display(), j, ControlMask | LockMask, root);
    XSync(client->display(), False);
    // The same id and combination now succeed, so the failed attempt left no entry in the
    // registrar that blocks them.
    EXPECT_EQ(registrar->registerHotKey(keyJ, carbonControl, {1, 1}), HotKeyStatus::Registered);
    // Our own registration of the same combination under another id is a conflict too.
    EXPECT_EQ(registrar->registerHotKey(keyJ, carbonControl, {1, 2}), HotKeyStatus::Conflict);
    EXPECT_EQ(registrar->registerHotKey(0x3F, carbonControl, {1, 3}), HotKeyStatus::Invalid)
        << "Fn has no X key";
}

TEST_F(X11HotKeys, UnregisteringReleasesTheGrabAndReRegisteringMovesIt) {
    ASSERT_EQ(registrar->registerHotKey(keyL, carbonCommand | carbonShift, {2, 1}), HotKeyStatus::Registered);
    ASSERT_EQ(registrar->registerHotKey(keyK, carbonCommand, {2, 2}), HotKeyStatus::Registered);
    registrar->unregisterHotKey({2, 1});
    registrar->unregisterHotKey({9, 9}); // unknown: ignored
    // The released combination is typed first: if it still fired, its event would take the first
    // place, where the id {2, 2} is expected.
    type("super+shift+l");
    type("super+k");
    ASSERT_TRUE(received(2));
    EXPECT_EQ(sink.events[0].hotKeyId, (HotKeyId{2, 2}));

    // The released combination is free for any client again.
    const KeyCode l = XKeysymToKeycode(client->display(), XK_l);
    {
        // A refused grab comes back as an asynchronous X error, which Xlib's default handler
        // answers by ending the process. The trap collects it instead.
        X11ErrorTrap trap(client->display());
        XGrabKey(client->display(), l, ShiftMask | Mod4Mask, DefaultRootWindow(client->display()), True,
                 GrabModeAsync, GrabModeAsync);
        // XGrabKey has no reply, so its success is known only after a round trip without an error.
        EXPECT_TRUE(trap.sync().empty());
    }

    // Registering an id again replaces its old combination.
    ASSERT_EQ(registrar->registerHotKey(keyJ, carbonCommand, {2, 2}), HotKeyStatus::Registered);
    // The old combination goes first and must stay silent; only Super+J adds its two events to the
    // two already there.
    type("super+k");
    type("super+j");
    ASSERT_TRUE(received(4));
    EXPECT_EQ(sink.events.size(), 4u);
}

// A person holds a shortcut's modifiers before its key and lets go of them 80 ms after the key's
// 100 ms; the action runs on the key's press (the event loop runs meanwhile), while they are down.
void pressAsAPersonDoes(const char* modifiers, const char* key) {
    QProcess person;
    // One xdotool process plays the whole chain, so the modifiers stay down for about 100 + 80 =
    // 180 ms after the key's press, the time in which the action has to type.
    person.start("xdotool", {"keydown", modifiers, "sleep", "0.03", "keydown", key, "sleep", "0.1", "keyup",
                             key, "sleep", "0.08", "keyup", modifiers});
    // Waiting through waitUntil rather than QProcess's blocking wait lets the hot key be delivered
    // while the keys are still held.
    ASSERT_TRUE(waitUntil([&] { return person.state() == QProcess::NotRunning; }, std::chrono::seconds(5)));
    ASSERT_EQ(person.exitCode(), 0);
}

// The action's keystroke arrives with exactly its own modifiers, the trigger's still held let go for it:
// Ctrl+Shift+J running Super+C types Super+C, not Ctrl+Shift+Super+C; Ctrl+Alt+K running Play/Pause
// reaches a media player that grabbed the plain key.
TEST_F(X11HotKeys, AnActionRunFromAHeldShortcutArrivesWithOnlyItsOwnModifiers) {
    X11OwnEventLedger ledger{Clock::system()};
    // Both posters type through this one injector, and the test later asks it for a keycode.
    auto injector = std::make_shared<XTestKeyInjector>(ledger);
    XTestKeyEventPoster keys(injector);
    XTestMediaKeyPoster media(injector);
    const X11ModifierMasks masks = readModifierMasks(client->display());
    // Lock bits are left out of this mask, so the comparisons below look at Shift, Control, Alt
    // and Super alone.
    const unsigned anyModifier = masks.shift | masks.control | masks.alt | masks.super;
    client->focus();
    ASSERT_EQ(registrar->registerHotKey(keyJ, carbonControl | carbonShift, {3, 1}), HotKeyStatus::Registered);
    // Code 0x08 with flag 0x100000 must reach the window as Super+C, which the loop below checks.
    sink.onDown = [&] {
        keys.post({{KeyEventKind::keyDown, 0x08, 0x100000}, {KeyEventKind::keyUp, 0x08, 0x100000}});
    };
    // The posted keystroke overlaps with a separate process that presses and releases keys, so the
    // outcome depends on timing and one good press would prove little.
    for (int i = 0; i < 10; ++i) {
        pressAsAPersonDoes("ctrl+shift", "j");
        const XEvent c =
            client->waitFor([&](const XEvent& e) { return isKeyEvent(e, KeyPress, XK_c, *client); });
        ASSERT_EQ(c.type, KeyPress) << "press " << i;
        EXPECT_EQ(c.xkey.state & anyModifier, masks.super) << "press " << i;
    }
    // A press that activates a passive grab is reported to the grabbing client, so no J press may
    // be among the window's events.
    client->drain();
    for (const XEvent& e : client->received())
        EXPECT_FALSE(isKeyEvent(e, KeyPress, XK_j, *client)) << "the trigger itself reached the window";

    std::optional<unsigned> play;
    {
        // The lock covers just the lookup and is released before the presses, whose action posts
        // through the same injector.
        auto lock = injector->lock();
        play = injector->keycodeFor(XF86XK_AudioPlay);
    }
    ASSERT_TRUE(play);
    X11TestClient player;
    // A modifier mask of 0 matches only a press with no modifier at all, so a Ctrl or Alt still
    // down would keep the key from the player.
    XGrabKey(player.display(), int(*play), 0, DefaultRootWindow(player.display()), False, GrabModeAsync,
             GrabModeAsync);
    XSync(player.display(), False);
    ASSERT_EQ(registrar->registerHotKey(keyK, carbonControl | carbonOption, {3, 2}),
              HotKeyStatus::Registered);
    sink.onDown = [&] { media.post({MediaKeyEvent{16, true, 0xA00}, MediaKeyEvent{16, false, 0xB00}}); };
    for (int i = 0; i < 10; ++i) {
        pressAsAPersonDoes("ctrl+alt", "k");
        const XEvent got =
            player.waitFor([&](const XEvent& e) { return e.type == KeyPress && e.xkey.keycode == *play; });
        ASSERT_EQ(got.type, KeyPress) << "press " << i;
        EXPECT_EQ(got.xkey.state & anyModifier, 0u) << "press " << i;
    }
    // 0x1E0000 joins the flag bits 0x20000, 0x40000, 0x80000 and 0x100000; the last is the one
    // posted with the C key above.
    EXPECT_EQ(keys.currentModifierFlags() & 0x1E0000u, 0u) << "nothing stays down after the person let go";
}

TEST(X11HotKeysWithoutDisplay, EveryRegistrationIsUnsupported) {
    // Declared before the registrar, whose constructor must already see the changed DISPLAY.
    ScopedEnv nowhere("DISPLAY", ":87654");
    X11HotKeyRegistrar registrar;
    RecordingSink sink;
    EXPECT_FALSE(registrar.isConnected());
    EXPECT_EQ(registrar.registerHotKey(keyK, carbonControl, {1, 1}), HotKeyStatus::Unsupported);
    EXPECT_FALSE(registrar.installEventSink(sink));
    EXPECT_EQ(registrar.systemHotKeys(), std::nullopt);
}

} // namespace
