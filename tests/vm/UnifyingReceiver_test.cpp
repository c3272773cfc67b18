#include "KernelInput.h"
#include "UhidReceiver.h"

#include "support/VelmoraProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <fcntl.h>
#include <iostream>
#include <linux/uhid.h>
#include <memory>
#include <optional>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace velmora::testing;

namespace {

// The software ids the program sends with; the kernel's HID++ driver sends with 1 (0 on its first
// ping), device events carry 0.
constexpr int kProgramSoftwareIDs[] = {2, 3, 5, 6, 7};

// The driver bound to the HID device of this vendor and product, by name; empty when none is.
QString boundDriver(int vendor, int product) {
    const QDir hid(QStringLiteral("/sys/bus/hid/devices"));
    const QString id = QStringLiteral(":%1:%2.")
                           .arg(vendor, 4, 16, QLatin1Char('0'))
                           .arg(product, 4, 16, QLatin1Char('0'))
                           .toUpper();
    for (const QString& entry : hid.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
        if (!entry.contains(id)) continue;
        return QFileInfo(QFileInfo(hid.filePath(entry + QStringLiteral("/driver"))).canonicalFilePath())
            .fileName();
    }
    return {};
}

std::string describe(const std::vector<UhidReceiver::Received>& received) {
    std::string text;
    for (const auto& request : received) {
        text += request.type == UHID_OUTPUT ? "output" : request.type == UHID_SET_REPORT ? "set" : "get";
        char byte[4];
        for (const auto b : request.data) {
            std::snprintf(byte, sizeof byte, " %02x", b);
            text += byte;
        }
        text += '\n';
    }
    return text;
}

bool isHIDPP(const UhidReceiver::Received& request) {
    return request.data.size() >= 7 && (request.data[0] == 0x10 || request.data[0] == 0x11);
}

// A HID++ 2.0 request to the mouse in slot 1 (a receiver register request carries its register where
// this has the function and software id).
bool isMouseRequest(const UhidReceiver::Received& request) {
    return isHIDPP(request) && request.data[1] == 1 && (request.data[2] & 0xF0) != 0x80;
}

int softwareID(const UhidReceiver::Received& request) {
    return request.data[3] & 0x0F;
}

// The guest loads the kernel's Logitech receiver and HID++ drivers. A Unifying receiver made through uhid
// is theirs: the receiver driver switches it to DJ reports, asks for its paired devices, makes a device
// of the mouse in slot 1, and the HID++ driver talks to the mouse through it. The program shares the
// receiver with them: it finds the receiver's hidraw node through udev (not the node of the driver's
// mouse device), matches the mouse's event node to it, and reads the mouse in slot 1 over it.
class UnifyingReceiverOnTheKernel : public ::testing::Test {
protected:
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() && receiver)
            std::cerr << describe(receiver->received()) << kernelHIDState().toStdString();
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    // Plugs the receiver in, waits for the kernel's drivers to make the mouse's device, and starts the
    // program, which reads the mouse's name and battery through the receiver's node.
    void plugInAndStart() {
        ASSERT_TRUE(program.ok());
        receiver = std::make_unique<UhidReceiver>(
            UhidReceiver::Mouse{QStringLiteral("MX Master 3"), 1600, 85}, UhidReceiver::Model::Unifying);
        ASSERT_TRUE(receiver->ok()) << receiver->problem().toStdString();
        // The HID++ driver names the mouse's device by the name the receiver keeps for it.
        mouseNode = eventNodeNamed(QStringLiteral("Logitech MX Master 3"), Milliseconds(30000));
        ASSERT_TRUE(mouseNode) << "the kernel's drivers made no event node of the paired mouse";
        EXPECT_EQ(boundDriver(UhidReceiver::vendor, UhidReceiver::unifyingProduct),
                  QStringLiteral("logitech-djreceiver"));
        EXPECT_EQ(boundDriver(UhidReceiver::vendor, UhidReceiver::unifyingMouseWirelessID),
                  QStringLiteral("logitech-hidpp-device"));
        kernelTraffic = receiver->received();

        ASSERT_TRUE(program.start());
        EXPECT_TRUE(program.waitForLog(
            QStringLiteral("[HID++] receiver mapped by model hint to Logitech MX Master 3"),
            std::chrono::seconds(60)))
            << "the name the mouse gave was not read";
        EXPECT_TRUE(program.waitForLog(QStringLiteral("[HID++] receiverIndex=1 bound (HID++2 live)")));
        EXPECT_TRUE(program.waitForLog(QStringLiteral(" level=85 source="), std::chrono::seconds(60)))
            << "the battery was not read";
    }

