/*
 * Gives a test its own session bus and accessibility bus, and reads the names on screen through
 * them as a screen reader does. Starting brings up the bus daemon, then the accessibility launcher
 * on that bus, then asks the launcher for the second bus's address, connects to it and starts the
 * registry there. The tested program has to be started on the session address after that. Reading
 * the names walks the tree of accessible objects down from the registry with blocking calls, so it
 * shows the state at that moment.
 */
#pragma once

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
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "E2eSupport.h"

namespace velmora::testing {

// An AT-SPI object reference, "(so)".
struct AtspiNode {
    // A path has meaning only together with its service: different applications use the same root
    // path on their own connections.
    QString service;
    QDBusObjectPath path;
};

// The order of writing is the wire format: the string first, then the object path, inside one
// structure. The reading operator below has to follow the same order.
inline QDBusArgument& operator<<(QDBusArgument& argument, const AtspiNode& node) {
    argument.beginStructure();
    argument << node.service << node.path;
    argument.endStructure();
    return argument;
}
inline const QDBusArgument& operator>>(const QDBusArgument& argument, AtspiNode& node) {
    argument.beginStructure();
    argument >> node.service >> node.path;
    argument.endStructure();
    return argument;
}

} // namespace velmora::testing

// Must stand at global scope, outside the namespace, because the macro specialises a Qt template;
// that is why the namespace is closed and opened again around it.
Q_DECLARE_METATYPE(velmora::testing::AtspiNode)
Q_DECLARE_METATYPE(QList<velmora::testing::AtspiNode>)

