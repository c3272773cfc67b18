/*
 * Checks the text that X11KeyboardLayout gives for key positions while the server's keymap changes
 * under it. A separate client or setxkbmap changes the keymap, and the same layout object is asked
 * again, so a value kept from before the change would show.
 */
#include "platform/linux/X11KeyboardLayout.h"

#include <QProcess>

#include <gtest/gtest.h>

#include "support/X11TestClient.h"
#include <X11/XKBlib.h>
#include <X11/keysym.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(X11KeyboardLayout, ReadsWhatEachKeyPositionTypesInTheCurrentLayout) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11KeyboardLayout layout;
    ASSERT_TRUE(layout.isConnected());
    struct Case {
        std::uint16_t keyCode;
        std::optional<QString> text;
    };
    // Printable keys, space and return give text; the four positions with nullopt give none, among
    // them 0xFFFF, the largest value the type can hold.
    for (const Case& c : {Case{0x00, "a"}, Case{0x10, "y"}, Case{0x12, "1"}, Case{0x2B, ","}, Case{0x31, " "},
                          Case{0x24, "\r"}, Case{0x7A, std::nullopt}, Case{0x37, std::nullopt},
                          Case{0x3F, std::nullopt}, Case{0xFFFF, std::nullopt}})
        EXPECT_EQ(layout.typedText(c.keyCode), c.text) << c.keyCode;

    // A German-style layout swaps Y and Z: the Y position now types "z", read without restarting.
    X11TestClient client;
    ASSERT_TRUE(client.ok());
    // Looked up before the change, since afterwards this position no longer carries XK_y.
    const KeyCode yPosition = XKeysymToKeycode(client.display(), XK_y);
    KeySym z[] = {XK_z, XK_Z};
    // The 2 is the number of keysyms per key, plain and shifted, and the 1 is the number of keys
    // changed.
    XChangeKeyboardMapping(client.display(), yPosition, 2, z, 1);
    XSync(client.display(), False);
    EXPECT_EQ(layout.typedText(0x10), "z");
}

// Shortcut labels keep Latin letters whichever group is active: they come from the first group that
// types them, and a Cyrillic group, first or active, names no key.
TEST(X11KeyboardLayout, LettersComeFromTheFirstLatinGroupWhicheverGroupIsActive) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11KeyboardLayout layout;
    ASSERT_TRUE(layout.isConnected());
    X11TestClient client;
    ASSERT_TRUE(client.ok());
    struct Case {
        const char* layouts;
        unsigned activeGroup;
        const char* a; // the A position
        const char* y; // the Y position (Z in German)
    };
    // With "ru,de" and group 0, the active Cyrillic group is passed over and German is the first
    // Latin one, so the Y position gives "z".
    for (const Case& c : {Case{"us,ru", 1, "a", "y"}, Case{"ru,us", 0, "a", "y"}, Case{"ru,de", 0, "a", "z"},
                          Case{"de,ru", 1, "a", "z"}, Case{"us", 0, "a", "y"}}) {
        QProcess setxkbmap;
        setxkbmap.start("setxkbmap", {"-layout", c.layouts});
        ASSERT_TRUE(setxkbmap.waitForStarted(5000)) << "needs setxkbmap (x11-xkb-utils)";
        ASSERT_TRUE(setxkbmap.waitForFinished(10000));
        ASSERT_EQ(setxkbmap.exitCode(), 0) << setxkbmap.readAllStandardError().toStdString();
        // The result says only that the request was sent, and the server brings a group number out
        // of range back into range. The state is therefore read back, or a case could pass with
        // the wrong group active.
        ASSERT_TRUE(XkbLockGroup(client.display(), XkbUseCoreKbd, c.activeGroup));
        XSync(client.display(), False);
        XkbStateRec state{};
        XkbGetState(client.display(), XkbUseCoreKbd, &state);
        ASSERT_EQ(state.group, int(c.activeGroup)) << c.layouts;
        EXPECT_EQ(layout.typedText(0x00), QString(c.a)) << c.layouts;
        EXPECT_EQ(layout.typedText(0x10), QString(c.y)) << c.layouts;
        EXPECT_EQ(layout.typedText(0x12), "1") << c.layouts;
    }
}

TEST(X11KeyboardLayout, WithoutDisplayNothingIsTyped) {
    // Must come before the layout, which connects when constructed.
    ScopedEnv nowhere("DISPLAY", ":87654");
    X11KeyboardLayout layout;
    EXPECT_FALSE(layout.isConnected());
    EXPECT_EQ(layout.typedText(0x00), std::nullopt);
}

} // namespace
