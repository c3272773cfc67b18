/*
 * Checks the table of X extension functions against a private X server, once with the program's
 * own libraries and once with three library names that cannot be loaded. In the first test the
 * calls must come back with the server's answers; in the second the same kind of calls must return
 * failure values while the connection's request counter stands still. In both tests the server
 * object is declared before the connection, so the connection is destroyed first.
 */
#include "platform/linux/X11Connection.h"

#include <gtest/gtest.h>

#include "support/X11TestClient.h"

#include "platform/linux/X11Extensions.h"

using namespace velmora;
using namespace velmora::testing;

// The program's set loads every library and answers as the server does.
TEST(X11Extensions, TheProgramsLibrariesLoadAndReachTheServer) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11DisplayPtr display = openX11Display();
    ASSERT_TRUE(display);
    const X11Extensions& x = X11Extensions::get();
    EXPECT_TRUE(x.problem().isEmpty()) << x.problem().toStdString();
    EXPECT_TRUE(x11ExtensionLibraryProblem().isEmpty());

    // The versions go both ways: the client's 2.2 goes in and the version the server agrees to
    // comes back in the same variables.
    int major = 2, minor = 2;
    EXPECT_EQ(x.XIQueryVersion(display.get(), &major, &minor), Success);
    EXPECT_EQ(major, 2);
    // These two return an Xlib Bool, so True is the good answer, whereas XIQueryVersion above
    // reports a status whose Success is 0. The two conventions must not be mixed.
    int event = 0, error = 0, xtestMajor = 0, xtestMinor = 0;
    EXPECT_EQ(x.XTestQueryExtension(display.get(), &event, &error, &xtestMajor, &xtestMinor), True);
    EXPECT_EQ(x.XRRQueryExtension(display.get(), &event, &error), True);
    // The private server has no DPMS: its functions are the library's own.
    EXPECT_EQ(x.DPMSInfo, &::DPMSInfo);
    // The array belongs to the caller and has to go back through XIFreeDeviceInfo, which is taken
    // from the same table here.
    int count = 0;
    XIDeviceInfo* devices = x.XIQueryDevice(display.get(), XIAllDevices, &count);
    ASSERT_NE(devices, nullptr);
    EXPECT_GT(count, 0);
    x.XIFreeDeviceInfo(devices);
}

// A library that cannot be loaded leaves its functions answering as a server without its extension,
// sending nothing; the others still work, and the problem names only the missing ones.
TEST(X11Extensions, AMissingLibraryAnswersAsAServerWithoutItsExtension) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11DisplayPtr display = openX11Display();
    ASSERT_TRUE(display);
    // Just three entries are replaced. The others keep their defaults, which is why Xtst and Xext
    // must not turn up in the problem text.
    X11Extensions::Files files;
    files.xi = {QStringLiteral("velmora-absent-xi"), 6};
    files.xrandr = {QStringLiteral("velmora-absent-xrandr"), 2};
    files.xcbXkb = {QStringLiteral("velmora-absent-xcb-xkb"), 1};
    const X11Extensions x(files);
    EXPECT_TRUE(x.problem().contains(QStringLiteral("velmora-absent-xcb-xkb")));
    EXPECT_TRUE(x.problem().contains(QStringLiteral("velmora-absent-xi"))) << x.problem().toStdString();
    EXPECT_TRUE(x.problem().contains(QStringLiteral("velmora-absent-xrandr")));
    EXPECT_FALSE(x.problem().contains(QStringLiteral("Xtst")));
    EXPECT_FALSE(x.problem().contains(QStringLiteral("Xext")));

    // NextRequest reads the serial number the connection will give its next request and sends
    // nothing itself. Equal values before and after the calls therefore prove that none of them
    // queued a request.
    const unsigned long before = NextRequest(display.get());
    int major = 2, minor = 2, event = 0, error = 0, count = -1;
    EXPECT_NE(x.XIQueryVersion(display.get(), &major, &minor), Success);
    EXPECT_EQ(x.XIQueryDevice(display.get(), XIAllDevices, &count), nullptr);
    // One bit for each event type: event n lies in byte n / 8, so event 17 is bit 1 of byte 2, and
    // XIMaskLen gives the bytes needed up to the last event.
    unsigned char maskBits[XIMaskLen(XI_LASTEVENT)] = {};
    XIEventMask mask{XIAllMasterDevices, sizeof(maskBits), maskBits};
    EXPECT_NE(x.XISelectEvents(display.get(), DefaultRootWindow(display.get()), &mask, 1), Success);
    EXPECT_EQ(x.XOpenDevice(display.get(), 2), nullptr);
    x.XIFreeDeviceInfo(nullptr);
    EXPECT_EQ(x.XRRQueryExtension(display.get(), &event, &error), False);
    EXPECT_EQ(x.XRRGetScreenResourcesCurrent(display.get(), DefaultRootWindow(display.get())), nullptr);
    EXPECT_EQ(x.XRRGetOutputPrimary(display.get(), DefaultRootWindow(display.get())), 0u);
    // This call has no Display whose counter could be compared, so the cookie is checked instead:
    // sequence 0 belongs to no request.
    EXPECT_EQ(x.xcb_xkb_select_events_aux(nullptr, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 0, 0, 0, nullptr).sequence,
              0u);
    EXPECT_EQ(NextRequest(display.get()), before) << "no request went to the server";

    // Has to come after the counter check, since this query does go to the server.
    int xtestMajor = 0, xtestMinor = 0;
    EXPECT_EQ(x.XTestQueryExtension(display.get(), &event, &error, &xtestMajor, &xtestMinor), True);
    EXPECT_EQ(x.DPMSQueryExtension, &::DPMSQueryExtension);
}
