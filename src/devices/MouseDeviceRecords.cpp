/*
 * Merges duplicate mouse records and reads and writes the settings and button assignments kept on
 * a record. The writers look the record up with fetchDevice(), stage their changes in the store
 * context and finish in saveOrRollBack(), so a change is durable only when that returns true.
 * Merging also runs on the context's remote change signal once observation has started. The
 * context is shared state: a rollback drops whatever is pending in it, not just the calling
 * method's changes.
 */
#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "devices/MouseDeviceRepository.h"

#include <QDateTime>

#include <algorithm>
#include <set>

namespace velmora {

namespace {

// The order in which duplicates of one id are kept: the last one survives.
bool mouseRecordKeptLater(const MouseDeviceModel& a, std::size_t aMappings, const MouseDeviceModel& b,
                          std::size_t bMappings) {
    // A record without a first connection date counts as older than any realistic date. One with
    // no date and five mappings therefore loses to a dated one with none.
    const QDateTime distantPast = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2);
    const QDateTime aDate = a.firstConnectedAt.value_or(distantPast);
    const QDateTime bDate = b.firstConnectedAt.value_or(distantPast);
    if (aDate != bDate) return aDate < bDate;
    // With equal dates the record with more mappings survives. The object id text settles what is
    // left, so the choice does not depend on fetch order.
    if (aMappings != bMappings) return aMappings < bMappings;
    return a.objectID.toString() < b.objectID.toString();
}

} // namespace

MouseDeviceRepository::~MouseDeviceRepository() {
    // The connected lambda holds this repository, while its context object is the store context,
    // which may live longer. Without the disconnect a later remote change would call into a
    // destroyed repository.
    QObject::disconnect(remoteChangeConnection_);
}

// All groups are merged in one unit: an error in any of them rolls back the others too and returns
// 0. A return of 0 thus means either no duplicates or a failure.
int MouseDeviceRepository::mergeDuplicateDevices() {
    std::vector<MouseDeviceModel> rows;
    try {
        rows = context_.fetch<MouseDeviceModel>();
    } catch (const StoreError&) {
        return 0;
    }
    std::map<QString, std::vector<MouseDeviceModel>> groups;
    for (auto& row : rows) {
        // Records without an id are left alone, as a shared empty id does not show that they are
        // the same mouse.
        const QString id = row.id.value_or(QString());
        if (!id.isEmpty()) groups[id].push_back(std::move(row));
    }
    int deleted = 0;
    try {
        for (auto& [id, group] : groups) {
            if (group.size() < 2) continue;
            std::vector<std::pair<MouseDeviceModel, std::vector<ButtonMapping>>> members;
            for (auto& row : group)
                members.emplace_back(row, context_.buttonMappings(row.objectID));
            // Ascending order puts the survivor at the back; the loop below visits the others from
            // the weakest upwards.
            std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
                return mouseRecordKeptLater(a.first, a.second.size(), b.first, b.second.size());
            });
            MouseDeviceModel keeper = members.back().first;
            // One row per button id: what the keeper has, then the first duplicate to offer an id.
            std::set<qint32> mappedIDs;
            for (const auto& mapping : members.back().second)
                mappedIDs.insert(mapping.buttonID);
            // Stops before the last member, which is the keeper itself. If the keeper maps button
            // 3 and two duplicates both map button 4, the first duplicate's row for 4 moves over
            // and the second's is dropped.
            for (std::size_t i = 0; i + 1 < members.size(); ++i) {
                auto& [duplicate, mappings] = members[i];
                for (ButtonMapping mapping : mappings) {
                    if (!mappedIDs.insert(mapping.buttonID).second) continue; // deleted with its record
                    mapping.device = keeper.objectID;
                    context_.update(mapping);
                }
                // The keeper's own values win, and gaps are filled by the first duplicate that has
                // one. With no DPI on the keeper and 800 then 1600 on the duplicates, the result
                // is 800.
                if (!keeper.profileBrand) keeper.profileBrand = duplicate.profileBrand;
                if (!keeper.profileModel) keeper.profileModel = duplicate.profileModel;
                if (!keeper.userDPI) keeper.userDPI = duplicate.userDPI;
                // Must follow the moves above: a mapping still attached to the duplicate is
                // deleted along with it.
                context_.remove(duplicate.objectID); // its leftover mappings go with it
                ++deleted;
            }
            // The keeper is a local copy, so the values gathered in the loop reach the store only
            // through this update.
            context_.update(keeper);
        }
    } catch (const StoreError& error) {
        context_.rollback();
        logError(QStringLiteral("合并重复设备实体保存失败: ") + error.localizedDescription());
        return 0;
    }
    // Nothing was staged when no group had duplicates, so the save is skipped.
    if (deleted == 0) return 0;
    if (!saveOrRollBack(QStringLiteral("合并重复设备实体保存失败: "))) return 0;
    logInfo(QStringLiteral("🧹 [Repository] 合并同 id 重复设备实体 %1 条").arg(deleted));
    return deleted;
}

void MouseDeviceRepository::startObservingRemoteChanges() {
    // A live connection tests true, which keeps a second call from registering the merge twice.
    if (remoteChangeConnection_) return;
    remoteChangeConnection_ = QObject::connect(&context_, &StoreContext::remoteChange, &context_,
                                               [this] { mergeDuplicateDevices(); });
}

