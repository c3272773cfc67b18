/*
 * Checks how Bluetooth battery samples find the connected mouse they belong to. Devices are
 * registered first; batteryUpdates() then matches each batch of samples by address or normalised
 * name and returns pairs of an index into the connected list and a battery level. A sample that
 * fits no mouse, or more than one by partial name, gives no pair.
 */
#include "devices/BLEDeviceStableIDRegistry.h"
#include "hidpp/BluetoothBatteryReader.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {
// The serial number doubles as the Bluetooth address in these tests. The id gets an "-id" suffix
// so that a result of "b" can only be the logical id.
MouseDevice bleMouse(const QString& logicalID, const QString& name, const QString& serial = {},
                     const QString& transport = QStringLiteral("ble")) {
    MouseDevice device;
    device.id = logicalID + QStringLiteral("-id");
    device.logicalDeviceID = logicalID;
    device.deviceName = name;
    device.serialNumber = serial;
    device.transportTypeRaw = transport;
    return device;
}
} // namespace

TEST(BLEDeviceKeys, Normalization) {
    // Lower case, hyphens turned into spaces, runs of spaces collapsed and the ends trimmed:
    // differently written names then compare equal.
    EXPECT_EQ(BLEDeviceStableIDRegistry::normalizedBLEName(QStringLiteral(" MX  Anywhere-3 ")),
              QStringLiteral("mx anywhere 3"));
    EXPECT_EQ(BLEDeviceStableIDRegistry::normalizedBLEAddress(QStringLiteral("F0-11-22-33-44-55")),
              QStringLiteral("f0:11:22:33:44:55"));
    EXPECT_EQ(BLEDeviceStableIDRegistry::normalizedBLEAddress(QStringLiteral("1234")), std::nullopt);
}

TEST(BLEDeviceKeys, SimilarNamesNeverTakeEachOthersBattery) {
    // The third mouse shares the name "x 3" but sits on a USB receiver, so the Bluetooth sample
    // must go to index 0 and not to index 2.
    const std::vector<MouseDevice> connected{
        bleMouse(QStringLiteral("a"), QStringLiteral("x 3")),
        bleMouse(QStringLiteral("b"), QStringLiteral("x 3s")),
        bleMouse(QStringLiteral("c"), QStringLiteral("x 3"), {}, QStringLiteral("usbReceiver"))};
    BLEDeviceStableIDRegistry registry;
    for (const auto& device : connected)
        registry.registerDevice(device);
    using Updates = std::vector<std::pair<std::size_t, int>>;
    // Pairs follow the order of the samples, not of the mice: "X 3S" comes first and yields index
    // 1.
    EXPECT_EQ(registry.batteryUpdates(
                  {{QStringLiteral("X 3S"), std::nullopt, 90}, {QStringLiteral("x 3"), std::nullopt, 30}},
                  connected),
              (Updates{{1, 90}, {0, 30}}));
    EXPECT_EQ(registry.batteryUpdates({{QStringLiteral("x"), std::nullopt, 50}}, connected), Updates{})
        << "a name inside both is ambiguous";
    // By the normalisation above, nothing is left of this name, and an empty text is contained in
    // every name. It must match no mouse.
    EXPECT_EQ(registry.batteryUpdates({{QStringLiteral("--"), std::nullopt, 50}}, connected), Updates{});

    // With "x 3" gone, only "x 3s" contains the name: the rule takes it, as the only candidate.
    registry.unregisterDevice(connected[0]);
    const std::vector<MouseDevice> onlyS{connected[1]};
    EXPECT_EQ(BLEDeviceStableIDRegistry::stableIDForBLEName(QStringLiteral("x 3s"), onlyS),
              QStringLiteral("b"));
    EXPECT_EQ(BLEDeviceStableIDRegistry::stableIDForBLEName(QString(), onlyS), std::nullopt);
}

TEST(BLEDeviceKeys, ASimilarPeripheralNeverTakesAConnectedMouseOfItsOwnName) {
    // Only "x 3" is connected; BlueZ also knows an "x 3s" (paired to this machine, used elsewhere).
    const std::vector<MouseDevice> connected{
        bleMouse(QStringLiteral("a"), QStringLiteral("x 3"), QStringLiteral("F0-00-00-00-00-03"))};
    BLEDeviceStableIDRegistry registry;
    registry.registerDevice(connected[0]);
    using Updates = std::vector<std::pair<std::size_t, int>>;
    // The similar name comes first on purpose. Taking samples one by one, "x 3s" contains "x 3"
    // and would claim the mouse with 90 before its exact name is seen.
    const std::vector<BluetoothBatterySample> both{{QStringLiteral("x 3s"), std::nullopt, 90},
                                                   {QStringLiteral("x 3"), std::nullopt, 30}};
    EXPECT_EQ(registry.batteryUpdates(both, connected), (Updates{{0, 30}}));
    // Alone in its cycle, a sample of another address never lands on the mouse by name either.
    EXPECT_EQ(registry.batteryUpdates({{QStringLiteral("x 3s"), QStringLiteral("F0:00:00:00:00:04"), 90}},
                                      connected),
              Updates{});
    // And nothing was learnt for later cycles.
    EXPECT_EQ(registry.batteryUpdates(both, connected), (Updates{{0, 30}}));
}

TEST(BLEDeviceKeys, AddressesWinOverNames) {
    const std::vector<MouseDevice> connected{
        bleMouse(QStringLiteral("a"), QStringLiteral("Mouse"), QStringLiteral("F0-11-22-33-44-55")),
        bleMouse(QStringLiteral("b"), QStringLiteral("Mouse"), QStringLiteral("F0-11-22-33-44-66"))};
    BLEDeviceStableIDRegistry registry;
    for (const auto& device : connected)
        registry.registerDevice(device);
    // Both mice have the same name and differ in the last address byte. The sample writes its
    // address with colons and the serial uses hyphens, so the match also depends on normalising
    // both.
    const auto updates = registry.batteryUpdates(
        {{QStringLiteral("Mouse"), QStringLiteral("F0:11:22:33:44:55"), 40}}, connected);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].first, 0u) << "the name alone would give the last registered one";
}
