#pragma once

#include <functional>
#include <memory>

namespace velmora {

// Held while a recorder records: global hot keys stay off until every lease is released.
class RecorderShortcutSuspensionLease {
public:
    explicit RecorderShortcutSuspensionLease(std::function<void()> releaseHandler)
        : releaseHandler_(std::move(releaseHandler)) {}
    ~RecorderShortcutSuspensionLease() { release(); }
    RecorderShortcutSuspensionLease(const RecorderShortcutSuspensionLease&) = delete;
    RecorderShortcutSuspensionLease& operator=(const RecorderShortcutSuspensionLease&) = delete;
    // Runs the handler once; later calls do nothing.
    void release() {
        if (auto handler = std::exchange(releaseHandler_, nullptr)) handler();
    }

private:
    std::function<void()> releaseHandler_;
};

class RecorderShortcutSuspending {
public:
    virtual ~RecorderShortcutSuspending() = default;
    virtual std::unique_ptr<RecorderShortcutSuspensionLease> acquireLease() = 0;
};

// The switch the pool turns off and back on: the program's global hot keys.
class RecorderHotKeySwitch {
public:
    virtual ~RecorderHotKeySwitch() = default;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

// Reference-counted suspension: the first lease switches hot keys off, the last one restores the state
// read when the first was taken (written only when it differs from the state now).
class RecorderShortcutSuspensionPool final : public RecorderShortcutSuspending {
public:
    explicit RecorderShortcutSuspensionPool(RecorderHotKeySwitch& hotKeys);
    ~RecorderShortcutSuspensionPool() override;
    static RecorderShortcutSuspensionPool& shared(); // over the global hot keys

    std::unique_ptr<RecorderShortcutSuspensionLease> acquireLease() override;
    int leaseCount() const { return leaseCount_; }

private:
    void releaseLease();

    RecorderHotKeySwitch& hotKeys_;
    int leaseCount_ = 0;
    bool enabledBeforeSuspension_ = false;
    std::shared_ptr<RecorderShortcutSuspensionPool*> self_;
};

} // namespace velmora
