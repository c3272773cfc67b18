#include "mouse_input/MouseEventMonitor.h"

#include "core/MainThread.h"
#include "mouse_input/MouseEventMonitorSupport.h"

namespace velmora {

using namespace monitor;

namespace {

// Awaits the handler; whatever it throws is dropped, nothing waits for it.
QCoro::Task<void> runDetached(HandlerExecute execute) {
    try {
        co_await execute();
    } catch (...) {
    }
}

} // namespace

void MouseEventMonitor::runHandler(const HandlerExecute& execute) {
    if (!execute) return;
    // Never inside the tap callback: the task starts on the next turn of the main loop.
    scheduler_.schedule(0, [execute] { runDetached(execute); });
}

void MouseEventMonitor::publishTest(MouseTestEvent::Value value) {
    // The gesture test registers its token with the monitor; no listener, nothing to build.
    if (testEventSubscriberTokens_.empty()) return;
    testEventBus_.publish(MouseTestEvent{std::move(value)});
}

ButtonLifecycleCoordinator::OutputHandler
MouseEventMonitor::outputHandler(bool reportDoubleClick, bool execute, bool observe,
                                 std::shared_ptr<bool> doubleClickFlag) {
    std::weak_ptr<MouseEventMonitor*> weak = self_;
    return [weak, reportDoubleClick, execute, observe, doubleClickFlag](const ButtonLifecycleOutput& output) {
        auto self = weak.lock();
        if (!self) return;
        const bool ranDoubleClick =
            (*self)->handleLifecycleOutput(output, reportDoubleClick, execute, observe);
        if (ranDoubleClick && doubleClickFlag) *doubleClickFlag = true;
    };
}

bool MouseEventMonitor::handleLifecycleOutput(const ButtonLifecycleOutput& output, bool reportDoubleClick,
                                              bool execute, bool observe) {
    if (const auto* longPress = std::get_if<ButtonLifecycleEngine::LongPress>(&output)) {
        handleLongPressOutput(*longPress, execute, observe);
        return false;
    }
    const bool isDouble = std::holds_alternative<ButtonLifecycleEngine::DoubleClick>(output);
    const auto [button, modifiers, route] =
        isDouble ? std::tuple{std::get<ButtonLifecycleEngine::DoubleClick>(output).button,
                              std::get<ButtonLifecycleEngine::DoubleClick>(output).modifiers,
                              std::get<ButtonLifecycleEngine::DoubleClick>(output).route}
                 : std::tuple{std::get<ButtonLifecycleEngine::SingleClick>(output).button,
                              std::get<ButtonLifecycleEngine::SingleClick>(output).modifiers,
                              std::get<ButtonLifecycleEngine::SingleClick>(output).route};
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
        return false;
    }
    const auto* handler = selectFromTable(
        handlers_,
        [&](const Handler& h) {
            return h.button == button && h.modifiers == modifiers && h.clickCount == (isDouble ? 2 : 1);
        },
        route.deviceID);
    if (!handler) {
        line("miss");
        return false;
    }
    line("hit");
    runHandler(handler->execute);
    return isDouble && reportDoubleClick;
}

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
        const auto decision = composedSessions_.handleLongPress({id, press.button});
        if (std::holds_alternative<ComposedSessionCoordinator::LongPressWon>(decision)) {
            interceptedButtons_.insert({press.button, id});
            if (tracing()) trace(QStringLiteral("composed_long_press_won button=%1 device=%2").arg(b, id));
        } else {
            composedOutput_.finishZoom(id);
            composedSessions_.cancelSession(press.button, id);
        }
    } else {
        composedOutput_.finishZoom(std::nullopt);
        composedSessions_.cancelSession(press.button, std::nullopt);
    }
    const auto* handler = selectFromTable(
        longPressHandlers_, [&](const LongPressHandler& h) { return h.button == press.button; },
        press.route.deviceID);
    if (!handler) return line("miss");
    line("hit");
    runHandler(handler->execute);
}

void MouseEventMonitor::replayDeferredPress(std::int16_t button, std::uint64_t flags, std::int64_t clickCount,
                                            QPointF location) {
    if (button < 0 || !taps_) return;
    taps_->postReplayedEvent({downTypeFor(button), button, location, flags, clickCount, clock_.uptime()});
}

void MouseEventMonitor::postSyntheticUp(std::int16_t button, const MouseEvent& upEvent) {
    if (button < 0 || !taps_) return;
    taps_->postReplayedEvent(
        {upTypeFor(button), button, upEvent.location, upEvent.flags, upEvent.clickCount, clock_.uptime()});
}

// --- Composed glue.

void MouseEventMonitor::executeComposedHandler(const QUuid& id, const QString& deviceID) {
    const auto* handler = composedHandlers_.find(id);
    if (!handler) return;
    const ButtonLifecycleKey key{deviceID, handler->heldButton};
    for (auto* coordinator : {&lifecycle_, &testLifecycle_, &virtualLifecycle_})
        if (coordinator->hasEngine(key)) coordinator->discard(key.deviceID, key.button);
    runHandler(handler->execute);
}

bool MouseEventMonitor::composedCommitIsAction(const QUuid& id, const QString& deviceID) const {
    const auto* handler = composedHandlers_.find(id);
    return !handler || !effectiveZoomDirection(*handler, deviceID).has_value();
}

