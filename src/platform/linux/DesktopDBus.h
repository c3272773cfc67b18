#pragma once

#include "platform/DesktopCommands.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantList>

namespace velmora {

// A desktop command waits at most this long for a desktop service's answer.
inline constexpr int desktopCallTimeoutMs = 2000;

// One method call with the bounded wait; the reply, or an error message.
QDBusMessage callDesktopService(const QDBusConnection& bus, const QString& service, const QString& path,
                                const QString& interface, const QString& method,
                                const QVariantList& arguments = {});

// Whether a name has an owner on the bus (false without a bus).
bool desktopServicePresent(const QDBusConnection& bus, const QString& service);

// An error reply as the command's result: a service, method or permission the session lacks is
// unsupported, anything else failed; `what` names the attempt for the user.
DesktopCommandResult desktopCallError(const QDBusMessage& reply, const QString& what);

} // namespace velmora
