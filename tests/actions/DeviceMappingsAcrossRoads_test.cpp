#include "DispatcherFixture.h"

#include "devices/DeviceAdmission.h"
#include "devices/DeviceIdentityService.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseDeviceManager.h"
#include "devices/MouseDeviceManagerHost.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/MouseProfileBindingStore.h"
#include "devices/ReceiverIdentityStore.h"
#include "platform/Platform.h"
#include "platform/sim/SimHIDManager.h"
#include "platform/sim/SimMediaKeyPoster.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// How a road hands a mouse to the device manager. The evdev road (and X11 where the device's node is
// known) reads the bus from sysfs: a USB mouse carries its transport and the USB device above it. The
// X11 road without the node knows only what XInput tells: vendor, product and name.
enum class Road { evdev, x11 };

SimMediaKeyPoster& postedKeys() {
    return static_cast<SimMediaKeyPoster&>(*Platform::current().mediaKeyPoster);
}

struct RoadMouse {
    int vendor;
    int product;
    const char* name;
    const char* serial; // "" for none
    std::uint64_t usbDevice;
};

const RoadMouse roadAcme{0x1234, 0x5678, "Acme USB Mouse", "", 1};
const RoadMouse roadAcmeTwin{0x1234, 0x5678, "Acme USB Mouse", "", 2}; // the same model on another port
const RoadMouse roadAcmeWithSerial{0x1234, 0x5678, "Acme USB Mouse", "SN1", 1};
const RoadMouse roadLogitech{0x046d, 0xc077, "Logitech USB Optical Mouse", "", 3};

std::shared_ptr<SimHIDDevice> onRoad(const RoadMouse& m, Road road, std::uint64_t registry = 40) {
    auto device = SimHIDDevice::mouse(m.vendor, m.product, QString::fromLatin1(m.name), registry);
    device->properties.remove(QStringLiteral("Transport"));
    device->usbHost = std::nullopt;
    if (*m.serial) device->properties.insert(QStringLiteral("SerialNumber"), QString::fromLatin1(m.serial));
    if (road == Road::evdev) {
        device->properties.insert(QStringLiteral("Transport"), QStringLiteral("USB"));
        device->usbHost = m.usbDevice;
    }
    return device;
}

// The device manager's admission and identity, over private defaults.
class AcrossRoads : public DispatcherFixture {
protected:
    AcrossRoads() { database.load(); }

