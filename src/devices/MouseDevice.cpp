/*
 * Builds the id lists under which a mouse's stored rows are looked up, and turns a MouseDevice
 * into JSON and back. storedIDs() gives the device's own ids and otherRoadIDs() the ids formed for
 * it elsewhere, both from the device's fields alone. toJson() and fromJson() share one set of
 * keys, so a field added to one must be added to the other. Reading is all or nothing: a field
 * that fails to read makes the whole device unreadable.
 */
#include "devices/MouseDevice.h"

#include "devices/JsonFields.h"
#include "devices/MouseTransportType.h"

#include <QJsonArray>

namespace velmora {

std::vector<QString> MouseDevice::storedIDs() const {
    // Equal ids are listed once; otherwise the logical id comes first and the attachment's id
    // second.
    if (id == logicalDeviceID) return {logicalDeviceID};
    return {logicalDeviceID, id};
}

// A mouse without serial number is "vendor:product:" on a road that does not know its bus (X11 without
// the device's node) and "vendor:product:usb:<device>" or ":hid:<node>" on one that does: that form is
// shared by every mouse of the model on the first road, as the logical id is on both. A serial-less
// Logitech USB mouse is a receiver where the bus is known and a plain mouse where it is not.
std::vector<QString> MouseDevice::otherRoadIDs() const {
    // Vendor 4660 and product 22136 give "4660:22136:"; the closing colon is part of the prefix,
    // ready for a serial or a name.
    const QString prefix =
        QString::number(vendorID) + QLatin1Char(':') + QString::number(productID) + QLatin1Char(':');
    // Only the two forms built from a name use this, so " Ergo Mouse " goes into them as "ergo
    // mouse".
    const QString name = deviceName.toLower().trimmed();
    const bool noSerial = serialNumber.trimmed().isEmpty();
    std::vector<QString> ids;
    // A serial made only of blanks counts as missing, yet it is appended as it stands, not
    // trimmed.
    if (noSerial && transportTypeRaw == toString(MouseTransportType::usbWired))
        ids.push_back(prefix + serialNumber);
    // The known receiver gets the plain mouse's form here, and the next case does the reverse: an
    // unknown transport from Logitech gets the receiver's form.
    if (noSerial && transportTypeRaw == toString(MouseTransportType::usbReceiver))
        ids.push_back(QStringLiteral("mouse:") + prefix + name);
    if (noSerial && vendorID == kLogitechVendorID &&
        transportTypeRaw == toString(MouseTransportType::unknown))
        ids.push_back(QStringLiteral("receiver:") + prefix + name);
    // Keeps the result disjoint from storedIDs(), so no id reaches the repository both as the
    // mouse's own and as one from the other road.
    std::erase_if(ids, [this](const QString& other) { return other == id || other == logicalDeviceID; });
    return ids;
}

namespace {

using namespace velmora::json;

// An absent or null key is a valid device without a profile. A key that is present but is no
// object, or that MouseProfile rejects, returns false and so fails the whole device.
bool readProfile(const QJsonObject& object, std::optional<MouseProfile>& out) {
    out.reset();
    const QJsonValue value = object.value(QStringLiteral("profile"));
    if (value.isUndefined() || value.isNull()) return true;
    if (!value.isObject()) return false;
    out = MouseProfile::fromJson(value.toObject());
    return out.has_value();
}

// Accepts exactly two ascending bounds: [400, 3200] and [800, 800] pass, [3200, 400] and [400]
// fail. An absent list is success with an empty range.
bool readRange(const QJsonObject& object, std::optional<MouseDevice::DPIRange>& out) {
    std::optional<std::vector<std::int64_t>> bounds;
    if (!readOptionalIntList(object, QStringLiteral("dpiRange"), bounds)) return false;
    out.reset();
    if (!bounds) return true;
    if (bounds->size() != 2 || (*bounds)[0] > (*bounds)[1]) return false;
    out = MouseDevice::DPIRange{(*bounds)[0], (*bounds)[1]};
    return true;
}

} // namespace

QJsonObject MouseDevice::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("id"), id);
    object.insert(QStringLiteral("logicalDeviceID"), logicalDeviceID);
    // On 64-bit Linux std::int64_t is long while qint64 is long long; without the cast the choice
    // among QJsonValue's numeric constructors would be ambiguous.
    object.insert(QStringLiteral("vendorID"), static_cast<qint64>(vendorID));
    object.insert(QStringLiteral("productID"), static_cast<qint64>(productID));
    object.insert(QStringLiteral("serialNumber"), serialNumber);
    object.insert(QStringLiteral("deviceName"), deviceName);
    object.insert(QStringLiteral("transportTypeRaw"), transportTypeRaw);
    writeOptional(object, QStringLiteral("profileSource"), profileSource);
    object.insert(QStringLiteral("isConnected"), isConnected);
    if (profile) object.insert(QStringLiteral("profile"), profile->toJson());
    if (detectedButtons) object.insert(QStringLiteral("detectedButtons"), toJsonArray(*detectedButtons));
    writeOptional(object, QStringLiteral("batteryLevel"), batteryLevel);
    writeOptional(object, QStringLiteral("currentDPI"), currentDPI);
    writeOptional(object, QStringLiteral("defaultDPI"), defaultDPI);
    // The low bound must go first, as readRange() rejects a pair in falling order.
    if (dpiRange) object.insert(QStringLiteral("dpiRange"), toJsonArray({dpiRange->low, dpiRange->high}));
    writeOptional(object, QStringLiteral("dpiStep"), dpiStep);
    if (dpiDiscrete) object.insert(QStringLiteral("dpiDiscrete"), toJsonArray(*dpiDiscrete));
    writeOptional(object, QStringLiteral("supportsScrollWheelMode"), supportsScrollWheelMode);
    writeOptional(object, QStringLiteral("lastHidppModelHint"), lastHidppModelHint);
    return object;
}

