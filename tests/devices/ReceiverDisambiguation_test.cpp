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
    hid.attach(first);
    ASSERT_TRUE(manager->start());
    hid.attach(second);
    drain();
    EXPECT_EQ(connectedIDs(), (QStringList{"1133:50475:", "1133:50475::usb:800"}))
        << "the newcomer is told apart by its USB device";
    EXPECT_EQ(manager->receiverTransportRegistryIDByDeviceID().at("1133:50475::usb:800"), 800u);

    hid.detach(second);
    drain();
    EXPECT_EQ(connectedIDs(), QStringList{"1133:50475:"}) << "each removal finds its own record";
    hid.attach(second);
    drain();
    hid.detach(first);
    drain();
    EXPECT_EQ(connectedIDs(), QStringList{"1133:50475::usb:800"});
}

} // namespace
