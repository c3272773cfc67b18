/*
 * Ties a key combination to a handler under a name built from the mapping id, and converts the
 * combination to and from JSON. registerHandler and unregister each rebuild the same name from the
 * id, so the trigger keeps no handle between the two calls. On key-down the bound lambda writes a
 * log line and passes the handler to runTriggerHandlerOnMain.
 */
#include "actions/KeyboardTrigger.h"

#include "actions/TriggerJson.h"
#include "core/AppLog.h"
#include "keyboard/GlobalShortcuts.h"

namespace velmora {

// QUuid prints lower-case hex, so the text is upper-cased here; hotKeyName builds on it, and a
// change of case would give existing mappings a different hot key name.
QString mappingIDText(const QUuid& mappingID) {
    return mappingID.toString(QUuid::WithoutBraces).toUpper();
}

QString shortMappingID(const QUuid& mappingID) {
    return mappingIDText(mappingID).left(8);
}

QString KeyboardTrigger::hotKeyName(const QUuid& mappingID) {
    return QStringLiteral("trigger.") + mappingIDText(mappingID);
}

void KeyboardTrigger::registerHandler(const QUuid& mappingID, Handler handler) const {
    const GlobalShortcuts::Name name = GlobalShortcuts::named().makeName(hotKeyName(mappingID));
    // A second registration of the same mapping must not add a second key-down handler.
    GlobalShortcuts::removeHandlers(name);
    const GlobalShortcuts::Shortcut shortcut(keyCode, modifiers); // keeps the five modifier bits
    logInfo(QStringLiteral("🎹 Registering keyboard shortcut: keyCode=%1, modifiers=%2 for trigger %3")
                .arg(keyCode)
                .arg(modifiers)
                .arg(shortMappingID(mappingID)));
    GlobalShortcuts::storeShortcut(shortcut, name);
    // The lambda takes the id text and the handler by value, so it holds no reference to this
    // trigger or to the mapping id.
    const QString shortID = shortMappingID(mappingID);
    GlobalShortcuts::onKeyDown(name, [shortID, handler = std::move(handler)] {
        logInfo(QStringLiteral("🎹 Keyboard shortcut triggered for ") + shortID);
        runTriggerHandlerOnMain(handler);
    });
}

void KeyboardTrigger::unregister(const QUuid& mappingID) const {
    const GlobalShortcuts::Name name = GlobalShortcuts::named().makeName(hotKeyName(mappingID));
    logInfo(QStringLiteral("🎹 Unregistering keyboard shortcut for trigger ") + shortMappingID(mappingID));
    GlobalShortcuts::removeHandlers(name);
    // Removing the handlers does not clear the combination kept under the name, hence this second
    // step.
    GlobalShortcuts::setShortcut(std::nullopt, name);
}

QJsonObject KeyboardTrigger::toJson() const {
    // The mask is unsigned 32-bit; as qint64 a value with the top bit set, such as 0x80000000, is
    // written as 2147483648 and not as a negative number.
    return QJsonObject{{QStringLiteral("keyCode"), int(keyCode)},
                       {QStringLiteral("modifiers"), qint64(modifiers)}};
}

KeyboardTrigger KeyboardTrigger::decode(const QJsonObject& json) {
    return KeyboardTrigger(TriggerJson::readUInt16(json, "keyCode", {}),
                           TriggerJson::readUInt32(json, "modifiers", {}));
}

std::optional<KeyboardTrigger> KeyboardTrigger::fromJson(const QJsonObject& json, QString* error) {
    return TriggerJson::decodeOrNothing<KeyboardTrigger>(json, error);
}

} // namespace velmora
