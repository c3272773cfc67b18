#include "KernelInput.h"
#include "StoredRows.h"
#include "UhidDevice.h"

#include "support/VelmoraProcess.h"

#include <iostream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// A USB mouse made through uhid, so that the kernel gives its node a serial ("uniq"): five buttons,
// motion and a wheel in one report without report id.
class UhidMouse {
public:
    static constexpr int vendor = 0x1234;
    static constexpr int product = 0x5679;
    static constexpr const char* name = "Acme Twin Mouse";

    explicit UhidMouse(const char* serial) {
        static const std::vector<std::uint8_t> descriptor = {
            0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19,
            0x01, 0x29, 0x05, 0x15, 0x00, 0x25, 0x01, 0x95, 0x05, 0x75, 0x01, 0x81, 0x02,
            0x95, 0x01, 0x75, 0x03, 0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x09,
            0x38, 0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x03, 0x81, 0x06, 0xC0, 0xC0};
        UhidDevice::Setup setup;
        setup.name = name;
        setup.phys = serial;
        setup.uniq = serial;
        setup.bus = BUS_USB;
        setup.vendor = vendor;
        setup.product = product;
        setup.version = 1;
        setup.descriptor = descriptor;
        device_.create(setup, {[](const uhid_event&) {}, [] { return -1; }, [] {}});
    }
    bool ok() const { return device_.ok(); }
    const QString& problem() const { return device_.problem(); }
    // The side button (the program's button 3) pressed or let go.
    void side(bool down) { device_.sendInput({std::uint8_t(down ? 0x08 : 0x00), 0, 0, 0}); }
    // Held as a hand holds a click.
    void clickSide() {
        side(true);
        std::this_thread::sleep_for(80ms);
        side(false);
    }
    void unplug() { device_.unplug(); }

private:
    UhidDevice device_;
};

const QString kTwinsKeyboardName = QStringLiteral("Velmora virtual keyboard");
// Command+V, as the shortcut of the second mouse.
const QString kTwinTypesPaste = QStringLiteral(R"({"keystroke":{"keyCode":9,"modifiers":["command"]}})");

QString twinStoredID(const char* serial) {
    return QStringLiteral("mouse:%1:%2:%3").arg(UhidMouse::vendor).arg(UhidMouse::product).arg(serial);
}

ActionMapping twinSideClickTypes(const QString& deviceID, const QString& keystroke) {
    ActionMapping row = clickTypesCopy(deviceID, 3);
    row.actionData = keystroke;
    return row;
}

// The program binary on the evdev road with mice whose presses it must tell apart by the device they
// come from.
class MiceByDeviceOnTheKernel : public ::testing::Test {
protected:
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    // Starts the program once the mice are there and waits until each one's row is bound and its node
    // grabbed (the guest's own PS/2 mouse is the other topology change).
    void startWith(const std::vector<const char*>& serials) {
        ASSERT_TRUE(program.start());
        for (const char* serial : serials)
            ASSERT_TRUE(program.waitForLog(
                QStringLiteral("Loaded 1 mappings for device: ") + twinStoredID(serial), 60s))
                << "the row of " << serial << " did not bind";
        ASSERT_TRUE(program.waitForLogTimes(QStringLiteral("evdev_mouse_grabbed node="),
                                            int(serials.size()) + 1, 60s));
        ASSERT_TRUE(program.waitForLogTimes(QStringLiteral("lifecycle event=deviceTopologyChanged"),
                                            int(serials.size()) + 1, 60s));
    }

    VelmoraProcess program;
};

// Two mice of one model with different serials each run their own mapping of the same button, in
// whichever order they were connected.
TEST_F(MiceByDeviceOnTheKernel, TwinsOfOneModelEachRunTheirOwnMapping) {
    ASSERT_TRUE(program.ok());
    ASSERT_TRUE(storeRows(program.storePath(),
                          std::vector{twinSideClickTypes(twinStoredID("TWIN-A"), kTypesCopy),
                                      twinSideClickTypes(twinStoredID("TWIN-B"), kTwinTypesPaste)}));
    UhidMouse first("TWIN-A");
    ASSERT_TRUE(first.ok()) << first.problem().toStdString();
    ASSERT_TRUE(eventNodeNamed(QString::fromLatin1(UhidMouse::name)));
    UhidMouse second("TWIN-B");
    ASSERT_TRUE(second.ok()) << second.problem().toStdString();
    ASSERT_NO_FATAL_FAILURE(startWith({"TWIN-A", "TWIN-B"}));
    const auto keyboardNode = eventNodeNamed(kTwinsKeyboardName);
    ASSERT_TRUE(keyboardNode);
    EventNodeReader keyboard(*keyboardNode);

    constexpr int rounds = 10;
    for (int i = 0; i < rounds; ++i) {
        second.clickSide();
        keyboard.readUntil([&](const input_event&) { return keyboard.count(EV_KEY, KEY_V, 0) == i + 1; });
        keyboard.settle(550ms); // single clicks by hand, never a double click
        first.clickSide();
        keyboard.readUntil([&](const input_event&) { return keyboard.count(EV_KEY, KEY_C, 0) == i + 1; });
        keyboard.settle(550ms);
    }
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_V, 1), rounds) << "the second mouse's clicks running its own action";
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_C, 1), rounds) << "the first mouse's clicks running its own action";
}

// A mouse unplugged while its mapped button is held runs no click: the press ended without a release
// the user made.
TEST_F(MiceByDeviceOnTheKernel, AMouseUnpluggedDuringAHeldMappedClickRunsNothing) {
    ASSERT_TRUE(program.ok());
    ASSERT_TRUE(
        storeRows(program.storePath(), std::vector{twinSideClickTypes(twinStoredID("HELD"), kTypesCopy)}));
    UhidMouse mouse("HELD");
    ASSERT_TRUE(mouse.ok()) << mouse.problem().toStdString();
    const auto node = eventNodeNamed(QString::fromLatin1(UhidMouse::name));
    ASSERT_TRUE(node);
    ASSERT_NO_FATAL_FAILURE(startWith({"HELD"}));
    const auto keyboardNode = eventNodeNamed(kTwinsKeyboardName);
    ASSERT_TRUE(keyboardNode);
    EventNodeReader keyboard(*keyboardNode);

    mouse.clickSide(); // the mapping runs while the mouse is there
    ASSERT_TRUE(
        keyboard.readUntil([&](const input_event&) { return keyboard.count(EV_KEY, KEY_C, 0) == 1; }, 10s));
    keyboard.settle(550ms);
    mouse.side(true);
    std::this_thread::sleep_for(100ms);
    mouse.unplug();
    EXPECT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_gone node=") + *node));
    keyboard.settle(2000ms);
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_C, 1), 1) << "the unplugged mouse's held press ran its click";
}

} // namespace
