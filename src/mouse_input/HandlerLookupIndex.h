#pragma once

#include "mouse_input/HandlerRoutingScope.h"
#include "mouse_input/HashRoom.h"

#include <QHash>
#include <QString>
#include <QUuid>
#include <QVarLengthArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

// Mapping ids by what a press asks for (button, and modifiers, click count or direction packed into
// one number), each list in registration order: a press looks at the few handlers that can answer it,
// however many mappings are stored.
class HandlerIDIndex {
public:
    using IDs = QVarLengthArray<QUuid, 1>; // most keys have one handler: no list of its own on the heap

    // `before(a, b)`: whether a was registered before b. A new id goes last in a single comparison.
    template <typename Before> void insert(std::uint64_t key, const QUuid& id, Before before) {
        IDs& ids = ids_[key];
        auto at = ids.end();
        while (at != ids.begin() && before(id, *(at - 1)))
            --at;
        ids.insert(at, id);
    }
    // For an id registered after every other: it goes last without a comparison.
    void append(std::uint64_t key, const QUuid& id) { ids_[key].append(id); }
    void remove(std::uint64_t key, const QUuid& id) {
        const auto found = ids_.find(key);
        if (found == ids_.end()) return;
        IDs& ids = found.value();
        const auto at = std::find(ids.begin(), ids.end(), id);
        if (at != ids.end()) ids.erase(at);
        if (ids.isEmpty()) ids_.erase(found);
    }
    // Empty when nothing is stored under the key.
    const IDs& ids(std::uint64_t key) const {
        static const IDs none;
        const auto found = ids_.constFind(key);
        return found == ids_.constEnd() ? none : found.value();
    }
    // Room for `more` keys besides those stored, made before a large load.
    void reserve(qsizetype more) { ids_.reserve(ids_.size() + more); }
    void squeeze() { squeezeIfSpare(ids_); }

private:
    QHash<std::uint64_t, IDs> ids_;
};

// What a click press of one button with one set of modifiers needs per device slot (0: handlers of any
// device): whether the press is the program's, and which handler takes a single or a double click.
struct ClickPressEntry {
    static constexpr std::uint32_t none = 0xFFFFFFFF;
    std::uint32_t routes = 0;     // handlers that are not stubs
    std::uint32_t single = none;  // table position of the first single-click handler, stubs included
    std::uint32_t double_ = none; // the same for a double click
    bool isEmpty() const { return routes == 0 && single == none && double_ == none; }
};

// Open addressing over one flat array: a press among 50,000 mappings reads one or two cache lines
// instead of a chain of hash nodes, keys and records spread over the heap.
class ClickPressTable {
public:
    const ClickPressEntry* find(std::uint64_t key, std::uint32_t device) const {
        if (size_ == 0) return nullptr;
        for (std::size_t at = home(key, device);; at = (at + 1) & mask()) {
            const Slot& slot = slots_[at];
            if (slot.device == free) return nullptr;
            if (slot.key == key && slot.device == device) return &slot.entry;
        }
    }
    ClickPressEntry& findOrInsert(std::uint64_t key, std::uint32_t device) {
        if ((size_ + 1) * 2 > slots_.size()) rehash(std::max<std::size_t>(16, slots_.size() * 2));
        std::size_t at = home(key, device);
        for (; slots_[at].device != free; at = (at + 1) & mask())
            if (slots_[at].key == key && slots_[at].device == device) return slots_[at].entry;
        ++size_;
        slots_[at] = {key, device, {}};
        return slots_[at].entry;
    }
    // Backward-shift deletion: no tombstones, so a lookup never walks past what was removed.
    void erase(std::uint64_t key, std::uint32_t device) {
        if (size_ == 0) return;
        std::size_t hole = home(key, device);
        for (;; hole = (hole + 1) & mask()) {
            if (slots_[hole].device == free) return;
            if (slots_[hole].key == key && slots_[hole].device == device) break;
        }
        for (std::size_t at = (hole + 1) & mask(); slots_[at].device != free; at = (at + 1) & mask()) {
            const std::size_t wanted = home(slots_[at].key, slots_[at].device);
            // The entry stays when its home lies cyclically in (hole, at]: moving it would hide it.
            const bool stays = hole <= at ? (hole < wanted && wanted <= at) : (hole < wanted || wanted <= at);
            if (stays) continue;
            slots_[hole] = slots_[at];
            hole = at;
        }
        slots_[hole].device = free;
        --size_;
    }
    void clear() {
        slots_.clear();
        size_ = 0;
    }
    // Room for `more` entries besides those stored, at most half full.
    void reserve(std::size_t more) {
        std::size_t capacity = 16;
        while (capacity < (size_ + more) * 2)
            capacity *= 2;
        if (capacity > slots_.size()) rehash(capacity);
    }
    // The smallest room that keeps the table at most half full.
    void squeeze() {
        std::size_t capacity = 16;
        while (capacity < size_ * 2)
            capacity *= 2;
        if (capacity < slots_.size()) rehash(capacity);
    }
    std::size_t size() const { return size_; }

private:
    static constexpr std::uint32_t free = 0xFFFFFFFF;
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t device = free;
        ClickPressEntry entry;
    };
    std::size_t mask() const { return slots_.size() - 1; }
    // By the key alone: a press's device entry and its any-device entry sit side by side, so the
    // two probes read one cache line.
    std::size_t home(std::uint64_t key, std::uint32_t) const {
        std::uint64_t h = key; // splitmix64's finaliser
        h = (h ^ h >> 30) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ h >> 27) * 0x94D049BB133111EBull;
        return std::size_t(h ^ h >> 31) & mask();
    }
    void rehash(std::size_t capacity) {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(capacity));
        slots_.shrink_to_fit();
        size_ = 0;
        for (const Slot& slot : old)
            if (slot.device != free) findOrInsert(slot.key, slot.device) = slot.entry;
    }
    std::vector<Slot> slots_; // a power of two long
    std::size_t size_ = 0;
};

