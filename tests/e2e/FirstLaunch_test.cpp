#include "support/VelmoraProcess.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iostream>

#include "AccessibilitySession.h"
#include "E2eSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The program's first launch as a new user has it: an empty home on an X11 desktop whose mice it
// cannot read directly (no access rules applied), with a session bus and the accessibility bus a
// desktop session has. The first-run window is read through the accessibility bus, as a screen
// reader reads it.
TEST(FirstLaunch, WelcomesTheUserAndSaysGrantedOnlyWhereTheMiceAreRead) {
    PrivateXServer xvfb(QStringLiteral("1280x800x24"));
    ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
    ASSERT_FALSE(QFile::exists("/dev/uinput") && QFileInfo("/dev/uinput").isWritable())
        << "this test needs a machine whose input devices the program cannot reach";

    AccessibilitySession desktop;
    const QString problem = desktop.start();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    VelmoraProcess program; // an empty home: nothing written before the start
    program.setQtPlatform(QStringLiteral("xcb"));
    program.setSessionBus(desktop.address());
    program.setEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    ASSERT_TRUE(program.start());
    QStringList names;
    const bool welcomed = waitUntil(
        [&] {
            names = desktop.names();
            return names.contains("Welcome to Velmora");
        },
        std::chrono::milliseconds(30'000));
    EXPECT_TRUE(welcomed) << "the first-run window says: " << names.join(" | ").toStdString();
    for (const QString& shown : names) {
        EXPECT_NE(shown, "Granted") << "the mice are not read, yet it says Granted";
        EXPECT_NE(shown, "Welcome back");
        EXPECT_FALSE(shown.contains("ready to go")) << shown.toStdString();
        for (const char* developerWords : {"XInput", "/dev/uinput", "source folder"})
            EXPECT_FALSE(shown.contains(QLatin1String(developerWords))) << shown.toStdString();
    }
    EXPECT_TRUE(names.contains("Limited access")) << names.join(" | ").toStdString();
    EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                            [](const QString& shown) { return shown.contains("Log out and in again"); }))
        << "the one step that gives access is named: " << names.join(" | ").toStdString();
    program.stop();
    if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
}

} // namespace