    MouseDevice admitted(const RoadMouse& m, Road road) {
        const auto device = makeMouseDevice(*onRoad(m, road), identities, database);
        EXPECT_TRUE(device);
        return device.value_or(MouseDevice{});
    }
    void clearStore() {
        dispatcher->unregisterAllMappings();
        for (auto& row : context.fetch<ActionMapping>())
            context.remove(row);
        context.save();
    }
    std::vector<QString> storedDeviceIDs() {
        std::vector<QString> ids;
        for (const auto& row : context.fetch<ActionMapping>())
            ids.push_back(row.deviceID.value_or(QString()));
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    DeviceIdentityService identities{defaults};
    MouseProfileBindingStore bindings{defaults};
    ReceiverIdentityStore receivers{defaults};
    MouseDeviceDatabase database{dir.path() + QStringLiteral("/MouseDatabase.json"), bindings, receivers};
};

TEST_F(AcrossRoads, ARowStoredUnderEitherRoadsIdBindsTheSameMouseButNeverAnotherOne) {
    struct Case {
        const char* storedID;
        Road road;
        const RoadMouse* mouse;
        bool binds;
    };
    const Case cases[] = {
        // The X11 road's id of a mouse without serial number, and the evdev road's.
        {"4660:22136:", Road::evdev, &roadAcme, true},
        {"4660:22136:", Road::x11, &roadAcme, true},
        {"mouse:4660:22136:acme usb mouse", Road::evdev, &roadAcme, true},
        {"mouse:4660:22136:acme usb mouse", Road::x11, &roadAcme, true},
        // The evdev road tells two mice of one model apart by their USB device; X11 without the node
        // cannot, so it binds neither from such a row.
        {"4660:22136:usb:1", Road::evdev, &roadAcme, true},
        {"4660:22136:usb:1", Road::evdev, &roadAcmeTwin, false},
        {"4660:22136:usb:1", Road::x11, &roadAcme, false},
        {"4660:22136:usb:2", Road::evdev, &roadAcme, false},
        // Another model, another name.
        {"4660:22137:", Road::evdev, &roadAcme, false},
        {"mouse:4660:22137:acme usb mouse", Road::x11, &roadAcme, false},
        {"mouse:4660:22136:other mouse", Road::evdev, &roadAcme, false},
        {"mouse:4660:22136:other mouse", Road::x11, &roadAcme, false},
        // A serial number names the mouse alike on both roads; the bare model id was never its id.
        {"4660:22136:SN1", Road::evdev, &roadAcmeWithSerial, true},
        {"4660:22136:SN1", Road::x11, &roadAcmeWithSerial, true},
        {"mouse:4660:22136:SN1", Road::x11, &roadAcmeWithSerial, true},
        {"4660:22136:SN2", Road::evdev, &roadAcmeWithSerial, false},
        {"4660:22136:", Road::evdev, &roadAcmeWithSerial, false},
        {"4660:22136:", Road::x11, &roadAcmeWithSerial, false},
        // A serial-less Logitech USB mouse is a receiver where the bus is known, a plain mouse where not.
        {"receiver:1133:49271:logitech usb optical mouse", Road::evdev, &roadLogitech, true},
        {"receiver:1133:49271:logitech usb optical mouse", Road::x11, &roadLogitech, true},
        {"mouse:1133:49271:logitech usb optical mouse", Road::evdev, &roadLogitech, true},
        {"mouse:1133:49271:logitech usb optical mouse", Road::x11, &roadLogitech, true},
        {"1133:49271:", Road::evdev, &roadLogitech, true},
        {"1133:49271:", Road::x11, &roadLogitech, true},
        {"receiver:1133:49271:other receiver", Road::x11, &roadLogitech, false},
    };
    for (const auto& c : cases) {
        const QString label =
            QStringLiteral("%1 on %2, usb device %3")
                .arg(QString::fromLatin1(c.storedID),
                     c.road == Road::evdev ? QStringLiteral("evdev") : QStringLiteral("x11"))
                .arg(c.mouse->usbDevice);
        const ActionMapping row = stored(mouseMapping(clickJson(3), QString::fromLatin1(c.storedID)));
        const MouseDevice device = admitted(*c.mouse, c.road);
        dispatcher->loadMappings(device);
        EXPECT_EQ(dispatcher->isRegistered(*row.id), c.binds) << label.toStdString();
        // A bound row routes under the mouse's own logical id, whatever id it is stored under.
        if (const auto* handler = monitor->handlers().find(*row.id); c.binds && handler) {
            EXPECT_EQ(handler->routing.deviceID, device.logicalDeviceID) << label.toStdString();
        }
        clearStore();
    }
}

// The other road's row is bound as stored: an older build there still finds it under its own id.
// Where both roads' rows bind one trigger, this road's own row is the one that runs.
TEST_F(AcrossRoads, TheOtherRoadsRowsStayAsStoredAndThisRoadsOwnRowWinsATrigger) {
    const MouseDevice device = admitted(roadLogitech, Road::evdev);
    ASSERT_EQ(device.logicalDeviceID, QStringLiteral("receiver:1133:49271:logitech usb optical mouse"));
    const ActionMapping x11Row =
        stored(mouseMapping(clickJson(3), QStringLiteral("mouse:1133:49271:logitech usb optical mouse")));
    const ActionMapping x11Only =
        stored(mouseMapping(clickJson(4), QStringLiteral("mouse:1133:49271:logitech usb optical mouse")));
    const ActionMapping ownRow = stored(mouseMapping(clickJson(3), device.logicalDeviceID));
    const ActionMapping physicalRow = stored(mouseMapping(clickJson(5), device.id)); // moves, as before

    dispatcher->loadMappings(device);
    EXPECT_TRUE(dispatcher->isRegistered(*ownRow.id));
    EXPECT_FALSE(dispatcher->isRegistered(*x11Row.id)) << "the other road's row took this road's trigger";
    EXPECT_TRUE(dispatcher->isRegistered(*x11Only.id));
    EXPECT_TRUE(dispatcher->isRegistered(*physicalRow.id));
    EXPECT_EQ(storedDeviceIDs(),
              (std::vector<QString>{QStringLiteral("mouse:1133:49271:logitech usb optical mouse"),
                                    QStringLiteral("mouse:1133:49271:logitech usb optical mouse"),
                                    device.logicalDeviceID, device.logicalDeviceID}));
    // Unloaded by the mouse's own ids, nothing of the other road's rows stays behind.
    dispatcher->unregisterDeviceMappings(device.logicalDeviceID);
    EXPECT_TRUE(monitor->handlers().empty());
    EXPECT_EQ(dispatcher->registrationCount(), 0u);
}

// The device manager on the simulated HID manager, its mice's mappings loaded by the real dispatcher.
class DeviceManagerAndDispatcher : public AcrossRoads {
protected:
    struct Host final : MouseDeviceManagerHost {
        explicit Host(ActionDispatcher& dispatcher) : dispatcher(dispatcher) {}
        void loadMappings(const MouseDevice& device) override { dispatcher.loadMappings(device); }
        void unregisterDeviceMappings(const QString& id) override { dispatcher.unregisterDeviceMappings(id); }
        void cancelComposedSessions(const QString&) override {}
        void resetSessions() override {}
        void forceReleaseModifierHolds(const QString&) override {}
        void releaseVirtualButtons(const QString&) override {}
        void releaseAllVirtualButtons() override {}
        void acquireRawHIDMonitor() override {}
        void releaseRawHIDMonitor() override {}
        void clearRoutingCache() override {}
        ActionDispatcher& dispatcher;
    };

