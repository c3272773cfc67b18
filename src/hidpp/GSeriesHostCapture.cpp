/*
 * Switches a mouse into host mode with a remapped button table and back to onboard mode, keeping
 * the ownership registry and the crash markers in step with the device. ensureCapture opens the
 * session and merges the known capture state into the request, run talks to the mouse, and the
 * outcome feeds the recovery count that may recycle the session. Ownership and marker are set
 * before the first host-mode write and given up only once the mouse is confirmed or read as
 * onboard. An interrupted capture therefore stays listed for the disable calls or, through its
 * marker, for restoreAfterCrash.
 */
#include "hidpp/GSeriesHostCapture.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "hidpp/HIDPPTrace.h"

#include <algorithm>

namespace velmora {

namespace {
// The two mode functions are sent to the onboard-profiles feature index, the count and table
// functions to the button-spy index. They mean nothing on the other index.
constexpr std::uint8_t gSeriesReadMode = 0x20;
constexpr std::uint8_t gSeriesSetMode = 0x10;
constexpr std::uint8_t gSeriesReadCount = 0x00;
constexpr std::uint8_t gSeriesReadTable = 0x30;
constexpr std::uint8_t gSeriesWriteTable = 0x40;
// Used as an exclusion test: a mouse that has this feature is reported as unsupported by run.
constexpr std::uint16_t gSeriesSpecialKeysFeature = 0x1B04;

QString gSeriesBool(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString gSeriesWhere(const LogitechUSBEndpoint& endpoint) {
    return endpoint.path + QStringLiteral(" idx=") + QString::number(endpoint.receiverIndex);
}
} // namespace

// Backend, ownership, markers and a passed-in recovery registry are borrowed and must outlive this
// object. Without a shared recovery registry the failure streaks are counted in this capture
// alone.
GSeriesHostCapture::GSeriesHostCapture(LogitechHIDPPBackend& backend,
                                       GSeriesCaptureOwnershipRegistry& ownership,
                                       GSeriesCaptureMarkerStore* markers,
                                       GSeriesSessionRecoveryRegistry* recovery)
    : backend_(backend), ownership_(ownership), markers_(markers),
      recovery_(recovery ? recovery : &ownRecovery_) {}

// Common route of query and write, which gives both the same timeout. The callback only traces an
// explicit error reply, and isQuery changes nothing but the wording of that trace.
std::optional<HIDPPReport> GSeriesHostCapture::exchange(HIDPPSession& session, std::uint8_t deviceIndex,
                                                        std::uint8_t featureIndex, std::uint8_t function,
                                                        const std::vector<std::uint8_t>& parameters,
                                                        bool isQuery) {
    return backend_.sendLongFeatureRequest(
        session, deviceIndex, featureIndex, function, parameters, requestTimeoutMs,
        [&](const HIDPPReport& reply) {
            traceHIDPP([&] {
                return (isQuery ? QStringLiteral("gseries query explicit error idx=0x")
                                : QStringLiteral("gseries write explicit error idx=0x")) +
                       hex2(featureIndex) + QStringLiteral(" fn=0x") + hex2(reply.size() > 4 ? reply[4] : 0) +
                       QStringLiteral(" raw=") + hexDump(reply.view());
            });
        });
}

// Returns exactly 16 payload bytes or nothing: a 20-byte long report minus its 4 header bytes.
// Callers depend on that size when they index the result unchecked, and applyRemapTargets requires
// it of the table.
std::optional<std::vector<std::uint8_t>> GSeriesHostCapture::query(HIDPPSession& session,
                                                                   std::uint8_t deviceIndex,
                                                                   std::uint8_t featureIndex,
                                                                   std::uint8_t function) {
    const auto reply = exchange(session, deviceIndex, featureIndex, function, {}, true);
    if (!reply || reply->size() < 20 || (*reply)[0] != hidpp::longReportID) return std::nullopt;
    return std::vector<std::uint8_t>(reply->bytes.begin() + 4, reply->bytes.begin() + 20);
}

bool GSeriesHostCapture::write(HIDPPSession& session, std::uint8_t deviceIndex, std::uint8_t featureIndex,
                               std::uint8_t function, const std::vector<std::uint8_t>& parameters) {
    // A returned report counts as the acknowledgement; its content is not compared with what was
    // written.
    return exchange(session, deviceIndex, featureIndex, function, parameters, false).has_value();
}

std::optional<std::uint8_t> GSeriesHostCapture::featureIndex(HIDPPSession& session,
                                                             const LogitechUSBEndpoint& endpoint,
                                                             std::uint16_t featureID, bool useCache,
                                                             bool& notPresent) {
    // Cleared first because run passes the same flag to several lookups. It becomes true only when
    // the backend reports the feature as absent, so an empty result with the flag still false
    // means that no usable answer came.
    notPresent = false;
    const auto absent = [&] { notPresent = true; };
    // The special-keys lookup is asked afresh each time: a gaming mouse may gain it with new firmware.
    if (!useCache)
        return backend_.queryFeatureIndex(session, endpoint.receiverIndex, featureID, false, {}, absent);
    // Its indexes address the mode and remap writes.
    return backend_.cachedFeatureIndex(session, endpoint.path, endpoint.receiverIndex, featureID,
                                       FeatureIndexUse::write, {}, absent);
}

// The ownership lock covers only the registry change and is dropped before the marker store is
// called. The marker is cleared even if the registry ignored the release because the owner has
// moved to another endpoint.
void GSeriesHostCapture::release(const QString& ownershipID, const LogitechUSBEndpoint& endpoint) {
    {
        std::lock_guard guard(ownership_.lock);
        ownership_.release(ownershipID, endpoint);
    }
    if (markers_) markers_->clear(ownershipID, endpoint);
}

bool GSeriesHostCapture::setOnboard(HIDPPSession& session, const Request& request, std::uint8_t modeIndex) {
    const bool ok = write(session, request.endpoint.receiverIndex, modeIndex, gSeriesSetMode, {onboardMode});
    // Bookkeeping goes only after the write was acknowledged. After a failed write the entry and
    // marker stay, so a later restore can try again.
    if (ok) release(request.ownershipID, request.endpoint);
    return ok;
}

GSeriesCaptureResult GSeriesHostCapture::restoreTail(HIDPPSession& session, const Request& request,
                                                     std::uint8_t modeIndex, bool captured,
                                                     const QString& text) {
    const bool ok = setOnboard(session, request, modeIndex);
    traceHIDPP(
        [&] { return text + gSeriesWhere(request.endpoint) + QStringLiteral(" ok=") + gSeriesBool(ok); });
    // A successful restore ends the capture, so even a mouse that was captured before reports
    // transientFailure here. activeNeedsRetry is kept for a captured mouse that could not be
    // switched back and may still be in host mode.
    if (ok) return GSeriesCaptureResult::transientFailure;
    return captured ? GSeriesCaptureResult::activeNeedsRetry : GSeriesCaptureResult::transientFailure;
}

GSeriesCaptureResult GSeriesHostCapture::ensureCapture(const Request& request) {
    // A command that is already outdated stops before the session is opened and leaves the
    // recovery count alone.
    if (!backend_.commandStillValid()) return GSeriesCaptureResult::transientFailure;
    // Either source is enough: the caller's own flag, or an entry left in the registry by an
    // earlier attempt that the caller saw fail.
    bool captured = request.wasActive;
    {
        std::lock_guard guard(ownership_.lock);
        captured = captured || ownership_.hasEntry(request.ownershipID);
    }
    const auto opened = backend_.acquireSession(request.endpoint.path);
    // Without a session nothing was tried, so this does not count towards a recycle.
    if (!opened)
        return captured ? GSeriesCaptureResult::activeNeedsRetry : GSeriesCaptureResult::transientFailure;
    // run reads the capture state from wasActive alone, so the merged value has to travel in a
    // copy of the request.
    Request effective = request;
    effective.wasActive = captured;
    const GSeriesCaptureResult result = run(*opened->ioSession, effective);
    // The second unsuccessful outcome in a row for this path and index recycles the session. The
    // result is still returned unchanged, so the caller's retry handling does not depend on the
    // recycle.
    if (recovery_->recordCaptureOutcome(result, request.endpoint.path, request.endpoint.receiverIndex))
        backend_.recycleSession(request.endpoint.path, QStringLiteral("gseries unresponsive"));
    return result;
}

GSeriesCaptureResult GSeriesHostCapture::run(HIDPPSession& session, const Request& request) {
    using R = GSeriesCaptureResult;
    const bool captured = request.wasActive;
    const LogitechUSBEndpoint& endpoint = request.endpoint;
    const std::uint8_t slot = endpoint.receiverIndex;
    const QString model = request.model.value_or(QStringLiteral("unknown"));
    // Answer for failures that say nothing about the mouse's mode: a known capture is kept for a
    // retry, otherwise nothing is claimed.
    const R retryOrTransient = captured ? R::activeNeedsRetry : R::transientFailure;

    bool notPresent = false;
    const auto modeIndex = featureIndex(session, endpoint, onboardProfilesFeature, true, notPresent);
    // Without this index no onboard write can be sent. A captured mouse therefore stays
    // activeNeedsRetry even when the feature is reported absent.
    if (!modeIndex)
        return captured ? R::activeNeedsRetry : (notPresent ? R::unsupported : R::transientFailure);

    const auto spyIndex = featureIndex(session, endpoint, buttonSpyFeature, true, notPresent);
    // A lookup without an answer is not proof of absence and leads to a retry. If the feature is
    // really absent, a captured mouse must first go back to onboard mode, and unsupported is
    // reported only once that write succeeded.
    if (!spyIndex) {
        if (!notPresent) return retryOrTransient;
        if (!captured) return R::unsupported;
        return setOnboard(session, request, *modeIndex) ? R::unsupported : R::activeNeedsRetry;
    }

    const auto specialKeys = featureIndex(session, endpoint, gSeriesSpecialKeysFeature, false, notPresent);
    // The test is reversed here: finding the feature rules the mouse out, and only a confirmed
    // absence lets the capture go on. No answer cannot settle that, hence the check after this
    // block.
    if (specialKeys) {
        if (!captured) return R::unsupported;
        return setOnboard(session, request, *modeIndex) ? R::unsupported : R::activeNeedsRetry;
    }
    if (!notPresent) return retryOrTransient;

    const auto modeReply = query(session, slot, *modeIndex, gSeriesReadMode);
    // A failed read leaves mode empty, which equals neither onboardMode nor hostMode. The checks
    // below then treat the mouse as possibly in host mode, and a capture that goes ahead writes
    // the mode again.
    const std::optional<std::uint8_t> mode = modeReply ? std::optional((*modeReply)[0]) : std::nullopt;
    const auto countReply = query(session, slot, *spyIndex, gSeriesReadCount);
    if (!countReply) {
        // The mouse is already onboard, so no write is needed. Any entry or marker is outdated and
        // is dropped.
        if (mode == onboardMode) {
            release(request.ownershipID, endpoint);
            return R::transientFailure;
        }
        // A restore is sent if the mouse is in host mode or known as captured. With an unread mode
        // and no capture on record, nothing is written.
        if (mode == hostMode || captured)
            return restoreTail(session, request, *modeIndex, captured,
                               QStringLiteral("gseries 按钮数量读取失败，恢复 onboard path="));
        return R::transientFailure;
    }
    const int count = (*countReply)[0];

    // Equal size plus every id from 0 to count - 1 means the keys are exactly that range. With a
    // count of 3 and targets for 0, 1 and 3 the sizes agree, but id 2 is missing and the layout is
    // refused.
    bool fits = count >= 1 && count <= 16 && static_cast<int>(request.remapTargets.size()) == count;
    for (int id = 0; fits && id < count; ++id)
        fits = request.remapTargets.count(id) > 0;
    if (!fits) {
        traceHIDPP([&] {
            QStringList ids;
            for (const auto& [id, target] : request.remapTargets)
                ids << QString::number(id);
            return QStringLiteral("gseries profile/硬件按钮数量不匹配 model=") + model +
                   QStringLiteral(" path=") + gSeriesWhere(endpoint) + QStringLiteral(" profileIDs=[") +
                   ids.join(QStringLiteral(", ")) + QStringLiteral("] hardwareCount=") +
                   QString::number(count);
        });
        if (mode == onboardMode) {
            release(request.ownershipID, endpoint);
            return R::unsupported;
        }
        // Also sent when the mode could not be read or the mouse is in host mode without a known
        // capture. unsupported is final only after this write succeeds; otherwise the result asks
        // for another attempt.
        const bool ok = setOnboard(session, request, *modeIndex);
        traceHIDPP([&] {
            return QStringLiteral("gseries 布局不匹配，恢复 onboard path=") + gSeriesWhere(endpoint) +
                   QStringLiteral(" ok=") + gSeriesBool(ok);
        });
        return ok ? R::unsupported : retryOrTransient;
    }

    // Nothing to rewrite for a capture that still holds. A mouse in host mode without a recorded
    // capture goes on, because its remap table was not confirmed by this owner, and force rewrites
    // the table in any case.
    if (!request.force && mode == hostMode && captured) return R::active;

    // From here the mouse may leave onboard mode. Own it and mark it first: a stale command, a failed
    // restore or a crash then still leaves an entry for the retry, the exit restore or the next start.
    {
        std::lock_guard guard(ownership_.lock);
        ownership_.record(request.ownershipID, endpoint);
    }
    // The identity costs extra requests, so it is read only when a new marker is needed. It is
    // stored before the mode write, which lets restoreMarked check after a crash that the same
    // device is on the path.
    if (markers_ && !markers_->contains(request.ownershipID, endpoint))
        markers_->mark(request.ownershipID, endpoint, identify(session, endpoint));
    // A mouse already in host mode skips the mode write and only gets its table renewed. A failed
    // write may still have reached the mouse, so it is followed by an onboard write.
    if (mode != hostMode && !write(session, slot, *modeIndex, gSeriesSetMode, {hostMode}))
        return restoreTail(session, request, *modeIndex, captured,
                           QStringLiteral("gseries 切 host 失败，恢复 onboard path="));

    // The table is read, changed and written back whole, so entries without a target keep the
    // values the device reported.
    const auto table = query(session, slot, *spyIndex, gSeriesReadTable);
    const auto newTable = table ? applyRemapTargets(request.remapTargets, *table) : std::nullopt;
    if (!newTable)
        return restoreTail(session, request, *modeIndex, captured,
                           QStringLiteral("gseries remap 表读取/变换失败，恢复 onboard path="));
    if (!write(session, slot, *spyIndex, gSeriesWriteTable, *newTable))
        return restoreTail(session, request, *modeIndex, captured,
                           QStringLiteral("gseries setRemapping 失败，恢复 onboard path="));

    // The command became outdated while the writes were under way. The mouse is in host mode by
    // now and no restore is sent here; the entry and marker made above stay behind so that a retry
    // or a later restore finds it.
    if (!backend_.commandStillValid()) return R::transientFailure;
    QStringList targets;
    for (const auto& [id, target] : request.remapTargets)
        targets << QString::number(id) + QStringLiteral(": ") + QString::number(target);
    logInfo(QStringLiteral("🎮 [GSeries] host 模式捕获已启用 model=") + model + QStringLiteral(" path=") +
            gSeriesWhere(endpoint) + QStringLiteral(" targets=[") + targets.join(QStringLiteral(", ")) +
            QStringLiteral("]"));
    return R::active;
}

// Every part is optional: without node information the product id keeps its default, and without a
// usable reply the unit id stays empty. restoreMarked takes both cases into account.
GSeriesCaptureMarkerStore::DeviceIdentity GSeriesHostCapture::identify(HIDPPSession& session,
                                                                       const LogitechUSBEndpoint& endpoint) {
    GSeriesCaptureMarkerStore::DeviceIdentity identity;
    if (const auto node = backend_.nodeInfo(endpoint.path)) identity.productID = node->productID;
    bool notPresent = false;
    const auto index = featureIndex(session, endpoint, deviceInformationFeature, true, notPresent);
    // The reply holds 16 bytes, so the range below is within bounds. Unit bytes 12 34 AB CD become
    // the text "1234abcd".
    const auto info = index ? query(session, endpoint.receiverIndex, *index, 0x00) : std::nullopt;
    // Bytes 1-4 of the device information are its unit id; all zero means the device has none.
    if (info && std::any_of(info->begin() + 1, info->begin() + 5, [](std::uint8_t b) { return b != 0; }))
        identity.unitID =
            QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(info->data() + 1), 4).toHex());
    return identity;
}

