#pragma once

#include "hidpp/HIDPPUSBPathWorker.h"

#include <QString>
#include <QUuid>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace velmora {

// One worker per USB path, numbered by a process-wide generation; a path's new worker waits until
// its retired one has closed its sessions.
class HIDPPUSBWorkerRegistry : public std::enable_shared_from_this<HIDPPUSBWorkerRegistry> {
public:
    using BackendFactory = std::function<std::unique_ptr<LogitechHIDPPBackend>(std::uint64_t generation)>;
    struct DrainingWorker {
        QUuid id;
        std::uint64_t generation = 0;
        bool operator==(const DrainingWorker&) const = default;
    };

    // Bound of the wait for a draining path: a stuck close never hangs a caller.
    static constexpr int defaultMaxDrainWaitMs = 2000;
    void setMaxDrainWaitMs(int milliseconds) { maxDrainWaitMs_ = milliseconds; }

    explicit HIDPPUSBWorkerRegistry(BackendFactory factory);

    // The path's worker, created when missing. Waits (bounded) while the path's previous worker drains;
    // on the main thread it never waits and answers null instead. Never call it on a worker's queue.
    std::shared_ptr<HIDPPUSBPathWorker> worker(const QString& path);
    std::shared_ptr<HIDPPUSBPathWorker> existingWorker(const QString& path) const;
    void retireWorker(const QString& path, const QUuid& id, std::uint64_t generation);
    std::vector<std::shared_ptr<HIDPPUSBPathWorker>> retireAllWorkers();

    // Gets or creates the path's worker and runs `body(worker)` synchronously on its queue when it
    // is current; nullopt for a stale worker.
    template <typename Body>
    auto syncOnPathWorker(const QString& path, Body body)
        -> std::optional<decltype(body(std::declval<HIDPPUSBPathWorker&>()))> {
        auto current = worker(path);
        if (!current) return std::nullopt;
        const std::uint64_t generation = current->generation();
        std::optional<decltype(body(*current))> result;
        current->queue().sync(
            [&] { result = current->withValidSession(generation, [&] { return body(*current); }); });
        return result;
    }

    bool isDraining(const QString& path) const;
    bool holdsPath(const QString& path) const; // a current or draining worker
    std::vector<QString> workerAndDrainingPaths() const;

private:
    void finishDrain(const QString& path, const QUuid& id, std::uint64_t generation);
    std::function<void()> drainFinisher(const QString& path, const QUuid& id, std::uint64_t generation);

    mutable std::mutex mutex_;
    std::condition_variable condition_;
    std::map<QString, std::shared_ptr<HIDPPUSBPathWorker>> workersByPath_;
    std::map<QString, DrainingWorker> drainingByPath_;
    std::uint64_t nextGeneration_ = 1;
    int maxDrainWaitMs_ = defaultMaxDrainWaitMs;
    BackendFactory backendFactory_;
};

} // namespace velmora
