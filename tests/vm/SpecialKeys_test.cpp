/*
 * Runs the real program against uinput keyboards and checks which nodes it reads and what a mapped
 * key then types. Each test stores one mapping, starts the program, taps KEY_CALC on a made-up
 * device and looks for KEY_C on the program's own virtual keyboard. The program's log serves as
 * the second witness, telling when a node has been opened or dropped, and the tests wait on it
 * before going on. One test plugs its devices in before the start, the other plugs one in
 * afterwards and pulls it out again.
 */
#include "KernelInput.h"
#include "StoredRows.h"

#include "core/PersistenceController.h"
#include "core/entities/ActionMapping.h"
#include "support/VelmoraProcess.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The calculator key types Command+C (Meta+C) through the program's virtual keyboard.
ActionMapping calculatorCopies() {
    // The last argument replaces storedMapping's default trigger type, "mouse".
    return storedMapping(QString(), QStringLiteral(R"({"keyID":"logi.consumer.calculator","phase":"down"})"),
                         QStringLiteral("keyboardShortcut"), kTypesCopy, QStringLiteral("keyboardSpecial"));
}

// The program binary on the guest's kernel beside a keyboard's consumer-control node and a typing
// keyboard that also has a calculator key: only the first is read, and its key runs the mapping.
class SpecialKeysOnTheKernel : public ::testing::Test {
protected:
    // GoogleTest calls this after a failed ASSERT too, so the program is stopped on that path as
    // well, and before its log is printed.
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    VelmoraProcess program;
};

TEST_F(SpecialKeysOnTheKernel, AConsumerControlKeyRunsItsMappingAndATypingKeyboardIsNeverRead) {
    ASSERT_TRUE(program.ok());
    UinputKeys consumer(QStringLiteral("Acme Keyboard Consumer Control"), 0x1234, 0x4321,
                        {KEY_MUTE, KEY_VOLUMEDOWN, KEY_VOLUMEUP, KEY_CALC, KEY_PLAYPAUSE});
    ASSERT_TRUE(consumer.ok()) << consumer.problem().toStdString();
    std::vector<int> typing = {KEY_CALC, KEY_MUTE};
    // Key codes follow the keys' places on the board: KEY_ESC (1) to KEY_Z (44) takes in the
    // digits and the two upper letter rows.
    for (int key = KEY_ESC; key <= KEY_Z; ++key)
        typing.push_back(key);
    UinputKeys keyboard(QStringLiteral("Acme Keyboard"), 0x1234, 0x4322, typing);
    ASSERT_TRUE(keyboard.ok()) << keyboard.problem().toStdString();
    ASSERT_TRUE(storeRows(program.storePath(), std::vector{calculatorCopies()}));
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("special_key_node_read node=") + consumer.node()))
        << "the consumer-control node was never read";
    const auto virtualKeyboard = eventNodeNamed(QStringLiteral("Velmora virtual keyboard"));
    ASSERT_TRUE(virtualKeyboard);
    // Opened before the first tap, since an evdev node gives a reader only the events that come
    // after it was opened.
    EventNodeReader typed(*virtualKeyboard);

    keyboard.tap(KEY_CALC); // the typing keyboard's own calculator key: never heard
    // A keystroke that must not come has no event to wait for, so the count is taken after a fixed
    // time.
    typed.settle(500ms);
    EXPECT_EQ(typed.count(EV_KEY, KEY_C, 1), 0);
    consumer.tap(KEY_CALC);
    // The value 1 is a press (0 is a release, 2 a repeat).
    EXPECT_TRUE(typed.readUntil([&](const input_event&) { return typed.count(EV_KEY, KEY_C, 1) == 1; }))
        << "the calculator key never ran its mapping";
    EXPECT_FALSE(program.log().contains(QStringLiteral("special_key_node_read node=") + keyboard.node()))
        << "the typing keyboard was opened";
}

TEST_F(SpecialKeysOnTheKernel, AConsumerControlPluggedInAfterStartIsReadAndClosedQuietlyWhenUnplugged) {
    ASSERT_TRUE(program.ok());
    ASSERT_TRUE(storeRows(program.storePath(), std::vector{calculatorCopies()}));
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("[HIDRawMonitor] Started")))
        << "the special keys were never listened to";
    const auto virtualKeyboard = eventNodeNamed(QStringLiteral("Velmora virtual keyboard"));
    ASSERT_TRUE(virtualKeyboard);
    EventNodeReader typed(*virtualKeyboard);

    auto consumer = std::make_unique<UinputKeys>(QStringLiteral("Acme Remote Consumer Control"), 0x1234,
                                                 0x4323, std::vector<int>{KEY_CALC, KEY_PLAYPAUSE});
    ASSERT_TRUE(consumer->ok()) << consumer->problem().toStdString();
    // Kept apart from the device, because the removal check below needs the path after consumer is
    // gone.
    const QString node = consumer->node();
    ASSERT_TRUE(program.waitForLog(QStringLiteral("special_key_node_read node=") + node))
        << "the node plugged in after start was never read";
    consumer->tap(KEY_CALC);
    EXPECT_TRUE(typed.readUntil([&](const input_event&) { return typed.count(EV_KEY, KEY_C, 1) == 1; }))
        << "the calculator key never ran its mapping";

    consumer.reset(); // unplugged
    EXPECT_TRUE(program.waitForLog(QStringLiteral("special_key_node_removed node=") + node))
        << "the unplugged node was never dropped";
    // Checked only after the removal line has been waited for.
    EXPECT_FALSE(program.log().contains(QStringLiteral("[SpecialKeys]")))
        << "the unplug was reported as a fault";
}

} // namespace
