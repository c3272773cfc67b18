#pragma once

#include "devices/MouseDevice.h"
#include "devices/MouseTransportType.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

class DeviceIdentityService;
class HIDDevice;
class MouseDeviceDatabase;

// Decides whether a matched HID device is a mouse the program manages and builds its record. The HID
// manager matches every generic-desktop mouse usage, trackpads and composite keyboards included.
// Reads only the device, the database and the identity service; publishes nothing.
std::optional<MouseDevice> makeMouseDevice(const HIDDevice& hidDevice, DeviceIdentityService& identities,
                                           const MouseDeviceDatabase& database);

// "DeviceUsagePairs" lists a mouse usage; without such a list, the primary usage is a mouse.
bool isBLEPointerDevice(const HIDDevice& hidDevice);
// The element list holds a relative X and a relative Y of the generic desktop page.
bool isPointerDevice(const HIDDevice& hidDevice);
// Button usage n gives n - 1; ascending, distinct; empty when the elements can't be read.
std::vector<std::int64_t> readDetectedButtons(const HIDDevice& hidDevice);
// A Logitech mouse on a cable (or of unknown transport) has no mode-shift button: "SM" slots dropped.
std::optional<MouseProfile> profileForTransport(const std::optional<MouseProfile>& profile,
                                                std::int64_t vendorID, const QString& transportTypeRaw);
std::optional<std::int64_t> readHIDBatteryLevel(const HIDDevice& hidDevice);
// Receiver-attached mice report their battery over HID++ only.
std::optional<std::int64_t> initialBatteryLevel(const HIDDevice& hidDevice,
                                                const MouseTransportContext& context);

} // namespace velmora
