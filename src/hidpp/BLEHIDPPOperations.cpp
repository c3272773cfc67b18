/*
 * Turns a device name into HID++ requests on that mouse's ready Bluetooth LE link. An operation
 * resolves a feature ID to its index on the device, takes a ready handle from the channel and
 * sends the request; writes then compare the echoed value and read back when it differs. Index
 * lookups are cross-checked through FEATURE_SET, and only confirmed pairs enter the shared cache.
 * Its keys carry the link generation, so an index learned on one link is not reused on another.
 * The cache lock covers map access only, not device requests, so a slow mouse does not block other
 * threads' cache hits.
 */
#include "hidpp/BLEHIDPPOperations.h"

#include "core/AppLog.h"
#include "hidpp/HIDPPMessage.h"
#include "hidpp/LogitechHIDPPBackend.h"

namespace velmora {

namespace {
// HID++ 2.0 keeps the function number in the high four bits of this byte, so these are functions
// 1, 2 and 3.
constexpr std::uint8_t bleGetSensorDpiList = 0x10;
constexpr std::uint8_t bleGetSensorDpi = 0x20;
constexpr std::uint8_t bleSetSensorDpi = 0x30;

// The minimum is what allows callers to index the reply afterwards: a minimum of 7 makes bytes 5
// and 6 readable. The order matters too, since the optional must be tested before it is
// dereferenced.
bool bleIsAnswer(const std::optional<HIDPPReport>& reply, std::size_t minimum) {
    return reply && reply->size() >= minimum && !isHIDPPErrorReply(reply->view());
}
} // namespace

// Asks the root feature, which sits at index 0 on HID++ 2.0 devices. The ID goes out high byte
// first, so 0x2201 is sent as 0x22, 0x01. Error replies are passed to the decoder as well, because
// an answer that the feature is absent differs from no answer.
std::optional<FeatureIndexReply> BLEHIDPPOperations::askFeature(const BLEHIDPPTransportHandle& handle,
                                                                std::uint16_t featureID) {
    const auto reply = channel_.request(
        handle, 0x00, 0x00,
        {static_cast<std::uint8_t>(featureID >> 8), static_cast<std::uint8_t>(featureID & 0xFF)});
    if (!reply) return std::nullopt;
    return decodeFeatureIndexReply(reply->view(), hidpp::directDeviceIndex);
}

// Folds no reply, an absent feature and any other answer into none. Callers that must tell them
// apart, such as wheelSupport, use askFeature directly.
std::optional<std::uint8_t> BLEHIDPPOperations::lookUpFeature(const BLEHIDPPTransportHandle& handle,
                                                              std::uint16_t featureID) {
    const auto decoded = askFeature(handle, featureID);
    if (!decoded) return std::nullopt;
    const auto* found = std::get_if<FeatureIndexFound>(&*decoded);
    if (!found) return std::nullopt;
    return found->index;
}

// The reverse of lookUpFeature: given an index, the device names the feature it holds there. Both
// directions together are what confirm compares.
std::optional<std::uint16_t> BLEHIDPPOperations::featureAt(const BLEHIDPPTransportHandle& handle,
                                                           std::uint8_t featureSetIndex, std::uint8_t index) {
    const auto reply = channel_.request(handle, featureSetIndex, hidpp::getFeatureIDFunction, {index});
    return bleIsAnswer(reply, 6) ? decodeFeatureIDReply(reply->view()) : std::nullopt;
}

// If the lookup put 0x2201 at index 7, FEATURE_SET is asked what index 7 holds: 0x2201 confirms
// it, 0x2110 contradicts it, and no usable answer leaves it unconfirmed.
FeatureIndexCheck BLEHIDPPOperations::confirm(const BLEHIDPPTransportHandle& handle, const QString& deviceKey,
                                              std::uint8_t index, std::uint16_t featureID) {
    const auto featureSetKey = std::tuple{deviceKey, handle.generation, hidpp::featureSetFeature};
    std::optional<std::uint8_t> featureSet;
    {
        std::lock_guard guard(cacheLock_);
        if (auto cached = indexCache_.find(featureSetKey); cached != indexCache_.end())
            featureSet = cached->second;
    }
    // FEATURE_SET has to vouch for itself before it can vouch for others: the index it was found
    // at must name FEATURE_SET again. A missing answer compares unequal to the ID, so it also ends
    // as unconfirmed. Two threads may both do this lookup; the later one just stores its entry
    // over the first.
    if (!featureSet) {
        featureSet = lookUpFeature(handle, hidpp::featureSetFeature);
        if (!featureSet || featureAt(handle, *featureSet, *featureSet) != hidpp::featureSetFeature)
            return FeatureIndexCheck::unconfirmed;
        std::lock_guard guard(cacheLock_);
        indexCache_[featureSetKey] = *featureSet;
    }
    // FEATURE_SET's own index was already checked before it was cached, so comparing the numbers
    // is enough and saves a request.
    if (featureID == hidpp::featureSetFeature)
        return index == *featureSet ? FeatureIndexCheck::confirmed : FeatureIndexCheck::contradicted;
    const auto named = featureAt(handle, *featureSet, index);
    if (!named) return FeatureIndexCheck::unconfirmed;
    return *named == featureID ? FeatureIndexCheck::confirmed : FeatureIndexCheck::contradicted;
}

std::optional<std::uint8_t> BLEHIDPPOperations::featureIndex(const QString& deviceName,
                                                             std::uint16_t featureID, FeatureIndexUse use) {
    const auto handle = channel_.readyHandle(deviceName);
    if (!handle) return std::nullopt;
    const QString deviceKey = BLEHIDPPChannel::deviceKey(deviceName);
    const auto key = std::tuple{deviceKey, handle->generation, featureID};
    {
        // A hit serves reads and writes alike, because only confirmed indexes are stored.
        std::lock_guard guard(cacheLock_);
        if (auto cached = indexCache_.find(key); cached != indexCache_.end()) return cached->second;
    }
    const auto index = lookUpFeature(*handle, featureID);
    if (!index) return std::nullopt;
    switch (confirm(*handle, deviceKey, *index, featureID)) {
    case FeatureIndexCheck::confirmed: {
        std::lock_guard guard(cacheLock_);
        indexCache_[key] = *index;
        return index;
    }
    // A contradicted index is refused for reads too, since the reply would come from a different
    // feature.
    case FeatureIndexCheck::contradicted:
        logWarning(
            QStringLiteral("[HID++][BLE] feature index refused: the device holds another feature there "
                           "device=") +
            deviceName + QStringLiteral(" feature=0x") +
            QStringLiteral("%1").arg(featureID, 4, 16, QLatin1Char('0')).toUpper() +
            QStringLiteral(" index=") + QString::number(*index));
        return std::nullopt;
    // A read may go on with an unconfirmed index, but it is not cached, so the next call looks it
    // up and tries to confirm it again. A write stops here, because a wrong index would change
    // some other feature's setting.
    case FeatureIndexCheck::unconfirmed:
        if (use == FeatureIndexUse::write) {
            logWarning(QStringLiteral("[HID++][BLE] feature index not confirmed, no write sent device=") +
                       deviceName + QStringLiteral(" feature=0x") +
                       QStringLiteral("%1").arg(featureID, 4, 16, QLatin1Char('0')).toUpper() +
                       QStringLiteral(" index=") + QString::number(*index));
            return std::nullopt;
        }
        break;
    }
    return index;
}

std::optional<BLEHIDPPOperations::SmartShift> BLEHIDPPOperations::smartShift(const QString& deviceName,
                                                                             FeatureIndexUse use) {
    // The basic feature first, as over USB; a mouse that has only the tunable one uses that.
    if (const auto index = featureIndex(deviceName, smartShiftFeature, use))
        return SmartShift{*index, 0x00, 0x10};
    // Reached whenever the basic feature gave no index, whatever the reason. The tunable feature's
    // read and write functions are one number higher than the basic one's, so the function pair
    // must stay with the index it belongs to.
    if (const auto index = featureIndex(deviceName, smartShiftTunableFeature, use))
        return SmartShift{*index, 0x10, 0x20};
    return std::nullopt;
}

// The DPI is in bytes 5 and 6, high byte first: 0x06 and 0x40 give 1600.
std::optional<int> BLEHIDPPOperations::readDPI(const BLEHIDPPTransportHandle& handle, std::uint8_t index) {
    const auto reply = channel_.request(handle, index, bleGetSensorDpi, {0x00});
    if (!bleIsAnswer(reply, 7)) return std::nullopt;
    return ((*reply)[5] << 8) | (*reply)[6];
}

std::optional<int> BLEHIDPPOperations::writeDPI(const QString& deviceName, int dpi) {
    // The value travels in two bytes, so 65536 would be cut down to 0 if it got past this check.
    if (dpi <= 0 || dpi > 0xFFFF) return std::nullopt;
    const auto index = featureIndex(deviceName, adjustableDPIFeature, FeatureIndexUse::write);
    const auto handle = channel_.readyHandle(deviceName);
    if (!index || !handle) return std::nullopt;
    const auto reply =
        channel_.request(*handle, *index, bleSetSensorDpi,
                         {0x00, static_cast<std::uint8_t>(dpi >> 8), static_cast<std::uint8_t>(dpi & 0xFF)});
    if (!bleIsAnswer(reply, 7)) return std::nullopt;
    const int echoed = ((*reply)[5] << 8) | (*reply)[6];
    // A matching echo settles the write without a second request.
    if (echoed == dpi) return dpi;
    // The reply does not show the value (some firmware answers with zeros): ask the device.
    const auto current = readDPI(*handle, *index);
    // A failed read-back is an empty optional, which also compares unequal to the DPI and is
    // logged as unknown.
    if (current != dpi)
        logWarning(QStringLiteral("🎯 [DPI] BLE write not confirmed device=") + deviceName +
                   QStringLiteral(" asked=") + QString::number(dpi) + QStringLiteral(" now=") +
                   (current ? QString::number(*current) : QStringLiteral("unknown")));
    // This is the device's value, not necessarily the requested one: asking for 1600 while the
    // mouse reports 800 returns 800, so callers must compare it themselves.
    return current;
}

bool BLEHIDPPOperations::setWheelMode(const QString& deviceName, int mode) {
    if (mode != 1 && mode != 2) return false;
    const auto wheel = smartShift(deviceName, FeatureIndexUse::write);
    const auto handle = channel_.readyHandle(deviceName);
    if (!wheel || !handle) return false;
    const auto reply =
        channel_.request(*handle, wheel->index, wheel->writeFunction, {static_cast<std::uint8_t>(mode)});
    // An error, a short reply or silence fails at once; the read-back below is only for a valid
    // answer that shows another mode.
    if (!bleIsAnswer(reply, 5)) return false;
    if ((*reply)[4] == mode) return true;
    const auto current = channel_.request(*handle, wheel->index, wheel->readFunction, {});
    return bleIsAnswer(current, 5) && (*current)[4] == mode;
}

std::optional<int> BLEHIDPPOperations::readWheelMode(const QString& deviceName) {
    const auto wheel = smartShift(deviceName, FeatureIndexUse::read);
    const auto handle = channel_.readyHandle(deviceName);
    if (!wheel || !handle) return std::nullopt;
    const auto reply = channel_.request(*handle, wheel->index, wheel->readFunction, {});
    // A mode byte other than 1 or 2 counts as no reading, so callers never see an unknown mode.
    if (!bleIsAnswer(reply, 5) || ((*reply)[4] != 1 && (*reply)[4] != 2)) return std::nullopt;
    return (*reply)[4];
}

DPICapabilityReadResult BLEHIDPPOperations::readDPICapability(const QString& deviceName) {
    const auto index = featureIndex(deviceName, adjustableDPIFeature, FeatureIndexUse::read);
    const auto handle = channel_.readyHandle(deviceName);
    if (!index || !handle) return DPICapabilityUnavailable{};
    const auto current = channel_.request(*handle, *index, bleGetSensorDpi, {0x00});
    const auto sensor =
        bleIsAnswer(current, 9) ? LogitechHIDPPBackend::decodeSensorDpi(current->view()) : std::nullopt;
    // The sensor reading is required but the DPI list is not: when the list request fails, the
    // result is still OK and dpiInfo gets an empty list.
    if (!sensor) return DPICapabilityUnavailable{};
    const auto listReply = channel_.request(*handle, *index, bleGetSensorDpiList, {0x00});
    const auto list = bleIsAnswer(listReply, 7) ? LogitechHIDPPBackend::decodeSensorDpiList(listReply->view())
                                                : std::nullopt;
    return DPICapabilityOK{LogitechHIDPPBackend::dpiInfo(*sensor, list)};
}

std::optional<LogitechWheelStatus> BLEHIDPPOperations::readWheelStatus(const QString& deviceName) {
    const auto wheel = smartShift(deviceName, FeatureIndexUse::read);
    const auto handle = channel_.readyHandle(deviceName);
    if (!wheel || !handle) return std::nullopt;
    const auto reply = channel_.request(*handle, wheel->index, wheel->readFunction, {});
    // Same request as readWheelMode, but bytes 5 and 6 are returned as well, hence the longer
    // minimum.
    if (!bleIsAnswer(reply, 7) || ((*reply)[4] != 1 && (*reply)[4] != 2)) return std::nullopt;
    return LogitechWheelStatus{(*reply)[4], (*reply)[5], (*reply)[6]};
}

WheelModeSupport BLEHIDPPOperations::wheelSupport(const QString& deviceName) {
    const auto handle = channel_.readyHandle(deviceName);
    if (!handle) return WheelModeSupport::unavailable; // without a ready link nothing is known
    // Unsupported only when the device itself said that neither feature is there; a lookup that got
    // no such answer in three tries leaves it open.
    bool definite = true;
    // Each feature gets up to three tries, and only an explicit "unsupported" answer ends them
    // early as absent. If the basic feature is absent but the tunable one stays silent three
    // times, the result is unavailable, not unsupported.
    for (const std::uint16_t feature : {smartShiftFeature, smartShiftTunableFeature}) {
        bool absent = false;
        for (int attempt = 0; attempt < 3 && !absent; ++attempt) {
            const auto answer = askFeature(*handle, feature);
            if (!answer) continue;
            if (std::holds_alternative<FeatureIndexFound>(*answer)) {
                // The device claims the feature, but its index may still be refused as
                // contradicted. The loop then stops with absent still false, which keeps the final
                // result from being unsupported.
                if (featureIndex(deviceName, feature, FeatureIndexUse::read))
                    return WheelModeSupport::supported;
                break;
            }
            absent = std::holds_alternative<FeatureIndexUnsupported>(*answer);
        }
        definite = definite && absent;
    }
    if (!definite) return WheelModeSupport::unavailable;
    logInfo(QStringLiteral("🎚️ [Wheel][BLE] unsupported device=") + deviceName);
    return WheelModeSupport::unsupported;
}

} // namespace velmora
