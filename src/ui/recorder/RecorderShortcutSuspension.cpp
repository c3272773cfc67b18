/*
 * Counts the recorders that hold the global hot keys off. The first lease saves the switch's state
 * and turns it off if needed; a dropped lease calls back into releaseLease(), and the last one
 * restores the saved state.
 */
#include "ui/recorder/RecorderShortcutSuspension.h"

#include "keyboard/GlobalShortcuts.h"

namespace velmora {

namespace {
class RecorderGlobalHotKeys final : public RecorderHotKeySwitch {
public:
    bool isEnabled() const override { return GlobalShortcuts::isEnabled(); }
    void setEnabled(bool enabled) override { GlobalShortcuts::setEnabled(enabled); }
};
} // namespace

RecorderShortcutSuspensionPool::RecorderShortcutSuspensionPool(RecorderHotKeySwitch& hotKeys)
    : hotKeys_(hotKeys), self_(std::make_shared<RecorderShortcutSuspensionPool*>(this)) {}

RecorderShortcutSuspensionPool::~RecorderShortcutSuspensionPool() {
    *self_ = nullptr; // leases that outlive the pool release nothing
}

RecorderShortcutSuspensionPool& RecorderShortcutSuspensionPool::shared() {
    // The switch is built before the pool, so it is also destroyed after it and the pool's
    // reference stays valid.
    static RecorderGlobalHotKeys hotKeys;
    static RecorderShortcutSuspensionPool pool(hotKeys);
    return pool;
}

std::unique_ptr<RecorderShortcutSuspensionLease> RecorderShortcutSuspensionPool::acquireLease() {
    if (leaseCount_ == 0) {
        enabledBeforeSuspension_ = hotKeys_.isEnabled();
        if (enabledBeforeSuspension_) hotKeys_.setEnabled(false);
    }
    ++leaseCount_;
    std::weak_ptr<RecorderShortcutSuspensionPool*> weak = self_;
    return std::make_unique<RecorderShortcutSuspensionLease>([weak] {
        if (const auto pool = weak.lock(); pool && *pool) (*pool)->releaseLease();
    });
}

void RecorderShortcutSuspensionPool::releaseLease() {
    if (leaseCount_ < 1) return;
    // If hot keys were off before the first lease and still are, nothing is written.
    if (--leaseCount_ == 0 && hotKeys_.isEnabled() != enabledBeforeSuspension_)
        hotKeys_.setEnabled(enabledBeforeSuspension_);
}

} // namespace velmora
