#pragma once

#include "devices/MouseProfile.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

// One connected mouse as the whole program sees it. `id` names this attachment and keys the device
// manager's runtime maps; `logicalDeviceID` names the mouse across attachments and keys stored data.
struct MouseDevice {
    // A closed range of settable resolutions, both ends included. Coded as [low, high].
    struct DPIRange {
        std::int64_t low = 0;
        std::int64_t high = 0;
        bool operator==(const DPIRange&) const = default;
    };

    QString id;
    QString logicalDeviceID;
    std::int64_t vendorID = 0;
    std::int64_t productID = 0; // for a receiver-attached mouse, the receiver's
    QString serialNumber;       // for Bluetooth LE mice the address
    QString deviceName;
    QString transportTypeRaw;             // a MouseTransportType raw value
    std::optional<QString> profileSource; // "manual", "hidpp", "auto" or "generic"
    bool isConnected = true;
    std::optional<MouseProfile> profile;
    std::optional<std::vector<std::int64_t>> detectedButtons; // zero-based, ascending, distinct
    std::optional<std::int64_t> batteryLevel;                 // percent, 1 to 100
    std::optional<std::int64_t> currentDPI;
    std::optional<std::int64_t> defaultDPI;
    std::optional<DPIRange> dpiRange;
    std::optional<std::int64_t> dpiStep;
    std::optional<std::vector<std::int64_t>> dpiDiscrete;
    std::optional<bool> supportsScrollWheelMode;
    std::optional<QString> lastHidppModelHint;

    bool operator==(const MouseDevice&) const = default;
    // The name log lines give it: its profile's model, else the name it reports.
    QString modelName() const { return profile ? profile->model : deviceName; }

    // The ids stored data may carry for this mouse: [logical], or [logical, physical] when they differ.
    std::vector<QString> storedIDs() const;
    // The ids the other input road gives this same mouse, so rows stored in one kind of session bind
    // in the other. Rows under them are matched as they stand, never rewritten: an older build on
    // that road still reads them. Ids that tell two mice of one model apart are never among them.
    std::vector<QString> otherRoadIDs() const;

    // Keys are the field names; absent optionals are left out.
    QJsonObject toJson() const;
    // Nothing when a required key is missing or a value has the wrong type; unknown keys are ignored.
    static std::optional<MouseDevice> fromJson(const QJsonObject& object);
};

} // namespace velmora
