#pragma once

#include "platform/WindowPlacement.h"

#include <QDBusConnection>

#include <memory>

namespace velmora {

// The means this Wayland desktop offers to place the program's windows: Sway's IPC where $SWAYSOCK
// names it, else a KWin script where KWin runs the session, else the program's GNOME Shell extension
// where GNOME Shell runs it; null elsewhere. Said once in the log.
std::unique_ptr<WindowPlacement> makeWaylandWindowPlacement(const QDBusConnection& sessionBus);

} // namespace velmora
