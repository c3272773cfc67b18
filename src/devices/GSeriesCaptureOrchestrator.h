#pragma once

#include "devices/MouseDevice.h"
#include "hidpp/GSeriesCaptureRegistries.h"
#include "hidpp/GSeriesHostCapture.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class Clock;
class GSeriesButtonSemanticAdapter;
class Scheduler;

// Decides, per connected Logitech gaming mouse on a receiver or a cable, whether it is taken into
// host mode or left onboard: captures when its profile gives a host layout, gives it back while the
// vendor's suite runs, restores onboard when the layout stops being valid, and retries failures
// (3, 10 and 30 s). Main thread only; the HID++ runs happen off it and a result whose request id is
// no longer the device's newest is dropped.
class GSeriesCaptureOrchestrator {
public:
    enum class ReasonKind { device, gHubRunningChanged, profileChanged, retry, all };
    struct Reason {
        ReasonKind kind = ReasonKind::all;
        QString deviceID;
        bool gHubRunning = false;
        GSeriesCaptureTarget target = GSeriesCaptureTarget::host;
        bool force = false;

        static Reason device(const QString& id) { return {ReasonKind::device, id}; }
        static Reason gHubRunningChanged(bool running) {
            return {ReasonKind::gHubRunningChanged, {}, running};
        }
        static Reason profileChanged(const QString& id) { return {ReasonKind::profileChanged, id}; }
        static Reason retry(const QString& id, GSeriesCaptureTarget target, bool force) {
            return {ReasonKind::retry, id, false, target, force};
        }
        static Reason all() { return {}; }
    };

    struct Dependencies {
        std::function<std::vector<MouseDevice>()> connectedDevices;
        std::function<bool()> hidRuntimeSuspended;
        // The endpoint of a receiver-attached mouse (its receiver readiness) and of a wired one.
        std::function<std::optional<LogitechUSBEndpoint>(const QString& deviceID)> receiverEndpoint;
        std::function<std::optional<LogitechUSBEndpoint>(const QString& deviceID)> wiredEndpoint;
        // Application ids of the running applications.
        std::function<QStringList()> runningApplicationIDs;
        // Blocking HID++ runs on the endpoint's path worker; nullopt when the worker gave no result.
        std::function<std::optional<GSeriesCaptureResult>(const GSeriesHostCapture::Request&)> ensureCapture;
        std::function<std::optional<bool>(const LogitechUSBEndpoint&, const QString& ownershipID)>
            restoreOnboard;
        // Where the runs happen and how their results come back; empty: at once, here.
        std::function<void(std::function<void()>)> runInBackground;
        std::function<void(std::function<void()>)> postToMain;
        std::function<void()> refreshDivertReaders;
        std::function<void()> startMouseMonitor;
    };

    static constexpr double regularRetryDelays[3] = {3.0, 10.0, 30.0};
    static constexpr double fastRetryDelay = 0.05;

    GSeriesCaptureOrchestrator(Dependencies dependencies, Clock& clock, Scheduler& scheduler,
                               GSeriesButtonSemanticAdapter& adapter);
    ~GSeriesCaptureOrchestrator();
    GSeriesCaptureOrchestrator(const GSeriesCaptureOrchestrator&) = delete;
    GSeriesCaptureOrchestrator& operator=(const GSeriesCaptureOrchestrator&) = delete;

