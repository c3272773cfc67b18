/*
 * Posts Mac-style key and media-key events through XTest to a private X server and checks what
 * arrives at a focused client or at one holding a key grab. The fixture starts the server, then
 * the client, then one injector that the key poster and the media poster share; posted keys are
 * recorded in the fixture's ledger, which tells them from foreign ones. xdotool plays the user's
 * hand or another program, as a process of its own. The last tests need no server: they cover a
 * missing display, the key table and the ledger on a manual clock.
 */
#include "core_kit/Clock.h"
#include "platform/MediaKeyPoster.h"
#include "platform/MouseEventTap.h"
#include "platform/linux/MacKeysymTable.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11ModifierFlags.h"
#include "platform/linux/X11OwnEventLedger.h"
#include "platform/linux/XTestKeyEventPoster.h"
#include "platform/linux/XTestKeyInjector.h"
#include "platform/linux/XTestMediaKeyPoster.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "support/X11TestClient.h"
#include <X11/XF86keysym.h>
#include <X11/keysym.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// currentModifierFlags() reports only the 0x100000 part of this back, so tests compare with
// 0x100000 and not with this constant.
constexpr std::uint64_t commandFlags = 0x100008;
constexpr std::uint64_t controlFlags = 0x40001;

// A private X server, a focused window of the test's own, and a poster on a ledger of its own.
class XTestKeyPosting : public ::testing::Test {
protected:
    // The order matters: the server must run before anything connects, and the client must have
    // the focus before a key is posted, since X sends key events to the focused window. A fatal
    // failure here keeps the test body from running.
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        injector = std::make_shared<XTestKeyInjector>(ledger);
        ASSERT_TRUE(injector->isAvailable());
        poster = std::make_unique<XTestKeyEventPoster>(injector);
        masks = readModifierMasks(client->display());
    }

    // Callers check the type of the returned event before they use its other fields, so a wait
    // that ended without a match fails the test there.
    XEvent waitKey(int type, KeySym keysym) {
        return client->waitFor([&](const XEvent& e) { return isKeyEvent(e, type, keysym, *client); });
    }

    // Members are destroyed in reverse order, so the server outlives the connections to it and the
    // ledger outlives the injector that records into it.
    PrivateXServer xvfb;
    X11OwnEventLedger ledger{Clock::system()};
    std::unique_ptr<X11TestClient> client;
    std::shared_ptr<XTestKeyInjector> injector;
    std::unique_ptr<XTestKeyEventPoster> poster;
    // Which state bit stands for Super or Alt depends on the server's modifier map, so the bits
    // are read from the server and not hard-coded.
    X11ModifierMasks masks;
};

TEST_F(XTestKeyPosting, CommandShortcutArrivesAsSuperWithItsModifierAndIsRecognisedAsOwn) {
    EXPECT_TRUE(poster->isAccessibilityTrusted());
    ASSERT_EQ(poster->post(
                  {{KeyEventKind::keyDown, 0x08, commandFlags}, {KeyEventKind::keyUp, 0x08, commandFlags}}),
              KeyPostResult::posted);

    const XEvent super = waitKey(KeyPress, XK_Super_L);
    ASSERT_EQ(super.type, KeyPress);
    const XEvent press = waitKey(KeyPress, XK_c);
    ASSERT_EQ(press.type, KeyPress);
    // X reports the modifier state as it was just before the event, so this bit shows that Super
    // went down ahead of the c.
    EXPECT_TRUE(press.xkey.state & masks.super);
    EXPECT_FALSE(press.xkey.state & (masks.shift | masks.control | masks.alt));
    EXPECT_EQ(waitKey(KeyRelease, XK_c).type, KeyRelease);
    EXPECT_EQ(waitKey(KeyRelease, XK_Super_L).type, KeyRelease);
    EXPECT_EQ(poster->currentModifierFlags(), 0u) << "no modifier may stay down after the shortcut";

    // The event that came back is ours, once; the same key from xdotool (same XTest device) is not.
    EXPECT_TRUE(ledger.consumeIfOwn(press.xkey.keycode, true));
    // The one posted press was used up by the call above. The posted release does not match,
    // because direction is part of the key.
    EXPECT_FALSE(ledger.consumeIfOwn(press.xkey.keycode, true));
    ASSERT_EQ(QProcess::execute("xdotool", {"key", "c"}), 0);
    const XEvent foreign = waitKey(KeyPress, XK_c);
    ASSERT_EQ(foreign.type, KeyPress);
    EXPECT_FALSE(ledger.consumeIfOwn(foreign.xkey.keycode, true));
}

