#include "KernelInput.h"
#include "StoredRows.h"
#include "UhidReceiver.h"

#include "support/VelmoraProcess.h"

#include <iostream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

const QString kSlotsKeyboardName = QStringLiteral("Velmora virtual keyboard");
// Command+V: the second mouse's thumb, beside the first's Command+C.
const QString kSlotsTypesPaste = QStringLiteral(R"({"keystroke":{"keyCode":9,"modifiers":["command"]}})");
constexpr int kSlotRounds = 10;

using Paired = UhidReceiver::Paired;

Paired pairedMouse(std::uint8_t slot, const char* name, int wirelessID, std::array<std::uint8_t, 4> serial,
                   bool asleep = false) {
    Paired device;
    device.slot = slot;
    device.answers = {QString::fromLatin1(name), 1600, 85};
    device.wirelessID = wirelessID;
    device.serial = serial;
    device.asleep = asleep;
    return device;
}

Paired masterThree(std::uint8_t slot, bool asleep = false) {
    return pairedMouse(slot, "MX Master 3", 0x4082, {0x4d, 0x3c, 0x2b, 0x1a}, asleep);
}
Paired masterTwoS(std::uint8_t slot) {
    return pairedMouse(slot, "MX Master 2S", 0x4069, {0x11, 0x22, 0x33, 0x44});
}
Paired keyboardIn(std::uint8_t slot) {
    Paired device;
    device.slot = slot;
    device.kind = Paired::Kind::keyboard;
    device.answers = {QStringLiteral("Wireless Keyboard K270"), 0, 90};
    device.answers.keyboard = true;
    device.wirelessID = 0x4003;
    device.serial = {0x9a, 0x8b, 0x7c, 0x6d};
    return device;
}

// The ids the kernel's node of a paired mouse gives it: the node carries the wireless product id and
// the serial the receiver keeps for the mouse.
QString slotDeviceID(const Paired& mouse) {
    return QStringLiteral("1133:%1:%2").arg(mouse.wirelessID).arg(mouse.serialText());
}
QString slotLogicalID(const Paired& mouse) {
    return QStringLiteral("receiver:1133:%1:%2").arg(mouse.wirelessID).arg(mouse.serialText());
}

struct SlotsCase {
    const char* label;
    std::vector<Paired> paired;
    // The asleep mouse's slot that wakes once the others have run their rounds (0: none).
    std::uint8_t wakes = 0;
};

// Devices paired to one Unifying receiver as people pair them, each with the node the kernel's receiver
// driver makes for it: every mouse is bound to its own slot (its node's), its thumb is diverted there and
// runs its own mapping, 10 of 10, never the other mouse's; no HID++ request of the program goes to a slot
// without a mouse (the keyboard's, an empty one); quitting gives every mouse's controls back.
class ReceiverSlotsOnTheKernel : public ::testing::TestWithParam<SlotsCase> {
protected:
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure()) std::cerr << kernelHIDState().toStdString();
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    // The mouse's thumb is bound and diverted in its slot.
    void expectBoundAndDiverted(const Paired& mouse) {
        EXPECT_TRUE(
            program.waitForLog(QStringLiteral("[HID++] receiverIndex=%1 bound (HID++2 live) for deviceID=%2")
                                   .arg(mouse.slot)
                                   .arg(slotDeviceID(mouse)),
                               60s))
            << "the mouse in slot " << int(mouse.slot) << " was not bound to its own slot";
        const auto thumb = HIDPPMouseAnswers::thumbControl;
        ASSERT_TRUE(
            pollUntil([&] { return receiver->paired(mouse.slot).divertedControls().count(thumb) > 0; }, 60s))
            << "the thumb of the mouse in slot " << int(mouse.slot) << " was never diverted";
    }

    // Rounds of one thumb click per mouse, in turn; each runs only its own mouse's shortcut.
    void clickRounds(EventNodeReader& keyboard, const std::vector<const Paired*>& mice,
                     std::map<int, int>& expected) {
        const auto thumb = HIDPPMouseAnswers::thumbControl;
        for (int round = 0; round < kSlotRounds; ++round) {
            for (const Paired* mouse : mice) {
                const int key = keyOf(*mouse);
                ++expected[key];
                receiver->holdDivertedControls(mouse->slot, {thumb});
                std::this_thread::sleep_for(80ms);
                receiver->holdDivertedControls(mouse->slot, {});
                keyboard.readUntil(
                    [&](const input_event&) { return keyboard.count(EV_KEY, key, 0) >= expected[key]; }, 10s);
                keyboard.settle(550ms); // single clicks by hand, never a double click
            }
        }
        for (const auto& [key, count] : expected)
            EXPECT_EQ(keyboard.count(EV_KEY, key, 1), count)
                << (key == KEY_C ? "the first" : "the second") << " mouse's shortcut, once per own click";
    }

    int keyOf(const Paired& mouse) const { return mouse.wirelessID == 0x4082 ? KEY_C : KEY_V; }

    VelmoraProcess program;
    std::unique_ptr<UhidReceiver> receiver;
};

