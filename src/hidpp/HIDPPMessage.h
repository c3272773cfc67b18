#pragma once

#include "hidpp/HIDPPReport.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace velmora {

// The wire format of HID++ 1.0 and 2.0: request builders, reply matchers, decoders and event parsers.
// All are pure functions over fixed-size reports. Every builder and matcher of a HID++ 2.0 request
// takes the software id of its transaction (see HIDPPSoftwareIDs), so a late reply to one request is
// never taken as the answer to another.

namespace hidpp {
inline constexpr std::uint16_t rootFeature = 0x0000;
inline constexpr std::uint16_t featureSetFeature = 0x0001;
inline constexpr std::uint8_t getFeatureIDFunction = 0x10;
inline constexpr std::uint16_t deviceNameFeature = 0x0005;
inline constexpr std::uint16_t reprogrammableControlsFeature = 0x1B04;
inline constexpr std::uint8_t setRegisterSubID = 0x80;
inline constexpr std::uint8_t getRegisterSubID = 0x81;
inline constexpr std::uint8_t getLongRegisterSubID = 0x83;
inline constexpr std::uint8_t deviceConnectionSubID = 0x41;
inline constexpr std::uint8_t notificationFlagsRegister = 0x00;
inline constexpr std::uint8_t pairingInformationRegister = 0xB5;
inline constexpr std::uint8_t setCidReportingFunction = 0x30;
} // namespace hidpp

// (function AND 0xF0) OR software id: the function number stays in the high nibble.
inline std::uint8_t hidppFunctionByte(std::uint8_t function,
                                      std::uint8_t softwareID = hidpp::defaultSoftwareID) {
    return static_cast<std::uint8_t>((function & 0xF0) | (softwareID & 0x0F));
}

// Decoded answer to a getFeature query.
struct FeatureIndexFound {
    std::uint8_t index = 0;
    bool operator==(const FeatureIndexFound&) const = default;
};
struct FeatureIndexExplicitError {
    std::uint8_t code = 0;
    bool transient = false;
    bool operator==(const FeatureIndexExplicitError&) const = default;
};
struct FeatureIndexUnsupported {
    bool operator==(const FeatureIndexUnsupported&) const = default;
};
struct FeatureIndexInvalid {
    bool operator==(const FeatureIndexInvalid&) const = default;
};
using FeatureIndexReply =
    std::variant<FeatureIndexFound, FeatureIndexExplicitError, FeatureIndexUnsupported, FeatureIndexInvalid>;

// The non-zero control ids of one divertedButtonsEvent (at most eight), ascending and without repeats.
struct PressedControls {
    std::array<std::uint16_t, 8> ids{};
    std::uint8_t count = 0;

    bool contains(std::uint16_t cid) const;
    void insert(std::uint16_t cid);
    bool empty() const { return count == 0; }
    const std::uint16_t* begin() const { return ids.data(); }
    const std::uint16_t* end() const { return ids.data() + count; }
    bool operator==(const PressedControls& other) const;
};

// A receiver's device-connection notification (HID++ 1.0 sub-ID 0x41).
struct DeviceConnectionNotification {
    std::uint8_t slot = 0;
    bool linkEstablished = false;
    bool operator==(const DeviceConnectionNotification&) const = default;
};

// Builders.
HIDPPReport makeHIDPPLongReport(std::uint8_t deviceIndex, std::uint8_t featureIndex, std::uint8_t function,
                                ReportBytes parameters, std::uint8_t softwareID = hidpp::defaultSoftwareID);
// A HID++ 2.0 feature request: long to device index 0xFF, short to a receiver slot.
HIDPPReport makeFeatureRequest(std::uint8_t deviceIndex, std::uint8_t featureIndex, std::uint8_t function,
                               std::array<std::uint8_t, 3> params,
                               std::uint8_t softwareID = hidpp::defaultSoftwareID);
HIDPPReport makeGetFeatureRequest(std::uint8_t deviceIndex, std::uint16_t featureID,
                                  std::uint8_t softwareID = hidpp::defaultSoftwareID);
