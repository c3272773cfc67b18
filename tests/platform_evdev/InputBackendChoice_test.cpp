/*
 * Checks which road input takes, evdev, X11 or none, and what the user is told when access is
 * missing. The session kind, a probe of the device files and the X11 permission go into
 * chooseInputBackend(), which gives the road, two permissions, a log line and perhaps a notice.
 * InputRoadPermissions answers the permission questions later, from the state the fake kernel has
 * at that moment. The last test puts the same set-ups through both and requires them to name the
 * same step.
 */
#include "platform/linux/InputBackendChoice.h"
#include "platform/linux/InputRoadPermissions.h"

#include "EvdevSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(DesktopSession, WaylandIsRecognisedEvenWhenDisplayPointsAtXwayland) {
    struct Case {
        const char* type;
        const char* wayland;
        const char* display;
        DesktopSessionKind expected;
    };
    // A Wayland session type or a Wayland display is enough by itself, whatever DISPLAY holds.
    // DISPLAY alone therefore does not prove an X11 session, since Xwayland sets it too.
    for (const Case c :
         {Case{"wayland", "wayland-0", ":0", DesktopSessionKind::wayland},
          Case{"", "wayland-0", ":0", DesktopSessionKind::wayland},
          Case{"wayland", "", "", DesktopSessionKind::wayland},
          Case{"x11", "", ":0", DesktopSessionKind::x11}, Case{"", "", ":1", DesktopSessionKind::x11},
          Case{"tty", "", "", DesktopSessionKind::none}})
        EXPECT_EQ(detectDesktopSession(QString::fromLatin1(c.type), QString::fromLatin1(c.wayland),
                                       QString::fromLatin1(c.display)),
                  c.expected)
            << c.type << " " << c.wayland << " " << c.display;
}

