/*
 * Runs HID++ operations for a receiver on the worker that belongs to its USB path, so backend
 * commands go through that worker's queue. The synchronous calls block the caller until the queue
 * has run them; the coroutines copy path and slot out of the session token and hand a body plus a
 * fallback value to runValidatedUSBCommand. The calls that use a worker directly and depend on its
 * session note the generation first and pass it along with the work, which ties the work to the
 * session it was meant for. Diverted controls have a poll that waits off the queue, and two
 * releases: one queued and forgotten, one with a bounded wait.
 */
#include "hidpp/LogitechHIDPPService.h"

#include "core/AppLog.h"
#include "hidpp/HIDPPTrace.h"

#include <future>

namespace velmora {

std::optional<std::uint64_t>
LogitechHIDPPService::startReceiverOnlineMonitor(const LogitechUSBEndpoint& endpoint) {
    auto worker = usbWorkers_->worker(endpoint.path);
    if (!worker) return std::nullopt;
    const std::uint64_t generation = worker->generation();
    // Two levels of empty: the outer one means the call did not run under a valid session, the
    // inner one that it ran and the backend gave no value.
    std::optional<std::optional<std::uint64_t>> result;
    worker->queue().sync([&] {
        result = worker->withValidSession(
            generation, [&] { return worker->backend().startReceiverOnlineMonitor(endpoint); });
    });
    if (result && *result) return **result;
    // Either kind of empty result retires the worker. Passing its id and the generation noted
    // above names the exact worker and session that failed, not whichever one holds the path by
    // now.
    usbWorkers_->retireWorker(endpoint.path, worker->id(), generation);
    return std::nullopt;
}

void LogitechHIDPPService::unregisterReceiverOnlineMonitor(const LogitechUSBEndpoint& endpoint) {
    auto worker = usbWorkers_->existingWorker(endpoint.path);
    if (!worker) return;
    // sync returns after the lambda has run, so capturing by reference is fine and the monitor
    // call is over when this method returns.
    worker->queue().sync([&] { worker->backend().unregisterReceiverOnlineMonitor(endpoint); });
}

// Probes the candidates in the order given and stops at the first that yields an identity, so the
// caller's order is the priority. With three candidates where the first gives nothing and the
// second answers, the third is not probed.
std::optional<LogitechReceiverIdentity> LogitechHIDPPService::resolveReceiverIdentity(
    const std::vector<LogitechHIDPPPathCandidate>& candidates, const std::set<int>& productIDs,
    const QSet<QString>& modelNames, std::optional<int> expectedProductID,
    std::optional<std::uint8_t> onlySlot) {
    for (const LogitechHIDPPPathCandidate& candidate : candidates) {
        auto identity = usbWorkers_->syncOnPathWorker(candidate.path, [&](HIDPPUSBPathWorker& worker) {
            return worker.backend().probeIdentity(candidate.path, productIDs, modelNames, expectedProductID,
                                                  onlySlot);
        });
        // The outer optional is empty when the path's worker gave no result, the inner one when
        // the probe ran and found no identity. Both move on to the next candidate.
        if (!identity || !*identity) continue;
        LogitechReceiverIdentity found = **identity;
        // Zero stands for no registry ID, so it must not overwrite what the backend may have
        // filled in. The path has no such exception and is set from the candidate every time.
        if (candidate.transportRegistryID != 0)
            found.sourceTransportRegistryID = candidate.transportRegistryID;
        found.sourcePath = candidate.path;
        if (found.resolvedProductID)
            logInfo(QStringLiteral("[HID++] resolved by HID++ backend pid=0x") +
                    hex4(static_cast<unsigned>(*found.resolvedProductID)));
        if (found.modelHint)
            logInfo(QStringLiteral("[HID++] resolved by HID++ backend model=") + *found.modelHint);
        return found;
    }
    logInfo(QStringLiteral("[HID++] HID++ backend no result; skip IOKit fallback"));
    return std::nullopt;
}

QCoro::Task<std::optional<LogitechBatteryStatus>>
LogitechHIDPPService::readBattery(HIDPPUSBSessionToken token) {
    const QString path = token.endpoint.path;
    const std::uint8_t slot = token.endpoint.receiverIndex;
    // The body is a local: GCC 12 destroys a lambda made inside a co_await's arguments twice, which
    // released the path string once more than it was held.
    const auto body = [path, slot](LogitechHIDPPBackend& backend) {
        // The last argument joins path and slot into one key: path P with slot 2 gives "P|2", so
        // two devices behind the same receiver path get different keys.
        return backend.probeBattery({path}, slot, path + QLatin1Char('|') + QString::number(slot));
    };
    co_return co_await runValidatedUSBCommand<std::optional<LogitechBatteryStatus>>(token, body,
                                                                                    std::nullopt);
}

QCoro::Task<DPICapabilityReadResult> LogitechHIDPPService::readDPI(HIDPPUSBSessionToken token) {
    const QString path = token.endpoint.path;
    const std::uint8_t slot = token.endpoint.receiverIndex;
    const auto body = [path, slot](LogitechHIDPPBackend& backend) { return backend.readDPIPath(path, slot); };
    // The fallback is an explicit unavailable result, where readBattery falls back to an empty
    // optional, so callers have one result type to inspect.
    co_return co_await runValidatedUSBCommand<DPICapabilityReadResult>(
        token, body, DPICapabilityReadResult{DPICapabilityUnavailable{}});
}

QCoro::Task<std::optional<int>> LogitechHIDPPService::writeDPI(HIDPPUSBSessionToken token, int dpi) {
    const QString path = token.endpoint.path;
    const std::uint8_t slot = token.endpoint.receiverIndex;
    const auto body = [path, slot, dpi](LogitechHIDPPBackend& backend) {
        // The int handed back is the backend's answer, not an echo of dpi. Callers should take the
        // returned value as the setting and treat an empty one as no confirmation.
        return backend.writeDPIConfirmedPath(path, slot, dpi);
    };
    co_return co_await runValidatedUSBCommand<std::optional<int>>(token, body, std::nullopt);
}

QCoro::Task<std::optional<LogitechWheelStatus>> LogitechHIDPPService::readWheel(HIDPPUSBSessionToken token) {
    const QString path = token.endpoint.path;
    const std::uint8_t slot = token.endpoint.receiverIndex;
    const auto body = [path, slot](LogitechHIDPPBackend& backend) {
        return backend.readWheelPath(path, slot);
    };
    co_return co_await runValidatedUSBCommand<std::optional<LogitechWheelStatus>>(token, body, std::nullopt);
}

QCoro::Task<bool> LogitechHIDPPService::setWheelMode(HIDPPUSBSessionToken token, int mode,
                                                     std::uint8_t autoDisengage, std::uint8_t third) {
    // Rejects other modes before the token is used, so mode 0 or 3 gives false without queuing a
    // command. The same false also comes back as the fallback below, so callers cannot tell the
    // two apart.
    if (mode != 1 && mode != 2) co_return false;
    const QString path = token.endpoint.path;
    const std::uint8_t slot = token.endpoint.receiverIndex;
    const auto body = [path, slot, mode, autoDisengage, third](LogitechHIDPPBackend& backend) {
        return backend.writeWheelPath(path, slot, mode, autoDisengage, third);
    };
    co_return co_await runValidatedUSBCommand<bool>(token, body, false);
}

QCoro::Task<WheelModeSupport> LogitechHIDPPService::supportsWheelMode(HIDPPUSBSessionToken token) {
    const QString path = token.endpoint.path;
    const std::uint8_t slot = token.endpoint.receiverIndex;
    const auto body = [path, slot](LogitechHIDPPBackend& backend) {
        return backend.supportsWheelPath(path, slot);
    };
    // The fallback is a value of the enum itself, so a command that could not run reaches the
    // caller as unavailable.
    co_return co_await runValidatedUSBCommand<WheelModeSupport>(token, body, WheelModeSupport::unavailable);
}

// Polls in three steps: prepare on the queue, wait off the queue, then finish on the queue. When
// the preparation yields no context, the whole poll runs as a single queue job instead.
std::optional<DivertedCIDPollResult>
LogitechHIDPPService::pollDivertedCIDs(const LogitechUSBEndpoint& endpoint,
                                       const std::set<std::uint16_t>& cids) {
    auto worker = usbWorkers_->worker(endpoint.path);
    if (!worker) return std::nullopt;
    const std::uint64_t generation = worker->generation();
    // Taken before the preparation and held until the finish step is done, so the lock covers the
    // wait as well, during which the queue is free for other commands.
    std::unique_lock splitPhase(worker->splitPhaseReadLock());
    std::optional<LogitechHIDPPBackend::DivertedPollContext> context;
    worker->queue().sync([&] {
        // A stale generation leaves the context empty, which leads to the single-job poll below.
        // That one checks the same generation again through withValidSession.
        if (!worker->isCurrent(generation)) return;
        context = worker->backend().prepareDivertedPoll(endpoint.path, endpoint.receiverIndex, cids);
    });
    if (context) {
        // The wait touches only the session's router, never backend state: other commands of the
        // path run meanwhile.
        const DivertedCIDPollResult result = LogitechHIDPPBackend::waitDivertedPollEvent(
            worker->backend(), *context->session, context->receiverIndex, context->controlsFeatureIndex);
        worker->queue().sync([&] {
            // The session may have changed during the wait, and the outcome must not be recorded
            // in the state of a newer one. The caller gets the result in both cases.
            if (worker->isCurrent(generation))
                worker->backend().finishDivertedPoll(context->receiverKey, result);
        });
        return result;
    }
    // From here the poll is one queue job with no split phases, so the lock is given up rather
    // than held while that job waits its turn and runs.
    splitPhase.unlock();
    std::optional<DivertedCIDPollResult> result;
    worker->queue().sync([&] {
        auto polled = worker->withValidSession(generation, [&] {
            return worker->backend().pollDivertedCIDs(0, 0, endpoint.receiverIndex, cids, endpoint.path);
        });
        // Stays empty when the session was not valid, so nullopt means that no poll took place, as
        // opposed to a poll with its own result.
        if (polled) result = *polled;
    });
    return result;
}

QCoro::Task<bool> LogitechHIDPPService::resetDivertState(HIDPPUSBSessionToken token) {
    const QString path = token.endpoint.path;
    const std::uint8_t slot = token.endpoint.receiverIndex;
    const auto body = [path, slot](LogitechHIDPPBackend& backend) {
        backend.resetDivertState(path, slot);
        // The reset's own outcome is not examined: true says that the body ran, false is the
        // fallback for a command that did not.
        return true;
    };
    co_return co_await runValidatedUSBCommand<bool>(token, body, false);
}

void LogitechHIDPPService::releaseDivertedControls(const LogitechUSBEndpoint& endpoint,
                                                   const std::set<std::uint16_t>& cids) {
    auto worker = usbWorkers_->worker(endpoint.path);
    if (!worker) return;
    const std::uint64_t generation = worker->generation();
    // The job can run after this method has returned, so endpoint and cids are copied. The pointer
    // is weak because the job sits in the worker's own queue, and a strong one would let a queued
    // job keep its worker alive.
    worker->enqueue(generation, [weak = std::weak_ptr<HIDPPUSBPathWorker>(worker), endpoint, cids] {
        if (auto current = weak.lock())
            current->backend().releaseDivertedControls(endpoint.path, endpoint.receiverIndex, cids);
    });
}

// Same release as above, but the caller learns the outcome or gives up after bound. Each failure
// made here returns the full set of cids with a reason text, so the caller can treat them all as
// not confirmed.
LogitechHIDPPBackend::DivertRelease
LogitechHIDPPService::releaseDivertedControlsAndWait(const LogitechUSBEndpoint& endpoint,
                                                     const std::set<std::uint16_t>& cids,
                                                     std::chrono::milliseconds bound) {
    using Release = LogitechHIDPPBackend::DivertRelease;
    auto worker = usbWorkers_->worker(endpoint.path);
    if (!worker) return {cids, QStringLiteral("the receiver is gone")};
    // Shared with the job, so a job that runs after the wait was given up still finds a live
    // promise to set; its answer is then not read.
    auto sent = std::make_shared<std::promise<Release>>();
    auto done = sent->get_future();
    worker->enqueue(worker->generation(),
                    [weak = std::weak_ptr<HIDPPUSBPathWorker>(worker), endpoint, cids, sent] {
                        const auto current = weak.lock();
                        sent->set_value(current ? current->backend().releaseDivertedControls(
                                                      endpoint.path, endpoint.receiverIndex, cids)
                                                : Release{cids, QStringLiteral("the receiver is gone")});
                    });
    // Giving up does not withdraw the job. With a bound of 200 ms the caller gets "no answer
    // within 200 ms", yet the controls may still be released later.
    if (done.wait_for(bound) != std::future_status::ready)
        return {cids, QStringLiteral("no answer within %1 ms").arg(bound.count())};
    try {
        return done.get();
    } catch (const std::future_error&) { // the queue dropped it: the path went meanwhile
        return {cids, QStringLiteral("the receiver went meanwhile")};
    }
}

} // namespace velmora
