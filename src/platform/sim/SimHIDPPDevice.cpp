#include "platform/sim/SimHIDPPDevice.h"

#include <algorithm>

namespace velmora {

namespace {
constexpr std::uint8_t errorInvalidAddress = 0x02;
constexpr std::uint8_t errorInvalidFeatureIndex = 0x06;
constexpr std::uint8_t errorInvalidFunction = 0x07;
} // namespace

SimHIDPPDevice::SimHIDPPDevice(QString name) : name_(std::move(name)) {}

std::uint8_t SimHIDPPDevice::addFeature(std::uint16_t featureID) {
    std::lock_guard lock(mutex_);
    features_.push_back(featureID);
    return static_cast<std::uint8_t>(features_.size() - 1);
}

std::optional<std::uint8_t> SimHIDPPDevice::featureIndex(std::uint16_t featureID) const {
    std::lock_guard lock(mutex_);
    auto it = std::find(features_.begin(), features_.end(), featureID);
    if (it == features_.end()) return std::nullopt;
    return static_cast<std::uint8_t>(it - features_.begin());
}

void SimHIDPPDevice::setFunctionReply(std::uint16_t featureID, std::uint8_t function, Bytes params) {
    std::lock_guard lock(mutex_);
    replies_[{featureID, static_cast<std::uint8_t>(function & 0xF0)}] = std::move(params);
}

void SimHIDPPDevice::setFunctionError(std::uint16_t featureID, std::uint8_t function, std::uint8_t code) {
    std::lock_guard lock(mutex_);
    errors_[{featureID, static_cast<std::uint8_t>(function & 0xF0)}] = code;
}

void SimHIDPPDevice::setGetFeatureError(std::uint16_t featureID, std::uint8_t code) {
    std::lock_guard lock(mutex_);
    getFeatureErrors_[featureID] = code;
}

void SimHIDPPDevice::setGetFeatureIndexOverride(std::uint16_t featureID, std::uint8_t index) {
    std::lock_guard lock(mutex_);
    getFeatureOverrides_[featureID] = index;
}

void SimHIDPPDevice::setRegister(std::uint8_t address, Bytes value) {
    std::lock_guard lock(mutex_);
    registers_[address] = std::move(value);
}

SimHIDPPDevice::Bytes SimHIDPPDevice::reply(const Bytes& request, const Bytes& params) const {
    Bytes out(request.begin(), request.begin() + 4);
    out.resize(request.size(), 0);
    std::copy_n(params.begin(), std::min(params.size(), out.size() - 4), out.begin() + 4);
    return out;
}

SimHIDPPDevice::Bytes SimHIDPPDevice::hidpp20Error(const Bytes& request, std::uint8_t code) const {
    Bytes out(request.size(), 0);
    out[0] = request[0];
    out[1] = request[1];
    out[2] = 0xFF;
    out[3] = request[2];
    out[4] = request[3];
    out[5] = code;
    return out;
}

SimHIDPPDevice::Bytes SimHIDPPDevice::hidpp10Error(const Bytes& request, std::uint8_t code) const {
    Bytes out(7, 0);
    out[0] = 0x10;
    out[1] = request[1];
    out[2] = 0x8F;
    out[3] = request[2];
    out[4] = request[3];
    out[5] = code;
    return out;
}

std::optional<SimHIDPPDevice::Bytes> SimHIDPPDevice::answerRegister(const Bytes& request) {
    const std::uint8_t subID = request[2];
    const std::uint8_t address = request[3];
    if (subID == 0x80) {
        registers_[address] = Bytes(request.begin() + 4, request.begin() + 7);
        return reply(request, {});
    }
    auto it = registers_.find(address);
    if (it == registers_.end()) return hidpp10Error(request, errorInvalidAddress);
    return reply(request, it->second);
}

SimHIDPPDevice::Bytes SimHIDPPDevice::answerRoot(const Bytes& request) {
    const std::uint8_t function = request[3] & 0xF0;
    if (function == 0x10) return reply(request, {0x04, 0x05}); // protocol 4.5
    if (function != 0x00) return hidpp20Error(request, errorInvalidFunction);
    const auto featureID = static_cast<std::uint16_t>((request[4] << 8) | request[5]);
    if (auto error = getFeatureErrors_.find(featureID); error != getFeatureErrors_.end()) {
        return hidpp20Error(request, error->second);
    }
    if (auto forced = getFeatureOverrides_.find(featureID); forced != getFeatureOverrides_.end()) {
        return reply(request, {forced->second, 0x00, 0x00});
    }
    auto it = std::find(features_.begin(), features_.end(), featureID);
    const auto index = it == features_.end() ? 0 : static_cast<std::uint8_t>(it - features_.begin());
    return reply(request, {static_cast<std::uint8_t>(index), 0x00, 0x00});
}

std::optional<SimHIDPPDevice::Bytes> SimHIDPPDevice::answer(const Bytes& request) {
    std::lock_guard lock(mutex_);
    if (request.size() < 7) return std::nullopt;
    const std::uint8_t index = request[2];
    if (index >= 0x80) return answerRegister(request); // HID++ 1.0 sub-IDs live above the feature indexes
    if (index == 0x00) return answerRoot(request);
    if (index >= features_.size()) return hidpp20Error(request, errorInvalidFeatureIndex);
    const std::pair<std::uint16_t, std::uint8_t> key{features_[index],
                                                     static_cast<std::uint8_t>(request[3] & 0xF0)};
    if (auto error = errors_.find(key); error != errors_.end()) return hidpp20Error(request, error->second);
    if (auto scripted = replies_.find(key); scripted != replies_.end())
        return reply(request, scripted->second);
    return reply(request, Bytes(request.begin() + 4, request.end()));
}

} // namespace velmora
