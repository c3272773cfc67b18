#pragma once

#include "hidpp/HIDPPUSBTypes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

namespace velmora {

struct MouseDevice;

// What one divert reader polls: the controls it diverts on one receiver slot.
struct ModeRefreshTarget {
    int vendorID = 0;
    int productID = 0;
    std::uint8_t receiverIndex = 0;
    QString deviceID;
    QString logicalDeviceID;
    std::optional<std::uint16_t> thumbCID;
    std::optional<std::uint16_t> smCID;
    std::optional<LogitechUSBEndpoint> endpoint;
    bool operator==(const ModeRefreshTarget&) const = default;
};

// Gives diverted controls back to the mouse's own behaviour: the controls a reader's new target no
// longer wants, and, once per device until it has a reader again, everything an earlier run may have
// left diverted. Main thread; the releases themselves are only queued.
class DivertedControlRelease {
public:
    using Release = std::function<void(const QString& deviceID, const LogitechUSBEndpoint& endpoint,
                                       const std::set<std::uint16_t>& cids)>;
    static constexpr std::uint16_t modeSwitchCID = 0x00C4;

    explicit DivertedControlRelease(Release release) : release_(std::move(release)) {}

    // The controls `previous` diverted that `current` does not: all of them when the endpoint changed
    // (the old slot keeps its diversion until it is released there).
    static std::set<std::uint16_t> droppedControls(const ModeRefreshTarget& previous,
                                                   const ModeRefreshTarget& current);
    void releaseDroppedDiversions(const ModeRefreshTarget& previous, const ModeRefreshTarget& current);
    // A running reader loses every control: exactly what it diverted goes back, once (the device then
    // counts as tried, as after clearStaleReceiverModeDiversion).
    void releaseReaderDiversions(const ModeRefreshTarget& reader);
    // For a device without a reader: the mode switch and the profile's configurable thumb control, on
    // the device's slot. Nothing
    // without an endpoint; the device still counts as tried.
    void clearStaleReceiverModeDiversion(const MouseDevice& device,
                                         const std::optional<LogitechUSBEndpoint>& endpoint);
    // The device has a reader again: a later loss releases once more.
    void readerTargeted(const QString& deviceID) { clearAttempted_.erase(deviceID); }
    // The device is gone; should it come back, its controls are released again.
    void forgetDevice(const QString& deviceID) { clearAttempted_.erase(deviceID); }
    // After wake the device may have reset its controls and may need the release again.
    void forgetAttempts() { clearAttempted_.clear(); }
    const std::set<QString>& clearAttemptedDeviceIDs() const { return clearAttempted_; }

private:
    Release release_;
    std::set<QString> clearAttempted_;
};

} // namespace velmora
