#pragma once

#include <QString>

#include <optional>

namespace velmora {

class UserDefaults;

// The DPI a mouse applied for the user's request, per logical device id, in the user defaults: a
// device that clamps a request is asked for what it reaches on the next launch, not the request again.
class AppliedDPIStore {
public:
    static constexpr const char* key = "mouse.dpi.applied";

    explicit AppliedDPIStore(UserDefaults& defaults) : defaults_(defaults) {}

    void set(const QString& logicalDeviceID, int requested, int applied);
    // The value to write for `requested`: the applied one stored for that same request, else the request.
    int reachableDPI(const QString& logicalDeviceID, int requested) const;

private:
    UserDefaults& defaults_;
};

} // namespace velmora
