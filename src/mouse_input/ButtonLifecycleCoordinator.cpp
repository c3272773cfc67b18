/*
 * Routes button events to one press engine per key and finds engines again for callers that may
 * not know the device. Presses and releases create a missing engine, while phase queries,
 * long-press cancelling and discarding go through resolvedKey and do nothing when it finds none.
 */
#include "mouse_input/ButtonLifecycleCoordinator.h"

namespace velmora {

ButtonLifecycleEngine& ButtonLifecycleCoordinator::engine(const ButtonLifecycleKey& key) {
    auto it = engines_.find(key);
    if (it == engines_.end())
        it = engines_.emplace(key, std::make_shared<ButtonLifecycleEngine>(config_, scheduler_, this, key))
                 .first;
    return *it->second;
}

std::optional<ButtonLifecycleKey>
ButtonLifecycleCoordinator::resolvedKey(const std::optional<QString>& deviceID, std::int16_t button) const {
    const ButtonLifecycleKey key{deviceID, button};
    if (engines_.contains(key)) return key;
    // A named device must match exactly. Only a lookup without a device searches by button: with
    // button 4 held by one engine its key is returned, with two the result is empty.
    if (deviceID) return std::nullopt;
    std::optional<ButtonLifecycleKey> only;
    for (const auto& [candidate, engine] : engines_) {
        if (candidate.button != button) continue;
        if (only) return std::nullopt; // several devices: not guessed
        only = candidate;
    }
    return only;
}

std::shared_ptr<ButtonLifecycleEngine>
ButtonLifecycleCoordinator::find(const std::optional<QString>& deviceID, std::int16_t button) const {
    const auto key = resolvedKey(deviceID, button);
    return key ? engines_.at(*key) : nullptr;
}

std::optional<ButtonLifecycleCoordinator::Phase>
ButtonLifecycleCoordinator::phase(const std::optional<QString>& deviceID, std::int16_t button) const {
    const auto engine = find(deviceID, button);
    return engine ? std::optional<Phase>(engine->phase()) : std::nullopt;
}

void ButtonLifecycleCoordinator::cancelLongPress(const std::optional<QString>& deviceID,
                                                 std::int16_t button) {
    if (const auto engine = find(deviceID, button)) engine->cancelLongPress(button);
}

void ButtonLifecycleCoordinator::press(const ButtonLifecycleKey& key,
                                       const ButtonLifecycleEngine::Press& press,
                                       const OutputHandler& onOutput) {
    engine(key).press(press, onOutput);
}

void ButtonLifecycleCoordinator::release(const ButtonLifecycleKey& key, std::int16_t button,
                                         const InputRoute& releaseRoute, bool emitSingleClickImmediately,
                                         const OutputHandler& onOutput, std::optional<double> time) {
    // Uses engine(), so a release with no earlier press creates an engine too.
    engine(key).release(button, releaseRoute, emitSingleClickImmediately, onOutput, time);
}

void ButtonLifecycleCoordinator::removeIfIdle(const ButtonLifecycleKey& key) {
    const auto it = engines_.find(key);
    // An engine in any other phase stays, so its press can still finish.
    if (it != engines_.end() && it->second->phase().kind == Phase::Kind::idle) engines_.erase(it);
}

void ButtonLifecycleCoordinator::discard(const std::optional<QString>& deviceID, std::int16_t button) {
    const auto key = resolvedKey(deviceID, button);
    if (!key) return;
    // This copy keeps the engine alive once the map entry is gone. Erasing before the reset means
    // a lookup made during it no longer finds this engine.
    const auto engine = engines_.at(*key);
    engines_.erase(*key);
    engine->reset();
}

void ButtonLifecycleCoordinator::resetAll() {
    // The loop runs over a local map, so changes to engines_ during a reset cannot invalidate its
    // iterators. The clear() is needed because a moved-from map has unspecified contents.
    auto engines = std::move(engines_);
    engines_.clear();
    for (auto& [key, engine] : engines)
        engine->reset();
}

} // namespace velmora
