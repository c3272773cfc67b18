#include "KernelInput.h"

#include "platform/linux/EvdevGlobalInputMonitor.h"
#include "platform/linux/EvdevMouseEventTaps.h"
#include "platform/linux/LinuxDeviceFiles.h"
#include "platform/linux/SelectionTriggerReader.h"
#include "platform/linux/UdevEvdevMouseDirectory.h"

#include <vector>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

using Kind = SelectionTriggerReader::Kind;

// The evdev road's own reading on the guest's kernel: a mouse made through uinput, grabbed by the road's
// tap; the selection monitor's source tells of the releases after a drag, a click and a double click,
// judged by the kernel's own times, and of none after a middle click.
TEST(SelectionTriggersOnTheKernel, ARealMousesDragClickAndDoubleClickTriggerAndAMiddleClickDoesNot) {
    const QString name = QStringLiteral("Acme Selection Mouse");
    UinputMouse mouse(name, 0x1234, 0x5679);
    ASSERT_TRUE(mouse.ok()) << mouse.problem().toStdString();
    EvdevButtonRelay relay;
    EvdevGlobalInputMonitor monitor(relay);
    int triggers = 0;
    monitor.addMonitor([&] { ++triggers; });
    // What the kernel's transitions make of them, read beside the monitor.
    SelectionTriggerReader reader;
    std::vector<Kind> kinds;
    relay.subscribeEveryNode([&](const EvdevRawButton& button) {
        if (button.devnode != mouse.node().toStdString()) return;
        if (button.down)
            reader.press(button.button, button.timestamp, QPointF(button.x, button.y), button.flags);
        else if (const auto kind = reader.release(button.button, QPointF(button.x, button.y)))
            kinds.push_back(*kind);
    });
    EvdevMouseEventTaps taps(LinuxDeviceFiles::shared(), UdevEvdevMouseDirectory::shared(), 2000ms, relay);
    auto tap = taps.createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false},
                              [](const MouseEvent&) { return TapDisposition::pass; });
    tap->setInterceptedButtons({false, {}});
    ASSERT_TRUE(tap->attach());
    ASSERT_TRUE(eventNodeNamed(QStringLiteral("Velmora virtual mouse (%1)").arg(name), 20000ms))
        << "the mouse was never grabbed and cloned";

    mouse.button(BTN_LEFT, true);
    for (int step = 0; step < 8; ++step)
        mouse.move(10, 1);
    mouse.button(BTN_LEFT, false);
    ASSERT_TRUE(pollUntil([&] { return triggers == 1; }, 10000ms)) << "the drag's release";
    // A paste, then a double click written at once: however late the main thread reads them, the
    // kernel's times make the second click the series' second.
    mouse.click(BTN_MIDDLE);
    mouse.click(BTN_LEFT);
    mouse.click(BTN_LEFT);
    ASSERT_TRUE(pollUntil([&] { return triggers == 3; }, 10000ms))
        << "the click's and double click's releases";
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::drag, Kind::click, Kind::doubleClick}));
}

} // namespace
