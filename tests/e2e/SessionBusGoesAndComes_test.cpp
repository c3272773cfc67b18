#include "support/IBusSession.h"
#include "support/PrivateSessionBus.h"
#include "support/StatusNotifierHost.h"
#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"
#include "platform/linux/IBusInputSourceSelector.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>
#include <memory>

#include "E2eSupport.h"
#include "MappedMouseOnX11.h"
#include "support/X11DeviceProperties.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// A session bus at a fixed address, so that one started again after it died is where the first was, as
// the desktop's own bus (/run/user/<uid>/bus) is.
class RestartableBus {
public:
    explicit RestartableBus(const QString& folder)
        : address_(QStringLiteral("unix:path=%1/bus").arg(folder)), socket_(folder + QStringLiteral("/bus")) {
    }
    ~RestartableBus() { kill(); }
    bool start() {
        QFile::remove(socket_);
        daemon_ = std::make_unique<QProcess>();
        daemon_->start(QStringLiteral("dbus-daemon"), privateSessionBusArguments()
                                                          << QStringLiteral("--address=") + address_);
        return daemon_->waitForReadyRead(10'000);
    }
    // As a crash or an ended session leaves it: no goodbye to its clients.
    void kill() {
        if (!daemon_) return;
        daemon_->kill();
        daemon_->waitForFinished(5000);
        daemon_.reset();
    }
    QString address() const { return address_; }
    bool hasName(const QString& name) const {
        const QString connection = QStringLiteral("e2e-bus-restart-look");
        bool registered = false;
        {
            QDBusConnection bus = QDBusConnection::connectToBus(address_, connection);
            registered = bus.isConnected() && bus.interface()->isServiceRegistered(name).value();
        }
        QDBusConnection::disconnectFromBus(connection);
        return registered;
    }

private:
    QString address_;
    QString socket_;
    std::unique_ptr<QProcess> daemon_;
};

// The program on a private X server with the desktop's platform plugin, a Command+C mapping on the middle
// button, a panel hosting status-notifier items and an unlocked keyring on a session bus that is killed
// under it and started again: GIO's shared connection (the keyring's library reaches the bus through it)
// ends its process by default when the bus closes.
class SessionBusGoesAndComes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        ASSERT_TRUE(hasXdotool()) << "needs xdotool to click";
        ASSERT_TRUE(folder.isValid() && program.ok());
        ASSERT_TRUE(bus.start()) << "dbus-daemon did not start";
        startKeyring();
        panel = std::make_unique<StatusNotifierHost>(bus.address());
        ASSERT_TRUE(panel->ok()) << panel->problem().toStdString();

        storeMappingsForXTestMouse(program, client, {clickTrigger(2)});
        if (HasFatalFailure()) return;
        program.setSessionBus(bus.address());
        program.setQtPlatform(QStringLiteral("xcb"));
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
        ASSERT_TRUE(waitUntil([&] { return !panel->registeredItems().isEmpty(); }, 20s))
            << "the program showed no tray item";
        // The assistant's start asks the keyring for its key: the keyring's library now holds GIO's
        // shared connection to the bus.
        ASSERT_TRUE(program.waitForLog(QStringLiteral("The writing assistant's module is loaded")));
        settle(*client, 1000ms);
        client->focus(); // the program's windows (the feedback overlay) may have taken it
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
        panel.reset();
        stopKeyring();
        bus.kill();
    }

    void startKeyring() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        environment.insert("XDG_DATA_HOME", folder.filePath("keyring-data"));
        environment.insert("XDG_RUNTIME_DIR", folder.filePath("keyring-run"));
        QDir(folder.path()).mkpath("keyring-data");
        QDir(folder.path()).mkpath("keyring-run");
        QFile::setPermissions(folder.filePath("keyring-run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        keyring = std::make_unique<QProcess>();
        keyring->setProcessEnvironment(environment);
        keyring->setProcessChannelMode(QProcess::MergedChannels);
        keyring->start("gnome-keyring-daemon", {"--unlock", "--foreground", "--components=secrets"});
        keyring->write("e2e-password");
        keyring->closeWriteChannel();
        ASSERT_TRUE(waitUntil([&] { return bus.hasName("org.freedesktop.secrets"); }, 20s))
            << "gnome-keyring did not register the Secret Service: " << keyring->readAll().toStdString();
    }
    void stopKeyring() {
        if (!keyring) return;
        keyring->terminate();
        if (!keyring->waitForFinished(5000)) keyring->kill();
        keyring->waitForFinished(5000);
        keyring.reset();
    }

    // Ten mapped clicks, each run once: Command+C each, no middle press reaching the window.
    void clickTenTimes(const char* when) {
        const int before = countKey(*client, KeyPress, XK_c);
        for (int i = 1; i <= 10; ++i) {
            xdotool({"click", "2"});
            EXPECT_TRUE(waitUntil(
                [&] {
                    client->drain(0ms);
                    return countKey(*client, KeyPress, XK_c) >= before + i;
                },
                5000ms))
                << "click " << i << " " << when << " ran no action";
        }
        settle(*client, 500ms);
        EXPECT_EQ(countKey(*client, KeyPress, XK_c), before + 10) << when;
        EXPECT_EQ(countButton(*client, ButtonPress, 2), 0) << "a mapped press reached the window " << when;
    }

    PrivateXServer xvfb;
    QTemporaryDir folder;
    RestartableBus bus{folder.path()};
    std::unique_ptr<QProcess> keyring;
    std::unique_ptr<StatusNotifierHost> panel;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
};

