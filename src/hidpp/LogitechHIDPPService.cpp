/*
 * Directs HID++ work to per-path USB workers and to one shared backend, and turns receiver reports
 * into events for registered handlers. A report from a worker's backend is parsed, matched to the
 * worker by generation, queued on that worker and deduplicated before the handler sees it. The
 * generation ties callbacks to one session, so late ones from a replaced session are dropped.
 * Backend callbacks reach the service through a weak Lifetime, which the destructor clears before
 * it drains the workers.
 */
#include "hidpp/LogitechHIDPPService.h"

#include "core_kit/Clock.h"
#include "hidpp/HIDPPTrace.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/HIDPPNodeDirectory.h"
#include "platform/Platform.h"

namespace velmora {

LogitechHIDPPService::LogitechHIDPPService(LogitechHIDPPBackend::Environment environment)
    : environment_(environment),
      queue_(std::make_unique<SerialQueue>(QStringLiteral("com.harbex.Velmora.HIDPPService"))),
      bleQueue_(std::make_unique<SerialQueue>(QStringLiteral("com.harbex.Velmora.HIDPPService.ble"))) {
    // Set before the registry exists, so that the first backend callback already finds the
    // service.
    lifetime_->service = this;
    usbWorkers_ = std::make_shared<HIDPPUSBWorkerRegistry>(
        [this](std::uint64_t generation) { return makeWorkerBackend(generation); });
    sharedBackend_ = std::make_unique<LogitechHIDPPBackend>(environment_, std::nullopt,
                                                            std::make_shared<HIDPPUSBSessionDrain>());
    // One session per path: every USB path is talked to by its worker alone, so the shared backend
    // never opens one (its vendor-wide operations run their per-path steps on the paths' workers).
    sharedBackend_->setPathGuard([](const QString&) { return false; });
}

LogitechHIDPPService::~LogitechHIDPPService() {
    {
        // Taking the mutex waits for a callback already inside ifAlive; once the pointer is null,
        // later callbacks do nothing.
        std::lock_guard lock(lifetime_->mutex);
        lifetime_->service = nullptr;
    }
    // Runs after the lifetime mutex is released: a queued task may need that mutex in ifAlive, and
    // waiting here while holding it would deadlock.
    for (const auto& worker : usbWorkers_->retireAllWorkers())
        worker->queue().waitUntilIdle();
    // The queues are reset by hand because their tasks use the shared backend, its lock and the
    // handlers. Those members are declared after the queues, so implicit destruction would remove
    // them first.
    queue_.reset();
    bleQueue_.reset();
}

LogitechHIDPPService& LogitechHIDPPService::shared() {
    // The arguments are evaluated on the first call alone, so the platform must be installed by
    // then; a later change of platform is not picked up.
    static LogitechHIDPPService service(
        {Platform::current().hidppNodes.get(), &Clock::system(), &HIDPPWaitClock::steady()});
    return service;
}

std::unique_ptr<LogitechHIDPPBackend> LogitechHIDPPService::makeWorkerBackend(std::uint64_t generation) {
    auto backend = std::make_unique<LogitechHIDPPBackend>(environment_, generation,
                                                          std::make_shared<HIDPPUSBSessionDrain>());
    // One atomic flag is shared by the worker backends, so setDiversionsClosed reaches existing
    // workers and ones made later without visiting them.
    backend->setDiversionGate(diversionsClosed_);
    std::weak_ptr<Lifetime> lifetime = lifetime_;
    backend->setSessionClosedHandler([lifetime](const QString& path, std::uint64_t closedGeneration) {
        ifAlive(lifetime, [&](LogitechHIDPPService& service) {
            service.receiverOnlineMonitorInvalidated(path, closedGeneration);
        });
    });
    backend->setReportHandler(
        [lifetime](const QString& path, std::uint64_t sessionGeneration, ReportBytes report) {
            ifAlive(lifetime, [&](LogitechHIDPPService& service) {
                service.routeWorkerReport(path, sessionGeneration, report);
            });
        });
    return backend;
}

void LogitechHIDPPService::routeWorkerReport(const QString& path, std::uint64_t generation,
                                             ReportBytes report) {
    const auto notification = parseDeviceConnectionNotification(report);
    if (!notification) return;
    auto worker = usbWorkers_->existingWorker(path);
    // A worker with another generation has replaced the one that produced this report, so the
    // report says nothing about the current session.
    if (!worker || worker->generation() != generation) return;
    std::weak_ptr<HIDPPUSBPathWorker> weak = worker;
    std::weak_ptr<Lifetime> lifetime = lifetime_;
    // The link change is handled on the worker's queue because it uses the backend's session and
    // deduplication state. The weak pointers keep a waiting task from prolonging the life of the
    // worker or the service.
    worker->enqueue(generation, [lifetime, weak, path, generation, slot = notification->slot,
                                 disconnected = !notification->linkEstablished] {
        auto current = weak.lock();
        if (!current) return;
        ifAlive(lifetime, [&](LogitechHIDPPService& service) {
            service.handleReceiverLinkChange(*current, path, generation, slot, disconnected);
        });
    });
}

bool LogitechHIDPPService::validateUSBCommand(const HIDPPUSBSessionToken& token,
                                              const std::weak_ptr<HIDPPUSBPathWorker>& worker) {
    auto current = worker.lock();
    // The backend is consulted last, after the worker is known to exist and to be of the token's
    // generation.
    return current && current->isCurrent(token.generation) && current->backend().isSessionTokenValid(token);
}

std::vector<LogitechHIDPPPathCandidate>
LogitechHIDPPService::filteredCandidates(int vendorID, int productID, std::uint64_t transportRegistryID,
                                         bool refresh) {
    // Enumeration comes before the id check, so a refresh with id 0 still reaches the backend
    // although the result is empty.
    const auto all = pathCandidates(vendorID, productID, refresh);
    std::vector<LogitechHIDPPPathCandidate> kept;
    if (transportRegistryID == 0) return kept;
    for (const auto& candidate : all) {
        if (candidate.transportRegistryID == transportRegistryID) kept.push_back(candidate);
    }
    return kept;
}

std::vector<LogitechHIDPPPathCandidate>
LogitechHIDPPService::pathCandidates(int vendorID, int productID, std::uint64_t transportRegistryID) {
    return filteredCandidates(vendorID, productID, transportRegistryID, false);
}

std::vector<LogitechHIDPPPathCandidate>
LogitechHIDPPService::refreshPathCandidates(int vendorID, int productID, std::uint64_t transportRegistryID) {
    return filteredCandidates(vendorID, productID, transportRegistryID, true);
}

std::vector<LogitechHIDPPPathCandidate> LogitechHIDPPService::pathCandidates(int vendorID, int productID,
                                                                             bool refresh) {
    // Blocks the caller until queue_ has run the enumeration. A failed enumeration and one that
    // finds no path both return an empty list.
    return withSharedBackend(*queue_, [&](LogitechHIDPPBackend& backend) {
        return backend.enumeratePathCandidates(vendorID, productID, refresh)
            .value_or(std::vector<LogitechHIDPPPathCandidate>{});
    });
}

void LogitechHIDPPService::invalidateUSBSessionsOnWake() {
    invalidateUSBSessions(QStringLiteral("USB sessions invalidated on wake"));
}

void LogitechHIDPPService::invalidateUSBSessionsOnDeviceChange() {
    invalidateUSBSessions(QStringLiteral("USB sessions invalidated on device change"));
}

void LogitechHIDPPService::invalidateUSBSessions(const QString& traceText) {
    // Workers are retired at once on the calling thread, while the shared backend is reset later
    // on queue_. The text is captured by value because the caller's string may be gone by then.
    usbWorkers_->retireAllWorkers();
    queue_->async([this, traceText] {
        {
            std::lock_guard lock(sharedBackendLock_);
            sharedBackend_->resetSessions();
        }
        traceHIDPP([&] { return traceText; });
    });
}

void LogitechHIDPPService::setReceiverOnlineEventHandler(ReceiverOnlineEventHandler handler) {
    std::lock_guard lock(receiverOnlineEventHandlerLock_);
    receiverOnlineEventHandler_ = std::move(handler);
}

// Set under a lock rather than on the queue: the queue's thread is made on its first task, and
// setting a handler at start is no reason to make it.
void LogitechHIDPPService::setReceiverOnlineMonitorInvalidationHandler(MonitorInvalidationHandler handler) {
    std::lock_guard lock(receiverOnlineEventHandlerLock_);
    receiverOnlineMonitorInvalidationHandler_ = std::move(handler);
}

void LogitechHIDPPService::handleReceiverLinkChange(HIDPPUSBPathWorker& worker, const QString& path,
                                                    std::uint64_t generation, std::uint8_t receiverIndex,
                                                    bool disconnected) {
    const auto now = static_cast<std::uint64_t>(environment_.clock->uptime() * 1e9);
    LogitechHIDPPBackend& backend = worker.backend();
    // The session may have been replaced while this task waited in the queue.
    if (backend.sessionGeneration(path) != generation) return;
    const auto endpoint = backend.receiverOnlineEndpoint(path, receiverIndex);
    if (!endpoint) return;
    auto& deduplicator = backend.receiverOnlineEventDeduplicator();
    // With the generation in the key, a new session starts with fresh state and its first link is
    // reported.
    const HIDPPReceiverOnlineEventDeduplicator::Key key{*endpoint, generation};
    if (disconnected) {
        // A disconnect rearms the slot and forgets the last time, so the next link is reported
        // however soon it follows.
        deduplicator.stateByKey[key] = {true, std::nullopt};
        return;
    }
    auto& state = deduplicator.stateByKey[key]; // a missing state reads as armed, no last time
    // Repeated link reports without a disconnect between them are swallowed, and each one restarts
    // the window: at uptimes 10.0, 10.8 and 11.6 only the first is reported, though the third
    // comes 1.6 later. A time earlier than the last one also counts as a repeat, which keeps the
    // unsigned subtraction from wrapping.
    if (state.lastEstablishedAt && !state.isArmed &&
        (now < *state.lastEstablishedAt || now - *state.lastEstablishedAt <= 999'999'999ULL)) {
        state.lastEstablishedAt = now;
        return;
    }
    state = {false, now};
    // The epoch advances for reported events alone, so swallowed repeats leave no gaps in the
    // numbering.
    const ReceiverOnlineEvent event{*endpoint, generation, deduplicator.nextEpoch++};
    ReceiverOnlineEventHandler handler;
    {
        // The handler is copied and called after the lock is released, so it can replace itself
        // through the setter without deadlocking on this non-recursive mutex.
        std::lock_guard lock(receiverOnlineEventHandlerLock_);
        handler = receiverOnlineEventHandler_;
    }
    if (handler) handler(event);
}

void LogitechHIDPPService::receiverOnlineMonitorInvalidated(const QString& path, std::uint64_t generation) {
    // Matching the generation spares a newer worker that has since taken over the path.
    if (auto worker = usbWorkers_->existingWorker(path); worker && worker->generation() == generation) {
        usbWorkers_->retireWorker(path, worker->id(), generation);
    }
    // The notice goes out on queue_ even when no worker was retired. The handler is looked up when
    // the task runs, so one installed in the meantime receives it.
    queue_->async([this, path, generation] {
        MonitorInvalidationHandler handler;
        {
            std::lock_guard lock(receiverOnlineEventHandlerLock_);
            handler = receiverOnlineMonitorInvalidationHandler_;
        }
        if (handler) handler(path, generation);
    });
}

} // namespace velmora
