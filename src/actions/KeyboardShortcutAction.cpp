/*
 * Posts a recorded key combination, or a tap of modifiers alone, and reads and writes its JSON
 * record. execute() passes a copy of the keystroke to run(), which calls perform() with the shared
 * services. perform() asks the accessibility gate first, then chooses the path by whether a key
 * code is present. Both paths take in the modifiers held by mouse buttons and throw invalidAction
 * when posting fails.
 */
#include "actions/KeyboardShortcutAction.h"

#include "keyboard/ModifierConversions.h"

#include "actions/AccessibilityGate.h"
#include "actions/ActionError.h"
#include "actions/ActionJson.h"
#include "actions/SystemShortcutEvent.h"
#include "core/AppLog.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/KeyEventPoster.h"
#include "platform/Platform.h"

namespace velmora {

namespace {

// Reads the older record form. Both numbers are required and the result always has a key code, so
// such a record never becomes a modifier-only tap.
std::optional<KeystrokeSpec> keystrokeFromShortcut(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const auto code = jsonInteger(value.toObject().value("carbonKeyCode"));
    const auto carbon = jsonInteger(value.toObject().value("carbonModifiers"));
    if (!code || !carbon) return std::nullopt;
    return KeystrokeSpec{*code, modifierKeysIn(eventModifierFlags(*carbon))};
}

QString describe(const ModifierKeys& keys) {
    QStringList names;
    for (auto key : keys.toList())
        names << toString(key);
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void postKeystroke(std::int64_t keyCode, const ModifierKeys& modifiers, KeyEventPoster& poster,
                   const ModifierHoldController& holds) {
    // Held modifiers are merged in: a Control shortcut posted while a mouse button holds Shift
    // goes out with both flags.
    const std::uint64_t flags = cgEventFlags(modifiers) | holds.heldModifierFlags();
    // Checked before the cast to 16 bits, where 65536 would wrap to 0 and type a different key.
    if (keyCode < 0 || keyCode > 0xFFFF) {
        logError(QStringLiteral("Failed to create CGEvent for shortcut"));
        throw ActionError::invalidAction();
    }
    const auto code = std::uint16_t(keyCode);
    // Press and release carry the same flags and go out in one post.
    const std::vector<SyntheticKeyEvent> events = {{KeyEventKind::keyDown, code, flags},
                                                   {KeyEventKind::keyUp, code, flags}};
    requireNoFnOnLinux(events);
    const KeyPostResult result = poster.post(events);
    if (result != KeyPostResult::posted) {
        logError(QStringLiteral("Failed to create CGEvent for shortcut"));
        throw ActionError::invalidAction();
    }
    logInfo(QStringLiteral("执行快捷键: keyCode=%1 flags=%2").arg(keyCode).arg(flags));
}

void tapModifiers(const ModifierKeys& modifiers, KeyEventPoster& poster,
                  const ModifierHoldController& holds) {
    // An empty set is not an error: it is logged and perform() returns normally with nothing
    // posted.
    if (modifiers.isEmpty()) {
        logWarning(QStringLiteral("纯修饰键瞬发被跳过：modifiers 为空"));
        return;
    }
    // The modifiers already held are the starting state for the tap sequence, which works out the
    // flags of each event from it.
    const std::uint64_t baseline = holds.heldModifierFlags();
    std::vector<SyntheticKeyEvent> events;
    for (const auto& tap : ModifierTapEvent::sequence(modifiers.toList(), baseline))
        events.push_back({KeyEventKind::flagsChanged, tap.keyCode, tap.flags});
    requireNoFnOnLinux(events);
    // All or nothing: a press whose release is never posted would leave the modifier stuck.
    if (poster.post(events) != KeyPostResult::posted) {
        logError(QStringLiteral("Failed to create CGEvent for modifier tap"));
        throw ActionError::invalidAction();
    }
    logInfo(QStringLiteral("执行纯修饰键瞬发: %1 baseline=%2").arg(describe(modifiers)).arg(baseline));
}

// The body runs inside a coroutine, so an exception from perform() is kept in the task and reaches
// whoever awaits it, instead of leaving execute() directly.
QCoro::Task<void> run(KeystrokeSpec keystroke) {
    KeyboardShortcutAction::perform(keystroke, *Platform::current().keyEventPoster,
                                    ModifierHoldController::shared(), AccessibilityGate::shared());
    co_return;
}

} // namespace

QCoro::Task<void> KeyboardShortcutAction::execute() const {
    return run(keystroke);
}

void KeyboardShortcutAction::perform(const KeystrokeSpec& keystroke, KeyEventPoster& poster,
                                     const ModifierHoldController& holds, AccessibilityGate& gate) {
    if (!gate.requireAccessibility(poster)) throw ActionError::invalidAction();
    if (keystroke.keyCode)
        postKeystroke(*keystroke.keyCode, keystroke.modifiers, poster, holds);
    else
        tapModifiers(keystroke.modifiers, poster, holds);
}

QString KeyboardShortcutAction::toJSONString() const {
    return actionJsonText(QJsonObject{{"keystroke", keystroke.toJson()}});
}

std::shared_ptr<KeyboardShortcutAction> KeyboardShortcutAction::fromJSONString(const QString& json) {
    const auto object = parseActionObject(json);
    if (!object) return nullptr;
    const QJsonValue keystroke = object->value("keystroke");
    // A "keystroke" that is present decides alone: if it cannot be read the result is null, even
    // beside a readable "shortcut". Only an absent or null one leads on to the older form.
    if (!keystroke.isUndefined() && !keystroke.isNull()) {
        auto spec = KeystrokeSpec::fromJson(keystroke);
        return spec ? std::make_shared<KeyboardShortcutAction>(std::move(*spec)) : nullptr;
    }
    const QJsonValue shortcut = object->value("shortcut");
    if (shortcut.isUndefined() || shortcut.isNull()) return nullptr; // neither "keystroke" nor "shortcut"
    auto spec = keystrokeFromShortcut(shortcut);
    return spec ? std::make_shared<KeyboardShortcutAction>(std::move(*spec)) : nullptr;
}

} // namespace velmora
