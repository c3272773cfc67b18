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
    if (!withXTest.ok()) FAIL() << "needs a private X server: " << withXTest.problem().toStdString();
    EXPECT_TRUE(LinuxPermissions().accessibility().granted);
    ScopedXvfb withoutXTest({"-extension", "XTEST"});
    ASSERT_TRUE(withoutXTest.ok());
    const auto status = LinuxPermissions().accessibility();
    EXPECT_FALSE(status.granted);
    EXPECT_TRUE(status.missing.endsWith("has no XTest extension")) << status.missing.toStdString();
}

TEST(LinuxPermissions, InputMonitoringNeedsAnXDisplayWithXInput22) {
    // (Xvfb cannot run without XInput, so the missing-extension case has no test here.)
    struct Case {
        QByteArray display;
        const char* missing;
    };
    for (const Case& c : {Case{QByteArray(), "no X display (DISPLAY is not set)"},
                          Case{":87654", "cannot open the X display \":87654\""}}) {
        ScopedEnv display("DISPLAY", c.display);
        const auto status = LinuxPermissions().inputMonitoring();
        EXPECT_FALSE(status.granted) << c.missing;
        EXPECT_EQ(status.missing, c.missing);
    }
    ScopedXvfb xvfb;
    if (!xvfb.ok()) FAIL() << "needs a private X server: " << xvfb.problem().toStdString();
    LinuxPermissions permissions;
    const auto status = permissions.inputMonitoring();
    EXPECT_TRUE(status.granted) << status.missing.toStdString();
    EXPECT_FALSE(permissions.openPrivacyPane(PrivacyPane::InputMonitoring));
}

// One object answers from one connection per display: its answers follow DISPLAY to another server and
// back, and a display that could not be opened is asked again.
TEST(LinuxPermissions, AnswersFollowTheDisplayTheyCameFrom) {
    LinuxPermissions permissions;
    {
        ScopedEnv nowhere("DISPLAY", ":87654");
        EXPECT_FALSE(permissions.accessibility().granted);
    }
    ScopedXvfb withXTest;
    if (!withXTest.ok()) FAIL() << "needs a private X server: " << withXTest.problem().toStdString();
    const QByteArray first = qgetenv("DISPLAY");
    EXPECT_TRUE(permissions.accessibility().granted) << "a display that failed before is asked again";
    EXPECT_TRUE(permissions.inputMonitoring().granted);
    {
        ScopedXvfb withoutXTest({"-extension", "XTEST"});
        ASSERT_TRUE(withoutXTest.ok());
        EXPECT_FALSE(permissions.accessibility().granted);
        EXPECT_TRUE(permissions.inputMonitoring().granted);
    }
    ASSERT_EQ(qgetenv("DISPLAY"), first);
    EXPECT_TRUE(permissions.accessibility().granted);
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
    if (!xvfb.ok()) FAIL() << "needs a private X server: " << xvfb.problem().toStdString();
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