TEST(InputBackendChoiceCases, EachCaseChoosesItsRoadAndSaysWhatIsMissingAndHowToGrantIt) {
    const PermissionStatus x11Granted{true, {}};
    const PermissionStatus notX11{false, QStringLiteral("not an X11 session")};
    // The members are, in order: whether uinput can be written, the mice found, those of them that
    // cannot be read, and whether the rules are installed. The last one left out counts as not
    // installed.
    const InputAccessProbe granted{true, {"/dev/input/event7"}, {}};
    const InputAccessProbe none{false, {"/dev/input/event7"}, {"/dev/input/event7"}};
    // The package installed the rules; this login started before them.
    const InputAccessProbe installed{false, {"/dev/input/event7"}, {"/dev/input/event7"}, true};
    // The two bools are the grants expected of the choice, apart from its road: with uinput
    // writable but the mice unreadable, accessibility is granted while the road is still off.
    struct Case {
        const char* name;
        DesktopSessionKind session;
        InputAccessProbe access;
        PermissionStatus x11;
        InputBackendKind road;
        bool accessibility, inputMonitoring;
        std::vector<const char*> noticeSays; // empty: no notice
    };
    // The evdev road needs a writable uinput and a readable mouse, and then wins under X11 as
    // well. Failing that, an X11 session whose own permission is granted takes the X11 road, and
    // the rest are off. With the rules installed the advice changes from running the script to
    // logging in again, but the road does not change.
    const Case cases[] = {
        {"wayland without access",
         DesktopSessionKind::wayland,
         none,
         notX11,
         InputBackendKind::off,
         false,
         false,
         {"Wayland", "/dev/uinput", "/dev/input/event7", "sudo scripts/install-udev-rules"}},
        {"x11 without access",
         DesktopSessionKind::x11,
         none,
         x11Granted,
         InputBackendKind::x11,
         true,
         true,
         {}}, // the program runs and its windows say it: no notice at every start
        {"access granted under wayland",
         DesktopSessionKind::wayland,
         granted,
         notX11,
         InputBackendKind::evdev,
         true,
         true,
         {}},
        {"access granted under x11",
         DesktopSessionKind::x11,
         granted,
         x11Granted,
         InputBackendKind::evdev,
         true,
         true,
         {}},
        {"nothing",
         DesktopSessionKind::none,
         none,
         notX11,
         InputBackendKind::off,
         false,
         false,
         {"without a graphical session", "/dev/uinput", "sudo scripts/install-udev-rules"}},
        {"uinput only, mice unreadable",
         DesktopSessionKind::wayland,
         {true, {"/dev/input/event7"}, {"/dev/input/event7"}},
         notX11,
         InputBackendKind::off,
         true,
         false,
         {"/dev/input/event7 cannot be read"}},
        {"x11 display without XTest",
         DesktopSessionKind::x11,
         none,
         {false, QStringLiteral("no XTest")},
         InputBackendKind::off,
         false,
         false,
         {"no XTest", "sudo scripts/install-udev-rules"}},
        {"wayland, rules installed",
         DesktopSessionKind::wayland,
         installed,
         notX11,
         InputBackendKind::off,
         false,
         false,
         {"Wayland", "/dev/uinput", "log out and in again"}},
        {"x11, rules installed",
         DesktopSessionKind::x11,
         installed,
         x11Granted,
         InputBackendKind::x11,
         true,
         true,
         {}}, // no notice at every start; the log says what grants it
        {"x11 display without XTest, rules installed",
         DesktopSessionKind::x11,
         installed,
         {false, QStringLiteral("no XTest")},
         InputBackendKind::off,
         false,
         false,
         {"no XTest", "log out and in again"}},
        {"nothing, rules installed",
         DesktopSessionKind::none,
         installed,
         notX11,
         InputBackendKind::off,
         false,
         false,
         {"without a graphical session", "log out and in again"}},
    };
    // Rows without a notice leave the loop below before the wording is checked, so the log line of
    // this one is checked apart. It is the one place where the start tells an X11 user what would
    // grant access.
    const auto x11WithRules = chooseInputBackend(DesktopSessionKind::x11, installed, x11Granted, x11Granted);
    EXPECT_TRUE(x11WithRules.logLine.contains(QStringLiteral("log out and in again")))
        << x11WithRules.logLine.toStdString();
    // The rules are there already, so sending the user to the install script would not help.
    EXPECT_FALSE(x11WithRules.logLine.contains(QStringLiteral("scripts/install-udev-rules")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto choice = chooseInputBackend(c.session, c.access, c.x11, c.x11);
        EXPECT_EQ(choice.kind, c.road);
        EXPECT_EQ(choice.accessibility.granted, c.accessibility)
            << choice.accessibility.missing.toStdString();
        EXPECT_EQ(choice.inputMonitoring.granted, c.inputMonitoring);
        // The missing text is filled exactly when the grant is refused, so a caller can rely on
        // either of them.
        EXPECT_EQ(choice.accessibility.granted, choice.accessibility.missing.isEmpty());
        EXPECT_FALSE(choice.logLine.isEmpty());
        EXPECT_EQ(choice.notice.has_value(), !c.noticeSays.empty());
        if (!choice.notice) continue;
        // Title and body are searched as one text, so a phrase may stand in either.
        const QString text = choice.notice->title + u' ' + choice.notice->body;
        if (c.access.rulesInstalled) {
            EXPECT_FALSE(text.contains(QStringLiteral("source folder"))) << "a package user has none";
            EXPECT_FALSE(choice.logLine.contains(QStringLiteral("source folder")))
                << choice.logLine.toStdString();
        }
        for (const char* words : c.noticeSays) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << text.toStdString() << " lacks " << words;
            // The session's name is needed in the notice only; the other phrases must be in the
            // log line too. QByteArray compares the characters, where two plain char pointers
            // would compare addresses.
            if (QByteArray(words) != "Wayland" && QByteArray(words) != "X11") {
                EXPECT_TRUE(choice.logLine.contains(QString::fromUtf8(words)))
                    << choice.logLine.toStdString();
            }
        }
    }
}

TEST(InputRoadPermissionsReading, TheEvdevMeaningFollowsTheDeviceFilesAsTheyAreNow) {
    FakeInputKernel kernel;
    kernel.plugMouse(evdevTestMouse());
    InputRoadPermissions permissions(InputBackendKind::evdev, kernel, kernel, nullptr);
    EXPECT_TRUE(permissions.accessibility().granted);
    EXPECT_TRUE(permissions.inputMonitoring().granted);
    // The files change after the permissions object was built and has already answered once. An
    // object that kept its first reading would still say granted.
    kernel.setNodeReadable("/dev/input/event7", false);
    kernel.setUinputWritable(false);
    EXPECT_TRUE(permissions.accessibility().missing.contains(QStringLiteral("/dev/uinput")));
    EXPECT_TRUE(permissions.inputMonitoring().missing.contains(QStringLiteral("/dev/input/event7")));
    EXPECT_FALSE(permissions.openPrivacyPane(PrivacyPane::Accessibility));
}

