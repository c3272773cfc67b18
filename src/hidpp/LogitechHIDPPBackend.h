#pragma once

#include "hidpp/HIDPPMessage.h"
#include "hidpp/HIDPPSession.h"
#include "hidpp/HIDPPUSBTypes.h"
#include "hidpp/LogitechHIDPPRecords.h"
#include "platform/HIDPPNodeDirectory.h"

#include <QSet>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class Clock;
class HIDPPNodeDirectory;
class HIDPPWaitClock;

// Control ids already diverted on a session, per receiver slot.
struct ReceiverDivertConfigurationCache {
    std::map<std::uint8_t, std::set<std::uint16_t>> cidsByReceiverIndex;
    void insert(std::uint8_t slot, std::uint16_t cid) { cidsByReceiverIndex[slot].insert(cid); }
};

// De-bounce state of receiver connection notifications, per (endpoint, session generation).
struct HIDPPReceiverOnlineEventDeduplicator {
    struct State {
        bool isArmed = true;
        std::optional<std::uint64_t> lastEstablishedAt; // monotonic nanoseconds
    };
    struct Key {
        LogitechUSBEndpoint endpoint;
        std::uint64_t generation = 0;
        bool operator<(const Key& other) const;
    };
    std::map<Key, State> stateByKey;
    std::uint64_t nextEpoch = 1;
};

// Executes HID++ operations over the sessions it opens and caches per path. A worker's backend is
// used only on its worker's queue; the shared one only under the service's lock.
class LogitechHIDPPBackend {
public:
    enum class BatteryStrategy { hidpp2Unified, hidpp2Level, hidpp2Voltage, hidpp10 };
    static constexpr std::array<BatteryStrategy, 4> allBatteryStrategies{
        BatteryStrategy::hidpp2Unified, BatteryStrategy::hidpp2Level, BatteryStrategy::hidpp2Voltage,
        BatteryStrategy::hidpp10};

    struct HIDDeviceSession {
        QString path;
        std::uint64_t generation = 0;
        std::shared_ptr<HIDPPSession> ioSession;
        double lastUsedAt = 0; // monotonic seconds
        std::optional<std::uint8_t> controlsFeatureIndex;
        ReceiverDivertConfigurationCache divertedConfiguration;
    };

    struct ReceiverControlsState {
        std::optional<QString> preferredPath;
        int failureCount = 0;
        int noEventCount = 0;
        std::optional<double> cooldownUntil;
        std::optional<double> transientCooldownUntil;
        std::optional<QString> activeSessionPath;
        std::optional<std::set<std::uint16_t>> activeSessionDivertCIDs;
        std::optional<std::uint8_t> activeSessionControlsFeatureIndex;
    };

    struct RegisterRead {
        HIDPPReport reply;
        ReportBytes value() const { return reply.view().subspan(4); }
    };

    struct Environment {
        HIDPPNodeDirectory* directory = nullptr;
        Clock* clock = nullptr;              // monotonic uptime for idle times, cooldowns, rate limits
        HIDPPWaitClock* waitClock = nullptr; // reply and event waits
    };

    using Validation = std::function<bool()>;
    // Told when a path's session closes, with the closed session's generation; empty: nobody is told.
    using SessionClosedHandler = std::function<void(const QString& path, std::uint64_t generation)>;
    // Whether this backend may open a session on a path (one session per path across backends);
    // empty: a backend on its own, which may open any path.
    using PathGuard = std::function<bool(const QString& path)>;
    // Told, on the delivering thread, of every input report of a session; empty: reports only reach
    // the session's transactions and queue.
    using ReportHandler = std::function<void(const QString& path, std::uint64_t generation, ReportBytes)>;

    LogitechHIDPPBackend(Environment environment, std::optional<std::uint64_t> fixedSessionGeneration,
                         std::shared_ptr<HIDPPUSBSessionDrain> drain);
    ~LogitechHIDPPBackend();
    LogitechHIDPPBackend(const LogitechHIDPPBackend&) = delete;
    LogitechHIDPPBackend& operator=(const LogitechHIDPPBackend&) = delete;

