#include "KernelInput.h"
#include "StoredRows.h"

#include <QJsonObject>

#include <iostream>
#include <random>
#include <thread>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

const QString kQuickClicksMouseName = QStringLiteral("Acme USB Mouse");
const QString kQuickClicksMouseID = QStringLiteral("mouse:4660:22136:acme usb mouse");

// The program binary on the guest's kernel with the side button's click (only) typing Command+C.
class QuickMappedClicksOnTheKernel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.ok());
        mouse = std::make_unique<UinputMouse>(kQuickClicksMouseName, 0x1234, 0x5678);
        ASSERT_TRUE(mouse->ok()) << mouse->problem().toStdString();
        ASSERT_TRUE(storeRows(program.storePath(), std::vector{clickTypesCopy(kQuickClicksMouseID, 3)}));
        // Without the feedback overlay, whose drawing in an emulated guest takes far longer than a click.
        program.writeDefaults(QJsonObject{{QStringLiteral("smoothScroll"), false},
                                          {QStringLiteral("showActionFeedback"), false}});
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_grabbed node=") + mouse->node()));
        const auto cloneNode =
            eventNodeNamed(QStringLiteral("Velmora virtual mouse (%1)").arg(kQuickClicksMouseName));
        ASSERT_TRUE(cloneNode) << "no clone of the mouse appeared";
        clone = std::make_unique<EventNodeReader>(*cloneNode);
        ASSERT_TRUE(
            program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") + kQuickClicksMouseID));
        ASSERT_TRUE(waitForBothMice(program));
        const auto keyboardNode = eventNodeNamed(QStringLiteral("Velmora virtual keyboard"));
        ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
        keyboard = std::make_unique<EventNodeReader>(*keyboardNode);
        // A program just started in an emulated guest is busy for seconds: a click then is handled past
        // the 2 s an action may wait, and dropped. Clicks start counting once one ran its shortcut.
        for (int tries = 0; tries < 10 && keyboard->count(EV_KEY, KEY_C, 0) == 0; ++tries) {
            mouse->click(BTN_SIDE);
            keyboard->readUntil(
                [](const input_event& e) { return e.type == EV_KEY && e.code == KEY_C && !e.value; }, 3000ms);
        }
        ASSERT_GT(keyboard->count(EV_KEY, KEY_C, 0), 0) << "no click ran its shortcut";
        keyboard->settle(500ms);
        warmUp = keyboard->count(EV_KEY, KEY_C, 1);
        droppedWhileWarming = program.logCount(QStringLiteral("mapped_action_dropped"));
    }
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    VelmoraProcess program;
    std::unique_ptr<UinputMouse> mouse;
    std::unique_ptr<EventNodeReader> clone;
    std::unique_ptr<EventNodeReader> keyboard;
    int warmUp = 0, droppedWhileWarming = 0;
};

// Quick clicks of the mapped button, one right after another (the desktop counts them as double and
// triple clicks) or with a left click between: each runs the shortcut once and none reaches the clone.
// They come in bursts of ten a few milliseconds apart; the next burst waits for the shortcuts of the last,
// since an emulated guest runs the program far slower than a desktop does.
TEST_F(QuickMappedClicksOnTheKernel, EachOfAThousandQuickClicksRunsTheShortcutOnce) {
    constexpr int clicks = 1000, burst = 10;
    std::mt19937 random(46);
    int lefts = 0;
    for (int i = 0; i < clicks; ++i) {
        mouse->button(BTN_SIDE, true);
        std::this_thread::sleep_for(Milliseconds(2 + random() % 8));
        mouse->button(BTN_SIDE, false);
        // The gaps read the keyboard: its node holds the records of a few shortcuts only.
        keyboard->settle(Milliseconds(10 + random() % 30));
        if (random() % 8 == 0) {
            mouse->click(BTN_LEFT);
            ++lefts;
            keyboard->settle(Milliseconds(10 + random() % 30));
        }
        if (i % burst != burst - 1) continue;
        const int done = i + 1;
        const auto caughtUp = [&] { return keyboard->count(EV_KEY, KEY_C, 0) >= warmUp + done; };
        ASSERT_TRUE(caughtUp() ||
                    keyboard->readUntil([&](const input_event&) { return caughtUp(); }, 20000ms))
            << "after " << done << " clicks, shortcuts: " << keyboard->count(EV_KEY, KEY_C, 1) - warmUp
            << " (releases " << keyboard->count(EV_KEY, KEY_C, 0) - warmUp
            << ", records dropped by the kernel " << keyboard->count(EV_SYN, SYN_DROPPED, 0) << ")"
            << "; dropped as late: " << program.logCount(QStringLiteral("mapped_action_dropped"));
        clone->settle(0ms);
    }
    keyboard->settle(1000ms);
    clone->settle(300ms);
    EXPECT_EQ(keyboard->count(EV_KEY, KEY_C, 1) - warmUp, clicks) << "a quick click ran no shortcut, or two";
    EXPECT_EQ(keyboard->count(EV_KEY, KEY_LEFTMETA, 1) - warmUp, clicks) << "Command is the Meta key";
    EXPECT_EQ(clone->count(EV_KEY, BTN_SIDE, 1), 0) << "a mapped press reached the clone";
    EXPECT_EQ(clone->count(EV_KEY, BTN_LEFT, 1), lefts) << "a left click between was lost";
    EXPECT_EQ(keyboard->count(EV_SYN, SYN_DROPPED, 0) + clone->count(EV_SYN, SYN_DROPPED, 0), 0)
        << "this test read too slowly";
    EXPECT_EQ(program.logCount(QStringLiteral("mapped_action_dropped")), droppedWhileWarming);
}

} // namespace
