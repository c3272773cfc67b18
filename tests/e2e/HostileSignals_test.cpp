/*
 * Sends the program misshapen and forged D-Bus signals, then uses its tray menu and a mapped click
 * to see that it still works. The panel provides the session bus and the tray host, while
 * systemBus carries test connections that own the logind and BlueZ names. A table pairs each kind
 * of signal with its sender and its argument lists; one loop sends them all and a later one counts
 * the log lines they left. The names must be owned and the mapping stored before the program
 * starts, and the signals flushed before the tray is used.
 */
#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"
#include "input_sources/PrivateBus.h"
#include "support/StatusNotifierHost.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QScopeGuard>

#include <functional>

#include "E2eSupport.h"
#include "support/X11DeviceProperties.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// A value D-Bus marshals as a structure "(s)": what Qt's typed reading could not turn into a string.
struct Wrapped {
    QString text;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Wrapped& wrapped) {
    argument.beginStructure();
    argument << wrapped.text;
    argument.endStructure();
    return argument;
}

// The test only sends this type, but qDBusRegisterMetaType needs the reading operator as well as
// the writing one.
const QDBusArgument& operator>>(const QDBusArgument& argument, Wrapped& wrapped) {
    argument.beginStructure();
    argument >> wrapped.text;
    argument.endStructure();
    return argument;
}

} // namespace

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed before it and opened again after it. It must also come before the first
// QVariant::fromValue of this type.
Q_DECLARE_METATYPE(Wrapped)

namespace {

QVariant structure() {
    // Registered once, on the first call, and before the value can enter a message: Qt D-Bus
    // cannot marshal a custom type it has not been told about.
    static const QMetaType registered = qDBusRegisterMetaType<Wrapped>();
    (void)registered;
    return QVariant::fromValue(Wrapped{QStringLiteral("x")});
}

QDBusMessage signalOf(const QString& path, const QString& interface, const QString& member,
                      const QVariantList& arguments) {
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, member);
    signal.setArguments(arguments);
    return signal;
}

// Sends and waits until the bus has it: a call on the same connection comes back after it.
void sendAndFlush(QDBusConnection& bus, const QDBusMessage& signal) {
    ASSERT_TRUE(bus.send(signal));
    // GetId is answered by the bus itself and changes nothing; the reply serves only as proof that
    // the signal sent before it was handled.
    bus.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus", "GetId"));
}

// Every signal the program listens to on X11 (the session bus's tray signals, logind's and BlueZ's on
// the system bus), each with every argument of a wrong type, one missing and one extra, sent by the
// service's own connection where a test can own its name and by a stranger: the program stays up, its
// tray item and its mapping still work, and each kind that reached it is logged once.
class HostileSignals : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        if (!hasXdotool()) FAIL() << "needs xdotool to press keys and buttons";
        if (!panel.ok()) FAIL() << panel.problem().toStdString();
        if (!systemBus.ok()) FAIL() << systemBus.problem().toStdString();
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        xdotool({"mousemove", "50", "50"});
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    // The server and both buses are declared before the program, so they outlive it when the
    // fixture is destroyed.
    PrivateXServer xvfb;
    StatusNotifierHost panel;
    PrivateBus systemBus;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
};

