#pragma once

#include "core/entities/EntityKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace velmora {

// Per-application replacement of a gesture's action.
struct AppGestureOverride {
    static constexpr EntityKind kind = EntityKind::AppGestureOverride;

    ObjectID objectID{kind, 0};
    std::optional<QUuid> id;
    std::optional<QString> bundleID;
    std::optional<QString> deviceID;
    std::optional<QString> triggerData;
    std::optional<QString> actionType; // "passthrough" or an action type name
    std::optional<QString> actionData;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const AppGestureOverride&) const = default;

    // Every stored attribute with its column name, in declaration order.
    template <class Row, class Visit> static void attributes(Row& row, Visit&& visit) {
        visit("id", row.id);
        visit("bundleID", row.bundleID);
        visit("deviceID", row.deviceID);
        visit("triggerData", row.triggerData);
        visit("actionType", row.actionType);
        visit("actionData", row.actionData);
        visit("createdAt", row.createdAt);
        visit("updatedAt", row.updatedAt);
    }
};

} // namespace velmora
