#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>
#include <QVariant>

namespace velmora::testing {

// What a screen reader's start or the desktop's accessibility setting does: accessibility on for every
// application of the session, so each puts its tree on the accessibility bus.
inline bool switchAccessibilityOn(QDBusConnection bus, int timeoutMs = 5000) {
    QDBusMessage enable = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    enable << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
           << QVariant::fromValue(QDBusVariant(true));
    return bus.call(enable, QDBus::Block, timeoutMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace velmora::testing
