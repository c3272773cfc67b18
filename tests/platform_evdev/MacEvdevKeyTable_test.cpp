/*
 * Checks the table between Mac key codes and Linux evdev codes, and the posters that type through
 * it, against a fake input kernel. The posting tests build a UinputKeyboard on a FakeInputKernel,
 * hand it to a poster and then read back the key events the kernel recorded, so they check what
 * was written as well as the result the poster returns. The keyboard is shared by pointer, which
 * lets the key poster and the media key poster write to one virtual device. Recorded keys pile up
 * within a kernel, so tests and cases that need a clean list build a new one.
 */
#include "platform/linux/MacEvdevKeyTable.h"
#include "platform/linux/MacKeysymTable.h"
#include "platform/linux/UinputKeyEventPoster.h"
#include "platform/linux/UinputKeyboard.h"
#include "platform/linux/UinputMediaKeyPoster.h"

#include "EvdevSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(MacEvdevKeyTable, EveryKeyOfTheX11TableHasOnePositionAndTheTableReadsBothWays) {
    // One set for each side: a code repeated on either side would leave one direction of the
    // lookup with two answers.
    std::set<std::uint16_t> macCodes, evdevCodes;
    for (const auto& entry : macEvdevKeyTable()) {
        EXPECT_TRUE(macCodes.insert(entry.macKeyCode).second) << "mac key twice: " << entry.macKeyCode;
        EXPECT_TRUE(evdevCodes.insert(entry.evdevCode).second) << "evdev key twice: " << entry.evdevCode;
        EXPECT_EQ(evdevCodeForMacKeyCode(entry.macKeyCode), entry.evdevCode);
        EXPECT_EQ(macKeyCodeForEvdevCode(entry.evdevCode), entry.macKeyCode);
    }
    // This goes one way only: each key of the X11 table needs an evdev position, but the evdev
    // table may hold further keys.
    for (const auto& entry : macKeysymTable())
        EXPECT_TRUE(evdevCodeForMacKeyCode(entry.macKeyCode))
            << "no position for mac key " << entry.macKeyCode;
    struct Case {
        std::uint16_t mac;
        int evdev;
    };
    // Fixed samples pin the actual pairs. The round trip above would still pass if two entries had
    // swapped their evdev codes.
    for (const Case c :
         {Case{0x00, KEY_A}, Case{0x08, KEY_C}, Case{0x37, KEY_LEFTMETA}, Case{0x3A, KEY_LEFTALT},
          Case{0x24, KEY_ENTER}, Case{0x7E, KEY_UP}, Case{0x7A, KEY_F1}, Case{0x0A, KEY_102ND},
          Case{0x52, KEY_KP0}, Case{0x4C, KEY_KPENTER}})
        EXPECT_EQ(evdevCodeForMacKeyCode(c.mac), c.evdev) << c.mac;
    EXPECT_FALSE(evdevCodeForMacKeyCode(0x34)) << "an unused mac code got a key";
    // Play/pause is reached by media key type, not by a Mac key code, so the reverse lookup has to
    // come back empty.
    EXPECT_FALSE(macKeyCodeForEvdevCode(KEY_PLAYPAUSE));
    EXPECT_EQ(evdevCodeForMediaKeyType(16), KEY_PLAYPAUSE);
    EXPECT_EQ(evdevCodeForMediaKeyType(17), KEY_NEXTSONG);
    EXPECT_EQ(evdevCodeForMediaKeyType(18), KEY_PREVIOUSSONG);
    EXPECT_FALSE(evdevCodeForMediaKeyType(42));
}

// Keys on the virtual keyboard, as (code, value) pairs in order.
std::vector<std::pair<int, int>> uinputKeysTyped(const FakeInputKernel& kernel) {
    // Flattens the frames into one list. Events of other types, such as the sync markers, are left
    // out, so expected lists name keys only.
    std::vector<std::pair<int, int>> keys;
    for (const auto& frame : kernel.framesOf(kKeyboardName))
        for (const auto& event : frame)
            if (event.type == EV_KEY) keys.emplace_back(event.code, event.value);
    return keys;
}

