/*
 * Runs the Linux desktop commands, the logind lock and KWin's desktop switching against a fake
 * desktop on a private D-Bus, so no real shell is touched. A test starts a FakeDesktopSession with
 * the service names its desktop would own, sets handlers for the calls it wants answered, runs the
 * code on the session's app connection, and compares the result with the calls the fake recorded.
 * Handlers are looked up per message, so they can be set or replaced after the code under test was
 * built. Check ok() before touching fake, which stays null when the bus did not start.
 */
#include "platform/linux/DesktopSessionLock.h"
#include "platform/linux/DesktopShellBus.h"
#include "platform/linux/LinuxDesktopCommands.h"
#include "platform/linux/WaylandSpaceSwitcher.h"

#include "platform_desktop/FakeDesktopBus.h"

#include <QDBusObjectPath>
#include <QDBusVariant>

#include <atomic>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

using Status = DesktopCommandResult::Status;

const QString shellGnome = QStringLiteral("org.gnome.Shell");
const QString shellKGlobalAccel = QStringLiteral("org.kde.kglobalaccel");

// Passes the list as a single QVariant, so the reply carries one string-list argument; a
// QVariantList of the names would become one argument per name.
QDBusMessage shellReplyNames(const QDBusMessage& call, const QStringList& names) {
    return call.createReply(QVariant::fromValue(names));
}

// GNOME Shell's overview property, kept by the fake.
struct ShellGnomeOverview {
    // Atomic because the handlers run on the bus's service thread while the test reads the value
    // on its own.
    std::atomic<bool> active{false};
    // Both handlers capture this object, so it must stay alive for as long as calls can still
    // arrive.
    void serve(FakeDesktopBus& fake) {
        // The fake appends the property name to the key of Properties calls, so this handler
        // answers for OverviewActive alone; a Get of another property ends in UnknownMethod.
        fake.on("org.freedesktop.DBus.Properties.Get.OverviewActive",
                [this](const QDBusMessage& call, const auto&) {
                    // Properties.Get returns a variant on the wire, hence the QDBusVariant around
                    // the bool.
                    return call.createReply(QVariant::fromValue(QDBusVariant(active.load())));
                });
        fake.on("org.freedesktop.DBus.Properties.Set.OverviewActive",
                [this](const QDBusMessage& call, const auto&) {
                    // Set carries interface, property and value in that order, so the new state is
                    // argument 2 and must be unwrapped from its variant before toBool.
                    active = call.arguments().value(2).value<QDBusVariant>().variant().toBool();
                    return call.createReply();
                });
    }
};

// The property starts false, so the first press has to write true and the second false. Code that
// wrote true blindly would pass the first check and fail the second.
TEST(DesktopShell, GnomeOverviewTogglesFromTheShellsOwnState) {
    FakeDesktopSession session({shellGnome});
    if (!session.ok()) FAIL() << "needs dbus-daemon";
    ShellGnomeOverview overview;
    overview.serve(*session.fake);
    DesktopShellBus shell(session.app);

    EXPECT_TRUE(shell.overview().ok());
    EXPECT_TRUE(overview.active) << "the overview did not open";
    EXPECT_TRUE(shell.overview().ok());
    EXPECT_FALSE(overview.active) << "a second press did not close it";
    EXPECT_EQ(session.fake->calls("Set").size(), 2u);
    // The session owns org.gnome.Shell but not org.kde.kglobalaccel, so there is no KWin shortcut
    // that could serve these two commands.
    EXPECT_EQ(shell.applicationWindows().status, Status::unsupported)
        << "GNOME has no per-application expose";
    EXPECT_EQ(shell.showDesktop().status, Status::unsupported);
}

