/*
 * Converts records of assistant runs to and from JSON, with dates as seconds from a fixed
 * reference instant. Reading checks the fields' types and ranges and gives nothing if one check
 * fails, so a caller receives a complete record or none. Optional fields are left out when unset
 * and may be missing or null when read. The outcome names are part of the stored format, so
 * renaming one makes records that use it unreadable.
 */
#include "assistant/QyroActivity.h"

#include "assistant/QyroServicing.h"
#include "core_kit/WholeNumber.h"

#include <limits>

namespace velmora {

namespace {

// Dates are stored as seconds since 1 January 2001 00:00:00 UTC.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// Keeps milliseconds as the fraction: 1.5 seconds after the reference gives 1.5, and earlier dates
// come out negative.
double toReferenceSeconds(const QDateTime& date) {
    return static_cast<double>(referenceDate.msecsTo(date)) / 1000.0;
}

// Nothing for a stored date no calendar holds (1e300, inf): checked before any conversion.
std::optional<QDateTime> fromReferenceSeconds(double seconds) {
    const auto ms = millisecondsFromSeconds(seconds);
    if (!ms) return std::nullopt;
    return referenceDate.addMSecs(*ms);
}

// Absent when missing or null; nothing decodes when present with another type.
bool optionalInteger(const QJsonObject& object, QLatin1String key, std::optional<qint64>& out) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return true;
    // The return value tells valid from invalid, not present from absent: a missing key returns
    // true with out still empty.
    out = qyrojson::integer(object, key);
    return out.has_value();
}

} // namespace

QString toString(QyroActivity::Outcome outcome) {
    switch (outcome) {
    case QyroActivity::Outcome::success:
        return QStringLiteral("success");
    case QyroActivity::Outcome::failed:
        return QStringLiteral("failed");
    case QyroActivity::Outcome::cancelled:
        return QStringLiteral("cancelled");
    case QyroActivity::Outcome::confirmationPending:
        return QStringLiteral("confirmationPending");
    }
    // Reached just for a value outside the enumerators; leaving out a default case lets the
    // compiler warn when a new outcome is not handled.
    return {};
}

std::optional<QyroActivity::Outcome> activityOutcomeFromString(const QString& name) {
    // Compares against toString, so the names are spelled in one place. A new outcome must be
    // added to this list, or it could be written but not read back.
    for (auto outcome : {QyroActivity::Outcome::success, QyroActivity::Outcome::failed,
                         QyroActivity::Outcome::cancelled, QyroActivity::Outcome::confirmationPending})
        if (toString(outcome) == name) return outcome;
    return std::nullopt;
}

QJsonObject QyroActivity::toJson() const {
    QJsonObject object{
        {QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("date"), toReferenceSeconds(date)},
        {QStringLiteral("actionID"), actionID},
        {QStringLiteral("duration"), duration},
        {QStringLiteral("outcome"), toString(outcome)},
    };
    if (points) object.insert(QStringLiteral("points"), static_cast<double>(*points));
    if (errorCode) object.insert(QStringLiteral("errorCode"), *errorCode);
    return object;
}

std::optional<QyroActivity> QyroActivity::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto idText = qyrojson::string(object, QLatin1String("id"));
    const auto actionID = qyrojson::string(object, QLatin1String("actionID"));
    const auto outcomeName = qyrojson::string(object, QLatin1String("outcome"));
    const QJsonValue date = object.value(QLatin1String("date"));
    const QJsonValue duration = object.value(QLatin1String("duration"));
    if (!idText || !actionID || !outcomeName || !date.isDouble() || !duration.isDouble()) return std::nullopt;
    const QUuid id = QUuid::fromString(*idText);
    const auto outcome = activityOutcomeFromString(*outcomeName);
    // QUuid::fromString gives the null id for text it cannot parse, so this rejects malformed ids
    // as well as a stored null id.
    if (id.isNull() || !outcome) return std::nullopt;
    std::optional<qint64> points;
    std::optional<qint64> errorCode;
    if (!optionalInteger(object, QLatin1String("points"), points) ||
        !optionalInteger(object, QLatin1String("errorCode"), errorCode))
        return std::nullopt;
    // For example, 86400 becomes 2 January 2001, 00:00 UTC.
    const auto when = fromReferenceSeconds(date.toDouble());
    if (!when || !std::isfinite(duration.toDouble())) return std::nullopt;
    // Checked while still 64 bits wide, because the later cast to int could change the value:
    // 3000000000 is above the 32-bit maximum of 2147483647 and rejects the record.
    if (errorCode &&
        (*errorCode < std::numeric_limits<int>::min() || *errorCode > std::numeric_limits<int>::max()))
        return std::nullopt;
    // The values follow the field order of the struct; errorCode starts empty and is filled in
    // below when present.
    QyroActivity activity{id, *when, *actionID, points, duration.toDouble(), std::nullopt, *outcome};
    if (errorCode) activity.errorCode = static_cast<int>(*errorCode);
    return activity;
}

} // namespace velmora
