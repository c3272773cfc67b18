#pragma once

#include "core/entities/EntityKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>
#include <type_traits>
#include <vector>

namespace velmora {

// How one attribute is kept in its SQLite column.
enum class ColumnType {
    Text,      // string, may be absent
    Uuid,      // identity UUID as canonical text; required (a row without one is unreadable)
    Date,      // milliseconds since 1970 UTC, may be absent
    Bytes,     // blob, may be absent
    Number,    // boxed integer, may be absent
    Bool,      // always valued
    Int32,     // always valued
    Double,    // always valued
    Reference, // to-one relationship: the target's row number, may be absent
};

struct ColumnDescriptor {
    QString name;
    ColumnType type;
    EntityKind target = EntityKind::ActionMapping; // for Reference columns
};

struct EntityDescriptor {
    EntityKind kind;
    QString table;
    std::vector<ColumnDescriptor> columns;

    const ColumnDescriptor* column(const QString& name) const;
};

// One column value to and from its stored form. Decoding names what is wrong instead of guessing.
namespace entitycodec {

template <class F> constexpr ColumnType columnTypeOf() {
    if constexpr (std::is_same_v<F, std::optional<QString>>)
        return ColumnType::Text;
    else if constexpr (std::is_same_v<F, std::optional<QUuid>>)
        return ColumnType::Uuid;
    else if constexpr (std::is_same_v<F, std::optional<QDateTime>>)
        return ColumnType::Date;
    else if constexpr (std::is_same_v<F, std::optional<QByteArray>>)
        return ColumnType::Bytes;
    else if constexpr (std::is_same_v<F, std::optional<qint64>>)
        return ColumnType::Number;
    else if constexpr (std::is_same_v<F, bool>)
        return ColumnType::Bool;
    else if constexpr (std::is_same_v<F, qint32>)
        return ColumnType::Int32;
    else if constexpr (std::is_same_v<F, double>)
        return ColumnType::Double;
    else {
        static_assert(std::is_same_v<F, std::optional<ObjectID>>, "unsupported attribute type");
        return ColumnType::Reference;
    }
}

// The SQL NULL of a column.
QVariant null();

QVariant encode(const std::optional<QString>& value);
QVariant encode(const std::optional<QUuid>& value);
QVariant encode(const std::optional<QDateTime>& value);
QVariant encode(const std::optional<QByteArray>& value);
QVariant encode(const std::optional<qint64>& value);
QVariant encode(bool value);
QVariant encode(qint32 value);
QVariant encode(double value);
QVariant encode(const std::optional<ObjectID>& value);

// Each returns an empty string on success, otherwise what is wrong with the stored value.
QString decode(const QVariant& stored, std::optional<QString>& out);
QString decode(const QVariant& stored, std::optional<QUuid>& out);
QString decode(const QVariant& stored, std::optional<QDateTime>& out);
QString decode(const QVariant& stored, std::optional<QByteArray>& out);
QString decode(const QVariant& stored, std::optional<qint64>& out);
QString decode(const QVariant& stored, bool& out);
QString decode(const QVariant& stored, qint32& out);
QString decode(const QVariant& stored, double& out);
QString decode(const QVariant& stored, std::optional<ObjectID>& out, EntityKind target);

// A filter value given by a caller (QUuid, QDateTime, ObjectID, bool, text, number) in its column's stored
// form.
QVariant encodeFilterValue(const ColumnDescriptor& column, const QVariant& value);

} // namespace entitycodec

namespace entitycodec {

// Visitors over an entity's attribute list (see each entity's attributes()).
struct DescribeColumns {
    EntityDescriptor& descriptor;
    template <class F> void operator()(const char* name, F&) {
        descriptor.columns.push_back({QString::fromLatin1(name), columnTypeOf<F>()});
    }
    void operator()(const char* name, std::optional<ObjectID>&, EntityKind target) {
        descriptor.columns.push_back({QString::fromLatin1(name), ColumnType::Reference, target});
    }
};

struct EncodeColumns {
    QVariantList& values;
    template <class F> void operator()(const char*, const F& field) { values.push_back(encode(field)); }
    void operator()(const char*, const std::optional<ObjectID>& field, EntityKind) {
        values.push_back(encode(field));
    }
};

struct DecodeColumns {
    const QVariantList& values;
    int index = 0;
    QString problem;
    template <class F> void operator()(const char* name, F& field) { note(name, decode(next(), field)); }
    void operator()(const char* name, std::optional<ObjectID>& field, EntityKind target) {
        note(name, decode(next(), field, target));
    }
    QVariant next() { return index < values.size() ? values.at(index++) : null(); }
    void note(const char* name, const QString& issue) {
        if (problem.isEmpty() && !issue.isEmpty()) problem = QString::fromLatin1(name) + ": " + issue;
    }
};

struct CheckReferences {
    QString problem;
    template <class F> void operator()(const char*, const F&) {}
    void operator()(const char* name, const std::optional<ObjectID>& field, EntityKind target) {
        if (field && (field->entity != target || !field->isValid()))
            problem = QString::fromLatin1(name) + ": must name a stored " + toString(target);
    }
};

} // namespace entitycodec

// The table layout of entity T, read from its attribute list once.
template <class T> const EntityDescriptor& descriptorOf() {
    static const EntityDescriptor descriptor = [] {
        EntityDescriptor d{T::kind, toString(T::kind), {}};
        T sample;
        T::attributes(sample, entitycodec::DescribeColumns{d});
        return d;
    }();
    return descriptor;
}

// Column values of a row, in attribute order.
template <class T> QVariantList encodeRow(const T& row) {
    QVariantList values;
    T::attributes(row, entitycodec::EncodeColumns{values});
    return values;
}

// Fills a row from its column values; returns the first problem ("column: reason") or an empty string.
template <class T> QString decodeRow(const QVariantList& values, T& row) {
    entitycodec::DecodeColumns decode{values, 0, {}};
    T::attributes(row, decode);
    return decode.problem;
}

// A relationship that names a row of the wrong entity or no row at all ("column: reason"), or empty.
template <class T> QString referenceProblem(const T& row) {
    entitycodec::CheckReferences check;
    T::attributes(row, check);
    return check.problem;
}

} // namespace velmora
