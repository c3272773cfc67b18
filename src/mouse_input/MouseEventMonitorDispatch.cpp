/*
 * Turns what the button lifecycle engines report into mapped actions and test events. A
 * coordinator calls the closure made by outputHandler, which leads to handleLifecycleOutput or
 * handleLongPressOutput; these look up a mapping in the registry and pass its action to
 * runHandlerMadeAt, which queues it on the scheduler. Engines and queued actions keep only a weak
 * pointer to the monitor, so their closures may outlive it. The remaining methods post replayed
 * button events through the taps and cancel engines or composed sessions.
 */
#include "mouse_input/MouseEventMonitor.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "mouse_input/MouseEventMonitorSupport.h"

namespace velmora {

using namespace monitor;

namespace {

// Awaits the handler; whatever it throws is dropped, nothing waits for it.
QCoro::Task<void> runDetached(HandlerExecute execute) {
    try {
        // execute is the coroutine's own copy and lives in its frame, so the queued closure that
        // started it may be destroyed while the action is still suspended.
        co_await execute();
    } catch (...) {
    }
}

} // namespace

// Dates the action by the event being handled right now, for callers such as the swipe code that
// get no timestamp from an engine.
void MouseEventMonitor::runHandler(const HandlerExecute& execute) {
    runHandlerMadeAt(execute, handlingEventTime_);
}

// Never inside the tap callback: the task starts on the next turn of the main loop. An action that
// cannot start within kLateActionBound of its gesture (the main thread stalled) is dropped: by then
// another window may have the focus, and a shortcut typed into it does harm.
void MouseEventMonitor::runHandlerMadeAt(const HandlerExecute& execute, std::optional<double> madeAt) {
    if (!execute) return;
    std::weak_ptr<MouseEventMonitor*> weak = self_;
    scheduler_.schedule(0, [weak, execute, madeAt] {
        // The monitor is needed here only for its clock. If it is gone, or if no gesture time is
        // known, the age cannot be measured and the action runs without the limit. An action
        // exactly as old as the bound still runs, since the test is strictly greater.
        if (auto self = weak.lock(); self && madeAt) {
            const double late = (*self)->clock_.uptime() - *madeAt;
            if (late > kLateActionBound) {
                logWarning(QStringLiteral("mapped_action_dropped reason=late late_ms=%1 bound_ms=%2")
                               .arg(qRound64(late * 1000))
                               .arg(qRound64(kLateActionBound * 1000)));
                return;
            }
        }
        runDetached(execute);
    });
}

void MouseEventMonitor::publishTest(MouseTestEvent::Value value) {
    // The gesture test registers its token with the monitor; no listener, nothing to build.
    if (testEventSubscriberTokens_.empty()) return;
    testEventBus_.publish(MouseTestEvent{std::move(value)});
}

// Builds the callback an engine keeps for its outputs. The flags are fixed when the callback is
// made: execute allows mapped actions, observe allows test events. outcome is shared with the
// caller, who can read it after the engine has called back; it may be null when nobody needs the
// result.
ButtonLifecycleCoordinator::OutputHandler
MouseEventMonitor::outputHandler(bool reportDoubleClick, bool execute, bool observe,
                                 std::shared_ptr<ClickOutcome> outcome) {
    std::weak_ptr<MouseEventMonitor*> weak = self_;
    return [weak, reportDoubleClick, execute, observe, outcome](const ButtonLifecycleOutput& output) {
        auto self = weak.lock();
        if (!self) return;
        const ClickOutcome got = (*self)->handleLifecycleOutput(output, reportDoubleClick, execute, observe);
        if (!outcome) return;
        // The results are merged with "or", so if the callback is called more than once, a later
        // output cannot clear what an earlier one set.
        outcome->doubleClick = outcome->doubleClick || got.doubleClick;
        outcome->unclaimedClick = outcome->unclaimedClick || got.unclaimedClick;
    };
}

// Handles one engine output and tells the caller what became of it. unclaimedClick is set only
// when actions were allowed and no mapping was found; doubleClick only when a mapping ran for a
// double click and the caller asked for the report. Long presses and observe-only calls leave both
// false.
MouseEventMonitor::ClickOutcome MouseEventMonitor::handleLifecycleOutput(const ButtonLifecycleOutput& output,
                                                                         bool reportDoubleClick, bool execute,
                                                                         bool observe) {
    if (const auto* longPress = std::get_if<ButtonLifecycleEngine::LongPress>(&output)) {
        handleLongPressOutput(*longPress, execute, observe);
        return {};
    }
    // Long presses have returned above, so anything that is not a double click is read as a single
    // click; std::get would throw for another alternative.
    const bool isDouble = std::holds_alternative<ButtonLifecycleEngine::DoubleClick>(output);
    const auto [button, modifiers, route, madeAt] =
        isDouble ? std::tuple{std::get<ButtonLifecycleEngine::DoubleClick>(output).button,
                              std::get<ButtonLifecycleEngine::DoubleClick>(output).modifiers,
                              std::get<ButtonLifecycleEngine::DoubleClick>(output).route,
                              std::get<ButtonLifecycleEngine::DoubleClick>(output).at}
                 : std::tuple{std::get<ButtonLifecycleEngine::SingleClick>(output).button,
                              std::get<ButtonLifecycleEngine::SingleClick>(output).modifiers,
                              std::get<ButtonLifecycleEngine::SingleClick>(output).route,
                              std::get<ButtonLifecycleEngine::SingleClick>(output).at};
    if (observe) {
        if (isDouble)
            publishTest(MouseTestEvent::DoubleClick{button});
        else
            publishTest(MouseTestEvent::Click{button});
    }
    auto line = [&](const char* tail) {
        if (tracing())
            trace(QStringLiteral("gesture %1 button=%2 route=%3 handler=%4")
                      .arg(isDouble ? QStringLiteral("double_click") : QStringLiteral("single_click"),
                           QString::number(button), routeText(route.deviceID), QLatin1String(tail)));
    };
    if (!execute) {
        line("observe_only");
        return {};
    }
    // The count of 2 asks for a double-click mapping first. For a double click on a button that
    // has only a single-click mapping, this lookup gives null, asSingle becomes true, and the
    // lookup with count 1 finds the handler, traced as hit_as_single.
    const auto* handler = registry_.click(button, modifiers, isDouble ? 2 : 1, route.deviceID);
    // A quick click the system counted as the next of a series, on a button with no double-click
    // mapping, is a click like the others.
    const bool asSingle = isDouble && !handler;
    if (asSingle) handler = registry_.click(button, modifiers, 1, route.deviceID);
    if (!handler) {
        line("miss");
        return {false, true};
    }
    line(asSingle ? "hit_as_single" : "hit");
    // The engine's own time comes first, because the event being handled may be later than the
    // gesture; that event's time is just the fallback.
    runHandlerMadeAt(handler->execute, madeAt ? madeAt : handlingEventTime_);
    // isDouble is unchanged by the fallback above, so a double click that ran a single-click
    // mapping is still reported as a double click.
    return {isDouble && reportDoubleClick, false};
}

// Settles the composed gesture waiting on this button before looking for a plain long-press
// mapping. The session is therefore won or abandoned even when the lookup below finds nothing. In
// observe-only mode neither happens, so the test engine cannot disturb composed state.
void MouseEventMonitor::handleLongPressOutput(const ButtonLifecycleEngine::LongPress& press, bool execute,
                                              bool observe) {
    const QString b = QString::number(press.button);
    if (observe) publishTest(MouseTestEvent::LongPress{press.button});
    auto line = [&](const char* tail) {
        if (tracing())
            trace(QStringLiteral("gesture long_press button=%1 route=%2 handler=%3")
                      .arg(b, routeText(press.route.deviceID), QLatin1String(tail)));
    };
    if (!execute) return line("observe_only");
    if (press.route.deviceID) {
        const QString& id = *press.route.deviceID;
        const auto decision = composed_.sessions().handleLongPress({id, press.button});
        if (std::holds_alternative<ComposedSessionCoordinator::LongPressWon>(decision)) {
            // Marks the press as swallowed, so that handleMouseDragged keeps swallowing the drags
            // that follow it.
            interceptedButtons_.insert({press.button, id});
            if (tracing()) trace(QStringLiteral("composed_long_press_won button=%1 device=%2").arg(b, id));
        } else {
            composed_.abandon(press.button, id);
        }
    } else {
        composed_.abandon(press.button, std::nullopt);
    }
    const auto* handler = registry_.longPress(press.button, press.route.deviceID);
    if (!handler) return line("miss");
    line("hit");
    runHandlerMadeAt(handler->execute, press.at ? press.at : handlingEventTime_);
}

// Gives back a press that was held: same place, flags and click count, but stamped with the
// current uptime instead of the time of the original press. Does nothing for a negative button or
// without taps.
void MouseEventMonitor::replayDeferredPress(std::int16_t button, std::uint64_t flags, std::int64_t clickCount,
                                            QPointF location) {
    if (button < 0 || !taps_) return;
    taps_->postReplayedEvent({downTypeFor(button), button, location, flags, clickCount, clock_.uptime()});
}

// Posts a button-up whose type and number come from button, while place, flags and click count
// come from upEvent. It has the same guards as replayDeferredPress.
void MouseEventMonitor::postSyntheticUp(std::int16_t button, const MouseEvent& upEvent) {
    if (button < 0 || !taps_) return;
    taps_->postReplayedEvent(
        {upTypeFor(button), button, upEvent.location, upEvent.flags, upEvent.clickCount, clock_.uptime()});
}

// --- Composed gestures.

void MouseEventMonitor::discardPressEngines(const QString& deviceID, std::int16_t heldButton) {
    const ButtonLifecycleKey key{deviceID, heldButton};
    // One button can have an engine in each of the three coordinators, so all are visited, and
    // only those that hold an engine for the key are told to discard it.
    for (auto* coordinator : {&lifecycle_, &testLifecycle_, &virtualLifecycle_})
        if (coordinator->hasEngine(key)) coordinator->discard(key.deviceID, key.button);
}

// Milder than discardPressEngines: the engines stay, so the press can still end as a click or a
// swipe.
void MouseEventMonitor::cancelLongPresses(const QString& deviceID, std::int16_t heldButton) {
    for (auto* coordinator : {&lifecycle_, &testLifecycle_, &virtualLifecycle_})
        coordinator->cancelLongPress(deviceID, heldButton);
}

void MouseEventMonitor::cancelComposedSessions(const QString& deviceID) {
    composed_.output().finishZoom(deviceID);
    // The result of closeSessions is not used, so no held press is replayed here, unlike in
    // replayRetainedComposedPresses.
    composed_.sessions().closeSessions(deviceID, ComposedSessionCoordinator::ClosePolicy::swallowReleases);
}

// Must run on the main thread. It names no device, closes the sessions under the replay policy and
// hands what they return to replayClosedPresses, so held presses go back to the system instead of
// being lost.
void MouseEventMonitor::replayRetainedComposedPresses() {
    assertMainThread();
    replayClosedPresses(composed_.sessions().closeSessions(
        std::nullopt, ComposedSessionCoordinator::ClosePolicy::replayPresses));
    composed_.output().finishZoom(std::nullopt);
}

} // namespace velmora