// The status separates a shell that does not permit the action (AccessDenied gives unsupported,
// with the shell's text in the reason) from one that broke while answering (Failed gives failed).
TEST(DesktopShell, GnomeLauncherRefusedByTheShellIsUnsupportedWithItsReason) {
    FakeDesktopSession session({shellGnome});
    if (!session.ok()) FAIL() << "needs dbus-daemon";
    DesktopShellBus shell(session.app);
    session.fake->on("org.gnome.Shell.ShowApplications", [](const QDBusMessage& call, const auto&) {
        return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                     QStringLiteral("ShowApplications is not allowed"));
    });
    const DesktopCommandResult refused = shell.applicationLauncher();
    EXPECT_EQ(refused.status, Status::unsupported);
    EXPECT_TRUE(refused.reason.contains("not allowed")) << refused.reason.toStdString();

    // Replaces the handler under the same key while shell stays the same object, so this also
    // shows that an earlier refusal is not remembered.
    session.fake->on("org.gnome.Shell.ShowApplications",
                     [](const QDBusMessage& call, const auto&) { return call.createReply(); });
    EXPECT_TRUE(shell.applicationLauncher().ok());

    // With the read of OverviewActive failing there is no known state to invert, so the error has
    // to come back as the result.
    session.fake->on("org.freedesktop.DBus.Properties.Get.OverviewActive",
                     [](const QDBusMessage& call, const auto&) {
                         return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                                      QStringLiteral("broken"));
                     });
    EXPECT_EQ(shell.overview().status, Status::failed) << "a failing shell must not count as done";
}

TEST(DesktopShell, KWinShortcutsAreInvokedOnlyByNamesKWinLists) {
    struct Row {
        QStringList listed;
        DesktopCommand command;
        QString invoked; // empty: unsupported, nothing invoked
    };
    // With both Overview and ExposeAll listed, Overview wins (first row); without it, ExposeAll is
    // the fallback (second row). The last two rows cover a list that lacks the wanted name and an
    // empty list.
    const Row rows[] = {
        {{"Overview", "ExposeAll", "ExposeClass", "Show Desktop"}, DesktopCommand::overview, "Overview"},
        {{"ExposeAll", "ExposeClass"}, DesktopCommand::overview, "ExposeAll"}, // an older KWin
        {{"Overview", "ExposeClass"}, DesktopCommand::applicationWindows, "ExposeClass"},
        {{"Overview", "Show Desktop"}, DesktopCommand::showDesktop, "Show Desktop"},
        {{"Overview"}, DesktopCommand::applicationWindows, ""},
        {{}, DesktopCommand::overview, ""},
    };
    for (const Row& row : rows) {
        // A new bus per row starts with an empty call record, so the count of one below belongs to
        // this row.
        FakeDesktopSession session({shellKGlobalAccel});
        if (!session.ok()) FAIL() << "needs dbus-daemon";
        session.fake->on("org.kde.kglobalaccel.Component.shortcutNames",
                         [names = row.listed](const QDBusMessage& call, const auto&) {
                             return shellReplyNames(call, names);
                         });
        session.fake->on("org.kde.kglobalaccel.Component.invokeShortcut",
                         [](const QDBusMessage& call, const auto&) { return call.createReply(); });
        LinuxDesktopSession desktop;
        desktop.sessionBus = session.app;
        desktop.wayland = true; // no X11 hint: show desktop goes to KWin
        LinuxDesktopCommands commands(desktop);

        const DesktopCommandResult result = commands.run(row.command);
        // The filter leaves out the query for the shortcut names, so an empty result means that no
        // shortcut was triggered, not that KWin was never asked.
        const auto invoked = session.fake->calls("invokeShortcut");
        SCOPED_TRACE(row.listed.join(",").toStdString());
        if (row.invoked.isEmpty()) {
            EXPECT_EQ(result.status, Status::unsupported);
            EXPECT_TRUE(invoked.empty()) << "invoked a name KWin does not list";
        } else {
            EXPECT_TRUE(result.ok()) << result.reason.toStdString();
            // ASSERT ends the test on a wrong count, because the next lines index the first call.
            ASSERT_EQ(invoked.size(), 1u);
            // The fake answers on every path under "/", so a call to the wrong component would
            // succeed too; the path has to be compared explicitly.
            EXPECT_EQ(invoked[0].path, "/component/kwin");
            EXPECT_EQ(invoked[0].arguments.value(0).toString(), row.invoked);
        }
    }
}