TEST_P(ReceiverSlotsOnTheKernel, EachMouseIsDrivenInItsOwnSlot) {
    const SlotsCase& c = GetParam();
    ASSERT_TRUE(program.ok());
    std::vector<ActionMapping> rows;
    std::vector<const Paired*> mice;
    for (const Paired& device : c.paired) {
        if (device.kind != Paired::Kind::mouse) continue;
        mice.push_back(&device);
        ActionMapping row = clickTypesCopy(slotLogicalID(device), 5);
        if (device.wirelessID != 0x4082) row.actionData = kSlotsTypesPaste;
        rows.push_back(row);
    }
    ASSERT_TRUE(storeRows(program.storePath(), rows));
    receiver = std::make_unique<UhidReceiver>(c.paired, UhidReceiver::Model::Unifying);
    ASSERT_TRUE(receiver->ok()) << receiver->problem().toStdString();
    for (const Paired* mouse : mice)
        ASSERT_TRUE(eventNodeNamed(QStringLiteral("Logitech ") + mouse->answers.name, 30s))
            << "the kernel made no event node of the mouse in slot " << int(mouse->slot);

    ASSERT_TRUE(program.start());
    for (const Paired* mouse : mice)
        ASSERT_TRUE(
            program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") + slotLogicalID(*mouse), 60s))
            << "the row of the mouse in slot " << int(mouse->slot) << " did not bind";
    std::vector<const Paired*> awake;
    for (const Paired* mouse : mice) {
        if (mouse->asleep) continue;
        awake.push_back(mouse);
        ASSERT_NO_FATAL_FAILURE(expectBoundAndDiverted(*mouse));
    }
    const auto keyboardNode = eventNodeNamed(kSlotsKeyboardName);
    ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
    EventNodeReader keyboard(*keyboardNode);
    std::map<int, int> expected;
    ASSERT_NO_FATAL_FAILURE(clickRounds(keyboard, awake, expected));

    if (c.wakes) {
        const Paired* waking = nullptr;
        for (const Paired* mouse : mice)
            if (mouse->slot == c.wakes) waking = mouse;
        ASSERT_TRUE(waking);
        receiver->wake(c.wakes);
        ASSERT_NO_FATAL_FAILURE(expectBoundAndDiverted(*waking));
        ASSERT_NO_FATAL_FAILURE(clickRounds(keyboard, mice, expected));
    }

    std::set<std::uint8_t> mouseSlots;
    for (const Paired* mouse : mice)
        mouseSlots.insert(mouse->slot);
    for (const auto& [slot, count] : receiver->programRequestsBySlot())
        EXPECT_TRUE(mouseSlots.count(slot))
            << count << " requests of the program went to slot " << int(slot) << ", where no mouse is";
    program.stop(kGuestStopBound);
    for (const Paired* mouse : mice)
        EXPECT_TRUE(receiver->paired(mouse->slot).divertedControls().empty())
            << "the mouse in slot " << int(mouse->slot) << " keeps diverted controls after the quit";
}

INSTANTIATE_TEST_SUITE_P(
    Pairings, ReceiverSlotsOnTheKernel,
    ::testing::Values(SlotsCase{"OneMouseInSlot1", {masterThree(1)}},
                      SlotsCase{"OneMouseInSlot3", {masterThree(3)}},
                      SlotsCase{"TwoMiceBothOn", {masterThree(1), masterTwoS(2)}},
                      SlotsCase{"Slot1AsleepThenWaking", {masterThree(1, true), masterTwoS(2)}, 1},
                      SlotsCase{"AKeyboardBesideAMouse", {keyboardIn(1), masterThree(2)}}),
    [](const ::testing::TestParamInfo<SlotsCase>& param) { return std::string(param.param.label); });

} // namespace

