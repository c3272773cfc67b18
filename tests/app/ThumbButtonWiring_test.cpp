/*
 * Checks the path of a diverted thumb button from the device to its listeners. Publishing a press
 * or release takes the button's number from the device's profile and puts an event on the shared
 * virtual button bus; with routing on, the mouse event monitor receives it and reports it as test
 * events. Runtime and monitor are shared by the whole process, so each test removes its
 * subscriptions and waits for the runtime to go idle at its end.
 */
#include "app/ThumbButtonWiring.h"
#include "devices/MouseDevice.h"
#include "mouse_input/MouseEventMonitor.h"
#include "mouse_input/VirtualButtonInputRuntime.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Builds a device whose profile has one button, id 9 in slot T. The id is what the published
// events must carry; configurable decides whether they are published at all.
MouseDevice thumbWiringDevice(bool configurable) {
    MouseDevice device;
    device.id = QStringLiteral("1133:50475:");
    device.logicalDeviceID = QStringLiteral("receiver:1133:50475:mx master 3");
    MouseProfile profile;
    MouseProfile::MouseButton thumb;
    thumb.id = 9;
    thumb.slot = QStringLiteral("T");
    thumb.configurable = configurable;
    profile.buttons.push_back(thumb);
    device.profile = profile;
    return device;
}

} // namespace

// A diverted thumb reaches the raw-input stream as the profile numbers it, marked as HID++; a profile
// whose thumb is not configurable publishes nothing.
TEST(ThumbButtonWiring, ADivertedThumbIsPublishedOnlyWhenItsProfileMakesItConfigurable) {
    auto& runtime = VirtualButtonInputRuntime::shared();
    std::vector<RawInputEvent> events;
    const QUuid token =
        runtime.bus().subscribe([&events](const RawInputEvent& event) { events.push_back(event); });

    publishDivertedThumbButton(thumbWiringDevice(false), true);
    EXPECT_TRUE(events.empty());

    publishDivertedThumbButton(thumbWiringDevice(true), true);
    publishDivertedThumbButton(thumbWiringDevice(true), false);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, RawInputEvent::Kind::buttonDown);
    EXPECT_EQ(events[1].kind, RawInputEvent::Kind::buttonUp);
    for (const RawInputEvent& event : events) {
        EXPECT_EQ(event.logicalDeviceID, QStringLiteral("receiver:1133:50475:mx master 3"));
        EXPECT_EQ(event.button, 9);
        EXPECT_EQ(event.source, InputSourceKind::hidppStream);
    }
    // The subscriber writes to a local vector, so it must be gone before the test returns.
    runtime.bus().unsubscribe(token);
    runtime.releaseAll();
    runtime.waitUntilIdle();
}

// Once routed, a diverted thumb's press and release reach the monitor that runs the mappings; the
// program once published them to no one.
TEST(ThumbButtonWiring, ADivertedThumbReachesTheMouseEventMonitorOnceRouted) {
    auto& monitor = MouseEventMonitor::shared();
    // What earlier tests published has gone by first.
    VirtualButtonInputRuntime::shared().waitUntilIdle();
    QCoreApplication::processEvents();
    std::vector<MouseTestEvent::Value> seen;
    const QUuid token =
        monitor.testEventBus().subscribe([&seen](const MouseTestEvent& e) { seen.push_back(e.value); });
    // The token from the bus is also given to the monitor, and both registrations are undone at
    // the end.
    monitor.addTestEventSubscriber(token);
    routeVirtualButtonsToTheMonitor(true);

    publishDivertedThumbButton(thumbWiringDevice(true), true);
    publishDivertedThumbButton(thumbWiringDevice(true), false);
    const std::vector<MouseTestEvent::Value> aClick{MouseTestEvent::MouseDown{9}, MouseTestEvent::MouseUp{9},
                                                    MouseTestEvent::Click{9}};
    // Delivery needs the event loop, so this waits up to 5 seconds for down, up and click; the
    // comparison below then also rejects a wrong order.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 3; }, 5000));
    EXPECT_EQ(seen, aClick);

    routeVirtualButtonsToTheMonitor(false);
    monitor.removeTestEventSubscriber(token);
    monitor.testEventBus().unsubscribe(token);
    VirtualButtonInputRuntime::shared().waitUntilIdle();
}
