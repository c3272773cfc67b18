/*
 * Lists, edits, saves and deletes gestures made of a held button plus a second event: a wheel
 * direction or a click of another button. A row or the Add button of the list calls
 * openComposedEditor(), which seeds the draft fields; the editor is then built from those fields,
 * and its Save handler turns them back into an event for saveComposedMapping(). Saving and
 * deleting write to the store of the current scope, then reload the matching cache,
 * globalComposed_ or appComposed_. selectedComposedKey_ links the steps: it holds the id of the
 * binding being edited, or nothing for a new one.
 */
#include "actions/AppGestureOverrideStore.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/mouse/MousePageServices.h"
#include "ui/mouse/MousePageViews.h"
#include "ui/mouse/MouseView.h"
#include "ui/settings/MouseButtonNames.h"
#include "ui/settings/SettingsDraftCoordinator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// The texts are only marked for translation here, because both forms are needed: title()
// translates them, while primaryEventTitle() with translated false returns them as they stand.
const char* composedKindText(ComposedKind kind) {
    switch (kind) {
    case ComposedKind::wheelUp:
        return QT_TRANSLATE_NOOP("velmora::MouseView", "Wheel Up");
    case ComposedKind::wheelDown:
        return QT_TRANSLATE_NOOP("velmora::MouseView", "Wheel Down");
    case ComposedKind::wheelLeft:
        return QT_TRANSLATE_NOOP("velmora::MouseView", "Wheel Left");
    case ComposedKind::wheelRight:
        return QT_TRANSLATE_NOOP("velmora::MouseView", "Wheel Right");
    case ComposedKind::buttonClick:
        return QT_TRANSLATE_NOOP("velmora::MouseView", "Click another button");
    }
    // Reached only by a value outside the enumerators. Without a default label the compiler can
    // still warn when a new kind is not handled.
    return "";
}

} // namespace

// The context string must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and returns the English source text.
QString title(ComposedKind kind) {
    return QCoreApplication::translate("velmora::MouseView", composedKindText(kind));
}

// In app scope the app's own bindings come first, and a global one is added only if its id is not
// taken yet. With app ids A and B and global ids B and C, the result is A, the app's B, and the
// global C.
std::vector<ComposedBinding> MouseView::effectiveComposedMappings() const {
    if (configScope_.isGlobal()) return globalComposed_;
    std::vector<ComposedBinding> result = appComposed_;
    for (const auto& binding : globalComposed_)
        if (std::none_of(result.begin(), result.end(),
                         [&](const ComposedBinding& b) { return b.id == binding.id; }))
            result.push_back(binding);
    return result;
}

// One tilt slot, WL or WR, is enough to offer both horizontal kinds. The list only fills the menu:
// a stored wheelLeft binding still shows its title in the editor of a mouse without tilt slots.
std::vector<ComposedKind> MouseView::offeredComposedKinds() const {
    const auto slotIDs = slotMap();
    if (slotIDs.contains(QStringLiteral("WL")) || slotIDs.contains(QStringLiteral("WR")))
        return {ComposedKind::wheelUp, ComposedKind::wheelDown, ComposedKind::wheelLeft,
                ComposedKind::wheelRight, ComposedKind::buttonClick};
    return {ComposedKind::wheelUp, ComposedKind::wheelDown, ComposedKind::buttonClick};
}

// Pass translated as false where the text must not change with the interface language, as in
// stored names and object names.
QString MouseView::primaryEventTitle(const ComposedPrimaryEvent& event, bool translated) const {
    using Kind = ComposedPrimaryEvent::Kind;
    std::optional<ComposedKind> wheel;
    switch (event.kind) {
    case Kind::wheelUp:
        wheel = ComposedKind::wheelUp;
        break;
    case Kind::wheelDown:
        wheel = ComposedKind::wheelDown;
        break;
    case Kind::wheelLeft:
        wheel = ComposedKind::wheelLeft;
        break;
    case Kind::wheelRight:
        wheel = ComposedKind::wheelRight;
        break;
    case Kind::buttonClick:
        break;
    }
    if (wheel) return translated ? title(*wheel) : QString::fromLatin1(composedKindText(*wheel));
    const QString click = translated ? tr("Click %1") : QStringLiteral("Click %1");
    // A click is named after the first slot in map order that carries the button number.
    for (const auto& [slot, id] : slotMap())
        if (id == event.button) return click.arg(slot);
    // A button without a slot is still named: number 7 gives "Click Button 7" in the untranslated
    // form.
    return click.arg(translated ? tr("Button %1").arg(event.button)
                                : QStringLiteral("Button %1").arg(event.button));
}

