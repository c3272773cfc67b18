/*
 * Reads and sets a mouse's sensor DPI through HID++ feature 0x2201. A read resolves the feature
 * index, asks for the current and default DPI, then asks for the supported values; the first
 * answer is required, while the second is replaced by a fixed range if it is missing or cannot be
 * decoded. The decoders work on raw reply bytes only, and dpiInfoWith merges their results into
 * what callers receive. Writes report the value the device took, and the confirmed variant reads
 * it back with a second request.
 */
#include "hidpp/LogitechHIDPPBackend.h"

#include "core/AppLog.h"
#include "hidpp/HIDPPTrace.h"

#include <limits>

namespace velmora {

namespace {
constexpr std::uint16_t adjustableDPIFeature = 0x2201;
constexpr std::uint8_t getSensorDpiListFunction = 0x10;
constexpr std::uint8_t getSensorDpiFunction = 0x20;
constexpr std::uint8_t setSensorDpiFunction = 0x30;
// A list of ranges is spelled out only up to this many values; beyond it the range and its finest
// step stand for the list.
constexpr std::size_t dpiMaxEnumeratedValues = 2048;

// Reads a big-endian 16-bit value: 0x06 0x40 is 1600. Nothing is checked here, so the caller must
// know that at + 1 lies inside the reply.
int dpiWord(ReportBytes bytes, std::size_t at) {
    return (bytes[at] << 8) | bytes[at + 1];
}

// One entry of the device's list. When isStep is set, value is the distance between neighbouring
// DPI values and not a DPI itself.
struct DPIListItem {
    bool isStep = false;
    int value = 0;
};

void dpiLogInfo(const QString& text) {
    logInfo(text);
}

// Widens the range to include the current DPI, so low <= current <= high holds for every result.
// With the fallback range and a current DPI of 12000, high becomes 12000 instead of 8000. The step
// and the discrete list are passed on unchanged.
LogitechDPIInfo dpiInfoWith(const LogitechHIDPPBackend::SensorDPI& sensor,
                            const LogitechHIDPPBackend::SensorDPIList& list) {
    LogitechDPIInfo info{sensor.current, sensor.defaultDPI, list.low, list.high, list.step, list.discrete};
    info.low = std::min(info.low, sensor.current);
    info.high = std::max(info.high, sensor.current);
    return info;
}

// Stands in when the device gives no usable list: 200 to 8000 in steps of 50, with no discrete
// values.
const LogitechHIDPPBackend::SensorDPIList dpiFallbackCapability{200, 8000, 50, std::nullopt};

// Value, step, value[, step, value ...]: every segment's reachable values, or nothing for other shapes.
std::optional<std::vector<int>> dpiSegmentValues(const std::vector<DPIListItem>& items) {
    // Two ranges need at least five entries, and a list that starts and ends with a value has an
    // odd count. The caller handles a single range of three entries before it comes here.
    if (items.size() < 5 || items.size() % 2 == 0) return std::nullopt;
    std::vector<int> values;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].isStep != (i % 2 == 1)) return std::nullopt;
    }
    for (std::size_t i = 0; i + 2 < items.size(); i += 2) {
        const int from = items[i].value;
        const int to = items[i + 2].value;
        // A step of zero would never reach the end of the range, so it counts as 1.
        const int step = std::max(items[i + 1].value, 1);
        if (from >= to) return std::nullopt;
        // The upper end is left out because the next segment starts with it, which avoids
        // duplicates. The entries 100, step 50, 200, step 100, 400 give 100, 150, 200, 300 and
        // then, from the line after the loop, 400.
        for (int value = from; value < to; value += step) {
            values.push_back(value);
            // An empty vector means the shape was valid but too long to spell out, which the
            // caller must tell apart from nullopt, meaning a different shape.
            if (values.size() > dpiMaxEnumeratedValues) return std::vector<int>{};
        }
    }
    values.push_back(items.back().value);
    return values;
}
} // namespace

