#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace velmora {

// A consumer-page key going down or up.
struct KeyboardSpecialKeyEvent {
    enum class Phase { Down, Up };

    QString keyID;
    Phase phase = Phase::Down;
    QDateTime timestamp;

    bool operator==(const KeyboardSpecialKeyEvent&) const = default;

    // {"keyID", "phase": "down"|"up", "timestamp": seconds since 2001-01-01 UTC}
    QJsonObject toJson() const;
    static std::optional<KeyboardSpecialKeyEvent> fromJson(const QJsonObject& json);
};

QString toString(KeyboardSpecialKeyEvent::Phase phase); // "down", "up"
std::optional<KeyboardSpecialKeyEvent::Phase> specialKeyPhaseFromString(const QString& raw);

} // namespace velmora