TEST(UinputKeyPosting, ShortcutsPressTheirModifiersAroundTheKeyAndFlagsChangesHoldThem) {
    FakeInputKernel kernel;
    auto keyboard = std::make_shared<UinputKeyboard>(kernel);
    UinputKeyEventPoster poster(keyboard);
    ASSERT_TRUE(poster.isAccessibilityTrusted());
    const std::uint64_t command = 0x100000, shift = 0x20000;
    // No flags change is sent for Command, only its flag on the C events. The poster has to add
    // the Left Meta press and release itself, so two events become four on the device.
    EXPECT_EQ(poster.post({{KeyEventKind::keyDown, 0x08, command}, {KeyEventKind::keyUp, 0x08, command}}),
              KeyPostResult::posted);
    EXPECT_EQ(uinputKeysTyped(kernel), (std::vector<std::pair<int, int>>{
                                           {KEY_LEFTMETA, 1}, {KEY_C, 1}, {KEY_C, 0}, {KEY_LEFTMETA, 0}}));
    const auto devices = kernel.virtualDevices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].name, kKeyboardName);
    // A uinput device declares its keys before it is created, so the media keys must be there from
    // the start even though only C has been typed.
    EXPECT_TRUE(devices[0].keys.contains(KEY_PLAYPAUSE));

    // The flags decide the direction of a flags change: key 0x38 with the Shift flag set is a
    // press, and the same key with flags 0 is a release.
    EXPECT_EQ(poster.post({{KeyEventKind::flagsChanged, 0x38, shift}}), KeyPostResult::posted);
    EXPECT_EQ(poster.currentModifierFlags(), shift);
    EXPECT_EQ(poster.post({{KeyEventKind::flagsChanged, 0x38, 0}}), KeyPostResult::posted);
    EXPECT_EQ(poster.currentModifierFlags(), 0u);
    EXPECT_EQ(uinputKeysTyped(kernel).back(), std::pair(KEY_LEFTSHIFT, 0));

    EXPECT_EQ(poster.post({{KeyEventKind::keyDown, 0x34, 0}}), KeyPostResult::unmappable);
    UinputMediaKeyPoster media(keyboard);
    MediaKeyEvent play, release;
    play.keyType = release.keyType = 16;
    // Only the release sets this field. The play event keeps its default, which must mean pressed
    // for the value 1 expected below.
    release.down = false;
    EXPECT_TRUE(media.post({play, release}));
    const auto typed = uinputKeysTyped(kernel);
    EXPECT_EQ(typed[typed.size() - 2], std::pair(KEY_PLAYPAUSE, 1));
    EXPECT_EQ(typed.back(), std::pair(KEY_PLAYPAUSE, 0));
}

// A modifier hold (a button mapped to hold Shift) is let go for a shortcut that lacks it and held again
// after: Command+C arrives as itself, not as Shift+Command+C.
TEST(UinputKeyPosting, AHeldModifierTheShortcutLacksIsLetGoForItAndHeldAgainAfter) {
    FakeInputKernel kernel;
    auto keyboard = std::make_shared<UinputKeyboard>(kernel);
    UinputKeyEventPoster poster(keyboard);
    const std::uint64_t command = 0x100000, shift = 0x20000;
    // No matching release follows, so Shift stays held while the next plan is posted.
    ASSERT_EQ(poster.post({{KeyEventKind::flagsChanged, 0x38, shift}}), KeyPostResult::posted);
    ASSERT_EQ(poster.post({{KeyEventKind::keyDown, 0x08, command}, {KeyEventKind::keyUp, 0x08, command}}),
              KeyPostResult::posted);
    // The first entry is the hold, the other six come from the shortcut. Shift goes up before Meta
    // goes down and returns only after Meta is up, so the two are never down together.
    EXPECT_EQ(uinputKeysTyped(kernel), (std::vector<std::pair<int, int>>{{KEY_LEFTSHIFT, 1},
                                                                         {KEY_LEFTSHIFT, 0},
                                                                         {KEY_LEFTMETA, 1},
                                                                         {KEY_C, 1},
                                                                         {KEY_C, 0},
                                                                         {KEY_LEFTMETA, 0},
                                                                         {KEY_LEFTSHIFT, 1}}));
    EXPECT_EQ(poster.currentModifierFlags(), shift);
    // A shortcut with Shift of its own keeps the hold as it is.
    ASSERT_EQ(poster.post({{KeyEventKind::keyDown, 0x08, shift}, {KeyEventKind::keyUp, 0x08, shift}}),
              KeyPostResult::posted);
    // Had Shift been let go and pressed again here, the last event would be a Shift press instead
    // of the release of C.
    const auto typed = uinputKeysTyped(kernel);
    EXPECT_EQ(std::vector(typed.end() - 2, typed.end()),
              (std::vector<std::pair<int, int>>{{KEY_C, 1}, {KEY_C, 0}}));
}

