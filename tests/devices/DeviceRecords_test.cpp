/*
 * Checks the plain device records: how a transport type is resolved from what the system reports,
 * how it is read back from text, and how MouseDevice and MouseProfile go to JSON and back. The
 * JSON tests start from one sample device and change a single part of it. Decoding is strict, so
 * one bad field refuses the whole record.
 */
#include "devices/MouseDevice.h"
#include "devices/MouseTransportType.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// One row of the transport table; the last two fields have defaults so that rows which do not
// depend on them can leave them out.
struct TransportCase {
    const char* name;
    std::int64_t vendorID;
    QString serial;
    QString transport;
    MouseTransportType expected;
    std::int64_t productID = 1;
    bool viaReceiver = false;
};

// Bluetooth in the transport text decides first, then USB, and other text gives unknown. On USB,
// vendor 1133 counts as a receiver when the serial is empty, when the device sits below a
// receiver, or when the product itself is one. Serial 9F1A03C2 thus gives usbReceiver with product
// 0xC548 and usbWired with 0xC08B. Other vendors are wired in each row, even below a receiver.
TEST(MouseTransport, ResolvesFromTransportTextVendorAndSerial) {
    const TransportCase cases[] = {
        {"logitech usb without serial is a receiver", 1133, "", "USB", MouseTransportType::usbReceiver},
        {"logitech usb with serial is wired", 1133, "ABC", "USB", MouseTransportType::usbWired},
        {"a blank serial is not empty", 1133, " ", "USB", MouseTransportType::usbWired},
        {"other vendor without serial is wired", 1452, "", "usb", MouseTransportType::usbWired},
        {"other vendor with serial is wired", 1452, "X1", "USB", MouseTransportType::usbWired},
        {"bluetooth low energy", 1133, "", "Bluetooth Low Energy", MouseTransportType::ble},
        {"bluetooth is tested before usb", 1133, "", "USB over bluetooth", MouseTransportType::ble},
        {"case is ignored", 1133, "", "uSb", MouseTransportType::usbReceiver},
        {"empty transport", 1133, "", "", MouseTransportType::unknown},
        {"other transport", 1133, "", "SPI", MouseTransportType::unknown},
        {"a paired mouse with the serial its receiver keeps", 1133, "4d-3c-2b-1a", "USB",
         MouseTransportType::usbReceiver, 0x4082, true},
        {"a receiver with a serial of its own", 1133, "9F1A03C2", "USB", MouseTransportType::usbReceiver,
         0xC548},
        {"a wired mouse of the vendor", 1133, "9F1A03C2", "USB", MouseTransportType::usbWired, 0xC08B},
        {"another vendor's device below a receiver", 1452, "X1", "USB", MouseTransportType::usbWired, 1,
         true},
        {"a paired mouse over bluetooth", 1133, "", "Bluetooth", MouseTransportType::ble, 0xB023, true},
    };
    for (const auto& c : cases) {
        MouseTransportContext context;
        context.vendorID = c.vendorID;
        context.productID = c.productID;
        context.serialNumber = c.serial;
        context.hidTransport = c.transport;
        context.viaReceiver = c.viaReceiver;
        EXPECT_EQ(resolveTransportType(context), c.expected) << c.name;
    }
}

// Reading is exact in case and spacing. Text that matches nothing gives an empty optional, not
// MouseTransportType::unknown, which has a text of its own.
TEST(MouseTransport, RawValuesReadOnlyExactly) {
    for (auto type : {MouseTransportType::ble, MouseTransportType::usbReceiver, MouseTransportType::usbWired,
                      MouseTransportType::unknown})
        EXPECT_EQ(mouseTransportTypeFromString(toString(type)), type);
    for (const char* text : {"BLE", "UsbReceiver", "", "usbwired", " ble"})
        EXPECT_EQ(mouseTransportTypeFromString(QString::fromLatin1(text)), std::nullopt) << text;
}

