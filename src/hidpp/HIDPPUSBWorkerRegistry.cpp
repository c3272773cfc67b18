/*
 * Hands out one worker per USB path and keeps a successor from starting while the retired worker
 * still closes its sessions. Retiring moves a path from the worker map to the draining map, and
 * the finisher passed to the worker later erases that entry and wakes waiting callers. One mutex
 * guards both maps, and a path is in at most one of them.
 */
#include "hidpp/HIDPPUSBWorkerRegistry.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"

#include <chrono>

namespace velmora {

HIDPPUSBWorkerRegistry::HIDPPUSBWorkerRegistry(BackendFactory factory)
    : backendFactory_(std::move(factory)) {}

std::shared_ptr<HIDPPUSBPathWorker> HIDPPUSBWorkerRegistry::worker(const QString& path) {
    std::unique_lock lock(mutex_);
    if (drainingByPath_.count(path)) {
        if (isMainThread()) return nullptr;
        // The wait releases the mutex, which finishDrain needs to erase the entry; the predicate
        // looks only at this path, as other paths share the condition.
        const bool drained = condition_.wait_for(lock, std::chrono::milliseconds(maxDrainWaitMs_),
                                                 [&] { return drainingByPath_.count(path) == 0; });
        if (!drained) {
            AppLog::shared().log(DiagnosticLogLevel::Warning,
                                 QStringLiteral("[HID++] worker drain still running, giving up path=") +
                                     path);
            return nullptr;
        }
    }
    // Looked up after the wait, because another caller may have created the worker while the mutex
    // was free.
    if (auto it = workersByPath_.find(path); it != workersByPath_.end()) return it->second;
    // Numbers start at 1 and are not reused here, so work stamped for a retired worker does not
    // match its successor. The factory runs under the mutex and must not call back into the
    // registry.
    const std::uint64_t generation = nextGeneration_++;
    auto created = std::make_shared<HIDPPUSBPathWorker>(path, generation, backendFactory_(generation));
    workersByPath_[path] = created;
    return created;
}

std::shared_ptr<HIDPPUSBPathWorker> HIDPPUSBWorkerRegistry::existingWorker(const QString& path) const {
    std::lock_guard lock(mutex_);
    auto it = workersByPath_.find(path);
    return it == workersByPath_.end() ? nullptr : it->second;
}

std::function<void()> HIDPPUSBWorkerRegistry::drainFinisher(const QString& path, const QUuid& id,
                                                            std::uint64_t generation) {
    // A finisher that runs after the registry is gone does nothing.
    std::weak_ptr<HIDPPUSBWorkerRegistry> weak = weak_from_this();
    return [weak, path, id, generation] {
        if (auto registry = weak.lock()) registry->finishDrain(path, id, generation);
    };
}

void HIDPPUSBWorkerRegistry::retireWorker(const QString& path, const QUuid& id, std::uint64_t generation) {
    std::shared_ptr<HIDPPUSBPathWorker> retired;
    {
        std::lock_guard lock(mutex_);
        auto it = workersByPath_.find(path);
        // Both id and generation must match, so a late or repeated retire leaves a newer worker on
        // the path alone.
        if (it == workersByPath_.end() || it->second->id() != id || it->second->generation() != generation)
            return;
        retired = it->second;
        workersByPath_.erase(it);
        // Set under the same lock as the erase, so no caller finds the path free in between and
        // creates a second worker.
        drainingByPath_[path] = {id, generation};
    }
    retired->invalidate(generation, drainFinisher(path, id, generation));
}

std::vector<std::shared_ptr<HIDPPUSBPathWorker>> HIDPPUSBWorkerRegistry::retireAllWorkers() {
    std::vector<std::shared_ptr<HIDPPUSBPathWorker>> retired;
    {
        std::lock_guard lock(mutex_);
        for (auto& [path, worker] : workersByPath_) {
            drainingByPath_[path] = {worker->id(), worker->generation()};
            retired.push_back(worker);
        }
        workersByPath_.clear();
    }
    // Closing starts outside the lock, since a finisher takes the mutex through finishDrain.
    for (const auto& worker : retired) {
        worker->retire(drainFinisher(worker->path(), worker->id(), worker->generation()));
    }
    return retired;
}

void HIDPPUSBWorkerRegistry::finishDrain(const QString& path, const QUuid& id, std::uint64_t generation) {
    std::lock_guard lock(mutex_);
    auto it = drainingByPath_.find(path);
    // Only the entry of this very worker is cleared, so a repeated finisher has no effect.
    if (it == drainingByPath_.end() || !(it->second == DrainingWorker{id, generation})) return;
    drainingByPath_.erase(it);
    condition_.notify_all();
}

bool HIDPPUSBWorkerRegistry::isDraining(const QString& path) const {
    std::lock_guard lock(mutex_);
    return drainingByPath_.count(path) > 0;
}

bool HIDPPUSBWorkerRegistry::holdsPath(const QString& path) const {
    std::lock_guard lock(mutex_);
    return workersByPath_.count(path) > 0 || drainingByPath_.count(path) > 0;
}

std::vector<QString> HIDPPUSBWorkerRegistry::workerAndDrainingPaths() const {
    std::lock_guard lock(mutex_);
    std::vector<QString> paths;
    // No path is listed twice, because worker() creates nothing for a path that is still draining.
    for (const auto& [path, worker] : workersByPath_)
        paths.push_back(path);
    for (const auto& [path, draining] : drainingByPath_)
        paths.push_back(path);
    return paths;
}

} // namespace velmora
