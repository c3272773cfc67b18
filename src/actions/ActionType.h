#pragma once

#include <QString>

#include <array>
#include <optional>

namespace velmora {

// The ten action kinds, stored by name in a mapping's actionType.
enum class ActionType {
    switchInputSource,
    openApplication,
    pastePresetText,
    mediaControl,
    systemSetting,
    customScript,
    keyboardShortcut,
    modifierHold,
    siriShortcut,
    scrollWheelMode,
};

inline constexpr std::array<ActionType, 10> allActionTypes = {
    ActionType::switchInputSource, ActionType::openApplication, ActionType::pastePresetText,
    ActionType::mediaControl,      ActionType::systemSetting,   ActionType::customScript,
    ActionType::keyboardShortcut,  ActionType::modifierHold,    ActionType::siriShortcut,
    ActionType::scrollWheelMode,
};

QString toString(ActionType type);
// Exact, case-sensitive match of the ten names; anything else (e.g. "passthrough") gives nothing.
std::optional<ActionType> actionTypeFromString(const QString& raw);

QString displayName(ActionType type); // localized on every read, e.g. "Paste Text", "Shortcuts Tool"
QString icon(ActionType type);        // symbol name, e.g. "doc.on.clipboard.fill"

} // namespace velmora
