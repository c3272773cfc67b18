/*
 * Checks how DeviceIdentityService::resolve derives a fingerprint, a logical id and a confidence
 * from a device's facts, and how it remembers them. The defaults hold a map from fingerprint to
 * logical id under DeviceIdentityService::key; a fingerprint found there returns its stored id
 * instead of a newly built one. Several tests therefore resolve twice over the same defaults, some
 * through a second service that stands for a relaunch. The last test resolves from many threads
 * and counts the stored entries.
 */
#include "core/UserDefaults.h"
#include "devices/DeviceIdentityService.h"

#include <QTemporaryDir>

#include <thread>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Each test gets a fresh folder and so starts without a stored map. The order of the members
// matters: the defaults need the folder's path and the service needs the defaults.
class DeviceIdentityServiceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    DeviceIdentityService service{defaults};
};

// A fingerprint is transport:vendor:product followed by the trimmed, lower-case serial, or by the
// name treated the same way when there is no serial. A receiver without serial stops at three
// fields. Confidence falls from 0.95 with a serial to 0.75 for such a receiver and 0.6 for a name
// alone.
TEST_F(DeviceIdentityServiceTest, NewIdentitiesFollowTheFingerprintAndIdRules) {
    struct Case {
        const char* name;
        DeviceIdentityInput input;
        QString fingerprint;
        QString logicalID;
        double confidence;
    };
    const Case cases[] = {
        {"wired with padded serial keeps the serial as reported in the id",
         {1133, 123, "  ABC1 ", "Wired", MouseTransportType::usbWired},
         "usbWired:1133:123:abc1",
         "mouse:1133:123:  ABC1 ",
         0.95},
        {"receiver without serial",
         {1133, 456, "", "Office Mouse", MouseTransportType::usbReceiver},
         "usbReceiver:1133:456",
         "receiver:1133:456:office mouse",
         0.75},
        {"bluetooth without serial",
         {1133, 789, "", " Travel Mouse\n", MouseTransportType::ble},
         "ble:1133:789:travel mouse",
         "mouse:1133:789:travel mouse",
         0.6},
        {"receiver with serial uses the normalised serial",
         {1133, 999, " SN9 ", "R", MouseTransportType::usbReceiver},
         "usbReceiver:1133:999:sn9",
         "receiver:1133:999:sn9",
         0.95},
    };
    // The cases share one service and its map, so their product ids must differ for each identity
    // to be a new one.
    for (const auto& c : cases) {
        const DeviceIdentity identity = service.resolve(c.input);
        EXPECT_EQ(identity.fingerprint, c.fingerprint) << c.name;
        EXPECT_EQ(identity.logicalDeviceID, c.logicalID) << c.name;
        EXPECT_DOUBLE_EQ(identity.confidence, c.confidence) << c.name;
    }
}

// The id is tied to the fingerprint, so it survives whatever the fingerprint leaves out and
// changes with whatever it includes.
TEST_F(DeviceIdentityServiceTest, ReconnectionKeepsTheLogicalIdAcrossInstancesAndReceivers) {
    const DeviceIdentityInput first{1133, 789, "", "Travel Mouse", MouseTransportType::ble};
    const QString id = service.resolve(first).logicalDeviceID;

    // A relaunch reads the stored map.
    DeviceIdentityService relaunched(defaults);
    const DeviceIdentity again = relaunched.resolve(first);
    EXPECT_EQ(again.logicalDeviceID, id);
    // A fingerprint found in the map scores 0.95, although the same input scored 0.6 when it was
    // new.
    EXPECT_DOUBLE_EQ(again.confidence, 0.95);

    // A second receiver of the same model has the same three-field fingerprint.
    const QString receiverID =
        service.resolve({1133, 456, "", "Office Mouse", MouseTransportType::usbReceiver}).logicalDeviceID;
    // The name is not part of usbReceiver:1133:456, so "Renamed" still receives the id built from
    // "office mouse".
    EXPECT_EQ(service.resolve({1133, 456, "", "Renamed", MouseTransportType::usbReceiver}).logicalDeviceID,
              receiverID);

    // Renaming a device without serial gives a new id and keeps the old entry.
    DeviceIdentityInput renamed = first;
    renamed.deviceName = "Other Name";
    EXPECT_NE(service.resolve(renamed).logicalDeviceID, id);
    EXPECT_EQ(service.resolve(first).logicalDeviceID, id);
}

