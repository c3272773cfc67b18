/*
 * Converts between a row's two texts, action type and JSON, and the variant that the mouse views
 * edit. Both directions go through the action record classes: fromStored parses with the record
 * and copies its fields into an alternative, while actionData builds a temporary record and asks
 * it for its JSON. The JSON layout of each kind therefore stays in its record class. A new
 * alternative needs an overload in both visitors, or std::visit does not compile, and a case in
 * fromStored to be readable.
 */
#include "actions/MouseAction.h"

#include "actions/CustomScriptAction.h"
#include "actions/KeyboardShortcutAction.h"
#include "actions/ModifierHoldAction.h"
#include "actions/OpenApplicationAction.h"
#include "actions/ScrollWheelModeAction.h"
#include "actions/ShortcutsAction.h"
#include "actions/SystemSettingAction.h"

namespace velmora {

namespace {

// Record selects the parser, and the type returned by make selects the variant alternative. A null
// record becomes nothing, so make can dereference its argument without a check.
template <class Record, class Make> std::optional<MouseAction> decoded(const QString& json, Make make) {
    const auto record = Record::fromJSONString(json);
    if (!record) return std::nullopt;
    return MouseAction{make(*record)};
}

} // namespace

std::optional<MouseAction> MouseAction::fromStored(const QString& actionType, const QString& json) {
    // An unknown type name ends here, before the JSON is looked at.
    const auto type = actionTypeFromString(actionType);
    if (!type) return std::nullopt;
    switch (*type) {
    case ActionType::systemSetting:
        return decoded<SystemSettingAction>(json,
                                            [](const auto& r) { return SystemSetting{r.settingType()}; });
    case ActionType::mediaControl:
        return decoded<MediaControlAction>(json, [](const auto& r) { return MediaControl{r.controlType}; });
    case ActionType::keyboardShortcut:
        return decoded<KeyboardShortcutAction>(json,
                                               [](const auto& r) { return KeyboardShortcut{r.keystroke}; });
    case ActionType::modifierHold:
        return decoded<ModifierHoldAction>(json, [](const auto& r) { return ModifierHold{r.modifier}; });
    case ActionType::openApplication:
        return decoded<OpenApplicationAction>(json, [](const auto& r) {
            return OpenApplication{r.appPath, r.appName};
        });
    case ActionType::siriShortcut:
        return decoded<ShortcutsAction>(json, [](const auto& r) { return SiriShortcut{r.shortcutName}; });
    case ActionType::scrollWheelMode:
        // The alternative has no fields, so whatever the record read is dropped and is not written
        // back by actionData.
        return decoded<ScrollWheelModeAction>(json, [](const auto&) { return ScrollWheelMode{}; });
    case ActionType::customScript:
        return decoded<CustomScriptAction>(json, [](const auto& r) {
            return CustomScript{r.scriptName, r.scriptContent};
        });
    // These kinds are named and not covered by a default, which lets the compiler warn when a new
    // ActionType has no case here. They leave the switch and return nothing, even if their JSON is
    // well formed.
    case ActionType::switchInputSource:
    case ActionType::pastePresetText:
        break; // not offered for mouse gestures
    }
    return std::nullopt;
}

ActionType MouseAction::actionType() const {
    // Mapping by type and not by variant index keeps the result independent of the order of
    // alternatives in Value.
    struct Kind {
        ActionType operator()(const SystemSetting&) const { return ActionType::systemSetting; }
        ActionType operator()(const MediaControl&) const { return ActionType::mediaControl; }
        ActionType operator()(const KeyboardShortcut&) const { return ActionType::keyboardShortcut; }
        ActionType operator()(const ModifierHold&) const { return ActionType::modifierHold; }
        ActionType operator()(const OpenApplication&) const { return ActionType::openApplication; }
        ActionType operator()(const SiriShortcut&) const { return ActionType::siriShortcut; }
        ActionType operator()(const ScrollWheelMode&) const { return ActionType::scrollWheelMode; }
        ActionType operator()(const CustomScript&) const { return ActionType::customScript; }
    };
    return std::visit(Kind{}, value);
}

QString MouseAction::actionData() const {
    // Each overload must pass on every field that fromStored copies out, in the order the record's
    // constructor takes them; for OpenApplication and CustomScript both arguments are strings, so
    // a swap would compile unnoticed.
    struct Json {
        QString operator()(const SystemSetting& v) const {
            return SystemSettingAction(v.settingType).toJSONString();
        }
        QString operator()(const MediaControl& v) const {
            return MediaControlAction(v.controlType).toJSONString();
        }
        QString operator()(const KeyboardShortcut& v) const {
            return KeyboardShortcutAction(v.keystroke).toJSONString();
        }
        QString operator()(const ModifierHold& v) const {
            return ModifierHoldAction(v.modifier).toJSONString();
        }
        QString operator()(const OpenApplication& v) const {
            return OpenApplicationAction(v.appPath, v.appName).toJSONString();
        }
        QString operator()(const SiriShortcut& v) const { return ShortcutsAction(v.name).toJSONString(); }
        QString operator()(const ScrollWheelMode&) const { return ScrollWheelModeAction().toJSONString(); }
        QString operator()(const CustomScript& v) const {
            return CustomScriptAction(v.scriptName, v.scriptContent).toJSONString();
        }
    };
    return std::visit(Json{}, value);
}

} // namespace velmora
