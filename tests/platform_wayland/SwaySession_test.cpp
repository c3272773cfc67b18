#include "platform/linux/WaylandSpaceSwitcher.h"
#include "platform/linux/WaylandWindowFrames.h"
#include "platform/linux/WaylandWorkspace.h"
#include "platform/linux/WlrForeignToplevelSource.h"

#include "platform_wayland/Eventually.h"
#include "platform_wayland/HeadlessSway.h"
#include "platform_wayland/ScopedEnvironment.h"
#include "support/LogWatch.h"
#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"
#include "core/entities/AppScrollOverride.h"
#include "core_kit/SerialQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString one = QStringLiteral("app.velmora.TestOne");
const QString two = QStringLiteral("app.velmora.TestTwo");
using State = FrontmostWindowSource::State;

QString focusCommand(const QString& appId) {
    return QStringLiteral("[app_id=\"%1\"] focus").arg(appId);
}

TEST(SwaySession, TheToplevelSourceFollowsFocusAndWorkspaceSwitches) {
    HeadlessSway sway;
    ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
    auto source = WlrForeignToplevelSource::connect(sway.waylandSocket().toLocal8Bit());
    ASSERT_TRUE(source) << "Sway's foreign-toplevel list was not found";
    WaylandWorkspace workspace(std::move(source), DesktopEntryIndex(QStringList{}));
    std::vector<std::optional<QString>> seen;
    workspace.observeFrontmostChanges([&](const std::optional<QString>& id) { seen.push_back(id); });
    EXPECT_EQ(workspace.frontmostBundleID(), std::nullopt) << "an empty desktop has a frontmost application";

    sway.startClient(one);
    EVENTUALLY(workspace.frontmostBundleID() == one);
    sway.startClient(two); // a new window takes the focus
    EVENTUALLY(workspace.frontmostBundleID() == two);
    ASSERT_TRUE(sway.swaymsg(focusCommand(one)));
    EVENTUALLY(workspace.frontmostBundleID() == one);
    ASSERT_TRUE(sway.swaymsg(focusCommand(two)));
    EVENTUALLY(workspace.frontmostBundleID() == two);
    EXPECT_EQ(workspace.frontmostProcessID(), 0) << "the protocol names no process";
    EXPECT_EQ(seen, (std::vector<std::optional<QString>>{one, two, one, two}));

    // Each on a workspace of its own; the switcher's steps move the focus between them.
    ASSERT_TRUE(
        sway.swaymsg(QStringLiteral("[app_id=\"%1\"] move container to workspace number 2").arg(two)));
    EVENTUALLY(workspace.frontmostBundleID() == one);
    SwaySpaceSwitcher switcher(sway.ipcSocket());
    ASSERT_TRUE(switcher.resolveDockSwipeFunctions());
    EXPECT_TRUE(switcher.switchWorkspace(+1));
    EVENTUALLY(workspace.frontmostBundleID() == two);
    EXPECT_TRUE(switcher.switchWorkspace(-1));
    EVENTUALLY(workspace.frontmostBundleID() == one);

    // The compositor goes away: nothing is frontmost any more, and that is said once.
    LogWatch log;
    sway.stop();
    EVENTUALLY(workspace.source()->state() == State::lost);
    EXPECT_EQ(workspace.frontmostBundleID(), std::nullopt);
    EXPECT_EQ(seen.back(), std::nullopt);
    EVENTUALLY(log.contains("was lost"));
    EXPECT_EQ(log.matching("was lost").size(), 1);
    EXPECT_FALSE(switcher.switchWorkspace(+1)) << "a switch without Sway reported success";
}

// A compositor with the toplevel list is asked first, whatever desktop the session names.
TEST(SwaySession, TheToplevelListIsChosenWhereTheCompositorHasIt) {
    HeadlessSway sway;
    ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
    const auto source = [&] {
        ScopedEnvironment session(
            {{"WAYLAND_DISPLAY", sway.waylandSocket().toLocal8Bit()}, {"XDG_CURRENT_DESKTOP", "KDE"}});
        return chooseWaylandFrontmostSource(QDBusConnection(QString()));
    }();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->name(), "wlroots foreign-toplevel protocol");
    EXPECT_EQ(source->state(), FrontmostWindowSource::State::working);
}

TEST(SwaySession, NoCompositorOrNoProtocolGivesNoSource) {
    EXPECT_EQ(WlrForeignToplevelSource::connect("/nonexistent/wayland-0"), nullptr);
    WlrForeignToplevelSource::connectAhead("/nonexistent/wayland-0");
    EXPECT_EQ(WlrForeignToplevelSource::connect("/nonexistent/wayland-0"), nullptr) << "connected ahead";
}

