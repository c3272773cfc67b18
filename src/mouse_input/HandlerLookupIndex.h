#pragma once

#include "mouse_input/HandlerRoutingScope.h"

#include <QHash>
#include <QString>
#include <QUuid>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <optional>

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
    void squeeze() { ids_.squeeze(); }

private:
    QHash<std::uint64_t, IDs> ids_;
};

// How many handlers a key has per routing scope: whether a press of a device (or of none) has any.
class HandlerScopeCounts {
public:
    void add(std::uint64_t key, const HandlerRoutingScope& scope) { ++counts_[{key, scope.deviceID}]; }
    void remove(std::uint64_t key, const HandlerRoutingScope& scope) {
        const auto found = counts_.find({key, scope.deviceID});
        if (found != counts_.end() && --found.value() <= 0) counts_.erase(found);
    }
    // A handler for any device, or one bound to this device.
    bool contains(std::uint64_t key, const std::optional<QString>& deviceID) const {
        return counts_.contains({key, std::nullopt}) || (deviceID && counts_.contains({key, deviceID}));
    }
    void squeeze() { counts_.squeeze(); }

private:
    struct Scoped {
        std::uint64_t key = 0;
        std::optional<QString> deviceID; // nullopt: any device (apart from an empty device id)
        bool operator==(const Scoped&) const = default;
    };
    friend size_t qHash(const Scoped& scoped, size_t seed = 0) {
        return qHashMulti(seed, scoped.key, scoped.deviceID.has_value(), scoped.deviceID.value_or(QString()));
    }
    QHash<Scoped, int> counts_;
};

} // namespace velmora
