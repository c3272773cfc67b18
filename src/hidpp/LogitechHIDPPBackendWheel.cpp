/*
 * Reads, writes and probes a mouse's wheel mode over HID++, using whichever of two wheel features
 * the device offers. A call given a path acquires its session, resolves the feature index, then
 * sends a request with the function numbers that belong to that feature. Calls given a vendor and
 * product id enumerate paths and go through them in order until one succeeds, so a path that
 * cannot be opened or does not answer is passed over. Failure comes back as an empty optional,
 * false or `unavailable`, depending on the call.
 */
#include "hidpp/LogitechHIDPPBackend.h"

#include "core/AppLog.h"
#include "hidpp/HIDPPTrace.h"

namespace velmora {

namespace {
constexpr std::uint16_t smartShiftFeature = 0x2110;
constexpr std::uint16_t smartShiftTunableFeature = 0x2111;
constexpr std::uint8_t smartShiftDefaultAutoDisengage = 16;

bool wheelModeIsValid(int mode) {
    return mode == 1 || mode == 2;
}

QString wheelStatusText(int mode, std::uint8_t autoDisengage, std::uint8_t third, std::uint8_t index) {
    return QStringLiteral("mode=") + QString::number(mode) + QStringLiteral(" autoDisengage=") +
           QString::number(autoDisengage) + QStringLiteral(" third=") + QString::number(third) +
           QStringLiteral(" idx=0x") + hex2(index);
}
} // namespace

// 0x2111 is looked up when 0x2110 has no index, so a device with both uses 0x2110. The result
// carries the function numbers along with the index because the two features number them
// differently: 0x00 and 0x10 on one, 0x10 and 0x20 on the other, where 0x00 asks for capabilities.
// Callers must take index and functions from the same result.
std::optional<LogitechHIDPPBackend::SmartShiftFeature>
LogitechHIDPPBackend::resolveSmartShiftFeature(const QString& path, std::uint8_t receiverIndex,
                                               HIDPPSession& session, FeatureIndexUse use) {
    if (auto index = cachedFeatureIndex(session, path, receiverIndex, smartShiftFeature, use))
        return SmartShiftFeature{*index, 0x00, 0x10, smartShiftFeature};
    if (auto index = cachedFeatureIndex(session, path, receiverIndex, smartShiftTunableFeature, use))
        return SmartShiftFeature{*index, 0x10, 0x20, smartShiftTunableFeature};
    return std::nullopt;
}

std::optional<LogitechWheelStatus> LogitechHIDPPBackend::readWheelStatus(HIDPPSession& session,
                                                                         std::uint8_t deviceIndex,
                                                                         const SmartShiftFeature& feature) {
    const auto reply = sendFeatureRequest(session, deviceIndex, feature.index, feature.readFunction);
    // The size check covers bytes 4 to 6 read below. A mode other than 1 or 2 discards the whole
    // reading instead of passing on a value that writeWheelOnPath would refuse.
    if (!reply || reply->size() < 7 || !wheelModeIsValid((*reply)[4])) return std::nullopt;
    LogitechWheelStatus status{(*reply)[4], (*reply)[5], (*reply)[6]};
    if (status.autoDisengage != 0) return status;
    // A device that reports auto-disengage 0 would stop disengaging: take its default instead.
    if (feature.featureID == smartShiftTunableFeature) {
        const auto capabilities = sendFeatureRequest(session, deviceIndex, feature.index, 0x00);
        // A missing or short capabilities reply does not fail the read: the mode is already known,
        // so the fallback of 16 completes the status.
        if (!capabilities || capabilities->size() < 7) {
            status.autoDisengage = smartShiftDefaultAutoDisengage;
        } else {
            status.autoDisengage =
                (*capabilities)[5] != 0 ? (*capabilities)[5] : smartShiftDefaultAutoDisengage;
            // The third value is filled in when the device reported 0 and bit 0 of capabilities
            // byte 4 is set; a nonzero value from the device is kept.
            if (status.third == 0 && ((*capabilities)[4] & 0x01)) status.third = (*capabilities)[6];
        }
    } else {
        // Without a capabilities request on this feature, the third byte serves as the default: a
        // reply of mode 2, 0, 20 gives autoDisengage 20, while 2, 0, 0 gives 16.
        status.autoDisengage = status.third != 0 ? status.third : smartShiftDefaultAutoDisengage;
    }
    logInfo(QStringLiteral("🎚️ [Wheel] heal invalid autoDisengage=0 -> ad=") +
            QString::number(status.autoDisengage) + QStringLiteral(" third=") +
            QString::number(status.third) + QStringLiteral(" feature=0x") + hex4(feature.featureID));
    return status;
}

std::optional<LogitechWheelStatus> LogitechHIDPPBackend::readWheelPath(const QString& path,
                                                                       std::uint8_t receiverIndex) {
    const auto opened = acquireSession(path);
    if (!opened) return std::nullopt;
    const auto feature =
        resolveSmartShiftFeature(path, receiverIndex, *opened->ioSession, FeatureIndexUse::read);
    if (!feature) return std::nullopt;
    return readWheelStatus(*opened->ioSession, receiverIndex, *feature);
}

// Walks the same steps as readWheelPath but keeps the resolved feature, whose index the log line
// needs. The first path with a valid status ends the search.
std::optional<LogitechWheelStatus> LogitechHIDPPBackend::readWheel(int vendorID, int productID,
                                                                   std::uint8_t receiverIndex) {
    const auto paths = enumeratePaths(vendorID, productID, false);
    if (!paths) return std::nullopt;
    for (const QString& path : *paths) {
        const auto opened = acquireSession(path);
        if (!opened) continue;
        const auto feature =
            resolveSmartShiftFeature(path, receiverIndex, *opened->ioSession, FeatureIndexUse::read);
        if (!feature) continue;
        const auto status = readWheelStatus(*opened->ioSession, receiverIndex, *feature);
        if (!status) continue;
        logInfo(QStringLiteral("🎚️ [Wheel] read ") +
                wheelStatusText(status->mode, status->autoDisengage, status->third, feature->index));
        return status;
    }
    return std::nullopt;
}

std::optional<std::uint8_t> LogitechHIDPPBackend::writeWheelOnPath(const QString& path,
                                                                   std::uint8_t receiverIndex, int mode,
                                                                   std::uint8_t autoDisengage,
                                                                   std::uint8_t third) {
    // Checked before a session is acquired, so a bad mode causes no device traffic. It also keeps
    // the narrowing cast below lossless: 257 would otherwise be sent as 1.
    if (!wheelModeIsValid(mode)) return std::nullopt;
    const auto opened = acquireSession(path);
    if (!opened) return std::nullopt;
    const auto feature =
        resolveSmartShiftFeature(path, receiverIndex, *opened->ioSession, FeatureIndexUse::write);
    if (!feature) return std::nullopt;
    // Mode, autoDisengage and third travel in one request, so a caller changing just the mode has
    // to pass the other two as last read. The returned feature index marks success and feeds
    // writeWheel's log.
    const auto reply =
        sendFeatureRequest(*opened->ioSession, receiverIndex, feature->index, feature->writeFunction,
                           {static_cast<std::uint8_t>(mode), autoDisengage, third});
    if (!reply) return std::nullopt;
    return feature->index;
}

bool LogitechHIDPPBackend::writeWheelPath(const QString& path, std::uint8_t receiverIndex, int mode,
                                          std::uint8_t autoDisengage, std::uint8_t third) {
    return writeWheelOnPath(path, receiverIndex, mode, autoDisengage, third).has_value();
}

bool LogitechHIDPPBackend::writeWheel(int vendorID, int productID, std::uint8_t receiverIndex, int mode,
                                      std::uint8_t autoDisengage, std::uint8_t third) {
    // Repeats the check in writeWheelOnPath so that a bad mode skips the enumeration as well.
    if (!wheelModeIsValid(mode)) return false;
    const auto paths = enumeratePaths(vendorID, productID, false);
    if (!paths) return false;
    for (const QString& path : *paths) {
        const auto index = writeWheelOnPath(path, receiverIndex, mode, autoDisengage, third);
        // An empty result moves on to the next path; the first path that replies ends the loop, so
        // later paths are not written.
        if (!index) continue;
        logInfo(QStringLiteral("🎚️ [Wheel] write ") +
                wheelStatusText(mode, autoDisengage, third, *index));
        return true;
    }
    return false;
}

// A session that cannot be acquired and a feature that cannot be resolved both give `unavailable`,
// so the caller cannot tell them apart from the result.
WheelModeSupport LogitechHIDPPBackend::supportsWheelPath(const QString& path, std::uint8_t receiverIndex) {
    const auto opened = acquireSession(path);
    if (!opened) return WheelModeSupport::unavailable;
    return resolveSmartShiftFeature(path, receiverIndex, *opened->ioSession, FeatureIndexUse::read)
               ? WheelModeSupport::supported
               : WheelModeSupport::unavailable;
}

WheelModeSupport LogitechHIDPPBackend::supportsWheel(int vendorID, int productID,
                                                     std::uint8_t receiverIndex) {
    const auto paths = enumeratePaths(vendorID, productID, false);
    if (!paths) return WheelModeSupport::unavailable;
    for (const QString& path : *paths) {
        if (supportsWheelPath(path, receiverIndex) == WheelModeSupport::supported)
            return WheelModeSupport::supported;
    }
    return WheelModeSupport::unavailable;
}

} // namespace velmora