// Read ahead on the start's thread, the list is taken whole by the next connect for its display, which
// then follows the focus from the main thread's loop.
TEST(SwaySession, TheToplevelListReadAheadIsTakenAndFollowed) {
    HeadlessSway sway;
    ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
    const QByteArray socket = sway.waylandSocket().toLocal8Bit();
    sway.startClient(one);
    {
        auto plain = WlrForeignToplevelSource::connect(socket);
        ASSERT_TRUE(plain);
        EVENTUALLY(plain->current() && plain->current()->appId == one);
    }
    WlrForeignToplevelSource::connectAhead(socket);
    startQueue().waitUntilIdle();
    const auto source = WlrForeignToplevelSource::connect(socket);
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->current()) << "the list was not read ahead";
    EXPECT_EQ(source->current()->appId, one);
    int changes = 0;
    source->setChangeHandler([&] { ++changes; });
    sway.startClient(two);
    EVENTUALLY(source->current() && source->current()->appId == two);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(source->state(), State::working);

    // Connected ahead (after one for another display, never taken), then the compositor goes: the
    // connect takes what was made for its display, which then sees it go.
    WlrForeignToplevelSource::connectAhead("/nonexistent/wayland-0");
    WlrForeignToplevelSource::connectAhead(socket);
    startQueue().waitUntilIdle();
    sway.stop();
    const auto orphan = WlrForeignToplevelSource::connect(socket);
    ASSERT_TRUE(orphan) << "a new connection was made instead of taking the one made ahead";
    EVENTUALLY(orphan->state() == State::lost);
}

TEST(SwaySession, TheCompositorSaysWhetherItDecoratesWindows) {
    HeadlessSway sway;
    ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
    EXPECT_TRUE(compositorDecoratesWindows(sway.waylandSocket().toLocal8Bit()));
    EXPECT_FALSE(compositorDecoratesWindows("/nonexistent/wayland-0"));
}

// The program itself, as a Wayland session starts it: it names its source and follows the focus.
TEST(SwaySession, TheProgramFollowsTheFocusedApplication) {
    HeadlessSway sway;
    ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
    sway.startClient(one);
    VelmoraProcess program;
    program.setQtPlatform(QStringLiteral("wayland")); // a native Wayland client, as in a Wayland session
    program.setSessionBus(sway.busAddress());
    // Started as the session's autostart starts it: no window of its own opens until the second launch
    // below asks for one, so only the test's applications take the focus meanwhile (a settings window
    // opening while the first application is focused would take the focus from it).
    program.setArguments({QStringLiteral("--login-item")});
    // Smooth scrolling on, but not in the first application: its own rule is chosen while it is in front.
    program.writeDefaults(
        QJsonObject{{QStringLiteral("smoothScroll"), true}, {QStringLiteral("onboardingCompleted"), true}});
    {
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        AppScrollOverride rule;
        rule.id = QUuid::createUuid();
        rule.bundleID = one;
        rule.smoothScroll = false;
        persistence.viewContext().insert(rule);
        persistence.viewContext().save();
    }
    bool started = false;
    {
        // What the program inherits: the session's sockets, and the leak checker told about Qt's plugin.
        ScopedEnvironment session(
            {{"WAYLAND_DISPLAY", sway.waylandSocket().toLocal8Bit()},
             {"SWAYSOCK", sway.ipcSocket().toLocal8Bit()},
             {"LSAN_OPTIONS", qgetenv("LSAN_OPTIONS") + ":suppressions=" VELMORA_QT_WAYLAND_LSAN}});
        started = program.start();
    }
    ASSERT_TRUE(started);
    ASSERT_TRUE(
        program.waitForLog(QStringLiteral("Frontmost application on Wayland: wlroots foreign-toplevel")))
        << program.log().toStdString();

    sway.startClient(two);
    ASSERT_TRUE(program.waitForLog(QStringLiteral("wayland_frontmost app=") + two))
        << program.log().toStdString();
    ASSERT_TRUE(sway.swaymsg(focusCommand(one)));
    ASSERT_TRUE(program.waitForLog(QStringLiteral("wayland_frontmost app=") + one))
        << program.log().toStdString();
    EXPECT_TRUE(program.waitForLog(QStringLiteral("app_scroll_rule app=%1 smooth_scroll=off").arg(one)))
        << "the first application's own scrolling rule was not chosen:\n"
        << program.log().toStdString();
    EXPECT_FALSE(program.log().contains(QStringLiteral("app_scroll_rule app=") + two))
        << "a rule was chosen for an application that has none";

    // The window a second launch opens (settings, or the set-up while access is missing) is a window of
    // the compositor's own.
    {
        ScopedEnvironment session(
            {{"WAYLAND_DISPLAY", sway.waylandSocket().toLocal8Bit()},
             {"LSAN_OPTIONS", qgetenv("LSAN_OPTIONS") + ":suppressions=" VELMORA_QT_WAYLAND_LSAN}});
        const VelmoraProcess::SecondLaunch again = program.launchAgain();
        ASSERT_TRUE(again.finished && again.exitCode == 0) << again.output.toStdString();
    }
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sway.hasWindowOf(QStringLiteral("app.velmora.Velmora")); }, 10000))
        << "the settings window never reached the compositor:\n"
        << program.log().toStdString();
    // Sway draws the frame: Qt never loaded the OpenGL stack to ask whether it must draw one itself.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* library : {"libEGL_mesa", "libqt-plugin-wayland-egl", "libLLVM"})
        EXPECT_FALSE(mapped.contains(library)) << library << " was loaded for the window";
    // Looked at with the other screenshots when scripts/screenshots names their folder.
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariableIsSet("VELMORA_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("VELMORA_SCREENSHOT_DIR")
                               : scratch.path();
    const QString shot = folder + QStringLiteral("/wayland-program-window.png");
    // The window's first frames come when the compositor draws them: taken until it shows more than
    // the bare background (a few kilobytes).
    EXPECT_TRUE(QTest::qWaitFor([&] { return sway.grim(shot) && QFileInfo(shot).size() > 20000; }, 10000))
        << "grim gave no picture of the window (" << QFileInfo(shot).size() << " bytes)";
    EXPECT_FALSE(program.log().contains("frontmost application are unavailable"))
        << "the log says the frontmost application is missing while it is followed";
    program.stop();
}

