#pragma once

#include "devices/MouseDevice.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// What the dispatcher asks of the program around it: the frontmost application (for per-application
// overrides) and the connected mice (their mappings, their wheel mode).
class ActionDispatcherHost {
public:
    virtual ~ActionDispatcherHost() = default;
    // The frontmost application's bundle identifier; nothing when unknown.
    virtual std::optional<QString> frontmostBundleID() const = 0;
    // The mice connected now (the device manager's list).
    virtual std::vector<MouseDevice> connectedDevices() const = 0;
    // Switches a mouse's wheel mode; returns at once, false when the device is not connected; else
    // `done` hears after the write whether it took effect.
    virtual bool toggleScrollWheelMode(const QString& deviceID, std::function<void(bool)> done) = 0;

    // A dispatcher with nothing around it (tests, benchmarks): no frontmost application, no mice
    // connected, so no wheel is ever switched.
    static ActionDispatcherHost& standalone();
};

} // namespace velmora