    void reevaluate(const Reason& reason);
    // An application of the vendor's suite started or ended: re-evaluates when the state changed.
    void handleApplicationLaunchOrQuitForGHub();
    void scheduleRetry(const QString& deviceID, GSeriesCaptureResult result, GSeriesCaptureTarget target,
                       bool force);
    // Until `uptime`, retries of the device run fast (after a wake).
    void setWakeFastRetryDeadline(const QString& deviceID, double uptime);
    // Drops the device's request id, active and unsupported entries, pending restore, retry task and
    // retry state (its wired binding went away); a disconnected device loses everything.
    void forgetDevice(const QString& deviceID, bool disconnected = false);
    // Forgets everything (the device manager's G-series reset).
    void reset();
    // Forgets everything and gives every capture back with `restoreAll` (run in the background). The
    // restore starts once the captures and restores already running have ended, and no capture starts
    // until it has finished: a pass asked for meanwhile runs after it. So the restore neither misses a
    // capture that was running nor undoes a later one.
    void giveUp(std::function<void()> restoreAll);
    bool isGivingUp() const { return giveUp_ != GiveUpStage::none; }

    bool isHostCandidate(const QString& id) const { return hostCandidates_.count(id) > 0; }
    bool isActive(const QString& id) const { return active_.count(id) > 0; }
    bool isUnsupported(const QString& id) const { return unsupported_.count(id) > 0; }
    bool isYielded(const QString& id) const { return yielded_.count(id) > 0; }
    bool hasRetryTask(const QString& id) const { return retryTasks_.count(id) > 0; }
    std::optional<GSeriesRetryState> retryState(const QString& id) const;
    std::optional<bool> gHubIsRunning() const { return gHubIsRunning_; }
    std::set<QString> activeDeviceIDs() const { return active_; }

private:
    std::optional<LogitechUSBEndpoint> endpointFor(const MouseDevice& device) const;
    std::optional<MouseDevice> connectedDevice(const QString& deviceID) const;
    void startCapture(const MouseDevice& device, const LogitechUSBEndpoint& endpoint,
                      const GSeriesHostButtonLayout& layout, bool force);
    void startYield(const MouseDevice& device, const LogitechUSBEndpoint& endpoint);
    void handleCaptureResult(const QString& deviceID, const QUuid& requestID, GSeriesCaptureResult result,
                             const QString& logicalDeviceID, const GSeriesHostButtonLayout& layout,
                             bool force);
    void handleYieldResult(const QString& deviceID, const QUuid& requestID, bool ok, bool wasActive);
    void restoreOnboardForInvalidLayout(const MouseDevice& device, const LogitechUSBEndpoint& endpoint);
    void finishInvalidLayoutRestore(const QString& deviceID, const QUuid& requestID, bool ok, bool wasActive);
    void dropRetry(const QString& deviceID); // task and state
    void cancelRetryTask(const QString& deviceID);
    void unregisterLayout(const QString& deviceID);
    void refreshDivertReaders();
    // Runs `work` in the background and `deliver` with its value back on the main thread.
    template <typename T> void inBackground(std::function<T()> work, std::function<void(T)> deliver);
    void backgroundRunEnded();
    void startGiveUpRestore();
    void giveUpRestoreEnded();
    // A failed yield or invalid-layout restore retries toward onboard; a success ends the retries.
    void settleOnboardRestore(const QString& deviceID, bool ok, bool wasActive);

    Dependencies deps_;
    Clock& clock_;
    Scheduler& scheduler_;
    GSeriesButtonSemanticAdapter& adapter_;
    std::set<QString> hostCandidates_;
    std::set<QString> unsupported_;
    std::set<QString> active_;
    std::set<QString> yielded_;
    std::optional<bool> gHubIsRunning_;
    std::map<QString, QUuid> requestIDs_;
    std::map<QString, std::uint64_t> retryTasks_; // scheduler timer ids
    std::map<QString, GSeriesRetryState> retryStates_;
    std::map<QString, double> wakeFastRetryDeadlines_;
    GSeriesInvalidLayoutRestoreRegistry invalidLayoutRestores_;
    enum class GiveUpStage { none, waitingForRuns, restoring };
    GiveUpStage giveUp_ = GiveUpStage::none;
    std::function<void()> giveUpRestore_;
    bool passAskedDuringGiveUp_ = false;
    int runsInFlight_ = 0; // background runs whose result has not come back yet
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace velmora
