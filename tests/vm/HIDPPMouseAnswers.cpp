/*
 * Plays the mouse's end of HID++ 2.0: a request's bytes go in, and the reports a real mouse might
 * send come out. The feature index picks a branch, the function number picks the answer within it,
 * and anything unsupported returns early with an error report. Requests can change the resolution
 * and the set of diverted controls, which later answers and the accessors then reflect. That state
 * is shared under one mutex, so a test can inspect it while another thread answers.
 */
#include "HIDPPMouseAnswers.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace velmora::testing {

namespace {

constexpr std::uint8_t kLongReport = 0x11;

// The mouse's features by index.
constexpr std::uint16_t kAnsweredFeatures[] = {0x0000, 0x0001, 0x0005, 0x1004, 0x2201, 0x1B04};
// The values are positions in kAnsweredFeatures, so both lists must keep the same order: 0x2201
// stands at position 4, which is kAdjustableDPIFeature. A feature added to one needs its entry at
// the same place in the other.
enum AnsweredFeature : std::uint8_t {
    kRootFeature,
    kFeatureSetFeature,
    kDeviceNameFeature,
    kUnifiedBatteryFeature,
    kAdjustableDPIFeature,
    kReprogrammableControlsFeature
};
constexpr std::uint16_t kAnsweredControls[] = {HIDPPMouseAnswers::thumbControl,
                                               HIDPPMouseAnswers::wheelModeControl};

// HID++ 2.0 error codes.
constexpr std::uint8_t kErrorInvalidArgument = 0x02;
constexpr std::uint8_t kErrorInvalidFeatureIndex = 0x06;
constexpr std::uint8_t kErrorInvalidFunction = 0x07;

// Writes two bytes, high one first: 1600 is 0x0640 and becomes 0x06, 0x40. Bits above the lowest
// 16 are lost.
void putBigEndian16(std::uint8_t* at, int value) {
    at[0] = static_cast<std::uint8_t>(value >> 8);
    at[1] = static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

// 0xFF takes the place of the feature index, and the request's own index and function byte move
// one place on, which lets the sender match the error to its request. Feature 4 with function byte
// 0x5A gives 0xFF, 0x04, 0x5A, then the code.
HIDPPMouseAnswers::Report HIDPPMouseAnswers::error20(const std::uint8_t* request, std::uint8_t code) {
    Report reply(20, 0);
    reply[0] = kLongReport;
    reply[1] = request[1];
    reply[2] = 0xFF;
    reply[3] = request[2];
    reply[4] = request[3];
    reply[5] = code;
    return reply;
}

std::vector<std::uint16_t> HIDPPMouseAnswers::features() {
    return {std::begin(kAnsweredFeatures), std::end(kAnsweredFeatures)};
}

int HIDPPMouseAnswers::dpi() const {
    std::lock_guard lock(mutex_);
    return mouse_.dpi;
}

std::set<std::uint16_t> HIDPPMouseAnswers::divertedControls() const {
    std::lock_guard lock(mutex_);
    return diverted_;
}

// Controls fill bytes 4 to 11, two bytes each, so any beyond the fourth are dropped; unused places
// stay zero. The held list is taken as given, without a look at diverted_.
HIDPPMouseAnswers::Report HIDPPMouseAnswers::divertedButtons(std::uint8_t deviceIndex,
                                                             const std::vector<std::uint16_t>& held) const {
    Report report(20, 0);
    report[0] = kLongReport;
    report[1] = deviceIndex;
    report[2] = kReprogrammableControlsFeature;
    report[3] = 0x00; // an event, no software id
    for (std::size_t i = 0; i < held.size() && i < 4; ++i)
        putBigEndian16(report.data() + 4 + 2 * i, held[i]);
    return report;
}

// Reads up to request[6], so the request must hold at least 7 bytes. The high half of byte 3 is
// the function and the low half the software id: 0x1A is function 1 from id 0x0A. The lock is held
// throughout and is not recursive, so dpi() and divertedControls() must not be called from here.
std::vector<HIDPPMouseAnswers::Report> HIDPPMouseAnswers::answer(const std::uint8_t* request) {
    std::lock_guard lock(mutex_);
    const std::uint8_t feature = request[2];
    const std::uint8_t function = request[3] >> 4;
    const std::uint8_t* params = request + 4;
    Report reply(20, 0);
    reply[0] = kLongReport;
    reply[1] = request[1];
    reply[2] = feature;
    reply[3] = request[3];
    std::uint8_t* payload = reply.data() + 4;
    const QByteArray nameBytes = mouse_.name.toLatin1();
    switch (feature) {
    case kRootFeature:
        if (function == 0) { // getFeature
            const std::uint16_t id = static_cast<std::uint16_t>((params[0] << 8) | params[1]);
            // An id not in the table leaves the index at 0, the root's own, which tells the caller
            // the feature is absent.
            for (std::uint8_t index = 0; index < std::size(kAnsweredFeatures); ++index) {
                if (kAnsweredFeatures[index] == id) payload[0] = index;
            }
        } else if (function == 1) { // getProtocolVersion: 4.5, the ping byte echoed
            payload[0] = 4;
            payload[1] = 5;
            payload[2] = params[2];
        } else {
            return {error20(request, kErrorInvalidFunction)};
        }
        break;
    case kFeatureSetFeature:
        if (function == 0) {
            // The root feature is not counted: six table entries give 5, and valid indexes for
            // function 1 run from 0 to 5.
            payload[0] = std::size(kAnsweredFeatures) - 1;
        } else if (function == 1 && params[0] < std::size(kAnsweredFeatures)) {
            putBigEndian16(payload, kAnsweredFeatures[params[0]]);
        } else {
            return {error20(request, function == 1 ? kErrorInvalidArgument : kErrorInvalidFunction)};
        }
        break;
    case kDeviceNameFeature:
        if (function == 0) {
            payload[0] = static_cast<std::uint8_t>(nameBytes.size());
        } else if (function == 1) {
            // Sends up to 16 characters from the offset asked for. A 20-character name takes two
            // requests, at 0 and 16, the second carrying 4 characters and zeros; an offset past
            // the end gives only zeros.
            for (int i = 0; i < 16 && params[0] + i < nameBytes.size(); ++i)
                payload[i] = static_cast<std::uint8_t>(nameBytes[params[0] + i]);
        } else if (function == 2) {
            payload[0] = mouse_.keyboard ? 0 : 3; // keyboard, mouse
        } else {
            return {error20(request, kErrorInvalidFunction)};
        }
        break;
    case kUnifiedBatteryFeature:
        if (function == 0) {
            payload[0] = 0x0F; // all four levels
            payload[1] = 0x02; // state of charge reported
        } else if (function == 1) {
            payload[0] = static_cast<std::uint8_t>(mouse_.battery);
            payload[1] = 0x04; // good
        } else {
            return {error20(request, kErrorInvalidFunction)};
        }
        break;
    case kAdjustableDPIFeature:
        if (function == 0) {
            payload[0] = 1;
        } else if (function == 1) { // 200 to 4000 in steps of 50
            payload[0] = params[0];
            putBigEndian16(payload + 1, 200);
            // The three top bits mark this entry as a step, not a resolution: 50 is sent as
            // 0xE032. The zeros after 4000 end the list.
            putBigEndian16(payload + 3, 0xE000 | 50);
            putBigEndian16(payload + 5, 4000);
        } else if (function == 2) {
            payload[0] = params[0];
            putBigEndian16(payload + 1, mouse_.dpi);
            putBigEndian16(payload + 3, mouse_.dpi);
        } else if (function == 3) {
            if (mouse_.dpiWrites == HIDPPMouse::DPIWrites::refused)
                return {error20(request, kErrorInvalidArgument)};
            // Bytes 0x06, 0x40 set 1600. An ignored write gets the same echo as an applied one, so
            // only reading the resolution back with function 2 shows the difference.
            if (mouse_.dpiWrites == HIDPPMouse::DPIWrites::applied) mouse_.dpi = (params[1] << 8) | params[2];
            std::memcpy(payload, params, 3);
        } else {
            return {error20(request, kErrorInvalidFunction)};
        }
        break;
    case kReprogrammableControlsFeature:
        if (function == 0) { // getCount
            payload[0] = std::size(kAnsweredControls);
        } else if (function == 1 && params[0] < std::size(kAnsweredControls)) { // getCidInfo
            putBigEndian16(payload, kAnsweredControls[params[0]]);
            putBigEndian16(payload + 2, kAnsweredControls[params[0]]); // its task
            payload[4] = 0x20 | 0x10;                                  // divertable, reprogrammable
        } else if (function == 2 || function == 3) {                   // getCidReporting, setCidReporting
            const std::uint16_t cid = static_cast<std::uint16_t>((params[0] << 8) | params[1]);
            if (std::find(std::begin(kAnsweredControls), std::end(kAnsweredControls), cid) ==
                std::end(kAnsweredControls))
                return {error20(request, kErrorInvalidArgument)};
            // The flags: bit 0 diverts, bit 1 says bit 0 is meant.
            if (function == 3 && (params[2] & 0x02)) {
                // Flags 0x03 divert the control, 0x02 gives it back, and 0x01 alone changes
                // nothing. Diverting an already diverted control still raises the count, though
                // the set stays the same.
                if (params[2] & 0x01) {
                    diverted_.insert(cid);
                    ++divertsTaken_;
                } else {
                    diverted_.erase(cid);
                }
            }
            putBigEndian16(payload, cid);
            payload[2] = diverted_.count(cid) ? 0x01 : 0x00;
        } else {
            return {error20(request, function == 1 ? kErrorInvalidArgument : kErrorInvalidFunction)};
        }
        break;
    default:
        return {error20(request, kErrorInvalidFeatureIndex)};
    }
    // The error returns above never get here, so only successful answers are sent with damage, and
    // each adds one to the count.
    if (!mouse_.damagedAnswers) return {reply};
    Report noise(20);
    // A fixed formula makes the noise the same on each run. Bytes 3 and 4 come out as 0xCA and
    // 0x31, and no feature here has index 0xCA.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 37));
    noise[0] = kLongReport;
    noise[1] = request[1];
    noise[2] = 0xFF; // reads as an error reply, of no request
    ++damagedSent_;
    // The cut copy keeps the four header bytes and one payload byte. The whole reply goes last, so
    // a reader has to get past both damaged reports to find it.
    return {Report(reply.begin(), reply.begin() + 5), noise, reply};
}

} // namespace velmora::testing