// The permission checks run often (at start, then with every poll while a window shows them): the
// accessibility meaning, /dev/uinput, lists no device; input monitoring lists the mice once.
TEST(InputRoadPermissionsReading, OnlyInputMonitoringListsTheMice) {
    // Forwards each call to the directory it wraps and counts the listings, so the answers are the
    // same as without it. The wrapped directory is held by reference and must outlive this one.
    struct CountingDirectory final : EvdevMouseDirectory {
        explicit CountingDirectory(EvdevMouseDirectory& inner) : inner(inner) {}
        std::vector<EvdevMouseNode> mice() override {
            ++listings;
            return inner.mice();
        }
        int addHotplugHandler(std::function<void()> handler) override {
            return inner.addHotplugHandler(std::move(handler));
        }
        void removeHotplugHandler(int token) override { inner.removeHotplugHandler(token); }
        EvdevMouseDirectory& inner;
        int listings = 0;
    };
    FakeInputKernel kernel;
    kernel.plugMouse(evdevTestMouse());
    CountingDirectory directory(kernel);
    // Both roads are tried because the accessibility answer comes from uinput on each of them.
    for (const InputBackendKind road : {InputBackendKind::evdev, InputBackendKind::off}) {
        SCOPED_TRACE(toString(road));
        InputRoadPermissions permissions(road, kernel, directory, nullptr);
        // Reset after construction, so that only listings made by the questions below are counted.
        directory.listings = 0;
        // The round before left uinput unwritable, so it is set anew.
        kernel.setUinputWritable(true);
        EXPECT_TRUE(permissions.accessibility().granted);
        kernel.setUinputWritable(false);
        EXPECT_FALSE(permissions.accessibility().granted) << "the answer of an earlier check was kept";
        EXPECT_EQ(directory.listings, 0);
        // Uinput is still unwritable here: input monitoring depends on the mice alone and is
        // granted all the same.
        EXPECT_TRUE(permissions.inputMonitoring().granted);
        EXPECT_EQ(directory.listings, 1);
    }
}

// What the windows call granted: the mice read on the road in use. With no mouse, or only the X11
// road, the program cannot read a mouse, whatever the road's own access says.
TEST(InputRoadPermissionsReading, MouseAccessIsGrantedOnlyWhereAMouseIsRead) {
    // mouse, readable and uinput set up the fake kernel; granted and says are what must come out,
    // says being a part of the missing text.
    struct Case {
        const char* name;
        InputBackendKind road;
        bool mouse, readable, uinput;
        bool granted;
        const char* says;
    };
    // The last two rows have the same device state and differ only in the road, so it is the road
    // that changes the explanation.
    const Case cases[] = {
        {"evdev, a readable mouse", InputBackendKind::evdev, true, true, true, true, ""},
        {"evdev, no mouse at all", InputBackendKind::evdev, false, true, true, false,
         "No mouse is connected"},
        {"evdev, the mouse unreadable", InputBackendKind::evdev, true, false, true, false,
         "access rules are not installed"},
        {"X11 road", InputBackendKind::x11, true, false, false, false, "only over windows of this X11"},
        {"input off", InputBackendKind::off, true, false, false, false, "access rules are not installed"},
    };
    // The file named in here is never created, so the answers do not depend on whether the machine
    // running the test has the rules installed.
    QTemporaryDir noRules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeInputKernel kernel;
        if (c.mouse) kernel.plugMouse(evdevTestMouse());
        // Readability belongs to a device node, so it is set only where a mouse was plugged.
        if (c.mouse) kernel.setNodeReadable("/dev/input/event7", c.readable);
        kernel.setUinputWritable(c.uinput);
        InputRoadPermissions permissions(c.road, kernel, kernel, nullptr, {noRules.filePath("none.rules")});
        const PermissionStatus access = permissions.mouseAccess();
        EXPECT_EQ(access.granted, c.granted);
        EXPECT_TRUE(access.missing.contains(QString::fromUtf8(c.says))) << access.missing.toStdString();
        // These texts are shown in the windows, so they must not carry device paths or the name of
        // an X extension.
        for (const char* developerWords : {"/dev/", "XInput"})
            EXPECT_FALSE(access.missing.contains(QString::fromUtf8(developerWords)))
                << access.missing.toStdString();
    }
}

