#include "KernelInput.h"

#include "core/PersistenceController.h"
#include "core/entities/ActionMapping.h"
#include "support/VelmoraProcess.h"

#include <QJsonObject>
#include <QUuid>

#include <map>
#include <memory>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// A USB mouse as the kernel reports it; the stored device id of a mouse without serial number is
// "mouse:", vendor and product in decimal, and its lower-cased name.
struct TestMouse {
    const char* label;
    const char* name;
    int vendor;
    int product;
    const char* deviceID;
};
const TestMouse kPlainMouse{"Plain", "Acme USB Mouse", 0x1234, 0x5678, "mouse:4660:22136:acme usb mouse"};
// A Logitech one (M100-style ids): the program also looks for its HID++ link.
const TestMouse kLogitechMouse{"Logitech", "Logitech USB Optical Mouse", 0x046d, 0xc077,
                               "mouse:1133:49271:logitech usb optical mouse"};

const QString kKeyboardName = QStringLiteral("Velmora virtual keyboard");
const QString kScrollName = QStringLiteral("Velmora virtual scroll");

ActionMapping mouseMapping(const QString& triggerData, const QString& actionType, const QString& actionData) {
    ActionMapping row;
    row.id = QUuid::createUuid();
    row.name = QStringLiteral("kernel road");
    row.deviceID = QString::fromLatin1(kPlainMouse.deviceID);
    row.triggerType = QStringLiteral("mouse");
    row.triggerData = triggerData;
    row.actionType = actionType;
    row.actionData = actionData;
    return row;
}

// Right click types Command+C (Command is the Meta key on Linux).
const ActionMapping rightClickCopies = mouseMapping(
    QStringLiteral(R"({"gestureType":{"button":1,"clickCount":1,"modifiers":0,"type":"click"}})"),
    QStringLiteral("keyboardShortcut"),
    QStringLiteral(R"({"keystroke":{"keyCode":8,"modifiers":["command"]}})"));
// Holding the middle button holds Shift.
const ActionMapping middleHoldsShift =
    mouseMapping(QStringLiteral(R"({"gestureType":{"button":2,"type":"modifierHold"}})"),
                 QStringLiteral("modifierHold"), QStringLiteral(R"({"modifier":"shift"})"));

bool isEvent(const input_event& e, int type, int code, int value) {
    return e.type == type && e.code == code && e.value == value;
}

// The program binary, without a display, on the guest's kernel: it reads the uinput mouse through
// udev with an exclusive grab and passes what it does not use on through its clone.
class EvdevRoadOnTheKernel : public ::testing::TestWithParam<TestMouse> {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.ok());
        plugIn();
    }
    void plugIn() {
        mouse = std::make_unique<UinputMouse>(QString::fromLatin1(GetParam().name), GetParam().vendor,
                                              GetParam().product);
        ASSERT_TRUE(mouse->ok()) << mouse->problem().toStdString();
    }
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    void store(const std::vector<ActionMapping>& rows) {
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        for (ActionMapping row : rows)
            persistence.viewContext().insert(row);
        persistence.viewContext().save();
    }
    void smoothScrolling(bool on) {
        program.writeDefaults(QJsonObject{{QStringLiteral("smoothScroll"), on}});
    }

    // Starts the program and waits for its grab of the mouse and its clone.
    void startAndWaitForTheClone() {
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_grabbed node=") + mouse->node()))
            << "the program never grabbed " << mouse->node().toStdString();
        const auto node = eventNodeNamed(cloneName());
        ASSERT_TRUE(node) << "no clone of the mouse appeared";
        clone = std::make_unique<EventNodeReader>(*node);
        ASSERT_TRUE(clone->ok());
    }

    // The mapping is loaded, and the tap told which buttons to ask about: that comes after the load's
    // log line, in the same turn as the device work that logs the topology change (two mice here).
    void waitForTheMapping() {
        ASSERT_TRUE(program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") + deviceID()));
        program.waitForLogTimes(QStringLiteral("lifecycle event=deviceTopologyChanged"), 2, 10000ms);
    }

    QString cloneName() const {
        return QStringLiteral("Velmora virtual mouse (%1)").arg(QString::fromLatin1(GetParam().name));
    }
    QString deviceID() const { return QString::fromLatin1(GetParam().deviceID); }

    VelmoraProcess program;
    std::unique_ptr<UinputMouse> mouse;
    std::unique_ptr<EventNodeReader> clone;
};

