#include "support/VelmoraProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "AccessibilitySession.h"
#include "E2eSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Runs the program's start in a world of its own: a mount namespace whose /dev has /dev/uinput only
// when asked (then a file that cannot be written, as one the rules did not open to this login), and
// whose udev rules folders hold the program's rules only when asked. Arguments: "uinput" or "-",
// "rules" or "-", a scratch folder, then the program and its arguments.
constexpr const char* worldScript = R"(set -e
uinput=$1; rules=$2; old=$3; shift 3
mount --rbind /dev "$old"
mount -t tmpfs -o mode=755 tmpfs /dev
for e in "$old"/* "$old"/.[!.]*; do
  [ -e "$e" ] || [ -L "$e" ] || continue
  n=${e##*/}
  [ "$n" = uinput ] && continue
  if [ -L "$e" ]; then cp -P "$e" "/dev/$n"
  elif [ -d "$e" ]; then mkdir "/dev/$n"; mount --rbind "$e" "/dev/$n"
  else touch "/dev/$n"; mount --bind "$e" "/dev/$n"; fi
done
if [ "$uinput" = uinput ]; then
  touch /dev/uinput; mount --bind /dev/uinput /dev/uinput; mount -o remount,bind,ro /dev/uinput
fi
for d in /usr/lib/udev/rules.d /etc/udev/rules.d; do [ -d "$d" ] && mount -t tmpfs tmpfs "$d"; done
[ "$rules" = rules ] && touch /usr/lib/udev/rules.d/70-velmora-input.rules
exec "$@"
)";

// The program's first launch as a new user has it, in each world a user starts in: an empty home on
// an X11 desktop whose mice it cannot read directly, with a session bus and the accessibility bus a
// desktop session has. The first-run window is read through the accessibility bus, as a screen
// reader reads it, and it names the one step of its world, as the start's log line does.
TEST(FirstLaunch, WelcomesTheUserAndSaysGrantedOnlyWhereTheMiceAreRead) {
    ASSERT_EQ(::geteuid(), 0u) << "the worlds are mount namespaces, which need root";
    struct World {
        const char* name;
        bool uinput, rules;
        const char* says;                 // in the window and the log
        std::vector<const char*> notSaid; // the other worlds' steps
    };
    const World worlds[] = {
        {"a kernel without uinput", false, true, "sudo modprobe uinput", {"install-udev-rules", "og out"}},
        {"a build from source, no rules installed",
         true,
         false,
         "sudo scripts/install-udev-rules",
         {"next login", "modprobe"}},
        {"rules installed, not yet applied",
         true,
         true,
         "og out and in again",
         {"install-udev-rules", "modprobe"}},
    };
    PrivateXServer xvfb(QStringLiteral("1280x800x24"));
    ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
    for (const World& world : worlds) {
        SCOPED_TRACE(world.name);
        QTemporaryDir home;
        QDir(home.path()).mkpath("dev");
        AccessibilitySession desktop;
        const QString problem = desktop.start();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

        VelmoraProcess program; // an empty home: nothing written before the start
        program.setQtPlatform(QStringLiteral("xcb"));
        program.setSessionBus(desktop.address());
        program.setEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        program.setLauncher({"unshare", "--mount", "sh", "-c", QString::fromLatin1(worldScript), "world",
                             world.uinput ? "uinput" : "-", world.rules ? "rules" : "-",
                             home.filePath("dev")});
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
            for (const char* developerWords : {"XInput", "/dev/uinput"})
                EXPECT_FALSE(shown.contains(QLatin1String(developerWords))) << shown.toStdString();
            for (const char* other : world.notSaid)
                EXPECT_FALSE(shown.contains(QLatin1String(other))) << shown.toStdString();
        }
        EXPECT_TRUE(names.contains("Limited access")) << names.join(" | ").toStdString();
        EXPECT_TRUE(
            std::any_of(names.begin(), names.end(),
                        [&](const QString& shown) { return shown.contains(QLatin1String(world.says)); }))
            << "the one step that gives access is named: " << names.join(" | ").toStdString();
        EXPECT_TRUE(program.waitForLog(QStringLiteral("Input road: X11")));
        const QString log = program.log();
        const qsizetype roadLine = log.indexOf(QStringLiteral("Input road: X11"));
        const QString road = log.mid(roadLine, log.indexOf(u'\n', roadLine) - roadLine);
        EXPECT_TRUE(road.contains(QLatin1String(world.says))) << road.toStdString();
        for (const char* other : world.notSaid)
            EXPECT_FALSE(road.contains(QLatin1String(other))) << road.toStdString();
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }
}

} // namespace
