#pragma once

#include "platform/DesktopCommands.h"

#include <QDBusConnection>

namespace velmora {

// Locks the caller's login session through logind (org.freedesktop.login1 on the system bus): the
// session of this process, else logind's "auto" session of the caller.
DesktopCommandResult lockLogindSession(const QDBusConnection& systemBus, quint32 pid);

} // namespace velmora
