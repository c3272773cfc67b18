#pragma once

#include "core_kit/Scheduler.h"
#include "mouse_input/ButtonLifecycleKey.h"
#include "mouse_input/InputRoute.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace velmora {

class ButtonLifecycleCoordinator;

// Turns the downs and ups of one button into a single click, a double click or a long press.
// It owns the press's two timers and nothing else; outputs go to the callback of the call.
class ButtonLifecycleEngine : public std::enable_shared_from_this<ButtonLifecycleEngine> {
public:
    struct Config {
        double doubleClickInterval = 0.3;
        double longPressDuration = 0.5;
        static Config physical() { return {0.3, 0.5}; }
        static Config virtualButton() { return {0.25, 0.5}; }
    };

    struct Phase {
        enum class Kind { idle, pressed, clickPending, longPressTriggered };
        Kind kind = Kind::idle;
        std::int16_t button = 0; // meaningless for idle
        static Phase idle() { return {}; }
        bool operator==(const Phase& o) const {
            return kind == o.kind && (kind == Kind::idle || button == o.button);
        }
        bool is(Kind k, std::int16_t b) const { return kind == k && button == b; }
    };

    // `at`: when the gesture was made (monotonic seconds, the events' own time), if known: the release
    // of a click, the moment a held press became a long press.
    struct SingleClick {
        std::int16_t button;
        std::uint32_t modifiers;
        InputRoute route;
        std::optional<double> at = {};
        bool operator==(const SingleClick&) const = default;
    };
    struct DoubleClick {
        std::int16_t button;
        std::uint32_t modifiers;
        InputRoute route;
        std::optional<double> at = {};
        bool operator==(const DoubleClick&) const = default;
    };
    struct LongPress {
        std::int16_t button;
        InputRoute route;
        std::optional<double> at = {};
        bool operator==(const LongPress&) const = default;
    };
    using Output = std::variant<SingleClick, DoubleClick, LongPress>;
    using OutputHandler = std::function<void(const Output&)>;

    // One button-down as the monitor sees it.
    struct Press {
        std::int16_t button = 0;
        std::uint32_t modifiers = 0; // 0 for virtual presses
        std::int64_t clickCount = 1; // the event's click count; values below 1 count as 1
        InputRoute route;
        bool allowLongPress = true;      // a long-press timer may start
        bool canTriggerLongPress = true; // a fired long-press timer may emit
        std::optional<double> time = {}; // when it happened (monotonic seconds), if known
    };

    // `owner` (may be null) is told to drop this engine once it is idle after an output.
    ButtonLifecycleEngine(Config config, Scheduler& scheduler, ButtonLifecycleCoordinator* owner = nullptr,
                          ButtonLifecycleKey key = {});
    ~ButtonLifecycleEngine();
    ButtonLifecycleEngine(const ButtonLifecycleEngine&) = delete;
    ButtonLifecycleEngine& operator=(const ButtonLifecycleEngine&) = delete;

    void press(const Press& press, const OutputHandler& onOutput);
    // `time`: when the release happened; with the press's, a hold the timer could not see (both
    // handled late, in one burst) still counts as a long press.
    void release(std::int16_t button, const InputRoute& releaseRoute, bool emitSingleClickImmediately,
                 const OutputHandler& onOutput, std::optional<double> time = std::nullopt);
    void cancelLongPress(std::int16_t button);
    void flushPendingClick();
    void reset();

    Phase phase() const { return phase_; }
    const Config& config() const { return config_; }
    bool hasLongPressTimer() const { return longPressTimer_ != 0; }
    bool hasPendingClick() const { return pendingClick_.has_value(); }

private:
    struct PressContext {
        std::int16_t button;
        std::uint32_t modifiers;
        std::int64_t clickCount;
        InputRoute route;
        bool allowLongPress;
        bool canTriggerLongPress;
        std::optional<double> time;
    };
    struct PendingClick {
        std::int16_t button;
        std::uint32_t modifiers;
        InputRoute route;
        TimerId timer;
        OutputHandler onOutput;
        std::optional<double> releasedAt;
    };

    void startPress(const Press& press, std::int64_t clickCount, InputRoute route);
    void releasePressed(const InputRoute& releaseRoute, bool emitSingleClickImmediately,
                        const OutputHandler& onOutput, std::optional<double> time);
    void releasePending(const InputRoute& releaseRoute, const OutputHandler& onOutput,
                        std::optional<double> time);
    bool continuesPendingClick(const Press& press) const;
    void onLongPressTimer();
    void onDoubleClickTimer(std::int16_t button);
    void cancelLongPressTimer();
    void deliver(const OutputHandler& onOutput, const Output& output);

    Config config_;
    Scheduler& scheduler_;
    ButtonLifecycleCoordinator* owner_;
    ButtonLifecycleKey key_;
    Phase phase_;
    std::optional<PressContext> pressContext_;
    std::optional<PendingClick> pendingClick_;
    TimerId longPressTimer_ = 0;
    OutputHandler pressHandler_; // receives the long press of the current press
    bool deferRemoval_ = false;
};

using ButtonLifecycleOutput = ButtonLifecycleEngine::Output;

} // namespace velmora
