#pragma once

#include <atomic>

namespace velmora {

// Whether some part of the program needs the raw transitions of every mouse button, not only of the
// buttons the button taps intercept or hold: the Mouse page identifying a button, diagnostics, a mouse
// watched for its first sign of life. Without any such need a tap's thread carries no transition of
// another button to the main thread, so a click of a button nothing maps wakes no thread but the tap's.
// Any thread.
class RawButtonDemand {
public:
    static RawButtonDemand& shared();

    // One need of every button; the demand lasts while any is held.
    class Hold {
    public:
        Hold() = default;
        ~Hold() { release(); }
        Hold(Hold&& other) noexcept : demand_(other.demand_) { other.demand_ = nullptr; }
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        bool isHeld() const { return demand_ != nullptr; }
        void release();

    private:
        friend class RawButtonDemand;
        explicit Hold(RawButtonDemand& demand) : demand_(&demand) {}
        RawButtonDemand* demand_ = nullptr;
    };
    [[nodiscard]] Hold hold();

    bool wantsEveryButton() const { return holds_.load(std::memory_order_acquire) > 0; }

private:
    std::atomic<int> holds_{0};
};

} // namespace velmora
