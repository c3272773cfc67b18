/*
 * Switches Spaces by posting a synthetic swipe as a began, changed, ended sequence. SpaceSwitcher
 * asks the poster which kind of event applies and then takes either the DockSwipe path or the
 * legacy one. Both paths use the same poster, which is held by reference and must outlive them.
 * Success means that the events were posted, not that the Space was seen to change.
 */
#include "actions/SpaceSwitcher.h"

#include "core/AppLog.h"
#include "platform/GestureEventPoster.h"
#include "platform/Platform.h"

namespace velmora {

QString toString(SpaceSwitchDirection direction) {
    return direction == SpaceSwitchDirection::left ? QStringLiteral("left") : QStringLiteral("right");
}

// Only the exact values match: 3, which would combine two phases, gives nothing, as does 0.
std::optional<DockSwipePhase> dockSwipePhaseFromRaw(std::uint32_t raw) {
    switch (raw) {
    case 1:
        return DockSwipePhase::began;
    case 2:
        return DockSwipePhase::changed;
    case 4:
        return DockSwipePhase::ended;
    default:
        return std::nullopt;
    }
}

QString toString(DockSwipePhase phase) {
    switch (phase) {
    case DockSwipePhase::began:
        return QStringLiteral("began");
    case DockSwipePhase::changed:
        return QStringLiteral("changed");
    case DockSwipePhase::ended:
        return QStringLiteral("ended");
    }
    // Reached only by a value outside the enumerators, for example one made by a cast.
    return {};
}

DockSwipe::DockSwipe(GestureEventPoster& poster) : poster_(poster) {}

// Left gives progress 0, 0.4, 0.4 and a final velocity of 1.2; right gives 0, -0.4, -0.4 and -1.2.
std::vector<DockSwipeFrame> DockSwipe::frames(SpaceSwitchDirection direction) {
    const double sign = direction == SpaceSwitchDirection::left ? 1.0 : -1.0;
    return {{DockSwipePhase::began, 0.0, std::nullopt},
            {DockSwipePhase::changed, 0.4 * sign, std::nullopt},
            {DockSwipePhase::ended, 0.4 * sign, 1.2 * sign}};
}

bool DockSwipe::functionsAvailable() {
    // call_once makes concurrent first callers wait for the one lookup, so each of them reads a
    // finished available_.
    std::call_once(resolveOnce_, [this] { available_ = poster_.resolveDockSwipeFunctions(); });
    return available_;
}

bool DockSwipe::postFrame(const DockSwipeFrame& frame) {
    using Result = GestureEventPoster::DockSwipeResult;
    // The phase's number is passed on unchanged, so the values of DockSwipePhase must stay in step
    // with GesturePhase.
    const auto result =
        poster_.postDockSwipe(GesturePhase(std::uint32_t(frame.phase)), frame.progress, frame.velocity);
    switch (result) {
    case Result::posted:
        return true;
    case Result::swipeEventCreateFailed:
        logError("dock_swipe_hid_event_create_failed phase=" + toString(frame.phase));
        return false;
    case Result::velocityEventCreateFailed:
        logError("dock_swipe_velocity_event_create_failed");
        return false;
    case Result::containerCreateFailed:
        logError("dock_swipe_cg_event_create_failed phase=" + toString(frame.phase));
        return false;
    }
    return false;
}

bool DockSwipe::switchSpace(SpaceSwitchDirection direction) {
    // Checked before the first frame, so no part of a swipe is posted when the functions are
    // missing.
    if (!functionsAvailable()) {
        logError("dock_swipe_private_api_unavailable");
        return false;
    }
    for (const auto& frame : frames(direction))
        if (!postFrame(frame)) return false;
    logInfo("dock_swipe_posted direction=" + toString(direction));
    return true;
}

SpaceSwitcher::SpaceSwitcher(GestureEventPoster& poster) : poster_(poster), dockSwipe_(poster) {}

SpaceSwitcher& SpaceSwitcher::shared() {
    static SpaceSwitcher switcher(*Platform::current().gestureEvents);
    return switcher;
}

bool SpaceSwitcher::switchSpace(SpaceSwitchDirection direction) {
    if (poster_.usesDockSwipeEvents()) return dockSwipe_.switchSpace(direction);
    return postLegacyGesture(direction);
}

bool SpaceSwitcher::postLegacyGesture(SpaceSwitchDirection direction) {
    const double t = direction == SpaceSwitchDirection::right ? 1.0 : -1.0;
    // An event that cannot be created is skipped; the rest are still tried.
    const bool began = poster_.postLegacySpaceSwipe(GesturePhase::began, 0.0, 0.0);
    // Unlike the Dock frames, the changed event already carries the velocity: right sends 0.4 and
    // 1.2, left -0.4 and -1.2.
    const bool changed = poster_.postLegacySpaceSwipe(GesturePhase::changed, 0.4 * t, 1.2 * t);
    const bool ended = poster_.postLegacySpaceSwipe(GesturePhase::ended, 0.4 * t, 1.2 * t);
    // Combined only here: chaining the calls themselves with && would skip the later events after
    // a failure.
    return began && changed && ended;
}

} // namespace velmora
