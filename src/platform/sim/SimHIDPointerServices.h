#pragma once

#include "platform/HIDPointerServices.h"

#include <utility>

namespace velmora {

// Scriptable HID event system: a list of services, failures on demand, and every write recorded.
class SimHIDPointerServices final : public HIDPointerServices {
public:
    struct Write {
        std::size_t serviceIndex;
        std::int64_t value;
        bool operator==(const Write&) const = default;
    };

    bool isSupported() const override { return supported; }
    std::unique_ptr<HIDEventSystemClient> createClient() override;
    void giveBackDesktopSpeeds() override { ++givenBack; }

    bool supported = true;
    bool failCreate = false;
    bool failServices = false;
    std::vector<HIDPointerServiceInfo> serviceList;
    std::vector<Write> writes;
    std::vector<Write> resolutionWrites; // counts per inch
    int clientsCreated = 0;
    int clientsAlive = 0;
    int givenBack = 0;
};

} // namespace velmora
