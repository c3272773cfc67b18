#pragma once

#include "core_kit/SerialQueue.h"
#include "hidpp/LogitechHIDPPBackend.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace velmora {

// The one serial worker of a USB HID++ path: owns the path's backend, runs its work in order, and
// drops work stamped with a generation it no longer has.
class HIDPPUSBPathWorker : public std::enable_shared_from_this<HIDPPUSBPathWorker> {
public:
    HIDPPUSBPathWorker(QString path, std::uint64_t generation, std::unique_ptr<LogitechHIDPPBackend> backend);
    ~HIDPPUSBPathWorker();

    const QUuid& id() const { return id_; }
    const QString& path() const { return path_; }
    std::uint64_t generation() const { return generation_; }
    LogitechHIDPPBackend& backend() { return *backend_; }
    SerialQueue& queue() { return *queue_; }
    std::mutex& splitPhaseReadLock() { return splitPhaseReadLock_; }

    void enqueue(std::uint64_t generation, std::function<void()> work);
    bool isValid() const;
    bool isCurrent(std::uint64_t generation) const;
    // Marks the worker invalid when the generation matches, then closes its sessions behind the
    // work already queued; `completion` runs once they are closed.
    void invalidate(std::uint64_t generation, std::function<void()> completion);
    // Marks invalid whatever the generation (retire-all), then closes as above.
    void retire(std::function<void()> completion);

    // Runs `body` here and now (on the worker's queue) when the worker is current at `generation`;
    // nullopt otherwise, and also when it stopped being current while the body ran.
    template <typename Body>
    auto withValidSession(std::uint64_t generation, Body body) -> std::optional<decltype(body())> {
        if (!isCurrent(generation)) return std::nullopt;
        auto result = body();
        if (!isCurrent(generation)) return std::nullopt;
        return result;
    }

    // A validation closure that holds the worker weakly.
    static std::function<bool()> validation(const std::weak_ptr<HIDPPUSBPathWorker>& worker,
                                            std::uint64_t generation,
                                            std::shared_ptr<HIDPPUSBCancellationGate> gate = {});

private:
    void closeSessions(std::function<void()> completion);

    const QUuid id_;
    const QString path_;
    const std::uint64_t generation_;
    std::unique_ptr<LogitechHIDPPBackend> backend_;
    mutable std::mutex stateLock_;
    std::mutex splitPhaseReadLock_;
    bool isValid_ = true;
    // Last member: its thread finishes the queued work before anything above is destroyed.
    std::unique_ptr<SerialQueue> queue_;
};

} // namespace velmora