namespace velmora::testing {

// A helper process of the test (a bus, the accessibility bus launcher), ended with the test.
class TestHelperProcess {
public:
    // Returns without waiting for the program to be up, so the caller waits for its output or for
    // its service. The channels stay separate so that error output cannot mix with an address read
    // from standard output.
    TestHelperProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& env) {
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(program, arguments);
    }
    // Asks the process to end, gives it 5 seconds, then kills it. The last wait collects a killed
    // process and returns at once if it has already finished.
    ~TestHelperProcess() {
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
inline QStringList accessibleNames(const QDBusConnection& bus) {
    // Walks depth first, with a list of nodes still to visit instead of recursion. Visited nodes
    // are not remembered, so the limit of 4000 is what ends the walk if objects refer back to each
    // other.
    QStringList names;
    std::vector<AtspiNode> pending{
        {QStringLiteral("org.a11y.atspi.Registry"), QDBusObjectPath("/org/a11y/atspi/accessible/root")}};
    for (int visited = 0; !pending.empty() && visited < 4000; ++visited) {
        const AtspiNode node = pending.back();
        pending.pop_back();
        // What is on screen only: a step replaced a moment ago may linger, hidden, until it is deleted.
        const QDBusMessage state =
            bus.call(QDBusMessage::createMethodCall(node.service, node.path.path(),
                                                    QStringLiteral("org.a11y.atspi.Accessible"),
                                                    QStringLiteral("GetState")),
                     QDBus::Block, 2000);
        // If the state cannot be read the check is skipped, and the node's name and children are
        // still tried.
        if (state.type() == QDBusMessage::ReplyMessage && !state.arguments().isEmpty()) {
            QList<uint> words;
            state.arguments().first().value<QDBusArgument>() >> words;
            // The states arrive as 32-bit words with the lowest states first, so state 25 is a bit
            // of the first word.
            constexpr uint showing = 1u << 25; // ATSPI_STATE_SHOWING
            // Objects at the root path are the registry and the applications. They are not
            // windows, so they are entered without asking whether they are showing.
            const bool application = node.path.path() == QLatin1String("/org/a11y/atspi/accessible/root");
            // Skipping here also leaves out everything below a hidden node, as its children are
            // never queued.
            if (!application && (words.isEmpty() || !(words.first() & showing))) continue;
        }
        QDBusMessage name = QDBusMessage::createMethodCall(node.service, node.path.path(),
                                                           QStringLiteral("org.freedesktop.DBus.Properties"),
                                                           QStringLiteral("Get"));
        name << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
        const QDBusMessage nameReply = bus.call(name, QDBus::Block, 2000);
        // A property reply wraps its value in a D-Bus variant, which has to be opened before the
        // text can be read.
        if (nameReply.type() == QDBusMessage::ReplyMessage && !nameReply.arguments().isEmpty())
            names << qvariant_cast<QDBusVariant>(nameReply.arguments().first()).variant().toString();
        const QDBusMessage children = QDBusMessage::createMethodCall(
            node.service, node.path.path(), QStringLiteral("org.a11y.atspi.Accessible"),
            QStringLiteral("GetChildren"));
        const QDBusMessage reply = bus.call(children, QDBus::Block, 2000);
        // The name was recorded above, so a node whose children cannot be read still counts.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) continue;
        QList<AtspiNode> found;
        reply.arguments().first().value<QDBusArgument>() >> found;
        // The null path stands for "no object" and cannot be called, so it is not queued.
        for (const AtspiNode& child : found)
            if (child.path.path() != QLatin1String("/org/a11y/atspi/null")) pending.push_back(child);
    }
    return names;
}

// A session bus with the accessibility bus a desktop session has, and its registry started: the
// program started on it is read as a screen reader reads it.
class AccessibilitySession {
public:
    // Empty when it came up; else what did not.
    QString start() {
        // Both types must be registered before the first reply that carries them is decoded,
        // otherwise Qt does not know how to read the structure.
        qDBusRegisterMetaType<AtspiNode>();
        qDBusRegisterMetaType<QList<AtspiNode>>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A private runtime folder keeps sockets made there apart from those of the desktop
        // running the test.
        env.insert("XDG_RUNTIME_DIR", home_.filePath("run"));
        QDir(home_.path()).mkpath("run");
        // The runtime folder is expected to be open to its owner alone, and it has to exist before
        // its permissions can be set.
        QFile::setPermissions(home_.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Without forking, the daemon stays a child of this process and can be ended with it. It
        // prints its address to standard output, which is what the wait below looks for.
        session_ = std::make_unique<TestHelperProcess>(
            "dbus-daemon", QStringList{"--session", "--nofork", "--print-address=1"}, env);
        if (!session_->process().waitForReadyRead(10'000)) return QStringLiteral("dbus-daemon did not start");
        address_ = QString::fromUtf8(session_->process().readLine()).trimmed();
        env.insert("DBUS_SESSION_BUS_ADDRESS", address_);
        // An inherited address would lead to the desktop's own accessibility bus. The environment
        // must be complete by now, because the launcher gets it as it starts.
        env.remove("AT_SPI_BUS_ADDRESS");
        launcher_ = std::make_unique<TestHelperProcess>("/usr/libexec/at-spi-bus-launcher",
                                                        QStringList{"--launch-immediately"}, env);
        QDBusConnection sessionBus = QDBusConnection::connectToBus(address_, sessionName_);
        // The launcher takes its bus name some time after it starts, so the name is polled for up
        // to 20 seconds before the address is asked for.
        if (!waitUntil([&] { return sessionBus.interface()->isServiceRegistered("org.a11y.Bus").value(); },
                       std::chrono::milliseconds(20'000)))
            return QStringLiteral("at-spi-bus-launcher did not come up");
        const QDBusMessage getAddress = sessionBus.call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        if (getAddress.type() != QDBusMessage::ReplyMessage)
            return QStringLiteral("no accessibility bus address");
        // The accessibility bus is a separate bus, so it needs a connection of its own beside the
        // one to the session bus.
        a11y_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(getAddress.arguments().value(0).toString(), a11yName_));
        if (!a11y_->isConnected()) return QStringLiteral("cannot connect to the accessibility bus");
        // The registry starts on the first call to it, as in a session.
        const QDBusReply<void> started =
            a11y_->interface()->startService(QStringLiteral("org.a11y.atspi.Registry"));
        if (!started.isValid()) return started.error().message();
        return {};
    }
    // Closes the connections while both buses still run. The members go afterwards in reverse
    // order: the launcher ends before the session bus it uses, and the folder is removed last.
    ~AccessibilitySession() {
        a11y_.reset();
        QDBusConnection::disconnectFromBus(a11yName_);
        QDBusConnection::disconnectFromBus(sessionName_);
    }

    // The session bus the program is given.
    const QString& address() const { return address_; }
    // Every accessible name on screen now.
    QStringList names() const { return a11y_ ? accessibleNames(*a11y_) : QStringList(); }

private:
    QTemporaryDir home_;
    std::unique_ptr<TestHelperProcess> session_;
    std::unique_ptr<TestHelperProcess> launcher_;
    // Stays null until the launcher has given an address; names() then returns an empty list.
    std::unique_ptr<QDBusConnection> a11y_;
    QString address_;
    // Qt looks connections up by name across the process, so the object's address is added to keep
    // two sessions alive at once from sharing one.
    const QString sessionName_ = QStringLiteral("accessibility-session-") + QString::number(quintptr(this));
    const QString a11yName_ = QStringLiteral("accessibility-a11y-") + QString::number(quintptr(this));
};

} // namespace velmora::testing
