/*
 * Maps a fingerprint of the reported fields to a logical id through a table in the user defaults.
 * A hit returns the stored id; a miss makes one from the same fields and stores it. Fingerprint,
 * id and confidence depend on the input alone, while resolve holds the lock across reading and
 * writing the table.
 */
#include "devices/DeviceIdentityService.h"

#include "core/UserDefaults.h"
#include "devices/JsonFields.h"

#include <QJsonObject>

namespace velmora {

namespace {

// " AB12 " and "ab12" give the same text, and a serial of blanks becomes empty, which counts as
// missing.
QString normalisedSerial(const DeviceIdentityInput& input) {
    return input.serialNumber.trimmed().toLower();
}
QString normalisedName(const DeviceIdentityInput& input) {
    return input.deviceName.toLower().trimmed();
}

QString joined(const QStringList& fields) {
    return fields.join(QLatin1Char(':'));
}

// A stored value that is not a map of text to text counts as an empty map.
QJsonObject storedMap(const UserDefaults& defaults) {
    return json::uniformMap(defaults, DeviceIdentityService::key, json::isJsonString);
}

} // namespace

DeviceIdentityService::DeviceIdentityService(UserDefaults& defaults) : defaults_(defaults) {}

DeviceIdentityService& DeviceIdentityService::shared() {
    static DeviceIdentityService service(UserDefaults::standard());
    return service;
}

// The serial replaces the name when there is one. A receiver mouse without a serial is keyed by
// vendor and product only, so a changed name still finds its entry, and two of one model share it.
QString DeviceIdentityService::fingerprint(const DeviceIdentityInput& input) {
    const QString vendor = QString::number(input.vendorID);
    const QString product = QString::number(input.productID);
    const QString serial = normalisedSerial(input);
    if (!serial.isEmpty()) return joined({toString(input.transport), vendor, product, serial});
    if (input.transport == MouseTransportType::usbReceiver)
        return joined({QStringLiteral("usbReceiver"), vendor, product});
    return joined({toString(input.transport), vendor, product, normalisedName(input)});
}

// Serial "AB12" gives "receiver:1133:49291:ab12" on a receiver and "mouse:1133:49291:AB12"
// elsewhere. The prefix has just these two forms, so cable and Bluetooth yield the same id for the
// same ids and serial.
QString DeviceIdentityService::makeLogicalID(const DeviceIdentityInput& input) {
    const QString vendor = QString::number(input.vendorID);
    const QString product = QString::number(input.productID);
    const QString serial = normalisedSerial(input);
    if (input.transport == MouseTransportType::usbReceiver)
        return joined(
            {QStringLiteral("receiver"), vendor, product, serial.isEmpty() ? normalisedName(input) : serial});
    // Other transports keep the serial exactly as reported.
    return joined({QStringLiteral("mouse"), vendor, product,
                   serial.isEmpty() ? normalisedName(input) : input.serialNumber});
}

double DeviceIdentityService::confidence(const DeviceIdentityInput& input) {
    if (!normalisedSerial(input).isEmpty()) return 0.95;
    return input.transport == MouseTransportType::usbReceiver ? 0.75 : 0.6;
}

DeviceIdentity DeviceIdentityService::resolve(const DeviceIdentityInput& input) {
    const QString print = fingerprint(input);
    std::lock_guard guard(lock_);
    QJsonObject map = storedMap(defaults_);
    // A stored id is reported with 0.95 even if it was first issued with less.
    if (map.contains(print)) return {map.value(print).toString(), print, 0.95};
    // A paired mouse that kept its serial was once taken for a wired one: its rows stay under that id.
    if (input.transport == MouseTransportType::usbReceiver && !normalisedSerial(input).isEmpty()) {
        DeviceIdentityInput wired = input;
        wired.transport = MouseTransportType::usbWired;
        // Only the transport differs between the two fingerprints, so a match means the same ids
        // and serial.
        if (const QString earlier = fingerprint(wired); map.contains(earlier)) {
            const QString logicalID = map.value(earlier).toString();
            map.insert(print, logicalID);
            // This id comes from the earlier entry; makeLogicalID would give a "receiver:" id for
            // the same input.
            defaults_.set(QString::fromLatin1(key), map);
            return {logicalID, print, 0.95};
        }
    }
    // Made from the fingerprint alone: a start that lost it makes the same again.
    const QString logicalID = makeLogicalID(input);
    map.insert(print, logicalID);
    defaults_.setDerived(QString::fromLatin1(key), map);
    return {logicalID, print, confidence(input)};
}

} // namespace velmora
