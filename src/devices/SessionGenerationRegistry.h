#pragma once

#include <QUuid>

#include <cstdint>
#include <map>
#include <optional>

namespace velmora {

// Current generation per key: a result carrying a generation that is no longer current is dropped.
template <typename Key> class SessionGenerationRegistry {
public:
    QUuid begin(const Key& key) {
        const QUuid generation = QUuid::createUuid();
        generations_[key] = generation;
        return generation;
    }
    bool isCurrent(const Key& key, const QUuid& generation) const {
        const auto it = generations_.find(key);
        return it != generations_.end() && it->second == generation;
    }
    void end(const Key& key, const QUuid& generation) {
        if (isCurrent(key, generation)) generations_.erase(key);
    }
    template <typename Predicate> void removeWhere(Predicate matches) {
        std::erase_if(generations_, [&](const auto& entry) { return matches(entry.first); });
    }
    void removeAll() { generations_.clear(); }
    bool isEmpty() const { return generations_.empty(); }

private:
    std::map<Key, QUuid> generations_;
};

// Identity of the HID manager session that owns the device manager's device callbacks.
struct HIDSessionOwnership {
    std::optional<std::uintptr_t> sessionID;

    // Returns true when this took ownership where none was held (the caller then takes one use of the raw
    // monitor).
    bool open(std::uintptr_t session) {
        const bool wasFree = !sessionID.has_value();
        sessionID = session;
        return wasFree;
    }
    // Returns true when ownership was held and is now given back.
    bool close() {
        const bool wasOwned = sessionID.has_value();
        sessionID.reset();
        return wasOwned;
    }
    bool owns(std::uintptr_t capturedSession) const { return sessionID == capturedSession; }
};

} // namespace velmora
