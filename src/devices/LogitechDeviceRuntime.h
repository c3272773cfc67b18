#pragma once

#include "devices/DPICapabilitySnapshot.h"
#include "devices/DPIReconciler.h"
#include "devices/DeviceMaintenanceScheduler.h"
#include "devices/DivertedControlRelease.h"
#include "devices/LogitechDeviceProbeService.h"
#include "devices/LogitechDeviceRuntimeHost.h"
#include "devices/MouseDevice.h"
#include "devices/MouseDeviceManager.h"
#include "devices/ProbeSessionCoordinator.h"
#include "devices/ReceiverReadinessState.h"
#include "hidpp/HIDPPUSBTypes.h"
#include "hidpp/LogitechHIDPPRecords.h"

#include <QString>
#include <QUuid>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace velmora {

class AppliedDPIStore;
class BLEHIDPPDevices;
class CapabilityRegistry;
class Clock;
class LogitechHIDPPService;
class MouseDeviceDatabase;
class ReceiverIdentityStore;
class Scheduler;

// What the device manager does over HID++ for Logitech mice behind a receiver: finds each mouse's
// slot, keeps the receiver's online monitor armed, reads battery, DPI and wheel support, recovers a
// device that came back online, and runs the divert readers that turn diverted buttons into virtual
// buttons. Main thread only; every HID++ step runs off it and its result is dropped when stale.
class LogitechDeviceRuntime final : public HIDPPDeviceWork {
public:
    using ReceiverReadinessState = velmora::ReceiverReadinessState;
    using ModeRefreshTarget = velmora::ModeRefreshTarget;

    struct Environment {
        LogitechHIDPPService* service = nullptr;
        MouseDeviceManager* manager = nullptr;
        MouseDeviceDatabase* database = nullptr;
        ReceiverIdentityStore* identities = nullptr;
        CapabilityRegistry* capabilities = nullptr; // refreshed on every change of a device's record
        // The value the device applied for the user's DPI.
        AppliedDPIStore* appliedDPIs = nullptr;
        Clock* clock = nullptr;         // monotonic uptime for every deadline
        Scheduler* scheduler = nullptr; // maintenance jobs and reader pauses
        // Runs a blocking HID++ step off the main thread (the global thread pool by default).
        std::function<void(std::function<void()>)> runInBackground;
    };

    LogitechDeviceRuntime(Environment environment, LogitechDeviceRuntimeHost& host);
    ~LogitechDeviceRuntime() override;
    LogitechDeviceRuntime(const LogitechDeviceRuntime&) = delete;
    LogitechDeviceRuntime& operator=(const LogitechDeviceRuntime&) = delete;

    // Receiver readiness and its maintenance jobs.
    void seedReceiverReadiness(const QString& deviceID) override;
    void resetReceiverReadiness(const QString& deviceID) override;
    void refreshReceiverReadiness() override;
    void startReceiverIdentityProbe(const MouseDevice& device);
    void handleReceiverIdentityResult(const QString& deviceID, std::uint64_t registryID,
                                      const std::optional<LogitechReceiverIdentity>& identity);
    void receiverActivity(const QString& deviceID, std::uint64_t registryID);
    void armOnlineMonitor(const QString& deviceID, const LogitechUSBEndpoint& endpoint);
    void onlineMonitorSetupFinished(const QString& deviceID, const LogitechUSBEndpoint& endpoint,
                                    std::optional<std::uint64_t> generation);
    void onlineMonitorInvalidated(const QString& path, std::uint64_t generation);
    void refreshReceiverBatteries() override;

    // Online recovery.
    void receiverOnlineEvent(const ReceiverOnlineEvent& event);
    bool isUSBTokenCurrent(const QString& deviceID, const HIDPPUSBSessionToken& token) const;

    // DPI and wheel.
    void writeDPI(const QString& deviceID, int dpi);
    std::optional<int> appliedDPI(const QString& deviceID) const;
    const DPIReconciler& dpiReconciler() const { return *dpi_; }
    // False when the device is not connected or has no HID++ link (nothing is sent). Toggles of one
    // device run one at a time, each reading what the last one wrote; `done` hears whether the new
    // mode was written, after the write.
    bool toggleScrollWheelMode(const QString& deviceOrLogicalID, std::function<void(bool)> done = {});

