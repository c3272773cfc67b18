/*
 * Holds one application's smooth-scrolling choice as a plain row; attributes() names each column
 * once, so layout, encoding and decoding all walk the same list in the same order.
 */
#pragma once

#include "core/entities/EntityKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace velmora {

// Per-application smooth-scrolling switch.
struct AppScrollOverride {
    static constexpr EntityKind kind = EntityKind::AppScrollOverride;

    ObjectID objectID{kind, 0};
    std::optional<QUuid> id;
    std::optional<QString> bundleID;
    // Not optional, so a stored NULL here is a decoding problem, while a NULL bundleID simply
    // reads as absent.
    bool smoothScroll = false;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const AppScrollOverride&) const = default;

    // Every stored attribute with its column name, in declaration order.
    template <class Row, class Visit> static void attributes(Row& row, Visit&& visit) {
        visit("id", row.id);
        visit("bundleID", row.bundleID);
        visit("smoothScroll", row.smoothScroll);
        visit("createdAt", row.createdAt);
        visit("updatedAt", row.updatedAt);
    }
};

} // namespace velmora
