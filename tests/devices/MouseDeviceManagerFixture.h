/*
 * Runs a device manager without hardware and keeps a record of what it asks of the rest of the
 * program. A single recorder stands behind all four interfaces the manager calls, and the topology
 * notification is written to the same list, so the order between subsystems can be checked. A test
 * attaches mice to the simulated HID manager, starts the device manager, lets posted callbacks run
 * and compares the list. Lookups, storage and notifications use real objects on a temporary
 * directory.
 */
#pragma once

#include "DeviceTestSupport.h"

#include "core/Notifications.h"
#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
#include "core_kit/NotificationCenter.h"
#include "devices/DeviceIdentityService.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseDeviceManager.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/MouseProfileBindingStore.h"
#include "devices/ReceiverIdentityStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::devicetest {

// Every call the device manager makes into the program and the subsystems around it, appended to
// `calls` by name (and argument); the raw monitor's uses are counted.
class RecordingDeviceSurroundings final : public MouseDeviceManagerHost,
                                          public HIDPPDeviceWork,
                                          public GamingDeviceWork,
                                          public BluetoothDeviceWork {
public:
    // Keeps references only, so the list and the counter must be declared before the recorder and
    // outlive it.
    RecordingDeviceSurroundings(QStringList& calls, int& rawMonitorUses)
        : calls_(calls), rawMonitorUses_(rawMonitorUses) {}

    // The program.
    void loadMappings(const MouseDevice& d) override { add("loadMappings", d); }
    // In the connection tests this id and those for composed sessions and virtual buttons are
    // logical ids, while calls that take a MouseDevice are recorded with its runtime id.
    void unregisterDeviceMappings(const QString& id) override { add("unregisterDeviceMappings", id); }
    void cancelComposedSessions(const QString& id) override { add("cancelComposedSessions", id); }
    void resetSessions() override { add("resetSessions"); }
    void forceReleaseModifierHolds(const QString& reason) override {
        add("forceReleaseModifierHolds", reason);
    }
    void releaseVirtualButtons(const QString& id) override { add("releaseVirtualButtons", id); }
    void releaseAllVirtualButtons() override { add("releaseAllVirtualButtons"); }
    // Counts up here and down on release, so the value is the number of uses still held: 0 when
    // they balance. These calls never show in the list.
    void acquireRawHIDMonitor() override { ++rawMonitorUses_; }
    void releaseRawHIDMonitor() override { --rawMonitorUses_; }
    void clearRoutingCache() override { add("clearRoutingCache"); }
    // HID++.
    void resetReceiverReadiness(const QString& id) override { add("resetReceiverReadiness", id); }
    void refreshReceiverReadiness() override { add("refreshReceiverReadiness"); }
    void updateCapabilities(const MouseDevice& d) override { add("updateCapabilities", d); }
    void refreshDivertReaders() override { add("refreshDivertReaders"); }
    void seedReceiverReadiness(const QString& id) override { add("seedReceiverReadiness", id); }
    void invalidateUSBSessionsOnDeviceChange() override { add("invalidateUSBSessionsOnDeviceChange"); }
    void cancelDeviceWork(const QString& id) override { add("cancelDeviceWork", id); }
    void forgetReceiverState(const MouseDevice& d) override { add("forgetReceiverState", d); }
    void refreshReceiverBatteries() override { add("refreshReceiverBatteries"); }
    void suspendDeviceWork() override { add("suspendDeviceWork"); }
    void resumeDPI(const QString& reason) override { add("resumeDPI", reason); }
    // Gaming mice.
    void refreshWiredBinding(const MouseDevice& d, const HIDDevicePtr&) override {
        add("refreshWiredGSeriesBinding", d);
    }
    void reevaluateCapture() override { add("reevaluateGSeriesCapture"); }
    void deviceReleased(const MouseDevice& d) override { add("releaseGamingDevice", d); }
    void giveUp() override { add("giveUpGSeriesCapture"); }
    void forgetAfterLinkDrop(const MouseDevice& d) override { add("forgetGSeriesDevice", d); }
    void retryAfterOnline(const MouseDevice& d) override { add("retryGSeriesCaptureAfterOnline", d); }
    // Bluetooth LE.
    void registerStableID(const MouseDevice& d) override { add("registerBLEStableID", d); }
    void unregisterStableID(const MouseDevice& d) override { add("unregisterBLEStableID", d); }
    void refreshBatteries() override { add("refreshBluetoothBatteries"); }
    // Recorded with its subsystem in the name, since deviceConnected alone would look like the
    // manager's own method.
    void deviceConnected(const MouseDevice& d) override { add("logitechBLEDeviceConnected", d); }
    void releaseDevice(const MouseDevice& d) override { add("releaseBluetoothDevice", d); }
    void recheckWheelSupportAfterWake(const MouseDevice& d) override {
        add("recheckBLEWheelSupportAfterWake", d);
    }

private:
    void add(const QString& name) { calls_ << name; }
    // Name and argument are joined by a colon, so the id "1133:50475:" gives
    // "loadMappings:1133:50475:", with the trailing colon belonging to the id.
    void add(const QString& name, const QString& argument) { calls_ << name + ":" + argument; }
    void add(const QString& name, const MouseDevice& d) { add(name, d.id); }

    QStringList& calls_;
    int& rawMonitorUses_;
};

