/*
 * Collects the parts of a fetch filter; each call changes this query and returns it, so calls can
 * be chained.
 */
#include "core/entities/StoreQuery.h"

#include <algorithm>

namespace velmora {

StoreQuery& StoreQuery::where(const QString& column, const QVariant& value) {
    conditions_.push_back({column, Operator::Equal, {value}});
    return *this;
}

StoreQuery& StoreQuery::whereNot(const QString& column, const QVariant& value) {
    conditions_.push_back({column, Operator::NotEqual, {value}});
    return *this;
}

StoreQuery& StoreQuery::whereIn(const QString& column, const QVariantList& values) {
    conditions_.push_back({column, Operator::In, values});
    return *this;
}

StoreQuery& StoreQuery::limit(int count) {
    // A negative count becomes 0, which is still a limit; only an unset limit_ means that none was
    // given.
    limit_ = std::max(count, 0);
    return *this;
}

StoreQuery& StoreQuery::walkingTable() {
    walksTable_ = true;
    return *this;
}

} // namespace velmora
