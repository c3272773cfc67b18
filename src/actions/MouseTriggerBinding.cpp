/*
 * Binds a gesture to a handler by visiting the variant it holds, and releases it again by the same
 * id. Gestures made with a button go to the shared mouse event monitor, while a horizontal scroll
 * goes to a table of its own. Each change to that table is followed by a queued smooth-scroll
 * refresh, so registering and unregistering must choose the same destination for the same gesture.
 */
#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "actions/MouseTrigger.h"
#include "core_kit/MainThread.h"
#include "mouse_input/MouseEventMonitor.h"

namespace velmora {

namespace {

// Smooth scrolling re-decides whether it runs after the current main-thread work.
void refreshSmoothScrollLater() {
    postToMain([] { MouseEventMonitor::shared().refreshSmoothScrollActivation(); });
}

// Holds the id, handler and trigger by reference, so it may live no longer than the std::visit
// call it is built for.
struct PlainBinding {
    const QUuid& id;
    const HandlerExecute& execute;
    const MouseTrigger& trigger;
    MouseEventMonitor& monitor = MouseEventMonitor::shared();

    void operator()(const MouseTrigger::Click& c) const {
        monitor.registerHandler(
            id, {c.button, c.modifiers, c.clickCount, HandlerRoutingScope::any(), false, execute});
    }
    void operator()(const MouseTrigger::Swipe& s) const {
        monitor.registerSwipeHandler(
            id, {s.button, s.direction, s.mode, HandlerRoutingScope::any(), false, execute});
    }
    void operator()(const MouseTrigger::LongPress& l) const {
        monitor.registerLongPressHandler(id, {l.button, HandlerRoutingScope::any(), false, execute});
    }
    // Holds are bound by the registry, with their begin function.
    void operator()(const MouseTrigger::ModifierHold&) const {}
    void operator()(const MouseTrigger::HorizontalScroll& h) const {
        HorizontalScrollTriggerTable::shared().insert(id, {h.direction, std::nullopt, false, execute});
        refreshSmoothScrollLater();
    }
    void operator()(const MouseTrigger::Composed& c) const {
        // An invalid gesture, or one that gives no JSON text, is passed over without an error: the
        // caller is not told that nothing was bound.
        if (!c.isValid()) return;
        const auto text = trigger.toJSONString();
        if (!text) return;
        MouseEventMonitor::ComposedHandler handler{
            c.heldButton, std::nullopt, AppGestureOverrideStore::normalizedTriggerData(*text),
            false,        std::nullopt, std::nullopt,
            execute};
        monitor.registerComposedHandler(id, std::move(handler), c.primaryEvent);
    }
};

} // namespace

void MouseTrigger::registerHandler(const QUuid& mappingID, Handler handler) const {
    std::visit(PlainBinding{mappingID, handler, *this}, gestureType);
}

void MouseTrigger::unregister(const QUuid& mappingID) const {
    // Must mirror the visitor: the scroll entry is in the table, so the monitor is not asked about
    // it.
    if (std::holds_alternative<HorizontalScroll>(gestureType)) {
        HorizontalScrollTriggerTable::shared().remove(mappingID);
        refreshSmoothScrollLater();
        return;
    }
    MouseEventMonitor::shared().removeHandler(mappingID);
}

} // namespace velmora
