/*
 * Keeps a table of registered combinations by id and turns simulated key presses into events for
 * one installed sink. A press is looked up by combination, rebuilt into the full id and handed
 * over synchronously, so the sink's answer becomes the return value. Nothing arrives until a sink
 * is installed and the matching delivery switch is on.
 */
#include "platform/sim/SimHotKeyRegistrar.h"

namespace velmora {

HotKeyStatus SimHotKeyRegistrar::registerHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers,
                                                HotKeyId id) {
    ++registerCalls_;
    const Combination combination{keyCode, carbonModifiers};
    // A refusal still counts as a call but leaves the tables alone, so an earlier registration
    // under the same id survives. Registering an id again without refusal replaces its
    // combination.
    if (auto it = refused_.find(combination); it != refused_.end()) return it->second;
    registered_[id.id] = combination;
    signatures_[id.id] = id.signature;
    return HotKeyStatus::Registered;
}

void SimHotKeyRegistrar::unregisterHotKey(HotKeyId id) {
    ++unregisterCalls_;
    registered_.erase(id.id);
    signatures_.erase(id.id);
}

bool SimHotKeyRegistrar::installEventSink(HotKeyEventSink& sink) {
    if (failNextInstall_) {
        // The scripted failure is used up here, so the next attempt succeeds; a sink installed
        // earlier stays in place.
        failNextInstall_ = false;
        return false;
    }
    // Only the address is kept, so the sink must outlive its use here.
    sink_ = &sink;
    return true;
}

void SimHotKeyRegistrar::setDelivery(bool hotKeyEvents, bool rawKeyEvents) {
    hotKeyDelivery_ = hotKeyEvents;
    rawKeyDelivery_ = rawKeyEvents;
}

void SimHotKeyRegistrar::observeMenuTracking(std::function<void(bool)> observer) {
    menuObserver_ = std::move(observer);
}

void SimHotKeyRegistrar::refuse(std::uint32_t keyCode, std::uint32_t carbonModifiers, HotKeyStatus status) {
    refused_[Combination{keyCode, carbonModifiers}] = status;
}

std::optional<bool> SimHotKeyRegistrar::isBoundByDesktop(HotKeyId id) const {
    const auto it = registered_.find(id.id);
    // No answer is possible before the desktop has replied or for an id that is not registered.
    if (!desktopDeclined_ || it == registered_.end()) return std::nullopt;
    // Bound means absent from the declined list: if {4, 0} was declined, an id registered as {4,
    // 0} gives false and one registered as {5, 0} gives true.
    return std::find(desktopDeclined_->begin(), desktopDeclined_->end(), it->second) ==
           desktopDeclined_->end();
}

void SimHotKeyRegistrar::answerFromDesktop(const std::vector<Combination>& declined) {
    // Stored before the observer runs, so a query made from inside the callback already sees the
    // new answer.
    desktopDeclined_ = declined;
    if (answerObserver_) answerObserver_();
}

void SimHotKeyRegistrar::accept(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    refused_.erase(Combination{keyCode, carbonModifiers});
}

std::optional<std::uint32_t> SimHotKeyRegistrar::idOf(std::uint32_t keyCode,
                                                      std::uint32_t carbonModifiers) const {
    // The map is ordered by id, so if two ids share a combination the lowest one is found.
    for (const auto& [id, combination] : registered_)
        if (combination == Combination{keyCode, carbonModifiers}) return id;
    return std::nullopt;
}

bool SimHotKeyRegistrar::press(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    return fire(keyCode, carbonModifiers, KeyEventPhase::Down);
}

bool SimHotKeyRegistrar::release(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    return fire(keyCode, carbonModifiers, KeyEventPhase::Up);
}

bool SimHotKeyRegistrar::fire(std::uint32_t keyCode, std::uint32_t carbonModifiers, KeyEventPhase phase) {
    const auto id = idOf(keyCode, carbonModifiers);
    if (!id) return false;
    // The lookup cannot throw, because both maps gain and lose an id together.
    return deliver(HotKeyEvent{HotKeyId{signatures_.at(*id), *id}, phase});
}

bool SimHotKeyRegistrar::deliver(const HotKeyEvent& event) {
    if (!sink_ || !hotKeyDelivery_) return false;
    return sink_->handleHotKeyEvent(event);
}

bool SimHotKeyRegistrar::typeIntoMenu(const RawKeyEvent& event) {
    if (!sink_ || !rawKeyDelivery_) return false;
    return sink_->handleRawKeyEvent(event);
}

void SimHotKeyRegistrar::beginMenuTracking() {
    if (menuObserver_) menuObserver_(true);
}

void SimHotKeyRegistrar::endMenuTracking() {
    if (menuObserver_) menuObserver_(false);
}

} // namespace velmora
