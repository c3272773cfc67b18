#pragma once

#include "core/entities/MouseDeviceModel.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

class StoreContext;

// The stored record of every mouse seen, keyed by its logical device id. Main thread only; failed
// fetches read as nothing and failed saves are dropped, as nothing here reports to its caller.
class MouseDeviceRepository {
public:
    explicit MouseDeviceRepository(StoreContext& context);
    static MouseDeviceRepository& shared(); // on the persistence controller's view context

    std::optional<MouseDeviceModel> fetchDevice(const QString& id);
    // Creates the record of `id` when there is none (not connected, count 0, dates now) and folds into
    // it the records of the other ids in `aliasIDs`: their button mappings move over, they are deleted.
    // An existing record keeps its values.
    void ensureDevice(const QString& id, const std::vector<QString>& aliasIDs, std::int64_t vendorID,
                      std::int64_t productID, const QString& serialNumber, const QString& deviceName);

private:
    bool foldAlias(const QString& aliasID, const MouseDeviceModel& keeper);
    void saveQuietly();

    StoreContext& context_;
};

} // namespace velmora
