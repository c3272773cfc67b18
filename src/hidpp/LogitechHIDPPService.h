#pragma once

#include "core_kit/SerialQueue.h"
#include "hidpp/HIDPPUSBCommand.h"
#include "hidpp/HIDPPUSBWorkerRegistry.h"
#include "hidpp/LogitechHIDPPBackend.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

class Clock;
class HIDPPNodeDirectory;
class HIDPPWaitClock;

// Where a DPI write goes: a USB endpoint, or a Bluetooth device by vendor, product and key.
struct DPIWriteTargetUSB {
    LogitechUSBEndpoint endpoint;
    bool operator==(const DPIWriteTargetUSB&) const = default;
};
struct DPIWriteTargetBLE {
    int vendorID = 0;
    int productID = 0;
    QString deviceKey;
    bool operator==(const DPIWriteTargetBLE&) const = default;
};
using DPIWriteTarget = std::variant<DPIWriteTargetUSB, DPIWriteTargetBLE>;

// The one way into the HID++ link: commands for a known USB endpoint run on that path's worker and
// complete through submitCommand; the shared backend serves work that spans a vendor's paths.
class LogitechHIDPPService {
public:
    using ReceiverOnlineEventHandler = std::function<void(const ReceiverOnlineEvent&)>;
    using MonitorInvalidationHandler = std::function<void(const QString& path, std::uint64_t generation)>;

    explicit LogitechHIDPPService(LogitechHIDPPBackend::Environment environment);
    ~LogitechHIDPPService();
    // Built on first use over the installed platform's HID++ node directory.
    static LogitechHIDPPService& shared();

    HIDPPUSBWorkerRegistry& usbWorkers() { return *usbWorkers_; }
    SerialQueue& queue() { return *queue_; }
    SerialQueue& bleQueue() { return *bleQueue_; }

    // Runs `body(sharedBackend)` synchronously on `onQueue`, under the one lock of the shared
    // backend's state (it is driven from both service queues).
    template <typename Body> auto withSharedBackend(SerialQueue& onQueue, Body body) {
        using R = decltype(body(std::declval<LogitechHIDPPBackend&>()));
        if constexpr (std::is_void_v<R>) {
            onQueue.sync([&] {
                std::lock_guard lock(sharedBackendLock_);
                body(*sharedBackend_);
            });
        } else {
            std::optional<R> result;
            onQueue.sync([&] {
                std::lock_guard lock(sharedBackendLock_);
                result.emplace(body(*sharedBackend_));
            });
            return std::move(*result);
        }
    }

    // A command for a token's endpoint on the existing worker of its path (never creates one);
    // nullopt when there is no worker, the token is stale, or the command was cancelled.
    template <typename T, typename Body>
    QCoro::Task<std::optional<T>> runUSBCommand(HIDPPUSBSessionToken token, Body body,
                                                CancellationToken cancellation = {}) {
        auto worker = usbWorkers_->existingWorker(token.endpoint.path);
        if (!worker) co_return std::nullopt;
        std::weak_ptr<HIDPPUSBPathWorker> weak = worker;
        auto operation = [weak, token, body = std::move(body)](
                             const std::function<bool()>& validation) -> std::optional<T> {
            auto current = weak.lock();
            if (!current || !validation() || !current->backend().isSessionTokenValid(token))
                return std::nullopt;
            LogitechHIDPPBackend& backend = current->backend();
            auto commandValidation = [weak, token, validation] {
                return validation() && validateUSBCommand(token, weak);
            };
            return backend.withCommandValidation(commandValidation,
                                                 [&] { return std::optional<T>(body(backend)); });
        };
        auto result =
            co_await submitCommand<std::optional<T>>(worker, token, std::move(operation), cancellation);
        co_return result.isCompleted() ? result.value() : std::nullopt;
    }

    // The token-bound command of the device manager: the operation's result, or `emptyResult`.
    template <typename T, typename Body>
    QCoro::Task<T> runValidatedUSBCommand(HIDPPUSBSessionToken token, Body body, T emptyResult,
                                          CancellationToken cancellation = {}) {
        auto result = co_await runUSBCommand<T>(token, std::move(body), cancellation);
        co_return result ? std::move(*result) : std::move(emptyResult);
    }

    // The validation installed around a token-bound command.
    static bool validateUSBCommand(const HIDPPUSBSessionToken& token,
                                   const std::weak_ptr<HIDPPUSBPathWorker>& worker);

    // Path candidates of the shared backend's enumeration, kept when their transport id matches
    // (an id of 0 keeps none).
    std::vector<LogitechHIDPPPathCandidate> pathCandidates(int vendorID, int productID,
                                                           std::uint64_t transportRegistryID);
    std::vector<LogitechHIDPPPathCandidate> refreshPathCandidates(int vendorID, int productID,
                                                                  std::uint64_t transportRegistryID);
    std::vector<LogitechHIDPPPathCandidate> pathCandidates(int vendorID, int productID, bool refresh);

    // Receiver online monitor of one endpoint, on its path's worker: the monitor's session
    // generation, or nullopt (the worker is then retired so the next start begins afresh).
    std::optional<std::uint64_t> startReceiverOnlineMonitor(const LogitechUSBEndpoint& endpoint);
    void unregisterReceiverOnlineMonitor(const LogitechUSBEndpoint& endpoint);

