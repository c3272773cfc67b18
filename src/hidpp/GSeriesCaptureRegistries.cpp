/*
 * Keeps the bookkeeping for host-mode capture and turns profile buttons into bytes for the remap
 * table. The ownership registry maps an owner to its endpoint in two maps that are released
 * together, and it relies on callers holding its lock, while the recovery registry takes its own
 * mutex on each call. On the layout side, semanticForSlotName classifies a slot, fromButtons
 * builds the targets from it, and applyRemapTargets later writes those targets into a table read
 * from the device.
 */
#include "hidpp/GSeriesCaptureRegistries.h"

#include <set>

namespace velmora {

QString gSeriesCaptureResultName(GSeriesCaptureResult result) {
    switch (result) {
    case GSeriesCaptureResult::active:
        return QStringLiteral("active");
    case GSeriesCaptureResult::activeNeedsRetry:
        return QStringLiteral("activeNeedsRetry");
    case GSeriesCaptureResult::unsupported:
        return QStringLiteral("unsupported");
    case GSeriesCaptureResult::transientFailure:
        return QStringLiteral("transientFailure");
    }
    // Reached only for a value outside the enumerators; the caller then gets a null QString.
    return {};
}

void GSeriesCaptureOwnershipRegistry::record(const QString& ownershipID,
                                             const LogitechUSBEndpoint& endpoint) {
    // The first record for an owner also makes its endpoint the authoritative one. Later records
    // keep that endpoint whatever they pass in, until an update or a release. With A recorded on
    // P1 and then updated to P2, a late record(A, P1) still stores P2.
    const auto authoritative = authoritativeEndpointByOwnershipID_.find(ownershipID);
    const LogitechUSBEndpoint chosen =
        authoritative != authoritativeEndpointByOwnershipID_.end() ? authoritative->second : endpoint;
    authoritativeEndpointByOwnershipID_[ownershipID] = chosen;
    entryByOwnershipID_[ownershipID] = Entry{ownershipID, chosen};
}

void GSeriesCaptureOwnershipRegistry::updateAuthoritativeEndpoint(const LogitechUSBEndpoint& endpoint,
                                                                  const QString& ownershipID) {
    // This also works for an owner without an entry. It does not make that owner a holder of
    // capture, but its next record will land on this endpoint.
    authoritativeEndpointByOwnershipID_[ownershipID] = endpoint;
    if (auto it = entryByOwnershipID_.find(ownershipID); it != entryByOwnershipID_.end())
        it->second = Entry{ownershipID, endpoint};
}

void GSeriesCaptureOwnershipRegistry::release(const QString& ownershipID,
                                              const LogitechUSBEndpoint& endpoint) {
    const auto authoritative = authoritativeEndpointByOwnershipID_.find(ownershipID);
    // A late release for an endpoint the owner has since left must not drop the current capture.
    // When the endpoints match, both maps are erased together, so the next record is free to
    // choose a new endpoint.
    if (authoritative == authoritativeEndpointByOwnershipID_.end() || !(authoritative->second == endpoint))
        return;
    authoritativeEndpointByOwnershipID_.erase(authoritative);
    entryByOwnershipID_.erase(ownershipID);
}

std::optional<GSeriesCaptureOwnershipRegistry::Entry>
GSeriesCaptureOwnershipRegistry::entry(const QString& ownershipID) const {
    if (auto it = entryByOwnershipID_.find(ownershipID); it != entryByOwnershipID_.end()) return it->second;
    return std::nullopt;
}

std::vector<GSeriesCaptureOwnershipRegistry::Entry> GSeriesCaptureOwnershipRegistry::entries() const {
    // Entries are copied in ownership ID order, so a caller can drop the lock and walk the result
    // while releases change the maps.
    std::vector<Entry> out;
    for (const auto& [id, entry] : entryByOwnershipID_)
        out.push_back(entry);
    return out;
}

std::optional<QUuid> GSeriesInvalidLayoutRestoreRegistry::beginRequest(const QString& deviceID) {
    // A second request for the same device is refused until the first one is finished or
    // forgotten.
    if (hasPendingRequest(deviceID)) return std::nullopt;
    const QUuid id = QUuid::createUuid();
    requestIDByDeviceID_[deviceID] = id;
    return id;
}

bool GSeriesInvalidLayoutRestoreRegistry::finishRequest(const QString& deviceID, const QUuid& requestID) {
    const auto it = requestIDByDeviceID_.find(deviceID);
    // The id has to match as well as the device. If a request was forgotten and another begun, the
    // late answer to the old one returns false and leaves the newer one pending.
    if (it == requestIDByDeviceID_.end() || it->second != requestID) return false;
    requestIDByDeviceID_.erase(it);
    return true;
}

bool GSeriesSessionRecoveryRegistry::recordCaptureOutcome(GSeriesCaptureResult result, const QString& path,
                                                          std::uint8_t receiverIndex) {
    std::lock_guard guard(mutex_);
    const std::pair<QString, std::uint8_t> key{path, receiverIndex};
    // Both of these are definite answers and end the streak. activeNeedsRetry counts as a failure
    // exactly like transientFailure.
    if (result == GSeriesCaptureResult::active || result == GSeriesCaptureResult::unsupported) {
        countByKey_.erase(key);
        return false;
    }
    const int count = (countByKey_.count(key) ? countByKey_[key] : 0) + 1;
    // The count is erased when it triggers, so another recycle takes two new failures: the first
    // stores 1 and returns false, the second returns true and clears, the third stores 1 again.
    if (count >= 2) {
        countByKey_.erase(key);
        return true;
    }
    countByKey_[key] = count;
    return false;
}

void GSeriesSessionRecoveryRegistry::forget(const QString& path) {
    std::lock_guard guard(mutex_);
    // Drops the counts of every receiver index on the path. erase returns the next iterator, which
    // keeps the loop valid after a removal.
    for (auto it = countByKey_.begin(); it != countByKey_.end();)
        it = it->first.first == path ? countByKey_.erase(it) : std::next(it);
}

int GSeriesSessionRecoveryRegistry::consecutiveTransientFailures(const QString& path,
                                                                 std::uint8_t receiverIndex) const {
    std::lock_guard guard(mutex_);
    const auto it = countByKey_.find({path, receiverIndex});
    // Yields 0 or 1, because a count of 2 is erased instead of stored.
    return it == countByKey_.end() ? 0 : it->second;
}

std::optional<GSeriesHostButtonSemantic> semanticForSlotName(const QString& slot) {
    // Built once, on the first call. Lookup is exact and case-sensitive, so "g7" has no semantic.
    static const std::map<QString, GSeriesHostButtonSemantic> table{
        {QStringLiteral("L"), GSeriesHostButtonSemantic::systemButton},
        {QStringLiteral("R"), GSeriesHostButtonSemantic::systemButton},
        {QStringLiteral("M"), GSeriesHostButtonSemantic::systemButton},
        {QStringLiteral("S1"), GSeriesHostButtonSemantic::systemButton},
        {QStringLiteral("S2"), GSeriesHostButtonSemantic::systemButton},
        {QStringLiteral("T"), GSeriesHostButtonSemantic::silentButton},
        {QStringLiteral("G7"), GSeriesHostButtonSemantic::silentButton},
        {QStringLiteral("G8"), GSeriesHostButtonSemantic::silentButton},
        {QStringLiteral("G9"), GSeriesHostButtonSemantic::silentButton},
        {QStringLiteral("WL"), GSeriesHostButtonSemantic::tiltLeft},
        {QStringLiteral("WR"), GSeriesHostButtonSemantic::tiltRight},
    };
    if (auto it = table.find(slot); it != table.end()) return it->second;
    return std::nullopt;
}

std::optional<GSeriesHostButtonLayout>
GSeriesHostButtonLayout::fromButtons(const std::vector<GSeriesProfileButton>& buttons) {
    GSeriesHostButtonLayout layout;
    std::set<QString> usedSlots;
    for (const GSeriesProfileButton& button : buttons) {
        // One unusable button rejects the whole layout instead of being skipped. The range is
        // checked before the cast below, so narrowing the 64-bit id cannot change its value.
        if (!button.id || !button.slot || *button.id < 0 || *button.id > 15) return std::nullopt;
        const int id = static_cast<int>(*button.id);
        const auto semantic = semanticForSlotName(*button.slot);
        // The slot is noted as used by the same insert that detects a repeat.
        if (!semantic || layout.remapTargets.count(id) || !usedSlots.insert(*button.slot).second)
            return std::nullopt;
        // Targets are one-based: id 0 becomes 1 and id 15 becomes 16, so the value fits a byte and
        // is not 0.
        layout.remapTargets[id] = static_cast<std::uint8_t>(id + 1);
        layout.semanticsByButtonID[id] = *semantic;
    }
    if (layout.remapTargets.empty()) return std::nullopt;
    return layout;
}

bool GSeriesHostButtonLayout::requiresHostMode() const {
    for (const auto& [id, semantic] : semanticsByButtonID)
        if (semantic != GSeriesHostButtonSemantic::systemButton) return true;
    return false;
}

std::optional<std::vector<std::uint8_t>> applyRemapTargets(const std::map<int, std::uint8_t>& remapTargets,
                                                           const std::vector<std::uint8_t>& table) {
    // Anything but a full table is refused. Positions without a target keep the device's own
    // bytes: {0: 1, 5: 6} changes only out[0] and out[5].
    if (table.size() != 16) return std::nullopt;
    std::vector<std::uint8_t> out = table;
    for (const auto& [id, target] : remapTargets) {
        if (id < 0 || id > 15) return std::nullopt;
        out[static_cast<std::size_t>(id)] = target;
    }
    return out;
}

bool isGHubBundleID(const QString& bundleID) {
    // Matching ignores case. "com.logi.ghub" does not contain "lghub" and is caught by the second
    // test, which needs both the prefix and "ghub".
    const QString lower = bundleID.toLower();
    return lower.contains(QStringLiteral("lghub")) ||
           (lower.startsWith(QStringLiteral("com.logi")) && lower.contains(QStringLiteral("ghub")));
}

bool isGHubRunning(const QStringList& bundleIDs) {
    for (const QString& id : bundleIDs)
        if (isGHubBundleID(id)) return true;
    return false;
}

} // namespace velmora