TEST_F(HostileSignals, MalformedOrForgedSignalsAreDroppedAndTheProgramKeepsWorking) {
    ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";
    {
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        ActionMapping row = shortcutMapping("mouse", clickTrigger(2));
        // The ids of the dressed pointer in decimal: 0x1234 is 4660 and 0x5678 is 22136.
        row.deviceID = QStringLiteral("4660:22136:");
        persistence.viewContext().insert(row);
        persistence.viewContext().save();
    }
    QDBusConnection logind = systemBus.connect("logind");
    // The bus matches a signal's sender against the owner of a well-known name, so only this
    // connection can speak as logind. The program finds the name already owned when it starts.
    ASSERT_TRUE(logind.registerService("org.freedesktop.login1"));
    QDBusConnection bluez = systemBus.connect("bluez");
    ASSERT_TRUE(bluez.registerService("org.bluez"));
    QDBusConnection systemStranger = systemBus.connect("system-stranger");
    QDBusConnection sessionStranger = QDBusConnection::connectToBus(panel.address(), "session-stranger");
    // Qt keeps named connections in a list for the whole process, so this one is removed by name
    // however the test ends.
    const auto dropStranger = qScopeGuard([] { QDBusConnection::disconnectFromBus("session-stranger"); });
    ASSERT_TRUE(sessionStranger.isConnected());

    program.setSessionBus(panel.address());
    // Points the program at the private system bus, so the machine's own logind and BlueZ play no
    // part.
    program.setEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS", systemBus.address());
    program.setQtPlatform(QStringLiteral("xcb"));
    program.setArguments({QStringLiteral("--login-item")});
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
    // The tray item has to exist before the signals are sent, or the test could not tell whether
    // it survived them.
    ASSERT_TRUE(waitUntil([&] { return !panel.registeredItems().isEmpty(); }, 15000ms))
        << "the program showed no tray item";

    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    const QString device = QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_55");
    const QVariant path = QVariant::fromValue(QDBusObjectPath(device));
    const QVariant properties = QVariant::fromValue(QVariantMap{{"Connected", true}});
    // InterfacesAdded carries a map of interface names to property maps; Qt D-Bus can send that
    // type only once it is registered.
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
    const QVariant interfaces = QVariant::fromValue(QMap<QString, QVariantMap>{{"org.bluez.Device1", {}}});
    const QVariant names = QStringList{"org.bluez.Device1"};
    struct Kind {
        const char* what; // how the program names the signal in its log; null: the bus never delivers it
        // A function rather than a connection, because the panel sends through its own method
        // while the other senders are plain connections.
        std::function<bool(const QDBusMessage&)> send;
        QString path, interface, member;
        std::vector<QVariantList> copies; // wrong types, one missing, one extra
    };
    const auto fromSession = [&](const QDBusMessage& m) { return sessionStranger.send(m); };
    const auto fromPanel = [&](const QDBusMessage& m) { return panel.sendSignal(m); };
    const auto fromLogind = [&](const QDBusMessage& m) { return logind.send(m); };
    const auto fromBluez = [&](const QDBusMessage& m) { return bluez.send(m); };
    const auto fromSystemStranger = [&](const QDBusMessage& m) { return systemStranger.send(m); };
    // PrepareForSleep shows how the lists are built: it takes one boolean, so logind sends the
    // text "true", a structure, no argument, and a boolean with an extra one. The stranger's plain
    // {true} is well-formed and wrong only in its sender.
    const Kind kinds[] = {
        // Only the bus itself sends owner changes: a stranger's never reach the program, whatever they hold.
        {nullptr,
         fromSession,
         "/org/freedesktop/DBus",
         "org.freedesktop.DBus",
         "NameOwnerChanged",
         {{watcher, structure(), ":1.9"},
          {watcher, "", structure()},
          {watcher, 7, 8},
          {watcher, ""},
          {watcher, "", ":1.9", "extra"},
          {watcher, ":1.1", ""}}}, // well-formed: the watcher would seem gone
        {"status item: StatusNotifierHostRegistered: a signal from",
         fromPanel,
         "/StatusNotifierWatcher",
         watcher,
         "StatusNotifierHostRegistered",
         {{structure()}, {"extra"}}},
        {nullptr, fromSession, "/StatusNotifierWatcher", watcher, "StatusNotifierHostRegistered", {{7}, {}}},
        {"logind PrepareForSleep: a signal from",
         fromLogind,
         "/org/freedesktop/login1",
         "org.freedesktop.login1.Manager",
         "PrepareForSleep",
         {{"true"}, {structure()}, {}, {true, "extra"}}},
        {nullptr,
         fromSystemStranger,
         "/org/freedesktop/login1",
         "org.freedesktop.login1.Manager",
         "PrepareForSleep",
         {{true}, {structure()}}},
        {"BlueZ PropertiesChanged: a signal from",
         fromBluez,
         device,
         "org.freedesktop.DBus.Properties",
         "PropertiesChanged",
         {{7, properties, names},
          {"org.bluez.Device1", 7, names},
          {"org.bluez.Device1", properties, 7},
          {"org.bluez.Device1", properties},
          {"org.bluez.Device1", properties, names, 7}}},
        {"BlueZ InterfacesAdded: a signal from",
         fromBluez,
         "/",
         "org.freedesktop.DBus.ObjectManager",
         "InterfacesAdded",
         {{7, interfaces}, {path, 7}, {path}, {path, interfaces, 7}}},
        {"BlueZ InterfacesRemoved: a signal from",
         fromBluez,
         "/",
         "org.freedesktop.DBus.ObjectManager",
         "InterfacesRemoved",
         {{7, names}, {path, 7}, {path}, {path, names, 7}}},
    };
    for (const Kind& kind : kinds)
        for (const QVariantList& copy : kind.copies)
            ASSERT_TRUE(kind.send(signalOf(kind.path, kind.interface, kind.member, copy)))
                << kind.member.toStdString();
    // Each sender's signals are on the bus before the tray is asked again, over the panel's connection.
    for (QDBusConnection* bus : {&sessionStranger, &logind, &bluez, &systemStranger})
        sendAndFlush(*bus, signalOf("/velmora/test", "app.velmora.Test", "Flush", {}));

    const auto pause = panel.menuEntry(QStringLiteral("Pause Velmora"));
    ASSERT_TRUE(pause) << "no Pause entry in the tray menu";
    ASSERT_TRUE(panel.click(*pause));
    ASSERT_TRUE(waitUntil([&] { return panel.menuEntry(QStringLiteral("Resume Velmora")).has_value(); }))
        << "the tray menu does not offer Resume after Pause";
    // The entry is looked up again, because the one found earlier was for Pause and the label has
    // since changed.
    ASSERT_TRUE(panel.click(*panel.menuEntry(QStringLiteral("Resume Velmora"))));
    // The grab must be back before the click, or the press would go to the window and the mapping
    // would not run.
    ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "resumed, the middle button is not grabbed again";
    client->focus();
    xdotool({"click", "2"});
    EXPECT_TRUE(waitForSuperC(*client)) << "the mapping no longer runs";

    for (const Kind& kind : kinds) {
        // Kinds with a null name are not expected to reach the program, so there is no line to
        // wait for.
        if (!kind.what) continue;
        SCOPED_TRACE(kind.what);
        EXPECT_TRUE(program.waitForLog(QString::fromLatin1(kind.what), 5000ms));
        // PropertiesChanged, for example, was sent in five wrong forms and must still leave a
        // single line.
        EXPECT_EQ(program.logCount(QString::fromLatin1(kind.what)), 1) << "one line per kind";
    }
    EXPECT_EQ(program.logCount("NameOwnerChanged"), 0) << "a stranger's owner change reached the program";
    // This would catch the stranger's well-formed PrepareForSleep, which no check of argument
    // types could reject.
    EXPECT_EQ(program.logCount("lifecycle event=willSleep"), 0) << "a stranger put the program to sleep";
    EXPECT_EQ(program.logCount("demarshalling"), 0);
}

} // namespace
