/*
 * Runs simulated HID devices through makeMouseDevice and isBLEPointerDevice and checks who is
 * admitted and what the record holds. The fixture writes a small profile database into a temporary
 * folder, loads it, and passes it to each admission together with one identity service. A test
 * shapes a SimHIDDevice through its properties, elements, USB host, registry and cookie values,
 * then calls admit; an empty optional means the device was refused. The table test also compares
 * the log, so it has to set a marker before each admission.
 */
#include "DeviceTestSupport.h"

#include "core/UserDefaults.h"
#include "devices/DeviceAdmission.h"
#include "devices/DeviceIdentityService.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseProfileBindingStore.h"
#include "devices/ReceiverIdentityStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::devicetest;

namespace {

class DeviceAdmissionTest : public ::testing::Test {
protected:
    // Builds two profiles that share the same buttons and differ in productID: 50475, which the
    // tests use as a receiver, and 49291, which they use as a wired mouse.
    void SetUp() override {
        // Slot SM is the button whose fate depends on the transport: the record of a wired mouse
        // loses it, and one behind a receiver keeps it.
        const QJsonObject button{
            {"name", "Mode shift"}, {"slot", "SM"}, {"icon", "i"}, {"configurable", false}};
        const QJsonObject thumb{
            {"id", 5}, {"name", "Thumb"}, {"slot", "T"}, {"icon", "i"}, {"configurable", true}};
        const QJsonObject profile{{"vendorID", 1133},
                                  {"productID", 50475},
                                  {"vendorIDHex", "046D"},
                                  {"productIDHex", "C52B"},
                                  {"brand", "B"},
                                  {"model", "Shifter"},
                                  {"buttons", QJsonArray{button, thumb}}};
        QJsonObject wired = profile;
        wired.insert("productID", 49291);
        // The database was constructed with this path before the file existed, so the file has to
        // be written first and load() called after it.
        writeFile(dir.path() + "/db.json",
                  QJsonDocument(QJsonObject{{"devices", QJsonArray{profile, wired}}}).toJson());
        database.load();
    }

    // The identity service lives as long as the test, so the cases of one table share its stored
    // identities.
    std::optional<MouseDevice> admit(const HIDDevice& device) {
        return makeMouseDevice(device, identities, database);
    }

