#include "HelperProcesses.h"

#include "app/PermissionManager.h"
#include "app/ViewModel.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/linux/DBusUserNotifications.h"
#include "platform/linux/LogindSystemSleep.h"
#include "platform/linux/XdgAutostartLoginItem.h"
#include "platform/sim/SimPermissions.h"
#include "support/FullDisk.h"
#include "support/LogWatch.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// A bus of our own, so no test touches the machine's system or session bus.
class PrivateBus {
public:
    // Qt keeps bus connections in a process-wide table by name, so a fresh UUID prefix stops two
    // buses from getting each other's connections.
    PrivateBus()
        : daemon_("dbus-daemon", privateSessionBusArguments()), name_(QUuid::createUuid().toString()) {}
    // The body runs before the members are destroyed, so the connections are dropped from Qt's
    // table while the daemon object still exists.
    ~PrivateBus() {
        for (const auto& name : connections_)
            QDBusConnection::disconnectFromBus(name);
    }
    bool ok() const { return daemon_.ok(); }
    QString problem() const { return daemon_.problem(); }
    // Use a different role for each call on one bus: for a name already in the table Qt hands back
    // the existing connection instead of opening a second one.
    QDBusConnection connect(const QString& role) {
        connections_ << name_ + role;
        return QDBusConnection::connectToBus(daemon_.line(), name_ + role);
    }

private:
    HelperServer daemon_;
    QString name_;
    QStringList connections_;
};

// Stands in for the desktop's notification service.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList received;

public slots:
    // QtDBus finds the slot by its name and argument types, so the unused parameters have to stay
    // for a Notify call to reach it.
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int) {
        received << app + "|" + summary + "|" + body;
        return 7;
    }
    // QtDBus sends the return value first and then each non-const reference parameter, so the
    // reply holds four strings: fake, test, 1, 1.2.
    QString GetServerInformation(QString& vendor, QString& version, QString& spec) {
        vendor = "test";
        version = "1";
        spec = "1.2";
        return "fake";
    }
};

TEST(XdgAutostartLoginItem, WritesAndRemovesTheEntryInTheConfigFolder) {
    QTemporaryDir config;
    // With an empty folder argument the item uses autostart under XDG_CONFIG_HOME, so the variable
    // is set before the item exists; otherwise the test could touch the user's real entry.
    ScopedEnv env("XDG_CONFIG_HOME", config.path().toUtf8());
    XdgAutostartLoginItem item({}, "/opt/Velmora 1.0/velmora");
    const QString path = config.path() + "/autostart/velmora.desktop";
    EXPECT_EQ(item.entryPath(), path);
    EXPECT_FALSE(item.isEnabled());

    item.enable();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(item.isEnabled());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\nName=Velmora\n"));
    // The quotes keep the path with its space as one argument, and --login-item stays outside them
    // as a second one.
    EXPECT_TRUE(text.contains("\nExec=\"/opt/Velmora 1.0/velmora\" --login-item\n"));

    item.disable();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(item.isEnabled());
    item.disable(); // nothing to remove is no error
}

// Older entries started the program without the login argument, so its window opened at every login.
TEST(XdgAutostartLoginItem, AnEntryWithoutTheLoginArgumentIsRewrittenOnce) {
    QTemporaryDir config;
    XdgAutostartLoginItem item(config.path(), "/usr/bin/velmora");
    ASSERT_TRUE(QDir().mkpath(config.path()));
    QFile old(item.entryPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Desktop Entry]\nType=Application\nName=Velmora\nExec=\"/usr/bin/velmora\"\nTerminal=false\n");
    old.close();

    // This read also has a side effect: finding an entry without the login argument, isEnabled
    // writes it anew before it returns.
    EXPECT_TRUE(item.isEnabled());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray rewritten = old.readAll();
    old.close();
    EXPECT_TRUE(rewritten.contains("\nExec=\"/usr/bin/velmora\" --login-item\n")) << rewritten.constData();

    // A line of the user's survives the next read: the entry is not written again.
    ASSERT_TRUE(old.open(QIODevice::Append));
    old.write("X-User-Line=kept\n");
    old.close();
    EXPECT_TRUE(item.isEnabled());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().contains("X-User-Line=kept"));
}