// Bytes 5 and 6 hold the current DPI, 7 and 8 the default. A zero in either rejects the whole
// reply, so callers never get a SensorDPI with a zero in it.
std::optional<LogitechHIDPPBackend::SensorDPI> LogitechHIDPPBackend::decodeSensorDpi(ReportBytes reply) {
    if (reply.size() < 9) return std::nullopt;
    const SensorDPI decoded{dpiWord(reply, 5), dpiWord(reply, 7)};
    if (decoded.current == 0 || decoded.defaultDPI == 0) return std::nullopt;
    return decoded;
}

// Splits the reply into values and steps, then tries three shapes in turn: one range, several
// joined ranges, and finally a plain list of values. Contradictory or empty lists give nullopt,
// and the callers then use the fallback range.
std::optional<LogitechHIDPPBackend::SensorDPIList>
LogitechHIDPPBackend::decodeSensorDpiList(ReportBytes reply) {
    if (reply.size() < 7) return std::nullopt;
    std::vector<DPIListItem> items;
    std::vector<int> values;
    // Stops at a zero entry or when fewer than two bytes remain, so a reply without a terminator
    // is read to its end and an odd last byte is ignored.
    for (std::size_t at = 5; at + 1 < reply.size(); at += 2) {
        const int entry = dpiWord(reply, at);
        if (entry == 0) break;
        // The top three bits being set marks a step, and the lower 13 bits carry its size: 0xE032
        // is a step of 50. Values are therefore always below 0xE000.
        if ((reply[at] & 0xE0) == 0xE0) {
            items.push_back({true, entry & 0x1FFF});
        } else {
            items.push_back({false, entry});
            values.push_back(entry);
        }
    }
    if (values.empty()) return std::nullopt;
    // A range whose low end lies above its high end is no range the device can be set within.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        if (items[i].isStep && !items[i - 1].isStep && !items[i + 1].isStep &&
            items[i - 1].value >= items[i + 1].value)
            return std::nullopt;
    }
    // A single range stays as bounds and step: the entries 200, step 50, 8000 become low 200, high
    // 8000, step 50, without a list of discrete values.
    if (items.size() == 3 && !items[0].isStep && items[1].isStep && !items[2].isStep) {
        const int low = items[0].value;
        const int high = items[2].value;
        if (low >= high) return std::nullopt;
        return SensorDPIList{low, high, std::max(items[1].value, 1), std::nullopt};
    }
    // Several ranges in a row (each with its own step): the values they reach, not their end points.
    if (auto segments = dpiSegmentValues(items)) {
        // Ranges may have different steps, and the smallest one is reported: steps of 50 and 100
        // give 50. The discrete list carries the exact values when it is short enough.
        int finest = std::numeric_limits<int>::max();
        for (std::size_t i = 1; i < items.size(); i += 2)
            finest = std::min(finest, std::max(items[i].value, 1));
        const int low = items.front().value;
        const int high = items.back().value;
        // Too many values to list, so only the overall bounds and the finest step are returned.
        if (segments->empty()) return SensorDPIList{low, high, finest, std::nullopt};
        return SensorDPIList{low, high, finest, std::move(*segments)};
    }
    std::sort(values.begin(), values.end());
    // Rejects a list with one value or with equal values only. It also guarantees that values[1]
    // exists for the next line.
    if (values.front() >= values.back()) return std::nullopt;
    // The step is the gap between the two lowest values, so it is only a hint; the discrete list
    // is what counts. Entries 1600, 400, 800 give a range of 400 to 1600, step 400. If the lowest
    // value appears twice the gap is 0 and the step becomes 1.
    return SensorDPIList{values.front(), values.back(), std::max(values[1] - values[0], 1), values};
}

LogitechDPIInfo LogitechHIDPPBackend::dpiInfo(const SensorDPI& sensor,
                                              const std::optional<SensorDPIList>& list) {
    return dpiInfoWith(sensor, list ? *list : dpiFallbackCapability);
}

