#pragma once

#include "core/entities/MouseDeviceModel.h"

#include <QMetaObject>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

class StoreContext;

// The stored record of every mouse seen, keyed by its logical device id. Main thread only; failed
// fetches read as nothing and failed saves are dropped, as nothing here reports to its caller.
class MouseDeviceRepository {
public:
    explicit MouseDeviceRepository(StoreContext& context);
    ~MouseDeviceRepository();
    MouseDeviceRepository(const MouseDeviceRepository&) = delete;
    MouseDeviceRepository& operator=(const MouseDeviceRepository&) = delete;
    static MouseDeviceRepository& shared(); // on the persistence controller's view context

    std::optional<MouseDeviceModel> fetchDevice(const QString& id);
    // Creates the record of `id` when there is none (not connected, count 0, dates now) and folds into
    // it the records of the other ids in `aliasIDs`: their button mappings move over, they are deleted.
    // An existing record keeps its values. A new record starts from the user's choices on the first
    // record found under `sharedIDs` (the same mouse as another input road names it), which stays.
    void ensureDevice(const QString& id, const std::vector<QString>& aliasIDs, std::int64_t vendorID,
                      std::int64_t productID, const QString& serialNumber, const QString& deviceName,
                      const std::vector<QString>& sharedIDs = {});

    // Folds records that share one id into the one that survives; returns how many were deleted.
    int mergeDuplicateDevices();
    // Merges again after every change of the store from outside; registers once.
    void startObservingRemoteChanges();

    // Pointer speed and chosen DPI of a known mouse; false when there is no record or the save failed
    // (then nothing stays pending).
    bool setPointerSpeed(double speed, const QString& deviceID);
    bool setUserDPI(std::int64_t dpi, const QString& deviceID);
    // The DPI capability cached on the record (JSON text, see DPICapabilitySnapshot); the time it was
    // written is stamped and never read. Saving needs the record; false without one or on a failed save.
    std::optional<QString> dpiCapabilityJSON(const QString& deviceID);
    bool saveDPICapabilityJSON(const QString& json, const QString& deviceID);

    // Which slot each identified button id stands for.
    std::map<std::int32_t, QString> loadMappings(const QString& deviceID);
    // Replaces the mouse's whole assignment. False when there is no record or the save failed.
    bool saveMappings(const std::map<std::int32_t, QString>& mappings, const QString& deviceID);
    bool clearMappings(const QString& deviceID);

private:
    bool foldAlias(const QString& aliasID, const MouseDeviceModel& keeper);
    // Copies the pointer speed, DPI and button assignment of the first record under `ids` into `row`.
    void adoptSharedRecord(const std::vector<QString>& ids, const MouseDeviceModel& row);
    void saveQuietly();
    // Saves, or rolls every pending change back and logs why.
    bool saveOrRollBack(const QString& what);

    StoreContext& context_;
    QMetaObject::Connection remoteChangeConnection_;
};

} // namespace velmora
