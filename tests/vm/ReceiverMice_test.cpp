#include "KernelInput.h"
#include "StoredRows.h"
#include "UhidReceiver.h"

#include "support/VelmoraProcess.h"

#include <QFile>
#include <QFileInfo>

#include <iostream>
#include <memory>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

const QString kReceiverKeyboardName = QStringLiteral("Velmora virtual keyboard");

struct ReceiverCase {
    const char* label;
    UhidReceiver::Model model;
    const char* mouseName;  // what the mouse answers for its name
    const char* nodeName;   // the name of the event node the program reads the mouse's presses from
    const char* nodeSerial; // the serial the kernel gave that node
    const char* logicalID;  // the id its rows are stored under
};

// The node's "uniq", as the kernel filled it.
QString receiverNodeSerial(const QString& node) {
    QFile file(QStringLiteral("/sys/class/input/") + QFileInfo(node).fileName() +
               QStringLiteral("/device/uniq"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll().trimmed());
}

// A mouse paired to a receiver as the commonest set-ups bring it: on a Unifying receiver the kernel's
// receiver driver makes the mouse's node and its HID++ driver names it and gives it the serial the
// receiver keeps for it; a Bolt receiver the kernel's driver does not know stays hid-generic's, with the
// receiver's own serial on its node. Either way the program speaks HID++ to the mouse in its slot through
// the receiver's hidraw node: it reads the name, battery and resolution, diverts the thumb control, and
// the thumb's click runs the action stored for the mouse.
class ReceiverMouseOnTheKernel : public ::testing::TestWithParam<ReceiverCase> {
protected:
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure()) std::cerr << kernelHIDState().toStdString();
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    VelmoraProcess program;
    std::unique_ptr<UhidReceiver> receiver;
};

TEST_P(ReceiverMouseOnTheKernel, IsDrivenInItsSlotWhateverSerialItsNodeHas) {
    const ReceiverCase& c = GetParam();
    ASSERT_TRUE(program.ok());
    const QString logicalID = QString::fromLatin1(c.logicalID);
    ASSERT_TRUE(storeRows(program.storePath(), std::vector{clickTypesCopy(logicalID, 5)}));
    receiver = std::make_unique<UhidReceiver>(UhidReceiver::Mouse{QString::fromLatin1(c.mouseName), 1600, 85},
                                              c.model);
    ASSERT_TRUE(receiver->ok()) << receiver->problem().toStdString();
    const auto node = eventNodeNamed(QString::fromLatin1(c.nodeName), 30s);
    ASSERT_TRUE(node) << "the kernel made no event node named " << c.nodeName;
    EXPECT_EQ(receiverNodeSerial(*node), QString::fromLatin1(c.nodeSerial))
        << "the kernel's serial of the node";

    ASSERT_TRUE(program.start());
    EXPECT_TRUE(program.waitForLog(QStringLiteral("🔌 Transport: usbReceiver"), 60s));
    EXPECT_TRUE(program.waitForLog(QStringLiteral("[HID++] receiver mapped by model hint to Logitech ") +
                                       QString::fromLatin1(c.mouseName),
                                   60s))
        << "the name the mouse gave was not read";
    EXPECT_TRUE(program.waitForLog(QStringLiteral("[HID++] receiverIndex=1 bound (HID++2 live)"), 60s));
    EXPECT_TRUE(program.waitForLog(QStringLiteral(" level=85 source="), 60s)) << "the battery was not read";
    EXPECT_TRUE(program.waitForLog(QStringLiteral("[DPI] device DPI current=1600"), 60s))
        << "the resolution was not read";
    EXPECT_EQ(program.logCount(QStringLiteral("[GSeries] 有线")), 0) << "taken for a wired gaming mouse";
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") + logicalID, 60s))
        << "the stored row did not bind to the mouse";

    const auto thumb = HIDPPMouseAnswers::thumbControl;
    ASSERT_TRUE(pollUntil([&] { return receiver->mouse().divertedControls().count(thumb) > 0; }, 60s))
        << "the thumb control was never diverted";
    const auto keyboardNode = eventNodeNamed(kReceiverKeyboardName);
    ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
    EventNodeReader keyboard(*keyboardNode);
    receiver->holdDivertedControls({thumb});
    receiver->holdDivertedControls({});
    EXPECT_TRUE(
        keyboard.readUntil([&](const input_event&) { return keyboard.count(EV_KEY, KEY_C, 0) == 1; }, 10s))
        << "the thumb's click never ran its shortcut";
    keyboard.settle(300ms);
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_C, 1), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, ReceiverMouseOnTheKernel,
    ::testing::Values(ReceiverCase{"Unifying", UhidReceiver::Model::Unifying, "MX Master 3",
                                   "Logitech MX Master 3", UhidReceiver::mouseSerialText,
                                   "receiver:1133:16514:4d-3c-2b-1a"},
                      ReceiverCase{"Bolt", UhidReceiver::Model::Bolt, "MX Master 3S",
                                   UhidReceiver::mouseNodeName, UhidReceiver::boltSerial,
                                   "receiver:1133:50504:6c1b5a2f"}),
    [](const ::testing::TestParamInfo<ReceiverCase>& param) { return std::string(param.param.label); });

} // namespace
