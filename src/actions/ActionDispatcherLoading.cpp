#include "actions/ActionDispatcher.h"

#include "actions/AppGestureOverrideStore.h"
#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "core_kit/MainThread.h"
#include "mouse_input/MouseEventMonitor.h"

#include <QHash>

#include <algorithm>
#include <set>

namespace velmora {

namespace {

QVariantList variantList(const std::vector<QString>& values) {
    QVariantList list;
    for (const auto& value : values)
        list.append(value);
    return list;
}

// Rows of one load that share an id: the later one replaces the earlier, which is said, not silent.
// Only what names an earlier row is kept: its texts are shared, and a load may not keep its rows.
class DuplicateMappingIDs {
public:
    void check(const ActionMapping& row) {
        if (!row.id) return;
        Key key{row.objectID.row, row.triggerType.value_or(QString()), row.deviceID.value_or(QString())};
        auto earlier = rows_.find(*row.id);
        if (earlier == rows_.end()) {
            rows_.emplace(*row.id, std::move(key));
            return;
        }
        logWarning(QStringLiteral("Duplicate mapping id %1: row %2 replaces row %3")
                       .arg(row.id->toString(QUuid::WithoutBraces), key.text(), earlier->text()));
        *earlier = std::move(key);
    }

private:
    // The store's key of a row and what it binds, for a log line naming both rows of a duplicate id.
    struct Key {
        qint64 row;
        QString trigger;
        QString device;
        QString text() const {
            return QStringLiteral("objectID=%1 trigger=%2 device=%3").arg(row).arg(trigger, device);
        }
    };
    QHash<QUuid, Key> rows_;
};

} // namespace

void ActionDispatcher::reloadAllMappings() {
    assertMainThread();
    const MouseEventMonitor::TableRebuild rebuild(*env_.monitor);
    unregisterAllMappings();
    env_.overrideStore->load();
    startObservingOverrides();
    for (const auto& device : host_.connectedDevices())
        loadDeviceMappings(device.logicalDeviceID, device.storedIDs(), device.otherRoadIDs());
    try {
        const auto rows = env_.context->fetch<ActionMapping>(StoreQuery().whereIn(
            QStringLiteral("triggerType"), {QStringLiteral("keyboard"), QStringLiteral("keyboardSpecial")}));
        DuplicateMappingIDs duplicates;
        QSet<QUuid> registered;
        for (const auto& row : rows) {
            duplicates.check(row);
            if (registerMapping(row)) registered.insert(*row.id);
        }
        // A later row bound to the same key replaces an earlier one: count what stays registered.
        registered.removeIf([this](const QUuid& id) { return !isRegistered(id); });
        logInfo(QStringLiteral("Loaded %1 keyboard mappings").arg(registered.size()));
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to load keyboard mappings: ") + e.localizedDescription());
    }
    registerStubHandlers();
    hasLoadedAll_ = true;
}

void ActionDispatcher::startObservingOverrides() {
    AppGestureOverrideStore* store = env_.overrideStore;
    std::weak_ptr<ActionDispatcher*> weak = self_;
    store->changeObserver().start<AppGestureOverride>(store->context(), [store, weak] {
        auto self = weak.lock();
        if (!self) return; // the store lives with its dispatcher
        store->load();
        (*self)->refreshStubHandlers();
        (*self)->env_.monitor->appOverridesChanged();
    });
}

void ActionDispatcher::loadMappings(const MouseDevice& device) {
    const MouseEventMonitor::TableRebuild rebuild(*env_.monitor);
    loadDeviceMappings(device.logicalDeviceID, device.storedIDs(), device.otherRoadIDs());
    refreshStubHandlers();
}

void ActionDispatcher::loadDeviceMappings(const QString& deviceID, const std::vector<QString>& candidateIDs,
                                          const std::vector<QString>& sharedIDs) {
    assertMainThread();
    const MouseEventMonitor::TableRebuild rebuild(*env_.monitor);
    unregisterDeviceMappings(deviceID);
    for (const auto& candidate : candidateIDs)
        if (candidate != deviceID) physicalToLogicalID_[candidate] = deviceID;
    std::vector<QString> matched = candidateIDs;
    const auto isShared = [&](const std::optional<QString>& id) {
        return id && std::find(sharedIDs.begin(), sharedIDs.end(), *id) != sharedIDs.end() &&
               std::find(candidateIDs.begin(), candidateIDs.end(), *id) == candidateIDs.end();
    };
    for (const auto& shared : sharedIDs)
        if (isShared(shared)) matched.push_back(shared);
    QSet<QUuid> loaded;
    try {
        std::vector<ObjectID> moved;
        DuplicateMappingIDs duplicates;
        // A read-only store keeps the rows under the old id; they are bound under the new one all the same.
        const bool canMigrate = !env_.context->isReadOnly();
        const auto bind = [&](ActionMapping& row) {
            // The query's own text: the rows share one copy instead of each keeping the store's.
            row.triggerType = toString(TriggerKind::mouse);
            if (canMigrate && row.deviceID != deviceID && !isShared(row.deviceID))
                moved.push_back(row.objectID);
            // Every registration of the mouse then shares one copy of its id.
            row.deviceID = deviceID;
            duplicates.check(row);
            if (registerMapping(row)) loaded.insert(*row.id);
            // The registration holds what it needs; where the rows are held, their action texts go now.
            row.actionType.reset();
            row.actionData.reset();
        };
        const StoreQuery query = StoreQuery()
                                     .where(QStringLiteral("triggerType"), QStringLiteral("mouse"))
                                     .whereIn(QStringLiteral("deviceID"), variantList(matched));
        if (matched.size() == candidateIDs.size()) {
            // Bound as they are read: a load of thousands never holds every row beside its registration.
            env_.context->forEach<ActionMapping>(query, [&](ActionMapping&& row) { bind(row); });
        } else {
            std::vector<ActionMapping> rows = env_.context->fetch<ActionMapping>(query);
            // The other road's rows first: where both bind one trigger, this road's own row wins.
            std::stable_partition(rows.begin(), rows.end(),
                                  [&](const ActionMapping& row) { return isShared(row.deviceID); });
            for (auto& row : rows)
                bind(row);
        }
        // The rows under an older id move in one statement per few hundred rows and one transaction.
        if (!moved.empty()) {
            env_.context->updateAttribute<ActionMapping>(moved, QStringLiteral("deviceID"), deviceID);
            env_.context->save();
        }
        loaded.removeIf([this](const QUuid& id) { return !isRegistered(id); });
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to load device mappings: ") + e.localizedDescription());
        // What was registered stays tied to the device, so unloading it still removes every handler.
        if (!loaded.empty()) deviceMappings_[deviceID] = std::move(loaded);
        return;
    }
    const std::size_t count = loaded.size();
    deviceMappings_[deviceID] = std::move(loaded);
    logInfo(QStringLiteral("Loaded %1 mappings for device: ").arg(count) + deviceID);
}

QString ActionDispatcher::resolveDeviceAlias(const QString& deviceID) const {
    if (deviceMappings_.contains(deviceID)) return deviceID;
    const auto alias = physicalToLogicalID_.find(deviceID);
    return alias == physicalToLogicalID_.end() ? deviceID : alias->second;
}

void ActionDispatcher::unregisterDeviceMappings(const QString& deviceID) {
    assertMainThread();
    const QString logicalID = resolveDeviceAlias(deviceID);
    const auto entry = deviceMappings_.find(logicalID);
    if (entry == deviceMappings_.end()) return;
    const MouseEventMonitor::TableRebuild rebuild(*env_.monitor);
    const QSet<QUuid> ids = std::move(entry->second);
    deviceMappings_.erase(entry);
    for (const auto& id : ids)
        dropRegistration(id);
    logInfo(QStringLiteral("Unregistered %1 mappings for device: ").arg(ids.size()) + logicalID);
}

void ActionDispatcher::registerStubHandlers() {
    int count = 0;
    for (const auto& pair : env_.overrideStore->appOnlyOverrides()) {
        TriggerKey key{toString(TriggerKind::mouse), pair.deviceID, pair.triggerData};
        if (triggerKeyToID_.contains(key)) continue;
        const auto trigger = decodeMouseTrigger(pair.triggerData);
        if (!trigger) continue;
        const QUuid id = QUuid::createUuid();
        registerMouseTrigger(*trigger, id, pair.deviceID, true, std::nullopt, std::nullopt);
        triggerKeyToID_.insert(key, id);
        mappings_.insert(id, Registration{std::make_shared<MouseTrigger>(*trigger), NoOpAction::shared(),
                                          std::move(key), std::nullopt, std::nullopt, true});
        ++count;
    }
    if (count > 0) logInfo(QStringLiteral("Registered %1 stub handlers for app-only overrides").arg(count));
}

void ActionDispatcher::refreshStubHandlers() {
    assertMainThread();
    const MouseEventMonitor::TableRebuild rebuild(*env_.monitor);
    for (const auto& id : stubIDs())
        dropRegistration(id);
    registerStubHandlers();
}

} // namespace velmora
