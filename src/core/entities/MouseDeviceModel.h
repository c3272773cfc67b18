#pragma once

#include "core/entities/EntityKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace velmora {

// A known mouse. Its buttonMappings are the ButtonMapping rows whose device is this row
// (StoreContext::buttonMappings); deleting the mouse deletes them.
struct MouseDeviceModel {
    static constexpr EntityKind kind = EntityKind::MouseDeviceModel;

    ObjectID objectID{kind, 0};
    std::optional<QString> id; // the stable logical device id
    qint32 vendorID = 0;
    qint32 productID = 0;
    std::optional<QString> serialNumber;
    std::optional<QString> deviceName;
    bool isConnected = false;
    std::optional<QString> profileBrand;
    std::optional<QString> profileModel;
    std::optional<QDateTime> firstConnectedAt;
    std::optional<QDateTime> lastConnectedAt;
    qint32 connectionCount = 0;
    double pointerSpeed = 1.0;     // the system's normal speed until the user sets one
    std::optional<qint64> userDPI; // absent when the user made no choice
    std::optional<QString> dpiCapabilityJSON;
    std::optional<QDateTime> dpiCapabilityCachedAt;

    bool operator==(const MouseDeviceModel&) const = default;

    // Every stored attribute with its column name, in declaration order.
    template <class Row, class Visit> static void attributes(Row& row, Visit&& visit) {
        visit("id", row.id);
        visit("vendorID", row.vendorID);
        visit("productID", row.productID);
        visit("serialNumber", row.serialNumber);
        visit("deviceName", row.deviceName);
        visit("isConnected", row.isConnected);
        visit("profileBrand", row.profileBrand);
        visit("profileModel", row.profileModel);
        visit("firstConnectedAt", row.firstConnectedAt);
        visit("lastConnectedAt", row.lastConnectedAt);
        visit("connectionCount", row.connectionCount);
        visit("pointerSpeed", row.pointerSpeed);
        visit("userDPI", row.userDPI);
        visit("dpiCapabilityJSON", row.dpiCapabilityJSON);
        visit("dpiCapabilityCachedAt", row.dpiCapabilityCachedAt);
    }
};

} // namespace velmora
