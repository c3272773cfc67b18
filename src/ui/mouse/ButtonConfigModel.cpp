/*
 * Holds the draft of one mouse slot's configuration while it is edited, along with the lookup
 * functions that map a gesture to its name, symbol, action field and drag timing. Selecting a
 * gesture loads its stored action into an editing copy; picking a menu entry goes through
 * applyEditingAction, which writes the action back into the local configuration. The editing copy
 * may be incomplete, such as a shortcut without a keystroke, and is then stored as no action.
 * onDraftChanged is called before a change is written, so a listener still sees the earlier state.
 */
#include "ui/mouse/ButtonConfigModel.h"

#include <QCoreApplication>

namespace velmora {

namespace {

struct GestureRow {
    GestureType gesture;
    const char* raw;
    const char* symbol;
};

// The raw value is stored and names object names; its translation is only what the editors show.
constexpr GestureRow gestureRows[] = {
    {GestureType::click, QT_TRANSLATE_NOOP("velmora::ButtonConfigModel", "Click"), "cursorarrow.click"},
    {GestureType::doubleClick, QT_TRANSLATE_NOOP("velmora::ButtonConfigModel", "Double-Click"),
     "cursorarrow.click.2"},
    {GestureType::dragUp, QT_TRANSLATE_NOOP("velmora::ButtonConfigModel", "Drag Up"), "arrow.up.circle"},
    {GestureType::dragDown, QT_TRANSLATE_NOOP("velmora::ButtonConfigModel", "Drag Down"),
     "arrow.down.circle"},
    {GestureType::dragLeft, QT_TRANSLATE_NOOP("velmora::ButtonConfigModel", "Drag Left"),
     "arrow.left.circle"},
    {GestureType::dragRight, QT_TRANSLATE_NOOP("velmora::ButtonConfigModel", "Drag Right"),
     "arrow.right.circle"},
    {GestureType::longPress, QT_TRANSLATE_NOOP("velmora::ButtonConfigModel", "Long Press"),
     "hand.point.up.left"},
    {GestureType::modifierHold, QT_TRANSLATE_NOOP("velmora::ButtonConfigModel", "Modifier Hold"), "globe"},
};

// Indexes by the enum's numeric value, so the rows must keep the enumerators' order, starting at
// 0; a misplaced row would give a gesture another one's name and symbol.
const GestureRow& gestureRow(GestureType gesture) {
    return gestureRows[static_cast<int>(gesture)];
}

} // namespace

QString rawValue(GestureType gesture) {
    return QString::fromLatin1(gestureRow(gesture).raw);
}

// The match is exact and case-sensitive: "Drag Up" gives dragUp, "drag up" gives nothing. Pass the
// raw value, not the result of displayName, whose text depends on the language.
std::optional<GestureType> gestureTypeFromRaw(const QString& raw) {
    for (const auto& row : gestureRows)
        if (raw == QLatin1String(row.raw)) return row.gesture;
    return std::nullopt;
}

// The raw value doubles as the translation key, so rewording it affects stored values as well as
// translations.
QString displayName(GestureType gesture) {
    return QCoreApplication::translate("velmora::ButtonConfigModel", gestureRow(gesture).raw);
}

QString symbolName(GestureType gesture) {
    return QString::fromLatin1(gestureRow(gesture).symbol);
}

bool isDrag(GestureType gesture) {
    return gesture == GestureType::dragUp || gesture == GestureType::dragDown ||
           gesture == GestureType::dragLeft || gesture == GestureType::dragRight;
}

// The slots WL and WR offer click alone; other names get the full list. effectiveGesture takes the
// first entry as its fallback, so no branch may return an empty list.
std::vector<GestureType> availableGestures(const QString& slotName) {
    if (slotName == QLatin1String("WL") || slotName == QLatin1String("WR")) return {GestureType::click};
    return {allGestureTypes.begin(), allGestureTypes.end()};
}

// Returns a reference into config, so assigning to it edits the configuration, and it must not
// outlive config. A value outside the enumerators ends up at the click action.
std::optional<MouseAction>& actionField(MouseButtonConfig& config, GestureType gesture) {
    switch (gesture) {
    case GestureType::click:
        return config.clickAction;
    case GestureType::doubleClick:
        return config.doubleClickAction;
    case GestureType::dragUp:
        return config.dragUpAction;
    case GestureType::dragDown:
        return config.dragDownAction;
    case GestureType::dragLeft:
        return config.dragLeftAction;
    case GestureType::dragRight:
        return config.dragRightAction;
    case GestureType::longPress:
        return config.longPressAction;
    case GestureType::modifierHold:
        return config.modifierHoldAction;
    }
    return config.clickAction;
}

const std::optional<MouseAction>& actionField(const MouseButtonConfig& config, GestureType gesture) {
    return actionField(const_cast<MouseButtonConfig&>(config), gesture);
}

// Only the drags have a timing; null for the other gestures tells callers there is nothing to read
// or set.
SwipeTriggerMode* modeField(MouseButtonConfig& config, GestureType gesture) {
    switch (gesture) {
    case GestureType::dragUp:
        return &config.dragUpMode;
    case GestureType::dragDown:
        return &config.dragDownMode;
    case GestureType::dragLeft:
        return &config.dragLeftMode;
    case GestureType::dragRight:
        return &config.dragRightMode;
    default:
        return nullptr;
    }
}

std::optional<SwipeTriggerMode> modeOf(const MouseButtonConfig& config, GestureType gesture) {
    if (const auto* mode = modeField(const_cast<MouseButtonConfig&>(config), gesture)) return *mode;
    return std::nullopt;
}

// A modifier hold excludes every other action on the same button. Asked about modifierHold, this
// looks for any other action; asked about another gesture, it needs that gesture and the hold both
// set. With click and hold set, click and modifierHold conflict, but an empty dragUp does not.
bool conflictsWithModifierHold(const MouseButtonConfig& config, GestureType gesture) {
    if (gesture == GestureType::modifierHold) {
        if (!config.modifierHoldAction) return false;
        for (auto other : allGestureTypes)
            if (other != GestureType::modifierHold && actionField(config, other)) return true;
        return false;
    }
    return actionField(config, gesture).has_value() && config.modifierHoldAction.has_value();
}

// Works on a copy in which the given gesture wins. With click, dragUp and hold set, modifierHold
// clears click and dragUp, while click clears only the hold. For a gesture without an action the
// copy comes back unchanged. Drag timings stay as they were.
MouseButtonConfig resolvingModifierHoldConflict(const MouseButtonConfig& config, GestureType gesture) {
    MouseButtonConfig resolved = config;
    if (gesture == GestureType::modifierHold) {
        if (!config.modifierHoldAction) return resolved;
        for (auto other : allGestureTypes)
            if (other != GestureType::modifierHold) actionField(resolved, other).reset();
    } else if (actionField(config, gesture)) {
        resolved.modifierHoldAction.reset();
    }
    return resolved;
}

QString shortName(SwipeTriggerMode mode) {
    switch (mode) {
    case SwipeTriggerMode::onRelease:
        //: Drag timing: the action runs once the button is released
        return QCoreApplication::translate("velmora::ButtonConfigModel", "Release");
    case SwipeTriggerMode::onThreshold:
        //: Drag timing: the action runs once the drag passes a distance
        return QCoreApplication::translate("velmora::ButtonConfigModel", "Threshold");
    case SwipeTriggerMode::onInterval:
        return QCoreApplication::translate("velmora::ButtonConfigModel", "Interval");
    }
    return {};
}

QString tooltip(SwipeTriggerMode mode) {
    switch (mode) {
    case SwipeTriggerMode::onRelease:
        return QCoreApplication::translate("velmora::ButtonConfigModel", "Release trigger");
    case SwipeTriggerMode::onThreshold:
        return QCoreApplication::translate("velmora::ButtonConfigModel", "Trigger once while dragging");
    case SwipeTriggerMode::onInterval:
        return QCoreApplication::translate("velmora::ButtonConfigModel", "Trigger repeatedly while dragging");
    }
    return {};
}

// Differs from shortName only for onInterval, which reads "Repeat" here and "Interval" there.
QString menuTitle(SwipeTriggerMode mode) {
    switch (mode) {
    case SwipeTriggerMode::onRelease:
        //: Drag timing: the action runs once the button is released
        return QCoreApplication::translate("velmora::ButtonConfigModel", "Release");
    case SwipeTriggerMode::onThreshold:
        //: Drag timing: the action runs once the drag passes a distance
        return QCoreApplication::translate("velmora::ButtonConfigModel", "Threshold");
    case SwipeTriggerMode::onInterval:
        return QCoreApplication::translate("velmora::ButtonConfigModel", "Repeat");
    }
    return {};
}

SwipeTriggerMode nextMode(SwipeTriggerMode mode) {
    switch (mode) {
    case SwipeTriggerMode::onRelease:
        return SwipeTriggerMode::onThreshold;
    case SwipeTriggerMode::onThreshold:
        return SwipeTriggerMode::onInterval;
    case SwipeTriggerMode::onInterval:
        return SwipeTriggerMode::onRelease;
    }
    return SwipeTriggerMode::onRelease;
}

// Only the keyboard shortcut needs converting, because its editing form can lack a keystroke;
// other kinds are carried over as they are. No action becomes None.
EditingAction EditingAction::from(const std::optional<MouseAction>& action) {
    if (!action) return {None{}};
    return std::visit(
        [](const auto& value) -> EditingAction {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, MouseAction::KeyboardShortcut>)
                return {KeyboardShortcut{value.keystroke}};
            else
                return {value};
        },
        action->value);
}

