/*
 * Converts a trigger selection between its in-memory variant, the two strings a mapping stores and
 * the text shown to the user. fromStored() and stored() are opposite paths that use the same two
 * type names, so a name changed in one must change in the other or saved mappings stop loading.
 * Both leave the JSON to the trigger classes and the dispatcher.
 */
#include "ui/keyboard/KeyboardTriggerSelection.h"

#include "actions/ActionDispatcher.h"
#include "actions/KeyboardSpecialKeyTrigger.h"
#include "actions/KeyboardTrigger.h"
#include "keyboard/LogiConsumerKeyCatalog.h"

#include <QCoreApplication>

#include <limits>

namespace velmora {

// A free function has no tr(), so the translation context is given by name.
QString specialKeyText(const QString& keyID) {
    return QCoreApplication::translate("velmora::KeyboardTriggerSelection", "Special: %1")
        .arg(LogiConsumerKeyCatalog::displayName(keyID));
}

std::optional<KeyboardTriggerSelection>
KeyboardTriggerSelection::fromStored(const std::optional<QString>& triggerType,
                                     const std::optional<QString>& triggerData) {
    if (!triggerType || !triggerData) return std::nullopt;
    if (*triggerType == QLatin1String("keyboard")) {
        const auto trigger = ActionDispatcher::decodeTrigger(TriggerKind::keyboard, *triggerData);
        // A null trigger and one of another class both give a null cast, so either ends as
        // nothing.
        if (const auto* key = dynamic_cast<const KeyboardTrigger*>(trigger.get()))
            // The five modifier bits and nothing else, as the hot key takes them.
            return keyboard(GlobalShortcuts::Shortcut(key->keyCode, key->modifiers));
        return std::nullopt;
    }
    if (*triggerType == QLatin1String("keyboardSpecial")) {
        const auto trigger = ActionDispatcher::decodeTrigger(TriggerKind::keyboardSpecial, *triggerData);
        if (const auto* key = dynamic_cast<const KeyboardSpecialKeyTrigger*>(trigger.get()))
            return special(key->keyID, key->phase);
    }
    return std::nullopt;
}

std::optional<KeyboardTriggerSelection::Stored>
KeyboardTriggerSelection::stored(KeyboardSpecialKeyCenter* center) const {
    if (const auto* key = shortcut()) {
        // Checked before the casts below, which would wrap: key code 65536 would become 0 and be
        // stored as a different key.
        if (key->carbonKeyCode < 0 || key->carbonKeyCode > std::numeric_limits<std::uint16_t>::max() ||
            key->carbonModifiers < 0 || key->carbonModifiers > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
        const KeyboardTrigger trigger(std::uint16_t(key->carbonKeyCode), std::uint32_t(key->carbonModifiers));
        const auto json = trigger.toJSONString();
        if (!json) return std::nullopt;
        return Stored{QStringLiteral("keyboard"), *json};
    }
    // With no shortcut the variant can only hold a Special, so the pointer is not null.
    const Special& key = *specialKey();
    const KeyboardSpecialKeyTrigger trigger(key.keyID, key.phase, center);
    const auto json = trigger.toJSONString();
    if (!json) return std::nullopt;
    return Stored{QStringLiteral("keyboardSpecial"), *json};
}

QString KeyboardTriggerSelection::displayText() const {
    if (const auto* key = shortcut()) return key->description();
    return specialKeyText(specialKey()->keyID);
}

} // namespace velmora
