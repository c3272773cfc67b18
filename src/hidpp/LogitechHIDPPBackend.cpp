/*
 * Opens and caches one HID++ session per path and keeps the bookkeeping that must disappear with
 * it. acquireSession hands out the cached session or opens one under a generation number, which
 * goes out with its reports and close notice and is what tokens are checked against. Invalidating,
 * recycling, resetting and idle sweeping all close through the private closeSession, which drops
 * the path's session state before it shuts the session down, and differ in what else they forget.
 * Path candidates are cached separately, per vendor and product.
 */
#include "hidpp/LogitechHIDPPBackend.h"

#include "core_kit/Clock.h"
#include "hidpp/HIDPPDiscovery.h"
#include "hidpp/HIDPPTrace.h"
#include "platform/HIDPPNodeDirectory.h"
#include "platform/HIDPPTransport.h"

#include <atomic>

namespace velmora {

// The generation is part of the key, so the same endpoint starts with fresh state when its path is
// reopened under a new number.
bool HIDPPReceiverOnlineEventDeduplicator::Key::operator<(const Key& other) const {
    return std::tie(endpoint.transportRegistryID, endpoint.path, endpoint.receiverIndex, generation) <
           std::tie(other.endpoint.transportRegistryID, other.endpoint.path, other.endpoint.receiverIndex,
                    other.generation);
}

// Two keys, 0x404A and 0x4063, share the value 0xB013, so the map cannot be inverted.
const std::map<int, int> LogitechHIDPPBackend::hidpp1WPIDToPIDMap{
    {0xB610, 0xB034}, {0x4069, 0xB019}, {0x4090, 0xB025},
    {0x406A, 0xB01A}, {0x404A, 0xB013}, {0x4063, 0xB013},
};

// The environment's pointers are borrowed and must stay valid while the backend uses them. Passing
// a drain lets several backends count their closing sessions together; null gives this one its
// own.
LogitechHIDPPBackend::LogitechHIDPPBackend(Environment environment,
                                           std::optional<std::uint64_t> fixedSessionGeneration,
                                           std::shared_ptr<HIDPPUSBSessionDrain> drain)
    : environment_(environment), fixedSessionGeneration_(fixedSessionGeneration), drain_(std::move(drain)) {
    Q_ASSERT(environment_.directory && environment_.clock && environment_.waitClock);
    if (!drain_) drain_ = std::make_shared<HIDPPUSBSessionDrain>();
}

// The handler is dropped first, so nothing calls back into the owner while the backend is being
// torn down.
LogitechHIDPPBackend::~LogitechHIDPPBackend() {
    sessionClosedHandler_ = nullptr;
    for (const QString& path : sessionPaths())
        closeSession(path, {}, false);
    controlsStateByReceiver.clear();
}

// Numbers are written in decimal: path p, device 1 and feature 0x1000 give p|1|4096.
// forgetPathState relies on the path and its bar coming first.
QString LogitechHIDPPBackend::featureIndexCacheKey(const QString& path, std::uint8_t deviceIndex,
                                                   std::uint16_t featureID) {
    return path + QLatin1Char('|') + QString::number(deviceIndex) + QLatin1Char('|') +
           QString::number(featureID);
}

// Returns copies, so a caller can close sessions, which erases map entries, while it walks the
// list.
std::vector<QString> LogitechHIDPPBackend::sessionPaths() const {
    std::vector<QString> paths;
    for (const auto& [path, session] : deviceSessionByPath_)
        paths.push_back(path);
    return paths;
}

// The sweep runs before the lookup, so a session idle for too long is closed and reopened rather
// than reused. The result is a copy that shares ioSession with the cache; changes to its other
// fields do not reach the cached entry.
std::optional<LogitechHIDPPBackend::HIDDeviceSession>
LogitechHIDPPBackend::acquireSession(const QString& path) {
    sweepIdleSessions();
    const double now = clock().uptime();
    if (auto it = deviceSessionByPath_.find(path); it != deviceSessionByPath_.end()) {
        it->second.lastUsedAt = now;
        traceHIDPP([&] { return QStringLiteral("session reused path=") + path; });
        return it->second;
    }
    // The guard is asked only before a new open; a session already cached is handed out without
    // it.
    if (pathGuard_ && !pathGuard_(path)) {
        traceHIDPP(
            [&] { return QStringLiteral("session open deferred, path held by its worker path=") + path; });
        return std::nullopt;
    }
    std::unique_ptr<HIDPPTransport> transport = environment_.directory->open(path);
    if (!transport) {
        traceHIDPP([&] { return QStringLiteral("session open failed path=") + path; });
        return std::nullopt;
    }
    // A fixed generation is given to every session this backend opens; otherwise the counter
    // advances with each attempt that got a transport, even if the session then fails to open. The
    // number is entered before the open and withdrawn on failure.
    const std::uint64_t generation =
        fixedSessionGeneration_ ? *fixedSessionGeneration_ : nextSessionGeneration_++;
    sessionGenerationByPath_[path] = generation;
    HIDPPFrameRouter::ReportObserver observer;
    if (reportHandler_) {
        // The handler is captured by value, so a handler set later applies only to sessions opened
        // after that.
        observer = [handler = reportHandler_, path, generation](ReportBytes report) {
            handler(path, generation, report);
        };
    }
    auto session = HIDPPSession::open(std::move(transport), path, generation, *environment_.waitClock,
                                      std::move(observer));
    if (!session) {
        sessionGenerationByPath_.erase(path);
        traceHIDPP([&] { return QStringLiteral("session IOKitHIDPPSession init failed path=") + path; });
        return std::nullopt;
    }
    HIDDeviceSession cached{path, generation, std::move(session), now, std::nullopt, {}};
    deviceSessionByPath_[path] = cached;
    traceHIDPP([&] { return QStringLiteral("session opened path=") + path; });
    return cached;
}

// Closes sessions unused for longer than the timeout, sparing those a diverted-button poll has
// active and those with a registered receiver endpoint, since such users may wait long without
// acquiring the session again.
void LogitechHIDPPBackend::sweepIdleSessions() {
    std::set<QString> inUseByPoll;
    for (const auto& [key, state] : controlsStateByReceiver) {
        if (state.activeSessionPath) inUseByPoll.insert(*state.activeSessionPath);
    }
    const double now = clock().uptime();
    std::vector<QString> idle;
    for (const auto& [path, session] : deviceSessionByPath_) {
        // The limit itself still counts as in use: with the default of 30 s, a session last used
        // at 100 survives at 130 and goes just after.
        if (now - session.lastUsedAt <= deviceSessionIdleTimeout || inUseByPoll.count(path)) continue;
        auto monitors = receiverOnlineMonitorEndpointsByPath_.find(path);
        if (monitors != receiverOnlineMonitorEndpointsByPath_.end() && !monitors->second.empty()) continue;
        traceHIDPP([&] { return QStringLiteral("session idle-closed path=") + path; });
        idle.push_back(path);
    }
    // An idle close is not a failure: the path's worker (maybe running this very command) stays.
    for (const QString& path : idle)
        closeSession(path, {}, false);
}

bool LogitechHIDPPBackend::closeSession(const QString& path, std::function<void()> completion) {
    return closeSession(path, std::move(completion), true);
}

// Gives false when the path has no session, and then the completion is never run; closeAllSessions
// depends on that. All state of the path's session is erased before any callback can run, so a
// callback that looks the path up finds it closed and may open it again.
bool LogitechHIDPPBackend::closeSession(const QString& path, std::function<void()> completion,
                                        bool tellService) {
    auto it = deviceSessionByPath_.find(path);
    if (it == deviceSessionByPath_.end()) return false;
    HIDDeviceSession closed = std::move(it->second);
    deviceSessionByPath_.erase(it);
    sessionGenerationByPath_.erase(path);
    receiverOnlineMonitorEndpointsByPath_.erase(path);
    std::erase_if(deduplicator_.stateByKey,
                  [&](const auto& entry) { return entry.first.generation == closed.generation; });
    // Counted before invalidate is called, because its callback could otherwise report the end of
    // an invalidation that had not been begun. The callback holds the drain weakly, so a slow
    // close does not keep it alive.
    drain_->beginInvalidation();
    auto once = std::make_shared<HIDPPUSBOnce>();
    std::weak_ptr<HIDPPUSBSessionDrain> drain = drain_;
    closed.ioSession->invalidate([once, drain, completion = std::move(completion)] {
        once->finishOnce(drain);
        if (completion) completion();
    });
    if (tellService && sessionClosedHandler_) sessionClosedHandler_(path, closed.generation);
    return true;
}

// The candidate cache is keyed by vendor and product, not by path, so it is emptied whole. The bar
// in the prefix keeps path p1 from also clearing the entries of p10.
void LogitechHIDPPBackend::forgetPathState(const QString& path) {
    enumeratedPathCandidateCacheByVIDPID_.clear();
    const QString prefix = path + QLatin1Char('|');
    std::erase_if(cachedHIDPP20FeatureIndex,
                  [&](const auto& entry) { return entry.first.startsWith(prefix); });
}

// For a session that failed: closes it and starts a five-second cooldown on the path and on each
// receiver state that used or preferred it. Without an open session nothing happens, not even the
// cooldown. The cooldown is only recorded here; acquireSession does not look at it.
void LogitechHIDPPBackend::invalidateSession(const QString& path) {
    if (!closeSession(path, {})) return;
    const double cooldownUntil = clock().uptime() + 5.0;
    pathCooldownUntilByPath[path] = cooldownUntil;
    for (auto& [key, state] : controlsStateByReceiver) {
        // An empty optional compares unequal to any path, so a state with neither path set is
        // skipped.
        if (state.activeSessionPath != path && state.preferredPath != path) continue;
        state.activeSessionPath.reset();
        state.activeSessionDivertCIDs.reset();
        state.activeSessionControlsFeatureIndex.reset();
        state.preferredPath.reset();
        state.cooldownUntil = cooldownUntil;
    }
    forgetPathState(path);
    traceHIDPP(
        [&] { return QStringLiteral("session invalidated path=") + path + QStringLiteral(" cooldown=5s"); });
}

// Same clean-up as invalidateSession but without a cooldown, so the path can be reopened at once.
// Failure counts and cooldowns already running are kept.
void LogitechHIDPPBackend::recycleSession(const QString& path, const QString& reason) {
    if (!closeSession(path, {})) return;
    for (auto& [key, state] : controlsStateByReceiver) {
        if (state.activeSessionPath != path && state.preferredPath != path) continue;
        state.activeSessionPath.reset();
        state.activeSessionDivertCIDs.reset();
        state.activeSessionControlsFeatureIndex.reset();
        state.preferredPath.reset();
    }
    forgetPathState(path);
    traceHIDPP([&] {
        return QStringLiteral("session recycled path=") + path + QStringLiteral(" reason=") + reason;
    });
}

// With no session open the completion runs before this returns; otherwise it runs on whichever
// thread finishes the last close.
void LogitechHIDPPBackend::closeAllSessions(std::function<void()> completion) {
    const std::vector<QString> paths = sessionPaths();
    if (paths.empty()) {
        if (completion) completion();
        return;
    }
    // A countdown in place of a dispatch group: the last close to finish runs the completion.
    auto remaining = std::make_shared<std::atomic<std::size_t>>(paths.size());
    // fetch_sub returns the value before the subtraction: with three paths the calls see 3, 2 and
    // 1, and the one that sees 1 runs the completion.
    auto leave = [remaining, completion = std::move(completion)] {
        if (remaining->fetch_sub(1) == 1 && completion) completion();
    };
    for (const QString& path : paths) {
        // A path may have been closed meanwhile, for instance by the session-closed handler; it
        // must still be counted off or the completion would never run.
        if (!closeSession(path, leave)) leave();
    }
}

// Returns the backend to an empty state, keeping its handlers, path guard and generation counter.
// As the counter goes on, a number it issued before the reset is not issued again.
void LogitechHIDPPBackend::resetSessions(std::function<void()> completion) {
    enumeratedPathCandidateCacheByVIDPID_.clear();
    std::weak_ptr<HIDPPUSBSessionDrain> weakDrain = drain_;
    // After these sessions have closed, the completion still waits on the drain, which may also be
    // counting closes begun earlier or by other backends sharing it. If the drain is gone by then,
    // the completion runs directly.
    closeAllSessions([weakDrain, completion = std::move(completion)] {
        auto drain = weakDrain.lock();
        if (!drain) {
            if (completion) completion();
            return;
        }
        drain->wait(completion);
    });
    // Cleared at once, without waiting for the closes. closeAllSessions can call back before it
    // returns, so the completion must not count on these maps being empty.
    controlsStateByReceiver.clear();
    preferredBatteryPathByReceiver.clear();
    preferredBatteryPathFailureCountByReceiver.clear();
    cachedHIDPP20FeatureIndex.clear();
    batteryStrategyByPathKey.clear();
    unifiedFailureCountByPathKey.clear();
    batteryDowngradedRoundsByPathKey.clear();
    loggedHIDPP1WPIDSignatures.clear();
    lastWriteFailureLogAtByFeatureKey.clear();
    pathCooldownUntilByPath.clear();
    sessionGenerationByPath_.clear();
    receiverOnlineMonitorEndpointsByPath_.clear();
    deduplicator_ = HIDPPReceiverOnlineEventDeduplicator{};
}

// The token must match both the path's current generation and the whole endpoint registered for
// its slot. Closing a session erases both records, so its tokens fail from then on, and a reopened
// path needs its endpoint registered again.
bool LogitechHIDPPBackend::isSessionTokenValid(const HIDPPUSBSessionToken& token) const {
    const auto generation = sessionGeneration(token.endpoint.path);
    if (!generation || *generation != token.generation) return false;
    const auto endpoint = receiverOnlineEndpoint(token.endpoint.path, token.endpoint.receiverIndex);
    return endpoint && *endpoint == token.endpoint;
}

// Replaces what the slot held before. The entry also protects the path's session from the idle
// sweep until it is removed or the session closes.
void LogitechHIDPPBackend::registerReceiverOnlineEndpoint(const LogitechUSBEndpoint& endpoint) {
    receiverOnlineMonitorEndpointsByPath_[endpoint.path][endpoint.receiverIndex] = endpoint;
}

std::optional<LogitechUSBEndpoint> LogitechHIDPPBackend::receiverOnlineEndpoint(const QString& path,
                                                                                std::uint8_t slot) const {
    auto monitors = receiverOnlineMonitorEndpointsByPath_.find(path);
    if (monitors == receiverOnlineMonitorEndpointsByPath_.end()) return std::nullopt;
    auto endpoint = monitors->second.find(slot);
    if (endpoint == monitors->second.end()) return std::nullopt;
    return endpoint->second;
}

std::optional<std::uint64_t> LogitechHIDPPBackend::sessionGeneration(const QString& path) const {
    auto it = sessionGenerationByPath_.find(path);
    if (it == sessionGenerationByPath_.end()) return std::nullopt;
    return it->second;
}

// Gives nullopt rather than an empty list. A refresh skips the cached answer but stores the new
// one for later calls.
std::optional<std::vector<LogitechHIDPPPathCandidate>>
LogitechHIDPPBackend::enumeratePathCandidates(int vendorID, int productID, bool refresh) {
    const QString key = QString::number(vendorID) + QLatin1Char(':') + QString::number(productID);
    if (!refresh) {
        if (auto cached = enumeratedPathCandidateCacheByVIDPID_.find(key);
            cached != enumeratedPathCandidateCacheByVIDPID_.end()) {
            return cached->second;
        }
    }
    auto candidates = enumerateHIDPPPathCandidates(*environment_.directory, vendorID, productID);
    // An empty result is not cached, so the next call searches again and a device plugged in later
    // is found.
    if (candidates.empty()) {
        enumeratedPathCandidateCacheByVIDPID_.erase(key);
        return std::nullopt;
    }
    enumeratedPathCandidateCacheByVIDPID_[key] = candidates;
    return candidates;
}

std::optional<std::vector<QString>> LogitechHIDPPBackend::enumeratePaths(int vendorID, int productID,
                                                                         bool refresh) {
    const auto candidates = enumeratePathCandidates(vendorID, productID, refresh);
    if (!candidates) return std::nullopt;
    std::vector<QString> paths;
    for (const auto& candidate : *candidates)
        paths.push_back(candidate.path);
    return paths;
}

std::optional<HIDPPNodeInfo> LogitechHIDPPBackend::nodeInfo(const QString& path) const {
    if (!environment_.directory) return std::nullopt;
    for (HIDPPNodeInfo& info : environment_.directory->nodes(0, 0))
        if (info.path == path) return std::move(info);
    return std::nullopt;
}

} // namespace velmora