namespace {

// Two receivers of one product without serials of their own (hid-generic's, the mouse seen through the
// receiver's node), each with a mouse in slot 1: the one plugged in first keeps the id a receiver alone
// has, the second is told apart by the port it is plugged in. Each mouse's thumb runs its own mapping,
// 10 of 10, and quitting gives both mice's controls back.
TEST(TwoReceiversOfOneProductOnTheKernel, EachMouseRunsItsOwnMappingAndBothAreGivenBack) {
    VelmoraProcess program;
    ASSERT_TRUE(program.ok());
    const QString first = QStringLiteral("receiver:1133:50504:logitech usb receiver mouse");
    const QString second = QStringLiteral("receiver:1133:50504:velmora-test/uhid1");
    ActionMapping paste = clickTypesCopy(second, 5);
    paste.actionData = kSlotsTypesPaste;
    ASSERT_TRUE(storeRows(program.storePath(), std::vector{clickTypesCopy(first, 5), paste}));
    const auto mouse = [](const char* name) {
        Paired device;
        device.answers = {QString::fromLatin1(name), 1600, 85};
        device.wirelessID = UhidReceiver::boltMouseWirelessID;
        return std::vector{device};
    };
    UhidReceiver one(mouse("MX Master 3S"), UhidReceiver::Model::Bolt, {"velmora-test/uhid0", ""});
    ASSERT_TRUE(one.ok()) << one.problem().toStdString();
    ASSERT_TRUE(eventNodeNamed(QString::fromLatin1(UhidReceiver::mouseNodeName), 30s));
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") + first, 60s));
    const auto thumb = HIDPPMouseAnswers::thumbControl;
    ASSERT_TRUE(pollUntil([&] { return one.mouse().divertedControls().count(thumb) > 0; }, 60s))
        << "the first receiver's mouse was never diverted";
    UhidReceiver two(mouse("MX Master 3S"), UhidReceiver::Model::Bolt, {"velmora-test/uhid1", ""});
    ASSERT_TRUE(two.ok()) << two.problem().toStdString();
    EXPECT_TRUE(program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") + second, 60s))
        << "the second receiver's mouse did not get its own id";
    ASSERT_TRUE(pollUntil([&] { return two.mouse().divertedControls().count(thumb) > 0; }, 60s))
        << "the second receiver's mouse was never diverted";
    const auto keyboardNode = eventNodeNamed(kSlotsKeyboardName);
    ASSERT_TRUE(keyboardNode);
    EventNodeReader keyboard(*keyboardNode);
    for (int round = 0; round < kSlotRounds; ++round) {
        for (auto [receiver, key] : {std::pair{&one, KEY_C}, std::pair{&two, KEY_V}}) {
            receiver->holdDivertedControls({thumb});
            std::this_thread::sleep_for(80ms);
            receiver->holdDivertedControls({});
            keyboard.readUntil(
                [&](const input_event&) { return keyboard.count(EV_KEY, key, 0) >= round + 1; }, 10s);
            keyboard.settle(550ms);
        }
    }
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_C, 1), kSlotRounds)
        << "the first receiver's mouse, its own shortcut";
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_V, 1), kSlotRounds)
        << "the second receiver's mouse, its own shortcut";
    program.stop(kGuestStopBound);
    EXPECT_TRUE(one.mouse().divertedControls().empty()) << "the first receiver's mouse stays diverted";
    EXPECT_TRUE(two.mouse().divertedControls().empty()) << "the second receiver's mouse stays diverted";
    if (::testing::Test::HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
        std::cerr << kernelHIDState().toStdString() << "program log:\n"
                  << program.log().toStdString() << std::endl;
}

} // namespace
