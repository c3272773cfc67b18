/*
 * Checks the decision whether a hidraw node may be opened, and as what, from its bus, ids, place
 * below a receiver and report descriptor. Small descriptors are built from top-level collections
 * and joined to imitate real interfaces. Each table row is judged by itself with no device
 * present.
 */
#include "platform/HidrawAccess.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmora;

namespace {

// Top-level collections as a kernel's descriptor gives them: each with its report id and one input.
QByteArray collection(std::uint16_t page, std::uint8_t usage, std::uint8_t reportID) {
    QByteArray bytes;
    // A usage page above 0xFF needs the item with two data bytes, low byte first: 0xFF43 becomes
    // 06 43 FF. Smaller pages fit the one-byte item.
    if (page > 0xFF)
        bytes += QByteArray("\x06", 1) + char(page & 0xFF) + char(page >> 8);
    else
        bytes += QByteArray("\x05", 1) + char(page);
    bytes += QByteArray("\x09", 1) + char(usage);
    bytes += QByteArray("\xA1\x01\x85", 3) + char(reportID);
    // The length is given because the bytes include a zero, at which a plain C string would end.
    bytes += QByteArray("\x75\x08\x95\x06\x81\x00\xC0", 7);
    return bytes;
}
const QByteArray keyboard = collection(0x01, 0x06, 0x01);
const QByteArray mouse = collection(0x01, 0x02, 0x02);
const QByteArray consumer = collection(0x0C, 0x01, 0x03);
const QByteArray hidppShort = collection(0xFF00, 0x01, 0x10);
const QByteArray hidppLongBluetooth = collection(0xFF43, 0x02, 0x11);
const QByteArray dj = collection(0xFF00, 0x04, 0x20);

struct Case {
    const char* what;
    HidrawNodeFacts node;
    HidrawAccess expected;
};

} // namespace

// Only a receiver's HID++ interface and a mouse's HID++ node open; every node that types stays shut,
// a receiver's typing interface, a paired device's node below the receiver and a keyboard's own.
TEST(HidrawAccess, GrantsReceiversHIDPPInterfaceAndMiceButNoKeyboard) {
    // The descriptor alone does not decide. The Bluetooth mouse 0xB034 and the keyboard 0xB35B
    // have identical collections and differ just in product id, yet one opens and the other stays
    // shut. Likewise the receiver id 0xC52B opens with HID++ collections, but not with a keyboard
    // or mouse interface, under another vendor or over Bluetooth. The truncated row keeps 7 bytes:
    // three for the page, two for the usage and two that open the collection, so it breaks off
    // before the report id.
    const Case cases[] = {
        {"Unifying receiver, HID++ interface",
         {0x03, 0x046D, 0xC52B, false, hidppShort + dj},
         HidrawAccess::Receiver},
        {"Nano receiver, mouse and HID++ on one interface",
         {0x03, 0x046D, 0xC534, false, mouse + consumer + hidppShort},
         HidrawAccess::Receiver},
        {"receiver's keyboard interface", {0x03, 0x046D, 0xC52B, false, keyboard}, HidrawAccess::None},
        {"receiver's mouse interface", {0x03, 0x046D, 0xC52B, false, mouse + consumer}, HidrawAccess::None},
        {"mouse paired to a receiver, the driver's node",
         {0x03, 0x046D, 0x4082, true, mouse + hidppShort},
         HidrawAccess::None},
        {"keyboard paired to a receiver, the driver's node",
         {0x03, 0x046D, 0x408A, true, keyboard + hidppShort},
         HidrawAccess::None},
        {"Bluetooth mouse with its button-key collection",
         {0x05, 0x046D, 0xB034, false, keyboard + mouse + hidppLongBluetooth},
         HidrawAccess::Mouse},
        {"Bluetooth mouse", {0x05, 0x046D, 0xB023, false, mouse + hidppLongBluetooth}, HidrawAccess::Mouse},
        {"Bluetooth keyboard with a pointer collection",
         {0x05, 0x046D, 0xB35B, false, keyboard + mouse + hidppLongBluetooth},
         HidrawAccess::None},
        {"Bluetooth keyboard",
         {0x05, 0x046D, 0xB342, false, keyboard + consumer + hidppLongBluetooth},
         HidrawAccess::None},
        {"cabled mouse", {0x03, 0x046D, 0xC08B, false, mouse + hidppShort}, HidrawAccess::Mouse},
        {"cabled keyboard", {0x03, 0x046D, 0xC33E, false, keyboard + hidppShort}, HidrawAccess::None},
        {"cabled keyboard with a touchpad",
         {0x03, 0x046D, 0xC33E, false, keyboard + mouse + hidppShort},
         HidrawAccess::None},
        {"mouse without HID++", {0x03, 0x046D, 0xC077, false, mouse}, HidrawAccess::None},
        {"another maker's receiver id", {0x03, 0x1234, 0xC52B, false, hidppShort}, HidrawAccess::None},
        {"receiver id over Bluetooth", {0x05, 0x046D, 0xC52B, false, hidppShort}, HidrawAccess::None},
        {"truncated descriptor", {0x03, 0x046D, 0xC52B, false, hidppShort.left(7)}, HidrawAccess::None},
    };
    // The row's description is printed on failure, since the facts are hard to tell apart by their
    // numbers.
    for (const Case& c : cases)
        EXPECT_EQ(hidrawAccessFor(c.node), c.expected) << c.what;
}