// Small numbers for the device ids handlers are bound to, from 1 (0 stands for any device). Hashed
// here rather than in a QHash: Qt's string hash followed by its string comparison stalls on switching
// vector state on some processors, about 150 ns a look-up, more than all the rest of a press.
class DeviceSlots {
public:
    std::uint32_t intern(const QString& id) {
        // A load binds thousands of handlers to one device, sharing one copy of its id.
        if (!last_.isNull() && id.constData() == last_.constData() && id.size() == last_.size())
            return lastSlot_;
        lastSlot_ = slots_.try_emplace(id, std::uint32_t(slots_.size() + 1)).first->second;
        last_ = id;
        return lastSlot_;
    }
    std::optional<std::uint32_t> find(const QString& id) const {
        const auto found = slots_.find(id);
        return found == slots_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    struct Hash {
        std::size_t operator()(const QString& id) const noexcept {
            return std::hash<std::u16string_view>{}(std::u16string_view(
                reinterpret_cast<const char16_t*>(id.constData()), std::size_t(id.size())));
        }
    };
    struct Equal {
        bool operator()(const QString& a, const QString& b) const noexcept {
            return a.size() == b.size() &&
                   std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0;
        }
    };
    std::unordered_map<QString, std::uint32_t, Hash, Equal> slots_;
    QString last_; // the id interned last (held, so its text cannot change or go) and its slot
    std::uint32_t lastSlot_ = 0;
};

// How many handlers a key has per device slot (0: any device): whether a press of a device has any.
class HandlerScopeCounts {
public:
    void add(std::uint64_t key, std::uint32_t device) { ++counts_[{key, device}]; }
    void remove(std::uint64_t key, std::uint32_t device) {
        const auto found = counts_.find({key, device});
        if (found != counts_.end() && --found.value() <= 0) counts_.erase(found);
    }
    // A handler for any device, or one bound to this device (none: a press without a device, or of a
    // device no handler is bound to).
    bool contains(std::uint64_t key, std::optional<std::uint32_t> device) const {
        return counts_.contains({key, 0}) || (device && counts_.contains({key, *device}));
    }
    void squeeze() { squeezeIfSpare(counts_); }

private:
    struct Scoped {
        std::uint64_t key = 0;
        std::uint32_t device = 0;
        bool operator==(const Scoped&) const = default;
    };
    friend size_t qHash(const Scoped& scoped, size_t seed = 0) {
        return qHashMulti(seed, scoped.key, scoped.device);
    }
    QHash<Scoped, int> counts_;
};

} // namespace velmora
