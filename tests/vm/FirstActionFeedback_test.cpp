/*
 * Runs the program against a mouse made through uinput and reads what it types on its virtual
 * keyboard, to check that gestures made directly after the first action are still recognised.
 * Mappings and settings are stored first, then the mouse is made, then the program starts; log
 * lines and device nodes hold back the first click until all is ready. One reader collects
 * keyboard events for the whole test, so its counts run on from the first click to the end.
 */
#include "KernelInput.h"
#include "StoredRows.h"

#include "support/VelmoraProcess.h"

#include <QJsonObject>

#include <iostream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

const char* const kFeedbackMouseName = "Acme Feedback Mouse";
// The ids are decimal here: 4660 is 0x1234 and 22138 is 0x567A, as given to UinputMouse below. The
// rows are stored under this ID, so it must change together with the mouse's ids and name.
const QString kFeedbackMouseID = QStringLiteral("mouse:4660:22138:acme feedback mouse");

// The first action of a fresh start shows the feedback overlay. Whatever that costs, the presses that
// follow at once are still decided in time: a held middle button holds Shift while it is held, and a
// swipe of the side button runs its shortcut.
class FirstActionOnTheKernel : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, and stops the program before its log is printed.
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    VelmoraProcess program;
};

TEST_F(FirstActionOnTheKernel, AHoldAndASwipeRightAfterItWork) {
    ASSERT_TRUE(program.ok());
    const ActionMapping rows[] = {
        clickTypesCopy(kFeedbackMouseID, 1),
        storedMapping(kFeedbackMouseID,
                      QStringLiteral(R"({"gestureType":{"button":2,"type":"modifierHold"}})"),
                      QStringLiteral("modifierHold"), QStringLiteral(R"({"modifier":"shift"})")),
        storedMapping(
            kFeedbackMouseID,
            QStringLiteral(
                R"({"gestureType":{"button":3,"direction":"right","mode":"onRelease","type":"swipe"}})"),
            QStringLiteral("keyboardShortcut"),
            QStringLiteral(R"({"keystroke":{"keyCode":9,"modifiers":["command"]}})")),
    };
    ASSERT_TRUE(storeRows(program.storePath(), std::vector(std::begin(rows), std::end(rows))));
    program.writeDefaults(
        QJsonObject{{QStringLiteral("smoothScroll"), false}, {QStringLiteral("showActionFeedback"), true}});
    UinputMouse mouse(QString::fromLatin1(kFeedbackMouseName), 0x1234, 0x567A);
    ASSERT_TRUE(mouse.ok()) << mouse.problem().toStdString();
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_grabbed node=") + mouse.node(), 60s));
    // The 3 is the number of rows stored above; a row added there changes the text awaited here.
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Loaded 3 mappings for device: ") + kFeedbackMouseID, 60s));
    ASSERT_TRUE(waitForBothMice(program, 60s));
    const auto keyboardNode = eventNodeNamed(QStringLiteral("Velmora virtual keyboard"));
    ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
    EventNodeReader keyboard(*keyboardNode);

    mouse.click(BTN_RIGHT); // the first action
    // Waits for the release of C, so the shortcut is over before the middle button goes down. A
    // failure ends the test, as the later steps need a first action before them.
    ASSERT_TRUE(
        keyboard.readUntil([&](const input_event&) { return keyboard.count(EV_KEY, KEY_C, 0) == 1; }, 10s))
        << "the first action never ran";

    mouse.button(BTN_MIDDLE, true);
    EXPECT_TRUE(keyboard.readUntil(
        [&](const input_event&) { return keyboard.count(EV_KEY, KEY_LEFTSHIFT, 1) == 1; }, 3s))
        << "the middle button held right after the first action never held Shift";
    std::this_thread::sleep_for(300ms);
    mouse.button(BTN_MIDDLE, false);
    EXPECT_TRUE(keyboard.readUntil(
        [&](const input_event&) { return keyboard.count(EV_KEY, KEY_LEFTSHIFT, 0) == 1; }, 3s))
        << "Shift stayed held after the middle button was let go";

    mouse.button(BTN_SIDE, true);
    // Ten steps of 40 make 400 units to the right over at least 100 ms. The mapping is onRelease,
    // so V is awaited after the button is up.
    for (int i = 0; i < 10; ++i) {
        mouse.move(40, 0);
        std::this_thread::sleep_for(10ms);
    }
    mouse.button(BTN_SIDE, false);
    EXPECT_TRUE(
        keyboard.readUntil([&](const input_event&) { return keyboard.count(EV_KEY, KEY_V, 0) == 1; }, 5s))
        << "the swipe right after the first action ran nothing";
    // Leaves time for late events before the exact counts: a shortcut run twice would make a count
    // 2.
    keyboard.settle(300ms);
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_V, 1), 1);
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_C, 1), 1) << "the swipe ran the click's action";
}

} // namespace
