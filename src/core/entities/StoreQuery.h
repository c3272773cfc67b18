#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

namespace velmora {

// A fetch filter: conditions on attribute columns joined by AND, an optional row limit.
// Values are always bound as parameters; a column name must be one of the entity's attributes.
// Values take their natural type (QUuid, QDateTime, ObjectID, bool, QString, numbers); an absent
// (null) value matches a missing attribute. Not-equal also matches rows where the attribute is missing.
class StoreQuery {
public:
    enum class Operator { Equal, NotEqual, In };
    struct Condition {
        QString column;
        Operator op;
        QVariantList values;
    };

    StoreQuery& where(const QString& column, const QVariant& value);
    StoreQuery& whereNot(const QString& column, const QVariant& value);
    StoreQuery& whereIn(const QString& column, const QVariantList& values);
    StoreQuery& limit(int count);
    // The rows are read by walking the table in stored order, not through an index: for a query that
    // takes most of the table, where an index only adds a sort of every row taken.
    StoreQuery& walkingTable();

    const std::vector<Condition>& conditions() const { return conditions_; }
    std::optional<int> rowLimit() const { return limit_; }
    bool walksTable() const { return walksTable_; }

private:
    std::vector<Condition> conditions_;
    std::optional<int> limit_;
    bool walksTable_ = false;
};

} // namespace velmora
