#pragma once

#include "mouse_input/ButtonLifecycleEngine.h"

#include <map>
#include <memory>
#include <optional>

namespace velmora {

// Holds one press engine per (device, button) and drops engines again once they are idle.
// The monitor keeps three: physical (0.3 s / 0.5 s), gesture test (0.3 s / 0.5 s), virtual (0.25 s / 0.5 s).
class ButtonLifecycleCoordinator {
public:
    using Config = ButtonLifecycleEngine::Config;
    using Phase = ButtonLifecycleEngine::Phase;
    using OutputHandler = ButtonLifecycleEngine::OutputHandler;

    ButtonLifecycleCoordinator(Config config, Scheduler& scheduler)
        : config_(config), scheduler_(scheduler) {}
    ButtonLifecycleCoordinator(const ButtonLifecycleCoordinator&) = delete;
    ButtonLifecycleCoordinator& operator=(const ButtonLifecycleCoordinator&) = delete;

    // The engine of the key, created when absent.
    ButtonLifecycleEngine& engine(const ButtonLifecycleKey& key);
    bool hasEngine(const ButtonLifecycleKey& key) const { return engines_.contains(key); }
    std::size_t engineCount() const { return engines_.size(); }

    // The key itself when it has an engine; without a device, the only engine of that button.
    std::optional<ButtonLifecycleKey> resolvedKey(const std::optional<QString>& deviceID,
                                                  std::int16_t button) const;
    std::optional<Phase> phase(const std::optional<QString>& deviceID, std::int16_t button) const;
    // A drag began: the press continues but can no longer become a long press.
    void cancelLongPress(const std::optional<QString>& deviceID, std::int16_t button);

    void press(const ButtonLifecycleKey& key, const ButtonLifecycleEngine::Press& press,
               const OutputHandler& onOutput);
    void release(const ButtonLifecycleKey& key, std::int16_t button, const InputRoute& releaseRoute,
                 bool emitSingleClickImmediately, const OutputHandler& onOutput,
                 std::optional<double> time = std::nullopt);
    void removeIfIdle(const ButtonLifecycleKey& key);
    // A swipe took the press over: remove and reset its engine.
    void discard(const std::optional<QString>& deviceID, std::int16_t button);
    void resetAll();

    const Config& config() const { return config_; }

private:
    std::shared_ptr<ButtonLifecycleEngine> find(const std::optional<QString>& deviceID,
                                                std::int16_t button) const;

    Config config_;
    Scheduler& scheduler_;
    std::map<ButtonLifecycleKey, std::shared_ptr<ButtonLifecycleEngine>> engines_;
};

} // namespace velmora