TEST_F(XTestKeyPosting, FlagsChangedEventsHoldTheirModifierUntilReleased) {
    // Control held around Left, as a system shortcut is posted.
    ASSERT_EQ(poster->post({{KeyEventKind::flagsChanged, 0x3B, controlFlags},
                            {KeyEventKind::keyDown, 0x7B, controlFlags},
                            {KeyEventKind::keyUp, 0x7B, controlFlags},
                            {KeyEventKind::flagsChanged, 0x3B, 0}}),
              KeyPostResult::posted);
    // Key code 0x7B is Left. The two flagsChanged events around it press and release Control
    // itself, 0x3B, through flags that first contain the modifier and then are 0.
    const XEvent left = waitKey(KeyPress, XK_Left);
    ASSERT_EQ(left.type, KeyPress);
    EXPECT_TRUE(left.xkey.state & masks.control);
    EXPECT_EQ(waitKey(KeyRelease, XK_Control_L).type, KeyRelease);

    // A hold across calls, as the modifier-hold controller does it.
    ASSERT_EQ(poster->post({{KeyEventKind::flagsChanged, 0x37, commandFlags}}), KeyPostResult::posted);
    // The hold must outlast the post() call that began it: nothing is released at the end of a
    // plan whose last flags still hold Command.
    EXPECT_EQ(poster->currentModifierFlags(), 0x100000u);
    ASSERT_EQ(poster->post(
                  {{KeyEventKind::keyDown, 0x00, commandFlags}, {KeyEventKind::keyUp, 0x00, commandFlags}}),
              KeyPostResult::posted);
    EXPECT_EQ(poster->currentModifierFlags(), 0x100000u) << "the key must not release a held modifier";
    ASSERT_EQ(poster->post({{KeyEventKind::flagsChanged, 0x37, 0}}), KeyPostResult::posted);
    EXPECT_EQ(poster->currentModifierFlags(), 0u);
}

TEST_F(XTestKeyPosting, APlanWithAnUnmappableKeyPostsNothingAndMissingKeysymsGetASpareKeycode) {
    EXPECT_EQ(poster->post({{KeyEventKind::flagsChanged, 0x3F, 0x800000}}), KeyPostResult::unmappable)
        << "Fn has no X key: nothing to post";
    // The unmappable key comes first and a plain key follows, so a poster that merely skipped what
    // it cannot map would type the second one and be caught by the loop below.
    EXPECT_EQ(poster->post({{KeyEventKind::keyDown, 0x3F, 0},
                            {KeyEventKind::keyDown, 0x01, 0},
                            {KeyEventKind::keyUp, 0x01, 0}}),
              KeyPostResult::unmappable)
        << "the rest of a plan is not posted without the key it cannot map";
    EXPECT_EQ(poster->post({{KeyEventKind::keyDown, 0x08, 0x800000}, {KeyEventKind::keyUp, 0x08, 0x800000}}),
              KeyPostResult::unmappable)
        << "Fn+C must not type a bare c";
    client->drain();
    // No key has been posted successfully yet in this test, so one key event of either direction
    // among all received so far means that part of a refused plan leaked out.
    for (const XEvent& e : client->received())
        EXPECT_FALSE(e.type == KeyPress || e.type == KeyRelease) << "a key arrived: " << e.xkey.keycode;

    // Fn around F5 is F5: the Mac Fn layer reaches it by itself.
    ASSERT_EQ(poster->post({{KeyEventKind::flagsChanged, 0x3F, 0x800000},
                            {KeyEventKind::keyDown, 0x60, 0x800000},
                            {KeyEventKind::keyUp, 0x60, 0x800000},
                            {KeyEventKind::flagsChanged, 0x3F, 0}}),
              KeyPostResult::posted);
    // The same Fn flagsChanged event was refused when it stood alone; here the plan has a key that
    // can be typed without it.
    EXPECT_EQ(waitKey(KeyRelease, XK_F5).type, KeyRelease);

    // Xvfb's keymap has no F13: it is bound to an unused keycode and typed there.
    ASSERT_EQ(poster->post({{KeyEventKind::keyDown, 0x69, 0}, {KeyEventKind::keyUp, 0x69, 0}}),
              KeyPostResult::posted);
    EXPECT_EQ(waitKey(KeyPress, XK_F13).type, KeyPress);
}