// The reverse of from, with a filter: None, a shortcut without a keystroke and a script lacking a
// name or a body all yield nothing. A script named "Lock" with an empty body is therefore neither
// stored nor saveable. Other kinds pass through as they are.
std::optional<MouseAction> EditingAction::mouseAction() const {
    return std::visit(
        [](const auto& v) -> std::optional<MouseAction> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, None>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<V, KeyboardShortcut>) {
                if (!v.keystroke) return std::nullopt;
                return MouseAction{MouseAction::KeyboardShortcut{*v.keystroke}};
            } else if constexpr (std::is_same_v<V, MouseAction::CustomScript>) {
                if (v.scriptName.isEmpty() || v.scriptContent.isEmpty()) return std::nullopt;
                return MouseAction{v};
            } else {
                return MouseAction{v};
            }
        },
        value);
}

// Reduces an action to its menu entry. Settings, media controls and modifiers keep their value, as
// each value has its own entry; the remaining kinds have one entry whatever their details, so two
// different scripts give the same tag. None matches no branch and leaves the default tag, which
// menuEntries lists first.
PickerTag PickerTag::of(const EditingAction& action) {
    return std::visit(
        [](const auto& v) -> PickerTag {
            using V = std::decay_t<decltype(v)>;
            PickerTag tag;
            if constexpr (std::is_same_v<V, MouseAction::SystemSetting>) {
                tag.kind = Kind::systemSetting;
                tag.systemSetting = v.settingType;
            } else if constexpr (std::is_same_v<V, MouseAction::MediaControl>) {
                tag.kind = Kind::mediaControl;
                tag.mediaControl = v.controlType;
            } else if constexpr (std::is_same_v<V, EditingAction::KeyboardShortcut>) {
                tag.kind = Kind::keyboardShortcut;
            } else if constexpr (std::is_same_v<V, MouseAction::ModifierHold>) {
                tag.kind = Kind::modifierHold;
                tag.modifier = v.modifier;
            } else if constexpr (std::is_same_v<V, MouseAction::OpenApplication>) {
                tag.kind = Kind::openApplication;
            } else if constexpr (std::is_same_v<V, MouseAction::SiriShortcut>) {
                tag.kind = Kind::siriShortcut;
            } else if constexpr (std::is_same_v<V, MouseAction::CustomScript>) {
                tag.kind = Kind::customScript;
            } else if constexpr (std::is_same_v<V, MouseAction::ScrollWheelMode>) {
                tag.kind = Kind::scrollWheelMode;
            }
            return tag;
        },
        action.value);
}

