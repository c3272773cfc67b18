#pragma once

#include "platform/sim/SimHIDPPDevice.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace velmora {

// A simulated gaming mouse: onboard-profiles mode (0x8100) and the button remap table (0x8110)
// kept as state behind a SimHIDPPDevice, so tests can assert the mode the mouse ends in.
class SimGSeriesMouse {
public:
    static constexpr std::uint8_t onboard = 0x01;
    static constexpr std::uint8_t host = 0x02;

    // Adds 0x8100 and 0x8110 (unless told not to) and answers them from this object's state.
    explicit SimGSeriesMouse(std::shared_ptr<SimHIDPPDevice> device, int buttonCount = 5,
                             bool withOnboardProfiles = true, bool withButtonSpy = true);

    std::uint8_t mode() const;
    void setMode(std::uint8_t mode);
    std::vector<std::uint8_t> remapTable() const;
    void setButtonCount(int count);
    int modeWrites() const;
    int tableWrites() const;
    const std::shared_ptr<SimHIDPPDevice>& device() const { return device_; }

private:
    std::shared_ptr<SimHIDPPDevice> device_;
    mutable std::mutex mutex_;
    std::uint8_t mode_ = onboard;
    std::vector<std::uint8_t> table_;
    int buttonCount_ = 5;
    int modeWrites_ = 0;
    int tableWrites_ = 0;
};

} // namespace velmora