// A full press and release, which the server should turn into one KeyPress and one KeyRelease.
std::vector<MediaKeyEvent> mediaPress(int keyType) {
    return {MediaKeyEvent{keyType, true, 0xA00}, MediaKeyEvent{keyType, false, 0xB00}};
}

TEST_F(XTestKeyPosting, MediaKeysArriveAsXF86AudioKeys) {
    XTestMediaKeyPoster media(injector);
    EXPECT_TRUE(media.canCreateEventSource());
    struct Case {
        int keyType;
        KeySym keysym;
    };
    for (const Case& c :
         {Case{16, XF86XK_AudioPlay}, Case{17, XF86XK_AudioNext}, Case{18, XF86XK_AudioPrev}}) {
        EXPECT_TRUE(media.post(mediaPress(c.keyType)));
        EXPECT_EQ(waitKey(KeyPress, c.keysym).type, KeyPress) << c.keyType;
        EXPECT_EQ(waitKey(KeyRelease, c.keysym).type, KeyRelease) << c.keyType;
    }
    // No key belongs to type 99, and post() must say so by returning false.
    EXPECT_FALSE(media.post(mediaPress(99)));
}

// The user still holds a trigger's modifiers, as people do (they let go after the action ran): the
// action's keystroke carries exactly its own modifiers, and the held ones are down again afterwards.
TEST_F(XTestKeyPosting, HeldModifiersTheKeystrokeLacksAreLetGoForItAndPressedAgainAfter) {
    // The keys stay down after xdotool exits, because the pressed state lives in the server and
    // not in the process that set it.
    ASSERT_EQ(QProcess::execute("xdotool", {"keydown", "ctrl+shift"}), 0);
    // 0x60000 is Control, 0x40000, plus Shift, 0x20000.
    EXPECT_EQ(poster->currentModifierFlags(), 0x60000u);
    ASSERT_EQ(poster->post(
                  {{KeyEventKind::keyDown, 0x08, commandFlags}, {KeyEventKind::keyUp, 0x08, commandFlags}}),
              KeyPostResult::posted);
    const XEvent press = waitKey(KeyPress, XK_c);
    ASSERT_EQ(press.type, KeyPress);
    // Masking first leaves lock modifiers out of the comparison; the equality then demands Super
    // and rules out the other three, where a bare bit test would let Ctrl+Shift through.
    EXPECT_EQ(press.xkey.state & (masks.shift | masks.control | masks.alt | masks.super), masks.super)
        << "Super+C, not Ctrl+Shift+Super+C";
    EXPECT_EQ(poster->currentModifierFlags(), 0x60000u) << "the user's hand is still on Ctrl+Shift";

    // Control is the action's own: it stays held, Shift is let go.
    ASSERT_EQ(poster->post(
                  {{KeyEventKind::keyDown, 0x08, controlFlags}, {KeyEventKind::keyUp, 0x08, controlFlags}}),
              KeyPostResult::posted);
    const XEvent copy = waitKey(KeyPress, XK_c);
    ASSERT_EQ(copy.type, KeyPress);
    EXPECT_EQ(copy.xkey.state & (masks.shift | masks.control | masks.alt | masks.super), masks.control);
    ASSERT_EQ(QProcess::execute("xdotool", {"keyup", "ctrl+shift"}), 0);
    EXPECT_EQ(poster->currentModifierFlags(), 0u);
}

