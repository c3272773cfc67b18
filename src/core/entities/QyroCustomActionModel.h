#pragma once

#include "core/entities/EntityKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace velmora {

// A user-defined assistant action; kept in the model, the live ones are in the user defaults.
struct QyroCustomActionModel {
    static constexpr EntityKind kind = EntityKind::QyroCustomActionModel;

    ObjectID objectID{kind, 0};
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> instruction;
    std::optional<QString> targetLanguage;
    std::optional<QString> symbol;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const QyroCustomActionModel&) const = default;

    // Every stored attribute with its column name, in declaration order.
    template <class Row, class Visit> static void attributes(Row& row, Visit&& visit) {
        visit("id", row.id);
        visit("name", row.name);
        visit("instruction", row.instruction);
        visit("targetLanguage", row.targetLanguage);
        visit("symbol", row.symbol);
        visit("createdAt", row.createdAt);
        visit("updatedAt", row.updatedAt);
    }
};

} // namespace velmora
