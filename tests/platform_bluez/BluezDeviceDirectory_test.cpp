#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "devices/BLEMouseRuntime.h"
#include "devices/CapabilityRegistry.h"
#include "devices/MouseDeviceManagerFixture.h"
#include "hidpp/BLEHIDPPChannel.h"
#include "hidpp/BLEHIDPPOperations.h"
#include "hidpp/BluetoothBatteryReader.h"
#include "hidpp/HIDPPWaitClock.h"
#include "input_sources/PrivateBus.h"
#include "platform/linux/BluezDeviceDirectory.h"
#include "platform/sim/SimHIDPPNode.h"

#include <QCoreApplication>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

using namespace velmora;

// Stands in for BlueZ: its object tree as GetManagedObjects answers it, changed by the test, which then
// sends the signals BlueZ would send. A read can also fail, or be held until the test answers it.
class FakeBluez : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.ObjectManager")
public:
    enum class Answer { objects, failure, held };

    void setObjects(const BluezManagedObjects& objects) {
        std::lock_guard guard(mutex_);
        objects_ = objects;
    }
    void setAnswer(Answer answer) {
        std::lock_guard guard(mutex_);
        answer_ = answer;
    }
    int calls() const {
        std::lock_guard guard(mutex_);
        return calls_;
    }
    int heldCalls() const {
        std::lock_guard guard(mutex_);
        return static_cast<int>(held_.size());
    }
    // Answers the held reads with a failure.
    void failHeld() {
        std::vector<QDBusMessage> held;
        {
            std::lock_guard guard(mutex_);
            held.swap(held_);
        }
        for (const QDBusMessage& call : held)
            QDBusConnection(QStringLiteral("service-org.bluez"))
                .send(call.createErrorReply(QDBusError::Failed, QStringLiteral("busy")));
    }

public slots:
    BluezManagedObjects GetManagedObjects() {
        std::lock_guard guard(mutex_);
        ++calls_;
        if (answer_ == Answer::failure) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("not ready"));
        } else if (answer_ == Answer::held) {
            setDelayedReply(true);
            held_.push_back(message());
        }
        return objects_;
    }

private:
    mutable std::mutex mutex_;
    BluezManagedObjects objects_;
    Answer answer_ = Answer::objects;
    std::vector<QDBusMessage> held_;
    int calls_ = 0;
};

namespace {

const QString bluezAdapterPath = QStringLiteral("/org/bluez/hci0");

QString bluezDevicePath(const QString& address) {
    return bluezAdapterPath + QStringLiteral("/dev_") +
           QString(address).replace(QLatin1Char(':'), QLatin1Char('_'));
}

BluezInterfaces bluezMouse(const QString& name, const QString& address, int productID, bool connected,
                           std::optional<int> battery) {
    BluezInterfaces interfaces;
    interfaces[QStringLiteral("org.bluez.Device1")] = {
        {QStringLiteral("Name"), name},
        {QStringLiteral("Alias"), name},
        {QStringLiteral("Address"), address},
        {QStringLiteral("Connected"), connected},
        {QStringLiteral("Modalias"),
         QStringLiteral("usb:v046Dp%1d0011")
             .arg(QString::number(productID, 16).toUpper().rightJustified(4, QLatin1Char('0')))},
    };
    if (battery)
        interfaces[QStringLiteral("org.bluez.Battery1")] = {
            {QStringLiteral("Percentage"), QVariant::fromValue(uchar(*battery))}};
    return interfaces;
}

// A private bus with the fake BlueZ on it and a client connection.
struct BluezBus {
    velmora::testing::PrivateBus bus;
    FakeBluez* bluez = new FakeBluez;
    bool served = false;
    QDBusConnection client{QString()};
    BluezManagedObjects objects;

