/*
 * Ties decoded mouse triggers to the event monitor, or to a separate table for horizontal scrolls,
 * and takes them out again by mapping id. What is registered holds the id and a weak reference to
 * the dispatcher, so a firing looks the dispatcher up afresh and does nothing once it has gone.
 * Unbinding must pick the same table as binding did. Each change to the scroll table also posts a
 * smooth-scroll refresh to the main thread.
 */
#include "actions/ActionDispatcher.h"

#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "core_kit/MainThread.h"
#include "mouse_input/MouseEventMonitor.h"

namespace velmora {

namespace {

// Takes both parameters by value: the coroutine's frame keeps its own copies while it is
// suspended, whatever becomes of the lambda that started it.
QCoro::Task<void> runMapping(std::weak_ptr<ActionDispatcher*> dispatcher, QUuid mappingID) {
    if (auto self = dispatcher.lock()) co_await (*self)->execute(mappingID);
}

} // namespace

HandlerExecute ActionDispatcher::executor(const QUuid& mappingID) const {
    std::weak_ptr<ActionDispatcher*> weak = self_;
    return [weak, mappingID] { return runMapping(weak, mappingID); };
}

void ActionDispatcher::refreshSmoothScrollLater() {
    // Many changes share one refresh: three scroll bindings made in a row post once, as the flag
    // stays set until the posted call runs. That call clears the flag before refreshing, so a
    // change made during the refresh can post another.
    if (smoothScrollRefreshPosted_) return;
    smoothScrollRefreshPosted_ = true;
    std::weak_ptr<ActionDispatcher*> weak = self_;
    postToMain([weak] {
        auto self = weak.lock();
        if (!self) return;
        (*self)->smoothScrollRefreshPosted_ = false;
        (*self)->env_.monitor->refreshSmoothScrollActivation();
    });
}

// Without a device id the routing scope is any device. The zoom and scroll directions reach
// composed handlers only. A composed trigger that is invalid or yields no text registers nothing,
// and the caller is not told.
void ActionDispatcher::registerMouseTrigger(const MouseTrigger& trigger, const QUuid& mappingID,
                                            const std::optional<QString>& deviceID, bool isStub,
                                            std::optional<TrackpadZoomDirection> zoomDirection,
                                            std::optional<HorizontalScrollDirection> scrollDirection) {
    const HandlerRoutingScope routing =
        deviceID ? HandlerRoutingScope::device(*deviceID) : HandlerRoutingScope::any();
    const HandlerExecute execute = executor(mappingID);
    MouseEventMonitor& monitor = *env_.monitor;
    const auto& gesture = trigger.gestureType;
    if (const auto* c = std::get_if<MouseTrigger::Click>(&gesture)) {
        monitor.registerHandler(mappingID,
                                {c->button, c->modifiers, c->clickCount, routing, isStub, execute});
    } else if (const auto* s = std::get_if<MouseTrigger::Swipe>(&gesture)) {
        monitor.registerSwipeHandler(mappingID, {s->button, s->direction, s->mode, routing, isStub, execute});
    } else if (const auto* l = std::get_if<MouseTrigger::LongPress>(&gesture)) {
        monitor.registerLongPressHandler(mappingID, {l->button, routing, isStub, execute});
    } else if (const auto* m = std::get_if<MouseTrigger::ModifierHold>(&gesture)) {
        // A hold has an end as well as a start, so the monitor gets a begin callback that returns
        // the end, in place of the shared execute; nullopt when the dispatcher has gone.
        std::weak_ptr<ActionDispatcher*> weak = self_;
        auto begin = [weak, mappingID](const InputRoute& route) -> std::optional<ModifierHoldEnd> {
            assertMainThread();
            auto self = weak.lock();
            return self ? (*self)->beginModifierHold(mappingID, route) : std::nullopt;
        };
        monitor.registerModifierHoldHandler(mappingID, {m->button, routing, std::move(begin)});
    } else if (const auto* h = std::get_if<MouseTrigger::HorizontalScroll>(&gesture)) {
        env_.scrollHandlers->insert(mappingID, {h->direction, deviceID, isStub, execute});
        refreshSmoothScrollLater();
    } else if (const auto* composed = std::get_if<MouseTrigger::Composed>(&gesture)) {
        // Stored composed triggers are validated when read; this guards direct callers.
        if (!composed->isValid()) return;
        const auto text = trigger.toJSONString();
        if (!text) return;
        // The trigger text goes in normalized by the override store's own function.
        MouseEventMonitor::ComposedHandler handler{composed->heldButton,
                                                   deviceID,
                                                   AppGestureOverrideStore::normalizedTriggerData(*text),
                                                   isStub,
                                                   zoomDirection,
                                                   scrollDirection,
                                                   execute};
        monitor.registerComposedHandler(mappingID, std::move(handler), composed->primaryEvent);
    }
}

void ActionDispatcher::unbindTrigger(const Trigger& trigger, const QUuid& mappingID) {
    const auto* mouse = dynamic_cast<const MouseTrigger*>(&trigger);
    if (!mouse) {
        trigger.unregister(mappingID);
        return;
    }
    // Horizontal scrolls were never given to the monitor, so they leave through their own table;
    // every other gesture is removed from the monitor by id alone.
    if (std::holds_alternative<MouseTrigger::HorizontalScroll>(mouse->gestureType)) {
        env_.scrollHandlers->remove(mappingID);
        refreshSmoothScrollLater();
        return;
    }
    env_.monitor->removeHandler(mappingID);
}

} // namespace velmora
