#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

// Usage pages and usages the program reads.
namespace hid {
inline constexpr std::uint32_t genericDesktopPage = 0x01;
inline constexpr std::uint32_t keyboardPage = 0x07;
inline constexpr std::uint32_t buttonPage = 0x09;
inline constexpr std::uint32_t consumerPage = 0x0C;
inline constexpr std::uint32_t digitizerPage = 0x0D;
inline constexpr std::uint32_t batterySystemPage = 0x85;
inline constexpr std::uint32_t vendorPageStart = 0xFF00;
inline constexpr std::uint32_t usageX = 0x30;
inline constexpr std::uint32_t usageY = 0x31;
inline constexpr std::uint32_t usageWheel = 0x38;
inline constexpr std::uint32_t usageDesktopPan = 0x48;
inline constexpr std::uint32_t usageSystemControls = 0x80;
inline constexpr std::uint32_t usageACPan = 0x238;
inline constexpr std::uint32_t usageAbsoluteStateOfCharge = 0x65;
} // namespace hid

// Element types as HID reports them (input kinds 1 to 5).
enum class HIDElementType : std::uint32_t {
    inputMisc = 1,
    inputButton = 2,
    inputAxis = 3,
    inputScanCodes = 4,
    inputNull = 5,
    output = 129,
    feature = 257,
    collection = 513,
};

// One element of a device's report descriptor. `cookie` tells apart elements with the same usage.
struct HIDElement {
    std::uint32_t usagePage = 0;
    std::uint32_t usage = 0;
    HIDElementType type = HIDElementType::inputMisc;
    bool isRelative = false;
    std::uint32_t cookie = 0;
    bool operator==(const HIDElement&) const = default;
};

// One input value of a queued element. `timestamp` is in seconds on the monotonic clock.
struct HIDValue {
    HIDElement element;
    std::int64_t integerValue = 0;
    double timestamp = 0;
};

// Input values of a device's chosen elements, delivered on the main thread in arrival order until
// the queue is destroyed.
class HIDInputQueue {
public:
    virtual ~HIDInputQueue() = default;
    virtual void addElement(const HIDElement& element) = 0;
    virtual void removeElement(const HIDElement& element) = 0;
};

// A device the HID manager matched. Property keys and their types: "VendorID", "ProductID",
// "PrimaryUsagePage", "PrimaryUsage", "BatteryPercent" (integers), "SerialNumber", "Product",
// "Transport" (text, "USB" or "Bluetooth" and the like), "DeviceUsagePairs" (a list of maps with
// "DeviceUsagePage" and "DeviceUsage"), "ViaReceiver" (true for a device a receiver's driver made for a
// paired one), "ReceiverIndex" (integer: that paired device's index on its receiver) and "PhysicalPath"
// (text: the port the device is plugged in). A missing property reads as an invalid QVariant.
class HIDDevice {
public:
    virtual ~HIDDevice() = default;
    virtual QVariant property(const QString& key) const = 0;
    // Nothing when the element list cannot be read.
    virtual std::optional<std::vector<HIDElement>> copyElements() const = 0;
    // The current value of an element; nothing when it cannot be read.
    virtual std::optional<std::int64_t> readValue(const HIDElement& element) const = 0;
    // Entry id of the device's service: stable while the device stays attached, never reused for
    // another device meanwhile. Nothing (or 0) when it cannot be read.
    virtual std::optional<std::uint64_t> registryID() const = 0;
    // Entry id of the USB host device above the service (the receiver of a receiver-attached mouse);
    // nothing when there is none or it cannot be found.
    virtual std::optional<std::uint64_t> usbHostRegistryID() const = 0;
    // Starts delivering values of `elements`; nothing when the queue cannot be made.
    virtual std::unique_ptr<HIDInputQueue> openQueue(const std::vector<HIDElement>& elements,
                                                     std::function<void(const HIDValue&)> onValue) = 0;
};
using HIDDevicePtr = std::shared_ptr<HIDDevice>;

// A property value as an integer: only integer types count (a text "12" is no number); nothing for
// an unsigned value beyond the signed range.
std::optional<std::int64_t> hidInteger(const QVariant& value);
inline std::optional<std::int64_t> integerProperty(const HIDDevice& device, const char* key) {
    return hidInteger(device.property(QString::fromLatin1(key)));
}

struct HIDDeviceMatching {
    std::uint32_t usagePage = 0;
    std::uint32_t usage = 0;
};
inline constexpr HIDDeviceMatching kMouseMatching{1, 2};
inline constexpr HIDDeviceMatching kConsumerControlMatching{12, 1};

// An open HID manager. Destroying it closes it: no callback runs after that.
class HIDManagerSession {
public:
    virtual ~HIDManagerSession() = default;
    // The devices matched right now; the same device keeps the same object while attached.
    virtual std::vector<HIDDevicePtr> devices() const = 0;
};

// Opens HID managers for devices of the given usages (any of them).
class HIDManager {
public:
    struct Callbacks {
        std::function<void(const HIDDevicePtr&)> matched; // also for each device present at open
        std::function<void(const HIDDevicePtr&)> removed;
    };
    virtual ~HIDManager() = default;
    // Callbacks run on the main thread, after open() returned. Nothing when the manager does not
    // open; `returnCode` then holds the system's error code.
    virtual std::unique_ptr<HIDManagerSession> open(const std::vector<HIDDeviceMatching>& matching,
                                                    Callbacks callbacks, int* returnCode) = 0;
};

} // namespace velmora
