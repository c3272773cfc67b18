#include "KernelInput.h"
#include "UhidReceiver.h"

#include "support/VelmoraProcess.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace velmora::testing;

namespace {

struct LinkCase {
    const char* label;
    bool damagedAnswers;
};

// The program binary against a receiver made through uhid on the guest's kernel: it finds the
// receiver's hidraw node through udev, matches it to the receiver's mouse node, and talks HID++ to the
// mouse in slot 1 through it, as it does with a plugged-in receiver.
class HIDPPLinkOnTheKernel : public ::testing::TestWithParam<LinkCase> {
protected:
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    VelmoraProcess program;
};

// Ends with a clean quit: the program once aborted in its exit handlers here with a corrupted heap
// (a path string released more often than it was held).
TEST_P(HIDPPLinkOnTheKernel, ReadsTheNameResolutionAndBatteryOfTheMouseInSlotOneThroughTheHidrawNode) {
    ASSERT_TRUE(program.ok());
    UhidReceiver receiver({QStringLiteral("MX Master 3S"), 1600, 85, GetParam().damagedAnswers});
    ASSERT_TRUE(receiver.ok()) << receiver.problem().toStdString();
    const auto mouseNode = eventNodeNamed(QString::fromLatin1(UhidReceiver::mouseNodeName));
    ASSERT_TRUE(mouseNode)
        << "the kernel made no event node of the receiver's mouse collection; its devices:\n"
        << kernelHIDState().toStdString();

    ASSERT_TRUE(program.start());
    EXPECT_TRUE(
        program.waitForLog(QStringLiteral("[HID++] receiver mapped by model hint to Logitech MX Master 3S"),
                           std::chrono::seconds(60)))
        << "the name the mouse gave was not read";
    EXPECT_TRUE(program.waitForLog(QStringLiteral("[HID++] receiverIndex=1 bound (HID++2 live)")));
    EXPECT_TRUE(
        program.waitForLog(QStringLiteral("[DPI] device DPI current=1600"), std::chrono::seconds(60)));
    EXPECT_TRUE(program.waitForLog(QStringLiteral(" level=85 source="), std::chrono::seconds(60)))
        << "the battery was not read";

    const auto requests = receiver.requests();
    ASSERT_FALSE(requests.empty());
    for (const auto& request : requests) {
        // Device events carry software id 0 and the kernel's driver sends with 1; the program's own
        // requests must be told apart from both.
        if (request[1] != 1) continue;
        EXPECT_GE(request[3] & 0x0F, 2) << "a request to the mouse without a software id";
    }
    const bool askedForTheName = std::any_of(requests.begin(), requests.end(), [](const auto& request) {
        return request[1] == 1 && request[2] == 0x00 && (request[3] >> 4) == 0 && request[4] == 0x00 &&
               request[5] == 0x05;
    });
    EXPECT_TRUE(askedForTheName) << "the name feature was never looked up in slot 1";

    if (GetParam().damagedAnswers) {
        // The kernel refuses a report shorter than its descriptor declares before hidraw sees it, so
        // the cut answers never reach the program; the noise does, and is taken for no answer.
        EXPECT_GT(receiver.damagedAnswersSent(), 0);
        const QString kernelLog = kernelHIDState();
        EXPECT_TRUE(kernelLog.contains(QStringLiteral("was too short"))) << kernelLog.toStdString();
    }
    // Unplugged, the receiver's mouse and its HID++ link go; the program lets go of both.
    receiver.unplug();
    EXPECT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_gone node=") + *mouseNode));
}

INSTANTIATE_TEST_SUITE_P(Answers, HIDPPLinkOnTheKernel,
                         ::testing::Values(LinkCase{"Clean", false}, LinkCase{"CutAndNoisy", true}),
                         [](const ::testing::TestParamInfo<LinkCase>& param) {
                             return std::string(param.param.label);
                         });

} // namespace