// Leaves batteryLevel, lastHidppModelHint and the profile's imageName unset; the round trip relies
// on this to check that absent fields are not written.
MouseDevice sampleDevice() {
    MouseDevice device;
    device.id = "1133:50475:";
    device.logicalDeviceID = "receiver:1133:50475:office mouse";
    device.vendorID = 1133;
    device.productID = 50475;
    device.deviceName = "Office Mouse";
    device.transportTypeRaw = "usbReceiver";
    device.profileSource = "auto";
    MouseProfile profile;
    profile.vendorID = 1133;
    profile.productID = 50475;
    profile.vendorIDHex = "0x046D";
    profile.productIDHex = "0xC52B";
    profile.brand = "Brand";
    profile.model = "Model";
    MouseProfile::MouseButton button;
    button.id = 5;
    button.name = "Thumb";
    button.slot = "T";
    button.icon = "hand.point.up";
    button.configurable = true;
    button.position = MouseProfile::MouseButton::ButtonPosition{0.25, 0.5};
    profile.buttons.push_back(button);
    device.profile = profile;
    device.detectedButtons = std::vector<std::int64_t>{0, 1, 2};
    device.dpiRange = MouseDevice::DPIRange{200, 4000};
    device.dpiDiscrete = std::vector<std::int64_t>{400, 800};
    // False is a value here and not an absence, so the round trip must bring it back as false.
    device.supportsScrollWheelMode = false;
    return device;
}

// Absent fields are left out of the JSON instead of being written as null, and the decoded record
// must equal the one it came from.
TEST(MouseDeviceRecord, JsonRoundTripKeepsEveryFieldAndLeavesAbsentOnesOut) {
    const MouseDevice device = sampleDevice();
    const QJsonObject json = device.toJson();
    EXPECT_FALSE(json.contains("batteryLevel"));
    EXPECT_FALSE(json.contains("lastHidppModelHint"));
    EXPECT_FALSE(json.value("profile").toObject().contains("imageName"));
    // The range is stored as an array of two numbers, lower bound first.
    EXPECT_EQ(json.value("dpiRange").toArray(), (QJsonArray{200, 4000}));
    EXPECT_EQ(MouseDevice::fromJson(json), device);
}

// Each case alters one key of a valid record. A required field must be present with the right
// type. An optional one may be missing or null, but a wrong type still refuses the record: a
// battery of null decodes, a battery of "80" does not.
TEST(MouseDeviceRecord, DecodingRefusesMissingOrMistypedFieldsAndReadsNullAsAbsent) {
    const QJsonObject good = sampleDevice().toJson();
    struct Case {
        const char* name;
        QString key;
        QJsonValue value; // undefined = remove the key
        bool decodes;
    };
    const Case cases[] = {
        {"missing id", "id", QJsonValue(QJsonValue::Undefined), false},
        {"vendor as text", "vendorID", "1133", false},
        {"fractional product", "productID", 1.5, false},
        {"null battery is absent", "batteryLevel", QJsonValue(QJsonValue::Null), true},
        {"battery as text", "batteryLevel", "80", false},
        {"range of one bound", "dpiRange", QJsonArray{100}, false},
        {"range upside down", "dpiRange", QJsonArray{800, 100}, false},
        {"unknown key ignored", "somethingNew", 1, true},
        {"profile without buttons", "profile", QJsonObject{{"brand", "B"}}, false},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one change does not carry over into the next.
        QJsonObject json = good;
        if (c.value.isUndefined())
            json.remove(c.key);
        else
            json.insert(c.key, c.value);
        EXPECT_EQ(MouseDevice::fromJson(json).has_value(), c.decodes) << c.name;
    }
}

// Two records that differ just in battery level are unequal, so code that compares records will
// notice a battery change.
TEST(MouseDeviceRecord, EqualityCoversBatteryLevel) {
    MouseDevice a = sampleDevice();
    MouseDevice b = a;
    b.batteryLevel = 50;
    EXPECT_NE(a, b);
    b.batteryLevel.reset();
    EXPECT_EQ(a, b);
}

// A position with x and no y is an error and not an absent position, and a single such button
// refuses the whole profile.
TEST(MouseProfileRecord, PositionNeedsBothCoordinates) {
    QJsonObject profile = sampleDevice().profile->toJson();
    QJsonArray buttons = profile.value("buttons").toArray();
    // Qt's JSON values are copies, so the changed button has to be put back into the array and the
    // array back into the profile.
    QJsonObject button = buttons[0].toObject();
    button.insert("position", QJsonObject{{"x", 0.5}});
    buttons[0] = button;
    profile.insert("buttons", buttons);
    EXPECT_EQ(MouseProfile::fromJson(profile), std::nullopt);
}

} // namespace