TEST(DesktopShell, PlasmaLauncherAndADesktopWithoutShellServices) {
    {
        FakeDesktopSession session({QStringLiteral("org.kde.plasmashell")});
        if (!session.ok()) FAIL() << "needs dbus-daemon";
        session.fake->on("org.kde.PlasmaShell.activateLauncherMenu",
                         [](const QDBusMessage& call, const auto&) { return call.createReply(); });
        EXPECT_TRUE(DesktopShellBus(session.app).applicationLauncher().ok());
        EXPECT_EQ(session.fake->calls("activateLauncherMenu").size(), 1u);
    }
    // The daemon runs but no shell name has an owner, so all four commands must be unsupported
    // with a reason, and the fake must have seen no call.
    FakeDesktopSession bare({});
    if (!bare.ok()) FAIL() << "needs dbus-daemon";
    DesktopShellBus shell(bare.app);
    for (const auto& result :
         {shell.overview(), shell.applicationWindows(), shell.applicationLauncher(), shell.showDesktop()}) {
        EXPECT_EQ(result.status, Status::unsupported);
        EXPECT_FALSE(result.reason.isEmpty());
    }
    EXPECT_TRUE(bare.fake->calls().empty());
    // Unlike the bare bus, this connection was never opened at all, and the answer must still be
    // unsupported rather than failed.
    DesktopShellBus offline{QDBusConnection(QString())};
    EXPECT_EQ(offline.overview().status, Status::unsupported) << "no session bus at all";
}

TEST(DesktopSessionLock, LocksTheCallersSessionElseLogindsAutoSession) {
    struct Row {
        const char* name;
        bool knowsPid;
        const char* lockError; // nullptr: Lock succeeds
        const char* lockedPath;
        Status status;
    };
    // When the pid has no session, the lock goes to session/auto and still counts as done. The
    // error name decides the status when Lock itself fails: AccessDenied maps to unsupported,
    // Failed to failed.
    const Row rows[] = {
        {"session of the pid", true, nullptr, "/org/freedesktop/login1/session/_32", Status::done},
        {"no session for the pid", false, nullptr, "/org/freedesktop/login1/session/auto", Status::done},
        {"lock refused", true, "org.freedesktop.DBus.Error.AccessDenied",
         "/org/freedesktop/login1/session/_32", Status::unsupported},
        {"lock failed", true, "org.freedesktop.DBus.Error.Failed", "/org/freedesktop/login1/session/_32",
         Status::failed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeDesktopSession system({QStringLiteral("org.freedesktop.login1")});
        if (!system.ok()) FAIL() << "needs dbus-daemon";
        system.fake->on("org.freedesktop.login1.Manager.GetSessionByPID", [&row](const QDBusMessage& call,
                                                                                 const auto&) {
            // Compares the pid as well: were another number sent, the fake would report no
            // session, the lock would go to session/auto, and the rows expecting _32 would fail on
            // the path.
            if (!row.knowsPid || call.arguments().value(0).toUInt() != 4242)
                return call.createErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"),
                                             QStringLiteral("PID 4242 does not belong to any known session"));
            return call.createReply(
                QVariant::fromValue(QDBusObjectPath("/org/freedesktop/login1/session/_32")));
        });
        system.fake->on("org.freedesktop.login1.Session.Lock", [&row](const QDBusMessage& call, const auto&) {
            return row.lockError
                       ? call.createErrorReply(QString::fromLatin1(row.lockError), QStringLiteral("no"))
                       : call.createReply();
        });
        // The private bus stands in for the system bus, so no real session gets locked.
        const DesktopCommandResult result = lockLogindSession(system.app, 4242);
        EXPECT_EQ(result.status, row.status) << result.reason.toStdString();
        const auto locks = system.fake->calls("Lock");
        // Exactly one Lock, also in the two rows where it fails: a refusal must not lead to a
        // second try on session/auto.
        ASSERT_EQ(locks.size(), 1u);
        EXPECT_EQ(locks[0].path, row.lockedPath);
    }
    // Without an owner of org.freedesktop.login1 there is nobody to ask, which counts as
    // unsupported and not as a failure.
    FakeDesktopSession noLogind({});
    if (!noLogind.ok()) FAIL() << "needs dbus-daemon";
    EXPECT_EQ(lockLogindSession(noLogind.app, 4242).status, Status::unsupported);
}

// The portal name is owned but has no handlers. A call to it would still be recorded before being
// answered with UnknownMethod, so the empty record shows that these commands are turned down
// without asking.
TEST(LinuxDesktopCommands, CommandsWithoutALinuxEquivalentSayWhy) {
    FakeDesktopSession session({QStringLiteral("org.freedesktop.portal.Desktop")});
    if (!session.ok()) FAIL() << "needs dbus-daemon";
    LinuxDesktopSession desktop;
    desktop.sessionBus = session.app;
    LinuxDesktopCommands commands(desktop);
    for (const DesktopCommand command :
         {DesktopCommand::toggleWindowGrouping, DesktopCommand::screenshotAndRecording}) {
        const DesktopCommandResult result = commands.run(command);
        EXPECT_EQ(result.status, Status::unsupported);
        EXPECT_FALSE(result.reason.isEmpty());
    }
    EXPECT_TRUE(session.fake->calls().empty()) << "asked the portal for something it does not offer";
}

