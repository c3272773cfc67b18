#pragma once

#include "devices/MouseDevice.h"
#include "devices/WiredGSeriesBindTaskRegistry.h"
#include "hidpp/HIDPPUSBTypes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class GSeriesButtonSemanticAdapter;
class GSeriesCaptureOrchestrator;
class Scheduler;

// Binds a wired gaming mouse's record to the one HID++ path of its physical USB device, so its
// capture can start; drops the binding when the mouse moves to another USB device or the machine
// wakes. A binding is made only when it is unambiguous. Main thread only; the path search runs off it.
class WiredGSeriesEndpointBinder {
public:
    struct Dependencies {
        std::function<std::vector<MouseDevice>()> connectedDevices;
        // Blocking read of the HID++ path candidates (on the HID++ service's queue).
        std::function<std::vector<LogitechHIDPPPathCandidate>(int vendorID, int productID, bool refresh)>
            pathCandidates;
        // Makes the endpoint the owner's authoritative one (moving a capture entry to it).
        std::function<void(const LogitechUSBEndpoint&, const QString& ownershipID)>
            updateAuthoritativeEndpoint;
        // Retires the path's worker, when there is one.
        std::function<void(const QString& path)> retireWorker;
        std::function<void(std::function<void()>)> runInBackground; // empty: at once
        std::function<void(std::function<void()>)> postToMain;      // empty: at once
    };

    static constexpr int maxAttempts = 5;
    static constexpr double retryDelay = 2.0;

    WiredGSeriesEndpointBinder(Dependencies dependencies, Scheduler& scheduler,
                               GSeriesCaptureOrchestrator& orchestrator,
                               GSeriesButtonSemanticAdapter& adapter);
    ~WiredGSeriesEndpointBinder();
    WiredGSeriesEndpointBinder(const WiredGSeriesEndpointBinder&) = delete;
    WiredGSeriesEndpointBinder& operator=(const WiredGSeriesEndpointBinder&) = delete;

    // A device connected; `usbID` is the USB host device above its HID service (0: none).
    void schedule(const MouseDevice& device, std::uint64_t usbID);
    void invalidate(const QString& deviceID, const QString& reason, bool retireWorker);
    void invalidateAll();
    // The device disconnected: its task and binding go without a word.
    void forget(const QString& deviceID);

    std::optional<LogitechUSBEndpoint> endpoint(const QString& deviceID) const;
    bool isBinding(const QString& deviceID) const { return tasks_.transportRegistryID(deviceID).has_value(); }
    std::uint64_t generation(const QString& deviceID) const;

private:
    struct Task {
        bool cancelled = false;
    };
    void startTask(double delay, int productID, int attempt, std::uint64_t usbID, const QString& deviceID,
                   std::uint64_t generation);
    void search(const std::shared_ptr<Task>& task, int productID, int attempt, std::uint64_t usbID,
                const QString& deviceID, std::uint64_t generation);
    void finish(WiredPathSearch outcome, int productID, int attempt, std::uint64_t usbID,
                const QString& deviceID, std::uint64_t generation);

    Dependencies deps_;
    Scheduler& scheduler_;
    GSeriesCaptureOrchestrator& orchestrator_;
    GSeriesButtonSemanticAdapter& adapter_;
    WiredGSeriesBindTaskRegistry tasks_;
    std::map<QString, LogitechUSBEndpoint> endpoints_;
    std::map<QString, std::uint64_t> generations_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace velmora