    std::unique_ptr<MouseDeviceManager> startManager() {
        MouseDeviceManager::Environment env;
        env.hidManager = &hid;
        env.identities = &identities;
        env.database = &database;
        env.repository = &repository;
        env.notifications = &notifications;
        env.host = &host;
        auto manager = std::make_unique<MouseDeviceManager>(env);
        EXPECT_TRUE(manager->start());
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        return manager;
    }

    SimHIDManager hid;
    MouseDeviceRepository repository{context};
    Host host{*dispatcher};
};

TEST_F(DeviceManagerAndDispatcher, AMappingMadeOnOneRoadRunsWhenTheMouseArrivesOnTheOther) {
    struct Case {
        const char* name;
        QString storedID;
        Road road;
    };
    const Case cases[] = {
        {"stored on X11, mouse on evdev", QStringLiteral("4660:22136:"), Road::evdev},
        {"stored on evdev, mouse on X11", QStringLiteral("mouse:4660:22136:acme usb mouse"), Road::x11},
    };
    for (const auto& c : cases) {
        const ActionMapping row = stored(mouseMapping(clickJson(2), c.storedID));
        auto mouse = onRoad(roadAcme, c.road);
        hid.attach(mouse);
        auto manager = startManager();
        ASSERT_EQ(manager->connectedDevices().size(), 1u) << c.name;
        ASSERT_TRUE(dispatcher->isRegistered(*row.id)) << c.name;
        const std::size_t posted = postedKeys().posted.size();
        EXPECT_FALSE(fireClick(*row.id).error) << c.name;
        EXPECT_GT(postedKeys().posted.size(), posted) << c.name << ": the mapped action did not run";

        hid.detach(mouse);
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        EXPECT_TRUE(manager->connectedDevices().empty()) << c.name;
        EXPECT_FALSE(dispatcher->isRegistered(*row.id)) << c.name << ": the mapping outlived its mouse";
        manager.reset();
        clearStore();
    }
}

// Per-mouse settings chosen on one road are there on the other: the new record starts from the one
// the other road keeps, which stays for that road.
TEST_F(DeviceManagerAndDispatcher, SettingsChosenOnOneRoadAreTheOnesTheOtherRoadStartsFrom) {
    const QString x11ID = QStringLiteral("mouse:1133:49271:logitech usb optical mouse");
    repository.ensureDevice(x11ID, {x11ID}, 1133, 49271, QString(),
                            QStringLiteral("Logitech USB Optical Mouse"));
    ASSERT_TRUE(repository.setPointerSpeed(1.7, x11ID));
    ASSERT_TRUE(repository.setUserDPI(1600, x11ID));
    ASSERT_TRUE(repository.saveMappings({{3, QStringLiteral("back")}}, x11ID));

    hid.attach(onRoad(roadLogitech, Road::evdev));
    auto manager = startManager();
    ASSERT_EQ(manager->connectedDevices().size(), 1u);
    const QString evdevID = manager->connectedDevices().front().logicalDeviceID;
    ASSERT_NE(evdevID, x11ID);
    const auto record = repository.fetchDevice(evdevID);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->pointerSpeed, 1.7);
    EXPECT_EQ(record->userDPI, 1600);
    EXPECT_EQ(repository.loadMappings(evdevID),
              (std::map<std::int32_t, QString>{{3, QStringLiteral("back")}}));

    // The other road's record is left as it was, and a choice made here stays here.
    ASSERT_TRUE(repository.setUserDPI(800, evdevID));
    EXPECT_EQ(repository.fetchDevice(x11ID)->userDPI, 1600);
    EXPECT_EQ(repository.loadMappings(x11ID), (std::map<std::int32_t, QString>{{3, QStringLiteral("back")}}));
    // An existing record is never overwritten by the other road's.
    manager.reset();
    auto again = startManager();
    EXPECT_EQ(repository.fetchDevice(evdevID)->userDPI, 800);
}

} // namespace