    void setSessionClosedHandler(SessionClosedHandler handler) { sessionClosedHandler_ = std::move(handler); }
    void setPathGuard(PathGuard guard) { pathGuard_ = std::move(guard); }
    void setReportHandler(ReportHandler handler) { reportHandler_ = std::move(handler); }

    // Sessions. A `completion` runs once the sessions are really closed; empty: nobody waits for that.
    std::optional<HIDDeviceSession> acquireSession(const QString& path);
    bool closeSession(const QString& path, std::function<void()> completion = {});
    void invalidateSession(const QString& path);
    void recycleSession(const QString& path, const QString& reason);
    void closeAllSessions(std::function<void()> completion = {});
    void resetSessions(std::function<void()> completion = {});
    bool hasSession(const QString& path) const { return deviceSessionByPath_.count(path) > 0; }
    std::vector<QString> sessionPaths() const;

    // Request primitives. `onExplicitError` and `onUnsupported` tell a caller that wants to know why
    // nothing came back; empty: the caller only sees the nothing.
    std::optional<HIDPPReport> sendFeatureRequest(HIDPPSession& session, std::uint8_t deviceIndex,
                                                  std::uint8_t featureIndex, std::uint8_t function,
                                                  std::array<std::uint8_t, 3> params = {});
    // A long request (up to 16 parameter bytes) with its own time-out; an explicit error reply is
    // handed to `onExplicitError` and gives nothing.
    std::optional<HIDPPReport>
    sendLongFeatureRequest(HIDPPSession& session, std::uint8_t deviceIndex, std::uint8_t featureIndex,
                           std::uint8_t function, const std::vector<std::uint8_t>& params,
                           std::int32_t timeoutMs,
                           const std::function<void(const HIDPPReport&)>& onExplicitError = {});
    std::optional<RegisterRead> readRegister(HIDPPSession& session, std::uint8_t deviceIndex,
                                             std::uint8_t registerAddress);
    std::optional<std::uint8_t> queryFeatureIndex(HIDPPSession& session, std::uint8_t deviceIndex,
                                                  std::uint16_t featureID, bool slow,
                                                  const std::function<void()>& onExplicitError = {},
                                                  const std::function<void()>& onUnsupported = {});
    // Asks FEATURE_SET which feature sits at `index` (its own index found once per session).
    FeatureIndexCheck confirmFeatureIndex(HIDPPSession& session, std::uint8_t deviceIndex, std::uint8_t index,
                                          std::uint16_t featureID);
    // The feature's index from the per-path cache, else asked and cached once FEATURE_SET confirmed
    // it; an index FEATURE_SET contradicts is logged and not used, one it could not check is used
    // for a read once (and asked again next time), never for a write.
    std::optional<std::uint8_t> cachedFeatureIndex(HIDPPSession& session, const QString& path,
                                                   std::uint8_t deviceIndex, std::uint16_t featureID,
                                                   FeatureIndexUse use,
                                                   const std::function<void()>& onExplicitError = {},
                                                   const std::function<void()>& onUnsupported = {});
    std::optional<HIDPPSession::FeatureIndexResolution>
    resolveFeatureIndex(HIDPPSession& session, std::uint16_t featureID, FeatureIndexUse use);
    bool setCidReporting(HIDPPSession& session, std::uint8_t featureIndex, std::uint16_t cid, bool divert);
    std::optional<PressedControls> takeDivertedButtonsEvent(HIDPPSession& session, std::uint8_t featureIndex,
                                                            std::int32_t timeoutMs);
    std::optional<PressedControls> waitDivertedButtonsEvent(HIDPPSession& session, std::uint8_t receiverIndex,
                                                            std::uint8_t featureIndex,
                                                            std::int32_t timeoutMs);

    // Discovery.
    std::optional<std::vector<LogitechHIDPPPathCandidate>>
    enumeratePathCandidates(int vendorID, int productID, bool refresh);
    std::optional<std::vector<QString>> enumeratePaths(int vendorID, int productID, bool refresh);
    // The interface now on `path`, asked afresh (a path may have changed hands since it was seen).
    std::optional<HIDPPNodeInfo> nodeInfo(const QString& path) const;

