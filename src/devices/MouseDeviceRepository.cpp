/*
 * Finds and creates mouse records and brings together records that name the same mouse under
 * different ids. ensureDevice() looks the id up, inserts a record if there is none, lets
 * adoptSharedRecord() copy settings into the new one, then has foldAlias() absorb the aliases. The
 * helpers only stage changes in the shared store context; ensureDevice() saves them, once after
 * creation and once more if an alias was folded.
 */
#include "devices/MouseDeviceRepository.h"

#include "core/AppLog.h"
#include "core/PersistenceController.h"
#include "core/StoreContext.h"

#include <QDateTime>

#include <limits>
#include <set>

namespace velmora {

namespace {

// Ids outside the stored 32-bit range are kept as 0 rather than wrapped into another device's id.
qint32 storedID(std::int64_t value) {
    // 2147483647 is kept, while 2147483648 becomes 0. A plain cast of 4294967297 would give 1,
    // which could be another device's id.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max()) return 0;
    return static_cast<qint32>(value);
}

} // namespace

MouseDeviceRepository::MouseDeviceRepository(StoreContext& context) : context_(context) {}

MouseDeviceRepository& MouseDeviceRepository::shared() {
    static MouseDeviceRepository repository(PersistenceController::shared().viewContext());
    return repository;
}

// At most one row is read, so with duplicates of an id it is the store that decides which one is
// returned.
std::optional<MouseDeviceModel> MouseDeviceRepository::fetchDevice(const QString& id) {
    try {
        auto rows = context_.fetch<MouseDeviceModel>(StoreQuery().where(QStringLiteral("id"), id).limit(1));
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

void MouseDeviceRepository::ensureDevice(const QString& id, const std::vector<QString>& aliasIDs,
                                         std::int64_t vendorID, std::int64_t productID,
                                         const QString& serialNumber, const QString& deviceName,
                                         const std::vector<QString>& sharedIDs) {
    auto keeper = fetchDevice(id);
    if (!keeper) {
        MouseDeviceModel row;
        row.id = id;
        row.vendorID = storedID(vendorID);
        row.productID = storedID(productID);
        row.serialNumber = serialNumber;
        row.deviceName = deviceName;
        row.isConnected = false;
        row.connectionCount = 0;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        row.firstConnectedAt = now;
        row.lastConnectedAt = now;
        try {
            context_.insert(row);
        } catch (const StoreError&) {
            return; // no store to write to
        }
        // Needs the inserted row, because the copied mappings are attached through its object id.
        adoptSharedRecord(sharedIDs, row);
        saveQuietly();
        // This copy lacks the settings just adopted, which does no harm here: foldAlias() uses
        // only its object id.
        keeper = row;
    }
    bool folded = false;
    // The set drops repeated aliases, so each is looked up once.
    for (const QString& alias : std::set<QString>(aliasIDs.begin(), aliasIDs.end())) {
        // foldAlias() stands left of the || on purpose; the other way round, the first success
        // would keep later aliases from being folded.
        if (alias != id) folded = foldAlias(alias, *keeper) || folded;
    }
    if (folded) saveQuietly();
}

void MouseDeviceRepository::adoptSharedRecord(const std::vector<QString>& ids, const MouseDeviceModel& row) {
    for (const QString& sharedID : ids) {
        const auto shared = fetchDevice(sharedID);
        // The new record itself is skipped, as it has no choices to offer yet.
        if (!shared || sharedID == row.id) continue;
        MouseDeviceModel adopted = row;
        adopted.pointerSpeed = shared->pointerSpeed;
        adopted.userDPI = shared->userDPI;
        try {
            context_.update(adopted);
            for (ButtonMapping mapping : context_.buttonMappings(shared->objectID)) {
                // The copy must not carry the identity of the shared record's mapping, since that
                // record keeps its own rows.
                mapping.objectID = ObjectID{ButtonMapping::kind, 0};
                mapping.device = adopted.objectID;
                context_.insert(mapping);
            }
        } catch (const StoreError& e) {
            logWarning(QStringLiteral("Could not adopt the settings of mouse record ") + sharedID +
                       QStringLiteral(": ") + e.localizedDescription());
        }
        // Only the first record found is used; later ids are not tried, even if copying from it
        // failed.
        return;
    }
}

// Mappings move before the alias is removed, because those still attached would be deleted with
// it. The alias's other values, such as its pointer speed and DPI, are not carried over.
bool MouseDeviceRepository::foldAlias(const QString& aliasID, const MouseDeviceModel& keeper) {
    const auto alias = fetchDevice(aliasID);
    if (!alias) return false;
    try {
        for (ButtonMapping mapping : context_.buttonMappings(alias->objectID)) {
            mapping.device = keeper.objectID;
            context_.update(mapping);
        }
        return context_.remove(alias->objectID);
    } catch (const StoreError&) {
        return false;
    }
}

void MouseDeviceRepository::saveQuietly() {
    try {
        context_.save();
    } catch (const StoreError&) {
        // The store keeps its last saved state; nothing here reports to the caller.
    }
}

} // namespace velmora
