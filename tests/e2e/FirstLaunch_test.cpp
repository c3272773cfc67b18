#include "support/VelmoraProcess.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "E2eSupport.h"

namespace {

// An AT-SPI object reference, "(so)".
struct FirstLaunchNode {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const FirstLaunchNode& node) {
    argument.beginStructure();
    argument << node.service << node.path;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, FirstLaunchNode& node) {
    argument.beginStructure();
    argument >> node.service >> node.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(FirstLaunchNode)
Q_DECLARE_METATYPE(QList<FirstLaunchNode>)

using namespace velmora;
using namespace velmora::testing;

namespace {

// A helper process of the test (a bus, the accessibility bus launcher), ended with the test.
class FirstLaunchHelper {
public:
    FirstLaunchHelper(const QString& program, const QStringList& arguments, const QProcessEnvironment& env) {
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(program, arguments);
    }
    ~FirstLaunchHelper() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

// Every accessible name the desktop's accessibility registry reaches: what a screen reader would
// read of every window on screen.
QStringList accessibleNames(const QDBusConnection& bus) {
    QStringList names;
    std::vector<FirstLaunchNode> pending{
        {QStringLiteral("org.a11y.atspi.Registry"), QDBusObjectPath("/org/a11y/atspi/accessible/root")}};
    for (int visited = 0; !pending.empty() && visited < 4000; ++visited) {
        const FirstLaunchNode node = pending.back();
        pending.pop_back();
        // What is on screen only: a step replaced a moment ago may linger, hidden, until it is deleted.
        const QDBusMessage state =
            bus.call(QDBusMessage::createMethodCall(node.service, node.path.path(),
                                                    QStringLiteral("org.a11y.atspi.Accessible"),
                                                    QStringLiteral("GetState")),
                     QDBus::Block, 2000);
        if (state.type() == QDBusMessage::ReplyMessage && !state.arguments().isEmpty()) {
            QList<uint> words;
            state.arguments().first().value<QDBusArgument>() >> words;
            constexpr uint showing = 1u << 25; // ATSPI_STATE_SHOWING
            const bool application = node.path.path() == QLatin1String("/org/a11y/atspi/accessible/root");
            if (!application && (words.isEmpty() || !(words.first() & showing))) continue;
        }
        QDBusMessage name = QDBusMessage::createMethodCall(node.service, node.path.path(),
                                                           QStringLiteral("org.freedesktop.DBus.Properties"),
                                                           QStringLiteral("Get"));
        name << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
        const QDBusMessage nameReply = bus.call(name, QDBus::Block, 2000);
        if (nameReply.type() == QDBusMessage::ReplyMessage && !nameReply.arguments().isEmpty())
            names << qvariant_cast<QDBusVariant>(nameReply.arguments().first()).variant().toString();
        const QDBusMessage children = QDBusMessage::createMethodCall(
            node.service, node.path.path(), QStringLiteral("org.a11y.atspi.Accessible"),
            QStringLiteral("GetChildren"));
        const QDBusMessage reply = bus.call(children, QDBus::Block, 2000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) continue;
        QList<FirstLaunchNode> found;
        reply.arguments().first().value<QDBusArgument>() >> found;
        for (const FirstLaunchNode& child : found)
            if (child.path.path() != QLatin1String("/org/a11y/atspi/null")) pending.push_back(child);
    }
    return names;
}

// Runs the program's start in a world of its own: a mount namespace whose /dev has /dev/uinput only
// when asked (then a file that cannot be written, as one the rules did not open to this login), and
// whose udev rules folders hold the program's rules only when asked. Arguments: "uinput" or "-",
// "rules" or "-", a scratch folder, then the program and its arguments.
constexpr const char* worldScript = R"(set -e
uinput=$1; rules=$2; old=$3; shift 3
mount --rbind /dev "$old"
mount -t tmpfs -o mode=755 tmpfs /dev
for e in "$old"/* "$old"/.[!.]*; do
  [ -e "$e" ] || [ -L "$e" ] || continue
  n=${e##*/}
  [ "$n" = uinput ] && continue
  if [ -L "$e" ]; then cp -P "$e" "/dev/$n"
  elif [ -d "$e" ]; then mkdir "/dev/$n"; mount --rbind "$e" "/dev/$n"
  else touch "/dev/$n"; mount --bind "$e" "/dev/$n"; fi
done
if [ "$uinput" = uinput ]; then
  touch /dev/uinput; mount --bind /dev/uinput /dev/uinput; mount -o remount,bind,ro /dev/uinput
fi
for d in /usr/lib/udev/rules.d /etc/udev/rules.d; do [ -d "$d" ] && mount -t tmpfs tmpfs "$d"; done
[ "$rules" = rules ] && touch /usr/lib/udev/rules.d/70-velmora-input.rules
exec "$@"
)";

// The program's first launch as a new user has it, in each world a user starts in: an empty home on
// an X11 desktop whose mice it cannot read directly, with a session bus and the accessibility bus a
// desktop session has. The first-run window is read through the accessibility bus, as a screen
// reader reads it, and it names the one step of its world, as the start's log line does.
TEST(FirstLaunch, WelcomesTheUserAndSaysGrantedOnlyWhereTheMiceAreRead) {
    qDBusRegisterMetaType<FirstLaunchNode>();
    qDBusRegisterMetaType<QList<FirstLaunchNode>>();
    ASSERT_EQ(::geteuid(), 0u) << "the worlds are mount namespaces, which need root";
    struct World {
        const char* name;
        bool uinput, rules;
        const char* says;                 // in the window and the log
        std::vector<const char*> notSaid; // the other worlds' steps
    };
    const World worlds[] = {
        {"a kernel without uinput", false, true, "sudo modprobe uinput", {"install-udev-rules", "og out"}},
        {"a build from source, no rules installed",
         true,
         false,
         "sudo scripts/install-udev-rules",
         {"next login", "modprobe"}},
        {"rules installed, not yet applied",
         true,
         true,
         "og out and in again",
         {"install-udev-rules", "modprobe"}},
    };
    PrivateXServer xvfb(QStringLiteral("1280x800x24"));
    ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
    for (const World& world : worlds) {
        SCOPED_TRACE(world.name);
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        QDir(home.path()).mkpath("run");
        QDir(home.path()).mkpath("dev");
        QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FirstLaunchHelper session("dbus-daemon", {"--session", "--nofork", "--print-address=1"}, env);
        ASSERT_TRUE(session.process().waitForReadyRead(10'000));
        const QString address = QString::fromUtf8(session.process().readLine()).trimmed();
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);
        env.remove("AT_SPI_BUS_ADDRESS");
        FirstLaunchHelper launcher("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"}, env);
        QDBusConnection sessionBus =
            QDBusConnection::connectToBus(address, QStringLiteral("first-launch-session"));
        ASSERT_TRUE(
            waitUntil([&] { return sessionBus.interface()->isServiceRegistered("org.a11y.Bus").value(); },
                      std::chrono::milliseconds(20'000)))
            << "at-spi-bus-launcher did not come up";
        const QDBusMessage getAddress = sessionBus.call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        ASSERT_EQ(getAddress.type(), QDBusMessage::ReplyMessage);
        const QString a11yAddress = getAddress.arguments().value(0).toString();
        QDBusConnection a11y =
            QDBusConnection::connectToBus(a11yAddress, QStringLiteral("first-launch-a11y"));
        ASSERT_TRUE(a11y.isConnected());
        // The registry starts on the first call to it, as in a session.
        const QDBusReply<void> started =
            a11y.interface()->startService(QStringLiteral("org.a11y.atspi.Registry"));
        ASSERT_TRUE(started.isValid()) << started.error().message().toStdString();

        VelmoraProcess program; // an empty home: nothing written before the start
        program.setQtPlatform(QStringLiteral("xcb"));
        program.setSessionBus(address);
        program.setEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        program.setLauncher({"unshare", "--mount", "sh", "-c", QString::fromLatin1(worldScript), "world",
                             world.uinput ? "uinput" : "-", world.rules ? "rules" : "-",
                             home.filePath("dev")});
        ASSERT_TRUE(program.start());
        QStringList names;
        const bool welcomed = waitUntil(
            [&] {
                names = accessibleNames(a11y);
                return names.contains("Welcome to Velmora");
            },
            std::chrono::milliseconds(30'000));
        EXPECT_TRUE(welcomed) << "the first-run window says: " << names.join(" | ").toStdString();
        for (const QString& shown : names) {
            EXPECT_NE(shown, "Granted") << "the mice are not read, yet it says Granted";
            EXPECT_NE(shown, "Welcome back");
            EXPECT_FALSE(shown.contains("ready to go")) << shown.toStdString();
            for (const char* developerWords : {"XInput", "/dev/uinput"})
                EXPECT_FALSE(shown.contains(QLatin1String(developerWords))) << shown.toStdString();
            for (const char* other : world.notSaid)
                EXPECT_FALSE(shown.contains(QLatin1String(other))) << shown.toStdString();
        }
        EXPECT_TRUE(names.contains("Limited access")) << names.join(" | ").toStdString();
        EXPECT_TRUE(
            std::any_of(names.begin(), names.end(),
                        [&](const QString& shown) { return shown.contains(QLatin1String(world.says)); }))
            << "the one step that gives access is named: " << names.join(" | ").toStdString();
        EXPECT_TRUE(program.waitForLog(QStringLiteral("Input road: X11")));
        const QString log = program.log();
        const qsizetype roadLine = log.indexOf(QStringLiteral("Input road: X11"));
        const QString road = log.mid(roadLine, log.indexOf(u'\n', roadLine) - roadLine);
        EXPECT_TRUE(road.contains(QLatin1String(world.says))) << road.toStdString();
        for (const char* other : world.notSaid)
            EXPECT_FALSE(road.contains(QLatin1String(other))) << road.toStdString();
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
        QDBusConnection::disconnectFromBus(QStringLiteral("first-launch-a11y"));
        QDBusConnection::disconnectFromBus(QStringLiteral("first-launch-session"));
    }
}

} // namespace