    // Command validation installed around one command.
    template <typename Body> auto withCommandValidation(Validation validation, Body body) {
        Q_ASSERT_X(!activeCommandValidation_, "withCommandValidation", "nested commands do not occur");
        activeCommandValidation_ = std::move(validation);
        struct Clear {
            Validation& slot;
            ~Clear() { slot = nullptr; }
        } clear{activeCommandValidation_};
        return body();
    }
    bool commandStillValid() const { return !activeCommandValidation_ || activeCommandValidation_(); }

    // Receiver-online bookkeeping that tokens are checked against.
    bool isSessionTokenValid(const HIDPPUSBSessionToken& token) const;
    void registerReceiverOnlineEndpoint(const LogitechUSBEndpoint& endpoint);
    std::optional<LogitechUSBEndpoint> receiverOnlineEndpoint(const QString& path, std::uint8_t slot) const;
    std::optional<std::uint64_t> sessionGeneration(const QString& path) const;
    HIDPPReceiverOnlineEventDeduplicator& receiverOnlineEventDeduplicator() { return deduplicator_; }

    // Identity probe: which receiver slot holds the mouse and what it is. With `onlySlot` (the slot the
    // kernel gave the mouse's own node) no other slot is asked: another slot is another device.
    std::optional<LogitechReceiverIdentity>
    probeIdentity(const QString& path, const std::set<int>& productIDs, const QSet<QString>& modelNames,
                  std::optional<int> expectedProductID, std::optional<std::uint8_t> onlySlot = std::nullopt);
    std::optional<QString> readDeviceName(HIDPPSession& session, std::uint8_t deviceIndex,
                                          std::uint8_t featureIndex, const QSet<QString>& modelNames);

    // Receiver online monitor.
    std::optional<std::uint64_t> startReceiverOnlineMonitor(const LogitechUSBEndpoint& endpoint);
    void unregisterReceiverOnlineMonitor(const LogitechUSBEndpoint& endpoint);
    bool ensureReceiverNotificationFlags(const QString& path, HIDPPSession& session);

    // Battery.
    std::optional<LogitechBatteryStatus> probeBattery(const std::vector<QString>& paths,
                                                      std::uint8_t receiverIndex, const QString& receiverKey);
    std::optional<LogitechBatteryStatus> probeBatteryPath(const QString& path, std::uint8_t receiverIndex);
    std::optional<LogitechBatteryStatus> readBatteryByStrategy(HIDPPSession& session, const QString& path,
                                                               std::uint8_t receiverIndex,
                                                               BatteryStrategy strategy);
    std::optional<int> readHIDPP10Battery(HIDPPSession& session, std::uint8_t deviceIndex);
    bool enableHIDPP10BatteryReporting(HIDPPSession& session, std::uint8_t deviceIndex);
    static int hidpp2VoltagePercent(int millivolts);
    static std::optional<int> hidpp10BatteryPercent(std::uint8_t level);

    // DPI.
    struct SensorDPI {
        int current = 0;
        int defaultDPI = 0;
    };
    struct SensorDPIList {
        int low = 0;
        int high = 0;
        int step = 1;
        std::optional<std::vector<int>> discrete;
    };
    static std::optional<SensorDPI> decodeSensorDpi(ReportBytes reply);
    static std::optional<SensorDPIList> decodeSensorDpiList(ReportBytes reply);
    // The capability from the sensor's answers; a list that could not be read gives the usual range.
    static LogitechDPIInfo dpiInfo(const SensorDPI& sensor, const std::optional<SensorDPIList>& list);
    DPICapabilityReadResult readDPIPath(const QString& path, std::uint8_t receiverIndex);
    DPICapabilityReadResult readDPI(int vendorID, int productID, std::uint8_t receiverIndex);
    std::optional<int> writeDPIPath(const QString& path, std::uint8_t receiverIndex, int dpi);
    // The write, then the sensor's resolution read back: what the device uses now, or nothing when the
    // write failed or the read-back did not come (an echo alone does not show the write took).
    std::optional<int> writeDPIConfirmedPath(const QString& path, std::uint8_t receiverIndex, int dpi);