    bool start() {
        BluezDeviceDirectory::registerTypes();
        objects[QDBusObjectPath(bluezAdapterPath)][QStringLiteral("org.bluez.Adapter1")] = {
            {QStringLiteral("Powered"), true}};
        bluez->setObjects(objects);
        served = bus.serve(bluez, QStringLiteral("org.bluez"), QStringLiteral("/"));
        client = bus.connect(QStringLiteral("bluez-client"));
        return served;
    }
    void stop() {
        if (!served) {
            delete bluez;
            return;
        }
        // Deleted on its own thread while its connection still exists.
        QPointer<FakeBluez> alive(bluez);
        QDBusConnection(QStringLiteral("service-org.bluez")).unregisterObject(QStringLiteral("/"));
        bluez->deleteLater();
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 5000);
    }
    void put(const QString& name, const QString& address, int productID, bool connected,
             std::optional<int> battery) {
        objects[QDBusObjectPath(bluezDevicePath(address))] =
            bluezMouse(name, address, productID, connected, battery);
        bluez->setObjects(objects);
    }
    // What BlueZ sends when a device's properties change.
    void announce(const QString& address, const QVariantMap& changed,
                  const QString& interface = QStringLiteral("org.bluez.Device1")) {
        QDBusMessage signal = QDBusMessage::createSignal(bluezDevicePath(address),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << interface << changed << QStringList();
        QDBusConnection(QStringLiteral("service-org.bluez")).send(signal);
    }
    // Once this returns, every signal sent before it has reached the client's slots: BlueZ's messages
    // arrive in order, so its answer to a ping comes after them.
    void deliverSent() {
        client.call(QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                   QStringLiteral("org.freedesktop.DBus.Peer"),
                                                   QStringLiteral("Ping")));
        QCoreApplication::processEvents();
    }
    // A burst of changes of a device the directory does not know (BlueZ restarting, say).
    void burst(const QString& address) {
        for (int i = 0; i < 5; ++i)
            announce(address, {{QStringLiteral("RSSI"), QVariant::fromValue(qint16(-60 - i))}});
        deliverSent();
    }
};

struct BluezFixture : ::testing::Test, BluezBus {
    void SetUp() override {
        if (!bus.ok()) FAIL() << bus.problem().toStdString();
        ASSERT_TRUE(start());
    }
    void TearDown() override { stop(); }
};

} // namespace

TEST(BluezModalias, VendorAndProduct) {
    EXPECT_EQ(BluezDeviceDirectory::parseModalias(QStringLiteral("usb:v046DpB025d0011")),
              (std::pair{0x046D, 0xB025}));
    EXPECT_EQ(BluezDeviceDirectory::parseModalias(QStringLiteral("bluetooth:v046Dpb023d0007")),
              (std::pair{0x046D, 0xB023}));
    EXPECT_EQ(BluezDeviceDirectory::parseModalias(QStringLiteral("garbage")), (std::pair{0, 0}));
    EXPECT_EQ(BluezDeviceDirectory::parseModalias(QString()), (std::pair{0, 0}));
}