    // Divert readers.
    void refreshDivertReaders() override;
    void stopDivertReader(const QString& deviceID);
    void stopAllDivertReaders();
    // For the quit: stops every reader and gives the work that hands their controls back to the mice,
    // which blocks until each path's queue sent it (bounded); run it off the main thread. A control
    // left diverted stays dead once the program is gone.
    // Nothing is diverted after it, even by a poll already queued; no reader starts again.
    std::function<void()> giveBackDivertedControls();
    // For a pause (or sleep): the readers' controls go back to the mice in the background, and nothing
    // is diverted until a reader starts again.
    void giveBackDivertedControlsForPause();
    bool hasDivertReader(const QString& deviceID) const { return divertReaders_.count(deviceID) > 0; }
    std::optional<ModeRefreshTarget> divertReaderTarget(const QString& deviceID) const;
    const DivertedControlRelease& controlRelease() const { return releases_; }
    void divertPollResult(const std::optional<DivertedCIDPollResult>& result, const ModeRefreshTarget& target,
                          const QUuid& generation);
    // Hears the pressed diverted controls of every poll event that has any, with the mouse's logical
    // id. Null: no button identification is running.
    using PressedControlsListener =
        std::function<void(const QString& logicalDeviceID, const std::set<std::uint16_t>& controlIDs)>;
    void setPressedControlsListener(PressedControlsListener listener) {
        pressedControlsListener_ = std::move(listener);
    }
    // The pause after a poll: 50 ms idle, 2 s after more than 200 warm-ups, min(2n, 15) s after the
    // n-th failure in a row, none after an event. Updates the counters.
    static double divertReaderDelay(const std::optional<DivertedCIDPollResult>& result, int& warmingPolls,
                                    int& failedPolls);
    static std::optional<std::int16_t> buttonNumber(const QString& slot, const MouseDevice& device);

    // Lifecycle.
    void cancelDeviceWork(const QString& deviceID) override;
    void forgetReceiverState(const MouseDevice& device) override;
    void suspendDeviceWork() override;
    void invalidateUSBSessionsOnDeviceChange() override;
    void updateCapabilities(const MouseDevice& device) override;
    void resumeDPI(const QString& reason) override;
    void wakeRecovery();

    // Bluetooth LE mice: their HID++ links for the divert readers and the DPI and wheel writes (null:
    // none). Set before any such mouse connects, cleared before the devices go: clearing waits for the
    // steps still running on them (each bounded by its HID++ time-outs).
    void setBLEDevices(BLEHIDPPDevices* devices);
    // A Logitech mouse on Bluetooth LE connected: its stored DPI is asked for, and its DPI and wheel
    // capabilities are read once its link is ready.
    void bleMouseConnected(const MouseDevice& device);
    // After a system wake: the wheel-mode support of a connected Bluetooth LE mouse is read again.
    void recheckBLEWheelSupport(const MouseDevice& device);
    // How long a Bluetooth LE mouse's link is waited for before its capabilities are read.
    static constexpr double bleProbeReadyCheckSeconds = 1.0;
    static constexpr int bleProbeReadyChecks = 30;

    const std::map<QString, ReceiverReadinessState>& readiness() const { return readiness_; }
    // Deadlines of the pending maintenance jobs, by job name ("identity:<id>", "monitor:<id>", "battery").
    std::map<QString, double> maintenanceDeadlines() const;

private:
    struct RecoveryState {
        std::optional<std::uint64_t> activeEpoch;
        std::optional<std::uint64_t> pendingEpoch;
        std::optional<std::uint64_t> latestAcceptedEpoch;
        // Runs of the active epoch that failed while the mouse's session stayed, and the timer of the
        // next run (0: none waits).
        int failures = 0;
        std::uint64_t retryTimer = 0;
    };
    struct DivertReader {
        ModeRefreshTarget target;
        QUuid generation;
        std::uint64_t timer = 0;
        int warmingPolls = 0;
        int failedPolls = 0;
    };

