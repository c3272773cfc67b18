/*
 * Checks which services installX11InputServices puts into a Platform, first with a display that
 * cannot be opened and then on a private X server. Without a display the fields stay empty; with
 * one, each is checked by its concrete type or by a small use of it.
 */
#include "platform/GestureEventPoster.h"
#include "platform/HIDManager.h"
#include "platform/HotKeyRegistrar.h"
#include "platform/KeyboardLayout.h"
#include "platform/MediaKeyPoster.h"
#include "platform/MouseEventTap.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "platform/linux/EvdevSpecialKeys.h"
#include "platform/linux/X11HIDManager.h"
#include "platform/linux/X11HotKeyRegistrar.h"
#include "platform/linux/X11InputServices.h"
#include "platform/linux/X11MouseEventTaps.h"
#include "platform/linux/XTestKeyEventPoster.h"

#include <gtest/gtest.h>

#include "support/X11TestClient.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(X11InputServices, InstalledOnlyWhenAnXDisplayOpens) {
    {
        // The override lasts for this block only, so it is gone before the private server starts
        // and the second Platform is filled.
        ScopedEnv nowhere("DISPLAY", ":87654");
        Platform platform;
        installX11InputServices(platform);
        EXPECT_FALSE(platform.keyEventPoster);
        EXPECT_FALSE(platform.hotKeyRegistrar);
        EXPECT_FALSE(platform.mouseEventTaps) << "without a display the unsupported services stay";
        EXPECT_FALSE(platform.hidManager) << "no mouse discovery";
    }
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    Platform platform;
    installX11InputServices(platform);
    // dynamic_cast gives null for an empty field as well as for another type, so one check covers
    // both.
    EXPECT_TRUE(dynamic_cast<XTestKeyEventPoster*>(platform.keyEventPoster.get()));
    EXPECT_TRUE(platform.mediaKeyPoster && platform.mediaKeyPoster->canCreateEventSource());
    EXPECT_TRUE(dynamic_cast<X11HotKeyRegistrar*>(platform.hotKeyRegistrar.get()));
    // The null test comes first and guards the call; the "a" shows that the layout is really read
    // from the server.
    EXPECT_TRUE(platform.keyboardLayout && platform.keyboardLayout->typedText(0x00) == "a");
    EXPECT_TRUE(platform.workspace && platform.gestureEvents);
    EXPECT_TRUE(dynamic_cast<X11MouseEventTaps*>(platform.mouseEventTaps.get()));
    // Mice as the X server's pointers, beside the special-key nodes.
    const auto* hid = dynamic_cast<SpecialKeyHIDManager*>(platform.hidManager.get());
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_TRUE(hid);
    EXPECT_TRUE(dynamic_cast<const X11HIDManager*>(hid->mice()));
}

} // namespace
