/*
 * Turns each post into an Event and stores it, unless the test has scripted a failure. The three
 * post methods end in record(), which asks the failure function first and reports whether the
 * event was kept. Dock swipes have an extra check before that, for a result tied to one phase. The
 * mutex guards both the record and the script, so posting and inspecting may happen on different
 * threads.
 */
#include "platform/sim/SimGestureEventPoster.h"

namespace velmora {

bool SimGestureEventPoster::record(const Event& event) {
    std::lock_guard lock(mutex_);
    // The function runs with the mutex held, so it must decide from the event alone; calling back
    // into this object would deadlock. A failed event is not stored.
    if (fails_ && fails_(event)) return false;
    events_.push_back(event);
    return true;
}

bool SimGestureEventPoster::postMagnify(GesturePhase phase, double magnification) {
    return record({Kind::magnify, phase, magnification, std::nullopt});
}

bool SimGestureEventPoster::usesDockSwipeEvents() const {
    std::lock_guard lock(mutex_);
    return usesDockSwipe_;
}

bool SimGestureEventPoster::resolveDockSwipeFunctions() {
    std::lock_guard lock(mutex_);
    // Counts each attempt, whether or not the functions are reported present.
    ++resolveCount_;
    return functionsPresent_;
}

GestureEventPoster::DockSwipeResult SimGestureEventPoster::postDockSwipe(GesturePhase phase, double progress,
                                                                         std::optional<double> velocity) {
    {
        std::lock_guard lock(mutex_);
        // A scripted result for this phase is returned at once: the event is not recorded and the
        // failure function is not asked. It applies to each later swipe in that phase too.
        if (dockSwipeFailure_ && dockSwipeFailure_->first == phase) return dockSwipeFailure_->second;
    }
    // record() locks the mutex again, which is why the block above releases it first.
    return record({Kind::dockSwipe, phase, progress, velocity}) ? DockSwipeResult::posted
                                                                : DockSwipeResult::swipeEventCreateFailed;
}

bool SimGestureEventPoster::postLegacySpaceSwipe(GesturePhase phase, double progress, double velocity) {
    return record({Kind::legacySpaceSwipe, phase, progress, velocity});
}

void SimGestureEventPoster::setUsesDockSwipeEvents(bool value) {
    std::lock_guard lock(mutex_);
    usesDockSwipe_ = value;
}

void SimGestureEventPoster::setDockSwipeFunctionsPresent(bool value) {
    std::lock_guard lock(mutex_);
    functionsPresent_ = value;
}

// An empty function turns scripted failures off again.
void SimGestureEventPoster::setFailure(std::function<bool(const Event&)> fails) {
    std::lock_guard lock(mutex_);
    fails_ = std::move(fails);
}

// Holds one phase at a time; a second call replaces the first.
void SimGestureEventPoster::setDockSwipeFailure(GesturePhase phase, DockSwipeResult result) {
    std::lock_guard lock(mutex_);
    dockSwipeFailure_ = std::make_pair(phase, result);
}

std::vector<SimGestureEventPoster::Event> SimGestureEventPoster::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

// Returns copies in the order they were posted.
std::vector<SimGestureEventPoster::Event> SimGestureEventPoster::events(Kind kind) const {
    std::lock_guard lock(mutex_);
    std::vector<Event> result;
    for (const auto& event : events_)
        if (event.kind == kind) result.push_back(event);
    return result;
}

int SimGestureEventPoster::resolveCount() const {
    std::lock_guard lock(mutex_);
    return resolveCount_;
}

// Drops the events only; the scripted failures, switches and resolve count carry on.
void SimGestureEventPoster::clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

} // namespace velmora