// Searches anew on each call and returns a copy, so handlers that run later see the current
// bindings. It is empty for a new gesture and when the selected id no longer exists. In app scope
// the same id can resolve to the inherited global binding once the override is gone.
std::optional<ComposedBinding> MouseView::editedComposedBinding() const {
    if (!selectedComposedKey_) return std::nullopt;
    for (const auto& binding : effectiveComposedMappings())
        if (binding.id == *selectedComposedKey_) return binding;
    return std::nullopt;
}

// Builds the event from the draft fields at the moment of the call. draftPrimaryButton_ counts
// only for buttonClick; for wheel kinds it keeps its value unused.
ComposedPrimaryEvent MouseView::draftPrimaryEvent() const {
    switch (draftComposedKind_) {
    case ComposedKind::wheelUp:
        return ComposedPrimaryEvent::wheelUp();
    case ComposedKind::wheelDown:
        return ComposedPrimaryEvent::wheelDown();
    case ComposedKind::wheelLeft:
        return ComposedPrimaryEvent::wheelLeft();
    case ComposedKind::wheelRight:
        return ComposedPrimaryEvent::wheelRight();
    case ComposedKind::buttonClick:
        break;
    }
    return ComposedPrimaryEvent::buttonClick(draftPrimaryButton_);
}

// Without a binding the editor starts a new gesture. The old draft and a running identification
// are dealt with first, before the selection and draft fields they belong to are overwritten.
void MouseView::openComposedEditor(const std::optional<ComposedBinding>& binding, std::int16_t heldButton) {
    confirmDiscardDraft();
    stopIdentification();
    selectedComposedKey_ = binding ? std::optional<QString>(binding->id) : std::nullopt;
    // Preselects the lowest button that could be saved: negative ids and the held button are
    // skipped. With ids -1, 2, 3 and 4 and button 3 held, the choice is 2; with no candidate it
    // falls back to 0.
    std::optional<std::int16_t> smallest;
    for (const auto& [slot, id] : slotMap())
        if (id >= 0 && id != heldButton && (!smallest || id < *smallest)) smallest = id;
    draftPrimaryButton_ = smallest.value_or(0);
    draftComposedKind_ = ComposedKind::wheelUp;
    // A wheel binding leaves the preselected button alone, so switching the kind to a button click
    // later starts from that choice.
    if (binding) {
        using Kind = ComposedPrimaryEvent::Kind;
        switch (binding->primaryEvent.kind) {
        case Kind::buttonClick:
            draftComposedKind_ = ComposedKind::buttonClick;
            draftPrimaryButton_ = binding->primaryEvent.button;
            break;
        case Kind::wheelUp:
            draftComposedKind_ = ComposedKind::wheelUp;
            break;
        case Kind::wheelDown:
            draftComposedKind_ = ComposedKind::wheelDown;
            break;
        case Kind::wheelLeft:
            draftComposedKind_ = ComposedKind::wheelLeft;
            break;
        case Kind::wheelRight:
            draftComposedKind_ = ComposedKind::wheelRight;
            break;
        }
    }
    // Mapping editor, gesture test and composed editor exclude one another, so the other two flags
    // are cleared here.
    isEditingMapping_ = false;
    showingGestureTest_ = false;
    isEditingComposed_ = true;
    drafts_.setEditing(true);
    // Seeding the fields is not a change by the user, so the draft starts out clean.
    drafts_.setDirty(false);
    refresh();
}

// Changes the draft only; nothing is stored before Save. The refresh is needed because the editor
// has a button field only for buttonClick.
void MouseView::setDraftComposedKind(ComposedKind kind) {
    draftComposedKind_ = kind;
    if (drafts_.isEditing()) drafts_.setDirty(true);
    refresh();
}

