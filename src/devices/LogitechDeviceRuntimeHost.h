#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

namespace velmora {

struct MouseDevice;

// What the HID++ runtime of Logitech mice asks of the program around it: the user's DPI on the device
// record, the input chain its diverted buttons go to, the frontmost application's passthrough buttons
// and the receiver's raw input.
class LogitechDeviceRuntimeHost {
public:
    virtual ~LogitechDeviceRuntimeHost() = default;

    // The user's DPI on the device record, by logical id; nothing when none was chosen.
    virtual std::optional<int> storedUserDPI(const QString& logicalDeviceID) const = 0;
    virtual void persistUserDPI(const QString& logicalDeviceID, int dpi) = 0;
    // The DPI capability cached on the device record, as stored (DPICapabilitySnapshot JSON); nothing
    // when none was cached or there is no record. Caching needs the record; without one it is dropped.
    virtual std::optional<QString> cachedDPICapability(const QString& logicalDeviceID) const = 0;
    virtual void cacheDPICapability(const QString& logicalDeviceID, const QString& json) = 0;

    // Diverted buttons reach the gesture engines as virtual buttons of the raw HID stream.
    virtual void publishVirtualButton(const QString& logicalDeviceID, std::int16_t button, bool isDown) = 0;
    // Whether a gesture is bound to the button (an unbound mode-switch button switches the wheel).
    virtual bool hasHandler(std::int16_t button, const QString& logicalDeviceID) const = 0;
    virtual void releaseVirtualButtons(const QString& logicalDeviceID) = 0;
    // The diverted thumb button, numbered by the program's thumb-button rules.
    virtual void thumbButtonChanged(const MouseDevice& device, bool isDown) = 0;

    // Per-application passthrough: the frontmost application keeps these buttons native, so their
    // controls are not diverted while it is in front.
    virtual std::optional<QString> frontmostBundleID() const = 0;
    virtual std::set<std::int16_t> passthroughButtons(const QString& logicalDeviceID,
                                                      const QString& bundleID) const = 0;

    // The dormant-identity watch on the receiver's raw input: `handler` runs once, at the receiver's
    // next input, on any thread.
    virtual void watchActivity(std::uint64_t registryID, std::function<void()> handler) = 0;
    virtual void endActivityWatch(std::uint64_t registryID) = 0;
};

} // namespace velmora
