/*
 * Runs the path from a mouse frame to a typed shortcut over a fake kernel. A frame sent from the
 * fake mouse passes through the grabbed tap to the monitor and the dispatcher, and comes out as
 * key events on the virtual keyboard or as frames on the mouse's clone. SetUp wires the objects
 * together, and mapAndStart must run before a test sends frames, since it registers the mapping
 * and waits for the grab. The tests judge by the frames the kernel recorded and by the monitor's
 * session count, polling because both change with a delay.
 */
#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "core/MasterSwitch.h"
#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
#include "core/entities/ActionMapping.h"
#include "core_kit/Clock.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"
#include "devices/MouseDevice.h"
#include "mouse_input/HIDRawMonitor.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/KeyEventPoster.h"
#include "platform/Platform.h"
#include "platform/linux/EvdevHIDManager.h"
#include "platform/linux/EvdevMouseEventTaps.h"
#include "platform/linux/UinputKeyEventPoster.h"
#include "platform/linux/UinputKeyboard.h"

#include <QTemporaryDir>

#include "EvdevSupport.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The device manager's part: one connected mouse; its raw presses tell the monitor which mouse pressed.
class EvdevRawOutputs final : public HIDRawMonitorOutputs {
public:
    // Takes a reference to the owning pointer, not to the monitor, because the fixture builds this
    // object while that pointer is still null and fills it in SetUp.
    explicit EvdevRawOutputs(std::unique_ptr<MouseEventMonitor>& monitor) : monitor_(monitor) {}
    std::vector<MouseDevice> connectedDevices() const override {
        MouseDevice device;
        // The id joins the vendor, product and serial number of the fake mouse, 046d, c52b and
        // 4A2F19C0.
        device.id = QStringLiteral("046d-c52b-4A2F19C0");
        device.logicalDeviceID = device.id;
        device.vendorID = 0x046d;
        device.productID = 0xc52b;
        device.deviceName = QStringLiteral("Logi Test Mouse");
        return std::vector{device};
    }
    void rawPressHint(std::int16_t button, const QString& deviceID, bool isDown,
                      std::optional<double> eventTime) override {
        // Dereferences the monitor without a check, so the raw monitor that calls this must be
        // gone before the mouse monitor is reset.
        monitor_->inputNormalizer().recordRawHint(button, deviceID, isDown, eventTime);
    }
    void identificationButton(std::int16_t, const QString&, bool) override {}
    void scrollHint(const QString&, std::optional<bool>) override {}
    void publishVirtualButton(const RawInputEvent&) override {}
    void startVirtualButtons() override {}

private:
    std::unique_ptr<MouseEventMonitor>& monitor_;
};

// The mouse path of the program in this process over the fake kernel: the evdev taps, the uinput
// keyboard as the key poster, a store, the monitor (real clock and timers) and the dispatcher, and the
// raw HID monitor over the evdev HID manager telling which mouse pressed (the device manager's part is
// one connected mouse). Mappings are stored, read back and registered as the registry does.
class EvdevMouseMapping : public ::testing::Test {
protected:
    void SetUp() override {
        kernel.plugMouse(evdevTestMouse());
        taps = std::make_unique<EvdevMouseEventTaps>(kernel, kernel);
        poster = std::make_unique<UinputKeyEventPoster>(std::make_shared<UinputKeyboard>(kernel));
        // After the swap the platform posts keys through the virtual keyboard, and poster keeps
        // the platform's former one until TearDown swaps it back.
        std::swap(Platform::current().keyEventPoster, poster);

        MouseEventMonitor::Environment monitorEnv;
        monitorEnv.clock = &Clock::system();
        monitorEnv.scheduler = &scheduler;
        monitorEnv.taps = taps.get();
        monitorEnv.modifierHolds = &holds;
        monitorEnv.masterSwitch = &master;
        // Answers yes at all times, so that the outcome does not depend on the permissions of the
        // machine running the test.
        monitorEnv.hooks.isAccessibilityTrusted = [] { return true; };
        monitor = std::make_unique<MouseEventMonitor>(monitorEnv);

        ActionDispatcher::Environment env;
        env.context = &context;
        env.overrideStore = &overrides;
        env.monitor = monitor.get();
        env.scrollHandlers = &scrollHandlers;
        env.modifierHolds = &holds;
        env.masterSwitch = &master;
        env.notifications = &notifications;
        dispatcher = std::make_unique<ActionDispatcher>(env, ActionDispatcherHost::standalone());

        HIDRawMonitor::Environment rawEnv;
        rawEnv.hidManager = &hidManager;
        rawMonitor = std::make_unique<HIDRawMonitor>(std::move(rawEnv), rawOutputs);
        rawMonitor->acquire();
    }
    // Takes things down from user to used. The raw monitor goes first because its outputs reach
    // into the mouse monitor, then the dispatcher, which was given a plain pointer to that
    // monitor, then the monitor itself, and only then the taps it was given. The platform's own
    // key poster comes back last, so until then keys still go to the fake keyboard.
    void TearDown() override {
        rawMonitor.reset();
        dispatcher.reset();
        if (monitor) monitor->stop();
        monitor.reset();
        taps.reset();
        std::swap(Platform::current().keyEventPoster, poster);
    }