// The worlds a user starts in, each with one truth: why the mice are not read and the one step that
// gives it. What the windows show (mouseAccess, accessStep) and what the start logs and notifies
// name the same step, and no other world's.
TEST(InputRoadPermissionsReading, EachWorldNamesItsOneStepEverywhere) {
    // The first four values set up the world, gap is what the probe must conclude, and step and
    // notSaid are checked against each text the user can meet.
    struct World {
        const char* name;
        bool uinputPresent, uinputWritable, miceReadable, rulesInstalled;
        InputAccessGap gap;
        const char* step;                 // in the windows, the log and the notice; empty: nothing to do
        std::vector<const char*> notSaid; // the other worlds' steps
    };
    // A missing uinput outranks missing rules: the fourth world lacks both, yet its step is
    // modprobe, since rules cannot grant access to a device that is not there. When uinput is
    // present, the rules file alone decides between installing and logging in again.
    const World worlds[] = {
        {"a build from source, no rules installed",
         true,
         false,
         false,
         false,
         InputAccessGap::rulesNotInstalled,
         "sudo scripts/install-udev-rules",
         {"next login", "modprobe"}},
        {"rules installed, this login from before them",
         true,
         false,
         false,
         true,
         InputAccessGap::rulesNotApplied,
         "og out and in again",
         {"install-udev-rules", "modprobe"}},
        {"a kernel without uinput",
         false,
         false,
         true,
         true,
         InputAccessGap::uinputMissing,
         "sudo modprobe uinput",
         {"install-udev-rules", "og out"}},
        {"a kernel without uinput, no rules",
         false,
         false,
         false,
         false,
         InputAccessGap::uinputMissing,
         "sudo modprobe uinput",
         {"install-udev-rules", "og out"}},
        {"everything there",
         true,
         true,
         true,
         false,
         InputAccessGap::none,
         "",
         {"install-udev-rules", "og out", "modprobe"}},
    };
    for (const World& w : worlds) {
        SCOPED_TRACE(w.name);
        // Each world gets its own directory, so a rules file made for one is not found by the
        // next.
        QTemporaryDir rules;
        const QString rulesFile = rules.filePath("70-velmora-input.rules");
        if (w.rulesInstalled) {
            // Opening for writing creates the file. It stays empty, because its presence is what
            // the probe looks for.
            QFile file(rulesFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        FakeInputKernel kernel;
        kernel.plugMouse(evdevTestMouse());
        kernel.setNodeReadable("/dev/input/event7", w.miceReadable);
        kernel.setUinputPresent(w.uinputPresent);
        kernel.setUinputWritable(w.uinputWritable);
        // The probe and the permissions objects below read the same fake kernel and the same rules
        // path, so a difference between their texts comes from the wording and not from the
        // set-up.
        const InputAccessProbe probe = probeInputAccess(kernel, kernel, {rulesFile});
        EXPECT_EQ(inputAccessGap(probe), w.gap) << toString(inputAccessGap(probe));
        const QString step = QString::fromUtf8(w.step);
        // Both directions are checked: the world's own step must be in the text and the steps of
        // the other worlds must not. Case is ignored because a step may open a sentence or stand
        // inside one.
        const auto saysOnlyItsStep = [&](const QString& text) {
            EXPECT_TRUE(text.contains(step, Qt::CaseInsensitive)) << text.toStdString();
            for (const char* other : w.notSaid)
                EXPECT_FALSE(text.contains(QString::fromUtf8(other), Qt::CaseInsensitive))
                    << text.toStdString();
        };
        // The step follows from the device files and the rules, not from the road in use, so each
        // road has to give the same one.
        for (const InputBackendKind road :
             {InputBackendKind::evdev, InputBackendKind::x11, InputBackendKind::off}) {
            SCOPED_TRACE(toString(road));
            InputRoadPermissions permissions(road, kernel, kernel, nullptr, {rulesFile});
            EXPECT_EQ(permissions.accessStep().isEmpty(), step.isEmpty());
            saysOnlyItsStep(permissions.accessStep());
            saysOnlyItsStep(permissions.mouseAccess().missing);
        }
        // A world without a gap has no step for the log or the notice to name.
        if (step.isEmpty()) continue;
        for (const DesktopSessionKind session : {DesktopSessionKind::wayland, DesktopSessionKind::x11}) {
            SCOPED_TRACE(toString(session));
            // X11 is granted only in the X11 session. The worlds that get this far thus cover both
            // a start on the X11 road and one with input off.
            const PermissionStatus x11{session == DesktopSessionKind::x11,
                                       QStringLiteral("not an X11 session")};
            const InputBackendChoice choice = chooseInputBackend(session, probe, x11, x11);
            saysOnlyItsStep(choice.logLine);
            // A start on the X11 road gives no notice, so there may be no body to check.
            if (choice.notice) saysOnlyItsStep(choice.notice->body);
        }
    }
}

} // namespace
