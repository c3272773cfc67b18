/*
 * Holds three small maps keyed by device registry id: input queues, pending one-shot handlers and
 * routing snapshots. The queue registry adds a second map from callback id to registry id, and a
 * lookup by callback succeeds only if both maps carry the same generation. The maps do no locking
 * of their own, so callers must serialize access.
 */
#pragma once

#include <QUuid>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

// Per-device input queues, reachable from their callback id only while that registration is current,
// so a callback of an earlier registration with the same queue identity never reaches a newer one.
template <typename State> class HIDInputQueueRegistry {
public:
    // The generation is created anew at each insert and copied into the matching Route, which ties
    // the two records together.
    struct Entry {
        std::uint64_t registryID;
        std::uintptr_t callbackID;
        QUuid generation;
        State state;
    };

    // Replaces any entry of the registry id; returns the state it replaced.
    std::optional<State> insert(State state, std::uint64_t registryID, std::uintptr_t callbackID) {
        // Removing first also drops the route of the old callback id, which may differ from the
        // new one and would otherwise stay behind.
        std::optional<State> removed = remove(registryID);
        const QUuid generation = QUuid::createUuid();
        entries_.insert_or_assign(registryID, Entry{registryID, callbackID, generation, std::move(state)});
        routes_.insert_or_assign(callbackID, Route{registryID, generation});
        return removed;
    }

    std::optional<State> remove(std::uint64_t registryID) {
        const auto it = entries_.find(registryID);
        if (it == entries_.end()) return std::nullopt;
        const auto route = routes_.find(it->second.callbackID);
        // The route may meanwhile belong to another device. If A and then B were inserted with
        // callback id 7, the route names B, and removing A must leave it in place.
        if (route != routes_.end() && route->second.registryID == registryID) routes_.erase(route);
        std::optional<State> state = std::move(it->second.state);
        entries_.erase(it);
        return state;
    }

    // Returns a pointer into the map, valid until the entry is removed or replaced; nullptr means
    // the callback has no current registration.
    State* state(std::uintptr_t callbackID) {
        const auto route = routes_.find(callbackID);
        if (route == routes_.end()) return nullptr;
        const auto it = entries_.find(route->second.registryID);
        if (it == entries_.end() || it->second.callbackID != callbackID ||
            it->second.generation != route->second.generation)
            return nullptr;
        return &it->second.state;
    }
    State* stateForRegistryID(std::uint64_t registryID) {
        const auto it = entries_.find(registryID);
        return it == entries_.end() ? nullptr : &it->second.state;
    }
    bool contains(std::uint64_t registryID) const { return entries_.contains(registryID); }
    // Returns copies, so State must be copyable if this is called; the other methods only move it.
    std::vector<State> allStates() const {
        std::vector<State> states;
        for (const auto& [id, entry] : entries_)
            states.push_back(entry.state);
        return states;
    }
    void removeAll() {
        entries_.clear();
        routes_.clear();
    }

private:
    struct Route {
        std::uint64_t registryID;
        QUuid generation;
    };
    std::map<std::uint64_t, Entry> entries_;
    std::map<std::uintptr_t, Route> routes_;
};

// One pending one-shot handler per device registry id.
template <typename Handler> class HIDOneShotActivityRegistry {
public:
    void set(Handler handler, std::uint64_t registryID) {
        handlers_.insert_or_assign(registryID, std::move(handler));
    }
    // The handler is moved out and erased before the caller can run it, so it is handed out once
    // and may register a successor for the same id.
    std::optional<Handler> take(std::uint64_t registryID) {
        const auto it = handlers_.find(registryID);
        if (it == handlers_.end()) return std::nullopt;
        std::optional<Handler> handler = std::move(it->second);
        handlers_.erase(it);
        return handler;
    }
    void remove(std::uint64_t registryID) { handlers_.erase(registryID); }
    bool contains(std::uint64_t registryID) const { return handlers_.contains(registryID); }
    bool isEmpty() const { return handlers_.empty(); }

private:
    std::map<std::uint64_t, Handler> handlers_;
};

// Routing snapshot per device registry id; the snapshot type belongs to the raw HID value routing.
template <typename Snapshot> class HIDMouseRoutingCache {
public:
    // The pointer lasts until the snapshot is removed; a later store for the same id assigns in
    // place, so the pointer then shows the new content.
    const Snapshot* snapshot(std::uint64_t registryID) const {
        const auto it = snapshots_.find(registryID);
        return it == snapshots_.end() ? nullptr : &it->second;
    }
    void store(Snapshot snapshot, std::uint64_t registryID) {
        snapshots_.insert_or_assign(registryID, std::move(snapshot));
    }
    void remove(std::uint64_t registryID) { snapshots_.erase(registryID); }
    void removeAll() { snapshots_.clear(); }

private:
    std::map<std::uint64_t, Snapshot> snapshots_;
};

} // namespace velmora