    void mapAndStart(const QString& triggerData) {
        ActionMapping row;
        row.id = QUuid::createUuid();
        row.name = QStringLiteral("evdev");
        row.triggerType = QStringLiteral("mouse");
        row.triggerData = triggerData;
        row.actionType = QStringLiteral("keyboardShortcut");
        // Key code 8 with the command modifier is what must come out as KEY_C inside KEY_LEFTMETA
        // in waitForCommandC.
        row.actionData = QStringLiteral(R"({"keystroke":{"keyCode":8,"modifiers":["command"]}})");
        context.insert(row);
        context.save();
        // The query has no filter, but the store lives in a fresh temporary directory, so it
        // yields just the row saved above.
        for (const auto& stored : context.fetch<ActionMapping>(StoreQuery()))
            dispatcher->registerMapping(stored);
        monitor->start();
        ASSERT_TRUE(monitor->isButtonTapActive());
        // An active tap does not yet prove the mouse is grabbed, and a frame sent earlier could
        // miss the tap.
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return kernel.isGrabbed(mouse); }));
        // The raw monitor must have seen the mouse too, or a press could come without the hint
        // that tells which mouse it was.
        ASSERT_TRUE(FakeInputKernel::waitFor([&] { return rawMonitor->observedDeviceCount() == 1; }));
    }
    // Keeps key events only, as pairs of code and value, where 1 is down and 0 is up. Frame
    // borders are lost, so callers compare order and not grouping.
    std::vector<std::pair<int, int>> keysTyped() const {
        std::vector<std::pair<int, int>> keys;
        for (const auto& frame : kernel.framesOf(kKeyboardName))
            for (const auto& event : frame)
                if (event.type == EV_KEY) keys.emplace_back(event.code, event.value);
        return keys;
    }
    // The whole list must match: the modifier goes down before C and up after it. A half-typed
    // shortcut keeps the wait going, and a surplus key event already recorded makes it fail.
    bool waitForCommandC() {
        const std::vector<std::pair<int, int>> commandC{
            {KEY_LEFTMETA, 1}, {KEY_C, 1}, {KEY_C, 0}, {KEY_LEFTMETA, 0}};
        return FakeInputKernel::waitFor([&] { return keysTyped() == commandC; });
    }
    std::vector<EvdevFrame> cloneFrames() const { return evdevFrames(kernel.framesOf(kCloneName)); }

    // Declared first so that it is destroyed last, after the taps, the keyboard and the HID
    // manager that work on it.
    FakeInputKernel kernel;
    const std::string mouse = "/dev/input/event7";
    std::unique_ptr<EvdevMouseEventTaps> taps;
    std::unique_ptr<KeyEventPoster> poster;
    // Order matters from here on: the directory must outlive the store file in it, and the context
    // is a reference into persistence, so it has to follow it and precede the override store.
    QTemporaryDir dir;
    PersistenceController persistence{dir.path() + QStringLiteral("/Velmora.sqlite")};
    StoreContext& context = persistence.viewContext();
    AppGestureOverrideStore overrides{context};
    UserDefaults defaults{dir.path() + QStringLiteral("/defaults.json")};
    MasterSwitch master{defaults};
    QtScheduler scheduler;
    // The first callback always returns 0 and the second does nothing, so this controller posts no
    // keys through them that would mix with the shortcut's.
    ModifierHoldController holds{[] { return std::uint64_t{0}; }, [](ModifierKey, std::uint64_t) {}};
    NotificationCenter notifications;
    HorizontalScrollTriggerTable scrollHandlers;
    std::unique_ptr<MouseEventMonitor> monitor;
    std::unique_ptr<ActionDispatcher> dispatcher;
    EvdevHIDManager hidManager{kernel};
    EvdevRawOutputs rawOutputs{monitor};
    std::unique_ptr<HIDRawMonitor> rawMonitor;
};

