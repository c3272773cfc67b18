/*
 * Works out which input road the program can take and words the result for the log, the
 * permissions and a desktop notice. The session kind comes from three environment values, while
 * probeInputAccess gathers what the system allows into an InputAccessProbe, from which the choice
 * is made without asking the system again. inputAccessGap reduces the probe to one cause and
 * inputAccessStep turns that cause into advice. chooseInputBackend ties them together: evdev if
 * its access is complete, else X11 where session and permissions allow it, else off. Nothing is
 * kept between calls, so a fresh answer needs a fresh probe.
 */
#include "platform/linux/InputBackendChoice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace velmora {

// The Wayland test must come first, because either of its signs outweighs both X11 signs: type
// "x11" with a WAYLAND_DISPLAY of "wayland-0" still gives wayland. A type such as "tty" decides
// nothing by itself; with DISPLAY ":0" the result is x11, and with both displays empty it is none.
DesktopSessionKind detectDesktopSession(const QString& sessionType, const QString& waylandDisplay,
                                        const QString& display) {
    if (sessionType == QLatin1String("wayland") || !waylandDisplay.isEmpty())
        return DesktopSessionKind::wayland;
    if (sessionType == QLatin1String("x11") || !display.isEmpty()) return DesktopSessionKind::x11;
    return DesktopSessionKind::none;
}

// qgetenv gives an empty value for an unset variable, so unset and empty count the same here.
DesktopSessionKind detectDesktopSession() {
    return detectDesktopSession(QString::fromLocal8Bit(qgetenv("XDG_SESSION_TYPE")),
                                QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY")),
                                QString::fromLocal8Bit(qgetenv("DISPLAY")));
}

const char* toString(DesktopSessionKind kind) {
    switch (kind) {
    case DesktopSessionKind::wayland:
        return "wayland";
    case DesktopSessionKind::x11:
        return "x11";
    // none shares the return after the switch with a value outside the enum. Leaving out a default
    // label lets the compiler warn when a new kind has no case.
    case DesktopSessionKind::none:
        break;
    }
    return "none";
}

const char* toString(InputBackendKind kind) {
    switch (kind) {
    case InputBackendKind::evdev:
        return "evdev";
    case InputBackendKind::x11:
        return "x11";
    case InputBackendKind::off:
        break;
    }
    return "off";
}

QStringList defaultInputRulesPaths() {
    QStringList paths;
    for (const char* rules : kInputRulesPaths)
        paths << QLatin1String(rules);
    return paths;
}

InputAccessProbe probeInputAccess(DeviceFiles& files, EvdevMouseDirectory& directory) {
    return probeInputAccess(files, directory, defaultInputRulesPaths());
}

// unreadableMice is a subset of mice, in the same order. With no mouse connected both stay empty,
// which later counts as no read access lacking, so a caller that needs a mouse must look at mice
// itself.
InputAccessProbe probeInputAccess(DeviceFiles& files, EvdevMouseDirectory& directory,
                                  const QStringList& rulesPaths) {
    InputAccessProbe probe;
    probe.uinputPresent = files.exists("/dev/uinput");
    probe.uinputWritable = uinputWritable(files);
    for (const auto& node : directory.mice()) {
        probe.mice.push_back(node.devnode);
        // The false asks for read access; uinputWritable passes true to ask for write access.
        if (!files.canAccess(node.devnode, false)) probe.unreadableMice.push_back(node.devnode);
    }
    // One existing path is enough. This shows only that a rules file is there, not that it has
    // taken effect for the running login.
    for (const QString& rules : rulesPaths)
        probe.rulesInstalled = probe.rulesInstalled || QFileInfo::exists(rules);
    return probe;
}

// Actual access is tested first, so access granted by other means counts as none even without a
// rules file. A missing device comes before the rules, since a rule cannot grant access to a node
// that does not exist. For example, uinput present but not writable gives rulesNotApplied with the
// rules installed and rulesNotInstalled without them.
InputAccessGap inputAccessGap(const InputAccessProbe& access) {
    if (access.uinputWritable && access.unreadableMice.empty()) return InputAccessGap::none;
    if (!access.uinputPresent) return InputAccessGap::uinputMissing;
    return access.rulesInstalled ? InputAccessGap::rulesNotApplied : InputAccessGap::rulesNotInstalled;
}

const char* toString(InputAccessGap gap) {
    switch (gap) {
    case InputAccessGap::uinputMissing:
        return "uinput_missing";
    case InputAccessGap::rulesNotInstalled:
        return "rules_not_installed";
    case InputAccessGap::rulesNotApplied:
        return "rules_not_applied";
    case InputAccessGap::none:
        break;
    }
    return "none";
}