    std::optional<MouseDevice> device(const QString& deviceID) const;
    std::optional<HIDPPUSBSessionToken> tokenFor(const QString& deviceID) const;
    // Changes the manager's record and refreshes the device's capability snapshot.
    void updateDevice(const QString& deviceID, const std::function<void(MouseDevice&)>& change);
    void refreshCapabilities(const QString& deviceID);
    DPIReconciler::Dependencies dpiDependencies();
    void resumeStoredDPI(const QString& deviceID);
    void runDueMaintenanceJobs(const std::vector<DeviceMaintenanceJob>& due);
    void bindEndpoint(const MouseDevice& device, const LogitechUSBEndpoint& endpoint);
    void readDeviceState(const QString& deviceID);
    // The DPI capability from the record's cache, else from the device (and then cached). A cached
    // capability without a stored DPI still reads the device's current DPI.
    // `resumeStored`: the stored DPI is asked for after the read (a Bluetooth LE mouse asked at connect).
    void resolveDeviceDPI(const QString& deviceID, const DeviceProbeTarget& target, bool resumeStored);
    void applyCachedDPI(const QString& deviceID, const DPICapabilitySnapshot& snapshot,
                        const DeviceProbeTarget& target, bool resumeStored);
    // `capabilityKnown`: only the current DPI is taken from the answer (the cache gave the rest).
    void probeDPICapability(const QString& deviceID, const DeviceProbeTarget& target, bool resumeStored,
                            bool capabilityKnown = false);
    void logDPIReport(const QString& deviceID, const LogitechDPIInfo& info) const;
    void probeWheelCapability(const QString& deviceID, const DeviceProbeTarget& target);
    // Bluetooth LE: the probes wait for the mouse's link (checked on the scheduler, bounded).
    enum class BLEProbe { capabilities, wheel };
    void probeBLEWhenReady(const QString& deviceID, BLEProbe probe, int checksLeft);
    void startOnlineRecovery(const QString& deviceID, HIDPPUSBSessionToken token, std::uint64_t epoch);
    void finishOnlineRecovery(const QString& deviceID, HIDPPUSBSessionToken token, std::uint64_t epoch,
                              bool ok);
    void cancelAllOnlineRecoveries();
    void retryOnlineRecovery(const QString& deviceID, HIDPPUSBSessionToken token, std::uint64_t epoch,
                             std::uint64_t timer);
    void armDormantIdentityWatch(const std::map<QString, std::uint64_t>& watches);
    void startDivertReader(const ModeRefreshTarget& target);
    void pollDivertReader(const QString& deviceID, const QUuid& generation);
    void modeSwitchButtonChanged(const QString& deviceID, bool isDown);
    void tearDownDeviceRuntime(const QString& deviceID);
    // The thumb and mode-switch controls the reader of `device` diverts, without those the
    // frontmost application passes through.
    ModeRefreshTarget divertTarget(const MouseDevice& device, const LogitechUSBEndpoint& endpoint) const;
    // Queued after the device's polls in flight, which could otherwise divert the controls again.
    void releaseControls(const QString& deviceID, const LogitechUSBEndpoint& endpoint,
                         const std::set<std::uint16_t>& cids);
    void divertPollReturned(const QString& deviceID);
    // Bluetooth LE mice (LogitechDeviceRuntimeBLE.cpp).
    bool isBLEMouse(const MouseDevice& device) const;
    void refreshBLEDivertReaders(std::set<QString>& kept, std::set<QString>& served);
    // A mouse announced while the runtime was suspended (at start) has no reader yet.
    void startMissingBLEDivertReaders();
    // Queued after the device's polls in flight, which could otherwise divert the controls again.
    void restoreBLEControls(const QString& deviceID, const std::set<std::uint16_t>& cids);
    void restoreHeldBLEControls(const QString& deviceID);
    std::optional<DPIWriteTarget> bleWriteTarget(const QString& deviceID) const;
    void writeBLEDPI(const QString& deviceID, const DPIWriteTargetBLE& target, int dpi,
                     std::function<void(std::optional<int>)> done);
    bool hasWheelRoute(const MouseDevice& device) const;
    void runNextWheelToggle(const QString& deviceID);
    void finishWheelToggle(const QString& deviceID, const WheelToggleOutcome& outcome);
    template <typename T> void inBackground(std::function<T()> work, std::function<void(T)> deliver);

    Environment env_;
    LogitechDeviceRuntimeHost& host_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ProbeSessionCoordinator probes_;
    std::map<QString, std::vector<std::function<void(bool)>>> wheelToggles_; // device -> queued, first runs
    // Shared with the probes running off the main thread.
    std::shared_ptr<const LogitechDeviceProbeService> probeService_;
    std::shared_ptr<LiveLogitechDeviceProbeHardware> probeHardware_; // for its Bluetooth LE devices
    std::unique_ptr<DPIReconciler> dpi_;
    std::map<QString, ReceiverReadinessState> readiness_;
    std::unique_ptr<DeviceMaintenanceScheduler> maintenance_;
    std::map<QString, std::uint64_t> activityWatchByDeviceID_;
    std::map<QString, RecoveryState> recoveries_;
    std::map<QString, std::uint64_t> recoveryRuns_; // device id -> run number, for stale completions
    std::uint64_t nextRecoveryRun_ = 1;
    std::map<QString, int> appliedDPIByDeviceID_;
    std::map<QString, DivertReader> divertReaders_;
    bool controlsGivenBackForQuit_ = false;
    // The USB readers' controls by endpoint, for a give-back.
    std::vector<std::pair<LogitechUSBEndpoint, std::set<std::uint16_t>>> divertedUSBControls() const;
    std::map<QString, bool> modePressedByDeviceID_;
    std::map<QString, bool> thumbPressedByDeviceID_;
    DivertedControlRelease releases_;
    std::map<QString, int> pollsInFlight_; // device id -> polls started and not yet returned
    std::map<QString, std::vector<std::pair<LogitechUSBEndpoint, std::set<std::uint16_t>>>> heldReleases_;
    PressedControlsListener pressedControlsListener_;
    BLEHIDPPDevices* bleDevices_ = nullptr;
    std::map<QString, std::set<std::uint16_t>> heldBLERestores_; // behind the device's polls in flight
    // The Bluetooth LE steps queued or running off the main thread.
    struct BLEWorkCount {
        std::mutex lock;
        std::condition_variable idle;
        int running = 0;
    };
    std::shared_ptr<BLEWorkCount> bleWork_ = std::make_shared<BLEWorkCount>();
    // Held by a step's work until it ends.
    std::shared_ptr<void> bleWorkStarted();
};

} // namespace velmora
