#pragma once

#include "platform/DeviceFiles.h"
#include "platform/Permissions.h"
#include "platform/UserNotifications.h"
#include "platform/linux/EvdevMouseDirectory.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Which desktop session runs: Wayland is told by the session type or WAYLAND_DISPLAY, whatever
// DISPLAY says (it points at Xwayland there).
enum class DesktopSessionKind { wayland, x11, none };
DesktopSessionKind detectDesktopSession(const QString& sessionType, const QString& waylandDisplay,
                                        const QString& display);
DesktopSessionKind detectDesktopSession(); // from the environment
const char* toString(DesktopSessionKind kind);

// What the evdev road may do: write /dev/uinput, read the mice's event nodes.
struct InputAccessProbe {
    bool uinputWritable = false;
    std::vector<std::string> mice;           // mouse event nodes found
    std::vector<std::string> unreadableMice; // of those, the ones that cannot be read
    // The project's udev rules are on the system (the package installs them): only a new login lacks.
    bool rulesInstalled = false;
    bool uinputPresent = true; // the kernel offers uinput at all (/dev/uinput is there)
};
InputAccessProbe probeInputAccess(DeviceFiles& files, EvdevMouseDirectory& directory);
// With the rules looked for elsewhere (a test's folder).
InputAccessProbe probeInputAccess(DeviceFiles& files, EvdevMouseDirectory& directory,
                                  const QStringList& rulesPaths);
// The first half of the probe alone, which lists no device.
bool uinputWritable(DeviceFiles& files);

enum class InputBackendKind { evdev, x11, off };
const char* toString(InputBackendKind kind);

// The command that grants the evdev road's access (the project's udev rules), named in every message
// while the rules are not installed.
inline const QString kInputAccessCommand = QStringLiteral("sudo scripts/install-udev-rules");
// Where the package and that command put the rules.
inline const char* const kInputRulesPaths[] = {"/usr/lib/udev/rules.d/70-velmora-input.rules",
                                               "/lib/udev/rules.d/70-velmora-input.rules",
                                               "/etc/udev/rules.d/70-velmora-input.rules"};

// The rules paths above as one list.
QStringList defaultInputRulesPaths();

// Why the evdev road lacks its access, the one fact every window, the log and the export state it
// from: the kernel has no uinput, the rules were never installed (a build from source), or they are
// installed and a login from before them runs.
enum class InputAccessGap { none, uinputMissing, rulesNotInstalled, rulesNotApplied };
InputAccessGap inputAccessGap(const InputAccessProbe& access);
const char* toString(InputAccessGap gap);
// The gap and the one step that closes it, in a user's words; empty for none.
QString inputAccessStep(InputAccessGap gap);

// The road chosen at start and how it states itself, once: the log line, the two permissions, and,
// when input is off, a desktop notice naming what is missing and the command that grants it.
struct InputBackendChoice {
    InputBackendKind kind = InputBackendKind::off;
    PermissionStatus accessibility;
    PermissionStatus inputMonitoring;
    QString logLine;
    std::optional<UserNotificationRequest> notice;
};

// evdev/uinput when that access is there; else the X11 road in an X11 session (its own permission
// meaning: `x11Accessibility`, `x11InputMonitoring`); else input off.
InputBackendChoice chooseInputBackend(DesktopSessionKind session, const InputAccessProbe& access,
                                      const PermissionStatus& x11Accessibility,
                                      const PermissionStatus& x11InputMonitoring);

// The permissions as the evdev road reads them, from a probe.
PermissionStatus evdevAccessibility(const InputAccessProbe& access);
PermissionStatus evdevAccessibility(bool uinputWritable);
PermissionStatus evdevInputMonitoring(const InputAccessProbe& access);

} // namespace velmora
