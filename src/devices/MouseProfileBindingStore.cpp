/*
 * Keeps the hand-picked models of all logical devices as one JSON object under a single user
 * defaults key. Both writers load the map, change one entry and store the whole map again, so
 * other devices' bindings must pass through each write intact.
 */
#include "devices/MouseProfileBindingStore.h"

#include "core/AppLog.h"
#include "core/UserDefaults.h"
#include "devices/JsonFields.h"

#include <QJsonObject>

namespace velmora {

namespace {

QJsonObject bindings(const UserDefaults& defaults) {
    return json::validEntriesMap(defaults, MouseProfileBindingStore::key, json::isJsonString);
}

} // namespace

std::optional<QString> MouseProfileBindingStore::model(const QString& logicalDeviceID) const {
    const QJsonObject map = bindings(defaults_);
    // Tested separately because toString() gives an empty text for a missing entry too, which
    // would look like a stored binding.
    if (!map.contains(logicalDeviceID)) return std::nullopt;
    return map.value(logicalDeviceID).toString();
}

void MouseProfileBindingStore::setModel(const QString& model, const QString& logicalDeviceID) {
    QJsonObject map = bindings(defaults_);
    map.insert(logicalDeviceID, model);
    defaults_.set(QString::fromLatin1(key), map);
    logInfo(QStringLiteral("Saved manual profile binding logicalDeviceID=") + logicalDeviceID +
            QStringLiteral(" model=") + model);
}

void MouseProfileBindingStore::removeModel(const QString& logicalDeviceID) {
    QJsonObject map = bindings(defaults_);
    // An id without a binding leaves the map as it was; it is still written back and logged.
    map.remove(logicalDeviceID);
    defaults_.set(QString::fromLatin1(key), map);
    logInfo(QStringLiteral("Removed manual profile binding logicalDeviceID=") + logicalDeviceID);
}

} // namespace velmora
