/*
 * Turns entity fields into the values kept in SQLite columns and back, with one overload per field
 * type. Encoding maps an absent optional to null(); decoding returns a text that says what is
 * wrong and then leaves the output as it was. Integers, dates, switches and relationships are all
 * read through wholeNumber(), which refuses fractions and oversized reals before each overload
 * applies its own range. encodeFilterValue() brings query values to the same stored form, because
 * SQL compares them with what encode() wrote.
 */
#include "core/entities/EntityCodec.h"

#include "core_kit/WholeNumber.h"

#include <array>
#include <limits>

namespace velmora {

// Null when no column has exactly this name. The pointer refers into columns, so changing that
// vector invalidates it.
const ColumnDescriptor* EntityDescriptor::column(const QString& name) const {
    for (const auto& c : columns)
        if (c.name == name) return &c;
    return nullptr;
}

namespace entitycodec {

namespace {

constexpr qint64 maxDateMilliseconds = 9'000'000'000'000'000; // about 285,000 years from 1970

bool isNumeric(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Bool counts as an integer here, so true reads as 1.
bool isInteger(const QVariant& v) {
    return isNumeric(v) && v.metaType().id() != QMetaType::Double;
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// An id as it is written, 8-4-4-4-12 hex digits, in braces or not, read in place: Qt's parser copies
// every text first, a tenth of the reading of a load of thousands of rows. Nothing for any other text.
std::optional<QUuid> writtenUuid(QStringView text) {
    // 38 characters are the 36 of the plain form plus two braces; mid() only narrows the view,
    // nothing is copied.
    if (text.size() == 38 && text.front() == u'{' && text.back() == u'}') text = text.mid(1, 36);
    if (text.size() != 36) return std::nullopt;
    std::array<char, 16> bytes{};
    std::size_t n = 0;
    for (qsizetype i = 0; i < 36;) {
        // The hyphens of 8-4-4-4-12: the first at 8, then 8 + 1 + 4 = 13, 18 and 23.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != u'-') return std::nullopt;
            ++i;
            continue;
        }
        // Reading i + 1 stays inside the text: every group has an even number of digits, so the
        // last pair starts at 34. The 32 digits fill exactly the 16 bytes.
        const int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit is the upper half: "7f" gives 7 * 16 + 15 = 127.
        bytes[n++] = char(high << 4 | low);
        i += 2;
    }
    return QUuid::fromRfc4122(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

QString uuidText(const QUuid& uuid) {
    return uuid.toString(QUuid::WithoutBraces);
}

// Reads a whole number; a real is accepted only when it has no fraction.
std::optional<qint64> wholeNumber(const QVariant& v) {
    if (isInteger(v)) return v.toLongLong();
    if (v.metaType().id() == QMetaType::Double) return wholeNumberFromDouble(v.toDouble());
    return std::nullopt;
}

} // namespace

QVariant null() {
    return QVariant(QMetaType::fromType<QString>());
}

QVariant encode(const std::optional<QString>& value) {
    if (!value) return null();
    // A null QString would be bound as SQL NULL; a present empty string must stay present.
    return value->isNull() ? QVariant(QStringLiteral("")) : QVariant(*value);
}

QVariant encode(const std::optional<QUuid>& value) {
    return value ? QVariant(uuidText(*value)) : null();
}

QVariant encode(const std::optional<QDateTime>& value) {
    // An invalid date has no milliseconds to store, so it is written as absent.
    if (!value || !value->isValid()) return null();
    return QVariant(value->toMSecsSinceEpoch());
}

QVariant encode(const std::optional<QByteArray>& value) {
    if (!value) return null();
    // As with text, a null array is replaced by an empty one, so a present empty blob does not
    // turn into NULL.
    return value->isNull() ? QVariant(QByteArray("", 0)) : QVariant(*value);
}

QVariant encode(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : null();
}
QVariant encode(bool value) {
    return QVariant(qint64(value ? 1 : 0));
}
QVariant encode(qint32 value) {
    return QVariant(qint64(value));
}
QVariant encode(double value) {
    return QVariant(value);
}
QVariant encode(const std::optional<ObjectID>& value) {
    return value ? QVariant(value->row) : null();
}

QString decode(const QVariant& stored, std::optional<QString>& out) {
    // The comma expression first clears out, then returns the empty string that means success.
    if (stored.isNull()) return out = std::nullopt, QString();
    if (stored.metaType().id() == QMetaType::QByteArray) return QStringLiteral("blob where text is expected");
    out = stored.toString();
    return {};
}

// Unlike the other optional fields, an id must be present: NULL is a problem here.
QString decode(const QVariant& stored, std::optional<QUuid>& out) {
    if (stored.isNull()) return QStringLiteral("missing UUID");
    if (stored.metaType().id() != QMetaType::QString) return QStringLiteral("UUID is not text");
    const QString text = stored.toString();
    const std::optional<QUuid> written = writtenUuid(text);
    // Other spellings go to Qt's slower parser, which answers unreadable text with the null UUID.
    // That result is therefore accepted only when the text really is the all-zero id in plain
    // form.
    const QUuid uuid = written ? *written : QUuid::fromString(text);
    if (uuid.isNull() && text != uuidText(QUuid()))
        return QStringLiteral("unreadable UUID \"%1\"").arg(text.left(64));
    out = uuid;
    return {};
}

QString decode(const QVariant& stored, std::optional<QDateTime>& out) {
    if (stored.isNull()) return out = std::nullopt, QString();
    const auto ms = wholeNumber(stored);
    if (!ms) return QStringLiteral("unreadable date");
    // A whole number can still be any 64-bit value, so the range is checked before a date is built
    // from it.
    if (*ms < -maxDateMilliseconds || *ms > maxDateMilliseconds) return QStringLiteral("date out of range");
    out = QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
    return {};
}

QString decode(const QVariant& stored, std::optional<QByteArray>& out) {
    if (stored.isNull()) return out = std::nullopt, QString();
    // Text found in a blob column is accepted as its UTF-8 bytes.
    out = stored.metaType().id() == QMetaType::QByteArray ? stored.toByteArray() : stored.toString().toUtf8();
    return {};
}

QString decode(const QVariant& stored, std::optional<qint64>& out) {
    if (stored.isNull()) return out = std::nullopt, QString();
    const auto n = wholeNumber(stored);
    if (!n) return QStringLiteral("unreadable number");
    out = *n;
    return {};
}

QString decode(const QVariant& stored, bool& out) {
    if (stored.isNull()) return QStringLiteral("missing value");
    const auto n = wholeNumber(stored);
    if (!n) return QStringLiteral("unreadable Bool");
    // Any whole number but 0 is true, so 2 reads as true, while 0.5 was refused above.
    out = *n != 0;
    return {};
}

QString decode(const QVariant& stored, qint32& out) {
    if (stored.isNull()) return QStringLiteral("missing value");
    const auto n = wholeNumber(stored);
    // Checked before the cast, which would otherwise change the value: 2147483648 is refused,
    // 2147483647 passes.
    if (!n || *n < std::numeric_limits<qint32>::min() || *n > std::numeric_limits<qint32>::max())
        return QStringLiteral("unreadable 32-bit integer");
    out = static_cast<qint32>(*n);
    return {};
}

QString decode(const QVariant& stored, double& out) {
    if (stored.isNull()) return QStringLiteral("missing value");
    if (!isNumeric(stored)) return QStringLiteral("unreadable number");
    out = stored.toDouble();
    return {};
}

QString decode(const QVariant& stored, std::optional<ObjectID>& out, EntityKind target) {
    if (stored.isNull()) return out = std::nullopt, QString();
    const auto n = wholeNumber(stored);
    // Row numbers start at 1, as in ObjectID::isValid(). The column holds only the row, so the
    // entity comes from target.
    if (!n || *n <= 0) return QStringLiteral("unreadable relationship");
    out = ObjectID{target, *n};
    return {};
}

QVariant encodeFilterValue(const ColumnDescriptor& column, const QVariant& value) {
    if (value.isNull()) return null();
    switch (column.type) {
    case ColumnType::Uuid:
        if (value.metaType() == QMetaType::fromType<QUuid>()) return uuidText(value.value<QUuid>());
        // Text is parsed and written again, so an id given in braces or capitals still matches the
        // stored spelling.
        return QVariant(uuidText(QUuid::fromString(value.toString())));
    case ColumnType::Date:
        if (value.metaType() == QMetaType::fromType<QDateTime>())
            return value.toDateTime().toMSecsSinceEpoch();
        // Anything but a QDateTime passes unchanged and is compared as milliseconds.
        return value;
    case ColumnType::Bool:
        return qint64(value.toBool() ? 1 : 0);
    case ColumnType::Reference:
        if (value.metaType() == QMetaType::fromType<ObjectID>()) return value.value<ObjectID>().row;
        return value;
    default:
        return value;
    }
}

} // namespace entitycodec
} // namespace velmora