// A device manager over a simulated HID manager, private defaults and store, with every call it makes
// around it recorded in `calls`.
class MouseDeviceManagerTest : public ::testing::Test {
protected:
    MouseDeviceManagerTest() {
        // No file has been written to the new directory, so this leaves the database empty and
        // mice in these tests get no shipped profile.
        database.load();
        // Observes before the manager exists, so that no topology notification can be missed.
        topology = ScopedObserver(notifications, Notifications::mouseDeviceTopologyChanged,
                                  [this](const Notification&) { calls << "topology"; });
        // Built in the constructor body, because the environment takes the addresses of members
        // that must all exist by then.
        manager = std::make_unique<MouseDeviceManager>(environment());
        QObject::connect(manager.get(), &MouseDeviceManager::connectedDevicesChanged,
                         [this] { ++listChanges; });
    }

    // Hands out plain pointers into the fixture, so a manager built from it must be gone before
    // these members are. The recorder fills the last four roles at once.
    MouseDeviceManager::Environment environment() {
        MouseDeviceManager::Environment env;
        env.hidManager = &hid;
        env.identities = &identities;
        env.database = &database;
        env.repository = &repository;
        env.notifications = &notifications;
        env.host = &surroundings;
        env.hidpp = &surroundings;
        env.gaming = &surroundings;
        env.bluetooth = &surroundings;
        return env;
    }

    // Keeps the manager's own order, so tests that compare the list also fix the order of the
    // mice.
    QStringList connectedIDs() const {
        QStringList ids;
        for (const auto& device : manager->connectedDevices())
            ids << device.id;
        return ids;
    }
    // Runs the posted HID callbacks, including the hops they post in turn.
    static void drain() {
        // One round may not be enough, since a callback can post another while it runs. The fixed
        // number also ends the loop if callbacks go on posting.
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
    }

    // The order of declaration is part of the setup: what is used stands above what uses it, and
    // destruction runs the other way.
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    DeviceIdentityService identities{defaults};
    MouseProfileBindingStore bindings{defaults};
    ReceiverIdentityStore receivers{defaults};
    MouseDeviceDatabase database{dir.path() + "/MouseDatabase.json", bindings, receivers};
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    MouseDeviceRepository repository{persistence.viewContext()};
    NotificationCenter notifications;
    ScopedObserver topology;
    SimHIDManager hid;
    // Must stay above the recorder, which holds a reference to it.
    QStringList calls;
    int listChanges = 0;
    int rawMonitorUses = 0;
    RecordingDeviceSurroundings surroundings{calls, rawMonitorUses};
    // Declared last so that it is destroyed first, while everything its environment points to is
    // still alive.
    std::unique_ptr<MouseDeviceManager> manager;
};

} // namespace velmora::devicetest