TEST_P(EvdevRoadOnTheKernel,
       UnmappedClicksMotionAndWheelReachTheCloneUnchangedAsTheKernelAndLibinputSeeThem) {
    smoothScrolling(false);
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheClone());
    EventNodeReader original(mouse->node());
    const auto cloneNode = eventNodeNamed(cloneName());
    ASSERT_TRUE(cloneNode);
    LibinputView compositor(*cloneNode);
    ASSERT_TRUE(compositor.ready()) << compositor.problem().toStdString();

    struct Click {
        int code;
        const char* libinputName;
    };
    const Click clicks[] = {{BTN_LEFT, "BTN_LEFT"},
                            {BTN_RIGHT, "BTN_RIGHT"},
                            {BTN_MIDDLE, "BTN_MIDDLE"},
                            {BTN_SIDE, "BTN_SIDE"},
                            {BTN_EXTRA, "BTN_EXTRA"}};
    // Paced as a hand clicks: each click is out, and read by libinput, before the next comes. A burst
    // of a hundred events at once is no mouse's: it overruns the kernel's queue of a reader as slow as
    // libinput under emulation, which then drops them all (SYN_DROPPED) and prints nothing.
    constexpr int rounds = 4;
    std::map<int, int> sent;
    const auto clickThrough = [&](const Click& click) {
        mouse->click(click.code);
        const int nth = ++sent[click.code];
        EXPECT_TRUE(clone->readUntil([&](const input_event& e) { return isEvent(e, EV_KEY, click.code, 0); }))
            << "click of " << click.libinputName << " never came out";
        EXPECT_TRUE(compositor.waitForLines(
            QStringLiteral("%1 (%2) released").arg(click.libinputName).arg(click.code), nth))
            << "libinput never saw click " << nth << " of " << click.libinputName << ":\n"
            << compositor.lines().join('\n').toStdString();
    };
    for (int round = 0; round < rounds; ++round)
        for (const Click& click : clicks)
            clickThrough(click);
    mouse->move(7, -3);
    EXPECT_TRUE(compositor.waitForLines(QStringLiteral("POINTER_MOTION")));
    mouse->wheel(2);
    mouse->wheel(-1);
    mouse->hwheel(1);
    EXPECT_TRUE(compositor.waitForLines(QStringLiteral("POINTER_SCROLL_WHEEL"), 3))
        << compositor.lines().join('\n').toStdString();
    clickThrough(clicks[0]); // the last thing sent: once it is out, everything before is

    for (const Click& click : clicks) {
        const int expected = rounds + (click.code == BTN_LEFT ? 1 : 0);
        EXPECT_EQ(clone->count(EV_KEY, click.code, 1), expected)
            << click.libinputName << " presses on the clone";
        EXPECT_EQ(clone->count(EV_KEY, click.code, 0), expected)
            << click.libinputName << " releases on the clone";
        EXPECT_EQ(
            compositor.countLines(QStringLiteral("%1 (%2) released").arg(click.libinputName).arg(click.code)),
            expected)
            << click.libinputName << " releases libinput saw";
    }
    EXPECT_EQ(clone->count(EV_REL, REL_X, 7), 1);
    EXPECT_EQ(clone->count(EV_REL, REL_Y, -3), 1);
    EXPECT_EQ(clone->count(EV_REL, REL_WHEEL, 2), 1);
    EXPECT_EQ(clone->count(EV_REL, REL_WHEEL_HI_RES, 240), 1);
    EXPECT_EQ(clone->count(EV_REL, REL_WHEEL, -1), 1);
    EXPECT_EQ(clone->count(EV_REL, REL_WHEEL_HI_RES, -120), 1);
    EXPECT_EQ(clone->count(EV_REL, REL_HWHEEL, 1), 1);
    EXPECT_EQ(clone->count(EV_REL, REL_HWHEEL_HI_RES, 120), 1);

    original.settle(200ms);
    EXPECT_TRUE(original.events().empty())
        << "the grab let " << original.events().size() << " events through to the mouse's own node";
}

