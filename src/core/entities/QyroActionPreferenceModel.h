#pragma once

#include "core/entities/EntityKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace velmora {

// The writing assistant's language preference for one action.
struct QyroActionPreferenceModel {
    static constexpr EntityKind kind = EntityKind::QyroActionPreferenceModel;

    ObjectID objectID{kind, 0};
    std::optional<QString> actionID;
    std::optional<QString> targetLanguage;
    std::optional<QByteArray> languageRoutesData; // encoded in the writing assistant's format
    std::optional<QString> lastExplicitTargetLanguage;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const QyroActionPreferenceModel&) const = default;

    // Every stored attribute with its column name, in declaration order.
    template <class Row, class Visit> static void attributes(Row& row, Visit&& visit) {
        visit("actionID", row.actionID);
        visit("targetLanguage", row.targetLanguage);
        visit("languageRoutesData", row.languageRoutesData);
        visit("lastExplicitTargetLanguage", row.lastExplicitTargetLanguage);
        visit("createdAt", row.createdAt);
        visit("updatedAt", row.updatedAt);
    }
};

} // namespace velmora
