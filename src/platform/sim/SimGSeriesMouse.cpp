/*
 * Gives a simulated HID++ device a memory: the handlers installed on it read and change the mode,
 * button count and remap table kept here. A test sends requests through the device, then checks
 * the resulting state and write counts through the accessors. Handlers and accessors share one
 * mutex, so requests may arrive on another thread.
 */
#include "platform/sim/SimGSeriesMouse.h"

namespace velmora {

// The handlers capture this, so the object must still exist whenever the device calls one of them.
// The 16 table entries start at 0x80 plus their index, so entry 0 is 0x80 and entry 15 is 0x8f.
SimGSeriesMouse::SimGSeriesMouse(std::shared_ptr<SimHIDPPDevice> device, int buttonCount,
                                 bool withOnboardProfiles, bool withButtonSpy)
    : device_(std::move(device)), table_(16, 0), buttonCount_(buttonCount) {
    // Onboard tables map every button to itself.
    for (std::size_t i = 0; i < table_.size(); ++i)
        table_[i] = static_cast<std::uint8_t>(0x80 + i);
    if (withOnboardProfiles) {
        device_->addFeature(0x8100);
        device_->setFunctionHandler(0x8100, 0x20, [this](const SimHIDPPDevice::Bytes&) {
            SimHIDPPDevice::Bytes out(16, 0);
            // mode() takes the mutex itself, so this handler must not lock it first.
            out[0] = mode();
            return out;
        });
        device_->setFunctionHandler(0x8100, 0x10, [this](const SimHIDPPDevice::Bytes& params) {
            std::lock_guard guard(mutex_);
            // An empty request keeps the mode but still counts as a write.
            if (!params.empty()) mode_ = params[0];
            ++modeWrites_;
            return SimHIDPPDevice::Bytes(16, 0);
        });
    }
    if (withButtonSpy) {
        device_->addFeature(0x8110);
        device_->setFunctionHandler(0x8110, 0x00, [this](const SimHIDPPDevice::Bytes&) {
            std::lock_guard guard(mutex_);
            SimHIDPPDevice::Bytes out(16, 0);
            out[0] = static_cast<std::uint8_t>(buttonCount_);
            return out;
        });
        device_->setFunctionHandler(0x8110, 0x30, [this](const SimHIDPPDevice::Bytes&) {
            std::lock_guard guard(mutex_);
            return table_;
        });
        device_->setFunctionHandler(0x8110, 0x40, [this](const SimHIDPPDevice::Bytes& params) {
            std::lock_guard guard(mutex_);
            // A short request changes only the leading entries: 5 bytes replace entries 0 to 4 and
            // leave the other 11 as they were. Bytes past the table's end are ignored.
            for (std::size_t i = 0; i < table_.size() && i < params.size(); ++i)
                table_[i] = params[i];
            ++tableWrites_;
            return SimHIDPPDevice::Bytes(16, 0);
        });
    }
}

std::uint8_t SimGSeriesMouse::mode() const {
    std::lock_guard guard(mutex_);
    return mode_;
}

// Changes the mode from the test's side, without counting it in modeWrites().
void SimGSeriesMouse::setMode(std::uint8_t mode) {
    std::lock_guard guard(mutex_);
    mode_ = mode;
}

std::vector<std::uint8_t> SimGSeriesMouse::remapTable() const {
    std::lock_guard guard(mutex_);
    return table_;
}

void SimGSeriesMouse::setButtonCount(int count) {
    std::lock_guard guard(mutex_);
    buttonCount_ = count;
}

int SimGSeriesMouse::modeWrites() const {
    std::lock_guard guard(mutex_);
    return modeWrites_;
}

int SimGSeriesMouse::tableWrites() const {
    std::lock_guard guard(mutex_);
    return tableWrites_;
}

} // namespace velmora