// The evdev road in an X11 session: presses read from the kernel carry the modifiers the server holds.
TEST_F(XTestKeyPosting, TheServerTellsTheKernelRoadWhichModifiersAreHeld) {
    X11ModifierFlags modifiers;
    EXPECT_EQ(modifiers.current() & kHandlerModifierFlags, 0u);
    ASSERT_EQ(QProcess::execute("xdotool", {"keydown", "ctrl+shift"}), 0);
    EXPECT_EQ(modifiers.current() & kHandlerModifierFlags, 0x60000u);
    // One run lets go of Ctrl+Shift and then presses Super, so the flags must go from 0x60000 to
    // exactly 0x100000 with nothing left over.
    ASSERT_EQ(QProcess::execute("xdotool", {"keyup", "ctrl+shift", "keydown", "super"}), 0);
    EXPECT_EQ(modifiers.current() & kHandlerModifierFlags, 0x100000u);
    ASSERT_EQ(QProcess::execute("xdotool", {"keyup", "super"}), 0);
}

TEST_F(XTestKeyPosting, AMediaKeyReachesAClientThatGrabsThePlainKeyWhileTheTriggerIsHeld) {
    XTestMediaKeyPoster media(injector);
    std::optional<unsigned> play;
    {
        // The keycode is looked up under the injector's lock, and the block ends before
        // media.post() is called, so the lock is not held across the posting.
        auto lock = injector->lock();
        play = injector->keycodeFor(XF86XK_AudioPlay);
    }
    ASSERT_TRUE(play);
    X11TestClient player; // a media player's grab: the plain key, no modifiers
    ASSERT_TRUE(player.ok());
    // A passive grab with modifier mask 0 fires only when no modifier is down. With Ctrl+Alt held
    // the player gets nothing unless the poster lets both go first.
    XGrabKey(player.display(), int(*play), 0, DefaultRootWindow(player.display()), False, GrabModeAsync,
             GrabModeAsync);
    // The grab travels on another connection than the posted keys, so it must have reached the
    // server before the first one.
    XSync(player.display(), False);

    ASSERT_EQ(QProcess::execute("xdotool", {"keydown", "ctrl+alt"}), 0);
    // Repeating shows that the modifiers are let go and restored for each press, and that the key
    // stays on the grabbed keycode.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(media.post(mediaPress(16)));
        const XEvent got =
            player.waitFor([&](const XEvent& e) { return e.type == KeyPress && e.xkey.keycode == *play; });
        ASSERT_EQ(got.type, KeyPress) << "press " << i;
        EXPECT_EQ(got.xkey.state & (masks.shift | masks.control | masks.alt | masks.super), 0u);
    }
    EXPECT_EQ(poster->currentModifierFlags(), 0x40000u | 0x80000u) << "Ctrl+Alt held again after the key";
    ASSERT_EQ(QProcess::execute("xdotool", {"keyup", "ctrl+alt"}), 0);
}

// A plain TEST, as the fixture would start a server. DISPLAY has to point nowhere before the
// injector is made; the posters must still be constructible and then report failure from their
// calls.
TEST(XTestKeyPostingWithoutDisplay, ReportsTheSourceUnavailable) {
    ScopedEnv nowhere("DISPLAY", ":87654");
    X11OwnEventLedger ledger(Clock::system());
    auto injector = std::make_shared<XTestKeyInjector>(ledger);
    XTestKeyEventPoster poster(injector);
    XTestMediaKeyPoster media(injector);
    EXPECT_FALSE(poster.isAccessibilityTrusted());
    EXPECT_EQ(poster.currentModifierFlags(), 0u);
    EXPECT_EQ(poster.post({{KeyEventKind::keyDown, 0x08, 0}}), KeyPostResult::sourceUnavailable);
    EXPECT_FALSE(media.canCreateEventSource());
    EXPECT_FALSE(media.post({MediaKeyEvent{16, true, 0xA00}}));
}

