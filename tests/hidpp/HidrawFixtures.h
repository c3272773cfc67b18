#pragma once

// Recorded udev exports (`udevadm info --query=all` of the hidraw node, its HID device and its USB
// device) and report descriptors of a Unifying-style receiver, a wired gaming mouse and a Bluetooth
// mouse, as test data for the Linux node directory.

#include <QByteArray>
#include <QString>

namespace velmora::fixtures {

inline QByteArray hexBytes(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Receiver, interface 2: the HID++ short, long and DJ reports on vendor page 0xFF00.
inline const char* receiverHIDPPDescriptor =
    "06 00 FF 09 01 A1 01 85 10 75 08 95 06 15 00 26 FF 00 09 01 81 00 09 01 91 00 C0"
    "06 00 FF 09 02 A1 01 85 11 75 08 95 13 15 00 26 FF 00 09 02 81 00 09 02 91 00 C0"
    "06 00 FF 09 04 A1 01 85 20 75 08 95 0E 15 00 26 FF 00 09 41 81 00 09 41 91 00"
    "85 21 95 1F 15 00 26 FF 00 09 42 81 00 09 42 91 00 C0";

// Receiver, interface 1: a boot mouse without report ids.
inline const char* receiverMouseDescriptor =
    "05 01 09 02 A1 01 09 01 A1 00 05 09 19 01 29 05 15 00 25 01 95 05 75 01 81 02 95 01 75 03 81 01"
    "05 01 09 30 09 31 09 38 15 81 25 7F 75 08 95 03 81 06 C0 C0";

// Wired mouse, interface 1: keyboard and consumer reports, then HID++ short and long.
inline const char* wiredMouseDescriptor =
    "05 01 09 06 A1 01 85 01 95 08 75 01 15 00 25 01 05 07 19 E0 29 E7 81 02 95 06 75 08 15 00 26 A4 00"
    "19 00 2A A4 00 81 00 C0"
    "05 0C 09 01 A1 01 85 03 75 10 95 02 15 01 26 FF 02 19 01 2A FF 02 81 00 C0"
    "06 00 FF 09 01 A1 01 85 10 75 08 95 06 15 00 26 FF 00 09 01 81 00 09 01 91 00 C0"
    "06 00 FF 09 02 A1 01 85 11 75 08 95 13 15 00 26 FF 00 09 02 81 00 09 02 91 00 C0";

inline const char* receiverHIDPPNode =
    R"(P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2/0003:046D:C52B.0003/hidraw/hidraw2
M: hidraw2
R: 2
U: hidraw
D: c 242:2
N: hidraw2
L: 0
E: DEVPATH=/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2/0003:046D:C52B.0003/hidraw/hidraw2
E: DEVNAME=/dev/hidraw2
E: MAJOR=242
E: MINOR=2
E: SUBSYSTEM=hidraw
E: TAGS=:uaccess:seat:
E: CURRENT_TAGS=:uaccess:seat:

P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2/0003:046D:C52B.0003
M: 0003:046D:C52B.0003
R: 0003
U: hid
V: logitech-djreceiver
E: DEVPATH=/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2/0003:046D:C52B.0003
E: SUBSYSTEM=hid
E: DRIVER=logitech-djreceiver
E: HID_ID=0003:0000046D:0000C52B
E: HID_NAME=Logitech USB Receiver
E: HID_PHYS=usb-0000:00:14.0-3/input2
E: HID_UNIQ=
E: MODALIAS=hid:b0003g0000v0000046Dp0000C52B

P: /devices/pci0000:00/0000:00:14.0/usb1/1-3
M: 1-3
R: 3
U: usb
T: usb_device
D: c 189:2
N: bus/usb/001/003
E: DEVPATH=/devices/pci0000:00/0000:00:14.0/usb1/1-3
E: DEVNAME=/dev/bus/usb/001/003
E: DEVTYPE=usb_device
E: DRIVER=usb
E: PRODUCT=46d/c52b/1211
E: BUSNUM=001
E: DEVNUM=003
E: SUBSYSTEM=usb
E: ID_VENDOR_ID=046d
E: ID_MODEL_ID=c52b
)";

inline const char* receiverMouseNode =
    R"(P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.1/0003:046D:C52B.0002/hidraw/hidraw1
N: hidraw1
E: DEVNAME=/dev/hidraw1
E: SUBSYSTEM=hidraw

P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.1/0003:046D:C52B.0002
E: SUBSYSTEM=hid
E: DRIVER=logitech-djreceiver
E: HID_ID=0003:0000046D:0000C52B
E: HID_NAME=Logitech USB Receiver

P: /devices/pci0000:00/0000:00:14.0/usb1/1-3
E: DEVTYPE=usb_device
E: SUBSYSTEM=usb
E: BUSNUM=001
E: DEVNUM=003
)";

