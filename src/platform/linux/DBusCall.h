#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantList>

namespace velmora {

// Every input-source call waits at most this long: a hung desktop service must not stall the program.
inline constexpr int inputSourceCallTimeoutMs = 500;

// One method call with the bounded wait; the reply, or an error message.
inline QDBusMessage callInputSourceService(const QDBusConnection& bus, const QString& service,
                                           const QString& path, const QString& interface,
                                           const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, inputSourceCallTimeoutMs);
}

inline bool hasOwner(const QDBusConnection& bus, const QString& service) {
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service).value();
}

} // namespace velmora
