#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace velmora {

// Whether some part of the program needs the raw transitions of mouse buttons beyond the ones the
// button taps intercept or hold: every button (the Mouse page identifying a button, diagnostics, a mouse
// watched for its first sign of life), or only left and right (the selection triggers, which look at
// nothing else). Without such a need a tap's thread carries no transition of another button to the main
// thread, so a click of a button nothing maps wakes no thread but the tap's. Any thread.
class RawButtonDemand {
public:
    // Which buttons a need covers; `leftAndRight` is within `everyButton`.
    enum class Reach { leftAndRight, everyButton };

    static RawButtonDemand& shared();

    // The reach that covers one button (monitor numbering; nothing for a button without a number).
    static Reach reachFor(std::optional<std::int16_t> monitorButton) {
        return monitorButton && (*monitorButton == 0 || *monitorButton == 1) ? Reach::leftAndRight
                                                                             : Reach::everyButton;
    }

    // One need; the demand lasts while any is held.
    class Hold {
    public:
        Hold() = default;
        ~Hold() { release(); }
        Hold(Hold&& other) noexcept : demand_(other.demand_), reach_(other.reach_) {
            other.demand_ = nullptr;
        }
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        bool isHeld() const { return demand_ != nullptr; }
        void release();

    private:
        friend class RawButtonDemand;
        Hold(RawButtonDemand& demand, Reach reach) : demand_(&demand), reach_(reach) {}
        RawButtonDemand* demand_ = nullptr;
        Reach reach_ = Reach::everyButton;
    };
    [[nodiscard]] Hold hold(Reach reach = Reach::everyButton);

    // Called (on the thread that took or let go of a hold) after each change: a reader that reads raw
    // buttons only while someone needs them learns it must start or may stop. Never after `unwatch`.
    using Watch = std::uint64_t;
    Watch watch(std::function<void()> changed);
    void unwatch(Watch watch);

    bool wantsEveryButton() const { return holds(Reach::everyButton) > 0; }
    bool wantsAny() const { return holds(Reach::everyButton) > 0 || holds(Reach::leftAndRight) > 0; }
    // Whether a button that needs `reach` (see reachFor) is wanted.
    bool wants(Reach reach) const {
        return wantsEveryButton() || (reach == Reach::leftAndRight && holds(Reach::leftAndRight) > 0);
    }

private:
    int holds(Reach reach) const { return holds_[int(reach)].load(std::memory_order_acquire); }
    void changed(Reach reach, int by);
    std::atomic<int> holds_[2]{0, 0};
    std::mutex watchMutex_;
    std::map<Watch, std::function<void()>> watches_;
    Watch nextWatch_ = 1;
};

} // namespace velmora
