#pragma once

#include "core_kit/Cancellation.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

namespace velmora {

// One device behind a USB HID++ path: a receiver slot (1-6) or 0xFF for the device itself.
struct LogitechUSBEndpoint {
    std::uint64_t transportRegistryID = 0;
    QString path;
    std::uint8_t receiverIndex = 0;
    bool operator==(const LogitechUSBEndpoint&) const = default;
};

// What a caller holds to issue commands: the endpoint and the worker generation it saw.
struct HIDPPUSBSessionToken {
    LogitechUSBEndpoint endpoint;
    std::uint64_t generation = 0;
    bool operator==(const HIDPPUSBSessionToken&) const = default;
};

struct ReceiverOnlineEvent {
    LogitechUSBEndpoint endpoint;
    std::uint64_t sessionGeneration = 0;
    std::uint64_t onlineEpoch = 0;
    bool operator==(const ReceiverOnlineEvent&) const = default;
};

// A HID interface that may speak HID++.
struct LogitechHIDPPPathCandidate {
    std::uint64_t transportRegistryID = 0;
    QString path;
    int primaryUsage = 0;
    bool operator==(const LogitechHIDPPPathCandidate&) const = default;
};

// A command's outcome: completed with its value, or rejected (stale worker, token or cancelled).
template <typename T> struct HIDPPUSBCommandResult {
    struct Rejected {};
    std::variant<Rejected, T> state;

    static HIDPPUSBCommandResult completed(T value) { return {std::variant<Rejected, T>(std::move(value))}; }
    static HIDPPUSBCommandResult rejected() { return {Rejected{}}; }
    bool isCompleted() const { return state.index() == 1; }
    const T& value() const { return std::get<1>(state); }
};

// Shared by one command and the cancellation of the task that awaits it.
class HIDPPUSBCancellationGate {
public:
    void cancel();
    bool isCancelled() const;
    // Also counts as cancelled once the awaiting task's token is.
    void link(CancellationToken token) { linked_ = std::move(token); }

private:
    mutable std::mutex lock_;
    bool cancelled_ = false;
    std::optional<CancellationToken> linked_;
};

// Counts session invalidations still running and runs waiters once none is left.
class HIDPPUSBSessionDrain {
public:
    void beginInvalidation();
    // Never below zero; when the count reaches zero every waiter runs, in order, outside the lock.
    void finishInvalidation();
    // Runs `completion` at once when nothing is running, else when the count reaches zero.
    void wait(std::function<void()> completion);
    int activeInvalidations() const;

private:
    mutable std::mutex lock_;
    int activeInvalidations_ = 0;
    std::vector<std::function<void()>> waiters_;
};

// Lets the first of several racing callers act.
class HIDPPUSBOnce {
public:
    // On its first call finishes one invalidation of the drain (when it still exists).
    void finishOnce(const std::weak_ptr<HIDPPUSBSessionDrain>& drain);
    bool tryRun();

private:
    std::mutex lock_;
    bool hasRun_ = false;
};

} // namespace velmora
