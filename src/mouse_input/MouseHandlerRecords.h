#pragma once

#include "mouse_input/HandlerRoutingScope.h"
#include "mouse_input/HorizontalScrollDirection.h"
#include "mouse_input/InputRoute.h"
#include "mouse_input/SwipeDirection.h"
#include "mouse_input/SwipeTriggerMode.h"
#include "mouse_input/TrackpadZoomTypes.h"

#include <QString>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

// Runs the mapped action; the monitor starts it in its own task and drops what it throws.
using HandlerExecute = std::function<QCoro::Task<void>()>;
// Ends a running modifier hold.
using ModifierHoldEnd = std::function<void()>;
// Starts a modifier hold for a press; nothing when it refuses to start one.
using ModifierHoldBegin = std::function<std::optional<ModifierHoldEnd>(const InputRoute&)>;

// Handler modifier bits: the event's modifier flags moved 12 bits down.
namespace HandlerModifier {
inline constexpr std::uint32_t shift = 0x20;
inline constexpr std::uint32_t control = 0x40;
inline constexpr std::uint32_t option = 0x80;
inline constexpr std::uint32_t command = 0x100;
} // namespace HandlerModifier

// Click (single or double) of a button with exactly these modifiers.
struct MouseClickHandler {
    std::int16_t button = 0;
    std::uint32_t modifiers = 0;
    std::int16_t clickCount = 1; // 1 single, 2 double
    HandlerRoutingScope routing;
    bool isStub = false; // only carries per-application overrides
    HandlerExecute execute;
};

struct MouseSwipeHandler {
    std::int16_t button = 0;
    SwipeDirection direction = SwipeDirection::left;
    SwipeTriggerMode mode = SwipeTriggerMode::onRelease;
    HandlerRoutingScope routing;
    bool isStub = false;
    HandlerExecute execute;
};

struct MouseLongPressHandler {
    std::int16_t button = 0;
    HandlerRoutingScope routing;
    bool isStub = false;
    HandlerExecute execute;
};

struct MouseModifierHoldHandler {
    std::int16_t button = 0;
    HandlerRoutingScope routing;
    ModifierHoldBegin begin;
};

// A held button plus a click of another button or a wheel step.
struct MouseComposedHandler {
    std::int16_t heldButton = 0;
    std::optional<QString> deviceID; // nullopt = every device
    QString triggerData;             // the mapping's normalized trigger JSON
    bool isStub = false;
    std::optional<TrackpadZoomDirection> trackpadZoomDirection;
    std::optional<HorizontalScrollDirection> horizontalScrollDirection;
    HandlerExecute execute;
};

// Records keyed by mapping id, iterated in registration order (a replaced record keeps its place),
// so ties between equally ranked candidates go to the mapping registered first.
template <typename Record> class HandlerTable {
public:
    using Entry = std::pair<QUuid, Record>;

    // Returns true when the id was new.
    bool insertOrReplace(const QUuid& id, Record record) {
        if (auto* existing = findEntry(id)) {
            existing->second = std::move(record);
            return false;
        }
        entries_.emplace_back(id, std::move(record));
        return true;
    }
    bool remove(const QUuid& id) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == id; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    const Record* find(const QUuid& id) const {
        for (const auto& entry : entries_)
            if (entry.first == id) return &entry.second;
        return nullptr;
    }
    bool contains(const QUuid& id) const { return find(id) != nullptr; }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    Entry* findEntry(const QUuid& id) {
        for (auto& entry : entries_)
            if (entry.first == id) return &entry;
        return nullptr;
    }
    std::vector<Entry> entries_;
};

} // namespace velmora
