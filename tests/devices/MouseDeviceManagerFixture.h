#pragma once

#include "DeviceTestSupport.h"

#include "core/NotificationCenter.h"
#include "core/Notifications.h"
#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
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

// A device manager over a simulated HID manager, private defaults and store, whose every hook
// appends its name (and argument) to `calls`.
class MouseDeviceManagerTest : public ::testing::Test {
protected:
    MouseDeviceManagerTest() {
        database.load();
        topology = ScopedObserver(notifications, Notifications::mouseDeviceTopologyChanged,
                                  [this](const Notification&) { calls << "topology"; });
        manager = std::make_unique<MouseDeviceManager>(environment());
        QObject::connect(manager.get(), &MouseDeviceManager::connectedDevicesChanged,
                         [this] { ++listChanges; });
    }

    MouseDeviceManager::Environment environment() {
        MouseDeviceManager::Environment env;
        env.hidManager = &hid;
        env.identities = &identities;
        env.database = &database;
        env.repository = &repository;
        env.notifications = &notifications;
        auto& s = env.system;
        s.loadMappings = [this](const MouseDevice& d) { calls << "loadMappings:" + d.id; };
        s.unregisterDeviceMappings = record("unregisterDeviceMappings");
        s.cancelComposedSessions = record("cancelComposedSessions");
        s.resetSessions = record0("resetSessions");
        s.forceReleaseModifierHolds = record("forceReleaseModifierHolds");
        s.releaseVirtualButtons = record("releaseVirtualButtons");
        s.releaseAllVirtualButtons = record0("releaseAllVirtualButtons");
        s.acquireRawHIDMonitor = [this] { ++rawMonitorUses; };
        s.releaseRawHIDMonitor = [this] { --rawMonitorUses; };
        s.clearRoutingCache = record0("clearRoutingCache");
        auto& h = env.hooks;
        h.resetReceiverReadiness = record("resetReceiverReadiness");
        h.refreshReceiverReadiness = record0("refreshReceiverReadiness");
        h.updateCapabilities = recordDevice("updateCapabilities");
        h.refreshBluetoothBatteries = record0("refreshBluetoothBatteries");
        h.registerBLEStableID = recordDevice("registerBLEStableID");
        h.logitechBLEDeviceConnected = recordDevice("logitechBLEDeviceConnected");
        h.refreshDivertReaders = record0("refreshDivertReaders");
        h.seedReceiverReadiness = record("seedReceiverReadiness");
        h.refreshWiredGSeriesBinding = [this](const MouseDevice& d, const HIDDevicePtr&) {
            calls << "refreshWiredGSeriesBinding:" + d.id;
        };
        h.invalidateUSBSessionsOnDeviceChange = record0("invalidateUSBSessionsOnDeviceChange");
        h.cancelDeviceWork = record("cancelDeviceWork");
        h.forgetReceiverState = recordDevice("forgetReceiverState");
        h.releaseDeviceResources = [this](const MouseDevice& d, bool shared) {
            calls << "releaseDeviceResources:" + d.id + (shared ? ":shared" : "");
        };
        h.unregisterBLEStableID = recordDevice("unregisterBLEStableID");
        h.refreshReceiverBatteries = record0("refreshReceiverBatteries");
        h.suspendDeviceWork = record0("suspendDeviceWork");
        h.reevaluateGSeriesCapture = record0("reevaluateGSeriesCapture");
        h.resumeDPI = record("resumeDPI");
        h.giveUpGSeriesCapture = record0("giveUpGSeriesCapture");
        h.recheckBLEWheelSupportAfterWake = recordDevice("recheckBLEWheelSupportAfterWake");
        return env;
    }

    std::function<void()> record0(const QString& name) {
        return [this, name] { calls << name; };
    }
    std::function<void(const QString&)> record(const QString& name) {
        return [this, name](const QString& argument) { calls << name + ":" + argument; };
    }
    std::function<void(const MouseDevice&)> recordDevice(const QString& name) {
        return [this, name](const MouseDevice& d) { calls << name + ":" + d.id; };
    }

    QStringList connectedIDs() const {
        QStringList ids;
        for (const auto& device : manager->connectedDevices())
            ids << device.id;
        return ids;
    }
    // Runs the posted HID callbacks, including the hops they post in turn.
    static void drain() {
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
    }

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
    std::unique_ptr<MouseDeviceManager> manager;
    QStringList calls;
    int listChanges = 0;
    int rawMonitorUses = 0;
};

} // namespace velmora::devicetest