TEST_F(BluezFixture, DevicesBatteryAndAdapterFromTheBus) {
    put(QStringLiteral("MX Anywhere 3"), QStringLiteral("F0:11:22:33:44:55"), 0xB025, true, 70);
    put(QStringLiteral("Keyboard"), QStringLiteral("F0:11:22:33:44:66"), 0xB35B, false, std::nullopt);
    BluezDeviceDirectory directory(client);
    EXPECT_TRUE(directory.adapterPowered());
    auto devices = directory.devices();
    ASSERT_EQ(devices.size(), 2u);
    const auto mouse =
        std::find_if(devices.begin(), devices.end(), [](const auto& d) { return d.productID == 0xB025; });
    ASSERT_NE(mouse, devices.end());
    EXPECT_EQ(mouse->name, QStringLiteral("MX Anywhere 3"));
    EXPECT_EQ(mouse->address, QStringLiteral("F0:11:22:33:44:55"));
    EXPECT_EQ(mouse->vendorID, 0x046D);
    EXPECT_TRUE(mouse->connected);
    EXPECT_EQ(mouse->batteryPercentage, 70);

    int changes = 0;
    directory.setChangeHandler([&] { ++changes; });
    // A signal-strength update says nothing the program uses: no news, and no re-read of everything.
    announce(QStringLiteral("F0:11:22:33:44:55"),
             {{QStringLiteral("RSSI"), QVariant::fromValue(qint16(-60))}});
    announce(QStringLiteral("F0:11:22:33:44:55"),
             {{QStringLiteral("Percentage"), QVariant::fromValue(uchar(65))}},
             QStringLiteral("org.bluez.Battery1"));
    QTRY_COMPARE_WITH_TIMEOUT(changes, 1, 5000);
    devices = directory.devices();
    EXPECT_TRUE(
        std::any_of(devices.begin(), devices.end(), [](const auto& d) { return d.batteryPercentage == 65; }));
    EXPECT_EQ(bluez->calls(), 1) << "only the first read asks for every object";

    // A device that appears and goes again.
    QDBusMessage added =
        QDBusMessage::createSignal(QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                   QStringLiteral("InterfacesAdded"));
    added << QVariant::fromValue(QDBusObjectPath(bluezDevicePath(QStringLiteral("F0:11:22:33:44:77"))))
          << QVariant::fromValue(bluezMouse(QStringLiteral("MX Master 3S"),
                                            QStringLiteral("F0:11:22:33:44:77"), 0xB034, true, 40));
    QDBusConnection(QStringLiteral("service-org.bluez")).send(added);
    QTRY_COMPARE_WITH_TIMEOUT(directory.devices().size(), 3u, 5000);
    QDBusMessage removed =
        QDBusMessage::createSignal(QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                   QStringLiteral("InterfacesRemoved"));
    removed << QVariant::fromValue(QDBusObjectPath(bluezDevicePath(QStringLiteral("F0:11:22:33:44:77"))))
            << QStringList{QStringLiteral("org.bluez.Device1"), QStringLiteral("org.bluez.Battery1")};
    QDBusConnection(QStringLiteral("service-org.bluez")).send(removed);
    QTRY_COMPARE_WITH_TIMEOUT(directory.devices().size(), 2u, 5000);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(bluez->calls(), 1);
}

// After a failed read, signals never each cost a read: none starts during the pause, one starts when
// it ends, and none joins it while it runs; the pause grows after another failure, and a read that
// gets an answer brings the devices (and news of them).
TEST_F(BluezFixture, AfterAFailedReadOneReadRunsAtATimeAndOnlyAfterThePause) {
    const QString address = QStringLiteral("F0:11:22:33:44:55");
    put(QStringLiteral("MX Anywhere 3"), address, 0xB025, true, 70);
    bluez->setAnswer(FakeBluez::Answer::failure);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    BluezDeviceDirectory directory(client, &scheduler);
    int changes = 0;
    directory.setChangeHandler([&] { ++changes; });
    EXPECT_TRUE(directory.devices().empty());
    EXPECT_FALSE(directory.hasRead());
    ASSERT_EQ(bluez->calls(), 1);

    burst(address);
    QTRY_VERIFY_WITH_TIMEOUT(directory.readWaitingForBackOff(), 5000);
    EXPECT_TRUE(directory.devices().empty()) << "a question during the pause does not read either";
    EXPECT_EQ(bluez->calls(), 1);
    scheduler.advance(BluezDeviceDirectory::firstReadBackOff - 0.01);
    EXPECT_FALSE(directory.readInFlight());

    bluez->setAnswer(FakeBluez::Answer::held);
    scheduler.advance(0.01);
    EXPECT_TRUE(directory.readInFlight());
    QTRY_COMPARE_WITH_TIMEOUT(bluez->heldCalls(), 1, 5000);
    burst(address);
    EXPECT_EQ(bluez->calls(), 2) << "signals while a read runs start no other";

    bluez->setAnswer(FakeBluez::Answer::objects);
    bluez->failHeld();
    QTRY_VERIFY_WITH_TIMEOUT(!directory.readInFlight(), 5000);
    EXPECT_FALSE(directory.hasRead()) << "a failed read is no read";
    burst(address);
    QTRY_VERIFY_WITH_TIMEOUT(directory.readWaitingForBackOff(), 5000);
    scheduler.advance(2 * BluezDeviceDirectory::firstReadBackOff - 0.01);
    EXPECT_FALSE(directory.readInFlight()) << "the second pause is twice the first";
    EXPECT_EQ(bluez->calls(), 2);
    EXPECT_EQ(changes, 0);

    scheduler.advance(0.01);
    QTRY_VERIFY_WITH_TIMEOUT(directory.hasRead(), 5000);
    EXPECT_EQ(bluez->calls(), 3);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(directory.devices().size(), 1u);
    EXPECT_EQ(directory.devices().front().batteryPercentage, 70);
}

