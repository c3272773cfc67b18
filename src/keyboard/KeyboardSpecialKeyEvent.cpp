/*
 * Converts special-key events and their phases to and from the stored JSON form. Timestamps are
 * written as seconds relative to a fixed UTC reference date. Reading is all or nothing: a missing
 * field, a wrong type, an unknown phase or an unusable time gives no event.
 */
#include "keyboard/KeyboardSpecialKeyEvent.h"

#include "core_kit/WholeNumber.h"

#include <cmath>

namespace velmora {

namespace {
// The reference date of stored timestamps.
const QDateTime& referenceDate() {
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}
} // namespace

QString toString(KeyboardSpecialKeyEvent::Phase phase) {
    return phase == KeyboardSpecialKeyEvent::Phase::Down ? QStringLiteral("down") : QStringLiteral("up");
}

std::optional<KeyboardSpecialKeyEvent::Phase> specialKeyPhaseFromString(const QString& raw) {
    if (raw == QLatin1String("down")) return KeyboardSpecialKeyEvent::Phase::Down;
    if (raw == QLatin1String("up")) return KeyboardSpecialKeyEvent::Phase::Up;
    return std::nullopt;
}

QJsonObject KeyboardSpecialKeyEvent::toJson() const {
    // Whole milliseconds are divided by 1000.0 to keep the fraction: 1.5 seconds after the
    // reference date is 1500 ms and becomes 1.5. Earlier times come out negative.
    const double seconds = double(referenceDate().msecsTo(timestamp)) / 1000.0;
    return QJsonObject{{QStringLiteral("keyID"), keyID},
                       {QStringLiteral("phase"), toString(phase)},
                       {QStringLiteral("timestamp"), seconds}};
}

std::optional<KeyboardSpecialKeyEvent> KeyboardSpecialKeyEvent::fromJson(const QJsonObject& json) {
    const QJsonValue keyID = json.value(QStringLiteral("keyID"));
    const QJsonValue phase = json.value(QStringLiteral("phase"));
    const QJsonValue timestamp = json.value(QStringLiteral("timestamp"));
    if (!keyID.isString() || !phase.isString() || !timestamp.isDouble()) return std::nullopt;
    const auto parsedPhase = specialKeyPhaseFromString(phase.toString());
    if (!parsedPhase) return std::nullopt;
    // A number that can't be turned into milliseconds drops the event here, before it reaches the
    // date arithmetic.
    const auto msecs = millisecondsFromSeconds(timestamp.toDouble());
    if (!msecs) return std::nullopt;
    return KeyboardSpecialKeyEvent{keyID.toString(), *parsedPhase, referenceDate().addMSecs(*msecs)};
}

} // namespace velmora