// Used outside run, so it looks up the mode index itself. If the lookup or the write fails, entry
// and marker are kept and the result is false.
bool GSeriesHostCapture::writeOnboard(HIDPPSession& session, const LogitechUSBEndpoint& endpoint,
                                      const QString& ownershipID) {
    bool notPresent = false;
    const auto modeIndex = featureIndex(session, endpoint, onboardProfilesFeature, true, notPresent);
    const bool ok =
        modeIndex && write(session, endpoint.receiverIndex, *modeIndex, gSeriesSetMode, {onboardMode});
    if (ok) release(ownershipID, endpoint);
    logInfo(QStringLiteral("🎮 [GSeries] 恢复 onboard path=") + gSeriesWhere(endpoint) +
            QStringLiteral(" ok=") + gSeriesBool(ok));
    return ok;
}

bool GSeriesHostCapture::restoreOnboard(const LogitechUSBEndpoint& endpoint, const QString& ownershipID) {
    // Without a session nothing is released, so the capture remains listed for a later attempt.
    if (const auto opened = backend_.acquireSession(endpoint.path))
        return writeOnboard(*opened->ioSession, endpoint, ownershipID);
    logInfo(QStringLiteral("🎮 [GSeries] 恢复 onboard path=") + gSeriesWhere(endpoint) +
            QStringLiteral(" ok=false"));
    return false;
}