TEST(BluezWithoutService, NoBlueZMeansNoDevicesAndNoPower) {
    velmora::testing::PrivateBus bus;
    if (!bus.ok()) FAIL() << bus.problem().toStdString();
    BluezDeviceDirectory directory(bus.connect(QStringLiteral("lonely")));
    EXPECT_FALSE(directory.refresh());
    EXPECT_TRUE(directory.devices().empty());
    EXPECT_FALSE(directory.adapterPowered());
}

// The whole road on Linux: BlueZ says the mouse is connected, the channel finds its hidraw node on the
// Bluetooth bus, opens it and a feature lookup goes to the (simulated) mouse and back.
TEST_F(BluezFixture, FeatureLookupEndToEnd) {
    auto device = std::make_shared<SimHIDPPDevice>(QStringLiteral("MX Anywhere 3"));
    device->addFeature(0x0005);
    const std::uint8_t dpiIndex = device->addFeature(0x2201);
    HIDPPNodeInfo info;
    info.path = QStringLiteral("DevSrvsID:4242");
    info.devnode = QStringLiteral("/dev/hidraw-bt");
    info.vendorID = 0x046D;
    info.productID = 0xB025;
    info.declaresHIDPPReports = true;
    SimHIDPPNodeDirectory nodes;
    auto node = SimHIDPPNode::makeWiredDevice(info, device);
    nodes.attach(node);

    put(QStringLiteral("MX Anywhere 3"), QStringLiteral("F0:11:22:33:44:55"), 0xB025, true, 70);
    BluezDeviceDirectory directory(client);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ManualHIDPPWaitClock waitClock(clock);
    BLEHIDPPChannel channel({&directory, &nodes, &scheduler, &waitClock, {}}, true);
    channel.registerDevice(QStringLiteral("MX Anywhere 3"));
    ASSERT_TRUE(channel.isReady(QStringLiteral("MX Anywhere 3")));
    BLEHIDPPOperations operations(channel);
    EXPECT_EQ(operations.featureIndex(QStringLiteral("MX Anywhere 3"), 0x2201, FeatureIndexUse::read),
              dpiIndex);
    ASSERT_FALSE(node->writtenReports().empty());
    EXPECT_EQ(node->writtenReports().front()[1], 0xFF) << "addressed to the device itself";

    // BlueZ reports the mouse gone: the link goes down, no request reaches the node any more.
    announce(QStringLiteral("F0:11:22:33:44:55"), {{QStringLiteral("Connected"), false}});
    QTRY_VERIFY_WITH_TIMEOUT(!channel.isReady(QStringLiteral("MX Anywhere 3")), 5000);
    EXPECT_EQ(channel.machine().snapshot(QStringLiteral("mx anywhere 3"))->lastFailure,
              QStringLiteral("unexpectedDisconnect"));
}

TEST_F(BluezFixture, SimilarNamesNeverGetEachOthersBatteryLevels) {
    put(QStringLiteral("x 3"), QStringLiteral("F0:00:00:00:00:03"), 0xB023, true, 30);
    put(QStringLiteral("x 3s"), QStringLiteral("F0:00:00:00:00:04"), 0xB037, true, 90);
    BluezDeviceDirectory directory(client);
    const auto samples = BluetoothBatteryReader::read(directory);
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(BluetoothBatteryReader::levelFor(QStringLiteral("x 3"), samples), 30);
    EXPECT_EQ(BluetoothBatteryReader::levelFor(QStringLiteral("X 3S"), samples), 90);
    EXPECT_EQ(BluetoothBatteryReader::levelFor(QStringLiteral("x"), samples), std::nullopt) << "ambiguous";
    EXPECT_EQ(BluetoothBatteryReader::levelFor(QString(), samples), std::nullopt);
}

