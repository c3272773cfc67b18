/*
 * Builds HID++ requests and recognises and decodes the reports that come back. A caller pairs a
 * builder with the matcher for the same device index, feature or register, and software id, then
 * hands the accepted report to a decoder. Matchers for feature and register requests also accept
 * the error reply that echoes the request, so a refusal ends the wait instead of running into a
 * timeout. Event parsers turn unsolicited reports into pressed controls or connection changes.
 * Lengths are checked before bytes are read, as reports can be cut short.
 */
#include "hidpp/HIDPPMessage.h"

#include <QStringList>

#include <algorithm>

namespace velmora {

namespace {

// Passing this check guarantees four bytes, so the matchers can read bytes 2 and 3 without a
// length check of their own.
bool hasHeader(ReportBytes report, std::uint8_t deviceIndex) {
    return report.size() >= 4 && hidpp::isReportID(report[0]) && report[1] == deviceIndex;
}

HIDPPReport blankReport(std::uint8_t reportID, std::uint8_t deviceIndex) {
    HIDPPReport report;
    report.length = static_cast<std::uint8_t>(reportID == hidpp::longReportID ? hidpp::longReportLength
                                                                              : hidpp::shortReportLength);
    report.bytes[0] = reportID;
    report.bytes[1] = deviceIndex;
    return report;
}

// The caller must make sure that start is not beyond the report's end.
bool allZeroFrom(ReportBytes report, std::size_t start) {
    return std::all_of(report.begin() + static_cast<std::ptrdiff_t>(start), report.end(),
                       [](std::uint8_t byte) { return byte == 0; });
}

} // namespace

bool PressedControls::contains(std::uint16_t cid) const {
    return std::find(begin(), end(), cid) != end();
}

void PressedControls::insert(std::uint16_t cid) {
    // Zero marks an unused position in the event, so it is not stored. Repeats are ignored, and
    // once all eight places are taken further ids are dropped.
    if (cid == 0 || contains(cid) || count == ids.size()) return;
    ids[count++] = cid;
    // Ascending order makes equality independent of the order in which controls were reported:
    // 0x00C4 then 0x0052 is stored as 0x0052, 0x00C4.
    std::sort(ids.begin(), ids.begin() + count);
}

bool PressedControls::operator==(const PressedControls& other) const {
    // Comparing the counts first keeps the element comparison inside the used part of both arrays.
    return count == other.count && std::equal(begin(), end(), other.begin());
}

HIDPPReport makeHIDPPLongReport(std::uint8_t deviceIndex, std::uint8_t featureIndex, std::uint8_t function,
                                ReportBytes parameters, std::uint8_t softwareID) {
    HIDPPReport report = blankReport(hidpp::longReportID, deviceIndex);
    report.bytes[2] = featureIndex;
    report.bytes[3] = hidppFunctionByte(function, softwareID);
    // Parameters fill bytes 4 to 19; anything beyond sixteen bytes is cut off without notice.
    const std::size_t count = std::min<std::size_t>(parameters.size(), 16);
    std::copy_n(parameters.begin(), count, report.bytes.begin() + 4);
    return report;
}

HIDPPReport makeFeatureRequest(std::uint8_t deviceIndex, std::uint8_t featureIndex, std::uint8_t function,
                               std::array<std::uint8_t, 3> params, std::uint8_t softwareID) {
    const bool isLong = deviceIndex == hidpp::directDeviceIndex;
    HIDPPReport report = blankReport(isLong ? hidpp::longReportID : hidpp::shortReportID, deviceIndex);
    report.bytes[2] = featureIndex;
    report.bytes[3] = hidppFunctionByte(function, softwareID);
    std::copy(params.begin(), params.end(), report.bytes.begin() + 4);
    return report;
}

HIDPPReport makeGetFeatureRequest(std::uint8_t deviceIndex, std::uint16_t featureID,
                                  std::uint8_t softwareID) {
    // Asks index 0, the root feature, with the id split high byte first: 0x1B04 is sent as 1B 04
    // 00.
    return makeFeatureRequest(
        deviceIndex, 0x00, 0x00,
        {static_cast<std::uint8_t>(featureID >> 8), static_cast<std::uint8_t>(featureID & 0xFF), 0},
        softwareID);
}

// Byte 3 holds the register address here, leaving no room for a software id, so replies can be
// matched only by sub-ID and register.
HIDPPReport makeRegisterRequest(std::uint8_t deviceIndex, std::uint8_t subID, std::uint8_t registerAddress,
                                std::array<std::uint8_t, 3> params) {
    HIDPPReport report = blankReport(hidpp::shortReportID, deviceIndex);
    report.bytes[2] = subID;
    report.bytes[3] = registerAddress;
    std::copy(params.begin(), params.end(), report.bytes.begin() + 4);
    return report;
}

HIDPPReport makeSetCidReportingRequest(std::uint8_t deviceIndex, std::uint8_t featureIndex, std::uint16_t cid,
                                       bool divert, std::uint8_t softwareID) {
    // The control id goes first, high byte leading. Bit 1 of the third byte is set in both cases,
    // and bit 0 alone carries the wanted divert state.
    const std::array<std::uint8_t, 4> params{static_cast<std::uint8_t>(cid >> 8),
                                             static_cast<std::uint8_t>(cid & 0xFF),
                                             static_cast<std::uint8_t>(divert ? 0x03 : 0x02), 0x00};
    return makeHIDPPLongReport(deviceIndex, featureIndex, hidpp::setCidReportingFunction, params, softwareID);
}

bool isHIDPPErrorReply(ReportBytes report) {
    return report.size() >= 3 && hidpp::isErrorMarker(report[2]);
}

FeatureIndexReply decodeFeatureIndexReply(ReportBytes report, std::uint8_t deviceIndex) {
    if (report.size() < 7 || !hidpp::isReportID(report[0]) || report[1] != deviceIndex) {
        return FeatureIndexInvalid{};
    }
    switch (report[2]) {
    case 0x00:
        // Index 0 belongs to the root feature itself, so as an answer it means that the device
        // lacks the requested feature. A reply carrying 08 in byte 4 gives FeatureIndexFound{8}.
        if (report[4] == 0x00) return FeatureIndexUnsupported{};
        if (report[4] == 0xFF) return FeatureIndexInvalid{};
        return FeatureIndexFound{report[4]};
    case hidpp::hidpp20ErrorMarker:
        // Error codes are read per protocol version: 9 means unsupported under the HID++ 2.0
        // marker, but counts as transient under the 1.0 marker below.
        if (report[5] == 9) return FeatureIndexUnsupported{};
        return FeatureIndexExplicitError{report[5], report[5] == 8};
    case hidpp::hidpp10ErrorMarker:
        return FeatureIndexExplicitError{report[5], report[5] == 9 || report[5] == 11};
    default:
        return FeatureIndexInvalid{};
    }
}

bool matchFeatureReply(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t featureIndex,
                       std::uint8_t function, std::uint8_t softwareID) {
    if (!hasHeader(report, deviceIndex)) return false;
    const std::uint8_t functionByte = hidppFunctionByte(function, softwareID);
    // A normal reply echoes the feature index and function byte in bytes 2 and 3. For index 08,
    // function 0x10 and software id 0x0A, that is 08 1A.
    if (!hidpp::isErrorMarker(report[2])) return report[2] == featureIndex && report[3] == functionByte;
    // In an error reply the marker takes byte 2 and pushes the echo to bytes 3 and 4, with the
    // error code in byte 5.
    return report.size() >= 6 && report[3] == featureIndex && report[4] == functionByte;
}

bool matchFeatureIndexReply(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t softwareID) {
    if (!hasHeader(report, deviceIndex)) return false;
    const std::uint8_t functionByte = hidppFunctionByte(0x00, softwareID);
    const bool shaped = (report[2] == 0x00 && report[3] == functionByte) ||
                        (hidpp::isErrorMarker(report[2]) && report.size() >= 6 && report[3] == 0x00 &&
                         report[4] == functionByte);
    // A reply of the right shape that can't be decoded, such as one with index 0xFF or fewer than
    // seven bytes, is refused, so the transaction goes on waiting.
    return shaped &&
           !std::holds_alternative<FeatureIndexInvalid>(decodeFeatureIndexReply(report, deviceIndex));
}

bool matchGetRegisterReply(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t registerAddress) {
    if (!hasHeader(report, deviceIndex)) return false;
    if (report[2] == hidpp::getRegisterSubID) return report[3] == registerAddress;
    // Only the HID++ 1.0 marker counts here, since register access belongs to that version. The
    // error echoes the sub-ID and the register in bytes 3 and 4.
    return report[2] == hidpp::hidpp10ErrorMarker && report.size() >= 6 &&
           report[3] == hidpp::getRegisterSubID && report[4] == registerAddress;
}

bool matchSetNotificationFlagsReply(ReportBytes report, std::uint8_t deviceIndex) {
    if (!hasHeader(report, deviceIndex)) return false;
    if (report[2] == hidpp::setRegisterSubID) return report[3] == hidpp::notificationFlagsRegister;
    return report[2] == hidpp::hidpp10ErrorMarker && report.size() >= 6 &&
           report[3] == hidpp::setRegisterSubID && report[4] == hidpp::notificationFlagsRegister;
}

bool matchPairingInformationReply(ReportBytes report, std::uint8_t deviceIndex) {
    if (!hasHeader(report, deviceIndex)) return false;
    if (report[2] == hidpp::getLongRegisterSubID) return report[3] == hidpp::pairingInformationRegister;
    return report[2] == hidpp::hidpp10ErrorMarker && report.size() >= 6 &&
           report[3] == hidpp::getLongRegisterSubID && report[4] == hidpp::pairingInformationRegister;
}

bool matchPairingInformationReply(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t page) {
    if (!matchPairingInformationReply(report, deviceIndex)) return false;
    if (report[2] == hidpp::hidpp10ErrorMarker) return true;
    return report.size() >= 5 && report[4] == page;
}

bool matchSetCidReportingReply(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t featureIndex,
                               std::uint16_t cid, std::uint8_t softwareID) {
    if (report.size() < 6 || hidpp::isErrorMarker(report[2])) return false;
    if (!hidpp::isReportID(report[0]) || report[1] != deviceIndex || report[2] != featureIndex) return false;
    if (report[3] != hidppFunctionByte(hidpp::setCidReportingFunction, softwareID)) return false;
    // An answer with nothing but zeros after the header is accepted although it names no control;
    // otherwise the id must be echoed, for example 00 C3 for 0x00C3.
    if (allZeroFrom(report, 4)) return true;
    return report[4] == (cid >> 8) && report[5] == (cid & 0xFF);
}

// Accepts what matchSetCidReportingReply accepts and also the error echo, so waiting with this
// matcher ends on a refusal as well. The caller must then tell the two apart, for instance with
// isHIDPPErrorReply.
bool matchSetCidReportingResponse(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t featureIndex,
                                  std::uint16_t cid, std::uint8_t softwareID) {
    if (!hasHeader(report, deviceIndex)) return false;
    if (hidpp::isErrorMarker(report[2])) {
        return report.size() >= 6 && report[3] == featureIndex &&
               report[4] == hidppFunctionByte(hidpp::setCidReportingFunction, softwareID);
    }
    return matchSetCidReportingReply(report, deviceIndex, featureIndex, cid, softwareID);
}

std::optional<std::uint16_t> decodeFeatureIDReply(ReportBytes reply) {
    if (reply.size() < 6 || isHIDPPErrorReply(reply)) return std::nullopt;
    return static_cast<std::uint16_t>((reply[4] << 8) | reply[5]);
}

std::optional<std::pair<std::uint8_t, std::uint8_t>> pairingWirelessIDBytes(ReportBytes reply) {
    // The mask admits sub-pages 0x20 to 0x2F. The device index is not compared, so that check has
    // to come from the matcher.
    if (reply.size() < 9 || !hidpp::isReportID(reply[0]) || reply[2] != hidpp::getLongRegisterSubID ||
        reply[3] != hidpp::pairingInformationRegister || (reply[4] & 0xF0) != 0x20) {
        return std::nullopt;
    }
    return std::pair{reply[7], reply[8]};
}

std::optional<ReportBytes> registerValue(ReportBytes reply, std::uint8_t registerAddress) {
    if (reply.size() < 5 || reply[3] != registerAddress) return std::nullopt;
    // This is a view into the reply, not a copy, so the reply's storage must outlive it. A
    // five-byte reply gives a one-byte value.
    return reply.subspan(4);
}

bool isDivertedButtonsEvent(ReportBytes report, std::uint8_t deviceIndex, std::uint8_t featureIndex) {
    // Byte 3 being zero means function 0 with software id 0, which separates the event from
    // replies that carry a non-zero software id. Twelve bytes cover the header and four two-byte
    // control ids.
    return report.size() >= 12 && hidpp::isReportID(report[0]) && report[1] == deviceIndex &&
           report[2] == featureIndex && report[3] == 0x00;
}

std::optional<PressedControls> parseDivertedButtonsEvent(ReportBytes report, std::uint8_t deviceIndex,
                                                         std::uint8_t featureIndex, bool readAllPairs) {
    if (!isDivertedButtonsEvent(report, deviceIndex, featureIndex)) return std::nullopt;
    const std::size_t end = readAllPairs ? report.size() : 12;
    PressedControls controls;
    // A trailing odd byte is skipped because a pair needs both bytes. Reading to the end of a
    // 20-byte report gives (20 - 4) / 2 = 8 ids, exactly what PressedControls can hold.
    for (std::size_t offset = 4; offset + 1 < end; offset += 2) {
        controls.insert(static_cast<std::uint16_t>((report[offset] << 8) | report[offset + 1]));
    }
    // An event with only zero ids yields an empty set, meaning no control is held, whereas nullopt
    // means that the report was not such an event.
    return controls;
}

std::optional<DeviceConnectionNotification> parseDeviceConnectionNotification(ReportBytes report) {
    if (report.size() < 5 || !hidpp::isReportID(report[0])) return std::nullopt;
    // Only receiver slots 1 to 6 are accepted, so a report from device index 0xFF is never taken
    // for a connection change.
    if (report[1] < 1 || report[1] > 6 || report[2] != hidpp::deviceConnectionSubID || report[3] == 0) {
        return std::nullopt;
    }
    // Bit 0x40 has inverted sense, as set means no link: 0x61 gives false and 0x21 gives true.
    return DeviceConnectionNotification{report[1], (report[4] & 0x40) == 0};
}

QString hexDump(ReportBytes bytes) {
    static const char digits[] = "0123456789ABCDEF";
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size() * 3));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) text.append(QLatin1Char(' '));
        text.append(QLatin1Char(digits[bytes[i] >> 4]));
        text.append(QLatin1Char(digits[bytes[i] & 0x0F]));
    }
    return text;
}

QString formatControlIDs(const PressedControls& controls) {
    QStringList parts;
    for (std::uint16_t cid : controls)
        parts.append(QStringLiteral("0x") + QStringLiteral("%1").arg(cid, 4, 16, QLatin1Char('0')).toUpper());
    return parts.join(QLatin1Char(','));
}

} // namespace velmora
