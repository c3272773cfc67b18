#include "devices/AppliedDPIStore.h"

#include "core/UserDefaults.h"
#include "devices/JsonFields.h"

#include <QJsonObject>

#include <cmath>

namespace velmora {

namespace {

bool appliedDPIIsPositiveInteger(const QJsonValue& value) {
    return value.isDouble() && std::floor(value.toDouble()) == value.toDouble() && value.toDouble() >= 1 &&
           value.toDouble() <= 1e6;
}

// {"requested": n, "applied": m}, both positive integers.
bool appliedDPIEntryIsValid(const QJsonValue& value) {
    const QJsonObject entry = value.toObject();
    return value.isObject() && appliedDPIIsPositiveInteger(entry.value(QStringLiteral("requested"))) &&
           appliedDPIIsPositiveInteger(entry.value(QStringLiteral("applied")));
}

} // namespace

void AppliedDPIStore::set(const QString& logicalDeviceID, int requested, int applied) {
    QJsonObject map = json::validEntriesMap(defaults_, key, appliedDPIEntryIsValid);
    map.insert(logicalDeviceID,
               QJsonObject{{QStringLiteral("requested"), requested}, {QStringLiteral("applied"), applied}});
    defaults_.set(QString::fromLatin1(key), map);
}

int AppliedDPIStore::reachableDPI(const QString& logicalDeviceID, int requested) const {
    const QJsonObject map = json::validEntriesMap(defaults_, key, appliedDPIEntryIsValid);
    const QJsonObject entry = map.value(logicalDeviceID).toObject();
    if (entry.value(QStringLiteral("requested")).toInt() != requested) return requested;
    return entry.value(QStringLiteral("applied")).toInt(requested);
}

} // namespace velmora
