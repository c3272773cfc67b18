#pragma once

#include "platform/DesktopCommands.h"

#include <QByteArray>

namespace velmora {

// Flips the window manager's show-desktop mode (EWMH _NET_SHOWING_DESKTOP) on the X display named by
// `display` (DISPLAY when empty). Unsupported without a display or when the window manager does not
// list the hint, since the request would then change nothing.
DesktopCommandResult toggleX11ShowingDesktop(const QByteArray& display = {});

} // namespace velmora
