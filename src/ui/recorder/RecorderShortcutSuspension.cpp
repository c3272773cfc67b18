#include "ui/recorder/RecorderShortcutSuspension.h"

#include "keyboard/GlobalShortcuts.h"

namespace velmora {

RecorderShortcutSuspensionPool::RecorderShortcutSuspensionPool(std::function<bool()> readEnabled,
                                                               std::function<void(bool)> writeEnabled)
    : readEnabled_(std::move(readEnabled)), writeEnabled_(std::move(writeEnabled)),
      self_(std::make_shared<RecorderShortcutSuspensionPool*>(this)) {}

RecorderShortcutSuspensionPool::~RecorderShortcutSuspensionPool() {
    *self_ = nullptr; // leases that outlive the pool release nothing
}

RecorderShortcutSuspensionPool& RecorderShortcutSuspensionPool::shared() {
    static RecorderShortcutSuspensionPool pool([] { return GlobalShortcuts::isEnabled(); },
                                               [](bool enabled) { GlobalShortcuts::setEnabled(enabled); });
    return pool;
}

std::unique_ptr<RecorderShortcutSuspensionLease> RecorderShortcutSuspensionPool::acquireLease() {
    if (leaseCount_ == 0) {
        enabledBeforeSuspension_ = readEnabled_();
        if (enabledBeforeSuspension_) writeEnabled_(false);
    }
    ++leaseCount_;
    std::weak_ptr<RecorderShortcutSuspensionPool*> weak = self_;
    return std::make_unique<RecorderShortcutSuspensionLease>([weak] {
        if (const auto pool = weak.lock(); pool && *pool) (*pool)->releaseLease();
    });
}

void RecorderShortcutSuspensionPool::releaseLease() {
    if (leaseCount_ < 1) return;
    if (--leaseCount_ == 0 && readEnabled_() != enabledBeforeSuspension_)
        writeEnabled_(enabledBeforeSuspension_);
}

} // namespace velmora
