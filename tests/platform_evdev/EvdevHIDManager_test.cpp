/*
 * Drives the evdev HID manager against a fake kernel and checks which mice it reports, with which
 * properties, and when their button values arrive. The fixture's callbacks append to matched and
 * removed, and each test plugs its first mouse before it opens a session. Changes in the kernel
 * show up in those vectors with a delay, so the tests poll with waitFor before they compare.
 */
#include "platform/linux/EvdevHIDManager.h"
#include "platform/linux/EvdevMouseEventTaps.h"

#include "EvdevSupport.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The HID manager's session over the fake kernel, recording what it tells.
class EvdevHIDSession : public ::testing::Test {
protected:
    // A failed ASSERT_TRUE leaves only this function, so the calling test still goes on. The code
    // starts at -1 so that the zero check proves open() wrote it.
    void open() {
        HIDManager::Callbacks callbacks;
        callbacks.matched = [this](const HIDDevicePtr& device) { matched.push_back(device); };
        callbacks.removed = [this](const HIDDevicePtr& device) { removed.push_back(device); };
        int code = -1;
        session = manager.open({kMouseMatching}, callbacks, &code);
        ASSERT_TRUE(session);
        EXPECT_EQ(code, 0);
    }

    // Members are destroyed in reverse order, so the session goes before the manager, and the
    // manager before the kernel it was built on.
    FakeInputKernel kernel;
    EvdevHIDManager manager{kernel};
    std::unique_ptr<HIDManagerSession> session;
    std::vector<HIDDevicePtr> matched, removed;
};

TEST_F(EvdevHIDSession, MiceBecomeDevicesWithWhatAdmissionReadsAndFollowHotPlug) {
    kernel.plugMouse(evdevTestMouse());
    EvdevMouseNode own = evdevTestMouse("/dev/input/event9");
    // Only the name is changed from what the helper gives, and an event8 mouse from the same
    // helper is matched below, so the name is what keeps this node out.
    own.name = QStringLiteral("Velmora virtual mouse (Logi Test Mouse)");
    kernel.plugMouse(own);
    open();
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !matched.empty(); }));
    ASSERT_EQ(matched.size(), 1u) << "our own virtual device was matched";
    // This refers to the device itself and not to the vector's slot, so it stays usable when the
    // second mouse makes matched grow.
    const HIDDevice& device = *matched[0];
    EXPECT_EQ(integerProperty(device, "VendorID"), 0x046d);
    EXPECT_EQ(integerProperty(device, "ProductID"), 0xc52b);
    EXPECT_EQ(integerProperty(device, "PrimaryUsagePage"), 1);
    EXPECT_EQ(integerProperty(device, "PrimaryUsage"), 2);
    EXPECT_EQ(device.property(QStringLiteral("SerialNumber")).toString(), QStringLiteral("4A2F19C0"));
    EXPECT_EQ(device.property(QStringLiteral("Transport")).toString(), QStringLiteral("USB"));
    // The expected id has 3 in the bits from 16 up and 7 in the low ones: 196608 + 7 = 196615.
    EXPECT_EQ(device.usbHostRegistryID(), (std::uint64_t{3} << 16) | 7);
    ASSERT_TRUE(device.registryID());

    kernel.plugMouse(evdevTestMouse("/dev/input/event8"));
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return matched.size() == 2; }));
    EXPECT_NE(matched[1]->registryID(), device.registryID());
    kernel.unplugMouse("/dev/input/event7");
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return removed.size() == 1; }));
    // Removal must hand over the very device object that was matched, so that a receiver can find
    // it by pointer.
    EXPECT_EQ(removed[0], matched[0]);
    EXPECT_EQ(session->devices().size(), 1u);
}

TEST_F(EvdevHIDSession, AButtonValueReachesItsDeviceQueueBeforeTheTapAsksAboutThePress) {
    kernel.plugMouse(evdevTestMouse());
    open();
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !matched.empty(); }));
    // Both the queue's handler and the tap's handler append here, so the position in the list
    // shows which ran first.
    std::vector<QString> order;
    const auto elements = *matched[0]->copyElements();
    auto queue = matched[0]->openQueue(elements, [&](const HIDValue& value) {
        order.push_back(
            QStringLiteral("value usage=%1 down=%2").arg(value.element.usage).arg(value.integerValue));
    });
    ASSERT_TRUE(queue);

    EvdevMouseEventTaps taps(kernel, kernel);
    auto tap =
        taps.createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false}, [&](const MouseEvent& e) {
            order.push_back(QStringLiteral("tap button=%1").arg(e.buttonNumber));
            return TapDisposition::swallow;
        });
    tap->setInterceptedButtons({false, {3}});
    ASSERT_TRUE(tap->attach());
    // The press is sent only once the grab is seen, because the tap has to be in the event's path
    // for its handler to be asked.
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return kernel.isGrabbed("/dev/input/event7"); }));
    kernel.sendFrame("/dev/input/event7", {fakeEvent(EV_KEY, BTN_SIDE, 1)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return order.size() >= 2; }));
    // One BTN_SIDE press carries two numbers: HID usages count buttons from 1, giving 4, and the
    // tap counts from 0, giving 3.
    EXPECT_EQ(order,
              (std::vector<QString>{QStringLiteral("value usage=4 down=1"), QStringLiteral("tap button=3")}));
}

TEST_F(EvdevHIDSession, ConsumerControlMatchingFindsNothing) {
    kernel.plugMouse(evdevTestMouse());
    int code = -1;
    // Finding no device is no failure: a session is still returned, and its device list is empty
    // although a mouse is plugged in.
    auto consumer = manager.open({kConsumerControlMatching}, {}, &code);
    ASSERT_TRUE(consumer);
    EXPECT_TRUE(consumer->devices().empty());
}

} // namespace
