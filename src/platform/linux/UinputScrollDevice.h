#pragma once

#include "platform/DeviceFiles.h"
#include "platform/ScrollEventPoster.h"
#include "platform/linux/UinputDevice.h"

#include <array>
#include <memory>
#include <mutex>

namespace velmora {

// The program's virtual pointer for wheel output ("Velmora virtual scroll"): high-resolution wheel
// events in 120ths of a notch, each followed by the notch events the kernel's rule gives (one per
// accumulated 120, the remainder kept, dropped when the direction turns). Any thread; no allocation
// once the device exists. Discovery and the taps skip it by name, so its events are never taken again.
class UinputScrollDevice {
public:
    explicit UinputScrollDevice(DeviceFiles& files) : files_(files) {}

    // Creates the device now (desktops need a moment to open a new device before its first event).
    bool prepare();
    // Positive vertical is up, positive horizontal is right. False when nothing could be written.
    bool postWheel(int vertical120, int horizontal120);

private:
    static int takeNotches(int& accumulated, int amount);

    DeviceFiles& files_;
    std::mutex mutex_;
    std::unique_ptr<UinputDevice> device_;
    bool failed_ = false;
    int accumulatedY_ = 0;
    int accumulatedX_ = 0;
    std::array<input_event, 5> frame_{};
};

// The synthetic wheel of the evdev road.
class UinputScrollEventPoster final : public ScrollEventPoster {
public:
    explicit UinputScrollEventPoster(std::shared_ptr<UinputScrollDevice> device)
        : device_(std::move(device)) {}
    bool postWheel(int vertical120, int horizontal120) override {
        return device_->postWheel(vertical120, horizontal120);
    }

private:
    std::shared_ptr<UinputScrollDevice> device_;
};

} // namespace velmora
