#pragma once

#include "platform/HIDPointerServices.h"

namespace velmora {

// Linux has no per-device pointer speed service that we drive yet.
class UnsupportedHIDPointerServices final : public HIDPointerServices {
public:
    bool isSupported() const override { return false; }
    std::unique_ptr<HIDEventSystemClient> createClient() override { return nullptr; }
    void giveBackDesktopSpeeds() override {}
};

} // namespace velmora
