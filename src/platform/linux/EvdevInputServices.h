#pragma once

#include "platform/linux/InputBackendChoice.h"

#include <optional>

namespace velmora {

class Platform;

// Chooses the input road at start (after the X11 services were installed where a display opens) and
// puts its services into the Linux set: the evdev/uinput ones when that access is there; the X11 ones
// only in an X11 session; otherwise none. Under Wayland, X11 hot keys and the frontmost application
// would only see Xwayland windows: hot keys go through the desktop portal's global shortcuts where it
// offers them (else they report themselves unavailable), and the frontmost application comes from the
// source the Wayland desktop offers (WaylandWorkspace). The choice states itself once the event loop
// runs: log line and desktop notice.
InputBackendKind installEvdevInputServices(Platform& platform);
// In a Wayland session, sends the session-bus questions installEvdevInputServices() asks (the portal's
// shortcuts, the desktop's space switcher), so that their answers come while the start goes on; from
// any thread, once the session bus is connected.
void askInputRoadQuestionsAhead();

// In a Wayland session, whether the desktop portal offered global shortcuts at start; nothing in other
// sessions.
std::optional<bool> waylandGlobalShortcutsPortal();

} // namespace velmora