// The held button is not checked here: the menu leaves it out, and saveComposedMapping() refuses
// it again.
void MouseView::setDraftPrimaryButton(std::int16_t button) {
    draftPrimaryButton_ = button;
    if (drafts_.isEditing()) drafts_.setDirty(true);
    refresh();
}

// Returns true only after the store accepted the binding and the cache was reloaded. Each refusal
// returns before the cache and the selection change, so the caller can keep the editor open.
bool MouseView::saveComposedMapping(std::int16_t heldButton, const ComposedPrimaryEvent& event,
                                    const MouseAction& action) {
    if (heldButton < 0) return false;
    // A click must name a non-negative button other than the held one. Wheel events skip this
    // test, as they have no button to compare.
    if (!event.isWheel() && (event.button < 0 || event.button == heldButton)) return false;
    const auto device = selectedDevice();
    if (!device) return false;
    // A modifier hold or a scroll wheel mode cannot be the action of a composed gesture.
    if (std::holds_alternative<MouseAction::ModifierHold>(action.value) ||
        std::holds_alternative<MouseAction::ScrollWheelMode>(action.value))
        return false;
    const MouseTrigger::Composed trigger{heldButton, event};
    const auto json = MouseTrigger(trigger).toJSONString();
    if (!json) return false;
    // The normalized trigger serves as the binding's id, so two bindings with the same held button
    // and event share one key.
    const QString key = AppGestureOverrideStore::normalizedTriggerData(*json);
    if (configScope_.isGlobal()) {
        // Changing the event changes the key, so the old entry has to go as well. Editing A into B
        // replaces A and B; editing A without changing its event replaces only A; a new gesture
        // with key B replaces only B, since an empty selection never equals a key.
        std::vector<QString> replaced;
        if (selectedComposedKey_) replaced.push_back(*selectedComposedKey_);
        if (selectedComposedKey_ != key) replaced.push_back(key);
        const QString name = mouseButtonStoredName(selectedSlot_.value_or(QString())) +
                             QStringLiteral(" + ") + primaryEventTitle(event, false);
        if (!mappings_.saveGlobalComposed(*device, replaced, trigger, action, name)) return false;
        globalComposed_ = mappings_.loadGlobalComposed(*device);
    } else {
        // No list of replaced keys is needed in app scope: the editor locks the event fields of an
        // existing binding there, so its key stays the same.
        if (!mappings_.saveAppComposed(*device, *configScope_.bundleID, trigger, action)) return false;
        appComposed_ = mappings_.loadAppComposed(*device, *configScope_.bundleID);
    }
    // The selection follows the new key; with the old one editedComposedBinding() would find
    // nothing after the event changed.
    selectedComposedKey_ = key;
    return true;
}

// Pass a copy, not an element of globalComposed_ or appComposed_: the reload replaces those
// vectors, and binding.id is read once more afterwards.
void MouseView::deleteComposedBinding(const ComposedBinding& binding) {
    const auto device = selectedDevice();
    if (!device) return;
    if (configScope_.isGlobal()) {
        mappings_.deleteGlobalComposed(*device, binding.id);
        globalComposed_ = mappings_.loadGlobalComposed(*device);
    } else {
        if (!binding.isOverride) return; // inherited from the global scope: left alone
        mappings_.deleteAppComposed(*device, *configScope_.bundleID, binding.id);
        appComposed_ = mappings_.loadAppComposed(*device, *configScope_.bundleID);
    }
    // Only the editor of the deleted binding closes; one open on another gesture stays.
    if (selectedComposedKey_ == binding.id) isEditingComposed_ = false;
}

