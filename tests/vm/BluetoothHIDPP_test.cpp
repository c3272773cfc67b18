#include "FakeBluez.h"
#include "KernelInput.h"
#include "StoredRows.h"
#include "UhidBluetoothMouse.h"

#include "core/PersistenceController.h"
#include "core/entities/ActionMapping.h"
#include "input_sources/PrivateBus.h"
#include "support/VelmoraProcess.h"

#include <QDBusObjectPath>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <iostream>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The stored id of a Bluetooth mouse: its ids and its address, as the kernel gives it.
const QString kBluetoothLogicalID = QStringLiteral("mouse:1133:45108:d4:1a:7c:3e:b0:34");

// The program binary against a Bluetooth HID++ mouse on the guest's kernel: BlueZ (faked on a private
// system bus) says the mouse is connected; the program finds the mouse's hidraw node through udev by
// its Bluetooth address and talks HID++ to it at index 0xFF.
class BluetoothHIDPPOnTheKernel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.ok());
        ASSERT_TRUE(bus.ok()) << bus.problem().toStdString();
        BluezDeviceDirectory::registerTypes();
        BluezManagedObjects objects;
        objects[QDBusObjectPath(QStringLiteral("/org/bluez/hci0"))][QStringLiteral("org.bluez.Adapter1")] = {
            {QStringLiteral("Powered"), true}};
        const QString address = QString::fromLatin1(UhidBluetoothMouse::address).toUpper();
        BluezInterfaces& mouseObject =
            objects[QDBusObjectPath(QStringLiteral("/org/bluez/hci0/dev_") +
                                    QString(address).replace(QLatin1Char(':'), QLatin1Char('_')))];
        mouseObject[QStringLiteral("org.bluez.Device1")] = {
            {QStringLiteral("Name"), QString::fromLatin1(UhidBluetoothMouse::name)},
            {QStringLiteral("Alias"), QString::fromLatin1(UhidBluetoothMouse::name)},
            {QStringLiteral("Address"), address},
            {QStringLiteral("Connected"), true},
            {QStringLiteral("Modalias"), QStringLiteral("usb:v046DpB034d0011")}};
        mouseObject[QStringLiteral("org.bluez.Battery1")] = {
            {QStringLiteral("Percentage"), QVariant::fromValue(uchar(70))}};
        bluez->setObjects(objects);
        ASSERT_TRUE(bus.serve(bluez, QStringLiteral("org.bluez"), QStringLiteral("/")));
        program.setEnvironmentVariable(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
    }
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
        // Deleted on its own thread while its connection still exists.
        QPointer<FakeBluez> alive(bluez);
        QDBusConnection(QStringLiteral("service-org.bluez")).unregisterObject(QStringLiteral("/"));
        bluez->deleteLater();
        EXPECT_TRUE(pollUntil([&] { return alive.isNull(); }));
    }

    VelmoraProcess program;
    PrivateBus bus;
    FakeBluez* bluez = new FakeBluez; // the bus's service thread owns it once served
};

TEST_F(BluetoothHIDPPOnTheKernel, TheMouseIsFoundByItsAddressAndItsResolutionIsReadThroughItsHidrawNode) {
    UhidBluetoothMouse mouse({QStringLiteral("MX Master 3S"), 1600, 85});
    ASSERT_TRUE(mouse.ok()) << mouse.problem().toStdString();
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(
        program.waitForLog(QStringLiteral("Mouse connected: MX Master 3S [VID:0x46d PID:0xb034]"), 60s));
    EXPECT_TRUE(program.waitForLog(QStringLiteral("[DPI] device DPI current=1600"), 60s))
        << "the resolution was not read over the Bluetooth link";
    // The charge comes from BlueZ (70), as a Bluetooth mouse's battery service reports it, not over
    // HID++ (85).
    EXPECT_TRUE(program.waitForLog(QStringLiteral("[Battery][BLE] updated MX Master 3S -> 70%"), 60s));

    const auto requests = mouse.requests();
    const bool ours = std::any_of(requests.begin(), requests.end(), [](const auto& request) {
        return request[1] == 0xFF && (request[3] & 0x0F) >= 2;
    });
    EXPECT_TRUE(ours) << "no request of the program reached the mouse";
    // The kernel's Logitech driver owns the device and talks HID++ to it as well (software id 1): the
    // program works beside it on the hidraw node, as with the real mouse.
    QString driver;
    const QDir hid(QStringLiteral("/sys/bus/hid/devices"));
    for (const QString& entry :
         hid.entryList({QStringLiteral("0005:046D:B034.*")}, QDir::Dirs | QDir::System))
        driver =
            QFileInfo(QFileInfo(hid.filePath(entry + QStringLiteral("/driver"))).symLinkTarget()).fileName();
    EXPECT_EQ(driver, QStringLiteral("logitech-hidpp-device"));
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& r) {
        return (r[3] & 0x0F) == 1;
    })) << "the kernel's driver never asked the mouse anything";
    mouse.unplug();
}

// Over the mouse's own link as over a receiver: the thumb is diverted, its press runs the mapped
// shortcut on the program's virtual keyboard, and quitting gives the control back to the mouse.
TEST_F(BluetoothHIDPPOnTheKernel, ADivertedThumbRunsItsShortcutAndQuittingGivesTheControlBack) {
    ASSERT_TRUE(storeRows(program.storePath(), std::vector{clickTypesCopy(kBluetoothLogicalID, 5)}));
    UhidBluetoothMouse mouse({QStringLiteral("MX Master 3S"), 1600, 85});
    ASSERT_TRUE(mouse.ok()) << mouse.problem().toStdString();
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(
        program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") + kBluetoothLogicalID, 60s));

    const auto thumb = HIDPPMouseAnswers::thumbControl;
    ASSERT_TRUE(pollUntil([&] { return mouse.mouse().divertedControls().count(thumb) > 0; }, 60s))
        << "the thumb control was never diverted";
    const auto keyboardNode = eventNodeNamed(QStringLiteral("Velmora virtual keyboard"));
    ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
    EventNodeReader keyboard(*keyboardNode);
    mouse.holdDivertedControls({thumb});
    mouse.holdDivertedControls({});
    EXPECT_TRUE(
        keyboard.readUntil([&](const input_event&) { return keyboard.count(EV_KEY, KEY_C, 0) == 1; }, 10s))
        << "the diverted press never ran its shortcut";
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_LEFTMETA, 1), 1) << "Command is the Meta key";

    program.stop(kGuestStopBound);
    EXPECT_FALSE(mouse.mouse().divertedControls().count(thumb)) << "the thumb stays diverted after the quit";
}

} // namespace
