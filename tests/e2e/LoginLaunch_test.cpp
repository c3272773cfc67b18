#include "support/VelmoraProcess.h"

#include <optional>

#include "E2eSupport.h"

#include <X11/Xatom.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

std::optional<long> loginLaunchWindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == 0) return std::nullopt;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

// The windows of process `pid` that are mapped and viewable.
int mappedWindowsOf(Display* display, long pid) {
    return countMappedWindows(display, [&](Window w) { return loginLaunchWindowPid(display, w) == pid; });
}

// Started by the session's autostart entry, the program runs in the tray only: not even the first-run
// window opens. Asked to open its settings later, it does, so the check below does see its windows.
TEST(LoginLaunch, StartedAtLoginOpensNoWindowUntilAskedTo) {
    PrivateXServer xvfb;
    ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
    X11TestClient client;
    ASSERT_TRUE(client.ok());
    VelmoraProcess program;
    program.setQtPlatform(QStringLiteral("xcb"));
    program.setArguments({QStringLiteral("--login-item")});
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Velmora ready"))) << program.log().toStdString();
    const long pid = program.processId();

    // A window cannot be awaited not to come: a normal launch opens one 0.3 s after it is ready, so a
    // login launch is watched for several times that.
    EXPECT_FALSE(waitUntil([&] { return mappedWindowsOf(client.display(), pid) > 0; }, 2000ms))
        << "a window opened; log:\n"
        << program.log().toStdString();

    program.setArguments({});
    const VelmoraProcess::SecondLaunch second = program.launchAgain();
    ASSERT_TRUE(second.finished) << second.output.toStdString();
    EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
    EXPECT_TRUE(waitUntil([&] { return mappedWindowsOf(client.display(), pid) > 0; }, 15000ms))
        << "asked to open its settings, the program showed no window; log:\n"
        << program.log().toStdString();
    program.stop();
}

} // namespace