inline const char* wiredMouseNode =
    R"(P: /devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.1/0003:046D:C08B.0007/hidraw/hidraw4
N: hidraw4
E: DEVNAME=/dev/hidraw4
E: SUBSYSTEM=hidraw

P: /devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.1/0003:046D:C08B.0007
E: SUBSYSTEM=hid
E: DRIVER=logitech-hidpp-device
E: HID_ID=0003:0000046D:0000C08B
E: HID_NAME=Logitech G502 HERO Gaming Mouse
E: HID_PHYS=usb-0000:00:14.0-4/input1

P: /devices/pci0000:00/0000:00:14.0/usb1/1-4
E: DEVNAME=/dev/bus/usb/001/004
E: DEVTYPE=usb_device
E: BUSNUM=001
E: DEVNUM=004
E: SUBSYSTEM=usb
E: ID_VENDOR_ID=046d
E: ID_MODEL_ID=c08b
)";

inline const char* bluetoothMouseNode = R"(P: /devices/virtual/misc/uhid/0005:046D:B023.0009/hidraw/hidraw6
N: hidraw6
E: DEVNAME=/dev/hidraw6
E: SUBSYSTEM=hidraw

P: /devices/virtual/misc/uhid/0005:046D:B023.0009
E: SUBSYSTEM=hid
E: DRIVER=logitech-hidpp-device
E: HID_ID=0005:0000046D:0000B023
E: HID_NAME=MX Master 3 Mouse
E: HID_UNIQ=f0:1a:2b:3c:4d:5e
)";

// A USB-bus device made in software through uhid: no USB device above it.
inline const char* uhidReceiverNode = R"(P: /devices/virtual/misc/uhid/0003:046D:C5FE.0004/hidraw/hidraw3
N: hidraw3
E: DEVNAME=/dev/hidraw3
E: SUBSYSTEM=hidraw

P: /devices/virtual/misc/uhid/0003:046D:C5FE.0004
E: SUBSYSTEM=hid
E: DRIVER=hid-generic
E: HID_ID=0003:0000046D:0000C5FE
E: HID_NAME=Logitech USB Receiver
)";

// The device the kernel's receiver driver makes of the mouse paired in slot 1 (wireless product id
// 0x4082), below the receiver's HID device: its own hidraw node declares the HID++ reports as well.
inline const char* pairedMouseNode =
    R"(P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2/0003:046D:C52B.0003/0003:046D:4082.0006/hidraw/hidraw5
N: hidraw5
E: DEVNAME=/dev/hidraw5
E: SUBSYSTEM=hidraw

P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2/0003:046D:C52B.0003/0003:046D:4082.0006
E: SUBSYSTEM=hid
E: DRIVER=logitech-hidpp-device
E: HID_ID=0003:0000046D:00004082
E: HID_NAME=Logitech Wireless Device PID:4082

P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2/0003:046D:C52B.0003
E: SUBSYSTEM=hid
E: DRIVER=logitech-djreceiver
E: HID_ID=0003:0000046D:0000C52B

P: /devices/pci0000:00/0000:00:14.0/usb1/1-3
E: DEVTYPE=usb_device
E: SUBSYSTEM=usb
E: BUSNUM=001
E: DEVNUM=003
)";

} // namespace velmora::fixtures
