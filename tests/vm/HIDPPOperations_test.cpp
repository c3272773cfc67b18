#include "KernelInput.h"
#include "StoredRows.h"
#include "UhidReceiver.h"

#include "core/PersistenceController.h"
#include "core/entities/ActionMapping.h"
#include "core/entities/MouseDeviceModel.h"
#include "support/VelmoraProcess.h"

#include <QUuid>

#include <algorithm>
#include <iostream>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

using Report = std::vector<std::uint8_t>;

// The stored id of the receiver's mouse: its transport, the receiver's ids and its node's name.
const QString kLogicalID = QStringLiteral("receiver:1133:50686:logitech usb receiver mouse");
const QString kVirtualKeyboardName = QStringLiteral("Velmora virtual keyboard");
constexpr std::uint8_t kSlot = 1;
// Where the uhid mouse lists its features.
constexpr std::uint8_t kDPIFeature = 4;
constexpr std::uint8_t kControlsFeature = 5;

bool isRequest(const Report& report, std::uint8_t feature, std::uint8_t function) {
    return report.size() >= 7 && report[1] == kSlot && report[2] == feature && (report[3] >> 4) == function;
}

// setCidReporting of the control with these flags (0x03 diverts it, 0x02 gives it back).
auto setCidReporting(std::uint16_t cid, std::uint8_t flags) {
    return [cid, flags](const Report& r) {
        return isRequest(r, kControlsFeature, 3) && r[4] == (cid >> 8) && r[5] == (cid & 0xFF) &&
               r[6] == flags;
    };
}

auto setSensorDpi(int dpi) {
    return [dpi](const Report& r) {
        return isRequest(r, kDPIFeature, 3) && r[4] == 0 && r[5] == (dpi >> 8) && r[6] == (dpi & 0xFF);
    };
}

// The program binary against the uhid receiver's mouse on the guest's kernel, with what a user stored
// before it starts: the operations it does on the mouse through the hidraw node, as the mouse sees them.
class HIDPPOperationsOnTheKernel : public ::testing::Test {
protected:
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    void storeUserDPI(int dpi) {
        MouseDeviceModel row;
        row.id = kLogicalID;
        row.vendorID = UhidReceiver::vendor;
        row.productID = UhidReceiver::product;
        row.deviceName = QString::fromLatin1(UhidReceiver::mouseNodeName);
        row.userDPI = dpi;
        ASSERT_TRUE(storeRows(program.storePath(), std::vector{row}));
    }
    void plugInAndStart(HIDPPMouse mouse) {
        ASSERT_TRUE(program.ok());
        receiver = std::make_unique<UhidReceiver>(std::move(mouse));
        ASSERT_TRUE(receiver->ok()) << receiver->problem().toStdString();
        ASSERT_TRUE(eventNodeNamed(QString::fromLatin1(UhidReceiver::mouseNodeName)))
            << "the kernel made no event node of the receiver's mouse collection";
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog(QStringLiteral("[HID++] receiverIndex=1 bound (HID++2 live)"),
                                       std::chrono::seconds(60)));
    }

    VelmoraProcess program;
    std::unique_ptr<UhidReceiver> receiver;
};

struct DPICase {
    const char* label;
    HIDPPMouse::DPIWrites writes;
    const char* readBack; // the program's word on the sensor after the write; null: never read back
    const char* verdict;  // and on the write
    int sensorAfter;
};

class StoredResolutionOnTheKernel : public HIDPPOperationsOnTheKernel,
                                    public ::testing::WithParamInterface<DPICase> {};