// From BlueZ to the device manager: a Bluetooth LE mouse that BlueZ has connected is announced by the
// HID layer; the manager registers it, its HID++ link comes up over the hidraw node, and the battery
// level BlueZ reads lands on its record, also when BlueZ reports a new level later.
struct BluezManagerFixture : velmora::devicetest::MouseDeviceManagerTest, BluezBus {
    void SetUp() override {
        if (!bus.ok()) FAIL() << bus.problem().toStdString();
        ASSERT_TRUE(start());
    }
    void TearDown() override { stop(); }
    std::optional<MouseDevice> record(const QString& id) const {
        for (const auto& device : manager->connectedDevices())
            if (device.id == id) return device;
        return std::nullopt;
    }
};

TEST_F(BluezManagerFixture, ABlueZMouseReachesTheManagerWithItsLinkAndBattery) {
    auto device = std::make_shared<SimHIDPPDevice>(QStringLiteral("MX Anywhere 3"));
    const std::uint8_t controls = device->addFeature(0x1B04);
    HIDPPNodeInfo info;
    info.path = QStringLiteral("DevSrvsID:4243");
    info.devnode = QStringLiteral("/dev/hidraw-bt");
    info.vendorID = 0x046D;
    info.productID = 0xB025;
    info.declaresHIDPPReports = true;
    SimHIDPPNodeDirectory nodes;
    nodes.attach(SimHIDPPNode::makeWiredDevice(info, device));
    put(QStringLiteral("MX Anywhere 3"), QStringLiteral("F0:11:22:33:44:55"), 0xB025, true, 70);
    put(QStringLiteral("MX Anywhere 3S"), QStringLiteral("F0:11:22:33:44:56"), 0xB037, true, 20);

    BluezDeviceDirectory directory(client);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ManualHIDPPWaitClock waitClock(clock);
    CapabilityRegistry capabilities;
    BLEMouseRuntime::Environment env;
    env.manager = manager.get();
    env.bluetooth = &directory;
    env.capabilities = &capabilities;
    env.channel = {nullptr, &nodes, &scheduler, &waitClock, {}};
    BLEMouseRuntime ble(env);
    // The Bluetooth LE runtime alone does the device work.
    manager->setHIDPPDeviceWork(nullptr);
    manager->setGamingDeviceWork(nullptr);
    manager->setBluetoothDeviceWork(&ble);

    // The HID layer announces the mouse BlueZ connected.
    manager->deviceConnected(
        velmora::devicetest::mouse(0x046D, 0xB025, "MX Anywhere 3", 11, "F0-11-22-33-44-55", "Bluetooth"));
    ASSERT_EQ(manager->connectedDevices().size(), 1u);
    const MouseDevice mouse = manager->connectedDevices().front();
    EXPECT_EQ(mouse.transportTypeRaw, QStringLiteral("ble"));
    ASSERT_TRUE(ble.devices()->isRegistered(mouse.id));
    // Its link is keyed by the address the HID layer gave, not by the name.
    EXPECT_EQ(ble.devices()->linkName(mouse.id), QStringLiteral("@f0:11:22:33:44:55"));
    ASSERT_TRUE(ble.channel()->isReady(QStringLiteral("@f0:11:22:33:44:55")));
    EXPECT_EQ(record(mouse.id)->batteryLevel, 70) << "never the 20 of the similar name";
    EXPECT_TRUE(capabilities.capabilities(mouse.logicalDeviceID).count(DeviceCapability::batteryReadable));
    // Its link carries HID++ to the mouse: the controls preparation of diverted buttons reaches it.
    const auto prep = ble.devices()->prepareBLEDivertedPoll(mouse.id, {0x00C3});
    ASSERT_EQ(prep.prep, BLEHIDPPDevices::PollPrep::ready);
    EXPECT_EQ(prep.context->controlsFeatureIndex, controls);

    // BlueZ reads a new level: the record follows.
    announce(QStringLiteral("F0:11:22:33:44:55"),
             {{QStringLiteral("Percentage"), QVariant::fromValue(uchar(64))}},
             QStringLiteral("org.bluez.Battery1"));
    QTRY_COMPARE_WITH_TIMEOUT(record(mouse.id)->batteryLevel.value_or(0), 64, 5000);

    // The mouse goes: its link registration and keys go with it.
    manager->deviceDisconnected(mouse.id);
    EXPECT_FALSE(ble.devices()->isRegistered(mouse.id));
    manager->setBluetoothDeviceWork(nullptr);
}

#include "BluezDeviceDirectory_test.moc"