// A HID++ 1.0 register request; always short.
HIDPPReport makeRegisterRequest(std::uint8_t deviceIndex, std::uint8_t subID, std::uint8_t registerAddress,
                                std::array<std::uint8_t, 3> params = {});
HIDPPReport makeSetCidReportingRequest(std::uint8_t deviceIndex, std::uint8_t featureIndex, std::uint16_t cid,
                                       bool divert, std::uint8_t softwareID = hidpp::defaultSoftwareID);

// Decoders and matchers.
bool isHIDPPErrorReply(ReportBytes report);
FeatureIndexReply decodeFeatureIndexReply(ReportBytes report, std::uint8_t deviceIndex);
bool matchFeatureReply(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t featureIndex,
                       std::uint8_t function, std::uint8_t softwareID = hidpp::defaultSoftwareID);
bool matchFeatureIndexReply(ReportBytes report, std::uint8_t deviceIndex,
                            std::uint8_t softwareID = hidpp::defaultSoftwareID);
bool matchGetRegisterReply(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t registerAddress);
bool matchSetNotificationFlagsReply(ReportBytes report, std::uint8_t deviceIndex);
// The long-register read of the pairing information from the device index asked (the receiver's):
// a paired device's answer that looks alike is not the receiver's.
bool matchPairingInformationReply(ReportBytes report, std::uint8_t deviceIndex);
// The same for one page: a value reply must carry the requested page in byte 4 (an error reply
// names no page and is taken as it is).
bool matchPairingInformationReply(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t page);
bool matchSetCidReportingReply(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t featureIndex,
                               std::uint16_t cid, std::uint8_t softwareID = hidpp::defaultSoftwareID);
bool matchSetCidReportingResponse(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t featureIndex,
                                  std::uint16_t cid, std::uint8_t softwareID = hidpp::defaultSoftwareID);
// The feature id a FEATURE_SET getFeatureID reply names (bytes 4-5); none for an error or a cut reply.
std::optional<std::uint16_t> decodeFeatureIDReply(ReportBytes reply);
// Whether FEATURE_SET confirms a getFeature answer: a getFeature reply does not name its feature,
// so an index is trusted for a session only once the device named the feature asked for there.
enum class FeatureIndexCheck { confirmed, contradicted, unconfirmed };
// What an index is wanted for. A request sent to another feature than meant can change that one
// (a stray reply can name any index), so an index FEATURE_SET could not confirm is never used for a
// write; a read may use it once.
enum class FeatureIndexUse { read, write };
// The wireless product id bytes (high, low) of a pairing-information reply: only the pairing page
// (sub-page 0x2N) carries it, after the sub-page, the destination and the report interval, at
// bytes 7-8. Other pages, error replies and cut replies carry none.
std::optional<std::pair<std::uint8_t, std::uint8_t>> pairingWirelessIDBytes(ReportBytes reply);
// The value of a GET_REGISTER reply (bytes 4 to the end), when byte 3 is the register.
std::optional<ReportBytes> registerValue(ReportBytes reply, std::uint8_t registerAddress);

// Event parsers.
// Whether a report is a divertedButtonsEvent of that device index and feature (at least 12 bytes).
bool isDivertedButtonsEvent(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t featureIndex);
// The device-0xFF form reads every whole pair to the end; the receiver-slot form the four at bytes 4-11.
std::optional<PressedControls> parseDivertedButtonsEvent(ReportBytes report, std::uint8_t deviceIndex,
                                                         std::uint8_t featureIndex, bool readAllPairs);
std::optional<DeviceConnectionNotification> parseDeviceConnectionNotification(ReportBytes report);

// Two upper-case hex digits per byte, joined by single blanks: the "raw=" field of every trace.
QString hexDump(ReportBytes bytes);
// "0x%04X" per control id, joined by ",".
QString formatControlIDs(const PressedControls& controls);

} // namespace velmora
