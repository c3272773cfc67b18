/*
 * Checks when the simulated HID manager reports devices to a session, and how a simulated device
 * feeds its value queues. Device reports wait for the Qt event loop, so the tests call
 * processEvents() to tell what is pending from what has been delivered. Queue values arrive
 * without the loop running. In both cases the owner's handle decides the lifetime: once the
 * session or queue is destroyed, nothing more is delivered.
 */
#include "platform/sim/SimHIDManager.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The callbacks capture this, so a recorder has to stay in place and outlive the delivery of
// reports. They dereference registryID() unchecked, so the devices reported here need an ID.
struct Recorder {
    std::vector<std::uint64_t> matched, removed;
    HIDManager::Callbacks callbacks() {
        return {[this](const HIDDevicePtr& d) { matched.push_back(*d->registryID()); },
                [this](const HIDDevicePtr& d) { removed.push_back(*d->registryID()); }};
    }
};

TEST(SimHIDManager, ReportsPresentDevicesAfterOpenAndHotPlugAtOnceOnlyWhileTheSessionLives) {
    SimHIDManager manager;
    manager.attach(SimHIDDevice::mouse(1133, 50475, QStringLiteral("M"), 7));
    auto keyboard = std::make_shared<SimHIDDevice>();
    // Usage page 1 with usage 6 is a keyboard, which the mouse matching must pass over: only 7 is
    // reported below.
    keyboard->registry = 9;
    keyboard->usages = {{1, 6}};
    manager.attach(keyboard);

    Recorder rec;
    int code = -1;
    auto session = manager.open({kMouseMatching}, rec.callbacks(), &code);
    ASSERT_TRUE(session);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(rec.matched.empty()) << "reported before open() returned";
    QCoreApplication::processEvents();
    EXPECT_EQ(rec.matched, std::vector<std::uint64_t>{7});
    EXPECT_EQ(session->devices().size(), 1u);

    // Attached and detached before the loop runs, the device still gives both reports; they do not
    // cancel each other out.
    auto second = SimHIDDevice::mouse(1, 2, QStringLiteral("N"), 8);
    manager.attach(second);
    manager.detach(second);
    EXPECT_EQ(rec.matched.size(), 1u) << "reported before the main loop ran";
    QCoreApplication::processEvents();
    EXPECT_EQ(rec.matched, (std::vector<std::uint64_t>{7, 8}));
    EXPECT_EQ(rec.removed, std::vector<std::uint64_t>{8});

    // This report is pending when the session closes, so it must be dropped and the count stays at
    // 2.
    manager.attach(second);
    session.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(rec.matched.size(), 2u) << "a closed session still reported";
}

TEST(SimHIDManager, AClosedSessionDropsItsPendingPresentReports) {
    SimHIDManager manager;
    manager.attach(SimHIDDevice::mouse(1, 2, QStringLiteral("M"), 3));
    Recorder rec;
    // The returned session is reset in the same statement, before the loop can deliver the mouse
    // already present. The code pointer may be null.
    manager.open({kMouseMatching}, rec.callbacks(), nullptr).reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(rec.matched.empty());
}

TEST(SimHIDManager, FailedOpenGivesTheReturnCode) {
    SimHIDManager manager;
    manager.setOpenFailure(-536870203);
    // Starts at 0, the value a successful open gives, so the check below proves that open() wrote
    // the failure code.
    int code = 0;
    EXPECT_FALSE(manager.open({kMouseMatching}, {}, &code));
    EXPECT_EQ(code, -536870203);
}

TEST(SimHIDManager, QueuesGetTheValuesOfTheirElementsUntilDestroyed) {
    auto device = SimHIDDevice::mouse(1, 2, QStringLiteral("M"), 3, 5);
    std::vector<std::pair<std::uint32_t, std::int64_t>> seen;
    const auto buttons = *device->copyElements();
    // Only the third button is queued at first. Indexes count from 0 and usages from 1, so
    // sendButton(2, true) is seen as {3, 1}, and button 0, once added, as {1, 0}.
    auto queue = device->openQueue(
        {buttons[2]}, [&](const HIDValue& v) { seen.emplace_back(v.element.usage, v.integerValue); });
    ASSERT_TRUE(queue);
    EXPECT_EQ(device->sendButton(2, true), 1);
    EXPECT_EQ(device->sendButton(0, true), 0) << "an element the queue does not hold";
    queue->addElement(buttons[0]);
    device->sendButton(0, false);
    queue.reset();
    EXPECT_EQ(device->sendButton(2, false), 0);
    EXPECT_EQ(seen, (std::vector<std::pair<std::uint32_t, std::int64_t>>{{3, 1}, {1, 0}}));
    device->queueCreationFails = true;
    EXPECT_FALSE(device->openQueue({}, [](const HIDValue&) {}));
}

} // namespace