QString inputAccessStep(InputAccessGap gap) {
    switch (gap) {
    case InputAccessGap::uinputMissing:
        return QCoreApplication::translate(
            "velmora::InputBackendChoice",
            "Velmora cannot read your mice directly: this system's kernel offers no uinput device. Load "
            "its module with \"sudo modprobe uinput\", then start Velmora again.");
    case InputAccessGap::rulesNotInstalled:
        // The command is filled in after the translation lookup, so the source text with its %1
        // stays the key and a translation can place the command where its grammar wants it.
        return QCoreApplication::translate(
                   "velmora::InputBackendChoice",
                   "Velmora cannot read your mice directly: its access rules are not installed. Run "
                   "\"%1\" in Velmora's source folder, then log out and in again.")
            .arg(kInputAccessCommand);
    case InputAccessGap::rulesNotApplied:
        return QCoreApplication::translate(
            "velmora::InputBackendChoice",
            "Velmora cannot read your mice directly yet: its access rules are installed and apply from "
            "the next login. Log out and in again.");
    case InputAccessGap::none:
        break;
    }
    // The empty string is what callers test for to learn that nothing has to be done.
    return {};
}

bool uinputWritable(DeviceFiles& files) {
    return files.canAccess("/dev/uinput", true);
}

PermissionStatus evdevAccessibility(const InputAccessProbe& access) {
    return evdevAccessibility(access.uinputWritable);
}

// The reason is a phrase without a full stop, because inputChoiceMissing joins it with others and
// the notices set it inside a sentence.
PermissionStatus evdevAccessibility(bool uinputWritable) {
    if (uinputWritable) return {true, {}};
    return {false, QCoreApplication::translate(
                       "velmora::InputBackendChoice",
                       "/dev/uinput cannot be written (synthetic keys and passed-on mouse input)")};
}

// Having no mice counts as granted, since no node refused to be read. With event3 and event5
// unreadable, the reason lists both full paths separated by a comma.
PermissionStatus evdevInputMonitoring(const InputAccessProbe& access) {
    if (access.unreadableMice.empty()) return {true, {}};
    QStringList nodes;
    for (const auto& node : access.unreadableMice)
        nodes << QString::fromStdString(node);
    return {false, QCoreApplication::translate("velmora::InputBackendChoice",
                                               "the mouse event nodes %1 cannot be read")
                       .arg(nodes.join(QStringLiteral(", ")))};
}

namespace {

// Only refused permissions add a part, so "; " appears just when both are refused, and two granted
// permissions give an empty string.
QString inputChoiceMissing(const PermissionStatus& accessibility, const PermissionStatus& inputMonitoring) {
    QStringList missing;
    if (!accessibility.granted) missing << accessibility.missing;
    if (!inputMonitoring.granted) missing << inputMonitoring.missing;
    return missing.join(QStringLiteral("; "));
}

// Ends a log line, so it is an untranslated phrase that starts in lower case. It is asked for only
// when evdev access is incomplete, which is why it has no answer for a gap of none.
QString inputChoiceGrant(const InputAccessProbe& access) {
    if (inputAccessGap(access) == InputAccessGap::uinputMissing)
        return QStringLiteral("load the kernel's uinput module (\"sudo modprobe uinput\"): there is no "
                              "/dev/uinput");
    if (access.rulesInstalled)
        return QStringLiteral("log out and in again: Velmora's udev rules are installed and apply from the "
                              "next login");
    return QStringLiteral("run \"%1\" in Velmora's source folder, then log out and back in")
        .arg(kInputAccessCommand);
}

// With the rules installed (the package's), a login from before them is all that lacks.
QString offNoticeBodyRulesInstalled(DesktopSessionKind session, const QString& missing,
                                    const QString& x11Missing) {
    switch (session) {
    case DesktopSessionKind::wayland:
        return QCoreApplication::translate(
                   "velmora::InputBackendChoice",
                   "Velmora cannot read mice or post keys in this Wayland session: %1. "
                   "Its udev rules are installed: log out and in again, and they apply.")
            .arg(missing);
    case DesktopSessionKind::x11:
        // Here %1 is what the X11 road lacks and %2 what evdev lacks. Passing both to one arg call
        // replaces them in a single pass, so a percent sign inside the first text is not taken for
        // a placeholder.
        return QCoreApplication::translate(
                   "velmora::InputBackendChoice",
                   "Velmora cannot read mice or post keys in this X11 session (%1): %2. "
                   "Its udev rules are installed: log out and in again, and they apply.")
            .arg(x11Missing, missing);
    case DesktopSessionKind::none:
        break;
    }
    return QCoreApplication::translate(
               "velmora::InputBackendChoice",
               "Velmora cannot read mice or post keys without a graphical session: %1. "
               "Its udev rules are installed: log out and in again, and they apply.")
        .arg(missing);
}

// One sentence per session kind: the words around the place differ per language.
QString offNoticeBody(DesktopSessionKind session, const QString& missing, const QString& x11Missing,
                      bool rulesInstalled) {
    // Installed rules need a new login but no command, so that case has its own set of sentences.
    if (rulesInstalled) return offNoticeBodyRulesInstalled(session, missing, x11Missing);
    const QString& command = kInputAccessCommand;
    switch (session) {
    case DesktopSessionKind::wayland:
        return QCoreApplication::translate(
                   "velmora::InputBackendChoice",
                   "Velmora cannot read mice or post keys in this Wayland session: %1. To "
                   "allow it, run \"%2\" in Velmora's source folder, then log out and "
                   "back in.")
            .arg(missing, command);
    // The X11 text has one more placeholder than the other two, which moves the command from %2 to
    // %3; the argument order below has to follow.
    case DesktopSessionKind::x11:
        return QCoreApplication::translate(
                   "velmora::InputBackendChoice",
                   "Velmora cannot read mice or post keys in this X11 session (%1): %2. "
                   "To allow it, run \"%3\" in Velmora's source folder, then log out "
                   "and back in.")
            .arg(x11Missing, missing, command);
    case DesktopSessionKind::none:
        break;
    }
    return QCoreApplication::translate(
               "velmora::InputBackendChoice",
               "Velmora cannot read mice or post keys without a graphical session: %1. "
               "To allow it, run \"%2\" in Velmora's source folder, then log out and "
               "back in.")
        .arg(missing, command);
}

} // namespace