    // What the program writes to the receiver's hidraw node comes as output reports, each with a software
    // id of its own; a write to the node of the driver's mouse device would come set by the receiver
    // driver, in slot 1. How many of the program's requests to the mouse there were.
    std::size_t checkProgramRequests() {
        std::size_t programRequests = 0;
        for (const auto& request : receiver->received()) {
            if (!isMouseRequest(request)) continue;
            if (request.type == UHID_OUTPUT) {
                ++programRequests;
                EXPECT_TRUE(std::count(std::begin(kProgramSoftwareIDs), std::end(kProgramSoftwareIDs),
                                       softwareID(request)))
                    << "a program request without a software id of its own";
            } else {
                EXPECT_LE(softwareID(request), 1)
                    << "a program request went through the driver's mouse device";
            }
        }
        return programRequests;
    }

    VelmoraProcess program;
    std::unique_ptr<UhidReceiver> receiver;
    std::optional<QString> mouseNode;
    // What the kernel's drivers sent before the program started.
    std::vector<UhidReceiver::Received> kernelTraffic;
};

TEST_F(UnifyingReceiverOnTheKernel, TheProgramReadsThePairedMouseBesideTheKernelsDrivers) {
    ASSERT_NO_FATAL_FAILURE(plugInAndStart());
    // The kernel's drivers set their reports (uhid's SET_REPORT).
    auto kernelSent = [&](auto&& test) {
        return std::any_of(kernelTraffic.begin(), kernelTraffic.end(), [&](const auto& request) {
            return request.type == UHID_SET_REPORT && test(request.data);
        });
    };
    EXPECT_TRUE(kernelSent([](const auto& r) { return r.size() >= 3 && r[0] == 0x20 && r[2] == 0x81; }))
        << "the receiver driver never asked for the paired devices";
    EXPECT_TRUE(kernelSent([](const auto& r) {
        return r.size() >= 7 && r[0] == 0x11 && r[1] == 1 && (r[3] & 0x0F) == 1;
    })) << "the HID++ driver never talked to the mouse with its software id";

    EXPECT_TRUE(
        program.waitForLog(QStringLiteral("[DPI] device DPI current=1600"), std::chrono::seconds(60)));
    EXPECT_GT(checkProgramRequests(), 0u) << "the program wrote nothing to the receiver's node";
    const auto received = receiver->received();
    const bool askedForTheName = std::any_of(received.begin(), received.end(), [](const auto& request) {
        const auto& r = request.data;
        return request.type == UHID_OUTPUT && isMouseRequest(request) && r[2] == 0x00 && (r[3] >> 4) == 0 &&
               r[4] == 0x00 && r[5] == 0x05;
    });
    EXPECT_TRUE(askedForTheName) << "the name feature was never looked up in slot 1";

    receiver->unplug();
    EXPECT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_gone node=") + *mouseNode));
}

// The mouse's link comes back: the kernel's HID++ driver probes it again while the program recovers it,
// and each answer to the driver reaches the program's node while a request of the program waits. The
// program takes only its own answers: it reads the battery right again and recovers.
TEST_F(UnifyingReceiverOnTheKernel, TheKernelDriversAnswersDoNotAnswerTheProgram) {
    ASSERT_NO_FATAL_FAILURE(plugInAndStart());
    const std::size_t before = receiver->received().size();
    receiver->reconnectMouse();
    EXPECT_TRUE(program.waitForLog(QStringLiteral("[HID++] receiver online recovery done"),
                                   std::chrono::seconds(60)));
    const auto received = receiver->received();
    const auto after = received.begin() + static_cast<std::ptrdiff_t>(before);
    EXPECT_TRUE(std::any_of(after, received.end(), [](const auto& request) {
        return request.type == UHID_SET_REPORT && isMouseRequest(request) && softwareID(request) == 1;
    })) << "the kernel's HID++ driver did not talk to the mouse again";
    EXPECT_GT(receiver->kernelAnswersBeforeTheProgramsOwn(), 0)
        << "no answer to the kernel's driver came while the program waited for its own";
    // An answer to the driver taken for the program's own would send it to features the mouse does not
    // have at those indexes (the driver looks up others), or leave the battery unread.
    const auto features = UhidReceiver::mouseFeatures();
    const auto battery = std::find(features.begin(), features.end(), 0x1004) - features.begin();
    bool readTheBattery = false;
    for (auto request = after; request != received.end(); ++request) {
        if (request->type != UHID_OUTPUT || !isMouseRequest(*request)) continue;
        const auto& r = request->data;
        EXPECT_LT(r[2], features.size()) << describe({*request});
        readTheBattery = readTheBattery || (r[2] == battery && (r[3] >> 4) == 1);
    }
    EXPECT_TRUE(readTheBattery) << "the program did not read the battery again";
    checkProgramRequests();
}

} // namespace
