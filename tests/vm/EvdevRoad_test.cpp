#include "KernelInput.h"
#include "StoredRows.h"

#include "core/PersistenceController.h"
#include "core/entities/ActionMapping.h"
#include "support/VelmoraProcess.h"

#include <QFile>
#include <QJsonObject>
#include <QUuid>

#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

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

const QString kPlainMouseID = QString::fromLatin1(kPlainMouse.deviceID);
// Right click types Command+C.
const ActionMapping rightClickCopies = clickTypesCopy(kPlainMouseID, 1);
// Holding the middle button holds Shift.
const ActionMapping middleHoldsShift =
    storedMapping(kPlainMouseID, QStringLiteral(R"({"gestureType":{"button":2,"type":"modifierHold"}})"),
                  QStringLiteral("modifierHold"), QStringLiteral(R"({"modifier":"shift"})"));
// A click of the side button (3) types Command+C.
const ActionMapping sideClickCopies = clickTypesCopy(kPlainMouseID, 3);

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

    void store(const std::vector<ActionMapping>& rows) { ASSERT_TRUE(storeRows(program.storePath(), rows)); }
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

    // The mapping is loaded, and the tap told which buttons to ask about, which comes after the load's
    // log line.
    void waitForTheMapping() {
        ASSERT_TRUE(program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") + deviceID()));
        ASSERT_TRUE(waitForBothMice(program));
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
    // the tap's bound: the press is then kept back until it answers, so the hold comes late, not never.
    mouse->button(BTN_MIDDLE, true);
    ASSERT_TRUE(pollUntil([&] { return keyboard.keyDown(KEY_LEFTSHIFT); }, 20000ms))
        << "the hold never pressed Shift";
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

// Clicks as fast as a hand or a worn switch makes them: a few milliseconds down, the next press a few
// milliseconds after the release (none at all for a bounce). The sleeps are the mouse's own timing.
struct QuickBurst {
    int clicks;
    Milliseconds held; // press to release
    Milliseconds gap;  // release to the next press
};
const QuickBurst kQuickBursts[] = {
    {2, 0ms, 0ms},   // back to back, in one read of the program
    {2, 2ms, 0ms},   // a bounce: the switch opens and closes at once
    {2, 3ms, 5ms},   // a fast double click
    {2, 5ms, 20ms},  //
    {2, 10ms, 40ms}, //
    {3, 1ms, 1ms},   // a bouncing switch, twice
    {1, 2ms, 0ms},   // one short click
};

void clickBurst(UinputMouse& mouse, int code, const QuickBurst& burst) {
    for (int i = 0; i < burst.clicks; ++i) {
        if (i) std::this_thread::sleep_for(burst.gap);
        mouse.button(code, true);
        std::this_thread::sleep_for(burst.held);
        mouse.button(code, false);
    }
}

// The program with the side button's click mapped, so its tap watches that button.
class QuickClicksOnTheKernel : public EvdevRoadOnTheKernel {
protected:
    void SetUp() override {
        EvdevRoadOnTheKernel::SetUp();
        store({sideClickCopies});
        smoothScrolling(false);
        ASSERT_NO_FATAL_FAILURE(startAndWaitForTheClone());
        ASSERT_NO_FATAL_FAILURE(waitForTheMapping());
        const auto keyboardNode = eventNodeNamed(kKeyboardName);
        ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
        keyboard = std::make_unique<EventNodeReader>(*keyboardNode);
    }
    // The records of one button on the clone, in order, as (value) 1 and 0.
    std::vector<int> cloneRecordsOf(int code) const {
        std::vector<int> values;
        for (const input_event& e : clone->events())
            if (e.type == EV_KEY && e.code == code) values.push_back(e.value);
        return values;
    }

    std::unique_ptr<EventNodeReader> keyboard;
};

TEST_P(QuickClicksOnTheKernel, UnmappedQuickClicksComeOutEachPressAndReleaseOnceInOrder) {
    int clicks = 0;
    for (const QuickBurst& burst : kQuickBursts) {
        clickBurst(*mouse, BTN_RIGHT, burst);
        clicks += burst.clicks;
        // Each burst is out before the next: the program's queue holds a few clicks, never a hundred.
        EXPECT_TRUE(clone->readUntil([&](const input_event&) {
            return clone->count(EV_KEY, BTN_RIGHT, 0) >= clicks;
        })) << "burst of "
            << burst.clicks << " clicks held " << burst.held.count() << " ms, " << burst.gap.count()
            << " ms apart, never came out";
    }
    mouse->click(BTN_LEFT); // the last thing sent: once it is out, everything before is
    ASSERT_TRUE(clone->readUntil([](const input_event& e) { return isEvent(e, EV_KEY, BTN_LEFT, 0); }));
    clone->settle(200ms);

    std::vector<int> expected;
    for (int i = 0; i < clicks; ++i)
        expected.insert(expected.end(), {1, 0});
    EXPECT_EQ(cloneRecordsOf(BTN_RIGHT), expected) << "right presses and releases lost, doubled or reordered";
    EXPECT_FALSE(keyboard->keyDown(KEY_C));
    EXPECT_EQ(keyboard->count(EV_KEY, KEY_C, 1), 0) << "an unmapped click ran the mapped button's shortcut";
    EXPECT_EQ(clone->count(EV_SYN, SYN_DROPPED, 0), 0) << "this test read the clone too slowly";
    EXPECT_EQ(program.logCount(QStringLiteral("evdev_events_dropped")), 0);
}

// A burst of presses less than half a second apart counts up as the desktop counts clicks (a double,
// a triple click), which has no mapping here: each of its clicks is a click of the mapped single click
// all the same, so each runs the shortcut once, and none of its presses reaches the clone.
TEST_P(QuickClicksOnTheKernel, MappedQuickClicksRunTheShortcutOncePerClickAndNeverReachTheClone) {
    int clicks = 0;
    for (const QuickBurst& burst : kQuickBursts) {
        clickBurst(*mouse, BTN_SIDE, burst);
        clicks += burst.clicks;
        EXPECT_TRUE(keyboard->readUntil([&](const input_event&) {
            return keyboard->count(EV_KEY, KEY_C, 0) >= clicks;
        })) << "burst of "
            << burst.clicks << " clicks held " << burst.held.count() << " ms, " << burst.gap.count()
            << " ms apart, ran too few shortcuts";
        // A shortcut more than once would show here.
        keyboard->settle(600ms);
        EXPECT_EQ(keyboard->count(EV_KEY, KEY_C, 1), clicks)
            << "burst of " << burst.clicks << " clicks held " << burst.held.count() << " ms, "
            << burst.gap.count() << " ms apart";
    }
    mouse->click(BTN_LEFT);
    ASSERT_TRUE(clone->readUntil([](const input_event& e) { return isEvent(e, EV_KEY, BTN_LEFT, 0); }));
    clone->settle(200ms);
    EXPECT_TRUE(cloneRecordsOf(BTN_SIDE).empty()) << "a mapped press or release reached the clone";
    EXPECT_EQ(keyboard->count(EV_KEY, KEY_LEFTMETA, 1), clicks) << "Command is the Meta key";
    EXPECT_FALSE(keyboard->keyDown(KEY_C));
    EXPECT_FALSE(keyboard->keyDown(KEY_LEFTMETA));
    EXPECT_EQ(program.logCount(QStringLiteral("evdev_button_tap_answer_late")), 0);
}

// Wheel notches of the mouse come out of the program's scroll device as a glide: many high-resolution
// frames in the notches' direction, spread over time without a stall, and none of them on the clone.
class WheelGlideOnTheKernel : public EvdevRoadOnTheKernel {
protected:
    void SetUp() override {
        EvdevRoadOnTheKernel::SetUp();
        smoothScrolling(true);
        ASSERT_NO_FATAL_FAILURE(startAndWaitForTheClone());
        ASSERT_TRUE(waitForBothMice(program)); // the glide is measured once the program is done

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

// A process spinning on one core for as long as it lives, at the default priority.
class BusyCore {
public:
    explicit BusyCore(int core) {
        spinner_.start(QStringLiteral("taskset"),
                       {QStringLiteral("-c"), QString::number(core), QStringLiteral("sh"),
                        QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        started_ = spinner_.waitForStarted(5000);
    }
    ~BusyCore() {
        spinner_.kill();
        spinner_.waitForFinished(3000);
    }
    bool running() const { return started_ && spinner_.state() == QProcess::Running; }

private:
    QProcess spinner_;
    bool started_ = false;
};

// Seconds of CPU the process used so far (user and system, all its threads).
double cpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis: state is the 3rd, utime the 14th, stime the 15th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

// One thing the mouse does: a button going down or up, motion, or a notch of either wheel.
struct MouseStep {
    enum class Kind { button, motion, wheel, hwheel };
    Kind kind = Kind::motion;
    int code = 0;  // the button
    int value = 0; // down (1) or up (0), dx, or notches
    int dy = 0;
    bool mapped = false; // of the mapped button: nothing of it may reach the clone

    void send(UinputMouse& mouse) const {
        switch (kind) {
        case Kind::button:
            mouse.button(code, value == 1);
            break;
        case Kind::motion:
            mouse.move(value, dy);
            break;
        case Kind::wheel:
            mouse.wheel(value);
            break;
        case Kind::hwheel:
            mouse.hwheel(value);
            break;
        }
    }
    // The key and axis records it comes out as on the clone when it passes.
    void expectOut(std::vector<input_event>& out) const {
        const auto add = [&](int type, int code, int value) {
            input_event e{};
            e.type = std::uint16_t(type);
            e.code = std::uint16_t(code);
            e.value = value;
            out.push_back(e);
        };
        if (mapped) return;
        switch (kind) {
        case Kind::button:
            add(EV_KEY, code, value);
            break;
        case Kind::motion:
            if (value) add(EV_REL, REL_X, value);
            if (dy) add(EV_REL, REL_Y, dy);
            break;
        case Kind::wheel:
            add(EV_REL, REL_WHEEL, value);
            add(EV_REL, REL_WHEEL_HI_RES, value * 120);
            break;
        case Kind::hwheel:
            add(EV_REL, REL_HWHEEL, value);
            add(EV_REL, REL_HWHEEL_HI_RES, value * 120);
            break;
        }
    }
};

// Random traffic in a fixed order: left, middle and side buttons going down and up (the right one in
// place of the mapped one), motion and both wheels, with a press and release of the mapped button every
// 20 to 50 steps, `holdMotions` motion steps apart; every button is up at the end, and the last step is
// motion (once it is out, everything before it was read).
std::vector<MouseStep> randomTraffic(std::size_t total, int mappedButton, int holdMotions = 0) {
    const auto unmapped = [&](int code) { return code == mappedButton ? BTN_RIGHT : code; };
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> pick(0, 9), gap(20, 50), delta(-6, 6), notch(0, 1);
    std::vector<MouseStep> steps;
    std::set<int> held;
    int untilMapped = gap(random);
    while (steps.size() + held.size() + 3 < total) {
        if (--untilMapped <= 0) {
            steps.push_back({MouseStep::Kind::button, mappedButton, 1, 0, true});
            for (int i = 0; i < holdMotions; ++i)
                steps.push_back({MouseStep::Kind::motion, 0, 1, 0});
            steps.push_back({MouseStep::Kind::button, mappedButton, 0, 0, true});
            untilMapped = gap(random);
            continue;
        }
        const int kind = pick(random);
        if (kind < 5) { // a button changes
            const int code = unmapped(kind < 2 ? BTN_LEFT : kind < 4 ? BTN_MIDDLE : BTN_SIDE);
            const bool down = !held.contains(code);
            steps.push_back({MouseStep::Kind::button, code, down ? 1 : 0});
            if (down)
                held.insert(code);
            else
                held.erase(code);
        } else if (kind < 8) {
            const int dx = delta(random), dy = delta(random);
            steps.push_back({MouseStep::Kind::motion, 0, dx ? dx : 1, dy});
        } else {
            steps.push_back(
                {kind == 8 ? MouseStep::Kind::wheel : MouseStep::Kind::hwheel, 0, notch(random) ? 1 : -1});
        }
    }
    for (int code : held)
        steps.push_back({MouseStep::Kind::button, code, 0});
    while (steps.size() < total)
        steps.push_back({MouseStep::Kind::motion, 0, 1, 1});
    return steps;
}

std::string describe(const input_event& e) {
    return "type " + std::to_string(e.type) + " code " + std::to_string(e.code) + " value " +
           std::to_string(e.value);
}

// The program pinned to one core at the lowest priority, beside a process that keeps that core busy:
// its reader thread and its main thread get a sliver of the core, in rare slices.
class StarvedProgramOnTheKernel : public EvdevRoadOnTheKernel {
protected:
    void TearDown() override {
        busy.reset(); // so the program quits in time
        EvdevRoadOnTheKernel::TearDown();
    }
    // The mapped button, its mapping, and the key its action presses on the virtual keyboard (with
    // `withKey` when it is a shortcut).
    struct Run {
        ActionMapping row;
        int button;
        int actionKey;
        std::optional<int> withKey;
        std::size_t total = 2000;    // steps
        int holdMotions = 0;         // motion steps while the mapped button is down
        bool asksMainThread = false; // its presses wait for the main thread's answer
    };
    void runStarved(const Run& run);

    std::unique_ptr<BusyCore> busy;
};

void StarvedProgramOnTheKernel::runStarved(const Run& run) {
    constexpr int starvedCore = 1;
    ASSERT_GT(::sysconf(_SC_NPROCESSORS_ONLN), starvedCore) << "the guest needs two cores";
    store({run.row});
    smoothScrolling(false);
    program.setLauncher({QStringLiteral("taskset"), QStringLiteral("-c"), QString::number(starvedCore),
                         QStringLiteral("nice"), QStringLiteral("-n"), QStringLiteral("19")});
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheClone());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") + deviceID()));
    const auto keyboardNode = eventNodeNamed(kKeyboardName);
    ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
    EventNodeReader keyboard(*keyboardNode);

    cpu_set_t cores;
    CPU_ZERO(&cores);
    ASSERT_EQ(::sched_getaffinity(pid_t(program.processId()), sizeof cores, &cores), 0);
    EXPECT_EQ(CPU_COUNT(&cores), 1);
    EXPECT_TRUE(CPU_ISSET(starvedCore, &cores)) << "the program is not pinned to the busy core";
    EXPECT_EQ(::getpriority(PRIO_PROCESS, id_t(program.processId())), 19);
    // Starved from when its start-up work (the first-run window, device scans) is done, which starved
    // would take minutes of the main thread under emulation: its CPU time stands still for a second.
    const auto idleSecond = [&] {
        const double before = cpuSeconds(program.processId());
        keyboard.settle(1000ms);
        return cpuSeconds(program.processId()) - before < 0.03;
    };
    ASSERT_TRUE(pollUntil(idleSecond, 60s)) << "the program never went idle";

    busy = std::make_unique<BusyCore>(starvedCore);
    ASSERT_TRUE(busy->running()) << "the busy loop did not start";

    const std::vector<MouseStep> steps = randomTraffic(run.total, run.button, run.holdMotions);
    // What the clone must show, and how much of it is out once step i was read: a mapped step shows
    // nothing, so it counts as read once the next step that does is out.
    std::vector<input_event> expected;
    std::vector<std::size_t> outOnceRead(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].expectOut(expected);
        outOnceRead[i] = expected.size();
    }
    for (std::size_t i = steps.size() - 1; i-- > 0;) // the last step is motion
        if (steps[i].mapped) outOnceRead[i] = outOnceRead[i + 1];
    int mappedClicks = 0;
    for (const MouseStep& step : steps)
        mappedClicks += step.mapped && step.value == 1;

    // The keys and axes out on the clone so far, in order.
    std::vector<input_event> out;
    std::size_t scanned = 0;
    const auto collect = [&] {
        for (; scanned < clone->events().size(); ++scanned) {
            const input_event& e = clone->events()[scanned];
            if (e.type == EV_KEY || e.type == EV_REL) out.push_back(e);
        }
    };
    const auto drain = [&](Milliseconds period) {
        keyboard.settle(0ms);
        clone->readUntil([](const input_event&) { return true; }, period);
        collect();
    };

    // At most this many steps unread by the program: each is at most three records, well inside the
    // kernel's queue of a reader (128 records for this mouse), so the kernel itself drops nothing.
    constexpr std::size_t window = 16;
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + 90s;
    const double cpuBefore = cpuSeconds(program.processId());
    std::size_t readSteps = 0;
    auto lastMappedPress = started - 1s;
    std::vector<double> mappedPressTimes; // wall clock, as the keyboard node stamps its keys
    bool stalled = false;
    for (std::size_t i = 0; i < steps.size() && !stalled; ++i) {
        const MouseStep& step = steps[i];
        // Two presses within half a second are a double click, which has no mapping: the mapped clicks
        // are spaced as single clicks by hand are (the program times presses by the kernel's stamps).
        if (step.mapped && step.value == 1) {
            while (std::chrono::steady_clock::now() - lastMappedPress < 600ms)
                drain(20ms);
            lastMappedPress = std::chrono::steady_clock::now();
            mappedPressTimes.push_back(
                std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
        }
        while (i - readSteps >= window) {
            while (readSteps < i && outOnceRead[readSteps] <= out.size())
                ++readSteps;
            if (i - readSteps < window) break;
            if (std::chrono::steady_clock::now() > deadline) {
                stalled = true;
                break;
            }
            drain(20ms);
        }
        step.send(*mouse);
    }
    ASSERT_FALSE(stalled) << "the program read only " << readSteps << " of " << steps.size()
                          << " steps in 90 s; out on the clone: " << out.size() << " of " << expected.size();
    ASSERT_TRUE(mouse->problem().isEmpty()) << mouse->problem().toStdString();
    // A starved main thread runs the actions late, but still starved; one that could not start within 2 s
    // of its click is dropped with a log line rather than run into whatever has the focus by then.
    const auto dropped = [&] {
        return program.logCount(QStringLiteral("mapped_action_dropped reason=late"));
    };
    while ((out.size() < expected.size() ||
            keyboard.count(EV_KEY, run.actionKey, 0) + dropped() < mappedClicks) &&
           std::chrono::steady_clock::now() < deadline)
        drain(20ms);
    const bool caughtUp =
        out.size() >= expected.size() && keyboard.count(EV_KEY, run.actionKey, 0) + dropped() >= mappedClicks;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double cpu = cpuSeconds(program.processId()) - cpuBefore;
    // From each mapped press to its shortcut on the keyboard (both on the wall clock).
    double slowest = 0;
    for (std::size_t i = 0, nth = 0; i < keyboard.events().size() && nth < mappedPressTimes.size(); ++i) {
        const input_event& e = keyboard.events()[i];
        if (e.type != EV_KEY || e.code != run.actionKey || e.value != 1) continue;
        const double at = double(e.input_event_sec) + double(e.input_event_usec) / 1e6;
        slowest = std::max(slowest, at - mappedPressTimes[nth++]);
    }
    busy.reset();
    // Whatever would come twice comes now.
    clone->settle(500ms);
    keyboard.settle(500ms);
    collect();

    std::cout << "starved run: " << steps.size() << " steps (" << mappedClicks << " mapped clicks), "
              << expected.size() << " records expected on the clone, " << out.size() << " came, "
              << keyboard.count(EV_KEY, run.actionKey, 1) << " actions (" << dropped()
              << " dropped as late), the slowest " << slowest << " s after its press; " << seconds
              << " s starved, in which the program used " << cpu << " s of CPU; late answers logged: "
              << program.logCount(QStringLiteral("evdev_button_tap_answer_late")) << std::endl;

    EXPECT_TRUE(caughtUp) << "the starved program had not caught up 90 s after the traffic began";

    EXPECT_EQ(clone->count(EV_KEY, run.button, 1), 0) << "mapped presses reached the clone";
    EXPECT_EQ(clone->count(EV_KEY, run.button, 0), 0) << "mapped releases reached the clone";
    EXPECT_EQ(out.size(), expected.size()) << "records lost or doubled on the clone";
    const std::size_t common = std::min(out.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        const input_event& got = out[i];
        const input_event& want = expected[i];
        if (got.type == want.type && got.code == want.code && got.value == want.value) continue;
        ADD_FAILURE() << "record " << i << " on the clone: got " << describe(got) << ", sent "
                      << describe(want);
        break;
    }
    for (const int code : {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE}) {
        if (code == run.button) continue;
        int presses = 0;
        for (const MouseStep& step : steps)
            presses += step.kind == MouseStep::Kind::button && step.code == code && step.value == 1;
        EXPECT_EQ(clone->count(EV_KEY, code, 1), presses) << "presses of button " << code << " on the clone";
        EXPECT_EQ(clone->count(EV_KEY, code, 0), presses) << "releases of button " << code << " on the clone";
    }
    EXPECT_EQ(keyboard.count(EV_KEY, run.actionKey, 1) + dropped(), mappedClicks)
        << "mapped presses whose action did not run once (or was not dropped as late)";
    EXPECT_EQ(keyboard.count(EV_KEY, run.actionKey, 0) + dropped(), mappedClicks);
    EXPECT_FALSE(keyboard.keyDown(run.actionKey)) << "an action's key stayed down";
    if (run.withKey) {
        EXPECT_EQ(keyboard.count(EV_KEY, *run.withKey, 1) + dropped(), mappedClicks)
            << "Command is the Meta key";
    }
    EXPECT_EQ(clone->count(EV_SYN, SYN_DROPPED, 0) + keyboard.count(EV_SYN, SYN_DROPPED, 0), 0)
        << "this test read the clone or the keyboard too slowly: the kernel dropped records";
    EXPECT_EQ(program.logCount(QStringLiteral("evdev_events_dropped")), 0);
    if (!run.asksMainThread) {
        EXPECT_EQ(program.logCount(QStringLiteral("evdev_button_tap_answer_late")), 0)
            << "a press of the mapped button waited for the starved main thread";
    }
}

TEST_P(StarvedProgramOnTheKernel, RandomTrafficLosesAndDoublesNothingAndEachMappedClickRunsItsShortcutOnce) {
    runStarved({rightClickCopies, BTN_RIGHT, KEY_C, KEY_LEFTMETA});
}

// A hold's press waits for the main thread's answer: starved past the tap's bound, it is kept back for
// the late answer, never passed to the clone, and each hold presses and lets go of Shift once.
TEST_P(StarvedProgramOnTheKernel, RandomTrafficWithAHeldButtonLeaksNoPressAndEachHoldRunsOnce) {
    runStarved({middleHoldsShift, BTN_MIDDLE, KEY_LEFTSHIFT, std::nullopt, 1000, 2, true});
}

std::string mouseLabel(const ::testing::TestParamInfo<TestMouse>& info) {
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Mice, EvdevRoadOnTheKernel, ::testing::Values(kPlainMouse, kLogitechMouse),
                         mouseLabel);
INSTANTIATE_TEST_SUITE_P(Mice, WheelGlideOnTheKernel, ::testing::Values(kPlainMouse, kLogitechMouse),
                         mouseLabel);
INSTANTIATE_TEST_SUITE_P(Mice, MappedButtonsOnTheKernel, ::testing::Values(kPlainMouse), mouseLabel);
INSTANTIATE_TEST_SUITE_P(Mice, QuickClicksOnTheKernel, ::testing::Values(kPlainMouse), mouseLabel);
INSTANTIATE_TEST_SUITE_P(Mice, StarvedProgramOnTheKernel, ::testing::Values(kPlainMouse), mouseLabel);

} // namespace