bool MouseDeviceRepository::setPointerSpeed(double speed, const QString& deviceID) {
    auto row = fetchDevice(deviceID);
    if (!row) return false;
    row->pointerSpeed = speed;
    try {
        context_.update(*row);
    } catch (const StoreError&) {
        return false;
    }
    return saveOrRollBack(QStringLiteral("Failed to save pointer speed: "));
}

bool MouseDeviceRepository::setUserDPI(std::int64_t dpi, const QString& deviceID) {
    auto row = fetchDevice(deviceID);
    if (!row) return false;
    row->userDPI = dpi;
    try {
        context_.update(*row);
    } catch (const StoreError&) {
        return false;
    }
    return saveOrRollBack(QStringLiteral("Failed to save user DPI: "));
}

// Gives nothing both when the record is missing or unreadable and when it has no cached
// capability; callers cannot tell these apart.
std::optional<QString> MouseDeviceRepository::dpiCapabilityJSON(const QString& deviceID) {
    const auto row = fetchDevice(deviceID);
    if (!row) return std::nullopt;
    return row->dpiCapabilityJSON;
}

bool MouseDeviceRepository::saveDPICapabilityJSON(const QString& json, const QString& deviceID) {
    auto row = fetchDevice(deviceID);
    if (!row) return false;
    row->dpiCapabilityJSON = json;
    // Stamped in UTC, so the time does not depend on the machine's time zone.
    row->dpiCapabilityCachedAt = QDateTime::currentDateTimeUtc();
    try {
        context_.update(*row);
    } catch (const StoreError&) {
        return false;
    }
    return saveOrRollBack(QStringLiteral("Failed to save DPI capability: "));
}

// An unknown mouse, a failed read and an empty assignment all give an empty map.
std::map<std::int32_t, QString> MouseDeviceRepository::loadMappings(const QString& deviceID) {
    std::map<std::int32_t, QString> result;
    const auto row = fetchDevice(deviceID);
    if (!row) return result;
    try {
        for (const auto& mapping : context_.buttonMappings(row->objectID)) {
            // Rows are applied in the order the store returns them and the last one for a button
            // wins. A row without a slot removes the entry an earlier row made for that button.
            if (mapping.slot)
                result[mapping.buttonID] = *mapping.slot;
            else
                result.erase(mapping.buttonID);
        }
    } catch (const StoreError&) {
        return {};
    }
    return result;
}

// The old rows are deleted and the new ones inserted before a single save, so a failure rolls back
// to the previous assignment. An empty map leaves the mouse with no mappings.
bool MouseDeviceRepository::saveMappings(const std::map<std::int32_t, QString>& mappings,
                                         const QString& deviceID) {
    logInfo(QStringLiteral("🔍 [Repository] Saving mappings for device: ") + deviceID);
    logInfo(QStringLiteral("   Mappings count: %1").arg(mappings.size()));
    const auto row = fetchDevice(deviceID);
    // fetchDevice() turns a failed read into no record, so this branch covers store errors as well
    // as unknown mice.
    if (!row) {
        logError(QStringLiteral("   Device not found in CoreData: ") + deviceID);
        logInfo(QStringLiteral("   ℹ️ Cannot save mappings - device must exist first"));
        return false;
    }
    logInfo(QStringLiteral("   Device found"));
    try {
        const auto old = context_.buttonMappings(row->objectID);
        logInfo(QStringLiteral("   🗑️ Deleting %1 old mappings").arg(old.size()));
        for (const auto& mapping : old)
            context_.remove(mapping.objectID);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const auto& [buttonID, slot] : mappings) {
            ButtonMapping mapping;
            mapping.buttonID = buttonID;
            mapping.slot = slot;
            mapping.createdAt = now;
            mapping.updatedAt = now;
            mapping.device = row->objectID;
            context_.insert(mapping);
        }
    } catch (const StoreError& error) {
        context_.rollback();
        logError(QStringLiteral("   Failed to save mappings: ") + error.localizedDescription());
        return false;
    }
    if (!saveOrRollBack(QStringLiteral("   Failed to save mappings: "))) return false;
    logInfo(QStringLiteral("   Saved %1 button mappings successfully").arg(mappings.size()));
    return true;
}

// Only the mappings go; the record and its other settings stay. A mouse that has none still counts
// as success if the save works.
bool MouseDeviceRepository::clearMappings(const QString& deviceID) {
    const auto row = fetchDevice(deviceID);
    if (!row) return false;
    try {
        for (const auto& mapping : context_.buttonMappings(row->objectID))
            context_.remove(mapping.objectID);
    } catch (const StoreError& error) {
        context_.rollback();
        logError(QStringLiteral("Failed to clear button mappings: ") + error.localizedDescription());
        return false;
    }
    return saveOrRollBack(QStringLiteral("Failed to clear button mappings: "));
}

// The text passed in is the log prefix, to which the store's error is appended, so it should end
// with its own separator.
bool MouseDeviceRepository::saveOrRollBack(const QString& what) {
    try {
        context_.save();
        return true;
    } catch (const StoreError& error) {
        context_.rollback();
        logError(what + error.localizedDescription());
        return false;
    }
}

} // namespace velmora
