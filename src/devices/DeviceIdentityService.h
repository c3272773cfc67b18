#pragma once

#include "devices/MouseTransportType.h"

#include <QString>

#include <cstdint>
#include <mutex>

namespace velmora {

class UserDefaults;

struct DeviceIdentityInput {
    std::int64_t vendorID = 0;
    std::int64_t productID = 0;
    QString serialNumber; // as reported, may be empty
    QString deviceName;   // as reported
    MouseTransportType transport = MouseTransportType::unknown;
};

struct DeviceIdentity {
    QString logicalDeviceID;
    QString fingerprint;
    double confidence = 0;
};

// Gives each mouse a logical device id that survives reconnects and relaunches: a fingerprint of what
// the device reports maps, in the user defaults, to the id first issued for it. Entries are never removed.
class DeviceIdentityService {
public:
    static constexpr const char* key = "mouse.identity.logicalIDByFingerprint";

    explicit DeviceIdentityService(UserDefaults& defaults);
    static DeviceIdentityService& shared();

    // Any thread: lookup and write run under one lock, so a new fingerprint gets one id.
    DeviceIdentity resolve(const DeviceIdentityInput& input);

    static QString fingerprint(const DeviceIdentityInput& input);
    static QString makeLogicalID(const DeviceIdentityInput& input);
    static double confidence(const DeviceIdentityInput& input); // of a newly issued id

private:
    UserDefaults& defaults_;
    std::mutex lock_;
};

} // namespace velmora