// editingAction_ is built from localConfig_, because config has been moved from; the class must
// therefore declare localConfig_ before editingAction_, since members are initialised in
// declaration order.
ButtonConfigModel::ButtonConfigModel(QString slotName, MouseButtonConfig config, GestureType selected,
                                     bool isComposedEditor)
    : slotName_(std::move(slotName)), localConfig_(std::move(config)), selectedGesture_(selected),
      editingAction_(EditingAction::from(actionField(localConfig_, selected))),
      isComposedEditor_(isComposedEditor) {}

// Answers without changing selectedGesture_: with dragUp selected on WL it gives click.
// normalizeSelectedGesture makes the correction stick.
GestureType ButtonConfigModel::effectiveGesture() const {
    const auto gestures = availableGestures();
    if (std::find(gestures.begin(), gestures.end(), selectedGesture_) != gestures.end())
        return selectedGesture_;
    return gestures.front();
}

void ButtonConfigModel::normalizeSelectedGesture() {
    if (effectiveGesture() != selectedGesture_) selectGesture(effectiveGesture());
}

// Reloads from the local configuration, so an incomplete draft is lost: pick a keyboard shortcut
// for click without a keystroke, go to dragUp and return, and click holds None. onDraftChanged is
// not called, as the configuration itself does not change.
void ButtonConfigModel::selectGesture(GestureType gesture) {
    selectedGesture_ = gesture;
    editingAction_ = EditingAction::from(actionField(localConfig_, gesture));
}