void MouseEventMonitor::cancelComposedSessions(const QString& deviceID) {
    composedOutput_.finishZoom(deviceID);
    composedSessions_.closeSessions(deviceID, ComposedSessionCoordinator::ClosePolicy::swallowReleases);
}

void MouseEventMonitor::replayRetainedComposedPresses() {
    assertMainThread();
    replayClosedPresses(composedSessions_.closeSessions(
        std::nullopt, ComposedSessionCoordinator::ClosePolicy::replayPresses));
    composedOutput_.finishZoom(std::nullopt);
}

void MouseEventMonitor::cancelLongPressEverywhere(const QString& deviceID, std::int16_t button) {
    for (auto* coordinator : {&lifecycle_, &testLifecycle_, &virtualLifecycle_})
        coordinator->cancelLongPress(deviceID, button);
}

MouseEventMonitor::ComposedWheelOutcome
MouseEventMonitor::handleComposedWheel(const ComposedPrimaryEvent& event, double deltaY,
                                       const std::optional<QString>& deviceID) {
    using C = ComposedSessionCoordinator;
    if (!composedSessions_.hasSessions()) return ComposedWheelOutcome::passThrough;
    const auto decision = deviceID ? composedSessions_.handleWheel(event, *deviceID, *this)
                                   : composedSessions_.handleWheelWithoutDevice(event, *this);
    std::optional<std::tuple<QUuid, C::SessionKey, C::CommitOutput>> committed;
    if (const auto* c = std::get_if<C::Commit>(&decision)) committed.emplace(c->mappingID, c->key, c->output);
    if (const auto* c = std::get_if<C::RepeatCommit>(&decision))
        committed.emplace(c->mappingID, c->key, c->output);
    const QString name = event.traceName();
    if (!committed) {
        composedOutput_.cancelZoom(deviceID);
        if (tracing())
            trace(QStringLiteral("composed_wheel_miss event=%1 source=%2")
                      .arg(name, deviceID.value_or(QStringLiteral("unknown"))));
        return ComposedWheelOutcome::passThrough;
    }
    const auto& [id, key, output] = *committed;
    const auto* handler = composedHandlers_.find(id);
    if (!handler) return ComposedWheelOutcome::passThrough;
    if (output == C::CommitOutput::zoom)
        return routeComposedZoom(*handler, key.heldButton, key.deviceID, name, deltaY)
                   ? ComposedWheelOutcome::consumed
                   : ComposedWheelOutcome::passThrough;
    const bool vertical = event.kind == ComposedPrimaryEvent::Kind::wheelUp ||
                          event.kind == ComposedPrimaryEvent::Kind::wheelDown;
    if (const auto sideways = vertical ? effectiveScrollDirection(*handler, key.deviceID) : std::nullopt) {
        cancelLongPressEverywhere(key.deviceID, key.heldButton);
        if (tracing())
            trace(QStringLiteral("composed_wheel_horizontal event=%1 source=%2 direction=%3")
                      .arg(name, key.deviceID, toString(*sideways)));
        return *sideways == HorizontalScrollDirection::left ? ComposedWheelOutcome::horizontalScrollLeft
                                                            : ComposedWheelOutcome::horizontalScrollRight;
    }
    if (tracing())
        trace(QStringLiteral("composed_wheel_action event=%1 source=%2 id=%3")
                  .arg(name, key.deviceID, id.toString(QUuid::WithoutBraces).toUpper()));
    executeComposedHandler(id, key.deviceID);
    return ComposedWheelOutcome::consumed;
}

bool MouseEventMonitor::routeComposedZoom(const ComposedHandler& handler, std::int16_t heldButton,
                                          const QString& deviceID, const QString& eventName, double delta) {
    if (tracing()) trace(QStringLiteral("composed_wheel_zoom event=%1 source=%2").arg(eventName, deviceID));
    cancelLongPressEverywhere(deviceID, heldButton);
    const auto direction = effectiveZoomDirection(handler, deviceID);
    if (!direction) return false;
    const auto& active = composedOutput_.activeZoomKey();
    if (active && active->button == heldButton && active->deviceID == deviceID) {
        if (composedOutput_.continueZoom(heldButton, deviceID, *direction, delta)) return true;
        composedSessions_.cancelSession(heldButton, deviceID);
        if (tracing()) trace(QStringLiteral("composed_output_change result=failure source=") + deviceID);
        return false;
    }
    switch (composedOutput_.beginZoom(heldButton, deviceID, *direction, delta, frontmostBundleID())) {
    case TrackpadZoomBeginOutcome::success:
        return true;
    case TrackpadZoomBeginOutcome::failedBeforeAnyFrame:
        composedSessions_.cancelSession(heldButton, deviceID);
        if (tracing())
            trace(QStringLiteral("composed_output_begin result=failure_before_frame source=") + deviceID);
        return false;
    case TrackpadZoomBeginOutcome::failedAfterPartialWrite:
        composedSessions_.cancelSession(heldButton, deviceID);
        if (tracing())
            trace(QStringLiteral("composed_output_begin result=failure_partial source=") + deviceID);
        return true;
    }
    return false;
}

} // namespace velmora