// The user's stored resolution is written once the mouse's own is read; the program believes what the
// sensor reads back afterwards, not the write's echo, and a refused write is tried again, never taken.
TEST_P(StoredResolutionOnTheKernel, IsWrittenThroughTheHidrawNodeAndReportedAsTheSensorReadsItBack) {
    const DPICase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(storeUserDPI(2400));
    ASSERT_NO_FATAL_FAILURE(plugInAndStart({QStringLiteral("MX Master 3S"), 1600, 85, false, c.writes}));
    EXPECT_TRUE(program.waitForLog(QStringLiteral("[DPI] device DPI current=1600"), 60s));
    if (c.readBack) {
        EXPECT_TRUE(program.waitForLog(QString::fromLatin1(c.readBack), 60s));
    }
    EXPECT_TRUE(program.waitForLog(QString::fromLatin1(c.verdict), 60s));
    if (!c.readBack) { // the back-off's next attempt
        EXPECT_TRUE(program.waitForLogTimes(QString::fromLatin1(c.verdict), 2, 30s));
    }

    const auto requests = receiver->requests();
    const auto write = std::find_if(requests.begin(), requests.end(), setSensorDpi(2400));
    ASSERT_NE(write, requests.end()) << "the mouse was never sent setSensorDpi 2400";
    EXPECT_EQ(
        std::count_if(write, requests.end(), [](const Report& r) { return isRequest(r, kDPIFeature, 2); }),
        c.readBack ? 1 : 0)
        << "the sensor is read back after a write it took, and only then";
    EXPECT_EQ(receiver->mouse().dpi(), c.sensorAfter);
    EXPECT_EQ(program.logCount(QStringLiteral("[DPI] converged")),
              c.writes == HIDPPMouse::DPIWrites::applied ? 1 : 0)
        << "only a write the sensor reads back is taken";
}

INSTANTIATE_TEST_SUITE_P(
    Writes, StoredResolutionOnTheKernel,
    ::testing::Values(DPICase{"Taken", HIDPPMouse::DPIWrites::applied,
                              "read back current=2400 requested=2400", "[DPI] converged", 2400},
                      DPICase{"EchoedButNotTaken", HIDPPMouse::DPIWrites::ignored,
                              "read back current=1600 requested=2400", "requested=2400 applied=1600", 1600},
                      DPICase{"Refused", HIDPPMouse::DPIWrites::refused, nullptr, "[DPI] tick write failed",
                              1600}),
    [](const ::testing::TestParamInfo<DPICase>& param) { return std::string(param.param.label); });

// The thumb button mapped to a shortcut: the program diverts the control, the mouse reports its press
// and release as a diverted-buttons notification, and the shortcut's keys come out of the program's
// virtual keyboard. Quitting gives the control back to the mouse, or it would stay dead without us.
TEST_F(HIDPPOperationsOnTheKernel, ADivertedThumbPressRunsItsShortcutAndQuittingGivesTheControlBack) {
    ASSERT_TRUE(storeRows(program.storePath(), std::vector{clickTypesCopy(kLogicalID, 5)}));
    ASSERT_NO_FATAL_FAILURE(plugInAndStart({QStringLiteral("MX Master 3S"), 1600, 85}));
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") + kLogicalID));

    const auto thumb = HIDPPMouseAnswers::thumbControl;
    ASSERT_TRUE(pollUntil([&] { return receiver->mouse().divertedControls().count(thumb) > 0; }, 60s))
        << "the thumb control was never diverted";
    const auto keyboardNode = eventNodeNamed(kVirtualKeyboardName);
    ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
    EventNodeReader keyboard(*keyboardNode);

    receiver->holdDivertedControls({thumb});
    receiver->holdDivertedControls({});
    EXPECT_TRUE(
        keyboard.readUntil([&](const input_event&) { return keyboard.count(EV_KEY, KEY_C, 0) == 1; }, 10s))
        << "the diverted press never ran its shortcut";
    keyboard.settle(300ms);
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_C, 1), 1);
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_LEFTMETA, 1), 1) << "Command is the Meta key";

    program.stop(kGuestStopBound);
    const auto requests = receiver->requests();
    const auto diverted = std::find_if(requests.begin(), requests.end(), setCidReporting(thumb, 0x03));
    ASSERT_NE(diverted, requests.end());
    EXPECT_GE(std::count_if(diverted, requests.end(), setCidReporting(thumb, 0x02)), 1)
        << "the thumb control stays diverted after the program quit";
    EXPECT_TRUE(receiver->mouse().divertedControls().empty());
}

} // namespace