void ButtonConfigModel::selectPickerTag(const PickerTag& tag) {
    using Kind = PickerTag::Kind;
    const PickerTag current = PickerTag::of(editingAction_);
    // Picking the current kind again keeps its details for the last four kinds below, such as a
    // recorded keystroke; coming from another kind starts them empty.
    const bool sameKind = current.kind == tag.kind;
    switch (tag.kind) {
    case Kind::none:
        applyEditingAction({EditingAction::None{}});
        return;
    case Kind::systemSetting:
        applyEditingAction(
            {MouseAction::SystemSetting{tag.systemSetting.value_or(SystemSettingType::missionControl)}});
        return;
    case Kind::mediaControl:
        applyEditingAction(
            {MouseAction::MediaControl{tag.mediaControl.value_or(MediaControlType::playPause)}});
        return;
    case Kind::modifierHold:
        applyEditingAction({MouseAction::ModifierHold{tag.modifier.value_or(ModifierKey::command)}});
        return;
    case Kind::scrollWheelMode:
        applyEditingAction({MouseAction::ScrollWheelMode{}});
        return;
    case Kind::keyboardShortcut:
        applyEditingAction(sameKind ? editingAction_ : EditingAction{EditingAction::KeyboardShortcut{}});
        return;
    case Kind::openApplication:
        applyEditingAction(sameKind ? editingAction_ : EditingAction{MouseAction::OpenApplication{}});
        return;
    case Kind::siriShortcut:
        applyEditingAction(sameKind ? editingAction_ : EditingAction{MouseAction::SiriShortcut{}});
        return;
    case Kind::customScript:
        applyEditingAction(sameKind ? editingAction_ : EditingAction{MouseAction::CustomScript{}});
        return;
    }
}

void ButtonConfigModel::applyEditingAction(const EditingAction& action) {
    // Called before the assignment, and only for a real difference, so applying an equal action
    // does not notify the listener.
    if (!(action == editingAction_) && onDraftChanged) onDraftChanged();
    editingAction_ = action;
    const auto stored = action.mouseAction();
    // An incomplete action empties the stored field, while editingAction_ keeps what has been
    // entered so far.
    actionField(localConfig_, selectedGesture_) = stored;
    // A drag's timing is set again from the stored action, replacing a chosen one; with an
    // incomplete action it becomes onRelease.
    if (auto* mode = modeField(localConfig_, selectedGesture_)) *mode = defaultSwipeMode(stored);
}

