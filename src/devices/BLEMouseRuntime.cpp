/*
 * Connects the Bluetooth LE mice of the device manager with the battery registry, the HID++ link
 * and the capability snapshots. A change in the Bluetooth directory goes to the channel first;
 * then the samples are read, the registry assigns them to devices, and changed levels are written
 * back through the manager. The link objects are optional, so each use tests them for null.
 */
#include "devices/BLEMouseRuntime.h"

#include "devices/CapabilityRegistry.h"
#include "hidpp/BluetoothBatteryReader.h"
#include "platform/BluetoothDeviceDirectory.h"

namespace velmora {

namespace {
constexpr std::int64_t bleRuntimeLogitechVendorID = 0x046D;
} // namespace

BLEMouseRuntime::BLEMouseRuntime(Environment environment) : env_(std::move(environment)) {
    Q_ASSERT(env_.manager);
    if (!env_.bluetooth) return;
    env_.channel.bluetooth = env_.bluetooth;
    // Lacking one of these there is no HID++ link, but the handler below is still set and battery
    // levels keep working.
    if (env_.channel.nodes && env_.channel.scheduler && env_.channel.waitClock) {
        channel_ = std::make_unique<BLEHIDPPChannel>(env_.channel, env_.displayAwake);
        devices_ = std::make_unique<BLEHIDPPDevices>(*channel_);
    }
    // One handler for both: the link follows BlueZ's connection state, the devices its levels.
    env_.bluetooth->setChangeHandler([this] {
        if (channel_) channel_->bluetoothChanged();
        refreshBatteries();
    });
}

BLEMouseRuntime::~BLEMouseRuntime() {
    // The handler captures `this`, so it is cleared before anything it uses goes away. devices_
    // was built on *channel_ and therefore goes before it.
    if (env_.bluetooth) env_.bluetooth->setChangeHandler({});
    devices_.reset();
    channel_.reset();
}

void BLEMouseRuntime::registerStableID(const MouseDevice& device) {
    registry_.registerDevice(device);
}

void BLEMouseRuntime::unregisterStableID(const MouseDevice& device) {
    registry_.unregisterDevice(device);
}

void BLEMouseRuntime::deviceConnected(const MouseDevice& device) {
    // The device id keys the registration; the link is the mouse's Bluetooth address (its serial
    // number), or its advertised name when the system gave no address.
    if (devices_) devices_->prepareBLEDevice(device.id, device.deviceName, device.serialNumber);
    // Runs after the link is prepared, but also when devices_ is null, so the callback cannot
    // count on a link.
    if (env_.logitechMouseConnected) env_.logitechMouseConnected(device);
}

void BLEMouseRuntime::releaseDevice(const MouseDevice& device) {
    if (device.vendorID != bleRuntimeLogitechVendorID || device.transportTypeRaw != QStringLiteral("ble"))
        return;
    if (devices_) devices_->releaseBLEDevice(device.id);
}

void BLEMouseRuntime::recheckWheelSupportAfterWake(const MouseDevice& device) {
    if (env_.logitechWheelSupportRecheck) env_.logitechWheelSupportRecheck(device);
}

void BLEMouseRuntime::refreshBatteries() {
    if (!env_.bluetooth) return;
    const auto samples = BluetoothBatteryReader::read(*env_.bluetooth);
    if (!samples.empty()) batteryUpdated(samples);
}

void BLEMouseRuntime::batteryUpdated(const std::vector<BluetoothBatterySample>& samples) {
    // A copy of the list: the registry's indices refer to it, and it stays as it was while the
    // loop changes the manager's own records.
    const std::vector<MouseDevice> connected = env_.manager->connectedDevices();
    for (const auto& [index, level] : registry_.batteryUpdates(samples, connected)) {
        const MouseDevice& device = connected[index];
        // An unchanged level causes neither a manager update nor a new capability snapshot.
        if (device.batteryLevel == level) continue;
        env_.manager->updateConnectedDevice(
            device.id, [level = level](MouseDevice& record) { record.batteryLevel = level; });
        if (!env_.capabilities) continue;
        // `device` still holds the old level, so the record is fetched again for the snapshot to
        // reflect the new one. `false` loses nothing, as a resolved identity matters only for mice
        // on a USB receiver.
        for (const MouseDevice& updated : env_.manager->connectedDevices())
            if (updated.id == device.id) env_.capabilities->update(updated, false);
    }
}

void BLEMouseRuntime::setDisplayAwake(bool awake) {
    if (channel_) channel_->setDisplayAwake(awake);
}

} // namespace velmora