// Both evdev permissions are stored before the choice is made. They stay in the result for evdev
// and for off, and only the X11 branch replaces them.
InputBackendChoice chooseInputBackend(DesktopSessionKind session, const InputAccessProbe& access,
                                      const PermissionStatus& x11Accessibility,
                                      const PermissionStatus& x11InputMonitoring) {
    InputBackendChoice choice;
    choice.accessibility = evdevAccessibility(access);
    choice.inputMonitoring = evdevInputMonitoring(access);
    // The session kind plays no part in this test, so evdev is taken even without a graphical
    // session. With no mouse connected it is still chosen, and the log line then reports 0 mice.
    if (choice.accessibility.granted && choice.inputMonitoring.granted) {
        choice.kind = InputBackendKind::evdev;
        choice.logLine = QStringLiteral("Input road: evdev/uinput in the %1 session (%2 mice read directly)")
                             .arg(QLatin1String(toString(session)))
                             .arg(access.mice.size());
        return choice;
    }
    // Taken from the evdev permissions now, because the X11 branch overwrites them and its log
    // line still has to say why evdev was passed over.
    const QString missing = inputChoiceMissing(choice.accessibility, choice.inputMonitoring);
    // Both X11 permissions are needed. If just one is granted the choice falls through to off, and
    // the text below names the other one.
    if (session == DesktopSessionKind::x11 && x11Accessibility.granted && x11InputMonitoring.granted) {
        choice.kind = InputBackendKind::x11;
        choice.accessibility = x11Accessibility;
        choice.inputMonitoring = x11InputMonitoring;
        choice.logLine =
            QStringLiteral("Input road: X11 (grabs and XTest), because %1; to read mice directly, %2")
                .arg(missing, inputChoiceGrant(access));
        // The program runs; its windows say what is missing, so no notice repeats it at every start.
        return choice;
    }
    choice.kind = InputBackendKind::off;
    const QString where = session == DesktopSessionKind::wayland ? QStringLiteral("in this Wayland session")
                          : session == DesktopSessionKind::x11
                              ? QStringLiteral("in this X11 session (%1)")
                                    .arg(inputChoiceMissing(x11Accessibility, x11InputMonitoring))
                              : QStringLiteral("without a graphical session");
    // where may already hold the X11 reasons. All three texts go in with one arg call, so their
    // order matches %1, %2 and %3 whatever they contain.
    choice.logLine = QStringLiteral("Input road: none, mouse gestures and key posting are off %1: %2; %3")
                         .arg(where, missing, inputChoiceGrant(access));
    // Without a uinput device the notice gives the step that loads the module, since installing
    // rules would not create the device. The other gaps get the text for the session, which uses
    // the X11 reasons only in an X11 session.
    choice.notice = UserNotificationRequest{
        QCoreApplication::translate("velmora::InputBackendChoice",
                                    "Velmora's mouse gestures and shortcuts are off"),
        inputAccessGap(access) == InputAccessGap::uinputMissing
            ? inputAccessStep(InputAccessGap::uinputMissing)
            : offNoticeBody(session, missing, inputChoiceMissing(x11Accessibility, x11InputMonitoring),
                            access.rulesInstalled)};
    return choice;
}

} // namespace velmora
