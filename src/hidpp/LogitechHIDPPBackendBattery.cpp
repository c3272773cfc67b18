/*
 * Reads a device's battery charge as a percentage, plus a label for the protocol that supplied it.
 * Control narrows in steps: probeBattery chooses among HID paths, probeBatteryPath chooses among
 * protocol strategies on one path, and readBatteryByStrategy does the exchange and turns the reply
 * into a percentage. What worked before is remembered between probes, the path per receiver key
 * and the strategy per path and device index, so a steady device usually costs one attempt.
 * Failure counters in the same object decide when the search widens again.
 */
#include "hidpp/LogitechHIDPPBackend.h"

#include "hidpp/HIDPPTrace.h"

namespace velmora {

namespace {
constexpr std::uint16_t batteryUnifiedFeature = 0x1004;
constexpr std::uint16_t batteryLevelFeature = 0x1000;
constexpr std::uint16_t batteryVoltageFeature = 0x1001;
// Registers are read directly by number, while the feature IDs above must first be resolved to an
// index on the device.
constexpr std::uint8_t batteryLevelRegister = 0x07;
constexpr std::uint8_t batteryMileageRegister = 0x0D;
constexpr std::int32_t batteryFlagsWriteTimeoutMs = 120;

// Joins path and device index, as in "path|2", so that devices sharing one receiver path keep
// separate strategies and failure counts.
QString batteryPathKey(const QString& path, std::uint8_t deviceIndex) {
    return path + QLatin1Char('|') + QString::number(deviceIndex);
}

// The label is stored next to the percentage in LogitechBatteryStatus. The hidpp10 case leaves the
// switch for the final return, which also gives the function a result for a value outside the
// enumerators.
QString batterySource(LogitechHIDPPBackend::BatteryStrategy strategy) {
    switch (strategy) {
    case LogitechHIDPPBackend::BatteryStrategy::hidpp2Unified:
        return QStringLiteral("hidpp2_1004");
    case LogitechHIDPPBackend::BatteryStrategy::hidpp2Level:
        return QStringLiteral("hidpp2_1000");
    case LogitechHIDPPBackend::BatteryStrategy::hidpp2Voltage:
        return QStringLiteral("hidpp2_1001");
    case LogitechHIDPPBackend::BatteryStrategy::hidpp10:
        break;
    }
    return QStringLiteral("hidpp10");
}

// The charge is the first byte after the four header bytes, at offset 4. A missing reply, a short
// one or a value above 100 yields nothing; 0 is accepted as a real reading.
std::optional<int> batteryPercentByte(const std::optional<HIDPPReport>& reply) {
    if (!reply || reply->size() < 5 || (*reply)[4] > 100) return std::nullopt;
    return (*reply)[4];
}
} // namespace

// Maps a voltage to the percentage of the first threshold it exceeds, so the table must stay in
// descending order. The comparison is strict: 3900 mV fails 3921, passes 3859 and gives 60, while
// exactly 4185 gives 90. Anything at or below 3645 gives 0.
int LogitechHIDPPBackend::hidpp2VoltagePercent(int millivolts) {
    static constexpr std::array<std::pair<int, int>, 11> table{{{4185, 100},
                                                                {4066, 90},
                                                                {3988, 80},
                                                                {3921, 70},
                                                                {3859, 60},
                                                                {3810, 50},
                                                                {3777, 40},
                                                                {3750, 30},
                                                                {3716, 20},
                                                                {3670, 10},
                                                                {3645, 5}}};
    for (const auto& [above, percent] : table) {
        if (millivolts > above) return percent;
    }
    return 0;
}

// Turns the coarse level code into a representative percentage. Codes 0 and above 7 give no value
// rather than 0, so an unknown code is not shown as an empty battery.
std::optional<int> LogitechHIDPPBackend::hidpp10BatteryPercent(std::uint8_t level) {
    switch (level) {
    case 1:
    case 2:
        return 5;
    case 3:
    case 4:
        return 20;
    case 5:
    case 6:
        return 50;
    case 7:
        return 90;
    default:
        return std::nullopt;
    }
}

// Normally tries a single path: the one that last answered for this receiver key, or the first in
// the list. Once the failure count reaches preferredPathFailureThreshold, each probe walks all the
// paths, and it goes on doing so until one of them answers and sets the count back to zero.
std::optional<LogitechBatteryStatus> LogitechHIDPPBackend::probeBattery(const std::vector<QString>& paths,
                                                                        std::uint8_t receiverIndex,
                                                                        const QString& receiverKey) {
    traceHIDPP([&] {
        return QStringLiteral("HID++ battery candidate paths count=") + QString::number(paths.size());
    });
    if (paths.empty()) return std::nullopt;
    std::vector<QString> candidates;
    auto preferred = preferredBatteryPathByReceiver.find(receiverKey);
    // A remembered path counts only while it is still in the caller's list. A vanished one is
    // passed over but stays stored until another path succeeds.
    const bool preferredUsable = preferred != preferredBatteryPathByReceiver.end() &&
                                 std::find(paths.begin(), paths.end(), preferred->second) != paths.end();
    if (preferredBatteryPathFailureCountByReceiver[receiverKey] >= preferredPathFailureThreshold) {
        if (preferredUsable) candidates.push_back(preferred->second);
        for (const QString& path : paths) {
            // The order of this test matters: when there is no usable preferred path the iterator
            // may be end(), and the short circuit keeps it from being dereferenced.
            if (!preferredUsable || path != preferred->second) candidates.push_back(path);
        }
    } else {
        candidates.push_back(preferredUsable ? preferred->second : paths.front());
    }
    for (const QString& path : candidates) {
        traceHIDPP([&] { return QStringLiteral("HID++ probe battery path=") + path; });
        if (auto status = probeBatteryPath(path, receiverIndex)) {
            preferredBatteryPathByReceiver[receiverKey] = path;
            preferredBatteryPathFailureCountByReceiver[receiverKey] = 0;
            return status;
        }
    }
    // A receiver whose one path keeps failing gets its other paths tried after a few probes.
    ++preferredBatteryPathFailureCountByReceiver[receiverKey];
    return std::nullopt;
}

// Picks the strategy to start with, reads, and falls back to others when the rules below allow it.
// Both the start and the fallback depend on the counters stored under the path and device index.
std::optional<LogitechBatteryStatus> LogitechHIDPPBackend::probeBatteryPath(const QString& path,
                                                                            std::uint8_t receiverIndex) {
    const auto opened = acquireSession(path);
    if (!opened) {
        traceHIDPP([&] { return QStringLiteral("battery open failed path=") + path; });
        return std::nullopt;
    }
    traceHIDPP([&] { return QStringLiteral("opened battery path=") + path; });
    HIDPPSession& session = *opened->ioSession;
    const QString key = batteryPathKey(path, receiverIndex);
    const auto stored = batteryStrategyByPathKey.find(key);
    // Counts the probes made while a strategy other than unified is in use. With an interval of N,
    // N-1 probes start with the stored strategy and the Nth starts with unified again, so a device
    // that fell back for a passing reason can return to it.
    int rounds = batteryDowngradedRoundsByPathKey.count(key) ? batteryDowngradedRoundsByPathKey[key] : 0;
    BatteryStrategy first = BatteryStrategy::hidpp2Unified;
    if (stored == batteryStrategyByPathKey.end() || stored->second == BatteryStrategy::hidpp2Unified) {
        rounds = 0;
    } else if (++rounds >= batteryRePromoteInterval) {
        rounds = 0;
    } else {
        first = stored->second;
    }
    batteryDowngradedRoundsByPathKey[key] = rounds;

    // Every success goes through here, so the strategy that worked becomes the next starting
    // point. Only a unified success clears the unified failure count; a success by another
    // strategy leaves it as it is, and the next failed unified retry therefore falls through to
    // the others at once.
    auto succeed = [&](BatteryStrategy strategy, LogitechBatteryStatus status) {
        batteryStrategyByPathKey[key] = strategy;
        if (strategy == BatteryStrategy::hidpp2Unified) unifiedFailureCountByPathKey[key] = 0;
        return std::optional<LogitechBatteryStatus>(std::move(status));
    };
    if (auto status = readBatteryByStrategy(session, path, receiverIndex, first))
        return succeed(first, *status);

    bool unifiedTrusted = true;
    // The first two unified failures in a row end the probe with no result, so a brief silence
    // does not change the strategy. The third makes this false and lets the loop try the rest.
    if (first == BatteryStrategy::hidpp2Unified) unifiedTrusted = ++unifiedFailureCountByPathKey[key] < 3;
    for (BatteryStrategy strategy : allBatteryStrategies) {
        if (strategy == first) continue;
        // Applies only when unified was tried first. If a stored fallback strategy was first and
        // failed, the others, unified included, are tried in this same probe.
        if (first == BatteryStrategy::hidpp2Unified && unifiedTrusted) continue;
        if (auto status = readBatteryByStrategy(session, path, receiverIndex, strategy))
            return succeed(strategy, *status);
    }
    return std::nullopt;
}

// Gives nothing when the feature is absent, the reply is missing or the value is out of range,
// which the caller treats alike as a failure of this strategy.
std::optional<LogitechBatteryStatus> LogitechHIDPPBackend::readBatteryByStrategy(HIDPPSession& session,
                                                                                 const QString& path,
                                                                                 std::uint8_t receiverIndex,
                                                                                 BatteryStrategy strategy) {
    std::optional<int> percentage;
    if (strategy == BatteryStrategy::hidpp10) {
        percentage = readHIDPP10Battery(session, receiverIndex);
    } else {
        const std::uint16_t feature = strategy == BatteryStrategy::hidpp2Unified ? batteryUnifiedFeature
                                      : strategy == BatteryStrategy::hidpp2Level ? batteryLevelFeature
                                                                                 : batteryVoltageFeature;
        const auto index = cachedFeatureIndex(session, path, receiverIndex, feature, FeatureIndexUse::read);
        if (!index) return std::nullopt;
        if (strategy == BatteryStrategy::hidpp2Voltage) {
            const auto reply = sendFeatureRequest(session, receiverIndex, *index, 0x00);
            if (reply && reply->size() >= 6) {
                // The voltage is big-endian: bytes 0x0F 0xA0 make 4000 mV, which exceeds 3988 and
                // maps to 80. The size check above covers both bytes.
                const int millivolts = ((*reply)[4] << 8) | (*reply)[5];
                percentage = hidpp2VoltagePercent(millivolts);
                traceHIDPP([&] {
                    return QStringLiteral("hidpp2 battery voltage mv=") + QString::number(millivolts) +
                           QStringLiteral(" mapped=") + QString::number(*percentage) +
                           QStringLiteral(" raw=") + hexDump(reply->view());
                });
            }
        } else {
            const bool unified = strategy == BatteryStrategy::hidpp2Unified;
            const auto reply = sendFeatureRequest(session, receiverIndex, *index, unified ? 0x10 : 0x00);
            percentage = batteryPercentByte(reply);
            // A percentage exists only if there was a reply, so reading reply inside the trace
            // needs no further check.
            if (percentage) {
                traceHIDPP([&] {
                    return (unified ? QStringLiteral("hidpp2 unified battery soc=")
                                    : QStringLiteral("hidpp2 battery level status level=")) +
                           QString::number(*percentage) + QStringLiteral(" raw=") + hexDump(reply->view());
                });
            }
        }
    }
    if (!percentage) return std::nullopt;
    return LogitechBatteryStatus{*percentage, batterySource(strategy)};
}

// Reads two registers and prefers the finer one. A level code of 5 alone gives 50, but a mileage
// register whose first byte is 63 replaces that with 63. Either register may fail without spoiling
// the other.
std::optional<int> LogitechHIDPPBackend::readHIDPP10Battery(HIDPPSession& session, std::uint8_t deviceIndex) {
    // The results of both calls are ignored, because the registers below are read whether or not
    // the reporting flag could be set.
    enableHIDPP10BatteryReporting(session, hidpp::directDeviceIndex);
    enableHIDPP10BatteryReporting(session, deviceIndex);
    const auto level = readRegister(session, deviceIndex, batteryLevelRegister);
    const auto mileage = readRegister(session, deviceIndex, batteryMileageRegister);
    std::optional<int> percentage;
    if (level && !level->value().empty()) percentage = hidpp10BatteryPercent(level->value()[0]);
    if (mileage && mileage->value().size() >= 3 && mileage->value()[0] <= 100)
        percentage = mileage->value()[0];
    return percentage;
}

bool LogitechHIDPPBackend::writeNotificationFlags(HIDPPSession& session, std::uint8_t deviceIndex,
                                                  const std::array<std::uint8_t, 3>& flags) {
    const HIDPPReport request =
        makeRegisterRequest(deviceIndex, hidpp::setRegisterSubID, hidpp::notificationFlagsRegister, flags);
    auto matcher = [&](ReportBytes report) { return matchSetNotificationFlagsReply(report, deviceIndex); };
    const auto reply = transact(session, batteryFlagsWriteTimeoutMs, matcher, request);
    // A reply alone is not success: the command must still be valid after the wait, and byte 2
    // must not be the error marker that distinguishes a refusal from an acknowledgement.
    return reply && commandStillValid() && reply->size() >= 3 && (*reply)[2] != hidpp::hidpp10ErrorMarker;
}

// Sets one bit by reading the flags, changing them and writing them back. If the read fails
// nothing is written, since a blind write would clear flags that are already on. For example, 00
// 09 00 becomes 10 09 00.
bool LogitechHIDPPBackend::enableHIDPP10BatteryReporting(HIDPPSession& session, std::uint8_t deviceIndex) {
    if (!commandStillValid()) return false;
    const auto current = readRegister(session, deviceIndex, hidpp::notificationFlagsRegister);
    if (!current) return false;
    // Starts at zero so that a register value shorter than three bytes is padded rather than left
    // undefined.
    std::array<std::uint8_t, 3> flags{};
    const ReportBytes value = current->value();
    std::copy_n(value.begin(), std::min<std::size_t>(value.size(), 3), flags.begin());
    flags[0] |= 0x10;
    return writeNotificationFlags(session, deviceIndex, flags);
}

} // namespace velmora