QWidget* MouseView::buildComposedSection(std::int16_t button) {
    auto* add = new SettingsSmallButton(tr("Add"), SettingsSmallButtonKind::text);
    add->setObjectName(QStringLiteral("addComposed"));
    add->setAccessibleName(tr("Add Composed Gesture"));
    connect(add, &QAbstractButton::clicked, this,
            [this, button] { openComposedEditor(std::nullopt, button); });
    auto* section = new SettingsListSection(tr("COMPOSED"), add);
    std::vector<ComposedBinding> listed;
    for (const auto& binding : effectiveComposedMappings())
        if (binding.heldButton == button) listed.push_back(binding);
    // Sorted by the translated titles, so the order of the rows can differ between interface
    // languages.
    std::sort(listed.begin(), listed.end(), [this](const ComposedBinding& a, const ComposedBinding& b) {
        return primaryEventTitle(a.primaryEvent) < primaryEventTitle(b.primaryEvent);
    });
    // Passthrough belongs to the held button and exists only in app scope. It outranks the
    // override state in every row: badge, summary text and system setting warning all follow it.
    const bool passthrough = !configScope_.isGlobal() && passthroughButtons_.contains(button);
    for (const auto& binding : listed) {
        QString badge;
        if (!configScope_.isGlobal())
            badge = passthrough          ? tr("Passthrough")
                    : binding.isOverride ? tr("App override")
                                         : tr("Inherited from Global");
        auto* row = new GestureRowButton(
            QStringLiteral("square.on.square"),
            tr("Hold %1 + %2")
                .arg(selectedSlot_.value_or(tr("Button")), primaryEventTitle(binding.primaryEvent)),
            badge, binding.isOverride && !passthrough,
            passthrough ? tr("Original button behavior") : actionSummary(binding.action), !passthrough,
            isEditingComposed_ && selectedComposedKey_ == binding.id);
        // The untranslated title keeps the object name the same in every interface language.
        row->setObjectName(QStringLiteral("composedRow-") + primaryEventTitle(binding.primaryEvent, false));
        if (const auto* setting = std::get_if<MouseAction::SystemSetting>(&binding.action.value);
            setting && !passthrough)
            if (const auto reason = services_.systemActionUnavailableReason(setting->settingType))
                row->setWarning(*reason);
        // The binding is captured by value because the local list is gone when the click arrives.
        connect(row, &QAbstractButton::clicked, this,
                [this, binding, button] { openComposedEditor(binding, button); });
        section->addRow(row);
    }
    if (listed.empty()) {
        auto* none = new QLabel(
            tr("No composed gestures. Hold this button and scroll or click another button to add one."));
        none->setWordWrap(true);
        none->setContentsMargins(15, 4, 15, 4);
        none->setFont(SettingsFont::font(FontRole::detail));
        QPalette palette = none->palette();
        palette.setColor(QPalette::WindowText, SettingsPalette::system(SystemColor::tertiaryLabel));
        none->setPalette(palette);
        section->addRow(none);
    }
    return section;
}