// A second launch hands the running program the activation token its launcher got, whichever of the two
// variables carries it, and the settings window comes forward: as the compositor's own tree tells, not
// the program. The token is one Sway made for a client that asked for it, as a launcher does. Sway 1.7
// gives an activated window the keyboard only where its configuration says so (its default marks the
// window urgent), and gives none without a token.
TEST(SwaySession, ASecondLaunchWithItsLaunchersTokenBringsTheSettingsWindowForward) {
    HeadlessSway sway("focus_on_window_activation focus\n");
    ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
    VelmoraProcess program;
    program.setQtPlatform(QStringLiteral("wayland"));
    program.setSessionBus(sway.busAddress());
    program.setArguments({QStringLiteral("--login-item")});
    program.writeDefaults(QJsonObject{{QStringLiteral("onboardingCompleted"), true}});
    const QByteArray lsan = qgetenv("LSAN_OPTIONS") + ":suppressions=" VELMORA_QT_WAYLAND_LSAN;
    bool started = false;
    {
        ScopedEnvironment session({{"WAYLAND_DISPLAY", sway.waylandSocket().toLocal8Bit()},
                                   {"SWAYSOCK", sway.ipcSocket().toLocal8Bit()},
                                   {"LSAN_OPTIONS", lsan}});
        started = program.start();
    }
    ASSERT_TRUE(started);
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Velmora ready"))) << program.log().toStdString();
    const QString settings = QStringLiteral("app.velmora.Velmora");
    auto launchAgain = [&](const char* variable, const QString& token) {
        ScopedEnvironment session({{"WAYLAND_DISPLAY", sway.waylandSocket().toLocal8Bit()},
                                   {"LSAN_OPTIONS", lsan},
                                   {"XDG_ACTIVATION_TOKEN", {}},
                                   {"DESKTOP_STARTUP_ID", {}},
                                   {variable, token.toLocal8Bit()}});
        const VelmoraProcess::SecondLaunch again = program.launchAgain();
        EXPECT_TRUE(again.finished && again.exitCode == 0) << again.output.toStdString();
    };
    launchAgain("XDG_ACTIVATION_TOKEN", sway.activationToken(QStringLiteral("launcher")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sway.hasWindowOf(settings); }, 10000))
        << "the settings window never reached the compositor:\n"
        << program.log().toStdString();

    for (const char* variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID", ""}) {
        SCOPED_TRACE(*variable ? variable : "no token");
        sway.startClient(one); // another application opens on top and takes the keyboard
        ASSERT_TRUE(QTest::qWaitFor([&] { return sway.focusedAppId() == one; }, 10000))
            << sway.focusedAppId().toStdString();
        if (*variable) {
            launchAgain(variable, sway.activationToken(QStringLiteral("launcher")));
            EXPECT_TRUE(QTest::qWaitFor([&] { return sway.focusedAppId() == settings; }, 10000))
                << "in front: " << sway.focusedAppId().toStdString() << "\n"
                << program.log().toStdString();
        } else {
            launchAgain("XDG_ACTIVATION_TOKEN", QString());
            EXPECT_FALSE(QTest::qWaitFor([&] { return sway.focusedAppId() == settings; }, 1500))
                << "a launch without a token took the keyboard";
        }
    }
    program.stop();
}

} // namespace