// Made on a session bus that went (a closed connection), the commands reach the shell and the portal
// through the one that came back once they are given it.
TEST(LinuxDesktopCommands, ReachTheDesktopThroughTheSessionBusThatCameBack) {
    FakeDesktopSession session({shellGnome, QStringLiteral("org.freedesktop.portal.Desktop")});
    if (!session.ok()) FAIL() << "needs dbus-daemon";
    ShellGnomeOverview overview;
    overview.serve(*session.fake);
    LinuxDesktopSession desktop;
    desktop.wayland = true;
    // Reports no tool whatever is asked for, so the results do not depend on what is installed on
    // the test machine.
    desktop.findTool = [](const QString&) { return QString(); };
    LinuxDesktopCommands commands(desktop); // no session bus connected
    EXPECT_EQ(commands.run(DesktopCommand::overview).status, Status::unsupported);
    EXPECT_TRUE(commands.unavailableReason(DesktopCommand::screenshot).has_value());

    // Stays with the same commands object; a newly made one would not reveal a part that still
    // held the old connection.
    commands.useSessionBus(session.app);
    EXPECT_EQ(commands.unavailableReason(DesktopCommand::overview), std::nullopt);
    EXPECT_TRUE(commands.run(DesktopCommand::overview).ok());
    EXPECT_TRUE(overview.active) << "the overview did not open";
    // No handler serves the portal here, so availability cannot rest on a portal method having
    // answered with success.
    EXPECT_EQ(commands.unavailableReason(DesktopCommand::screenshot), std::nullopt);
}
} // namespace

// KWin's desktop switching made on a session bus that was then killed: switching fails (and says so)
// until the switcher is given the connection to the bus started again, then goes there.
TEST(KWinSpaceSwitcher, SwitchesThroughTheSessionBusStartedAgain) {
    // Run once per bus, since handlers belong to one fake and are gone with it.
    const auto serveKWin = [](FakeDesktopSession& session) {
        session.fake->on("org.kde.kglobalaccel.Component.shortcutNames",
                         [](const QDBusMessage& call, const auto&) {
                             return shellReplyNames(
                                 call, {"Switch One Desktop to the Left", "Switch One Desktop to the Right"});
                         });
        session.fake->on("org.kde.kglobalaccel.Component.invokeShortcut",
                         [](const QDBusMessage& call, const auto&) { return call.createReply(); });
    };
    // Held by pointer so that the bus can be ended in the middle of the test.
    auto first = std::make_unique<FakeDesktopSession>(QStringList{shellKGlobalAccel});
    if (!first->ok()) FAIL() << "needs dbus-daemon";
    serveKWin(*first);
    KWinSpaceSwitcher switcher(first->app);
    ASSERT_TRUE(switcher.resolveDockSwipeFunctions());
    ASSERT_TRUE(switcher.switchWorkspace(1));
    first.reset(); // the bus is gone, with its daemon

    // The switcher still holds the connection to the ended bus and has resolved its shortcuts
    // there, so that earlier success must not be taken for this switch.
    EXPECT_FALSE(switcher.switchWorkspace(-1)) << "a switch on the lost bus counted as done";

    FakeDesktopSession again({shellKGlobalAccel});
    if (!again.ok()) FAIL() << "needs dbus-daemon";
    serveKWin(again);
    // Resolving follows the change of bus and comes before the switch, the same order as on the
    // first bus.
    switcher.useBus(again.app);
    EXPECT_TRUE(switcher.resolveDockSwipeFunctions());
    EXPECT_TRUE(switcher.switchWorkspace(-1));
    // The new fake has its own record, so a single call shows that the switch which failed above
    // was not kept and sent later. Direction -1 must arrive as the shortcut to the left.
    const auto invoked = again.fake->calls("invokeShortcut");
    ASSERT_EQ(invoked.size(), 1u);
    EXPECT_EQ(invoked[0].arguments.value(0).toString(), "Switch One Desktop to the Left");
}