std::optional<MouseDevice> MouseDevice::fromJson(const QJsonObject& object) {
    MouseDevice device;
    // The chain stops at the first reader that returns false, leaving later fields at their
    // defaults. That half-filled device is never handed out, since the check below returns nothing
    // instead. Each reader finds its key by name, so the order of keys in the JSON does not
    // matter.
    const bool ok =
        readString(object, QStringLiteral("id"), device.id) &&
        readString(object, QStringLiteral("logicalDeviceID"), device.logicalDeviceID) &&
        readInt(object, QStringLiteral("vendorID"), device.vendorID) &&
        readInt(object, QStringLiteral("productID"), device.productID) &&
        readString(object, QStringLiteral("serialNumber"), device.serialNumber) &&
        readString(object, QStringLiteral("deviceName"), device.deviceName) &&
        readString(object, QStringLiteral("transportTypeRaw"), device.transportTypeRaw) &&
        readOptionalString(object, QStringLiteral("profileSource"), device.profileSource) &&
        readBool(object, QStringLiteral("isConnected"), device.isConnected) &&
        readProfile(object, device.profile) &&
        readOptionalIntList(object, QStringLiteral("detectedButtons"), device.detectedButtons) &&
        readOptionalInt(object, QStringLiteral("batteryLevel"), device.batteryLevel) &&
        readOptionalInt(object, QStringLiteral("currentDPI"), device.currentDPI) &&
        readOptionalInt(object, QStringLiteral("defaultDPI"), device.defaultDPI) &&
        readRange(object, device.dpiRange) &&
        readOptionalInt(object, QStringLiteral("dpiStep"), device.dpiStep) &&
        readOptionalIntList(object, QStringLiteral("dpiDiscrete"), device.dpiDiscrete) &&
        readOptionalBool(object, QStringLiteral("supportsScrollWheelMode"), device.supportsScrollWheelMode) &&
        readOptionalString(object, QStringLiteral("lastHidppModelHint"), device.lastHidppModelHint);
    if (!ok) return std::nullopt;
    return device;
}

} // namespace velmora