    // Identity of the device behind the first candidate path that answers; blocks the caller while
    // each probe runs on its path's worker (seconds when slots are silent): never the main thread.
    // With `onlySlot` only that slot is asked.
    std::optional<LogitechReceiverIdentity>
    resolveReceiverIdentity(const std::vector<LogitechHIDPPPathCandidate>& candidates,
                            const std::set<int>& productIDs, const QSet<QString>& modelNames,
                            std::optional<int> expectedProductID,
                            std::optional<std::uint8_t> onlySlot = std::nullopt);

    // Token-bound commands of the device manager: nullopt (or the empty value) for a stale token.
    QCoro::Task<std::optional<LogitechBatteryStatus>> readBattery(HIDPPUSBSessionToken token);
    QCoro::Task<DPICapabilityReadResult> readDPI(HIDPPUSBSessionToken token);
    QCoro::Task<std::optional<int>> writeDPI(HIDPPUSBSessionToken token, int dpi);
    QCoro::Task<std::optional<LogitechWheelStatus>> readWheel(HIDPPUSBSessionToken token);
    QCoro::Task<bool> setWheelMode(HIDPPUSBSessionToken token, int mode, std::uint8_t autoDisengage,
                                   std::uint8_t third);
    QCoro::Task<WheelModeSupport> supportsWheelMode(HIDPPUSBSessionToken token);
    // Whether the command ran (false: refused, the token is stale).
    QCoro::Task<bool> resetDivertState(HIDPPUSBSessionToken token);

    // One split-phase poll of diverted buttons on the endpoint's path: the 300-ms wait runs outside
    // the worker's queue. Blocking: call from a reader thread.
    std::optional<DivertedCIDPollResult> pollDivertedCIDs(const LogitechUSBEndpoint& endpoint,
                                                          const std::set<std::uint16_t>& cids);
    void releaseDivertedControls(const LogitechUSBEndpoint& endpoint, const std::set<std::uint16_t>& cids);
    // The same, waiting at most `bound` for the path's queue to have done it; the controls the mouse
    // did not acknowledge back, and why.
    // Blocking: for the quit, off the main thread.
    LogitechHIDPPBackend::DivertRelease releaseDivertedControlsAndWait(const LogitechUSBEndpoint& endpoint,
                                                                       const std::set<std::uint16_t>& cids,
                                                                       std::chrono::milliseconds bound);
    // Closed from the give-back on quit or pause until a reader starts again: no path diverts a control,
    // whatever was queued before.
    void setDiversionsClosed(bool closed) { diversionsClosed_->store(closed); }
    bool diversionsClosed() const { return diversionsClosed_->load(); }

    void invalidateUSBSessionsOnWake();
    void invalidateUSBSessionsOnDeviceChange();

    // The device runtime's listeners while it runs; empty: receiver link changes and dropped online
    // monitoring are not reported.
    void setReceiverOnlineEventHandler(ReceiverOnlineEventHandler handler);
    void setReceiverOnlineMonitorInvalidationHandler(MonitorInvalidationHandler handler);
    // On the path worker's queue, for every receiver connection notification of its session.
    void handleReceiverLinkChange(HIDPPUSBPathWorker& worker, const QString& path, std::uint64_t generation,
                                  std::uint8_t receiverIndex, bool disconnected);
    // A backend dropped a path's session (and with it the path's online monitoring).
    void receiverOnlineMonitorInvalidated(const QString& path, std::uint64_t generation);

private:
    // Lets callbacks held by workers and readers outlive the service harmlessly.
    struct Lifetime {
        std::recursive_mutex mutex;
        LogitechHIDPPService* service = nullptr;
    };
    template <typename F> static void ifAlive(const std::weak_ptr<Lifetime>& weak, F f) {
        auto lifetime = weak.lock();
        if (!lifetime) return;
        std::lock_guard lock(lifetime->mutex);
        if (lifetime->service) f(*lifetime->service);
    }

    std::unique_ptr<LogitechHIDPPBackend> makeWorkerBackend(std::uint64_t generation);
    void routeWorkerReport(const QString& path, std::uint64_t generation, ReportBytes report);
    void invalidateUSBSessions(const QString& traceText);
    std::vector<LogitechHIDPPPathCandidate>
    filteredCandidates(int vendorID, int productID, std::uint64_t transportRegistryID, bool refresh);

    LogitechHIDPPBackend::Environment environment_;
    std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
    std::unique_ptr<SerialQueue> queue_;
    std::unique_ptr<SerialQueue> bleQueue_;
    std::shared_ptr<HIDPPUSBWorkerRegistry> usbWorkers_;
    std::shared_ptr<std::atomic<bool>> diversionsClosed_ = std::make_shared<std::atomic<bool>>(false);
    std::mutex sharedBackendLock_;
    std::unique_ptr<LogitechHIDPPBackend> sharedBackend_;
    std::mutex receiverOnlineEventHandlerLock_; // guards both handlers
    ReceiverOnlineEventHandler receiverOnlineEventHandler_;
    MonitorInvalidationHandler receiverOnlineMonitorInvalidationHandler_;
};

} // namespace velmora
