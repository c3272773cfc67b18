#pragma once

#include "core/entities/EntityKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace velmora {

// A trigger bound to an action.
struct ActionMapping {
    static constexpr EntityKind kind = EntityKind::ActionMapping;

    ObjectID objectID{kind, 0};
    std::optional<QUuid> id;
    std::optional<QString> actionType;
    std::optional<QString> actionData;  // the action's JSON text
    std::optional<QString> triggerType; // "keyboard", "keyboardSpecial" or "mouse"
    std::optional<QString> triggerData; // the trigger's JSON text
    std::optional<QString> name;
    std::optional<QString> deviceID;
    std::optional<QDateTime> createdAt;

    bool operator==(const ActionMapping&) const = default;

    // Every stored attribute with its column name, in declaration order.
    template <class Row, class Visit> static void attributes(Row& row, Visit&& visit) {
        visit("id", row.id);
        visit("actionType", row.actionType);
        visit("actionData", row.actionData);
        visit("triggerType", row.triggerType);
        visit("triggerData", row.triggerData);
        visit("name", row.name);
        visit("deviceID", row.deviceID);
        visit("createdAt", row.createdAt);
    }
};

} // namespace velmora
