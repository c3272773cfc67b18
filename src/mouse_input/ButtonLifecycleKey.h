#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// One press engine per (device, button); the device is absent for a press not attributed to one.
struct ButtonLifecycleKey {
    std::optional<QString> deviceID;
    std::int16_t button = 0;

    bool operator==(const ButtonLifecycleKey&) const = default;
    // Ordered so that maps of keys iterate deterministically: no device first, then by id, then button.
    bool operator<(const ButtonLifecycleKey& other) const {
        if (deviceID != other.deviceID) return deviceID < other.deviceID;
        return button < other.button;
    }
};

} // namespace velmora
