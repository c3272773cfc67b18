#pragma once

#include <QString>

#include <optional>

namespace velmora {

// Which presses a handler applies to: those of one device, or any device.
struct HandlerRoutingScope {
    std::optional<QString> deviceID; // nullopt = any device

    static HandlerRoutingScope device(QString id) { return {std::move(id)}; }
    static HandlerRoutingScope any() { return {}; }
    bool isAny() const { return !deviceID.has_value(); }
    bool operator==(const HandlerRoutingScope&) const = default;
};

} // namespace velmora
