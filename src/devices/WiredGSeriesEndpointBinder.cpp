/*
 * Takes a connected wired mouse through a delayed search for its HID++ path, then stores the
 * endpoint and asks the orchestrator to re-evaluate the device. Control runs from schedule to a
 * timer, to the search (in the background when a runner is supplied) and back to finish, which
 * binds, retries or gives up. Each result carries the generation it was started for, and raising
 * that generation makes earlier results stale. The task registry holds what is pending, and the
 * endpoint map what is bound.
 */
#include "devices/WiredGSeriesEndpointBinder.h"

#include "core/AppLog.h"
#include "core_kit/Scheduler.h"
#include "devices/GSeriesButtonSemanticAdapter.h"
#include "devices/GSeriesCaptureOrchestrator.h"

namespace velmora {

namespace {
constexpr std::int64_t binderLogitechVendorID = 0x046D;
constexpr std::uint8_t binderWiredDeviceIndex = 0xFF;
} // namespace

WiredGSeriesEndpointBinder::WiredGSeriesEndpointBinder(Dependencies dependencies, Scheduler& scheduler,
                                                       GSeriesCaptureOrchestrator& orchestrator,
                                                       GSeriesButtonSemanticAdapter& adapter)
    : deps_(std::move(dependencies)), scheduler_(scheduler), orchestrator_(orchestrator), adapter_(adapter) {}

WiredGSeriesEndpointBinder::~WiredGSeriesEndpointBinder() {
    *alive_ = false;
    // Every task's device has an entry in generations_, because schedule raises the number before
    // starting a task. Walking its keys therefore reaches each pending task, whose cancel callback
    // still needs this object and the scheduler.
    std::vector<QString> pending;
    for (const auto& [id, generation] : generations_)
        pending.push_back(id);
    for (const QString& id : pending)
        tasks_.cancel(id);
}

std::optional<LogitechUSBEndpoint> WiredGSeriesEndpointBinder::endpoint(const QString& deviceID) const {
    const auto it = endpoints_.find(deviceID);
    if (it == endpoints_.end()) return std::nullopt;
    return it->second;
}

std::uint64_t WiredGSeriesEndpointBinder::generation(const QString& deviceID) const {
    const auto it = generations_.find(deviceID);
    return it == generations_.end() ? 0 : it->second;
}

void WiredGSeriesEndpointBinder::schedule(const MouseDevice& device, std::uint64_t usbID) {
    if (device.vendorID != binderLogitechVendorID || device.transportTypeRaw != QStringLiteral("usbWired"))
        return;
    const auto layout = device.profile ? gSeriesHostButtonLayout(*device.profile) : std::nullopt;
    // Only layouts that need host mode are bound; without a profile or a layout the device is left
    // alone.
    if (!layout || !layout->requiresHostMode()) return;
    const auto bound = endpoint(device.id);
    const auto decision = wiredBindDecision(bound ? std::optional(bound->transportRegistryID) : std::nullopt,
                                            tasks_.transportRegistryID(device.id), usbID);
    // A repeated connect for the same USB device stops here, so it neither restarts a running
    // search nor disturbs a binding.
    if (decision == WiredBindDecision::alreadyBound || decision == WiredBindDecision::bindPending) return;
    if (decision == WiredBindDecision::transportChanged)
        invalidate(device.id, QStringLiteral("transport_changed"), true);
    // Raised again even after invalidate has raised it: a device at 3 whose transport changed goes
    // to 4 there and starts its task as 5.
    const std::uint64_t generation = ++generations_[device.id];
    startTask(0, static_cast<int>(device.productID), 0, usbID, device.id, generation);
}

void WiredGSeriesEndpointBinder::startTask(double delay, int productID, int attempt, std::uint64_t usbID,
                                           const QString& deviceID, std::uint64_t generation) {
    // The flag is shared by the timer, the search and the cancel callback, so cancelling still has
    // effect once the timer has fired.
    auto task = std::make_shared<Task>();
    std::weak_ptr<bool> alive = alive_;
    const TimerId timer =
        scheduler_.schedule(delay, [this, alive, task, productID, attempt, usbID, deviceID, generation] {
            // The lifetime flag is tested first, because after destruction no member may be
            // touched.
            if (auto still = alive.lock(); !still || !*still || task->cancelled) return;
            search(task, productID, attempt, usbID, deviceID, generation);
        });
    // The entry stays through both the delay and the search, so isBinding holds until finish or a
    // cancellation removes it.
    tasks_.insert(deviceID, generation, usbID, [this, task, timer] {
        task->cancelled = true;
        scheduler_.cancel(timer);
    });
}

void WiredGSeriesEndpointBinder::search(const std::shared_ptr<Task>& task, int productID, int attempt,
                                        std::uint64_t usbID, const QString& deviceID,
                                        std::uint64_t generation) {
    std::weak_ptr<bool> alive = alive_;
    // The functions are copied so that the background work does not reach into this object, which
    // may be gone by then.
    auto candidates = deps_.pathCandidates;
    auto post = deps_.postToMain;
    auto work = [this, alive, task, candidates, post, productID, attempt, usbID, deviceID, generation] {
        if (task->cancelled) return;
        // The first attempt asks without a refresh and each retry with one, so an interface that
        // appeared late can be picked up.
        const auto found = candidates
                               ? candidates(static_cast<int>(binderLogitechVendorID), productID, attempt > 0)
                               : std::vector<LogitechHIDPPPathCandidate>{};
        // Checked again because the candidate read blocks and the task may have been cancelled
        // meanwhile.
        if (task->cancelled) return;
        const WiredPathSearch outcome = uniqueWiredHIDPPPath(found, usbID);
        // The result goes back as values, and members are used only after the lifetime flag has
        // been checked.
        auto back = [this, alive, outcome, productID, attempt, usbID, deviceID, generation] {
            if (auto still = alive.lock(); still && *still)
                finish(outcome, productID, attempt, usbID, deviceID, generation);
        };
        if (post) {
            post(std::move(back));
        } else {
            back();
        }
    };
    if (deps_.runInBackground) {
        deps_.runInBackground(std::move(work));
    } else {
        work();
    }
}

void WiredGSeriesEndpointBinder::finish(WiredPathSearch outcome, int productID, int attempt,
                                        std::uint64_t usbID, const QString& deviceID,
                                        std::uint64_t generation) {
    // Comes before the stale check and the retry: it removes only an entry of this generation, and
    // a retry then inserts a new one under the same number.
    tasks_.finish(deviceID, generation);
    // Drops a result overtaken by invalidate, forget or a newer schedule, and one for a device
    // that already has a binding.
    if (this->generation(deviceID) != generation || endpoints_.count(deviceID)) return;
    bool connected = false;
    if (deps_.connectedDevices)
        for (const MouseDevice& device : deps_.connectedDevices())
            connected = connected || device.id == deviceID;
    // With no connectedDevices function the device counts as disconnected and nothing is bound.
    if (!connected) return;
    switch (outcome.kind) {
    case WiredPathSearch::Kind::noneFound:
        // Attempts count from 0, so with a maximum of 5 the attempts 0 to 4 run, with four delays
        // of 2 seconds between them.
        if (attempt + 1 < maxAttempts) {
            startTask(retryDelay, productID, attempt + 1, usbID, deviceID, generation);
        } else {
            logWarning(QStringLiteral("🎮 [GSeries] 有线 HID++ 接口未发现，本轮放弃 device=") + deviceID +
                       QStringLiteral("（重新连接后重试）"));
        }
        return;
    // Not retried, unlike an empty search. A USB id of 0 also ends here after its first search.
    case WiredPathSearch::Kind::ambiguous:
        logWarning(QStringLiteral("🎮 [GSeries] 有线候选路径无法安全判定，放弃绑定 device=") + deviceID);
        return;
    case WiredPathSearch::Kind::found:
        break;
    }
    const LogitechUSBEndpoint bound{usbID, outcome.path, binderWiredDeviceIndex};
    if (deps_.updateAuthoritativeEndpoint) deps_.updateAuthoritativeEndpoint(bound, deviceID);
    // Stored before the re-evaluation, so a call to endpoint() made during it finds the binding.
    endpoints_[deviceID] = bound;
    logInfo(QStringLiteral("🎮 [GSeries] 有线 endpoint 绑定成功 device=") + deviceID +
            QStringLiteral(" transport=") + QString::number(usbID) + QStringLiteral(" path=") + outcome.path);
    orchestrator_.reevaluate(GSeriesCaptureOrchestrator::Reason::device(deviceID));
}

void WiredGSeriesEndpointBinder::invalidate(const QString& deviceID, const QString& reason,
                                            bool retireWorker) {
    // Both are read before the erasures below, which would lose the path to retire and the
    // transport to log.
    const auto pending = tasks_.transportRegistryID(deviceID);
    const auto bound = endpoint(deviceID);
    endpoints_.erase(deviceID);
    tasks_.cancel(deviceID);
    // Makes a result already posted back stale, which cancelling the task alone would not do.
    ++generations_[deviceID];
    orchestrator_.forgetDevice(deviceID);
    // The layout is registered under the logical id as well, which is looked up here in the
    // connected device's record.
    if (deps_.connectedDevices)
        for (const MouseDevice& device : deps_.connectedDevices())
            if (device.id == deviceID) adapter_.unregisterLayout(device.logicalDeviceID, deviceID);
    if (retireWorker && bound && deps_.retireWorker) deps_.retireWorker(bound->path);
    if (!bound && !pending) return;
    // One of the two is present after the return above, and the binding takes precedence.
    const std::uint64_t transport = bound ? bound->transportRegistryID : *pending;
    logInfo(QStringLiteral("🎮 [GSeries] 有线 endpoint 已失效 device=") + deviceID +
            QStringLiteral(" reason=") + reason + QStringLiteral(" transport=") + QString::number(transport));
}

void WiredGSeriesEndpointBinder::forget(const QString& deviceID) {
    tasks_.cancel(deviceID);
    endpoints_.erase(deviceID);
    ++generations_[deviceID];
}

void WiredGSeriesEndpointBinder::invalidateAll() {
    // Ids are collected first, since invalidate erases from endpoints_ and would break a loop over
    // it.
    std::set<QString> ids;
    for (const auto& [id, bound] : endpoints_)
        ids.insert(id);
    // Adds devices still searching, which have no endpoint yet.
    for (const auto& [id, generation] : generations_)
        if (tasks_.transportRegistryID(id)) ids.insert(id);
    // Workers are not retired on this route, and no new bind is started; that takes another
    // schedule.
    for (const QString& id : ids)
        invalidate(id, QStringLiteral("wake"), false);
}

} // namespace velmora