    // Members are built in this order and destroyed in reverse. The folder must come first because
    // the paths below are taken from it, and the defaults must precede the three services that are
    // constructed from them.
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    DeviceIdentityService identities{defaults};
    MouseProfileBindingStore bindings{defaults};
    ReceiverIdentityStore receivers{defaults};
    MouseDeviceDatabase database{dir.path() + "/db.json", bindings, receivers};
};

using Setup = std::function<void(SimHIDDevice&)>;

// One row of the admission table. An empty setup leaves the device as mouse() built it, and
// transport is compared just for admitted devices.
struct AdmissionCase {
    const char* name;
    int vendorID;
    int productID;
    QString deviceName;
    Setup setup;
    // The form is vendor:product:suffix, where the suffix is the serial, "usb:" with the host id,
    // "hid:" with the service id, or nothing.
    QString expectedID; // empty = refused
    QString transport;
    QString logged; // the one line logged; empty = none
};

// On usage page 1 (generic desktop), usage 6 is a keyboard and usage 2 a mouse.
const QVariantList keyboardPairs{QVariantMap{{"DeviceUsagePage", 1}, {"DeviceUsage", 6}}};
// The keyboard entry stands first, so a check that stopped at the first pair would refuse this
// mouse.
const QVariantList mousePairs{QVariantMap{{"DeviceUsagePage", 1}, {"DeviceUsage", 6}},
                              QVariantMap{{"DeviceUsagePage", 1}, {"DeviceUsage", 2}}};

// Each row changes one simulated mouse and expects either a record with a given id and transport
// or a refusal. Two rows with the same outcome can still differ in the log: some refusals are
// silent, while the non-pointer and trackpad ones leave a line with the ids in hex, such as 50475
// as 0xc52b.
TEST_F(DeviceAdmissionTest, RefusesNonMiceAndBuildsTheIdFormsOfAdmittedOnes) {
    const AdmissionCase cases[] = {
        {"no vendor id", 1, 2, "Mouse", [](SimHIDDevice& d) { d.properties.remove("VendorID"); }, "", "", ""},
        {"product id as text", 1, 2, "Mouse", [](SimHIDDevice& d) { d.properties.insert("ProductID", "2"); },
         "", "", ""},
        {"touch surface name, any case, refused before the pointer test", 1, 2, "My TrackPad",
         [](SimHIDDevice& d) { d.elements = std::vector<HIDElement>{}; }, "", "", ""},
        {"bluetooth keyboard listing only keyboard usages", 1, 2, "Keys",
         [](SimHIDDevice& d) {
             d.properties.insert("Transport", "Bluetooth Low Energy");
             d.properties.insert("DeviceUsagePairs", keyboardPairs);
         },
         "", "", "⏭️ Skipping non-pointer BLE device: Keys [VID:0x1 PID:0x2]"},
        {"bluetooth mouse listed among the usage pairs", 1133, 45082, "Travel",
         [](SimHIDDevice& d) {
             d.properties.insert("Transport", "Bluetooth Low Energy");
             d.properties.insert("DeviceUsagePairs", mousePairs);
             // With no element list at all, the usage pairs are what is left to show that this is
             // a pointer.
             d.elements = std::nullopt;
         },
         "1133:45082:", "ble", ""},
        {"usb device without relative axes", 1133, 50475, "Pad",
         [](SimHIDDevice& d) {
             // Usages 0x30 and 0x31 are the X and Y axes; the false in the fourth place makes them
             // absolute, as on a pad, so having axes is not enough to be admitted.
             d.elements = std::vector<HIDElement>{{1, 0x30, HIDElementType::inputMisc, false, 1},
                                                  {1, 0x31, HIDElementType::inputMisc, false, 2}};
         },
         "", "", "⏭️ Skipping non-pointer device: Pad [VID:0x46d PID:0xc52b]"},
        {"apple trackpad by product id",
         0x05AC,
         0x0265,
         "Magic Surface",
         {},
         "",
         "",
         "⏭️ Skipping Apple trackpad: Magic Surface [PID:0x265]"},
        {"logitech receiver", 1133, 50475, "Receiver", {}, "1133:50475:", "usbReceiver", ""},
        {"logitech wired mouse with serial", 1133, 49291, "Wired",
         [](SimHIDDevice& d) { d.properties.insert("SerialNumber", "SN1"); }, "1133:49291:SN1", "usbWired",
         ""},
        {"other vendor without serial: usb host id", 1452, 1, "Other",
         [](SimHIDDevice& d) { d.usbHost = 77; }, "1452:1:usb:77", "usbWired", ""},
        {"blank serial counts as none for the id", 1452, 1, "Other",
         [](SimHIDDevice& d) {
             // The serial is not empty but holds nothing except whitespace, so the id falls
             // through to the host form, "usb:77".
             d.properties.insert("SerialNumber", " \n");
             d.usbHost = 77;
         },
         "1452:1:usb:77", "usbWired", ""},
        {"no usb host: hid service id", 1452, 1, "Other", [](SimHIDDevice& d) { d.usbHost = 0; },
         "1452:1:hid:55", "usbWired", ""},
        {"no readable ids: default form", 1452, 1, "Other", [](SimHIDDevice& d) { d.registry.reset(); },
         "1452:1:", "usbWired", ""},
        {"unknown transport keeps the default form", 1452, 1, "Other",
         [](SimHIDDevice& d) {
             d.properties.remove("Transport");
             // A host id is present and still does not reach the id, which shows that the fallback
             // forms need a known transport.
             d.usbHost = 77;
         },
         "1452:1:", "unknown", ""},
    };
    for (const auto& c : cases) {
        // 55 is the registry id, which comes back as "hid:55" in the row without a USB host.
        auto device = mouse(c.vendorID, c.productID, c.deviceName, 55);
        // Calling an empty std::function would throw, and the rows with {} have one.
        if (c.setup) c.setup(*device);
        // The marker must go in before the admission, since messagesSince returns what was logged
        // after it. The case names are distinct, so they serve as markers.
        markLog(c.name);
        const auto record = admit(*device);
        // A refusal becomes a null QString, which compares equal to the empty expected id.
        EXPECT_EQ(record ? record->id : QString(), c.expectedID) << c.name;
        if (record) {
            EXPECT_EQ(record->transportTypeRaw, c.transport) << c.name;
            EXPECT_TRUE(record->isConnected) << c.name;
            // Admission alone sets none of these four.
            EXPECT_FALSE(record->currentDPI || record->dpiRange || record->supportsScrollWheelMode ||
                         record->lastHidppModelHint)
                << c.name;
        }
        const QStringList logged = messagesSince(c.name);
        // The whole list is compared, so an extra line fails the case just as a missing one does.
        EXPECT_EQ(logged, c.logged.isEmpty() ? QStringList{} : QStringList{c.logged}) << c.name;
    }
}

// Vendor 1133 on USB without a serial resolves to a receiver, hence the "receiver:" id. The
// missing product name is replaced first, and the replacement then appears in lower case in the
// logical id.
TEST_F(DeviceAdmissionTest, RecordCarriesIdentityProfileButtonsAndDefaultName) {
    auto device = mouse(1133, 50475, "", 9);
    device->properties.remove("Product");
    device->elements->push_back({9, 3, HIDElementType::inputButton, false, 40}); // repeated usage
    device->elements->push_back({9, 0, HIDElementType::inputButton, false, 41}); // usage 0 is not a button
    const auto record = admit(*device);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->deviceName, "Unknown Mouse");
    EXPECT_EQ(record->logicalDeviceID, "receiver:1133:50475:unknown mouse");
    // HID button usages count from 1 and this list from 0, so usage 3 is stored as 2. The repeated
    // usage adds no second 2, and usage 0 adds no -1.
    EXPECT_EQ(record->detectedButtons, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(record->profileSource, "auto");
    ASSERT_TRUE(record->profile);
    EXPECT_EQ(record->profile->buttons.size(), 2u); // behind a receiver the mode-shift button stays
}

// The serial makes this vendor's mouse wired. Of the two profile buttons SM is dropped and the
// thumb button remains.
TEST_F(DeviceAdmissionTest, AWiredLogitechMouseLosesItsModeShiftButton) {
    auto device = mouse(1133, 49291, "Wired", 9, "SN");
    const auto record = admit(*device);
    ASSERT_TRUE(record && record->profile);
    // An assertion that stops the test, because the next line indexes the first button.
    ASSERT_EQ(record->profile->buttons.size(), 1u);
    EXPECT_EQ(record->profile->buttons[0].slot, "T");
}

// The percent property wins when it is usable; otherwise the charge elements are tried in list
// order and the first value in range is taken. Values 0, 101 and 150 are passed over. With {90: 0,
// 92: 55}, cookie 90 is out of range, 91 cannot be read, and 92 gives 55.
TEST_F(DeviceAdmissionTest, BatteryComesFromThePercentThenTheFirstUsableElement) {
    const HIDElement charge{0x85, 0x65, HIDElementType::inputMisc, false, 90};
    const HIDElement charge2{0x85, 0x65, HIDElementType::inputMisc, false, 91};
    const HIDElement charge3{0x85, 0x65, HIDElementType::inputMisc, false, 92};
    struct Case {
        const char* name;
        QVariant percent;
        // Maps an element's cookie to its value; a cookie left out stands for an element that
        // cannot be read.
        std::map<std::uint32_t, std::int64_t> values;
        QString serial;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"percent property", 80, {}, "SN", 80},
        {"percent 0 is ignored, the element is read", 0, {{90, 0}, {92, 55}}, "SN", 55},
        {"unreadable and out-of-range elements are passed over", QVariant(), {{90, 101}, {92, 42}}, "SN", 42},
        {"nothing usable", 150, {{90, 0}}, "SN", std::nullopt},
        {"a receiver-attached mouse reads no battery here", 80, {{90, 50}}, "", std::nullopt},
    };
    for (const auto& c : cases) {
        auto device = mouse(1133, 49291, "M", 9, c.serial);
        // An invalid QVariant leaves the property out altogether, which is a different case from a
        // property of 0.
        if (c.percent.isValid()) device->properties.insert("BatteryPercent", c.percent);
        device->elements->insert(device->elements->end(), {charge, charge2, charge3});
        device->valuesByCookie = c.values;
        const auto record = admit(*device);
        ASSERT_TRUE(record) << c.name;
        EXPECT_EQ(record->batteryLevel, c.expected) << c.name;
    }
}

// The page is text and the usage is missing, so the pairs cannot decide. The same pairs stay in
// place for both checks, and changing the primary usage to 6, a keyboard, is what turns the
// answer.
TEST_F(DeviceAdmissionTest, UsagePairsThatAreNotMapsOfIntegersFallBackToThePrimaryUsage) {
    auto device = mouse(1, 2, "BT", 9, "", "Bluetooth");
    device->properties.insert("DeviceUsagePairs", QVariantList{QVariantMap{{"DeviceUsagePage", "1"}}});
    EXPECT_TRUE(isBLEPointerDevice(*device));
    device->properties.insert("PrimaryUsage", 6);
    EXPECT_FALSE(isBLEPointerDevice(*device));
}

} // namespace
