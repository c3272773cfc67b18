/*
 * Checks which capability flags follow from a mouse record and how the registry keeps them.
 * derive() works from its two arguments alone: the record and whether the receiver identity is
 * resolved. update() stores a device's flags under its logical id, replacing the earlier ones, and
 * capabilities() returns them, also to other threads.
 */
#include "devices/CapabilityRegistry.h"

#include "devices/MouseDevice.h"

#include <gtest/gtest.h>

#include <thread>

using namespace velmora;

namespace {

using Caps = std::set<DeviceCapability>;

// With modeSwitchSlot the record gets a profile whose one button is in slot "SM"; without it the
// profile stays unset. The flag therefore decides profileResolved as well as whether a mode switch
// is possible. The id has the vendor in decimal: 0x046D on a receiver gives
// "mouse-1133-usbReceiver".
MouseDevice capabilityMouse(std::int64_t vendorID, const char* transport, bool modeSwitchSlot) {
    MouseDevice device;
    device.id = device.logicalDeviceID = QStringLiteral("mouse-%1-%2").arg(vendorID).arg(transport);
    device.vendorID = vendorID;
    device.transportTypeRaw = QString::fromLatin1(transport);
    if (modeSwitchSlot) {
        MouseProfile profile;
        MouseProfile::MouseButton button;
        button.slot = QStringLiteral("SM");
        profile.buttons = {button};
        device.profile = profile;
    }
    return device;
}

// identityResolved matters for receivers. The Bluetooth and wired cases pass true and still expect
// no receiverIdentityResolved.
struct CapabilityCase {
    const char* name;
    MouseDevice device;
    bool identityResolved;
    Caps expected;
};

class CapabilityDerivation : public ::testing::TestWithParam<CapabilityCase> {};

} // namespace

TEST_P(CapabilityDerivation, FlagsFollowTheRecordAndTheReceiverState) {
    const CapabilityCase& c = GetParam();
    EXPECT_EQ(CapabilityRegistry::derive(c.device, c.identityResolved), c.expected);
}

// Neighbouring rows differ in few inputs, to show what each flag depends on. The same "SM" slot
// gives hidppModeSwitch to vendor 0x046D on a receiver or Bluetooth, but not over a wire, nor to
// vendor 0x1532 on Bluetooth. On a receiver hidppBattery waits for the identity, while the mode
// switch does not.
INSTANTIATE_TEST_SUITE_P(
    CapabilityRegistry, CapabilityDerivation,
    ::testing::Values(
        // The slot is not known yet: no identity or HID++ battery, the mode switch already.
        CapabilityCase{"receiverSlotUnknown",
                       capabilityMouse(0x046D, "usbReceiver", true),
                       false,
                       {DeviceCapability::profileResolved, DeviceCapability::hidppModeSwitch}},
        CapabilityCase{"receiverSlotKnown",
                       capabilityMouse(0x046D, "usbReceiver", false),
                       true,
                       {DeviceCapability::receiverIdentityResolved, DeviceCapability::hidppBattery}},
        CapabilityCase{"otherVendorOnBluetooth",
                       capabilityMouse(0x1532, "ble", true),
                       true,
                       {DeviceCapability::profileResolved, DeviceCapability::bleBattery}},
        CapabilityCase{"logitechOnBluetooth",
                       capabilityMouse(0x046D, "ble", true),
                       true,
                       {DeviceCapability::profileResolved, DeviceCapability::bleBattery,
                        DeviceCapability::hidppModeSwitch}},
        CapabilityCase{"wiredLogitechGetsNoHIDPPFlags",
                       capabilityMouse(0x046D, "usbWired", true),
                       true,
                       {DeviceCapability::profileResolved}},
        CapabilityCase{"batteryAndDetectedButtons",
                       [] {
                           // A battery level in the record is enough for batteryReadable, whatever
                           // the vendor or transport.
                           MouseDevice device = capabilityMouse(0x1234, "usbWired", false);
                           device.batteryLevel = 50;
                           device.detectedButtons = std::vector<std::int64_t>{0, 1};
                           return device;
                       }(),
                       false,
                       {DeviceCapability::batteryReadable, DeviceCapability::detectedButtons}},
        CapabilityCase{"emptyDetectedButtonsCountNothing",
                       [] {
                           // A list that is present but empty is not the same as an unset one, yet
                           // it earns no flag either.
                           MouseDevice device = capabilityMouse(0x1234, "usbWired", false);
                           device.detectedButtons = std::vector<std::int64_t>{};
                           return device;
                       }(),
                       false,
                       {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(CapabilityRegistry, KeepsTheNewestSnapshotPerLogicalIDAndReadsFromOtherThreads) {
    CapabilityRegistry registry;
    MouseDevice device = capabilityMouse(0x046D, "usbReceiver", true);
    EXPECT_TRUE(registry.capabilities(device.logicalDeviceID).empty()) << "never updated";
    // This snapshot carries four flags: profile, receiver identity, HID++ battery and mode switch.
    registry.update(device, true);
    // Without a profile and with the identity unresolved, the next snapshot has no flags. An empty
    // result thus proves that it replaced the first one; a merge would have kept the four.
    device.profile.reset();
    registry.update(device, false);
    Caps seen;
    std::thread reader([&] { seen = registry.capabilities(device.logicalDeviceID); });
    // join() orders the thread's write to seen before the read below.
    reader.join();
    EXPECT_TRUE(seen.empty()) << "only the newer snapshot counts";
}

TEST(CapabilityRegistry, NamesRoundTripAndUnknownNamesFail) {
    // The list is written out by hand, so a new enumerator is covered only once it is added here.
    for (const DeviceCapability capability :
         {DeviceCapability::batteryReadable, DeviceCapability::bleBattery, DeviceCapability::hidppBattery,
          DeviceCapability::receiverIdentityResolved, DeviceCapability::profileResolved,
          DeviceCapability::detectedButtons, DeviceCapability::hidppModeSwitch})
        EXPECT_EQ(deviceCapabilityFromName(deviceCapabilityName(capability)), capability);
    EXPECT_EQ(deviceCapabilityName(DeviceCapability::hidppModeSwitch), "hidppModeSwitch");
    // Names are matched with their case; a capital first letter is already unknown.
    EXPECT_FALSE(deviceCapabilityFromName("HidppModeSwitch"));
}
