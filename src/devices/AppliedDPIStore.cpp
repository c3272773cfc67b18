/*
 * Keeps one JSON map in the user defaults that remembers, per device, which DPI a request ended up
 * as. Both methods load the map through the same entry check; set() then replaces one entry and
 * writes the whole map back, while reachableDPI() only reads.
 */
#include "devices/AppliedDPIStore.h"

#include "core/UserDefaults.h"
#include "core_kit/WholeNumber.h"
#include "devices/JsonFields.h"

#include <QJsonObject>

#include <cmath>

namespace velmora {

namespace {

bool appliedDPIIsPositiveInteger(const QJsonValue& value) {
    const auto dpi = jsonWholeNumber<int>(value);
    return dpi && *dpi >= 1 && *dpi <= 1'000'000;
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
    // An applied value counts only for the very request it was saved with: after set(id, 32000,
    // 25600), 32000 gives 25600 but 16000 gives 16000. An empty optional differs from any int, so
    // an unreadable number also returns the request.
    if (jsonWholeNumber<int>(entry.value(QStringLiteral("requested"))) != requested) return requested;
    return jsonWholeNumber<int>(entry.value(QStringLiteral("applied"))).value_or(requested);
}

} // namespace velmora