// Returns null unless a button, its slot and a device are selected, so the caller must be ready
// for no panel.
QWidget* MouseView::buildComposedEditor() {
    const auto button = selectedButtonID();
    const auto device = selectedDevice();
    if (!button || !selectedSlot_ || !device) return nullptr;
    const std::int16_t held = *button;
    const auto edited = editedComposedBinding();
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(15, 15, 15, 15);
    column->setSpacing(14);
    auto close = [this] {
        confirmDiscardDraft();
        isEditingComposed_ = false;
        refresh();
    };
    auto* panelFrame =
        new InspectorPanel(selectedComposedKey_ ? tr("Composed Gesture") : tr("New Composed Gesture"),
                           tr("Condition + primary event → action"), close, nullptr, content);
    // With passthrough there is nothing to configure, so the panel ends after the note and
    // editorPanel_ is not set here.
    if (!configScope_.isGlobal() && passthroughButtons_.contains(held)) {
        auto* note = new QLabel(tr("App handles this button natively"));
        note->setAlignment(Qt::AlignCenter);
        column->addWidget(note);
        column->addStretch();
        return panelFrame;
    }
    // An app override replaces a global binding by having the same id, and the id comes from the
    // event. Editing the event of an existing binding in app scope would create a second binding,
    // so only its action can change.
    const bool locked = !configScope_.isGlobal() && selectedComposedKey_.has_value();
    QWidget* scopeTag =
        configScope_.isGlobal() ? nullptr : new SettingsScopeTag(edited && edited->isOverride, scopeName());
    auto* holding =
        new QLabel(mouseButtonDisplayName(*selectedSlot_) + QStringLiteral("    ") + tr("Fixed gesture"));
    holding->setFont(SettingsFont::font(FontRole::detail));
    QPalette holdingPalette = holding->palette();
    holdingPalette.setColor(QPalette::WindowText, SettingsPalette::system(SystemColor::label));
    holding->setPalette(holdingPalette);
    column->addWidget(new SettingsFlatField(tr("While Holding"), scopeTag, holding));

    auto* kindMenu = new QMenu();
    for (auto kind : offeredComposedKinds())
        connect(kindMenu->addAction(menuEntryText(title(kind))), &QAction::triggered, this,
                [this, kind] { setDraftComposedKind(kind); });
    auto* kindField = new SettingsMenuField(title(draftComposedKind_), tr("Primary Event"), locked, kindMenu);
    kindField->setObjectName(QStringLiteral("composedKindField"));
    column->addWidget(new SettingsFlatField(tr("Then"), nullptr, kindField));

    if (draftComposedKind_ == ComposedKind::buttonClick) {
        auto* buttonMenu = new QMenu();
        QString selection = tr("Choose a button");
        bool found = false;
        for (const auto& [slot, id] : slotMap()) {
            // Tested before the skip below, so the field can name the drafted button even when the
            // menu does not offer it. The first matching slot wins.
            if (id == draftPrimaryButton_ && !found) {
                selection = mouseButtonDisplayName(slot);
                found = true;
            }
            if (id < 0 || id == held) continue;
            connect(buttonMenu->addAction(mouseButtonDisplayName(slot)), &QAction::triggered, this,
                    [this, id] { setDraftPrimaryButton(id); });
        }
        auto* buttonField = new SettingsMenuField(selection, tr("Button"), locked, buttonMenu);
        buttonField->setObjectName(QStringLiteral("composedButtonField"));
        column->addWidget(new SettingsFlatField(tr("Button"), nullptr, buttonField));
    }

    // The button panel is reused by presenting the composed action as the click action of the held
    // button's slot.
    ButtonConfigPanel::Inputs inputs;
    inputs.slotName = *selectedSlot_;
    inputs.device = device;
    inputs.gesture = GestureType::click;
    inputs.isAppScope = !configScope_.isGlobal();
    const bool isOverride = inputs.isAppScope && edited && edited->isOverride;
    // There is only one binding here, so the answer is the same for whichever gesture the panel
    // asks about.
    inputs.hasOverrideForGesture = [isOverride](GestureType) { return isOverride; };
    if (edited) inputs.config.clickAction = edited->action;
    // The event is read from the draft fields at save time. If the action is missing or the save
    // is refused, the handler returns early and the editor stays open.
    inputs.onSave = [this, held](const MouseButtonConfig& config) {
        if (!config.clickAction) return;
        if (!saveComposedMapping(held, draftPrimaryEvent(), *config.clickAction)) return;
        confirmDiscardDraft();
        isEditingComposed_ = false;
        refresh();
    };
    inputs.onCancel = [this] {
        confirmDiscardDraft();
        isEditingComposed_ = false;
        refresh();
    };
    // The binding is looked up again, since it may have changed after the panel was built.
    inputs.onResetGesture = [this](GestureType) {
        if (const auto binding = editedComposedBinding()) {
            confirmDiscardDraft();
            deleteComposedBinding(*binding);
        }
    };
    // Clearing is offered only for an existing global binding; in app scope an override is removed
    // through the reset handler instead.
    if (configScope_.isGlobal() && edited) {
        inputs.onClearAction = [this] {
            if (const auto binding = editedComposedBinding()) {
                confirmDiscardDraft();
                deleteComposedBinding(*binding);
                isEditingComposed_ = false;
                refresh();
            }
        };
        inputs.clearActionTitle = tr("Clear Action");
    }
    inputs.onDraftChanged = [this] {
        if (drafts_.isEditing()) drafts_.setDirty(true);
    };
    inputs.isComposedEditor = true;
    inputs.alerts = &services_.alerts();
    auto* panel = new ButtonConfigPanel(inputs, services_);
    editorPanel_ = panel;
    column->addWidget(panel, 1);
    return panelFrame;
}

} // namespace velmora
