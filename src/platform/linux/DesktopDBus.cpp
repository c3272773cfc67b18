/*
 * Shared D-Bus helpers: one blocking call with a time limit, one check for a running service, and
 * one mapping from an error reply to a command result. Callers check the service, make the call
 * and pass an error reply to the mapping.
 */
#include "platform/linux/DesktopDBus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>

namespace velmora {

QDBusMessage callDesktopService(const QDBusConnection& bus, const QString& service, const QString& path,
                                const QString& interface, const QString& method,
                                const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, desktopCallTimeoutMs);
}

bool desktopServicePresent(const QDBusConnection& bus, const QString& service) {
    // A lookup that fails also reads as absent, since the reply's value is then false. A service
    // that could be started on demand but is not running has no owner and counts as absent too.
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service).value();
}

DesktopCommandResult desktopCallError(const QDBusMessage& reply, const QString& what) {
    static const QStringList missing{
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
        QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
        QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
    };
    const QString why =
        QCoreApplication::translate("velmora::DesktopCommands", "%1: %2").arg(what, reply.errorMessage());
    // The error's name decides, not its text: AccessDenied gives unsupported, while a timeout's
    // NoReply is not listed and gives failed.
    if (missing.contains(reply.errorName())) return DesktopCommandResult::unsupported(why);
    return DesktopCommandResult::failed(why);
}

} // namespace velmora
