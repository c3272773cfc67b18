#pragma once

#include "platform/HIDPPNodeDirectory.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace velmora {

// One device as udev describes it: its sysfs path (below /sys) and its properties.
struct UdevDeviceRecord {
    QString devpath;
    std::map<QString, QString> properties;
    QString property(const QString& key) const;
};

// A hidraw node with the two ancestors the HID++ link reads: the HID device (its HID_ID names the
// bus, vendor and product) and, on USB, the usb_device that groups the interfaces of one device.
struct HidrawNodeRecord {
    UdevDeviceRecord hidraw;
    std::optional<UdevDeviceRecord> hid;
    // A HID device above `hid`: the node is then that of a device a receiver driver made for one paired
    // mouse below the receiver's own HID device.
    std::optional<UdevDeviceRecord> outerHid;
    std::optional<UdevDeviceRecord> usbDevice;
    QByteArray reportDescriptor;

    // From the blocks of `udevadm info --query=all` of the node and its ancestors (P:/N:/E: lines,
    // blank line between devices) and the descriptor bytes; nullopt without a hidraw block.
    static std::optional<HidrawNodeRecord> fromUdevadmExport(const QString& text,
                                                             QByteArray reportDescriptor);
};

// A stable 64-bit id of a sysfs device path. It stands in for the IORegistry entry ids that name
// paths ("DevSrvsID:<id>") and transport registry ids: the same device path always gives the same id.
std::uint64_t stableDeviceID(const QString& devpath);

// The id of the USB device behind a HID device, the same on the evdev and the hidraw road: busnum << 16
// | devnum of the USB device above it; a USB-bus HID device made in software (uhid) has none above it
// and stands for itself by its own sysfs path. 0 when neither applies.
std::uint64_t usbTransportID(std::optional<unsigned> busnum, std::optional<unsigned> devnum);
std::uint64_t softwareUSBDeviceID(const QString& hidDevpath);

// The node as the HID++ link sees it; nullopt when the descriptor cannot be read or HID_ID is missing,
// and for the node of a paired mouse's device below a receiver: the receiver's own node carries that
// mouse's HID++ link, addressed by its slot.
std::optional<HIDPPNodeInfo> hidppNodeInfo(const HidrawNodeRecord& record);

// The HID++ nodes among the records that serve the vendor and product (a value of 0 or less matches
// any). A receiver whose driver made a device for each paired mouse serves those devices' products
// too: the mouse's own node is the driver's, and its HID++ link goes through the receiver's node.
std::vector<HIDPPNodeInfo> hidppNodesServing(const std::vector<HidrawNodeRecord>& records, int vendorID,
                                             int productID);

} // namespace velmora
