/*
 * Checks that two receivers with the same vendor, product and name and no serial stay two devices
 * while one or both are plugged in. The first is attached before the manager starts and the second
 * afterwards, and drain() runs after each later change before the ids are read.
 */
#include "MouseDeviceManagerFixture.h"

using namespace velmora;
using namespace velmora::devicetest;

namespace {

using ReceiverDisambiguationTest = MouseDeviceManagerTest;

TEST_F(ReceiverDisambiguationTest, TwoReceiversOfOneModelWithoutSerialGetTwoIDs) {
    auto first = mouse(1133, 50475, "Office Mouse", 21);
    first->usbHost = 700;
    auto second = mouse(1133, 50475, "Office Mouse", 31);
    second->usbHost = 800;
    second->properties["PhysicalPath"] = QStringLiteral("usb-0000:00:14.0-2/input2");
    hid.attach(first);
    ASSERT_TRUE(manager->start());
    hid.attach(second);
    drain();
    // Only the latecomer gets a suffix, taken from its usbHost of 800; the first keeps the plain
    // id with its empty serial part.
    EXPECT_EQ(connectedIDs(), (QStringList{"1133:50475:", "1133:50475::usb:800"}))
        << "the newcomer is told apart by its USB device";
    EXPECT_EQ(manager->receiverTransportRegistryIDByDeviceID().at("1133:50475::usb:800"), 800u);
    EXPECT_EQ(manager->connectedDevices().front().logicalDeviceID, "receiver:1133:50475:office mouse")
        << "a receiver alone keeps its stored id";
    EXPECT_EQ(manager->connectedDevices().back().logicalDeviceID,
              "receiver:1133:50475:usb-0000:00:14.0-2/input2")
        << "the newcomer's mappings are its own, kept by the port it is plugged in";

    hid.detach(second);
    drain();
    EXPECT_EQ(connectedIDs(), QStringList{"1133:50475:"}) << "each removal finds its own record";
    hid.attach(second);
    drain();
    // The suffixed id has to outlive the first receiver: the second is not renamed to the plain id
    // that has just become free.
    hid.detach(first);
    drain();
    EXPECT_EQ(connectedIDs(), QStringList{"1133:50475::usb:800"});
    EXPECT_EQ(manager->connectedDevices().front().logicalDeviceID,
              "receiver:1133:50475:usb-0000:00:14.0-2/input2")
        << "the same port, the same mappings";
}

} // namespace