TEST_P(EvdevRoadOnTheKernel, AnUnpluggedMouseLosesItsCloneAndIsGrabbedAgainWhenPluggedBackIn) {
    smoothScrolling(false);
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheClone());
    const QString firstNode = mouse->node();

    mouse->unplug();
    EXPECT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_gone node=") + firstNode));
    EXPECT_TRUE(clone->readUntil([](const input_event&) { return false; }, 5000ms) || clone->gone())
        << "the clone outlived its mouse";
    EXPECT_FALSE(eventNodeNamed(cloneName(), 100ms)) << "the clone's node is still there";

    program.clearLog();
    plugIn();
    ASSERT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_grabbed node=") + mouse->node()))
        << "the plugged-in mouse was not grabbed";
    const auto node = eventNodeNamed(cloneName());
    ASSERT_TRUE(node) << "no clone for the plugged-in mouse";
    EventNodeReader newClone(*node);
    mouse->click(BTN_RIGHT);
    EXPECT_TRUE(newClone.readUntil([](const input_event& e) { return isEvent(e, EV_KEY, BTN_RIGHT, 0); }))
        << "a click of the plugged-in mouse never reached its clone";
    EXPECT_EQ(newClone.count(EV_KEY, BTN_RIGHT, 1), 1);
}

// Mappings are bound per device; which mouse carries them does not matter to the road.
class MappedButtonsOnTheKernel : public EvdevRoadOnTheKernel {};

TEST_P(MappedButtonsOnTheKernel, MappedRightClicksRunTheirShortcutOnTheVirtualKeyboardAndNeverReachTheClone) {
    store({rightClickCopies});
    smoothScrolling(false);
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheClone());
    ASSERT_NO_FATAL_FAILURE(waitForTheMapping());

    const auto keyboardNode = eventNodeNamed(kKeyboardName);
    ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
    EventNodeReader keyboard(*keyboardNode);
    constexpr int clicks = 20;
    for (int i = 0; i < clicks; ++i) {
        mouse->click(BTN_RIGHT);
        keyboard.readUntil([&](const input_event&) { return keyboard.count(EV_KEY, KEY_C, 0) == i + 1; });
        mouse->move(1, 0);
        // Two presses of a button within half a second are a double click, which has no mapping here:
        // each click waits that out, as single clicks by hand do.
        keyboard.settle(550ms);
    }
    clone->settle(300ms);
    keyboard.settle(300ms);
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_C, 1), clicks) << "clicks whose shortcut never came";
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_LEFTMETA, 1), clicks) << "Command is the Meta key";
    EXPECT_EQ(clone->count(EV_KEY, BTN_RIGHT, 1), 0) << "mapped presses reached the clone";
    EXPECT_EQ(clone->count(EV_REL, REL_X, 1), clicks) << "motion between the clicks was lost";
    EXPECT_FALSE(program.log().contains(QStringLiteral("evdev_button_tap_disabled")));
}

