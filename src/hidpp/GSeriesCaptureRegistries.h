#pragma once

#include "hidpp/HIDPPUSBTypes.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

// Value types and registries of gaming-mouse (G-series) host-mode capture.

enum class GSeriesCaptureResult : std::uint8_t { active, activeNeedsRetry, unsupported, transientFailure };
QString gSeriesCaptureResultName(GSeriesCaptureResult result);

enum class GSeriesCaptureTarget { host, onboard };

struct GSeriesRetryState {
    GSeriesCaptureTarget target = GSeriesCaptureTarget::host;
    int regularAttemptIndex = 0;
    bool operator==(const GSeriesRetryState&) const = default;
};

// Which owner holds capture on which endpoint. Shared by every path's backend; callers hold `lock`
// around each call (never across a request).
class GSeriesCaptureOwnershipRegistry {
public:
    struct Entry {
        QString ownershipID;
        LogitechUSBEndpoint endpoint;
        bool operator==(const Entry&) const = default;
    };

    bool hasEntry(const QString& ownershipID) const { return entryByOwnershipID_.count(ownershipID) > 0; }
    // A capture on a stale endpoint is recorded on the owner's authoritative one.
    void record(const QString& ownershipID, const LogitechUSBEndpoint& endpoint);
    void updateAuthoritativeEndpoint(const LogitechUSBEndpoint& endpoint, const QString& ownershipID);
    // Ignored unless the owner's authoritative endpoint is exactly this one.
    void release(const QString& ownershipID, const LogitechUSBEndpoint& endpoint);
    std::optional<Entry> entry(const QString& ownershipID) const;
    std::vector<Entry> entries() const;

    mutable std::mutex lock;

private:
    std::map<QString, Entry> entryByOwnershipID_;
    std::map<QString, LogitechUSBEndpoint> authoritativeEndpointByOwnershipID_;
};

// At most one onboard restore in flight per device whose host layout cannot be built.
class GSeriesInvalidLayoutRestoreRegistry {
public:
    bool hasPendingRequest(const QString& deviceID) const { return requestIDByDeviceID_.count(deviceID) > 0; }
    std::optional<QUuid> beginRequest(const QString& deviceID);
    bool finishRequest(const QString& deviceID, const QUuid& requestID);
    void forget(const QString& deviceID) { requestIDByDeviceID_.erase(deviceID); }

private:
    std::map<QString, QUuid> requestIDByDeviceID_;
};

// Consecutive transient capture outcomes per (path, slot); two in a row ask for a session recycle.
// Shared by the path workers, so it locks itself.
class GSeriesSessionRecoveryRegistry {
public:
    bool recordCaptureOutcome(GSeriesCaptureResult result, const QString& path, std::uint8_t receiverIndex);
    void forget(const QString& path);
    int consecutiveTransientFailures(const QString& path, std::uint8_t receiverIndex) const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<QString, std::uint8_t>, int> countByKey_;
};

enum class GSeriesHostButtonSemantic { systemButton, silentButton, tiltLeft, tiltRight };
std::optional<GSeriesHostButtonSemantic> semanticForSlotName(const QString& slot);

// One profile button as the layout needs it.
struct GSeriesProfileButton {
    std::optional<std::int64_t> id;
    std::optional<QString> slot;
};

struct GSeriesHostButtonLayout {
    std::map<int, std::uint8_t> remapTargets;
    std::map<int, GSeriesHostButtonSemantic> semanticsByButtonID;

    // None when any button is unusable (no id/slot, id outside 0-15, repeated id or slot, slot without
    // semantic) or when no button is left.
    static std::optional<GSeriesHostButtonLayout>
    fromButtons(const std::vector<GSeriesProfileButton>& buttons);
    bool requiresHostMode() const;
    bool operator==(const GSeriesHostButtonLayout&) const = default;
};

// The device's 16-entry remap table with the layout's targets written in; none for a bad table or key.
std::optional<std::vector<std::uint8_t>> applyRemapTargets(const std::map<int, std::uint8_t>& remapTargets,
                                                           const std::vector<std::uint8_t>& table);

// The vendor's own gaming suite has no Linux build, so nothing running here ever matches; the test is
// kept so a capture yields to the suite wherever an application list does name it.
bool isGHubBundleID(const QString& bundleID);
bool isGHubRunning(const QStringList& bundleIDs);

} // namespace velmora