bool GSeriesHostCapture::restoreMarked(const GSeriesCaptureMarkerStore::Entry& entry) {
    // Gives up a marker for good without touching the mouse. It returns false so that
    // restoreAfterCrash does not count the entry as restored.
    const auto drop = [&](const QString& why) {
        logWarning(QStringLiteral("🎮 [GSeries] crash marker dropped, nothing written (") + why +
                   QStringLiteral(") path=") + gSeriesWhere(entry.endpoint) + QStringLiteral(" device=") +
                   entry.ownershipID);
        if (markers_) markers_->clear(entry.ownershipID, entry.endpoint);
        return false;
    };
    // Checked before opening a session, since a marker without a product id could not be compared
    // with any device.
    if (entry.identity.productID == 0) return drop(QStringLiteral("marker names no device"));
    const auto opened = backend_.acquireSession(entry.endpoint.path);
    // Unlike a mismatch, an unreachable path proves nothing about the device, so the marker is
    // kept for another start.
    if (!opened) {
        logInfo(QStringLiteral("🎮 [GSeries] 恢复 onboard path=") + gSeriesWhere(entry.endpoint) +
                QStringLiteral(" ok=false"));
        return false;
    }
    const auto found = identify(*opened->ioSession, entry.endpoint);
    // The product id must always agree. The unit id is compared only if the marker holds one;
    // otherwise the product id alone decides.
    if (found.productID != entry.identity.productID ||
        (!entry.identity.unitID.isEmpty() && found.unitID != entry.identity.unitID))
        return drop(QStringLiteral("another device on the path"));
    return writeOnboard(*opened->ioSession, entry.endpoint, entry.ownershipID);
}