TEST_F(SessionBusGoesAndComes, MappingsRunWhileTheBusIsAwayAndTheTrayItemComesBackWithIt) {
    panel.reset();
    bus.kill();
    stopKeyring();
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Session bus: the connection was lost")));
    clickTenTimes("while the bus is away");

    ASSERT_TRUE(bus.start()) << "dbus-daemon did not start again";
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Session bus: connected again")));
    panel = std::make_unique<StatusNotifierHost>(bus.address());
    ASSERT_TRUE(panel->ok()) << panel->problem().toStdString();
    EXPECT_TRUE(waitUntil([&] { return !panel->registeredItems().isEmpty(); }, 20s))
        << "the tray item did not come back with the bus";
    EXPECT_TRUE(panel->menuEntry(QStringLiteral("Quit Velmora")).has_value())
        << "the item came without its menu";
    clickTenTimes("after the bus came back");

    // And the bus that came back may go too.
    panel.reset();
    bus.kill();
    ASSERT_TRUE(program.waitForLogTimes(QStringLiteral("Session bus: the connection was lost"), 2));
    settle(*client, 1000ms);
    EXPECT_EQ(program.logCount(QStringLiteral("Velmora quitting")), 0) << "the program quit with its bus";
}

// An IBus session whose session bus dies under it: dconf's service and ibus-daemon end with it, and a new
// daemon (at a new address of its own bus) starts on the bus that comes back, as a desktop's session
// starts its services again. An application rule selects IBus's Hangul engine on focus.
class InputSourcesAcrossTheSessionBus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        ASSERT_TRUE(program.ok());
        ASSERT_TRUE(bus.start()) << "dbus-daemon did not start";
        startIBus();
        ASSERT_FALSE(HasFatalFailure());
        program.setSessionBus(bus.address());
        const QProcessEnvironment client = ibus->clientEnvironment();
        for (const char* name : {"GTK_IM_MODULE", "QT_IM_MODULE", "XMODIFIERS"})
            program.setEnvironmentVariable(name, client.value(name));
        client_ = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client_->ok());
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
        stopIBus();
        bus.kill();
    }
    void startIBus() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        environment.insert("XDG_CONFIG_HOME", program.folder() + "/config");
        environment.insert("XDG_RUNTIME_DIR", program.runtimePath());
        environment.insert("HOME", program.folder() + "/home");
        ibus = std::make_unique<IBusSession>(environment, QStringList{"xkb:us::eng", "hangul"});
        ASSERT_TRUE(ibus->ok()) << ibus->problem().toStdString();
        watcherName = QStringLiteral("test-ibus-%1").arg(++watchers);
        watcher = std::make_unique<IBusInputSourceSelector>(
            QDBusConnection::connectToBus(ibus->address(), watcherName));
        // The panel makes an engine the current one: the first at the first start, the one used last
        // at the next; the rules' default is the first.
        ASSERT_TRUE(waitUntil([&] { return current().has_value(); }, 10s)) << "IBus's panel chose no engine";
        if (current() != "xkb:us::eng") {
            QDBusMessage set = QDBusMessage::createMethodCall("org.freedesktop.IBus", "/org/freedesktop/IBus",
                                                              "org.freedesktop.IBus", "SetGlobalEngine");
            set << QStringLiteral("xkb:us::eng");
            const QDBusMessage reply = QDBusConnection(watcherName).call(set, QDBus::Block, 5000);
            ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
            ASSERT_TRUE(waitUntil([&] { return current() == "xkb:us::eng"; }, 10s));
        }
    }
    void stopIBus() {
        watcher.reset();
        if (!watcherName.isEmpty()) QDBusConnection::disconnectFromBus(watcherName);
        ibus.reset();
        // The next daemon writes its address where this one did.
        QDir(program.folder() + "/config/ibus/bus").removeRecursively();
    }
    std::optional<QString> current() { return watcher->currentSourceID(); }
    void expectRulesFollowed(const char* when) {
        Display* display = client_->display();
        constexpr int switches = 5;
        const auto rounds = switchFocusRounds(
            switches, [&] { activateWindow(display, writer); }, [&] { activateWindow(display, other); },
            [&] { return current() == "ibus:hangul"; }, [&] { return current() == "xkb:us::eng"; });
        EXPECT_EQ(rounds.followed, switches) << "the rule's engine was not selected every time " << when;
        EXPECT_EQ(rounds.restored, switches) << "the default engine was not restored every time " << when;
    }

    PrivateXServer xvfb;
    VelmoraProcess program;
    RestartableBus bus{program.folder()};
    std::unique_ptr<IBusSession> ibus;
    std::unique_ptr<IBusInputSourceSelector> watcher;
    QString watcherName;
    int watchers = 0;
    std::unique_ptr<X11TestClient> client_;
    Window writer = 0;
    Window other = 0;
};

TEST_F(InputSourcesAcrossTheSessionBus, AnApplicationRuleSwitchesIBusEnginesAgainOnceTheBusCameBack) {
    storeAppInputRule(program.storePath(), "org.example.Writer", "ibus:hangul");
    ASSERT_FALSE(HasFatalFailure());
    writer = applicationWindow(client_->display(), "org.example.Writer");
    other = applicationWindow(client_->display(), "org.example.Terminal");
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Input sources: IBus engines over its own bus"));
    ASSERT_TRUE(program.waitForLog("Loaded 0 keyboard mappings"));
    expectRulesFollowed("before the bus went");

    stopIBus();
    bus.kill();
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Session bus: the connection was lost")));
    ASSERT_TRUE(bus.start()) << "dbus-daemon did not start again";
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Session bus: connected again")));
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Input sources: the session bus came back")));
    startIBus();
    ASSERT_FALSE(HasFatalFailure());

    expectRulesFollowed("after the bus came back");
    EXPECT_EQ(program.logCount(QStringLiteral("Input sources: IBus engines over its own bus")), 2)
        << "IBus's daemon was not looked up again";
}

} // namespace