// On a full disk the entry is not written: an entry there stays as it was byte for byte, none is made
// empty, and the failure is logged and said in the user's words.
TEST(XdgAutostartLoginItem, OnAFullDiskTheOldEntryIsKeptAndTheFailureSaysTheDiskIsFull) {
    FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
    XdgAutostartLoginItem item(disk.path(), "/usr/bin/velmora");
    const QByteArray withoutLoginArgument =
        "[Desktop Entry]\nType=Application\nName=Velmora\nExec=\"/usr/bin/velmora\"\nTerminal=false\n";
    // The old entry has to be on the disk before the space is used up, or there would be nothing
    // to preserve.
    ASSERT_TRUE(writeBytes(item.entryPath(), withoutLoginArgument));
    ASSERT_TRUE(disk.fill());

    LogWatch log;
    EXPECT_TRUE(item.isEnabled()) << "its rewrite failed, yet the entry there still starts the program";
    EXPECT_EQ(fileBytes(item.entryPath()), withoutLoginArgument);
    try {
        item.enable();
        ADD_FAILURE() << "an entry not written was reported as written";
    } catch (const LoginItemError& error) {
        EXPECT_EQ(error.localizedDescription(),
                  "The autostart entry could not be written: the disk is full.");
    }
    EXPECT_EQ(fileBytes(item.entryPath()), withoutLoginArgument);
    // One line comes from the rewrite tried inside isEnabled and the other from enable.
    EXPECT_EQ(log.matching("[LoginItem] cannot write " + item.entryPath()).size(), 2);

    // Switched on anew: no empty entry is left.
    ASSERT_TRUE(QFile::remove(item.entryPath()));
    // Removing the entry may have freed space, so the disk is filled again to make the next write
    // fail as well.
    ASSERT_TRUE(disk.fill());
    EXPECT_THROW(item.enable(), LoginItemError);
    EXPECT_FALSE(QFile::exists(item.entryPath()));
    EXPECT_FALSE(item.isEnabled());
}

// The file still exists with a valid Exec line, so neither its presence nor its command is enough
// to call the entry on; Hidden=true overrides both.
TEST(XdgAutostartLoginItem, AnEntryTheUserHidIsOff) {
    QTemporaryDir config;
    XdgAutostartLoginItem item(config.path(), "/usr/bin/velmora");
    item.enable();
    QFile file(item.entryPath());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Hidden=true\n");
    file.close();
    EXPECT_FALSE(item.isEnabled());
}

// A FIFO or a device where the entry goes reads as off at once, not as a stalled start.
TEST(XdgAutostartLoginItem, AnEntryThatIsNoRegularFileIsOffWithoutBlocking) {
    QTemporaryDir config;
    XdgAutostartLoginItem item(config.path(), "/usr/bin/velmora");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(item.entryPath()).absolutePath()));
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(item.entryPath()).constData(), 0600), 0);
    EXPECT_FALSE(item.isEnabled());
    ASSERT_TRUE(QFile::remove(item.entryPath()));
    // The link leads to a device whose data never ends, so reading it to the end would not return;
    // the type that counts is that of the link's target.
    ASSERT_TRUE(QFile::link("/dev/zero", item.entryPath()));
    EXPECT_FALSE(item.isEnabled());
}

// Two escapings are stacked. Quoting puts a backslash before a quote, backtick, dollar or
// backslash, and the file format then doubles each backslash: one backslash in the path becomes
// two, then four, and a dollar ends up behind two. A percent sign is doubled because it would
// otherwise start a field code.
TEST(XdgAutostartLoginItem, ExecLineQuotesThePathAsOneArgument) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/velmora", R"("/usr/bin/velmora")"},
        {"/home/a b/velmora", R"("/home/a b/velmora")"},
        {"/tmp/$HOME/`x`/\"q\"", R"("/tmp/\\$HOME/\\`x\\`/\\"q\\"")"},
        {"/tmp/back\\slash", R"("/tmp/back\\\\slash")"},
        {"/tmp/100%/velmora", R"("/tmp/100%%/velmora")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XdgAutostartLoginItem::execLine(c.path), c.exec) << c.path;
}

