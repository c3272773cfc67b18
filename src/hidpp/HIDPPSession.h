#pragma once

#include "hidpp/HIDPPFrameRouter.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class HIDPPTransport;
class HIDPPWaitClock;

// One open HID++ conversation with one hidraw-shaped node: owns the frame router, feeds it every
// input report, writes requests, and carries the per-session caches the backend fills.
class HIDPPSession : public std::enable_shared_from_this<HIDPPSession> {
public:
    struct FeatureIndexResolution {
        bool unsupported = false;
        std::uint8_t index = 0;
        bool operator==(const FeatureIndexResolution&) const = default;
    };

    // Opens the session over an opened transport and activates it; null without a transport.
    static std::shared_ptr<HIDPPSession> open(std::unique_ptr<HIDPPTransport> transport, QString path,
                                              std::uint64_t generation, HIDPPWaitClock& clock,
                                              HIDPPFrameRouter::ReportObserver observer = {});
    ~HIDPPSession();
    HIDPPSession(const HIDPPSession&) = delete;
    HIDPPSession& operator=(const HIDPPSession&) = delete;

    // At least 1 when the report went out, -1 otherwise. No reply is awaited.
    std::int32_t sendReport(const std::uint8_t* bytes, std::size_t length);
    // Closes the router at once; `completion` runs exactly once, when the node is really closed.
    void invalidate(std::function<void()> completion = {});
    // The software id of the next transaction: rotates over ids no other HID++ sender on the node uses.
    std::uint8_t nextSoftwareID();

    HIDPPFrameRouter& frameRouter() { return router_; }
    const QString& usbPath() const { return path_; }
    std::uint64_t generation() const { return generation_; }
    bool isInvalidationCompleted() const;

    // Caches of the backend, touched only on the backend's queue.
    std::optional<std::uint8_t> controlsFeatureIndex;
    std::map<std::uint16_t, FeatureIndexResolution> featureResolutionByID;
    // FEATURE_SET's index per device index, once it named itself there.
    std::map<std::uint8_t, std::uint8_t> featureSetIndexByDevice;
    std::set<std::uint16_t> divertedConfiguredCIDs;
    int controlsQueryFailCount = 0;

    // Routes one platform report: only reports 0x10 and 0x11, each handed on with its report id in
    // front; the platform's length is cut to the 64-byte buffer before copying. A report shorter than
    // its id's length (7 or 20 bytes) is refused with a logged error.
    void handleInputReport(std::uint8_t reportID, const std::uint8_t* bytes, std::size_t length);

private:
    HIDPPSession(std::unique_ptr<HIDPPTransport> transport, QString path, std::uint64_t generation,
                 HIDPPWaitClock& clock, HIDPPFrameRouter::ReportObserver observer);
    void handleCancel();
    void completeInvalidation();

    std::unique_ptr<HIDPPTransport> transport_;
    const QString path_;
    const std::uint64_t generation_;
    HIDPPFrameRouter router_;
    std::atomic<std::uint32_t> softwareIDCounter_{0};
    // Cut reports are logged once per session: a broken node must not flood the log.
    std::atomic<bool> loggedShortReport_{false};

    mutable std::mutex invalidationLock_;
    bool invalidated_ = false;
    bool invalidationCompleted_ = false;
    bool activated_ = false;
    std::vector<std::function<void()>> invalidationCompletions_;
    // Keeps the session alive until the transport's cancel handler has run.
    std::shared_ptr<HIDPPSession> selfWhileCancelling_;
};

} // namespace velmora