// A mouse paired to a receiver whose serial the kernel reads was once taken for a wired mouse: its rows
// stay under the id it had then; another serial of the model is another mouse.
TEST_F(DeviceIdentityServiceTest, APairedMouseOnceTakenForWiredKeepsItsId) {
    // Stores the id under a fingerprint that starts with usbWired; the receiver lookups below have
    // to find it by the same vendor, product and serial.
    const QString wired =
        service.resolve({1133, 16514, "4d-3c-2b-1a", "MX Master 3", MouseTransportType::usbWired})
            .logicalDeviceID;
    const DeviceIdentity paired =
        service.resolve({1133, 16514, "4d-3c-2b-1a", "MX Master 3", MouseTransportType::usbReceiver});
    EXPECT_EQ(paired.logicalDeviceID, wired);
    DeviceIdentityService relaunched(defaults);
    // The serial is compared in lower case and the name plays no part, so this finds the same
    // entry after a relaunch.
    EXPECT_EQ(relaunched.resolve({1133, 16514, "4D-3C-2B-1A", "x", MouseTransportType::usbReceiver})
                  .logicalDeviceID,
              wired);
    // No wired entry exists for this serial, so the id takes the ordinary receiver form.
    EXPECT_EQ(service.resolve({1133, 16514, "11-22-33-44", "MX Master 3", MouseTransportType::usbReceiver})
                  .logicalDeviceID,
              "receiver:1133:16514:11-22-33-44");
}

// The number 5 is not a logical id. It sits under the very fingerprint being resolved, so the new
// entry has to overwrite it.
TEST_F(DeviceIdentityServiceTest, AMalformedStoredMapReadsAsEmptyAndIsReplaced) {
    defaults.set(DeviceIdentityService::key, QJsonObject{{"usbWired:1:2:x", 5}});
    const DeviceIdentity identity = service.resolve({1, 2, "X", "n", MouseTransportType::usbWired});
    EXPECT_EQ(identity.logicalDeviceID, "mouse:1:2:X");
    EXPECT_EQ(defaults.dictionaryValue(DeviceIdentityService::key),
              (QJsonObject{{"usbWired:1:2:x", "mouse:1:2:X"}}));
}

// Odd threads share one name and so one fingerprint, while even threads each bring their own. This
// tests both a race for one entry and concurrent additions of different ones.
TEST_F(DeviceIdentityServiceTest, ThreadsMeetingOneNewFingerprintReceiveOneId) {
    // The stored map already names another device, so a lost update would drop one of the entries.
    service.resolve({9, 9, "", "first", MouseTransportType::usbWired});
    // Sized before the threads start, so each thread writes its own element and the vector never
    // reallocates.
    std::vector<QString> ids(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The index is captured by value because the loop goes on changing it; the references stay
        // valid because the threads are joined before the locals go away.
        threads.emplace_back([&, i] {
            const QString name = i % 2 ? "Shared" : "Other " + QString::number(i);
            ids[i] = service.resolve({1, 2, "", name, MouseTransportType::ble}).logicalDeviceID;
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (std::size_t i = 1; i < ids.size(); i += 2)
        EXPECT_EQ(ids[i], "mouse:1:2:shared");
    EXPECT_EQ(defaults.dictionaryValue(DeviceIdentityService::key)->size(), 6); // first, shared, four others
}

} // namespace