TEST_F(EvdevMouseMapping, MappedMiddleClickIsSwallowedAndTypesItsShortcutOnTheVirtualKeyboard) {
    mapAndStart(
        QStringLiteral(R"({"gestureType":{"button":2,"clickCount":1,"modifiers":0,"type":"click"}})"));
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_MIDDLE, 1)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_MIDDLE, 0)});
    EXPECT_TRUE(waitForCommandC()) << "Command+C never reached the virtual keyboard";

    // Unmapped buttons, motion and the wheel go on unchanged and in order.
    const std::vector<std::vector<input_event>> passing = {
        {fakeEvent(EV_REL, REL_X, 3), fakeEvent(EV_REL, REL_Y, 1)},
        {fakeEvent(EV_KEY, BTN_RIGHT, 1)},
        {fakeEvent(EV_KEY, BTN_RIGHT, 0)},
        {fakeEvent(EV_REL, REL_WHEEL, -1), fakeEvent(EV_REL, REL_WHEEL_HI_RES, -120)},
    };
    for (const auto& frame : passing)
        kernel.sendFrame(mouse, frame);
    // Waits for at least four frames, not exactly four. A leaked middle-button frame would have
    // been sent before these, so it would sit in the list and break the comparison.
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return cloneFrames().size() >= passing.size(); }));
    std::vector<EvdevFrame> expected;
    for (const auto& frame : passing)
        expected.push_back(evdevFrame(frame));
    EXPECT_EQ(cloneFrames(), expected) << "the mapped press reached the clone, or the rest changed";
}

TEST_F(EvdevMouseMapping, MouseUnpluggedWhileAButtonIsHeldLeavesNothingStuck) {
    mapAndStart(
        QStringLiteral(R"({"gestureType":{"button":2,"clickCount":1,"modifiers":0,"type":"click"}})"));
    // The left button has no mapping, so its press goes on to the clone, while the mapped middle
    // press opens a session in the monitor. The unplug thus meets one held button of each kind.
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_LEFT, 1)});
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_MIDDLE, 1)});
    // Without this wait the unplug could come before the monitor has handled the middle press, and
    // the final check for zero sessions would prove nothing.
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return monitor->activePhysicalSessionCount() == 1; }));
    kernel.unplugMouse(mouse);
    // The clone's frames are read only after the device is destroyed, so that the release written
    // on unplugging is already among them.
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return kernel.virtualDevices()[0].destroyed; }));
    const auto frames = cloneFrames();
    ASSERT_FALSE(frames.empty());
    // The last frame must release the left button alone: the middle press was swallowed, so the
    // clone has no such button to let go.
    EXPECT_EQ(frames.back(), evdevFrame({fakeEvent(EV_KEY, BTN_LEFT, 0)}))
        << "the held left button stays down";
    // No release was sent for the middle button, so the count can fall from 1 to 0 only because
    // the mouse went away.
    EXPECT_TRUE(FakeInputKernel::waitFor([&] { return monitor->activePhysicalSessionCount() == 0; }))
        << "the monitor still waits for the release of the unplugged mouse's press";
}

TEST_F(EvdevMouseMapping, HoldAndWheelComposedMappingFiresAndTakesTheWheelStep) {
    mapAndStart(QStringLiteral(
        R"({"gestureType":{"heldButton":3,"primaryEvent":{"type":"wheelUp"},"type":"composed"}})"));
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_SIDE, 1)});
    // One wheel step arrives as two events in a single frame, 1 in REL_WHEEL and 120 in
    // REL_WHEEL_HI_RES, and the mapping has to take both.
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_WHEEL, 1), fakeEvent(EV_REL, REL_WHEEL_HI_RES, 120)});
    EXPECT_TRUE(waitForCommandC()) << "the hold-and-wheel mapping did not fire";
    kernel.sendFrame(mouse, {fakeEvent(EV_KEY, BTN_SIDE, 0)});
    // This motion is a marker: it is sent last, so once something is on the clone the wheel frame
    // before it has had its turn.
    kernel.sendFrame(mouse, {fakeEvent(EV_REL, REL_X, 1)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !cloneFrames().empty(); }));
    // Key events may pass here, but the only relative axis allowed is REL_X, so either half of the
    // wheel step would fail the check.
    for (const auto& frame : cloneFrames())
        for (const auto& [type, code, value] : frame)
            EXPECT_TRUE(type != EV_REL || code == REL_X) << "the composed wheel step reached the clone";
}

} // namespace