    // SmartShift wheel mode.
    struct SmartShiftFeature {
        std::uint8_t index = 0;
        std::uint8_t readFunction = 0;
        std::uint8_t writeFunction = 0;
        std::uint16_t featureID = 0;
    };
    std::optional<SmartShiftFeature> resolveSmartShiftFeature(const QString& path, std::uint8_t receiverIndex,
                                                              HIDPPSession& session, FeatureIndexUse use);
    std::optional<LogitechWheelStatus> readWheelPath(const QString& path, std::uint8_t receiverIndex);
    std::optional<LogitechWheelStatus> readWheel(int vendorID, int productID, std::uint8_t receiverIndex);
    bool writeWheelPath(const QString& path, std::uint8_t receiverIndex, int mode, std::uint8_t autoDisengage,
                        std::uint8_t third);
    bool writeWheel(int vendorID, int productID, std::uint8_t receiverIndex, int mode,
                    std::uint8_t autoDisengage, std::uint8_t third);
    WheelModeSupport supportsWheelPath(const QString& path, std::uint8_t receiverIndex);
    WheelModeSupport supportsWheel(int vendorID, int productID, std::uint8_t receiverIndex);

    // Diverted-button polling. The full poll picks the path (or takes `path`), diverts and waits.
    std::optional<DivertedCIDPollResult> pollDivertedCIDs(int vendorID, int productID,
                                                          std::uint8_t receiverIndex,
                                                          const std::set<std::uint16_t>& cids,
                                                          std::optional<QString> path);
    // What the split-phase poll waits on outside the queue.
    struct DivertedPollContext {
        std::shared_ptr<HIDPPSession> session;
        QString path;
        std::uint8_t receiverIndex = 0;
        std::uint8_t controlsFeatureIndex = 0;
        std::set<std::uint16_t> cids;
        QString receiverKey;
    };
    // A context only when the active session already diverts every CID and no cooldown runs; reads only.
    std::optional<DivertedPollContext> prepareDivertedPoll(const QString& path, std::uint8_t receiverIndex,
                                                           const std::set<std::uint16_t>& cids) const;
    void finishDivertedPoll(const QString& receiverKey, const std::optional<DivertedCIDPollResult>& outcome);
    static DivertedCIDPollResult waitDivertedPollEvent(LogitechHIDPPBackend& backend, HIDPPSession& session,
                                                       std::uint8_t receiverIndex, std::uint8_t featureIndex);
    // The controls not acknowledged back in normal reporting, and why (none: all given back).
    struct DivertRelease {
        std::set<std::uint16_t> notGivenBack;
        QString reason;
        bool complete() const { return notGivenBack.empty(); }
    };
    DivertRelease releaseDivertedControls(const QString& path, std::uint8_t receiverIndex,
                                          const std::set<std::uint16_t>& cids);
    // While the gate is closed (from the give-back on quit or pause on) no control is diverted: a poll
    // queued before it stops short of its divert.
    void setDiversionGate(std::shared_ptr<const std::atomic<bool>> closed) {
        diversionsClosed_ = std::move(closed);
    }
    // Forgets the slot's diverted controls and its poll state, so the next poll diverts again.
    void resetDivertState(const QString& path, std::uint8_t receiverIndex);
    static QString divertReceiverKey(const QString& path, std::uint8_t receiverIndex);
    static QString divertReceiverKey(int vendorID, int productID, std::uint8_t receiverIndex);

    static QString featureIndexCacheKey(const QString& path, std::uint8_t deviceIndex,
                                        std::uint16_t featureID);

    // State read and written by the feature operations.
    std::map<QString, std::uint8_t> cachedHIDPP20FeatureIndex;
    std::map<QString, BatteryStrategy> batteryStrategyByPathKey;
    std::map<QString, int> unifiedFailureCountByPathKey;
    std::map<QString, int> batteryDowngradedRoundsByPathKey;
    int batteryRePromoteInterval = 5;
    std::map<QString, QString> preferredBatteryPathByReceiver;
    std::map<QString, int> preferredBatteryPathFailureCountByReceiver;
    std::set<QString> loggedHIDPP1WPIDSignatures;
    std::map<QString, ReceiverControlsState> controlsStateByReceiver;
    std::map<QString, double> lastWriteFailureLogAtByFeatureKey;
    std::map<QString, double> pathCooldownUntilByPath;
    int preferredPathFailureThreshold = 3;
    double deviceSessionIdleTimeout = 30.0;
    static const std::map<int, int> hidpp1WPIDToPIDMap;

