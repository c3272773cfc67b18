/*
 * Stores each mapping by id and lists that id in two lookup tables, one by held button and one by
 * primary event, with separate tables for device-bound and any-device mappings. Insertion and
 * removal must change both; removal finds the lists through the stored entry. Emptied lists are
 * pruned, so a key in a table means that some mapping uses it.
 */
#include "mouse_input/ComposedMappingIndex.h"

#include <algorithm>

namespace velmora {

namespace {
// Looks up without operator[], which would add an empty bucket for a missing key and cannot be
// used on a const map.
template <typename Map, typename Key>
const typename Map::mapped_type* bucket(const Map& map, const Key& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

void appendAll(std::vector<QUuid>& out, const std::vector<QUuid>* ids) {
    if (ids) out.insert(out.end(), ids->begin(), ids->end());
}

template <typename Map, typename Key> void eraseIfEmpty(Map& map, const Key& key) {
    const auto it = map.find(key);
    if (it != map.end() && it->second.empty()) map.erase(it);
}
} // namespace

bool ComposedMappingIndex::isValidComposition(std::int16_t heldButton, const ComposedPrimaryEvent& primary) {
    if (heldButton < 0) return false;
    // With button 3 held, a click of button 1 is valid and a click of button 3 is not; a wheel
    // step needs no button check.
    return primary.isWheel() || (primary.button >= 0 && primary.button != heldButton);
}

bool ComposedMappingIndex::insert(const Entry& entry) {
    if (!isValidComposition(entry.heldButton, entry.primaryEvent)) return false;
    entries_.insert_or_assign(entry.id, entry);
    if (entry.deviceID) {
        heldExact_[*entry.deviceID][entry.heldButton].push_back(entry.id);
        primaryExact_[entry.primaryEvent][*entry.deviceID].push_back(entry.id);
    } else {
        heldGeneric_[entry.heldButton].push_back(entry.id);
        primaryGeneric_[entry.primaryEvent].push_back(entry.id);
    }
    return true;
}

void ComposedMappingIndex::remove(const QUuid& id) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return;
    // A copy, since erasing the map node destroys the original while its fields are still needed
    // below.
    const Entry entry = it->second;
    entries_.erase(it);
    if (entry.deviceID) {
        // std::erase removes every occurrence, so an id listed twice goes in one call.
        std::erase(heldExact_[*entry.deviceID][entry.heldButton], id);
        std::erase(primaryExact_[entry.primaryEvent][*entry.deviceID], id);
    } else {
        std::erase(heldGeneric_[entry.heldButton], id);
        std::erase(primaryGeneric_[entry.primaryEvent], id);
    }
    pruneEmptyBuckets(entry);
}

void ComposedMappingIndex::pruneEmptyBuckets(const Entry& entry) {
    if (entry.deviceID) {
        // Inner lists go before the outer maps that hold them; in the reverse order the outer
        // bucket would not be empty yet and would stay behind.
        eraseIfEmpty(heldExact_[*entry.deviceID], entry.heldButton);
        eraseIfEmpty(heldExact_, *entry.deviceID);
        eraseIfEmpty(primaryExact_[entry.primaryEvent], *entry.deviceID);
        eraseIfEmpty(primaryExact_, entry.primaryEvent);
    } else {
        eraseIfEmpty(heldGeneric_, entry.heldButton);
        eraseIfEmpty(primaryGeneric_, entry.primaryEvent);
    }
}

std::vector<QUuid> ComposedMappingIndex::mappingIDs(std::int16_t held, const QString& deviceID) const {
    std::vector<QUuid> ids;
    if (const auto* byButton = bucket(heldExact_, deviceID)) appendAll(ids, bucket(*byButton, held));
    appendAll(ids, bucket(heldGeneric_, held));
    return ids;
}

std::vector<QUuid> ComposedMappingIndex::mappingIDs(const ComposedPrimaryEvent& primary,
                                                    const QString& deviceID) const {
    std::vector<QUuid> ids;
    if (const auto* byDevice = bucket(primaryExact_, primary)) appendAll(ids, bucket(*byDevice, deviceID));
    appendAll(ids, bucket(primaryGeneric_, primary));
    return ids;
}

bool ComposedMappingIndex::containsWheelPrimaryMappings() const {
    // Looking at the keys is enough because pruning leaves no key without ids.
    const auto isWheel = [](const auto& bucketEntry) { return bucketEntry.first.isWheel(); };
    return std::any_of(primaryGeneric_.begin(), primaryGeneric_.end(), isWheel) ||
           std::any_of(primaryExact_.begin(), primaryExact_.end(), isWheel);
}

// The pointer stays valid until that id is removed or the index is destroyed, since std::map nodes
// do not move.
const ComposedMappingIndex::Entry* ComposedMappingIndex::entry(const QUuid& id) const {
    const auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace velmora
