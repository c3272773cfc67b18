#pragma once

#include "devices/GSeriesButtonSemanticAdapter.h"
#include "devices/GSeriesCaptureOrchestrator.h"
#include "devices/MouseDeviceManager.h"
#include "devices/WiredGSeriesEndpointBinder.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velmora {

class Clock;
class GSeriesCaptureCommands;
class Scheduler;

// The device manager's gaming mice: capture orchestration, wired binding and the tilt-button
// adapter, connected to the manager's connection, disconnection, resume and wake. Main thread only.
class GSeriesDeviceRuntime final : public GamingDeviceWork {
public:
    struct Environment {
        MouseDeviceManager* manager = nullptr;
        // Shared: a capture still running on a pool thread keeps it alive past this runtime.
        std::shared_ptr<GSeriesCaptureCommands> commands;
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        // The receiver readiness endpoint of a receiver-attached mouse.
        std::function<std::optional<LogitechUSBEndpoint>(const QString& deviceID)> receiverEndpoint;
        std::function<std::vector<LogitechHIDPPPathCandidate>(int vendorID, int productID, bool refresh)>
            pathCandidates;
        std::function<void(const QString& path)> retireWorker;
        std::function<void()> refreshDivertReaders;
        std::function<void()> startMouseMonitor;
        GSeriesButtonSemanticAdapter::EmitPan emitPan;
        std::function<void(std::function<void()>)> runInBackground; // the thread pool by default
        std::function<void(std::function<void()>)> postToMain;      // the main thread by default
    };

    static constexpr double wakeFastRetryWindow = 1.0;

    explicit GSeriesDeviceRuntime(Environment environment);
    ~GSeriesDeviceRuntime() override;
    GSeriesDeviceRuntime(const GSeriesDeviceRuntime&) = delete;
    GSeriesDeviceRuntime& operator=(const GSeriesDeviceRuntime&) = delete;

    // The device manager's gaming-mouse steps.
    void refreshWiredBinding(const MouseDevice& device, const HIDDevicePtr& hidDevice) override;
    void reevaluateCapture() override;
    void deviceReleased(const MouseDevice& device) override;
    // A receiver mouse's link came back: its capture state goes at the event, and once the online
    // recovery's steps went through a forced host capture is retried (when its profile has a layout).
    void forgetAfterLinkDrop(const MouseDevice& device) override;
    void retryAfterOnline(const MouseDevice& device) override;
    // The HID runtime stops: every capture is given back (off the main thread) and the state reset.
    void giveUp() override;
    // After a wake: fast retries for a second, and every wired binding is made again.
    void wakeRecovery();
    // A device's receiver endpoint became known (its identity was probed).
    void receiverEndpointsMayHaveChanged();

    GSeriesCaptureOrchestrator& orchestrator() { return *orchestrator_; }
    WiredGSeriesEndpointBinder& binder() { return *binder_; }
    GSeriesButtonSemanticAdapter& adapter() { return *adapter_; }

private:
    Environment env_;
    std::unique_ptr<GSeriesButtonSemanticAdapter> adapter_;
    std::unique_ptr<GSeriesCaptureOrchestrator> orchestrator_;
    std::unique_ptr<WiredGSeriesEndpointBinder> binder_;
    std::map<QString, LogitechUSBEndpoint> knownReceiverEndpoints_;
    QMetaObject::Connection devicesChanged_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace velmora
