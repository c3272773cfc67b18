#pragma once

#include "actions/MouseTrigger.h"
#include "devices/MouseDevice.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

class StoreContext;

// The file that carries one mouse's setup to another machine or mouse, and its collection from the
// store. Every JSON key equals the field name; optional fields are left out, never written as null.
namespace MouseConfigTransfer {

inline constexpr int currentSchemaVersion = 2;
// Larger files are refused before they are read.
inline constexpr qint64 maximumFileSize = 1024 * 1024;

struct DeviceIdentity {
    QString stableID;
    std::int64_t vendorID = 0;
    std::int64_t productID = 0;
    QString deviceName;
    std::optional<QString> profileBrand;
    std::optional<QString> profileModel;
    std::optional<QString> profileSource;
    std::optional<std::vector<std::int64_t>> detectedButtons;
    bool operator==(const DeviceIdentity&) const = default;
};

// The trigger half of a binding. A click also keeps its modifiers and click count in optional keys
// ("clickModifiers", "clickCount"); without them a click reads as before: no modifiers, count 1 or 2.
struct GestureFields {
    std::int16_t buttonID = 0;
    QString gesture;
    std::optional<QString> mode;
    std::optional<std::int16_t> primaryButtonID;
    std::optional<std::uint32_t> clickModifiers;
    std::optional<std::int16_t> clickCount;
    bool operator==(const GestureFields&) const = default;
};

struct GestureBinding {
    GestureFields fields;
    QString actionType;
    QString actionData;
    std::optional<QString> name;
    bool operator==(const GestureBinding&) const = default;
};

struct AppOverrideBinding {
    QString bundleID;
    GestureFields fields;
    QString actionType; // "passthrough" for a button passed through untouched
    std::optional<QString> actionData;
    bool operator==(const AppOverrideBinding&) const = default;
};

struct AppScrollBinding {
    QString bundleID;
    bool smoothScrollEnabled = true;
    bool operator==(const AppScrollBinding&) const = default;
};

struct DeviceAttributes {
    std::optional<double> pointerSpeed;
    std::optional<std::int64_t> userDPI;
    bool operator==(const DeviceAttributes&) const = default;
};

struct ButtonSlotEntry {
    std::int64_t buttonID = 0;
    QString slot;
    bool operator==(const ButtonSlotEntry&) const = default;
};

struct Payload {
    std::vector<GestureBinding> globalGestures;
    std::vector<AppOverrideBinding> appOverrides;
    std::optional<std::vector<AppScrollBinding>> appScrollBindings;
    DeviceAttributes deviceAttributes;
    std::vector<ButtonSlotEntry> buttonSlotMappings;
    bool operator==(const Payload&) const = default;
};

struct Bundle {
    std::int64_t schemaVersion = currentSchemaVersion;
    QDateTime exportedAt;
    QString appVersion;
    DeviceIdentity source;
    Payload payload;
    bool operator==(const Bundle&) const = default;
};

// Pretty printed, keys sorted, dates as ISO 8601 in UTC with whole seconds.
QByteArray encode(const Bundle& bundle);
// The whole file or nothing: a missing key, a wrong type, a 16-bit field out of range or a bad date
// refuses it, with `error` saying which key.
std::optional<Bundle> decode(const QByteArray& data, QString* error = nullptr);
// Reads and decodes a chosen file as the program reads its start-up files: a regular file only, opened
// without blocking (a FIFO or a device is refused at once), at most maximumFileSize. Blocking I/O: call
// it off the main thread.
std::optional<Bundle> readFile(const QString& path, QString* error = nullptr);

// Trigger <-> gesture fields.
GestureFields bindingFields(const MouseTrigger::GestureType& gesture);
std::optional<MouseTrigger::GestureType> trigger(const GestureFields& fields);

// Collection from the store for one mouse.
DeviceIdentity deviceIdentity(const MouseDevice& device, StoreContext& context);
std::vector<GestureBinding> collectGlobalGestures(const MouseDevice& device, StoreContext& context);
std::vector<AppOverrideBinding> collectAppOverrides(const MouseDevice& device, StoreContext& context);
std::vector<AppScrollBinding> collectAppScrollBindings(StoreContext& context);
std::vector<ButtonSlotEntry> buttonSlotEntries(const MouseDevice& device, StoreContext& context);
DeviceAttributes deviceAttributes(const MouseDevice& device, StoreContext& context);
// Everything above in one file envelope.
Bundle makeBundle(const MouseDevice& device, StoreContext& context, const QString& appVersion,
                  const QDateTime& now);
// "Velmora-Mouse-<model or name, '/' as '-'>-yyyyMMdd-HHmmss.json" in local time.
QString suggestedFileName(const MouseDevice& device, const QDateTime& date);

} // namespace MouseConfigTransfer
} // namespace velmora