TEST_P(MappedButtonsOnTheKernel, TheVirtualKeyboardIsThereBeforeTheFirstShortcutSoItsKeysAreNotLost) {
    store({rightClickCopies});
    smoothScrolling(false);
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheClone());
    ASSERT_NO_FATAL_FAILURE(waitForTheMapping());
    // A desktop opens a new input device only after udev announced it; keys sent before are lost.
    const auto keyboardNode = eventNodeNamed(kKeyboardName);
    ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
    EventNodeReader keyboard(*keyboardNode);
    mouse->click(BTN_RIGHT);
    EXPECT_TRUE(keyboard.readUntil([](const input_event& e) { return isEvent(e, EV_KEY, KEY_C, 1); }));
}

TEST_P(MappedButtonsOnTheKernel, AKilledProgramsHeldShiftIsReleasedAndTheMouseWorksAgainForOtherReaders) {
    store({middleHoldsShift});
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheClone());
    ASSERT_NO_FATAL_FAILURE(waitForTheMapping());
    EventNodeReader original(mouse->node());
    const auto keyboardNode = eventNodeNamed(kKeyboardName);
    ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a hold mapped";
    EventNodeReader keyboard(*keyboardNode);
    LibinputView compositor(*keyboardNode);
    ASSERT_TRUE(compositor.ready()) << compositor.problem().toStdString();

    // A press asks the main thread, which in a program still starting under emulation can be busy past
    // the tap's bound: the press then passes on unmapped, and says so in the log. The hold is made again.
    bool shiftDown = false;
    for (int attempt = 1; attempt <= 3 && !shiftDown; ++attempt) {
        mouse->button(BTN_MIDDLE, true);
        shiftDown = pollUntil([&] { return keyboard.keyDown(KEY_LEFTSHIFT); }, 3000ms);
        if (shiftDown) break;
        ASSERT_TRUE(program.waitForLogTimes(QStringLiteral("evdev_button_tap_answer_late"), attempt, 5000ms))
            << "the hold never pressed Shift";
        mouse->button(BTN_MIDDLE, false);
    }
    ASSERT_TRUE(shiftDown) << "the hold never pressed Shift";
    original.settle(100ms);
    EXPECT_TRUE(original.events().empty()) << "the grabbed mouse's node passed the press to another reader";

    program.killHard();
    // The kernel removes the killed program's devices; a desktop sees Shift let go as the keyboard goes.
    EXPECT_TRUE(compositor.waitForLines(QStringLiteral("KEY_LEFTSHIFT (42) released")))
        << compositor.lines().join('\n').toStdString();
    EXPECT_TRUE(compositor.waitForLines(QStringLiteral("DEVICE_REMOVED")));
    keyboard.settle(100ms);
    EXPECT_TRUE(keyboard.gone()) << "the killed program's keyboard is still there";
    EXPECT_FALSE(eventNodeNamed(cloneName(), 100ms)) << "the killed program's clone is still there";

    mouse->button(BTN_MIDDLE, false);
    mouse->click(BTN_LEFT);
    EXPECT_TRUE(original.readUntil([](const input_event& e) { return isEvent(e, EV_KEY, BTN_LEFT, 0); }))
        << "the mouse's node stayed grabbed after the kill";
    EXPECT_EQ(original.count(EV_KEY, BTN_MIDDLE, 0), 1);
}

// Wheel notches of the mouse come out of the program's scroll device as a glide: many high-resolution
// frames in the notches' direction, spread over time without a stall, and none of them on the clone.
class WheelGlideOnTheKernel : public EvdevRoadOnTheKernel {
protected:
    void SetUp() override {
        EvdevRoadOnTheKernel::SetUp();
        smoothScrolling(true);
        ASSERT_NO_FATAL_FAILURE(startAndWaitForTheClone());
        // The work after each connected mouse (the guest's PS/2 one and this) keeps the main thread busy
        // for a while under emulation; the glide is measured once it is done.
        program.waitForLogTimes(QStringLiteral("lifecycle event=deviceTopologyChanged"), 2, 10000ms);
        const auto node = eventNodeNamed(kScrollName);
        ASSERT_TRUE(node) << "smooth scrolling on, yet no scroll device";
        scroll = std::make_unique<EventNodeReader>(*node);
    }
    // Turns the wheel and reads the glide until it has been quiet for a while.
    void turn(int notches) {
        from = scroll->events().size();
        for (int i = 0; i < std::abs(notches); ++i)
            mouse->wheel(notches > 0 ? 1 : -1);
        ASSERT_TRUE(scroll->readUntil([](const input_event& e) { return e.type == EV_REL; }, 5000ms))
            << "no glide came";
        for (std::size_t seen = 0; seen != scroll->events().size();) {
            seen = scroll->events().size();
            scroll->settle(400ms);
        }
    }
    int sum(int code) const {
        int total = 0;
        for (std::size_t i = from; i < scroll->events().size(); ++i)
            if (scroll->events()[i].type == EV_REL && scroll->events()[i].code == code)
                total += scroll->events()[i].value;
        return total;
    }

