#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

// One pointing service of the HID event system with the properties read from it.
struct HIDPointerServiceInfo {
    std::optional<int> primaryUsagePage;
    std::optional<int> primaryUsage;
    std::optional<QString> product;
    std::optional<int> vendorID;
    std::optional<int> productID;
};

// A client of the HID event system, alive for one run.
class HIDEventSystemClient {
public:
    virtual ~HIDEventSystemClient() = default;
    // Nothing when the list cannot be read.
    virtual std::optional<std::vector<HIDPointerServiceInfo>> services() = 0;
    // Writes the service's mouse acceleration (speed in 16.16 fixed point); the result is not reported.
    virtual void setMouseAcceleration(std::size_t serviceIndex, std::int64_t value) = 0;
    // The mouse's resolution as the device told it, where the system counts gesture distances in the
    // service's own motion counts; ignored where they are screen distances already.
    virtual void setCountsPerInch(std::size_t serviceIndex, int countsPerInch) = 0;
};

// Per-service pointer speed of the HID event system.
class HIDPointerServices {
public:
    virtual ~HIDPointerServices() = default;
    virtual bool isSupported() const = 0;
    // Nothing when no client can be made.
    virtual std::unique_ptr<HIDEventSystemClient> createClient() = 0;
    // Puts back the desktop's own speed on every device this program changed (on pause and on quit).
    virtual void giveBackDesktopSpeeds() = 0;
};

} // namespace velmora
