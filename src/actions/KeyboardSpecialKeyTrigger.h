#pragma once

#include "actions/Trigger.h"
#include "keyboard/KeyboardSpecialKeyEvent.h"

#include <optional>

namespace velmora {

class KeyboardSpecialKeyCenter;

// The press or release of one special key as the special-key centre publishes it; one subscription
// per bound mapping. JSON: {"keyID":"logi.consumer.calculator","phase":"down"}.
struct KeyboardSpecialKeyTrigger final : Trigger {
    using Phase = KeyboardSpecialKeyEvent::Phase;

    QString keyID;
    Phase phase = Phase::Down;
    // Not stored; a trigger read from JSON uses the shared centre.
    KeyboardSpecialKeyCenter* center = nullptr;

    KeyboardSpecialKeyTrigger() = default;
    KeyboardSpecialKeyTrigger(QString keyID, Phase phase, KeyboardSpecialKeyCenter* center = nullptr)
        : keyID(std::move(keyID)), phase(phase), center(center) {}

    // Replaces the mapping's earlier subscription.
    void registerHandler(const QUuid& mappingID, Handler handler) const override;
    void unregister(const QUuid& mappingID) const override;
    QJsonObject toJson() const override;

    static KeyboardSpecialKeyTrigger decode(const QJsonObject& json);
    static std::optional<KeyboardSpecialKeyTrigger> fromJson(const QJsonObject& json,
                                                             QString* error = nullptr);

    bool operator==(const KeyboardSpecialKeyTrigger& other) const {
        return keyID == other.keyID && phase == other.phase;
    }

private:
    KeyboardSpecialKeyCenter& subscriptionCenter() const;
};

} // namespace velmora
