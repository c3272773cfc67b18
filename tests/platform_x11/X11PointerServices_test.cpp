#include "platform/linux/X11PointerServices.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "support/X11DeviceProperties.h"
#include "support/X11TestClient.h"
#include <X11/Xatom.h>
#include <X11/extensions/XInput2.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

void setFloatProperty(Display* display, int device, const char* name, float value) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    long item = long(raw);
    XIChangeProperty(display, device, XInternAtom(display, name, False), XInternAtom(display, "FLOAT", False),
                     32, PropModeReplace, reinterpret_cast<unsigned char*>(&item), 1);
    XSync(display, False);
}

std::optional<float> floatProperty(Display* display, int device, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XIGetProperty(display, device, XInternAtom(display, name, False), 0, 1, False, AnyPropertyType, &type,
                      &format, &count, &after, &data) != Success)
        return std::nullopt;
    std::optional<float> value;
    if (data && format == 32 && count == 1) {
        float f = 0;
        std::memcpy(&f, data, sizeof f);
        value = f;
    }
    if (data) XFree(data);
    return value;
}

} // namespace

TEST(X11PointerSpeed, StoredSpeedMapsOntoLibinputsRange) {
    const std::pair<double, float> cases[] = {{0.1, -1.0f}, {0.55, -0.5f}, {1.0, 0.0f},  {3.0, 0.5f},
                                              {5.0, 1.0f},  {9.0, 1.0f},   {0.01, -1.0f}};
    for (const auto& [speed, accel] : cases)
        EXPECT_NEAR(X11PointerServices::accelSpeedFor(speed), accel, 1e-6) << speed;
    EXPECT_EQ(X11PointerServices::accelSpeedFor(std::nan("")), 0.0f);
}

// Xvfb has no libinput devices: its XTest pointer is dressed as one (the server takes new device
// properties from any client), and the speed goes through the same requests a real mouse gets. The
// desktop's values wait to be given back in a file of the test's own.
class X11PointerSpeedOnAServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        display = XOpenDisplay(nullptr);
        ASSERT_TRUE(display);
        device = deviceIdNamed(display, "Virtual core XTEST pointer");
        ASSERT_NE(device, 0);
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
    }

    PrivateXServer xvfb;
    Display* display = nullptr;
    int device = 0;
    QTemporaryDir home;
    const QString originals = home.filePath(QStringLiteral("velmora/speeds.json"));
};

TEST_F(X11PointerSpeedOnAServer, WritesTheMousesLibinputSpeedAndGivesTheDesktopsValueBackAtNormal) {
    X11PointerServices services({}, originals);
    ASSERT_TRUE(services.isSupported());
    {
        auto client = services.createClient();
        ASSERT_TRUE(client);
        EXPECT_EQ(client->services()->size(), 0u) << "a pointer without libinput's speed was listed";
    }

    setFloatProperty(display, device, "libinput Accel Speed", 0.2f); // the desktop's choice
    setIntegerProperty(display, device, "Device Product ID", 32, {0x046d, 0xb023});
    auto client = services.createClient();
    ASSERT_TRUE(client);
    const auto list = client->services();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].product, QStringLiteral("Virtual core XTEST pointer"));
    EXPECT_EQ((*list)[0].vendorID, 0x046d);
    EXPECT_EQ((*list)[0].productID, 0xb023);
    EXPECT_EQ((*list)[0].primaryUsagePage, 1);
    EXPECT_EQ((*list)[0].primaryUsage, 2);

    client->setMouseAcceleration(0, 3 * 65536);
    EXPECT_EQ(floatProperty(display, device, "libinput Accel Speed"), 0.5f);
    client->setMouseAcceleration(0, 6554); // 0.1
    EXPECT_NEAR(*floatProperty(display, device, "libinput Accel Speed"), -1.0f, 1e-4);
    client->setMouseAcceleration(0, 65536); // normal: the desktop's own value again
    EXPECT_EQ(floatProperty(display, device, "libinput Accel Speed"), 0.2f);

    // A mouse never set keeps the desktop's value at normal speed.
    setFloatProperty(display, device, "libinput Accel Speed", -0.3f);
    X11PointerServices fresh({}, originals);
    fresh.createClient()->setMouseAcceleration(0, 65536);
    EXPECT_EQ(floatProperty(display, device, "libinput Accel Speed"), -0.3f);
}

// The desktop's value outlives the program that changed it: a program that ended without giving it
// back (killed) must not take its own fast value for the desktop's at the next start; a pause and a
// quit give it back, and a damaged file costs only what it held.
TEST_F(X11PointerSpeedOnAServer, TheDesktopsValueIsGivenBackOnPauseAndAfterARestart) {
    setFloatProperty(display, device, "libinput Accel Speed", 0.2f); // the desktop's choice

    X11PointerServices(QByteArray(), originals).createClient()->setMouseAcceleration(0, 3 * 65536);
    EXPECT_EQ(floatProperty(display, device, "libinput Accel Speed"), 0.5f); // and the program is killed

    X11PointerServices next({}, originals);
    next.createClient()->setMouseAcceleration(0, 2 * 65536);
    EXPECT_EQ(floatProperty(display, device, "libinput Accel Speed"), 0.25f);
    next.giveBackDesktopSpeeds(); // paused
    EXPECT_EQ(floatProperty(display, device, "libinput Accel Speed"), 0.2f);

    // Given back, the value is the desktop's again: a later change there is kept at normal speed.
    setFloatProperty(display, device, "libinput Accel Speed", -0.4f);
    X11PointerServices(QByteArray(), originals).createClient()->setMouseAcceleration(0, 65536);
    EXPECT_EQ(floatProperty(display, device, "libinput Accel Speed"), -0.4f);

    QFile damaged(originals);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"Virtual core XTEST pointer\": ");
    damaged.close();
    X11PointerServices afterDamage({}, originals);
    afterDamage.createClient()->setMouseAcceleration(0, 3 * 65536);
    afterDamage.giveBackDesktopSpeeds();
    EXPECT_EQ(floatProperty(display, device, "libinput Accel Speed"), -0.4f);
}
