/*
 * Answers HID++ request reports from a feature table and from scripts set in advance. answer()
 * routes a request by its third byte: 0x80 and above to the registers, 0 to the root feature, and
 * other values through the feature table to the scripts. The setters and answer() lock one mutex,
 * so scripts may change between requests from another thread. The private helpers run with that
 * mutex already held and must not lock it again.
 */
#include "platform/sim/SimHIDPPDevice.h"

#include <algorithm>

namespace velmora {

namespace {
constexpr std::uint8_t errorInvalidAddress = 0x02;
constexpr std::uint8_t errorInvalidArgument = 0x02;
constexpr std::uint16_t featureSetFeature = 0x0001;
constexpr std::uint8_t errorInvalidFeatureIndex = 0x06;
constexpr std::uint8_t errorInvalidFunction = 0x07;
} // namespace

SimHIDPPDevice::SimHIDPPDevice(QString name) : name_(std::move(name)) {}

// The table starts with the root entry, so the first call leaves two entries and returns 1.
// Indexes have to stay below 0x80 to be reachable, because answer() reads higher ones as register
// sub-IDs.
std::uint8_t SimHIDPPDevice::addFeature(std::uint16_t featureID) {
    std::lock_guard lock(mutex_);
    features_.push_back(featureID);
    return static_cast<std::uint8_t>(features_.size() - 1);
}

// Searches the table alone: an implicit FEATURE_SET gives nullopt here, although getFeature
// reports it at 0x7F.
std::optional<std::uint8_t> SimHIDPPDevice::featureIndex(std::uint16_t featureID) const {
    std::lock_guard lock(mutex_);
    auto it = std::find(features_.begin(), features_.end(), featureID);
    if (it == features_.end()) return std::nullopt;
    return static_cast<std::uint8_t>(it - features_.begin());
}

void SimHIDPPDevice::setFunctionReply(std::uint16_t featureID, std::uint8_t function, Bytes params) {
    std::lock_guard lock(mutex_);
    // The function number sits in the high nibble, so function 1 is passed as 0x10. answer()
    // clears the low nibble as well, so this script also serves a request carrying 0x1A. The key
    // is the feature ID, not its index, so a script may be set before the feature is added.
    replies_[{featureID, static_cast<std::uint8_t>(function & 0xF0)}] = std::move(params);
}

void SimHIDPPDevice::setFunctionHandler(std::uint16_t featureID, std::uint8_t function,
                                        FunctionHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_[{featureID, static_cast<std::uint8_t>(function & 0xF0)}] = std::move(handler);
}

void SimHIDPPDevice::failNextCalls(std::uint16_t featureID, std::uint8_t function, int count,
                                   std::uint8_t code) {
    std::lock_guard lock(mutex_);
    // Replaces a count still running instead of adding to it.
    failNext_[{featureID, static_cast<std::uint8_t>(function & 0xF0)}] = {count, code};
}

void SimHIDPPDevice::setFunctionError(std::uint16_t featureID, std::uint8_t function, std::uint8_t code) {
    std::lock_guard lock(mutex_);
    errors_[{featureID, static_cast<std::uint8_t>(function & 0xF0)}] = code;
}

void SimHIDPPDevice::setEntryReply(std::uint16_t featureID, std::uint8_t function, std::uint8_t firstParam,
                                   Bytes params) {
    std::lock_guard lock(mutex_);
    entryReplies_[{featureID, static_cast<std::uint8_t>(function & 0xF0), firstParam}] = std::move(params);
}

void SimHIDPPDevice::setLongFunctionReply(std::uint16_t featureID, std::uint8_t function, Bytes params) {
    std::lock_guard lock(mutex_);
    longReplies_[{featureID, static_cast<std::uint8_t>(function & 0xF0)}] = std::move(params);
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

SimHIDPPFrame SimHIDPPFrame::from(const std::uint8_t* data, std::size_t length) {
    SimHIDPPFrame frame;
    // Input beyond the 64-byte array is cut off; after a shorter report the array stays zero.
    frame.size = std::min(length, frame.bytes.size());
    std::copy_n(data, frame.size, frame.bytes.begin());
    return frame;
}

SimHIDPPFrame SimHIDPPDevice::reply(const SimHIDPPFrame& request, const std::uint8_t* params,
                                    std::size_t count) const {
    SimHIDPPFrame out;
    out.size = request.size;
    std::copy_n(request.bytes.begin(), 4, out.bytes.begin());
    // A short request whose answer does not fit is answered long, as devices behind receivers do.
    if (count + 4 > out.size && out.size == 7) {
        // A short report has room for 7 - 4 = 3 parameters, so a fourth moves the reply to 20
        // bytes with report ID 0x11.
        out.size = 20;
        out.bytes[0] = 0x11;
    }
    // A 20-byte reply holds 16 parameters; more are cut, and unused places stay zero. The
    // subtraction cannot wrap because answer() drops requests under 7 bytes.
    std::copy_n(params, std::min(count, out.size - 4), out.bytes.begin() + 4);
    return out;
}

// 0xFF takes the place of the feature index, and the index and function byte move up one. A
// request starting 10 01 05 1A fails as 10 01 FF 05 1A, followed by the code.
SimHIDPPFrame SimHIDPPDevice::hidpp20Error(const SimHIDPPFrame& request, std::uint8_t code) const {
    SimHIDPPFrame out;
    out.size = request.size;
    out.bytes[0] = request.bytes[0];
    out.bytes[1] = request.bytes[1];
    out.bytes[2] = 0xFF;
    out.bytes[3] = request.bytes[2];
    out.bytes[4] = request.bytes[3];
    out.bytes[5] = code;
    return out;
}

SimHIDPPFrame SimHIDPPDevice::hidpp10Error(const SimHIDPPFrame& request, std::uint8_t code) const {
    SimHIDPPFrame out;
    out.size = 7;
    out.bytes[0] = 0x10;
    out.bytes[1] = request.bytes[1];
    out.bytes[2] = 0x8F;
    out.bytes[3] = request.bytes[2];
    out.bytes[4] = request.bytes[3];
    out.bytes[5] = code;
    return out;
}

SimHIDPPFrame SimHIDPPDevice::answerRegister(const SimHIDPPFrame& request) {
    const std::uint8_t subID = request.bytes[2];
    const std::uint8_t address = request.bytes[3];
    // A write stores three value bytes, creating the register if needed, and is acknowledged with
    // zeros. The other sub-IDs that get here are treated as reads.
    if (subID == 0x80) {
        registers_[address] = Bytes(request.bytes.begin() + 4, request.bytes.begin() + 7);
        return reply(request, nullptr, 0);
    }
    auto it = registers_.find(address);
    if (it == registers_.end()) return hidpp10Error(request, errorInvalidAddress);
    return reply(request, it->second);
}

SimHIDPPFrame SimHIDPPDevice::answerRoot(const SimHIDPPFrame& request) {
    const std::uint8_t function = request.bytes[3] & 0xF0;
    if (function == 0x10) { // protocol 4.5
        const std::uint8_t version[2]{0x04, 0x05};
        return reply(request, version, 2);
    }
    if (function != 0x00) return hidpp20Error(request, errorInvalidFunction);
    const auto featureID = static_cast<std::uint16_t>((request.bytes[4] << 8) | request.bytes[5]);
    // An error script comes before an index override, then the table, then the implicit
    // FEATURE_SET. An ID found nowhere leaves index at 0, which means unsupported and is sent as a
    // normal reply, not an error.
    if (auto error = getFeatureErrors_.find(featureID); error != getFeatureErrors_.end()) {
        return hidpp20Error(request, error->second);
    }
    std::uint8_t index = 0;
    if (auto forced = getFeatureOverrides_.find(featureID); forced != getFeatureOverrides_.end()) {
        index = forced->second;
    } else if (auto it = std::find(features_.begin(), features_.end(), featureID); it != features_.end()) {
        index = static_cast<std::uint8_t>(it - features_.begin());
    } else if (featureID == featureSetFeature) {
        index = implicitFeatureSetIndex;
    }
    const std::uint8_t params[3]{index, 0x00, 0x00};
    return reply(request, params, 3);
}

std::optional<std::uint16_t> SimHIDPPDevice::featureAt(std::uint8_t index) const {
    if (index < features_.size()) return features_[index];
    const bool listed = std::find(features_.begin(), features_.end(), featureSetFeature) != features_.end();
    // Once the table lists FEATURE_SET, the implicit index stops answering for it.
    if (index == implicitFeatureSetIndex && !listed) return featureSetFeature;
    return std::nullopt;
}

// getCount (function 0) and getFeatureID (function 1: the feature id and its type byte).
SimHIDPPFrame SimHIDPPDevice::answerFeatureSet(const SimHIDPPFrame& request) {
    const std::uint8_t function = request.bytes[3] & 0xF0;
    if (function == 0x00) {
        // Root is left out: three added features make four entries and a count of 3. The implicit
        // FEATURE_SET is not counted either.
        const std::uint8_t count[1]{static_cast<std::uint8_t>(features_.size() - 1)};
        return reply(request, count, 1);
    }
    if (function != 0x10) return hidpp20Error(request, errorInvalidFunction);
    const auto feature = featureAt(request.bytes[4]);
    if (!feature) return hidpp20Error(request, errorInvalidArgument);
    const std::uint8_t params[3]{static_cast<std::uint8_t>(*feature >> 8),
                                 static_cast<std::uint8_t>(*feature & 0xFF), 0x00};
    return reply(request, params, 3);
}

std::optional<SimHIDPPFrame> SimHIDPPDevice::answer(const SimHIDPPFrame& request) {
    std::lock_guard lock(mutex_);
    if (request.size < 7) return std::nullopt;
    const std::uint8_t index = request.bytes[2];
    if (index >= 0x80) return answerRegister(request); // HID++ 1.0 sub-IDs live above the feature indexes
    // Root is answered before the function scripts are looked up, so at index 0 it is
    // setGetFeatureError() and setGetFeatureIndexOverride() that change the answer.
    if (index == 0x00) return answerRoot(request);
    const auto feature = featureAt(index);
    if (!feature) return hidpp20Error(request, errorInvalidFeatureIndex);
    const std::pair<std::uint16_t, std::uint8_t> key{*feature,
                                                     static_cast<std::uint8_t>(request.bytes[3] & 0xF0)};
    // The order of the lookups from here on is the priority of the scripts. A fixed error returns
    // before failNext_ is reached, so it uses up none of that count.
    if (auto error = errors_.find(key); error != errors_.end()) return hidpp20Error(request, error->second);
    if (auto failing = failNext_.find(key); failing != failNext_.end() && failing->second.first > 0) {
        --failing->second.first;
        return hidpp20Error(request, failing->second.second);
    }
    // The handler runs with mutex_ held, so it must not call this device's setters or
    // featureIndex(), which lock it again. It gets 3 parameter bytes from a 7-byte request and 16
    // from a 20-byte one.
    if (auto handler = handlers_.find(key); handler != handlers_.end()) {
        const Bytes params(request.bytes.begin() + 4, request.bytes.begin() + request.size);
        return reply(request, handler->second(params));
    }
    // Unlike reply(), this sends 20 bytes even when the parameters would fit a short report.
    const auto longReply = [&](const Bytes& params) {
        SimHIDPPFrame out;
        out.size = 20;
        std::copy_n(request.bytes.begin(), 4, out.bytes.begin());
        out.bytes[0] = 0x11;
        std::copy_n(params.begin(), std::min<std::size_t>(params.size(), 16), out.bytes.begin() + 4);
        return out;
    };
    // Byte 4 is the first parameter. A value without an entry falls through to the replies below,
    // which serve the function as a whole.
    if (auto entry = entryReplies_.find({key.first, key.second, request.bytes[4]});
        entry != entryReplies_.end())
        return longReply(entry->second);
    if (auto scripted = longReplies_.find(key); scripted != longReplies_.end())
        return longReply(scripted->second);
    if (auto scripted = replies_.find(key); scripted != replies_.end())
        return reply(request, scripted->second);
    if (*feature == featureSetFeature) return answerFeatureSet(request);
    return reply(request, request.bytes.data() + 4, request.size - 4);
}

} // namespace velmora
