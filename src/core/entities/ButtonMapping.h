#pragma once

#include "core/entities/EntityKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace velmora {

// One button of a known mouse assigned to a profile slot.
struct ButtonMapping {
    static constexpr EntityKind kind = EntityKind::ButtonMapping;

    ObjectID objectID{kind, 0};
    qint32 buttonID = 0;
    std::optional<QString> slot;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<ObjectID> device; // a MouseDeviceModel; its buttonMappings is the inverse

    bool operator==(const ButtonMapping&) const = default;

    // Every stored attribute with its column name, in declaration order.
    template <class Row, class Visit> static void attributes(Row& row, Visit&& visit) {
        visit("buttonID", row.buttonID);
        visit("slot", row.slot);
        visit("createdAt", row.createdAt);
        visit("updatedAt", row.updatedAt);
        visit("device", row.device, EntityKind::MouseDeviceModel);
    }
};

} // namespace velmora