// Reads one known path without enumerating or logging. A missing session, feature or sensor
// reading makes the capability unavailable, while a missing list only leads to the fallback range.
DPICapabilityReadResult LogitechHIDPPBackend::readDPIPath(const QString& path, std::uint8_t receiverIndex) {
    const auto opened = acquireSession(path);
    if (!opened) return DPICapabilityUnavailable{};
    HIDPPSession& session = *opened->ioSession;
    const auto index =
        cachedFeatureIndex(session, path, receiverIndex, adjustableDPIFeature, FeatureIndexUse::read);
    if (!index) return DPICapabilityUnavailable{};
    const auto current = sendFeatureRequest(session, receiverIndex, *index, getSensorDpiFunction);
    const auto sensor = current ? decodeSensorDpi(current->view()) : std::nullopt;
    if (!sensor) return DPICapabilityUnavailable{};
    const auto listReply = sendFeatureRequest(session, receiverIndex, *index, getSensorDpiListFunction);
    const auto list = listReply ? decodeSensorDpiList(listReply->view()) : std::nullopt;
    return DPICapabilityOK{dpiInfoWith(*sensor, list ? *list : dpiFallbackCapability)};
}

// Tries each enumerated path in order and returns the first that yields a valid sensor reading.
// Any failure before that point is logged and moves on to the next path, so one unresponsive
// interface does not end the read.
DPICapabilityReadResult LogitechHIDPPBackend::readDPI(int vendorID, int productID,
                                                      std::uint8_t receiverIndex) {
    const QString tag = QStringLiteral("vid=0x") + hex4(static_cast<unsigned>(vendorID)) +
                        QStringLiteral(" pid=0x") + hex4(static_cast<unsigned>(productID)) +
                        QStringLiteral(" slot=") + QString::number(receiverIndex);
    const auto paths = enumeratePaths(vendorID, productID, false);
    if (!paths || paths->empty()) {
        dpiLogInfo(QStringLiteral("🎯 [DPI] no HID++ paths ") + tag);
        return DPICapabilityUnavailable{};
    }
    dpiLogInfo(QStringLiteral("🎯 [DPI] read begin ") + tag + QStringLiteral(" paths=") +
               QString::number(paths->size()));
    for (const QString& path : *paths) {
        const auto opened = acquireSession(path);
        if (!opened) {
            dpiLogInfo(QStringLiteral("🎯 [DPI] acquireSession failed path=") + path);
            continue;
        }
        HIDPPSession& session = *opened->ioSession;
        const auto index =
            cachedFeatureIndex(session, path, receiverIndex, adjustableDPIFeature, FeatureIndexUse::read);
        if (!index) {
            dpiLogInfo(QStringLiteral("🎯 [DPI] feature 0x2201 not found path=") + path +
                       QStringLiteral(" (设备可能不支持可调 DPI)"));
            continue;
        }
        dpiLogInfo(QStringLiteral("🎯 [DPI] feature 0x2201 index=0x") + hex2(*index) +
                   QStringLiteral(" path=") + path);
        const auto current = sendFeatureRequest(session, receiverIndex, *index, getSensorDpiFunction);
        if (!current) {
            dpiLogInfo(QStringLiteral("🎯 [DPI] getSensorDpi(0x20) no response path=") + path);
            continue;
        }
        const auto sensor = decodeSensorDpi(current->view());
        if (!sensor) {
            dpiLogInfo(QStringLiteral("🎯 [DPI] getSensorDpi decode failed raw=") + hexDump(current->view()));
            continue;
        }
        const auto listReply = sendFeatureRequest(session, receiverIndex, *index, getSensorDpiListFunction);
        // Stays empty both when the device is silent and when its list cannot be decoded. The two
        // cases differ only in the log line, and both end in the fallback range below.
        std::optional<SensorDPIList> list;
        if (!listReply) {
            dpiLogInfo(QStringLiteral("🎯 [DPI] getSensorDpiList(0x10) no response, 用默认 range"));
        } else if (list = decodeSensorDpiList(listReply->view()); !list) {
            dpiLogInfo(QStringLiteral("🎯 [DPI] list decode failed, 用默认 range, raw=") +
                       hexDump(listReply->view()));
        }
        const LogitechDPIInfo info = dpiInfoWith(*sensor, list ? *list : dpiFallbackCapability);
        dpiLogInfo(QStringLiteral("🎯 [DPI] read OK current=") + QString::number(info.current) +
                   QStringLiteral(" range=") + QString::number(info.low) + QStringLiteral("...") +
                   QString::number(info.high) + QStringLiteral(" step=") + QString::number(info.step));
        return DPICapabilityOK{info};
    }
    dpiLogInfo(QStringLiteral("🎯 [DPI] read failed on all paths ") + tag);
    return DPICapabilityUnavailable{};
}