    std::uint64_t nextSessionGeneration() const { return nextSessionGeneration_; }
    std::optional<std::uint64_t> fixedSessionGeneration() const { return fixedSessionGeneration_; }
    const std::shared_ptr<HIDPPUSBSessionDrain>& drain() const { return drain_; }
    Clock& clock() const { return *environment_.clock; }

private:
    std::optional<LogitechReceiverIdentity> probeHIDPP2Identity(HIDPPSession& session,
                                                                const QSet<QString>& modelNames,
                                                                std::optional<std::uint8_t> onlySlot);
    std::optional<LogitechReceiverIdentity> probeHIDPP1Identity(HIDPPSession& session, const QString& path,
                                                                const std::set<int>& productIDs,
                                                                const QSet<QString>& modelNames,
                                                                std::optional<int> expectedProductID,
                                                                std::optional<std::uint8_t> onlySlot);
    void logHIDPP1Identity(const QString& path, std::uint8_t slot, int wirelessID);
    void handleReceiverNotificationSetupFailure(const QString& path, std::uint64_t generation);
    bool writeNotificationFlags(HIDPPSession& session, std::uint8_t deviceIndex,
                                const std::array<std::uint8_t, 3>& flags);
    std::optional<std::uint8_t> writeWheelOnPath(const QString& path, std::uint8_t receiverIndex, int mode,
                                                 std::uint8_t autoDisengage, std::uint8_t third);
    std::optional<LogitechWheelStatus> readWheelStatus(HIDPPSession& session, std::uint8_t deviceIndex,
                                                       const SmartShiftFeature& feature);
    std::optional<DivertedCIDPollResult> pollDivertedCIDsOnPath(const QString& path,
                                                                std::uint8_t receiverIndex,
                                                                const std::set<std::uint16_t>& cids,
                                                                ReceiverControlsState& state);
    std::optional<std::uint8_t> controlsFeatureIndexFor(HIDPPSession& session, const QString& path,
                                                        std::uint8_t receiverIndex);
    bool divertMissingControls(const QString& path, HIDPPSession& session, std::uint8_t receiverIndex,
                               std::uint8_t featureIndex, const std::set<std::uint16_t>& cids);
    bool setCidReportingOn(HIDPPSession& session, std::uint8_t deviceIndex, std::uint8_t featureIndex,
                           std::uint16_t cid, bool divert);
    std::optional<DivertedCIDPollResult>
    pollActiveDivertSession(const QString& path, std::uint8_t receiverIndex, std::uint8_t featureIndex);
    void sweepIdleSessions();
    bool closeSession(const QString& path, std::function<void()> completion, bool tellService);
    void forgetPathState(const QString& path);
    std::optional<HIDPPReport> transact(HIDPPSession& session, std::int32_t timeoutMs,
                                        HIDPPFrameRouter::Matcher matcher, const HIDPPReport& request);

    Environment environment_;
    std::optional<std::uint64_t> fixedSessionGeneration_;
    std::shared_ptr<HIDPPUSBSessionDrain> drain_;
    std::map<QString, HIDDeviceSession> deviceSessionByPath_;
    std::map<QString, std::uint64_t> sessionGenerationByPath_;
    std::uint64_t nextSessionGeneration_ = 1;
    std::map<QString, std::vector<LogitechHIDPPPathCandidate>> enumeratedPathCandidateCacheByVIDPID_;
    std::map<QString, std::map<std::uint8_t, LogitechUSBEndpoint>> receiverOnlineMonitorEndpointsByPath_;
    HIDPPReceiverOnlineEventDeduplicator deduplicator_;
    Validation activeCommandValidation_;
    SessionClosedHandler sessionClosedHandler_;
    PathGuard pathGuard_;
    std::shared_ptr<const std::atomic<bool>> diversionsClosed_;
    ReportHandler reportHandler_;
};

} // namespace velmora
