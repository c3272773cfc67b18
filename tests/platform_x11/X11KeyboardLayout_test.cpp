#include "platform/linux/X11KeyboardLayout.h"

#include <gtest/gtest.h>

#include "support/X11TestClient.h"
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
    for (const Case& c : {Case{0x00, "a"}, Case{0x10, "y"}, Case{0x12, "1"}, Case{0x2B, ","}, Case{0x31, " "},
                          Case{0x24, "\r"}, Case{0x7A, std::nullopt}, Case{0x37, std::nullopt},
                          Case{0x3F, std::nullopt}, Case{0xFFFF, std::nullopt}})
        EXPECT_EQ(layout.typedText(c.keyCode), c.text) << c.keyCode;

    // A German-style layout swaps Y and Z: the Y position now types "z", read without restarting.
    X11TestClient client;
    ASSERT_TRUE(client.ok());
    const KeyCode yPosition = XKeysymToKeycode(client.display(), XK_y);
    KeySym z[] = {XK_z, XK_Z};
    XChangeKeyboardMapping(client.display(), yPosition, 2, z, 1);
    XSync(client.display(), False);
    EXPECT_EQ(layout.typedText(0x10), "z");
}

TEST(X11KeyboardLayout, WithoutDisplayNothingIsTyped) {
    ScopedEnv nowhere("DISPLAY", ":87654");
    X11KeyboardLayout layout;
    EXPECT_FALSE(layout.isConnected());
    EXPECT_EQ(layout.typedText(0x00), std::nullopt);
}

} // namespace
