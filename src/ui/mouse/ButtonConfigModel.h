#pragma once

#include "actions/MouseButtonConfig.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace velmora {

// The eight gestures of one mouse button, in the order the editors list them.
enum class GestureType { click, doubleClick, dragUp, dragDown, dragLeft, dragRight, longPress, modifierHold };

inline constexpr std::array<GestureType, 8> allGestureTypes = {
    GestureType::click,    GestureType::doubleClick, GestureType::dragUp,    GestureType::dragDown,
    GestureType::dragLeft, GestureType::dragRight,   GestureType::longPress, GestureType::modifierHold};

QString rawValue(GestureType gesture); // "Click", "Double-Click", "Drag Up", ...
std::optional<GestureType> gestureTypeFromRaw(const QString& raw);
QString displayName(GestureType gesture);
QString symbolName(GestureType gesture);
bool isDrag(GestureType gesture);
// The wheel tilts ("WL", "WR") only click; every other button offers all eight.
std::vector<GestureType> availableGestures(const QString& slotName);

std::optional<MouseAction>& actionField(MouseButtonConfig& config, GestureType gesture);
const std::optional<MouseAction>& actionField(const MouseButtonConfig& config, GestureType gesture);
// The timing field of a drag; nothing for the other gestures.
SwipeTriggerMode* modeField(MouseButtonConfig& config, GestureType gesture);
std::optional<SwipeTriggerMode> modeOf(const MouseButtonConfig& config, GestureType gesture);

// A modifier hold uses its button alone: true when saving `gesture` would meet another action.
bool conflictsWithModifierHold(const MouseButtonConfig& config, GestureType gesture);
MouseButtonConfig resolvingModifierHoldConflict(const MouseButtonConfig& config, GestureType gesture);

QString shortName(SwipeTriggerMode mode); // "Release", "Threshold", "Interval"
QString tooltip(SwipeTriggerMode mode);   // "Release trigger", ...
QString menuTitle(SwipeTriggerMode mode); // "Release", "Threshold", "Repeat"
SwipeTriggerMode nextMode(SwipeTriggerMode mode);

// The action of the selected gesture while it is edited; may be incomplete (no keystroke yet).
struct EditingAction {
    struct None {
        bool operator==(const None&) const = default;
    };
    struct KeyboardShortcut {
        std::optional<KeystrokeSpec> keystroke;
        bool operator==(const KeyboardShortcut&) const = default;
    };
    using Value =
        std::variant<None, MouseAction::SystemSetting, MouseAction::MediaControl, KeyboardShortcut,
                     MouseAction::ModifierHold, MouseAction::OpenApplication, MouseAction::SiriShortcut,
                     MouseAction::CustomScript, MouseAction::ScrollWheelMode>;
    Value value;

    static EditingAction from(const std::optional<MouseAction>& action);
    // What saving would store; nothing while the action is incomplete.
    std::optional<MouseAction> mouseAction() const;
    bool operator==(const EditingAction&) const = default;
};

// An entry of the action menu: the kind, with its payload only for the kinds listed entry by entry.
struct PickerTag {
    enum class Kind {
        none,
        systemSetting,
        mediaControl,
        keyboardShortcut,
        modifierHold,
        openApplication,
        siriShortcut,
        scrollWheelMode,
        customScript
    };
    Kind kind = Kind::none;
    std::optional<SystemSettingType> systemSetting;
    std::optional<MediaControlType> mediaControl;
    std::optional<ModifierKey> modifier;
    bool operator==(const PickerTag&) const = default;

    static PickerTag of(const EditingAction& action);
    static PickerTag plain(Kind kind) {
        PickerTag tag;
        tag.kind = kind;
        return tag;
    }
    static PickerTag setting(SystemSettingType type) {
        PickerTag tag = plain(Kind::systemSetting);
        tag.systemSetting = type;
        return tag;
    }
    static PickerTag media(MediaControlType type) {
        PickerTag tag = plain(Kind::mediaControl);
        tag.mediaControl = type;
        return tag;
    }
    static PickerTag hold(ModifierKey key) {
        PickerTag tag = plain(Kind::modifierHold);
        tag.modifier = key;
        return tag;
    }
};

// The working copy of one button's configuration while the inspector edits it. Nothing is stored
// until the resolved configuration is handed to the page.
class ButtonConfigModel {
public:
    ButtonConfigModel(QString slotName, MouseButtonConfig config, GestureType selected,
                      bool isComposedEditor = false);

    const QString& slotName() const { return slotName_; }
    const MouseButtonConfig& localConfig() const { return localConfig_; }
    const EditingAction& editingAction() const { return editingAction_; }
    bool isComposedEditor() const { return isComposedEditor_; }
    GestureType selectedGesture() const { return selectedGesture_; }

    std::vector<GestureType> availableGestures() const { return velmora::availableGestures(slotName_); }
    GestureType effectiveGesture() const;
    void normalizeSelectedGesture();
    // Another gesture: its stored action becomes the edited one; edits of other gestures stay.
    void selectGesture(GestureType gesture);

    void selectPickerTag(const PickerTag& tag);
    void applyEditingAction(const EditingAction& action);

    SwipeTriggerMode currentSwipeMode() const;
    void setSwipeMode(SwipeTriggerMode mode);
    void cycleSwipeMode();
    static SwipeTriggerMode defaultSwipeMode(const std::optional<MouseAction>& action);

    // The menu of the selected gesture: a modifier hold offers only the modifiers.
    std::vector<PickerTag> menuEntries(bool deviceSupportsScrollWheelMode) const;

    bool canSave() const;
    bool isSaveBlockedInComposedEditor() const;
    bool hasModifierHoldConflict() const { return conflictsWithModifierHold(localConfig_, selectedGesture_); }
    MouseButtonConfig resolvedForSave() const {
        return resolvingModifierHoldConflict(localConfig_, selectedGesture_);
    }

    // Told just before an edit changes the action or the timing.
    std::function<void()> onDraftChanged;

private:
    QString slotName_;
    MouseButtonConfig localConfig_;
    GestureType selectedGesture_;
    EditingAction editingAction_;
    bool isComposedEditor_;
};

} // namespace velmora
