#pragma once

#include "keyboard/KeyboardSpecialKeyEvent.h"
#include "keyboard/Shortcut.h"

#include <QString>

#include <optional>
#include <variant>

namespace velmora {

class KeyboardSpecialKeyCenter;

// A recorded keyboard trigger: a key combination, or a special key with its phase.
struct KeyboardTriggerSelection {
    struct Special {
        QString keyID;
        KeyboardSpecialKeyEvent::Phase phase = KeyboardSpecialKeyEvent::Phase::Down;
        bool operator==(const Special&) const = default;
    };
    std::variant<GlobalShortcuts::Shortcut, Special> value;

    // What a mapping stores: "keyboard" or "keyboardSpecial" and the trigger's JSON.
    struct Stored {
        QString triggerType;
        QString triggerData;
    };

    static KeyboardTriggerSelection keyboard(GlobalShortcuts::Shortcut shortcut) { return {shortcut}; }
    static KeyboardTriggerSelection special(QString keyID, KeyboardSpecialKeyEvent::Phase phase) {
        return {Special{std::move(keyID), phase}};
    }
    // Read from a mapping's two trigger fields; nothing when absent, of another kind or unreadable.
    static std::optional<KeyboardTriggerSelection> fromStored(const std::optional<QString>& triggerType,
                                                              const std::optional<QString>& triggerData);

    const GlobalShortcuts::Shortcut* shortcut() const {
        return std::get_if<GlobalShortcuts::Shortcut>(&value);
    }
    const Special* specialKey() const { return std::get_if<Special>(&value); }
    // Nothing when a key code or mask does not fit what a stored trigger holds.
    std::optional<Stored> stored(KeyboardSpecialKeyCenter* center = nullptr) const;
    // "Ctrl+Shift+K", or "Special: " and the key's name.
    QString displayText() const;

    bool operator==(const KeyboardTriggerSelection&) const = default;
};

// The text of a special-key selection: "Special: " and the key's catalogue name (its id when unknown).
QString specialKeyText(const QString& keyID);

} // namespace velmora