void GSeriesHostCapture::restoreEntries(const std::vector<GSeriesCaptureOwnershipRegistry::Entry>& entries,
                                        std::optional<double> deadline) {
    for (const auto& entry : entries) {
        // The deadline is checked between entries and does not cut short a restore already begun.
        // With a budget of 2.0 from uptime 100.0, an entry reached at 101.9 is still tried, while
        // one reached at 102.0 is only logged. Skipped entries keep their ownership and marker.
        if (deadline && backend_.clock().uptime() >= *deadline) {
            logWarning(QStringLiteral("🎮 [GSeries] exit restore out of time; left for next start path=") +
                       gSeriesWhere(entry.endpoint));
            continue;
        }
        restoreOnboard(entry.endpoint, entry.ownershipID);
    }
}

void GSeriesHostCapture::disableAllGSeriesCapture(double budgetSeconds) {
    std::vector<GSeriesCaptureOwnershipRegistry::Entry> entries;
    {
        // The list is copied and the lock dropped before restoring, because each successful
        // restore takes the same non-recursive mutex in release. Holding it across restoreEntries
        // would deadlock.
        std::lock_guard guard(ownership_.lock);
        entries = ownership_.entries();
    }
    restoreEntries(entries, backend_.clock().uptime() + budgetSeconds);
}

void GSeriesHostCapture::disableGSeriesCapture(const QString& path) {
    std::vector<GSeriesCaptureOwnershipRegistry::Entry> entries;
    {
        // Same copy-then-unlock order as above, limited to the captures on this path.
        std::lock_guard guard(ownership_.lock);
        for (const auto& entry : ownership_.entries())
            if (entry.endpoint.path == path) entries.push_back(entry);
    }
    // No deadline here: each capture on the path gets its attempt, however long the earlier ones
    // take.
    restoreEntries(entries, std::nullopt);
}

int GSeriesHostCapture::restoreAfterCrash() {
    // Without a marker store there is no record of an earlier run to restore from.
    if (!markers_) return 0;
    int restored = 0;
    // Only acknowledged onboard writes are counted. Dropped markers and devices that could not be
    // opened or written are left out of the number.
    for (const auto& entry : markers_->entries())
        if (restoreMarked(entry)) ++restored; // a restore clears its own marker
    return restored;
}

} // namespace velmora