// Returns the DPI the device says it applied, or the value sent if the reply carries none. nullopt
// means the command is no longer valid, the path or feature could not be used, or no reply came.
std::optional<int> LogitechHIDPPBackend::writeDPIPath(const QString& path, std::uint8_t receiverIndex,
                                                      int dpi) {
    if (!commandStillValid()) return std::nullopt;
    const auto opened = acquireSession(path);
    if (!opened) return std::nullopt;
    HIDPPSession& session = *opened->ioSession;
    const auto index =
        cachedFeatureIndex(session, path, receiverIndex, adjustableDPIFeature, FeatureIndexUse::write);
    if (!index) return std::nullopt;
    // The request has two bytes for the DPI, so larger numbers are capped instead of wrapping:
    // 70000 is sent as 65535, and a negative number as 0.
    const int sent = std::clamp(dpi, 0, 0xFFFF);
    // The parameters are a leading zero byte and then the DPI with its high byte first: 1600 is
    // sent as 0x00 0x06 0x40.
    const auto reply = sendFeatureRequest(
        session, receiverIndex, *index, setSensorDpiFunction,
        {0x00, static_cast<std::uint8_t>(sent >> 8), static_cast<std::uint8_t>(sent & 0xFF)});
    if (!reply) return std::nullopt;
    if (reply->size() >= 7) {
        if (const int applied = dpiWord(reply->view(), 5); applied != 0) return applied;
    }
    // No echo: the device took what was sent, which is the clamped value, not the request.
    return sent;
}

// Writes, then asks for the current DPI in a separate request and returns that answer, which may
// differ from both the requested and the echoed value. nullopt does not prove that the DPI is
// unchanged, because the write may have succeeded and only the read-back failed.
std::optional<int> LogitechHIDPPBackend::writeDPIConfirmedPath(const QString& path,
                                                               std::uint8_t receiverIndex, int dpi) {
    const auto echoed = writeDPIPath(path, receiverIndex, dpi);
    if (!echoed) return std::nullopt;
    // The session is acquired again because the write released its own handle when it returned.
    const auto opened = acquireSession(path);
    if (!opened) return std::nullopt;
    const auto index = cachedFeatureIndex(*opened->ioSession, path, receiverIndex, adjustableDPIFeature,
                                          FeatureIndexUse::read);
    if (!index) return std::nullopt;
    const auto reply = sendFeatureRequest(*opened->ioSession, receiverIndex, *index, getSensorDpiFunction);
    const auto sensor = reply ? decodeSensorDpi(reply->view()) : std::nullopt;
    if (!sensor) {
        dpiLogInfo(QStringLiteral("🎯 [DPI] read-back after write failed requested=") + QString::number(dpi) +
                   QStringLiteral(" echoed=") + QString::number(*echoed));
        return std::nullopt;
    }
    dpiLogInfo(QStringLiteral("🎯 [DPI] read back current=") + QString::number(sensor->current) +
               QStringLiteral(" requested=") + QString::number(dpi) + QStringLiteral(" echoed=") +
               QString::number(*echoed));
    return sensor->current;
}

} // namespace velmora