    std::unique_ptr<EventNodeReader> scroll;
    std::size_t from = 0;
};

TEST_P(WheelGlideOnTheKernel, NotchesGlideOutAsEvenlySpreadHighResolutionFramesInTheirDirection) {
    for (const int notches : {3, -2}) {
        SCOPED_TRACE(notches);
        turn(notches);
        std::vector<double> frameTimes;
        for (std::size_t i = from; i < scroll->events().size(); ++i) {
            const input_event& e = scroll->events()[i];
            if (e.type != EV_REL || e.code != REL_WHEEL_HI_RES) continue;
            EXPECT_EQ(e.value > 0, notches > 0) << "a frame against the notches' direction";
            frameTimes.push_back(double(e.input_event_sec) + double(e.input_event_usec) / 1e6);
        }
        EXPECT_GT(frameTimes.size(), std::size_t(4 * std::abs(notches))) << "a jump, not a glide";
        for (std::size_t i = 1; i < frameTimes.size(); ++i)
            EXPECT_LT(frameTimes[i] - frameTimes[i - 1], 0.25) << "a stall in the glide before frame " << i;
        EXPECT_EQ(sum(REL_WHEEL), sum(REL_WHEEL_HI_RES) / 120) << "whole notches for low-resolution readers";
    }
    clone->settle(100ms);
    EXPECT_EQ(clone->count(EV_REL, REL_WHEEL, 1) + clone->count(EV_REL, REL_WHEEL, -1), 0)
        << "the notches also reached the clone";
}

// The engine scales each notch by the speed gain, so a glide is not one notch out per notch in; what
// holds is that every notch travels the same distance, either way.
TEST_P(WheelGlideOnTheKernel, EachNotchGlidesTheSameDistanceInEitherDirection) {
    std::vector<double> perNotch;
    for (const int notches : {3, -2}) {
        SCOPED_TRACE(notches);
        turn(notches);
        const int travelled = sum(REL_WHEEL_HI_RES);
        EXPECT_EQ(travelled > 0, notches > 0);
        EXPECT_EQ(sum(REL_WHEEL), travelled / 120) << "whole notches for low-resolution readers";
        perNotch.push_back(double(travelled) / notches);
    }
    ASSERT_EQ(perNotch.size(), 2u);
    EXPECT_GE(perNotch[0], 120.0) << "a notch glided less than a notch";
    EXPECT_NEAR(perNotch[0], perNotch[1], perNotch[0] * 0.05) << "up and down notches travel apart";
}

std::string mouseLabel(const ::testing::TestParamInfo<TestMouse>& info) {
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Mice, EvdevRoadOnTheKernel, ::testing::Values(kPlainMouse, kLogitechMouse),
                         mouseLabel);
INSTANTIATE_TEST_SUITE_P(Mice, WheelGlideOnTheKernel, ::testing::Values(kPlainMouse, kLogitechMouse),
                         mouseLabel);
INSTANTIATE_TEST_SUITE_P(Mice, MappedButtonsOnTheKernel, ::testing::Values(kPlainMouse), mouseLabel);

} // namespace
