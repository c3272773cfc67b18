#pragma once

#include <QString>

#include <optional>

namespace velmora {

// Where a press came from: a device (by stable logical device id) or unknown.
struct InputRoute {
    std::optional<QString> deviceID; // nullopt = unknown

    static InputRoute device(QString id) { return InputRoute{std::move(id)}; }
    static InputRoute unknown() { return InputRoute{}; }
    bool isUnknown() const { return !deviceID.has_value(); }

    bool operator==(const InputRoute&) const = default;
    // Equal routes are compatible, and unknown is compatible with everything.
    bool isCompatible(const InputRoute& other) const {
        return isUnknown() || other.isUnknown() || *this == other;
    }
};

} // namespace velmora