// A plan with any key the virtual keyboard cannot type posts nothing at all; Fn is left out only where
// the key carries it by itself.
TEST(UinputKeyPosting, APlanWithAnUnpostableKeyPostsNothing) {
    using K = KeyEventKind;
    struct Case {
        const char* name;
        std::vector<SyntheticKeyEvent> events;
        KeyPostResult result;
        std::vector<std::pair<int, int>> typed;
    };
    // In the case with an unknown key last, the first two events could be typed. An empty list
    // there shows that the whole plan is checked before anything is written. Around F5 the two Fn
    // changes are dropped, so four events leave two on the device.
    const std::vector<Case> cases = {
        {"Fn+C", {{K::keyDown, 0x08, 0x800000}, {K::keyUp, 0x08, 0x800000}}, KeyPostResult::unmappable, {}},
        {"Fn pressed around N",
         {{K::flagsChanged, 0x3F, 0x800000},
          {K::keyDown, 0x2D, 0x800000},
          {K::keyUp, 0x2D, 0x800000},
          {K::flagsChanged, 0x3F, 0}},
         KeyPostResult::unmappable,
         {}},
        {"unknown key after a good one",
         {{K::keyDown, 0x01, 0}, {K::keyUp, 0x01, 0}, {K::keyDown, 0x34, 0}},
         KeyPostResult::unmappable,
         {}},
        {"flags change of a key that is no modifier",
         {{K::flagsChanged, 0x39, 0x10000}, {K::keyDown, 0x01, 0}},
         KeyPostResult::unmappable,
         {}},
        {"Fn pressed around F5",
         {{K::flagsChanged, 0x3F, 0x800000},
          {K::keyDown, 0x60, 0x800000},
          {K::keyUp, 0x60, 0x800000},
          {K::flagsChanged, 0x3F, 0}},
         KeyPostResult::posted,
         {{KEY_F5, 1}, {KEY_F5, 0}}},
        {"Fn on volume up",
         {{K::keyDown, 0x48, 0x800000}, {K::keyUp, 0x48, 0x800000}},
         KeyPostResult::posted,
         {{KEY_VOLUMEUP, 1}, {KEY_VOLUMEUP, 0}}},
    };
    for (const auto& c : cases) {
        // A new kernel for each case, so that `typed` is the complete list and not an addition to
        // the previous case.
        FakeInputKernel kernel;
        UinputKeyEventPoster poster(std::make_shared<UinputKeyboard>(kernel));
        EXPECT_EQ(poster.post(c.events), c.result) << c.name;
        EXPECT_EQ(uinputKeysTyped(kernel), c.typed) << c.name;
    }
}

TEST(UinputKeyPosting, WithoutWriteAccessToUinputNothingIsPostedAndTrustIsMissing) {
    FakeInputKernel kernel;
    // Set before the keyboard is built, so the keyboard never meets a writable uinput.
    kernel.setUinputWritable(false);
    auto keyboard = std::make_shared<UinputKeyboard>(kernel);
    UinputKeyEventPoster poster(keyboard);
    EXPECT_FALSE(poster.isAccessibilityTrusted());
    // Key 0x08 is in the table, so this result comes from the missing access and not from an
    // unknown key.
    EXPECT_EQ(poster.post({{KeyEventKind::keyDown, 0x08, 0}}), KeyPostResult::sourceUnavailable);
    EXPECT_FALSE(UinputMediaKeyPoster(keyboard).canCreateEventSource());
    EXPECT_TRUE(kernel.virtualDevices().empty());
}

} // namespace
