#include "platform/linux/X11TrayWatch.h"

#include <gtest/gtest.h>

#include "support/X11TestClient.h"
#include "support/XEmbedTray.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// A panel that starts after the program, quits and starts again: each tray that comes is seen.
TEST(X11TrayWatch, SeesEachTrayThatTakesTheSelectionAndNoneWhenItGoes) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11TrayWatch watch;
    int came = 0;
    QObject::connect(&watch, &X11TrayWatch::trayCame, [&] { ++came; });
    EXPECT_FALSE(watch.trayPresent());

    for (int run = 1; run <= 2; ++run) {
        {
            XEmbedTray tray;
            ASSERT_TRUE(tray.ok());
            EXPECT_TRUE(waitUntil([&] { return came == run; })) << "tray " << run << " was not seen";
            EXPECT_TRUE(watch.trayPresent());
        }
        // The server lets the selection go when it sees the tray's connection closed.
        EXPECT_TRUE(waitUntil([&] { return !watch.trayPresent(); })) << "the tray that quit is still there";
    }
    EXPECT_EQ(came, 2);
}

} // namespace
