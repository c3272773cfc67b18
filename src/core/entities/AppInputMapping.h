#pragma once

#include "core/entities/EntityKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace velmora {

// The input source chosen for one application.
struct AppInputMapping {
    static constexpr EntityKind kind = EntityKind::AppInputMapping;

    ObjectID objectID{kind, 0};
    std::optional<QString> bundleID;
    std::optional<QDateTime> createdAt;
    std::optional<QString> name;
    std::optional<QString> sourceID;
    std::optional<QDateTime> updatedAt;

    bool operator==(const AppInputMapping&) const = default;

    // Every stored attribute with its column name, in declaration order.
    template <class Row, class Visit> static void attributes(Row& row, Visit&& visit) {
        visit("bundleID", row.bundleID);
        visit("createdAt", row.createdAt);
        visit("name", row.name);
        visit("sourceID", row.sourceID);
        visit("updatedAt", row.updatedAt);
    }
};

} // namespace velmora
