#pragma once

#include "devices/MouseDevice.h"
#include "hidpp/HIDPPReport.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class HIDPPNodeDirectory;
class HIDPPSession;
class HIDPPWaitClock;

// Reads what a maintainer needs to add a receiver-attached mouse to the profile database: the
// wireless product id, the reprogrammable controls, the feature table and the gaming-mouse state.
// It opens its own sessions on the receiver's vendor interfaces for one scan and blocks its thread.
class MouseOnboardingScanner {
public:
    struct ControlRecord {
        int cid = 0;
        int taskID = 0;
        bool divertable = false;
        bool operator==(const ControlRecord&) const = default;
    };
    struct FeatureRecord {
        int index = 0;
        int featureID = 0;
        int featureType = 0;
        bool operator==(const FeatureRecord&) const = default;
    };
    struct GSeriesProbe {
        std::optional<int> onboardMode;
        std::optional<int> nbButtons;
        std::optional<std::vector<int>> remapping;
        bool operator==(const GSeriesProbe&) const = default;
    };
    struct OnboardingScanResult {
        std::int64_t vendorID = 0;
        std::int64_t productID = 0;
        QString deviceName;
        std::optional<int> rawWPID;
        std::optional<std::vector<ControlRecord>> controls;
        std::optional<std::vector<FeatureRecord>> features;
        std::optional<GSeriesProbe> gseries;
        bool operator==(const OnboardingScanResult&) const = default;
    };

    // Our own software id, outside the live link's rotation and the ids of the kernel's driver and of
    // other HID++ programs: none of them ever takes the scanner's replies, nor the scanner theirs.
    static constexpr std::uint8_t softwareID = hidpp::scannerSoftwareID;
    static constexpr std::uint16_t logitechVendorID = 0x046D;

    // `deadline` is in the wait clock's uptime seconds: no request starts after it, and none waits past it.
    MouseOnboardingScanner(HIDPPNodeDirectory& nodes, HIDPPWaitClock& clock,
                           std::optional<double> deadline = std::nullopt);

    std::vector<OnboardingScanResult> scanDevices(const std::vector<MouseDevice>& devices);
    std::optional<OnboardingScanResult> scanDevice(const MouseDevice& device);
    bool deadlinePassed() const;

    // The reply matchers (report id first).
    static bool matchPairingRegisterReply(ReportBytes report, std::uint8_t pageAndSlot);
    static bool matchRootReply(ReportBytes report, std::uint8_t deviceIndex);
    static bool matchFeatureReply(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t featureIndex,
                                  std::uint8_t function);

    // The template file of one scan (see OnboardingTemplate.h for the format).
    static QJsonObject buildPayload(const OnboardingScanResult& result);
    static QString describeFeature(const FeatureRecord& feature);
    static QString featureName(int featureID);

private:
    using Session = std::shared_ptr<HIDPPSession>;
    std::vector<Session> openSessions(std::int64_t vendorID, std::int64_t productID);
    std::optional<HIDPPReport> request(HIDPPSession& session, const std::uint8_t* frame, std::size_t length,
                                       int timeoutMs, FunctionRef<bool(ReportBytes)> matcher);
    std::optional<int> readRawWPID(HIDPPSession& session);
    std::optional<std::uint8_t> featureIndex(HIDPPSession& session, std::uint8_t deviceIndex,
                                             std::uint16_t featureID);
    std::optional<int> readCount(HIDPPSession& session, std::uint8_t deviceIndex, std::uint8_t featureIndex);
    std::optional<std::vector<ControlRecord>> readControls(HIDPPSession& session, std::uint8_t deviceIndex,
                                                           std::uint8_t featureIndex);
    std::optional<std::vector<FeatureRecord>>
    readFeatureTable(HIDPPSession& session, std::uint8_t deviceIndex, std::uint8_t featureIndex);
    std::optional<std::vector<std::uint8_t>> callFeature(HIDPPSession& session, std::uint8_t deviceIndex,
                                                         std::uint8_t featureIndex, std::uint8_t function);
    std::optional<GSeriesProbe> probeGSeries(HIDPPSession& session, bool& found);

    HIDPPNodeDirectory& nodes_;
    HIDPPWaitClock& clock_;
    std::optional<double> deadline_;
};

} // namespace velmora
