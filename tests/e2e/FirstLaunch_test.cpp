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

// The program's first launch as a new user has it: an empty home on an X11 desktop whose mice it
// cannot read directly (no access rules applied), with a session bus and the accessibility bus a
// desktop session has. The first-run window is read through the accessibility bus, as a screen
// reader reads it.
TEST(FirstLaunch, WelcomesTheUserAndSaysGrantedOnlyWhereTheMiceAreRead) {
    qDBusRegisterMetaType<FirstLaunchNode>();
    qDBusRegisterMetaType<QList<FirstLaunchNode>>();
    PrivateXServer xvfb(QStringLiteral("1280x800x24"));
    ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
    ASSERT_FALSE(QFile::exists("/dev/uinput") && QFileInfo("/dev/uinput").isWritable())
        << "this test needs a machine whose input devices the program cannot reach";

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    QDir(home.path()).mkpath("run");
    QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    FirstLaunchHelper session("dbus-daemon", {"--session", "--nofork", "--print-address=1"}, env);
    ASSERT_TRUE(session.process().waitForReadyRead(10'000));
    const QString address = QString::fromUtf8(session.process().readLine()).trimmed();
    env.insert("DBUS_SESSION_BUS_ADDRESS", address);
    env.remove("AT_SPI_BUS_ADDRESS");
    FirstLaunchHelper launcher("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"}, env);
    QDBusConnection sessionBus =
        QDBusConnection::connectToBus(address, QStringLiteral("first-launch-session"));
    ASSERT_TRUE(waitUntil([&] { return sessionBus.interface()->isServiceRegistered("org.a11y.Bus").value(); },
                          std::chrono::milliseconds(20'000)))
        << "at-spi-bus-launcher did not come up";
    const QDBusMessage getAddress = sessionBus.call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    ASSERT_EQ(getAddress.type(), QDBusMessage::ReplyMessage);
    const QString a11yAddress = getAddress.arguments().value(0).toString();
    QDBusConnection a11y = QDBusConnection::connectToBus(a11yAddress, QStringLiteral("first-launch-a11y"));
    ASSERT_TRUE(a11y.isConnected());
    // The registry starts on the first call to it, as in a session.
    const QDBusReply<void> started =
        a11y.interface()->startService(QStringLiteral("org.a11y.atspi.Registry"));
    ASSERT_TRUE(started.isValid()) << started.error().message().toStdString();

    VelmoraProcess program; // an empty home: nothing written before the start
    program.setQtPlatform(QStringLiteral("xcb"));
    program.setSessionBus(address);
    program.setEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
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
        for (const char* developerWords : {"XInput", "/dev/uinput", "source folder"})
            EXPECT_FALSE(shown.contains(QLatin1String(developerWords))) << shown.toStdString();
    }
    EXPECT_TRUE(names.contains("Limited access")) << names.join(" | ").toStdString();
    EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                            [](const QString& shown) { return shown.contains("Log out and in again"); }))
        << "the one step that gives access is named: " << names.join(" | ").toStdString();
    program.stop();
    if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    QDBusConnection::disconnectFromBus(QStringLiteral("first-launch-a11y"));
    QDBusConnection::disconnectFromBus(QStringLiteral("first-launch-session"));
}

} // namespace
