#pragma once

#include "core/entities/EntityKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace velmora {

// The input source chosen for one website.
struct WebInputMapping {
    static constexpr EntityKind kind = EntityKind::WebInputMapping;

    ObjectID objectID{kind, 0};
    std::optional<QDateTime> createdAt;
    std::optional<QString> domain; // the website's host
    std::optional<QString> name;
    std::optional<QString> sourceID;
    std::optional<QDateTime> updatedAt;

    bool operator==(const WebInputMapping&) const = default;

    // Every stored attribute with its column name, in declaration order.
    template <class Row, class Visit> static void attributes(Row& row, Visit&& visit) {
        visit("createdAt", row.createdAt);
        visit("domain", row.domain);
        visit("name", row.name);
        visit("sourceID", row.sourceID);
        visit("updatedAt", row.updatedAt);
    }
};

} // namespace velmora
