/*
 * Follows the pointer while a button is held and turns its movement into swipes.
 * handleMouseDragged measures each drag from the start point stored at the press, cancels the long
 * press once the pointer has really moved, and fires mappings that trigger during the drag. At the
 * release, releaseActionSide and releaseTestSide judge the whole movement and leave it as a click
 * if it was no swipe. The two sides keep separate swipe sessions and engines, so observing does
 * not alter what is executed. Virtual presses take the same path through handleMovementTapEvent.
 */
#include "mouse_input/MouseEventMonitor.h"

#include "mouse_input/MouseEventMonitorSupport.h"

#include <cmath>

namespace velmora {

using namespace monitor;

namespace {

constexpr double kDragStart = 10;

// Each axis is tested by itself and must exceed the limit: (11, 0) counts as a drag, while (10,
// 10) does not, although the pointer is about 14 away from the start.
bool beyondDragStart(double dx, double dy) {
    return std::abs(dx) > kDragStart || std::abs(dy) > kDragStart;
}

// Vertical when |dy| > |dx| (down for dy >= 0), else horizontal (right for dx >= 0); none for no movement.
std::optional<SwipeDirection> dragDirection(double dx, double dy) {
    if (dx == 0 && dy == 0) return std::nullopt;
    // A tie goes to the horizontal side: (5, 5) gives right, while (5, -6) gives up.
    if (std::abs(dy) > std::abs(dx)) return dy >= 0 ? SwipeDirection::down : SwipeDirection::up;
    return dx >= 0 ? SwipeDirection::right : SwipeDirection::left;
}

} // namespace

// Checks, in order, a held composed press, a modifier hold, a tracked session and a bare swallowed
// press. What remains was never taken from the system and is passed on.
TapDisposition MouseEventMonitor::handleMouseDragged(const MouseEvent& event) {
    const std::int16_t button = buttonOf(event);
    if (const auto released = composed_.releaseOnDrag(button)) {
        // The held button moved before its composed gesture: the press is the system's again.
        const auto& [heldDevice, press] = *released;
        // The down is posted before this drag is passed, and the swallow mark is removed so that
        // the following drags pass as well.
        replayDeferredPress(button, press.flags, press.clickCount, press.location);
        removeIntercepted(button, heldDevice);
        return TapDisposition::pass;
    }
    // A button used as a modifier makes no swipes, so its drags are swallowed without being
    // tracked.
    if (findModifierHold(activePhysicalModifierHolds_, button, std::nullopt) !=
        activePhysicalModifierHolds_.end())
        return TapDisposition::swallow;

    // No device is resolved for the drag, so the session is looked up by button alone; the key
    // found carries the device known at the press.
    const auto key = physicalSessionKey(button, std::nullopt);
    auto it = key ? activePhysicalSessions_.find(*key) : activePhysicalSessions_.end();
    if (it == activePhysicalSessions_.end()) {
        // A press swallowed without a session (composed click, virtual duplicate) keeps its drags too.
        for (const auto& intercepted : interceptedButtons_)
            if (intercepted.button == button) return TapDisposition::swallow;
        return TapDisposition::pass;
    }
    ActivePhysicalSession& session = it->second;
    if (session.actionSwipeSession) trackActionDrag(session, *key, event.location);
    if (session.testSwipeSession) trackTestDrag(session, *key, event.location);

    // Whatever changed since the down (master switch included), a swallowed press stays swallowed.
    const bool intercepted = interceptedButtons_.contains({button, session.route.deviceID}) ||
                             interceptedButtons_.contains({button, std::nullopt});
    return intercepted ? TapDisposition::swallow : TapDisposition::pass;
}

// Does nothing until the pointer is beyond the drag limit. From (100, 100) to (112, 95) the offset
// is (12, -5), so Drag{12, -5} is published and the long press cancelled. The cancelling does not
// depend on publish, which controls just the test event.
void MouseEventMonitor::publishDragIfMoved(const ActiveSwipeSession& session, QPointF at, bool publish,
                                           ButtonLifecycleCoordinator& engines,
                                           const ButtonLifecycleKey& key) {
    const double dx = at.x() - session.startPoint.x();
    const double dy = at.y() - session.startPoint.y();
    if (!beyondDragStart(dx, dy)) return;
    if (publish) publishTest(MouseTestEvent::Drag{static_cast<int>(dx), static_cast<int>(dy)});
    engines.cancelLongPress(key.deviceID, key.button);
}

// While tests are observed, the test side publishes the drag and swipe events, so this side stays
// quiet to avoid sending them twice.
void MouseEventMonitor::trackActionDrag(ActivePhysicalSession& session, const ButtonLifecycleKey& key,
                                        QPointF at) {
    ActiveSwipeSession& swipe = *session.actionSwipeSession;
    publishDragIfMoved(swipe, at, !session.shouldObserveTests, lifecycle_, key);
    fireDragTrigger(session.button, session.route, swipe, at, !session.shouldObserveTests);
    // Updated last, so that while the trigger is evaluated the session still holds the previous
    // point.
    swipe.latestPoint = at;
}

// Reports movement and cancels the long press of the test engine, but fires no mapping; the swipe
// itself is published by releaseTestSide.
void MouseEventMonitor::trackTestDrag(ActivePhysicalSession& session, const ButtonLifecycleKey& key,
                                      QPointF at) {
    ActiveSwipeSession& swipe = *session.testSwipeSession;
    publishDragIfMoved(swipe, at, true, testLifecycle_, key);
    swipe.latestPoint = at;
}

// Runs a swipe mapping while the button is still down. The mapping is chosen by the direction from
// the start point, not from the last drag, and the session then decides whether the mode's
// condition is met.
void MouseEventMonitor::fireDragTrigger(std::int16_t button, const InputRoute& route,
                                        ActiveSwipeSession& session, QPointF at, bool publishSwipe) {
    const auto direction = dragDirection(at.x() - session.startPoint.x(), at.y() - session.startPoint.y());
    if (!direction) return;
    const auto* handler = registry_.swipe(button, *direction, route.deviceID);
    // Mappings that fire on release are left to finishSwipe; running them here as well would
    // execute them twice.
    if (!handler || handler->mode == SwipeTriggerMode::onRelease) return;
    const auto hit = session.evaluate(handler->mode, at, eventNow());
    if (!hit) return;
    if (publishSwipe)
        publishTest(MouseTestEvent::Swipe{button, hit->direction, static_cast<int>(hit->distance)});
    if (tracing())
        trace(QStringLiteral("gesture swipe_drag button=%1 direction=%2 mode=%3 route=%4 handler=hit")
                  .arg(QString::number(button), toString(hit->direction), toString(handler->mode),
                       routeText(route.deviceID)));
    runHandler(handler->execute);
}

// Judges the movement from start to end at the release. True means the press is used up as a
// swipe; false lets the caller treat it as something else, such as a click.
bool MouseEventMonitor::finishSwipe(std::int16_t button, const InputRoute& route, bool executeActions,
                                    bool observeTests, QPointF start, QPointF end) {
    const auto hit = swipeSemantics_.classify(end.x() - start.x(), end.y() - start.y());
    if (!hit) return false;
    auto line = [&](const QString& tail) {
        if (tracing())
            trace(QStringLiteral("gesture swipe_release button=%1 direction=%2 route=%3 handler=")
                      .arg(QString::number(button), toString(hit->direction), routeText(route.deviceID)) +
                  tail);
    };
    const MouseTestEvent::Swipe swipe{button, hit->direction, static_cast<int>(hit->distance)};
    if (!executeActions) {
        if (!observeTests) return false;
        publishTest(swipe);
        line(QStringLiteral("observe_only"));
        return true;
    }
    const auto handler = swipeCandidate(button, hit->direction, route);
    if (!handler) {
        if (observeTests) publishTest(swipe);
        line(observeTests ? QStringLiteral("test_only") : QStringLiteral("miss"));
        // For a recognised swipe without a mapping, the result follows observeTests: a swipe that
        // was published as a test event also uses up the press.
        return observeTests;
    }
    // A mapping meant to fire during the drag is not made up for at the release, so this movement
    // does not count as a swipe.
    if (handler->mode != SwipeTriggerMode::onRelease) {
        line(QStringLiteral("skip mode=") + toString(handler->mode));
        return false;
    }
    if (observeTests) publishTest(swipe);
    line(QStringLiteral("hit"));
    runHandler(handler->execute);
    return true;
}

// The action side of a release: true when the press was a swipe (its engine is then discarded).
bool MouseEventMonitor::releaseActionSide(const ActivePhysicalSession& session, const ButtonLifecycleKey& key,
                                          QPointF at, std::uint32_t) {
    // Only a press whose engine is still in the pressed phase can become a swipe; with no engine,
    // or in another phase, the release is left to the caller.
    const auto phase = lifecycle_.phase(key.deviceID, key.button);
    if (!phase || !phase->is(ButtonLifecycleEngine::Phase::Kind::pressed, session.button)) return false;
    // Works on a copy because the session is const here, so a trigger set below lasts only for
    // this call. The caller must make sure that actionSwipeSession exists.
    ActiveSwipeSession swipe = *session.actionSwipeSession;
    if (!swipe.didTriggerDuringDrag) {
        publishDragIfMoved(swipe, at, !session.shouldObserveTests, lifecycle_, key);
        // The release point may lie beyond the last drag seen, so the drag trigger gets one more
        // chance before finishSwipe is asked.
        fireDragTrigger(session.button, session.route, swipe, at, !session.shouldObserveTests);
        swipe.latestPoint = at;
    }
    if (!swipe.didTriggerDuringDrag &&
        !finishSwipe(session.button, session.route, true, !session.shouldObserveTests, swipe.startPoint, at))
        return false;
    // Dropping the engine keeps the same press from also ending as a click.
    lifecycle_.discard(key.deviceID, key.button);
    return true;
}

// Ends the test side of a press in one of two ways: a recognised swipe is published and the engine
// discarded, anything else is released into the engine so that it can report a click.
// testSwipeSession must exist if the engine is still in the pressed phase.
void MouseEventMonitor::releaseTestSide(const ActivePhysicalSession& session, const ButtonLifecycleKey& key,
                                        QPointF at) {
    auto releaseAsClick = [&] {
        // The engine may be stored under a key other than the session's, so the key is resolved
        // first; with no match there is nothing to release.
        const auto resolved = testLifecycle_.resolvedKey(key.deviceID, key.button);
        if (!resolved) return;
        testLifecycle_.release(*resolved, session.button, session.route, false,
                               outputHandler(false, false, true));
        testLifecycle_.removeIfIdle(*resolved);
    };
    const auto phase = testLifecycle_.phase(key.deviceID, key.button);
    if (!phase || !phase->is(ButtonLifecycleEngine::Phase::Kind::pressed, session.button))
        return releaseAsClick();
    const ActiveSwipeSession& swipe = *session.testSwipeSession;
    publishDragIfMoved(swipe, at, true, testLifecycle_, key);
    const auto hit = swipeSemantics_.classify(at.x() - swipe.startPoint.x(), at.y() - swipe.startPoint.y());
    if (!hit) return releaseAsClick();
    publishTest(MouseTestEvent::Swipe{session.button, hit->direction, static_cast<int>(hit->distance)});
    if (tracing())
        trace(QStringLiteral("gesture swipe_release button=%1 direction=%2 route=%3 handler=observe_only")
                  .arg(QString::number(session.button), toString(hit->direction),
                       routeText(session.route.deviceID)));
    testLifecycle_.discard(key.deviceID, key.button);
}

// Serves the tap that watches plain mouse moves for virtual swipes. When the system has disabled
// the tap, or no virtual swipe is left to follow, syncMovementTap brings the tap in line with the
// current need.
void MouseEventMonitor::handleMovementTapEvent(const MouseEvent& event) {
    if (event.type == MouseEventType::tapDisabledByTimeout ||
        event.type == MouseEventType::tapDisabledByUserInput) {
        syncMovementTap();
        return;
    }
    if (event.type != MouseEventType::mouseMoved) return;
    if (virtualSwipeStarts_.empty()) return syncMovementTap();
    handleVirtualSwipeMovement(event);
}

void MouseEventMonitor::handleVirtualSwipeMovement(const MouseEvent& event) {
    // While a physical button is tracked, its own drags drive the swipes, so moves are not counted
    // for virtual presses too.
    if (!activePhysicalSessions_.empty()) return;
    std::vector<ButtonLifecycleKey> keys;
    keys.reserve(virtualSwipeStarts_.size());
    // The keys are copied first because the calls in the loop below reach handlers and listeners,
    // and a change to the map would invalidate a running iterator. For the same reason each entry
    // is looked up again before latestPoint is written.
    for (const auto& [key, swipe] : virtualSwipeStarts_)
        keys.push_back(key);
    for (const auto& key : keys) {
        const auto phase = virtualLifecycle_.phase(key.deviceID, key.button);
        // Skips presses that have already ended or become something else, such as a long press.
        if (!phase || !phase->is(ButtonLifecycleEngine::Phase::Kind::pressed, key.button)) continue;
        auto it = virtualSwipeStarts_.find(key);
        if (it == virtualSwipeStarts_.end()) continue;
        publishDragIfMoved(it->second, event.location, true, virtualLifecycle_, key);
        fireDragTrigger(key.button, routeOf(key.deviceID), it->second, event.location, true);
        if (auto again = virtualSwipeStarts_.find(key); again != virtualSwipeStarts_.end())
            again->second.latestPoint = event.location;
    }
}

} // namespace velmora
