// The connection sequence of MouseDeviceManager: admit, record runtime ids, publish once, store and bind.
#include "core/AppLog.h"
#include "devices/DeviceIdentityService.h"
#include "devices/HexText.h"
#include "devices/MouseDeviceManager.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/MouseTransportType.h"

#include <QStringList>

namespace velmora {

namespace {

// These spell out raw values that are compared with transportTypeRaw, so they must stay equal to
// what toString(MouseTransportType) yields. A difference would raise no error; the receiver, wired
// and BLE branches below would just stop being taken.
const QString kUSBReceiver = QStringLiteral("usbReceiver");
const QString kUSBWired = QStringLiteral("usbWired");
const QString kBLE = QStringLiteral("ble");

// Buttons 0, 1 and 2 give "[0, 1, 2]".
QString buttonList(const std::vector<std::int64_t>& buttons) {
    QStringList parts;
    for (auto button : buttons)
        parts << QString::number(button);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Zero is treated as no id, so it is neither recorded nor taken as a match between two devices.
std::optional<std::uint64_t> serviceRegistryID(const HIDDevice& hidDevice) {
    const auto id = hidDevice.registryID();
    if (!id || *id == 0) return std::nullopt;
    return id;
}

} // namespace

void MouseDeviceManager::deviceConnected(const HIDDevicePtr& hidDevice) {
    if (!hidDevice) return;
    auto device = makeMouseDevice(*hidDevice);
    if (!device) return;
    // Must run before recordRuntimeIDs(), which stores the newcomer's USB host under device->id.
    // In the other order the stored host would already be the newcomer's own, and the two
    // receivers would look like one.
    disambiguateReceiverNewcomer(*device, *hidDevice);
    const ReceiverBookkeeping bookkeeping = recordRuntimeIDs(*device, *hidDevice);
    // An id that already has a logical id counts as published, so a further announcement under it
    // does not add a second entry to connectedDevices_.
    if (logicalDeviceID(device->id)) {
        // A re-announcement: only receiver bookkeeping and the wired gaming-mouse binding are refreshed.
        if (bookkeeping.registryChanged) {
            // Readiness is thrown away only when the slot or the USB host changed. A new service
            // id alone, on the same host and slot, leads just to the refresh below.
            if (bookkeeping.transportChanged && env_.hidpp) env_.hidpp->resetReceiverReadiness(device->id);
            if (env_.hidpp) env_.hidpp->refreshReceiverReadiness();
        }
    } else {
        publish(*device, hidDevice);
    }
    // Reached on both paths; for a new mouse it comes after publish(), when its mappings have been
    // loaded.
    if (device->vendorID == kLogitechVendorID && device->transportTypeRaw == kUSBWired)
        if (env_.gaming) env_.gaming->refreshWiredBinding(*device, hidDevice);
}

// Two receivers of one model without a serial number would share one id; while the first is still
// attached, the newcomer is told apart by its USB device, and its stored data by the port it is plugged
// in (the same again at its next attachment there), so each mouse keeps its own mappings. A receiver
// alone keeps the id it always had.
void MouseDeviceManager::disambiguateReceiverNewcomer(MouseDevice& device, const HIDDevice& hidDevice) const {
    if (device.transportTypeRaw != kUSBReceiver || !device.serialNumber.trimmed().isEmpty() || !session_)
        return;
    const auto host = hidDevice.usbHostRegistryID();
    const auto known = receiverTransportRegistryIDs_.find(device.id);
    // The same host means another announcement from the same USB device, which keeps its id. With
    // host 41 recorded for this id, a newcomer on 41 stops here and one on 57 goes on.
    if (!host || *host == 0 || known == receiverTransportRegistryIDs_.end() || known->second == *host) return;
    const auto service = serviceRegistryID(hidDevice);
    // The recorded host may belong to a receiver that has since been unplugged. Only a device
    // still in the session, on that host and with a service recorded under this very id, shows
    // that the id is in use. A lone receiver that comes back on a new host finds no such device
    // and keeps its plain id.
    for (const auto& other : session_->devices()) {
        if (!other || other->usbHostRegistryID() != known->second) continue;
        const auto otherService = serviceRegistryID(*other);
        // Leaves out the newcomer's own service, which must not count as the other receiver.
        if (!otherService || otherService == service) continue;
        const auto owner = runtimeConnections_.runtimeIDByServiceRegistryID.find(*otherService);
        if (owner == runtimeConnections_.runtimeIDByServiceRegistryID.end() || owner->second != device.id)
            continue;
        // Host 57 turns the id into "<id>:usb:57". Every later step takes the id from the device,
        // so the runtime maps and the published entry use the longer form.
        device.id += QStringLiteral(":usb:") + QString::number(*host);
        const QVariant port = hidDevice.property(QStringLiteral("PhysicalPath"));
        // A missing, blank or non-text port falls back to the host id; the logical id then follows
        // the USB device instead of the port.
        const QString where = port.typeId() == QMetaType::QString && !port.toString().trimmed().isEmpty()
                                  ? port.toString()
                                  : QStringLiteral("usb:") + QString::number(*host);
        // Without the identity service only the runtime id is told apart, and the logical id stays
        // as it was.
        if (env_.identities)
            device.logicalDeviceID = env_.identities
                                         ->resolve({device.vendorID, device.productID, where,
                                                    device.deviceName, MouseTransportType::usbReceiver})
                                         .logicalDeviceID;
        return;
    }
}

// Reports what changed for the caller's re-announcement path. transportChanged is set only
// together with registryChanged, while registryChanged can also be set alone by a new service id.
// Without a service id nothing is recorded.
MouseDeviceManager::ReceiverBookkeeping MouseDeviceManager::recordRuntimeIDs(const MouseDevice& device,
                                                                             const HIDDevice& hidDevice) {
    ReceiverBookkeeping bookkeeping;
    const auto registryID = serviceRegistryID(hidDevice);
    if (!registryID) return bookkeeping;
    // Done for mice of all vendors, since disambiguateReceiverNewcomer() looks up service owners
    // here; the rest is for Logitech receivers.
    runtimeConnections_.record(device.id, *registryID);
    if (device.vendorID != kLogitechVendorID || device.transportTypeRaw != kUSBReceiver) return bookkeeping;
    bookkeeping.registryChanged = setReceiverRegistryID(device.id, *registryID);
    const auto slot = integerProperty(hidDevice, "ReceiverIndex");
    const auto knownSlot = receiverSlots_.find(device.id);
    // Slots 1 to 6 are valid, which also keeps the narrowing to eight bits exact. A slot of 0 or 7
    // is handled like a missing one: a remembered slot is dropped, and that counts as a change.
    if (slot && *slot >= 1 && *slot <= 6) {
        if (knownSlot == receiverSlots_.end() || knownSlot->second != *slot) {
            receiverSlots_[device.id] = static_cast<std::uint8_t>(*slot);
            bookkeeping.registryChanged = true;
            bookkeeping.transportChanged = true;
        }
    } else if (knownSlot != receiverSlots_.end()) {
        receiverSlots_.erase(knownSlot);
        bookkeeping.registryChanged = true;
        bookkeeping.transportChanged = true;
    }
    const auto host = hidDevice.usbHostRegistryID();
    const auto stored = receiverTransportRegistryIDs_.find(device.id);
    // Unlike the slot, a host that cannot be read leaves the remembered one in place.
    if (host && (stored == receiverTransportRegistryIDs_.end() || stored->second != *host)) {
        receiverTransportRegistryIDs_[device.id] = *host;
        bookkeeping.registryChanged = true;
        bookkeeping.transportChanged = true;
    }
    return bookkeeping;
}

void MouseDeviceManager::publish(const MouseDevice& device, const HIDDevicePtr& hidDevice) {
    // The device joins the list before the signal, so a directly connected slot that reads the
    // list finds it. Such a slot runs before storeAndBind(), when the mappings are not loaded yet.
    connectedDevices_.push_back(device);
    emit connectedDevicesChanged();
    if (env_.host) env_.host->clearRoutingCache();
    if (env_.hidpp) env_.hidpp->updateCapabilities(device);
    logConnection(device, *hidDevice);
    if (env_.bluetooth) env_.bluetooth->refreshBatteries();
    if (device.transportTypeRaw == kBLE) {
        if (env_.bluetooth) env_.bluetooth->registerStableID(device);
        if (device.vendorID == kLogitechVendorID && env_.bluetooth) env_.bluetooth->deviceConnected(device);
    }
    // Divert readers are refreshed only after this, once the mappings have been loaded.
    storeAndBind(device);
    if (device.vendorID == kLogitechVendorID) {
        if (env_.hidpp) env_.hidpp->refreshDivertReaders();
        if (device.transportTypeRaw == kUSBReceiver) {
            if (env_.hidpp) env_.hidpp->seedReceiverReadiness(device.id);
            // Repeated because the refresh above ran before this receiver's readiness was seeded.
            if (env_.hidpp) env_.hidpp->refreshDivertReaders();
        }
    }
    if (env_.hidpp) env_.hidpp->refreshReceiverReadiness();
    postTopologyChanged();
}

void MouseDeviceManager::storeAndBind(const MouseDevice& device) {
    const std::vector<QString> legacyIDs = device.storedIDs();
    // The device's row is ensured before its mappings are loaded. The ids of the other road go in
    // as a separate argument, because rows under them are only matched, while the first list holds
    // the mouse's own ids.
    if (env_.repository) {
        env_.repository->ensureDevice(device.logicalDeviceID, legacyIDs, device.vendorID, device.productID,
                                      device.serialNumber, device.deviceName, device.otherRoadIDs());
    }
    if (env_.host) env_.host->loadMappings(device);
}

void MouseDeviceManager::logConnection(const MouseDevice& device, const HIDDevice&) const {
    const QString name = device.profile ? device.profile->model : device.deviceName;
    logInfo(QStringLiteral("Mouse connected: ") + name + QStringLiteral(" [VID:0x") + hex(device.vendorID) +
            QStringLiteral(" PID:0x") + hex(device.productID) + QLatin1Char(']'));
    logInfo(QStringLiteral("   🔌 Transport: ") + device.transportTypeRaw);
    logInfo(QStringLiteral("   🧩 Logical ID: ") + device.logicalDeviceID);
    // An absent list and an empty one are reported alike.
    if (!device.detectedButtons || device.detectedButtons->empty())
        logWarning(QStringLiteral("   No buttons detected via HID"));
    else
        logInfo(QStringLiteral("   🔘 Detected buttons: ") + buttonList(*device.detectedButtons));
    if (!device.profile) {
        logWarning(QStringLiteral("   Profile matched [source=generic] model=") + device.deviceName);
        logInfo(QStringLiteral("UNMATCHED_MOUSE logicalID=") + device.logicalDeviceID +
                QStringLiteral(" vid=0x") + hex4(device.vendorID) + QStringLiteral(" pid=0x") +
                hex4(device.productID) + QStringLiteral(" productName=") + device.deviceName +
                QStringLiteral(" transport=") + device.transportTypeRaw);
    } else {
        // "unknown" appears only for a device that has a profile but no recorded source.
        logInfo(QStringLiteral("   ✓ Profile matched [source=") +
                device.profileSource.value_or(QStringLiteral("unknown")) + QStringLiteral("] model=") +
                device.profile->model);
    }
}

} // namespace velmora
