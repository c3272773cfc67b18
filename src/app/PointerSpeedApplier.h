#pragma once

#include "devices/MouseDevice.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class HIDPointerServices;

// Writes each connected mouse's stored pointer speed to the HID pointer services that belong to it,
// matched by vendor and product id, else by product name. Services that belong to no connected
// mouse are left alone. A fresh client per run; main thread.
class PointerSpeedApplier {
public:
    // The device layer's hook: connected mice in list order, and a record's stored speed (nothing
    // without a record, which reads as the normal speed 1.0).
    using ConnectedMice = std::function<std::vector<MouseDevice>()>;
    using StoredSpeed = std::function<std::optional<double>(const QString& logicalDeviceID)>;

    PointerSpeedApplier(HIDPointerServices& services, ConnectedMice connectedMice, StoredSpeed storedSpeed);

    // Returns the number of services written.
    int apply();
    // Tells each connected mouse's services the resolution the mouse reports (its current DPI), so
    // gesture distances mean the same hand movement at every resolution. Mice that report none are
    // left to what the system knows of them. Runs whatever the master switch; returns the writes.
    int applyResolutions();

    // Speed as 16.16 fixed point, truncated; nothing for a speed that is not finite or whose
    // product does not fit a signed 64-bit integer.
    static std::optional<std::int64_t> accelerationFor(double speed);

private:
    HIDPointerServices& services_;
    ConnectedMice connectedMice_;
    StoredSpeed storedSpeed_;
};

} // namespace velmora