// Both columns must be free of duplicates, or the lookups could not invert each other: two key
// codes sharing a keysym would both lead back to one code.
TEST(MacKeysymTable, EveryEntryRoundTripsAndTheUsualKeysAreThere) {
    std::set<std::uint16_t> codes;
    std::set<unsigned long> keysyms;
    for (const auto& entry : macKeysymTable()) {
        EXPECT_TRUE(codes.insert(entry.macKeyCode).second) << "duplicate key code " << entry.macKeyCode;
        EXPECT_TRUE(keysyms.insert(entry.keysym).second) << "duplicate keysym " << entry.keysym;
        EXPECT_EQ(keysymForMacKeyCode(entry.macKeyCode), entry.keysym);
        EXPECT_EQ(macKeyCodeForKeysym(entry.keysym), entry.macKeyCode);
    }
    // Letters, digits, function keys and keypad digits each have consecutive keysyms, so the loops
    // reach every one in the range.
    for (unsigned long sym = XK_a; sym <= XK_z; ++sym)
        EXPECT_TRUE(macKeyCodeForKeysym(sym)) << sym;
    for (unsigned long sym = XK_0; sym <= XK_9; ++sym)
        EXPECT_TRUE(macKeyCodeForKeysym(sym)) << sym;
    for (unsigned long sym = XK_F1; sym <= XK_F20; ++sym)
        EXPECT_TRUE(macKeyCodeForKeysym(sym)) << sym;
    for (unsigned long sym = XK_KP_0; sym <= XK_KP_9; ++sym)
        EXPECT_TRUE(macKeyCodeForKeysym(sym)) << sym;
    struct Case {
        std::uint16_t code;
        unsigned long keysym;
    };
    for (const Case& c :
         {Case{0x08, XK_c}, Case{0x00, XK_a}, Case{0x24, XK_Return}, Case{0x30, XK_Tab}, Case{0x31, XK_space},
          Case{0x33, XK_BackSpace}, Case{0x75, XK_Delete}, Case{0x35, XK_Escape}, Case{0x7B, XK_Left},
          Case{0x7E, XK_Up}, Case{0x74, XK_Prior}, Case{0x7A, XK_F1}, Case{0x5A, XK_F20},
          Case{0x37, XK_Super_L}, Case{0x3A, XK_Alt_L}, Case{0x4C, XK_KP_Enter}, Case{0x32, XK_grave}})
        EXPECT_EQ(keysymForMacKeyCode(c.code), c.keysym) << c.code;
    // Code 0x08 has the single entry XK_c, so XK_C can be found only by folding its case during
    // the lookup.
    EXPECT_EQ(macKeyCodeForKeysym(XK_C), 0x08) << "an upper-case letter is the same key";
    EXPECT_EQ(macKeyCodeForKeysym(XK_Help), 0x72);
    EXPECT_FALSE(keysymForMacKeyCode(0x3F)) << "Fn has no keysym";
    EXPECT_FALSE(keysymForMacKeyCode(0xFFFF));
    EXPECT_FALSE(macKeyCodeForKeysym(XK_Hyper_L));
}

// Equal records are counted, not merged: two presses of 54 satisfy two calls, and the third fails
// although the release of 54 is still pending.
TEST(X11OwnEventLedger, MatchesOncePerPostedEventByKeyAndDirectionUntilItExpires) {
    ManualClock clock;
    X11OwnEventLedger ledger(clock);
    ledger.recordPosted(54, true);
    ledger.recordPosted(54, true);
    ledger.recordPosted(54, false);
    EXPECT_FALSE(ledger.consumeIfOwn(55, true));
    EXPECT_TRUE(ledger.consumeIfOwn(54, true));
    EXPECT_TRUE(ledger.consumeIfOwn(54, true));
    EXPECT_FALSE(ledger.consumeIfOwn(54, true));
    // Steps just past the lifetime without real waiting; the release recorded above was never
    // claimed and must be gone.
    clock.advance(X11OwnEventLedger::lifetimeSeconds + 0.1);
    EXPECT_FALSE(ledger.consumeIfOwn(54, false)) << "an unclaimed record expires";
    // The clock stands still here, so expiry cannot thin these records out: only a cap on their
    // number keeps 1000 of them within 256.
    for (int i = 0; i < 1000; ++i)
        ledger.recordPosted(9, true);
    EXPECT_LE(ledger.pendingCount(), 256u);
}

} // namespace
