#include "HelperProcesses.h"

#include "platform/linux/DpmsDisplayPower.h"
#include "platform/linux/LinuxPermissions.h"
#include "platform/linux/PsiMemoryPressure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(LinuxPermissions, AccessibilityNeedsAnXDisplayWithXTest) {
    {
        ScopedEnv noDisplay("DISPLAY", QByteArray());
        const auto status = LinuxPermissions().accessibility();
        EXPECT_FALSE(status.granted);
        EXPECT_EQ(status.missing, "no X display (DISPLAY is not set)");
    }
    {
        ScopedEnv nowhere("DISPLAY", ":87654");
        const auto status = LinuxPermissions().accessibility();
        EXPECT_FALSE(status.granted);
        EXPECT_EQ(status.missing, "cannot open the X display \":87654\"");
    }
    ScopedXvfb withXTest;
    if (!withXTest.ok()) GTEST_SKIP() << "needs a private X server: " << withXTest.problem().toStdString();
    EXPECT_TRUE(LinuxPermissions().accessibility().granted);
    ScopedXvfb withoutXTest({"-extension", "XTEST"});
    ASSERT_TRUE(withoutXTest.ok());
    const auto status = LinuxPermissions().accessibility();
    EXPECT_FALSE(status.granted);
    EXPECT_TRUE(status.missing.endsWith("has no XTest extension")) << status.missing.toStdString();
}

TEST(LinuxPermissions, InputMonitoringNeedsReadAccessToEveryHidNode) {
    QTemporaryDir dev;
    LinuxPermissions permissions(dev.path());
    auto status = permissions.inputMonitoring();
    EXPECT_FALSE(status.granted);
    EXPECT_EQ(status.missing, QString("no HID device nodes (%1/hidraw*)").arg(dev.path()));

    for (const char* name : {"hidraw0", "hidraw1", "tty0"}) {
        QFile file(dev.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(permissions.inputMonitoring().granted);
    EXPECT_FALSE(permissions.openPrivacyPane(PrivacyPane::InputMonitoring));

    if (::geteuid() == 0) GTEST_SKIP() << "root reads every node; the unreadable case needs an ordinary user";
    QFile::setPermissions(dev.filePath("hidraw1"), QFileDevice::WriteOwner);
    status = permissions.inputMonitoring();
    EXPECT_FALSE(status.granted);
    EXPECT_TRUE(status.missing.startsWith("no read access to " + dev.filePath("hidraw1")))
        << status.missing.toStdString();
}

TEST(DpmsDisplayPower, WithoutDpmsTheDisplaysReadAsAwake) {
    {
        ScopedEnv noDisplay("DISPLAY", QByteArray());
        DpmsDisplayPower power;
        EXPECT_FALSE(power.isConnected());
        EXPECT_FALSE(power.allDisplaysAsleep());
        EXPECT_EQ(power.unavailableReason(), "no X display (DISPLAY is not set)");
    }
    ScopedXvfb xvfb; // Xvfb has no DPMS extension
    if (!xvfb.ok()) GTEST_SKIP() << "needs a private X server: " << xvfb.problem().toStdString();
    DpmsDisplayPower power;
    EXPECT_FALSE(power.isConnected());
    EXPECT_FALSE(power.allDisplaysAsleep());
    EXPECT_EQ(power.unavailableReason(), "the X display has no DPMS");
    power.poll(); // nothing to read, nothing sent
}

TEST(PsiMemoryPressure, WatchesThroughKernelTriggersOrSaysWhyNot) {
    EXPECT_EQ(PsiMemoryPressure::triggerFor(MemoryPressureLevel::Warning), "some 150000 2000000");
    EXPECT_EQ(PsiMemoryPressure::triggerFor(MemoryPressureLevel::Critical), "full 150000 2000000");

    QString reason;
    EXPECT_EQ(PsiMemoryPressure("/nonexistent/pressure").watch({MemoryPressureLevel::Warning}, {}, &reason),
              nullptr);
    EXPECT_TRUE(reason.startsWith("cannot open /nonexistent/pressure: ")) << reason.toStdString();

    if (!QFile::exists("/proc/pressure/memory")) GTEST_SKIP() << "this kernel has no /proc/pressure/memory";
    reason.clear();
    auto watch = PsiMemoryPressure().watch(
        {MemoryPressureLevel::Warning, MemoryPressureLevel::Critical}, [](MemoryPressureLevel) {}, &reason);
    if (!watch) GTEST_SKIP() << "the kernel refuses triggers here: " << reason.toStdString();
    EXPECT_TRUE(reason.isEmpty());
    watch.reset(); // closes the triggers
}

} // namespace
