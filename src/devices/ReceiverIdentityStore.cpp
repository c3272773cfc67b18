#include "devices/ReceiverIdentityStore.h"

#include "core/AppLog.h"
#include "core/UserDefaults.h"

#include <QJsonObject>

#include <cmath>

namespace velmora {

namespace {

bool isInteger(const QJsonValue& value) {
    return value.isDouble() && std::floor(value.toDouble()) == value.toDouble();
}

QJsonObject productIDs(const UserDefaults& defaults) {
    const auto map = defaults.dictionaryValue(QString::fromLatin1(ReceiverIdentityStore::key));
    if (!map) return {};
    for (auto it = map->begin(); it != map->end(); ++it) {
        if (!isInteger(it.value())) return {};
    }
    return *map;
}

} // namespace

std::optional<std::int64_t> ReceiverIdentityStore::productID(const QString& logicalDeviceID) const {
    const QJsonObject map = productIDs(defaults_);
    if (!map.contains(logicalDeviceID)) return std::nullopt;
    return map.value(logicalDeviceID).toInteger();
}

void ReceiverIdentityStore::setProductID(std::int64_t productID, const QString& logicalDeviceID) {
    QJsonObject map = productIDs(defaults_);
    map.insert(logicalDeviceID, static_cast<qint64>(productID));
    defaults_.set(QString::fromLatin1(key), map);
    logInfo(QStringLiteral("Saved receiver resolved PID logicalDeviceID=") + logicalDeviceID +
            QStringLiteral(" pid=0x") +
            QStringLiteral("%1").arg(static_cast<qint64>(productID), 4, 16, QLatin1Char('0')).toUpper());
}

} // namespace velmora