TEST(XdgAutostartLoginItem, FailuresAreReportedAndTheModelShowsTheRealState) {
    QTemporaryDir config;
    QFile blocker(config.filePath("autostart")); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XdgAutostartLoginItem item(config.filePath("autostart"), "/usr/bin/velmora");
    EXPECT_THROW(item.enable(), LoginItemError);
    // A value in a desktop entry ends with its line, so a path with a line break is refused
    // instead of being cut in two.
    EXPECT_THROW(XdgAutostartLoginItem({}, "/tmp/a\nb").enable(), LoginItemError);

    UserDefaults defaults(config.filePath("defaults.json"));
    SettingsStore settings(defaults);
    SimPermissions simPermissions;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    PermissionManager permissions(simPermissions, clock, scheduler);
    ViewModel model(settings, permissions, item, clock, {});
    // The item still points at the blocked folder, so switching it on fails, and the model has to
    // show the item's state and not the requested one.
    model.setIsLaunchAtLogin(true);
    EXPECT_FALSE(model.isLaunchAtLogin());
}

TEST(LogindSystemSleep, PrepareForSleepBecomesSleepAndWake) {
    QDBusConnection broken =
        QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "velmora-none");
    LogindSystemSleep unsupported(broken);
    QString reason;
    EXPECT_FALSE(unsupported.isSupported(&reason));
    EXPECT_TRUE(reason.startsWith("no system D-Bus")) << reason.toStdString();
    QDBusConnection::disconnectFromBus("velmora-none");

    PrivateBus bus;
    if (!bus.ok()) FAIL() << "needs a private D-Bus daemon: " << bus.problem().toStdString();
    QDBusConnection program = bus.connect("program");
    QDBusConnection logind = bus.connect("logind");
    // The name is claimed before LogindSystemSleep is built, so that a logind is already on the
    // bus when it looks for one.
    ASSERT_TRUE(logind.registerService("org.freedesktop.login1"));

    LogindSystemSleep sleep(program);
    EXPECT_TRUE(sleep.isSupported());
    QSignalSpy willSleep(&sleep, &SystemSleep::willSleep);
    QSignalSpy didWake(&sleep, &SystemSleep::didWake);
    // The signal's argument is true just before sleep and false after waking, so this loop plays
    // one full cycle.
    for (const bool start : {true, false}) {
        auto signal = QDBusMessage::createSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                                 "PrepareForSleep");
        signal << start;
        ASSERT_TRUE(logind.send(signal));
    }
    // Waiting for the wake alone is enough: the bus keeps the order of one sender's messages, so
    // the sleep signal has been handled by then.
    ASSERT_TRUE(didWake.wait(5000));
    EXPECT_EQ(willSleep.count(), 1);
    EXPECT_EQ(didWake.count(), 1);
}

// QCoro::waitFor never returns from a throwing task; these tasks report failures as values.
TEST(DBusUserNotifications, PostsThroughTheNotificationService) {
    PrivateBus bus;
    if (!bus.ok()) FAIL() << "needs a private D-Bus daemon: " << bus.problem().toStdString();
    DBusUserNotifications notifications(bus.connect("program"));

    // Asked before any service is on the bus. The same object is asked again below and must then
    // succeed, so this failure may not be remembered.
    auto missing = QCoro::waitFor(notifications.requestAuthorization());
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.startsWith("no notification service: ")) << missing.error.toStdString();

    QDBusConnection desktop = bus.connect("desktop");
    FakeNotificationService service;
    // The object is exported before the name is claimed, so whoever sees the name finds the object
    // behind it.
    ASSERT_TRUE(
        desktop.registerObject("/org/freedesktop/Notifications", &service, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(desktop.registerService("org.freedesktop.Notifications"));

    EXPECT_TRUE(QCoro::waitFor(notifications.requestAuthorization()).ok);
    // The fake's slot runs on this same thread, so the wait has to keep the event loop turning; a
    // blocking call would never get its answer.
    const auto posted = QCoro::waitFor(notifications.post({"Velmora", "Gestures paused"}));
    EXPECT_TRUE(posted.ok) << posted.error.toStdString();
    // The first Velmora is the application name and the second the title passed to post; comparing
    // the whole list also shows that it was sent once.
    EXPECT_EQ(service.received, QStringList{"Velmora|Velmora|Gestures paused"});
}

TEST(DBusUserNotifications, NoBusIsAFailureWithItsReason) {
    DBusUserNotifications notifications(
        QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "velmora-none2"));
    // The connection never opened, so the failure has to name the missing bus, unlike the missing
    // service in the test above.
    const auto result = QCoro::waitFor(notifications.post({"a", "b"}));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.startsWith("no session D-Bus")) << result.error.toStdString();
    QDBusConnection::disconnectFromBus("velmora-none2");
}

} // namespace

#include "LinuxSessionServices_test.moc"
