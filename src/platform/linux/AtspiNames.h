#pragma once

#include "platform/linux/DBusCall.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QString>
#include <QVariant>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::atspi {

// Names of the accessibility bus that every AT-SPI client here uses.
inline const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
inline const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
inline const QString nullPath = QStringLiteral("/org/a11y/atspi/null");
inline const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

// Bits of the first word of an element's state set.
constexpr int stateActive = 1;
constexpr int stateFocused = 12;
constexpr int stateShowing = 25;
constexpr int stateMultiLine = 17;
constexpr int stateVisible = 30;

// An a(so) reply: the (service, object path) references of elements, the first `maximum` of them;
// nothing for another signature. A reference with an invalid bus name or path is left out (any
// application can answer one).
inline std::vector<std::pair<QString, QString>>
readObjectReferences(const QVariant& value, qsizetype maximum = std::numeric_limits<qsizetype>::max()) {
    std::vector<std::pair<QString, QString>> references;
    const QString what = QStringLiteral("AT-SPI GetChildren");
    const auto checked = checkedDBusValue(value, "a(so)", what);
    if (!checked) return references;
    const auto argument = checked->value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd() && qsizetype(references.size()) < maximum) {
        QString service;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> service >> path;
        argument.endStructure();
        if (checkedDBusObjectReference(service, path.path(), what))
            references.emplace_back(service, path.path());
    }
    argument.endArray();
    return references;
}

// An AT-SPI object reference "(so)".
inline std::optional<std::pair<QString, QString>> objectReference(const QVariant& value,
                                                                  const QString& what) {
    const auto checked = checkedDBusValue(value, "(so)", what);
    if (!checked) return std::nullopt;
    const QDBusArgument argument = checked->value<QDBusArgument>();
    QString service;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> service >> path;
    argument.endStructure();
    if (path.path() == nullPath || service.isEmpty()) return std::nullopt;
    if (!checkedDBusObjectReference(service, path.path(), what)) return std::nullopt;
    return std::pair{service, path.path()};
}

} // namespace velmora::atspi