SwipeTriggerMode ButtonConfigModel::currentSwipeMode() const {
    return modeOf(localConfig_, selectedGesture_).value_or(SwipeTriggerMode::onRelease);
}

// Gestures without a timing and unchanged values return early, before the listener is told.
void ButtonConfigModel::setSwipeMode(SwipeTriggerMode mode) {
    auto* field = modeField(localConfig_, selectedGesture_);
    if (!field || *field == mode) return;
    if (onDraftChanged) onDraftChanged();
    *field = mode;
}

void ButtonConfigModel::cycleSwipeMode() {
    if (isDrag(selectedGesture_)) setSwipeMode(nextMode(currentSwipeMode()));
}

// Picks the timing a drag starts with. Settings that step through spaces, tabs or history repeat
// during the drag, and the first four listed fire once at the threshold; the rest, including other
// kinds of action and none, wait for release.
SwipeTriggerMode ButtonConfigModel::defaultSwipeMode(const std::optional<MouseAction>& action) {
    if (!action) return SwipeTriggerMode::onRelease;
    const auto* setting = std::get_if<MouseAction::SystemSetting>(&action->value);
    if (!setting) return SwipeTriggerMode::onRelease;
    switch (setting->settingType) {
    case SystemSettingType::missionControl:
    case SystemSettingType::appExpose:
    case SystemSettingType::launchpad:
    case SystemSettingType::showDesktop:
        return SwipeTriggerMode::onThreshold;
    case SystemSettingType::switchSpaceLeft:
    case SystemSettingType::switchSpaceRight:
    case SystemSettingType::previousTab:
    case SystemSettingType::nextTab:
    case SystemSettingType::navigateBack:
    case SystemSettingType::navigateForward:
        return SwipeTriggerMode::onInterval;
    default:
        return SwipeTriggerMode::onRelease;
    }
}

// The modifierHold gesture gets only the empty entry and the modifiers, and other gestures get no
// modifiers, so a hold is offered for that gesture alone. The scroll wheel entry needs both device
// support and an editor that is not composed.
std::vector<PickerTag> ButtonConfigModel::menuEntries(bool deviceSupportsScrollWheelMode) const {
    using Kind = PickerTag::Kind;
    std::vector<PickerTag> entries{PickerTag{}};
    if (selectedGesture_ == GestureType::modifierHold) {
        for (auto key : allModifierKeys)
            entries.push_back(PickerTag::hold(key));
        return entries;
    }
    entries.push_back(PickerTag::plain(Kind::keyboardShortcut));
    for (auto type : allSystemSettingTypes())
        entries.push_back(PickerTag::setting(type));
    for (auto type : allMediaControlTypes)
        entries.push_back(PickerTag::media(type));
    entries.push_back(PickerTag::plain(Kind::openApplication));
    entries.push_back(PickerTag::plain(Kind::siriShortcut));
    entries.push_back(PickerTag::plain(Kind::customScript));
    if (deviceSupportsScrollWheelMode && !isComposedEditor_)
        entries.push_back(PickerTag::plain(Kind::scrollWheelMode));
    return entries;
}

// None and incomplete drafts cannot be saved; a kind barred from the composed editor is refused
// even when complete.
bool ButtonConfigModel::canSave() const {
    return editingAction_.mouseAction().has_value() && !isSaveBlockedInComposedEditor();
}

// ModifierHold has to be tested here because menuEntries still lists the modifiers in a composed
// editor when modifierHold is selected.
bool ButtonConfigModel::isSaveBlockedInComposedEditor() const {
    if (!isComposedEditor_) return false;
    return std::holds_alternative<MouseAction::ScrollWheelMode>(editingAction_.value) ||
           std::holds_alternative<MouseAction::ModifierHold>(editingAction_.value);
}

} // namespace velmora
