/*
 * Keeps a map from logical device id to product id as one JSON object under a single user-defaults
 * key. Reading and writing both begin with the same filtered load, and a write puts the whole map
 * back with one entry added or replaced.
 */
#include "devices/ReceiverIdentityStore.h"

#include "core/AppLog.h"
#include "core/UserDefaults.h"
#include "core_kit/WholeNumber.h"
#include "devices/JsonFields.h"

#include <QJsonObject>

#include <cmath>

namespace velmora {

namespace {

bool isInteger(const QJsonValue& value) {
    return jsonWholeNumber<std::int64_t>(value).has_value();
}

QJsonObject productIDs(const UserDefaults& defaults) {
    return json::validEntriesMap(defaults, ReceiverIdentityStore::key, isInteger);
}

} // namespace

std::optional<std::int64_t> ReceiverIdentityStore::productID(const QString& logicalDeviceID) const {
    const QJsonObject map = productIDs(defaults_);
    if (!map.contains(logicalDeviceID)) return std::nullopt;
    return jsonWholeNumber<std::int64_t>(map.value(logicalDeviceID));
}

void ReceiverIdentityStore::setProductID(std::int64_t productID, const QString& logicalDeviceID) {
    QJsonObject map = productIDs(defaults_);
    map.insert(logicalDeviceID, static_cast<qint64>(productID));
    defaults_.set(QString::fromLatin1(key), map);
    // The number is padded to four hex digits and upper-cased apart from its prefix: 49305 is
    // logged as 0xC099.
    logInfo(QStringLiteral("Saved receiver resolved PID logicalDeviceID=") + logicalDeviceID +
            QStringLiteral(" pid=0x") +
            QStringLiteral("%1").arg(static_cast<qint64>(productID), 4, 16, QLatin1Char('0')).toUpper());
}

} // namespace velmora
