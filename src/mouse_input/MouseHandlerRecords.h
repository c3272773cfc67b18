#pragma once

#include "mouse_input/HandlerRoutingScope.h"
#include "mouse_input/HashRoom.h"
#include "mouse_input/HorizontalScrollDirection.h"
#include "mouse_input/InputRoute.h"
#include "mouse_input/SwipeDirection.h"
#include "mouse_input/SwipeTriggerMode.h"
#include "mouse_input/TrackpadZoomTypes.h"

#include <QHash>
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
        const auto [position, added] = place(id);
        entries_[position].second = std::move(record);
        return added;
    }
    // The id's position, found or made in one look-up (a start-up stores thousands of records): an
    // earlier record keeps its place, a new id gets a default record last. True when the id was new.
    std::pair<std::size_t, bool> place(const QUuid& id) {
        const qsizetype before = index_.size();
        std::size_t& position = index_[id];
        if (index_.size() == before) return {position, false};
        position = entries_.size();
        entries_.emplace_back(id, Record{});
        removedAt_.push_back(false);
        return {position, true};
    }
    // The record at a position `place` gave, to fill in.
    Record& recordAt(std::size_t position) { return entries_[position].second; }
    // The entry is only marked; the next walk closes the gaps, so unloading a mouse's thousands of
    // mappings costs one pass, not one per mapping.
    bool remove(const QUuid& id) {
        const auto found = index_.constFind(id);
        if (found == index_.constEnd()) return false;
        removedAt_[*found] = true;
        index_.erase(found);
        ++removed_;
        return true;
    }
    const Record* find(const QUuid& id) const {
        const auto found = index_.constFind(id);
        return found == index_.constEnd() ? nullptr : &entries_[*found].second;
    }
    // Room for `more` records besides those stored, made before a large load.
    void reserve(std::size_t more) {
        entries_.reserve(entries_.size() + more);
        removedAt_.reserve(removedAt_.size() + more);
        index_.reserve(index_.size() + qsizetype(more));
    }
    // Gives back the spare room growth left: called once a load of many records is done.
    void shrinkToFit() {
        compact();
        entries_.shrink_to_fit();
        removedAt_.shrink_to_fit();
        squeezeIfSpare(index_);
    }
    // Where the id stands in registration order: only comparisons between live ids mean anything.
    std::size_t position(const QUuid& id) const { return index_.value(id); }
    // The live record at a position read from `position` while `layout()` was the same.
    const Record& atPosition(std::size_t position) const { return entries_[position].second; }
    // Changes whenever closing the gaps moved records to other positions.
    std::uint64_t layout() const { return layout_; }
    bool contains(const QUuid& id) const { return index_.contains(id); }
    bool empty() const { return index_.isEmpty(); }
    std::size_t size() const { return std::size_t(index_.size()); }
    auto begin() const {
        compact();
        return entries_.cbegin();
    }
    auto end() const {
        compact();
        return entries_.cend();
    }

private:
    void compact() const {
        if (removed_ == 0) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (removedAt_[i]) continue;
            if (kept != i) entries_[kept] = std::move(entries_[i]);
            index_[entries_[kept].first] = kept;
            ++kept;
        }
        entries_.erase(entries_.begin() + std::ptrdiff_t(kept), entries_.end());
        removedAt_.assign(kept, false);
        removed_ = 0;
        ++layout_;
    }
    // Mutable: a walk of a const table closes the gaps the removals left.
    mutable std::vector<Entry> entries_;
    mutable std::vector<bool> removedAt_;     // beside entries_
    mutable QHash<QUuid, std::size_t> index_; // id -> position in entries_
    mutable std::size_t removed_ = 0;
    mutable std::uint64_t layout_ = 0;
};

} // namespace velmora
