/*
 * Turns a matched HID device into a mouse record in one pass: ids and texts are gathered into a
 * transport context, the admission checks run on it, and then transport type, identity, profile,
 * buttons and battery are worked out. Refused devices leave before the identity service is asked,
 * so they get no stored identity. The later steps lean on the earlier ones: the transport type
 * shapes the device id and the profile's buttons, and the logical id takes part in the profile
 * lookup.
 */
#include "devices/DeviceAdmission.h"

#include "core/AppLog.h"
#include "devices/DeviceIdentityService.h"
#include "devices/HexText.h"
#include "devices/MouseDeviceDatabase.h"
#include "platform/HIDManager.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <limits>
#include <set>

namespace velmora {

namespace {

using namespace hid;

// Only a real string is accepted: a number is not converted but gives the fallback. A string that
// is present but empty is returned empty.
QString textProperty(const HIDDevice& device, const char* key, const QString& fallback) {
    const QVariant value = device.property(QString::fromLatin1(key));
    return value.metaType().id() == QMetaType::QString ? value.toString() : fallback;
}

// Generic Desktop page (1) with the Mouse usage (2); a missing number compares unequal and gives
// false.
bool isMouseUsage(std::optional<std::int64_t> page, std::optional<std::int64_t> usage) {
    return page == 1 && usage == 2;
}

// Nothing when the property is not a list of maps from text to integer.
std::optional<std::vector<QVariantMap>> usagePairs(const HIDDevice& device) {
    // One malformed entry discards the whole list, which sends the caller to the primary usage. An
    // empty list is still a list and comes back as an empty vector.
    const QVariant value = device.property(QStringLiteral("DeviceUsagePairs"));
    if (value.metaType().id() != QMetaType::QVariantList) return std::nullopt;
    std::vector<QVariantMap> pairs;
    for (const QVariant& entry : value.toList()) {
        if (entry.metaType().id() != QMetaType::QVariantMap) return std::nullopt;
        const QVariantMap map = entry.toMap();
        for (const QVariant& field : map) {
            if (!hidInteger(field)) return std::nullopt;
        }
        pairs.push_back(map);
    }
    return pairs;
}

void logSkipped(const QString& prefix, const MouseTransportContext& context) {
    logInfo(prefix + context.deviceName + QStringLiteral(" [VID:0x") + hex(context.vendorID) +
            QStringLiteral(" PID:0x") + hex(context.productID) + QLatin1Char(']'));
}

// Recognised by ids alone, so a trackpad whose name doesn't give it away is still caught.
bool isAppleTrackpad(const MouseTransportContext& context) {
    return context.vendorID == 0x05AC &&
           (context.productID == 0x0265 || context.productID == 0x0266 || context.productID == 0x0267);
}

// A substring match in any letter case, so the word may stand anywhere in the product name.
bool namesTouchSurface(const QString& deviceName) {
    const QString lower = deviceName.toLower();
    return lower.contains(QStringLiteral("trackpad")) || lower.contains(QStringLiteral("touchpad")) ||
           lower.contains(QStringLiteral("touch pad"));
}

// Refused devices log why, except the silent refusals (missing ids, touch-surface names).
bool isAdmitted(const HIDDevice& hidDevice, const MouseTransportContext& context) {
    if (namesTouchSurface(context.deviceName)) return false;
    // Bluetooth devices are judged by their declared usages, others by their elements. A missing
    // transport text is empty and takes the element check.
    if (context.hidTransport.contains(QStringLiteral("bluetooth"), Qt::CaseInsensitive)) {
        if (!isBLEPointerDevice(hidDevice)) {
            logSkipped(QStringLiteral("⏭️ Skipping non-pointer BLE device: "), context);
            return false;
        }
    } else if (!isPointerDevice(hidDevice)) {
        logSkipped(QStringLiteral("⏭️ Skipping non-pointer device: "), context);
        return false;
    }
    // Checked apart from the pointer tests, since a trackpad may pass those by presenting itself
    // as a mouse.
    if (isAppleTrackpad(context)) {
        logInfo(QStringLiteral("⏭️ Skipping Apple trackpad: ") + context.deviceName +
                QStringLiteral(" [PID:0x") + hex(context.productID) + QLatin1Char(']'));
        return false;
    }
    return true;
}

// Ids are in decimal: vendor 0x046D and product 0xC08B with serial AB12 give "1133:49291:AB12". A
// cabled mouse without a serial gets a registry id instead, such as "1133:49291:usb:77", so that
// two of the same model stay apart.
QString deviceIDFor(const HIDDevice& hidDevice, const MouseTransportContext& context,
                    MouseTransportType type) {
    const QString prefix =
        QString::number(context.vendorID) + QLatin1Char(':') + QString::number(context.productID);
    // A serial of blanks counts as missing here, although the last line would use it untrimmed.
    if (type == MouseTransportType::usbWired && context.serialNumber.trimmed().isEmpty()) {
        // Zero counts as no id. The host id is preferred, and the "usb" and "hid" marks keep equal
        // numbers from the two sources distinct.
        if (const auto host = hidDevice.usbHostRegistryID(); host && *host != 0)
            return prefix + QStringLiteral(":usb:") + QString::number(*host);
        if (const auto service = hidDevice.registryID(); service && *service != 0)
            return prefix + QStringLiteral(":hid:") + QString::number(*service);
    }
    return prefix + QLatin1Char(':') + context.serialNumber; // the serial exactly as reported
}

} // namespace

std::optional<MouseDevice> makeMouseDevice(const HIDDevice& hidDevice, DeviceIdentityService& identities,
                                           const MouseDeviceDatabase& database) {
    const auto vendorID = integerProperty(hidDevice, "VendorID");
    const auto productID = integerProperty(hidDevice, "ProductID");
    // Both numbers are part of the device id, the identity and the profile lookup, so a device
    // without either one can't be recorded.
    if (!vendorID || !productID) return std::nullopt;
    MouseTransportContext context;
    context.vendorID = *vendorID;
    context.productID = *productID;
    context.serialNumber = textProperty(hidDevice, "SerialNumber", QString());
    context.deviceName = textProperty(hidDevice, "Product", kUnknownMouseName);
    context.hidTransport = textProperty(hidDevice, "Transport", QString());
    // A missing property is an invalid variant, which reads as false.
    context.viaReceiver = hidDevice.property(QStringLiteral("ViaReceiver")).toBool();
    if (!isAdmitted(hidDevice, context)) return std::nullopt;

    const MouseTransportType type = resolveTransportType(context);
    // Must follow the admission check, because resolving may write a new entry to the user
    // defaults.
    const DeviceIdentity identity = identities.resolve(
        {context.vendorID, context.productID, context.serialNumber, context.deviceName, type});
    MouseDevice device;
    device.id = deviceIDFor(hidDevice, context, type);
    device.logicalDeviceID = identity.logicalDeviceID;
    device.vendorID = context.vendorID;
    device.productID = context.productID;
    device.serialNumber = context.serialNumber;
    device.deviceName = context.deviceName;
    device.transportTypeRaw = toString(type);
    const ProfileResolution resolution =
        database.resolveProfile(context.vendorID, context.productID, identity.logicalDeviceID);
    device.profileSource = resolution.source;
    device.isConnected = true;
    // The resolved profile may hold buttons this connection doesn't offer, so it is narrowed by
    // the transport just stored.
    device.profile = profileForTransport(resolution.profile, context.vendorID, device.transportTypeRaw);
    device.detectedButtons = readDetectedButtons(hidDevice);
    device.batteryLevel = initialBatteryLevel(hidDevice, context);
    return device;
}

bool isBLEPointerDevice(const HIDDevice& hidDevice) {
    // A readable list decides alone: if it is empty or names no mouse, the answer is false without
    // a look at the primary usage.
    if (const auto pairs = usagePairs(hidDevice)) {
        return std::any_of(pairs->begin(), pairs->end(), [](const QVariantMap& pair) {
            return isMouseUsage(hidInteger(pair.value(QStringLiteral("DeviceUsagePage"))),
                                hidInteger(pair.value(QStringLiteral("DeviceUsage"))));
        });
    }
    return isMouseUsage(integerProperty(hidDevice, "PrimaryUsagePage"),
                        integerProperty(hidDevice, "PrimaryUsage"));
}

// X and Y may come from different elements. Unreadable elements give false, so such a device is
// refused when it isn't on Bluetooth.
bool isPointerDevice(const HIDDevice& hidDevice) {
    const auto elements = hidDevice.copyElements();
    if (!elements) return false;
    bool sawX = false;
    bool sawY = false;
    for (const HIDElement& element : *elements) {
        const bool pointerKind =
            element.type == HIDElementType::inputMisc || element.type == HIDElementType::inputAxis;
        // Absolute axes, as digitizers report, don't count; the mouse-like part is the relative
        // movement.
        if (element.usagePage != genericDesktopPage || !pointerKind || !element.isRelative) continue;
        sawX = sawX || element.usage == usageX;
        sawY = sawY || element.usage == usageY;
        if (sawX && sawY) return true;
    }
    return false;
}

std::vector<std::int64_t> readDetectedButtons(const HIDDevice& hidDevice) {
    const auto elements = hidDevice.copyElements();
    if (!elements) return {};
    // The set sorts and removes repeats: usages 3, 1, 1, 2 come out as 0, 1, 2.
    std::set<std::int64_t> buttons;
    for (const HIDElement& element : *elements) {
        // Usage 0 means no button and would turn into -1.
        if (element.usagePage == buttonPage && element.usage != 0)
            buttons.insert(static_cast<std::int64_t>(element.usage) - 1);
    }
    return {buttons.begin(), buttons.end()};
}

std::optional<MouseProfile> profileForTransport(const std::optional<MouseProfile>& profile,
                                                std::int64_t vendorID, const QString& transportTypeRaw) {
    if (!profile) return std::nullopt;
    if (vendorID != kLogitechVendorID || transportTypeRaw == toString(MouseTransportType::usbReceiver) ||
        transportTypeRaw == toString(MouseTransportType::ble))
        return profile;
    // Filtering works on a copy, so the caller's profile keeps its buttons.
    MouseProfile filtered = *profile;
    std::erase_if(filtered.buttons, [](const MouseProfile::MouseButton& button) {
        return button.slot == QStringLiteral("SM");
    });
    return filtered;
}

std::optional<std::int64_t> readHIDBatteryLevel(const HIDDevice& hidDevice) {
    // Zero and values above 100 count as no reading, so the search goes on to the next source.
    const auto inRange = [](std::optional<std::int64_t> level) {
        return level && *level >= 1 && *level <= 100;
    };
    if (const auto percent = integerProperty(hidDevice, "BatteryPercent"); inRange(percent)) return percent;
    const auto elements = hidDevice.copyElements();
    if (!elements) return std::nullopt;
    // The first usable charge element wins: with BatteryPercent 0 and elements reading 0 and then
    // 85, the result is 85.
    for (const HIDElement& element : *elements) {
        if (element.usagePage != batterySystemPage || element.usage != usageAbsoluteStateOfCharge) continue;
        if (const auto value = hidDevice.readValue(element); inRange(value)) return value;
    }
    return std::nullopt;
}

std::optional<std::int64_t> initialBatteryLevel(const HIDDevice& hidDevice,
                                                const MouseTransportContext& context) {
    // Derived from the same context as the record's transport type, so both agree on what is a
    // receiver.
    if (resolveTransportType(context) == MouseTransportType::usbReceiver) return std::nullopt;
    return readHIDBatteryLevel(hidDevice);
}

} // namespace velmora
