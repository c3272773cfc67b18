#pragma once

#include "mouse_input/ComposedPrimaryEvent.h"

#include <QString>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

namespace velmora {

// Composed mappings by held button and by primary event; device-bound ids come before
// any-device ids, each group in registration order.
class ComposedMappingIndex {
public:
    struct Entry {
        QUuid id;
        std::int16_t heldButton = 0;
        ComposedPrimaryEvent primaryEvent;
        std::optional<QString> deviceID; // nullopt = every device
        bool operator==(const Entry&) const = default;
    };

    // Held button not negative; primary a wheel step or a click of another non-negative button.
    static bool isValidComposition(std::int16_t heldButton, const ComposedPrimaryEvent& primary);
    // Refuses (false) an invalid composition. An id inserted twice without a removal is listed twice.
    bool insert(const Entry& entry);
    void remove(const QUuid& id);

    std::vector<QUuid> mappingIDs(std::int16_t held, const QString& deviceID) const;
    std::vector<QUuid> mappingIDs(const ComposedPrimaryEvent& primary, const QString& deviceID) const;
    bool containsWheelPrimaryMappings() const;
    const Entry* entry(const QUuid& id) const;
    bool isEmpty() const { return entries_.empty(); }

    // Bucket inspection, so that pruning can be checked.
    bool hasHeldBucket(const QString& deviceID) const { return heldExact_.contains(deviceID); }
    bool hasPrimaryBucket(const ComposedPrimaryEvent& primary) const {
        return primaryExact_.contains(primary) || primaryGeneric_.contains(primary);
    }

private:
    using IDs = std::vector<QUuid>;
    void pruneEmptyBuckets(const Entry& entry);

    std::map<QUuid, Entry> entries_;
    std::map<QString, std::map<std::int16_t, IDs>> heldExact_;
    std::map<std::int16_t, IDs> heldGeneric_;
    std::map<ComposedPrimaryEvent, std::map<QString, IDs>> primaryExact_;
    std::map<ComposedPrimaryEvent, IDs> primaryGeneric_;
};

} // namespace velmora
