/*
 * Edits one keyboard shortcut: the user picks an action kind, fills in its settings and records a
 * trigger, then tests, saves or deletes it. A config state for each offered kind lives as long as
 * the inspector, so the editor widget can be thrown away and rebuilt while the entered values
 * stay. Changes to a state or to the trigger mark the shared draft dirty and run refresh(), which
 * derives messages and enabled buttons from the current values. Saving and deleting release the
 * old binding, write to the store, and on failure roll back and bind the old mapping again.
 * Cancelling, saving and deleting all end in finish().
 */
#include "ui/keyboard/KeyboardShortcutInspector.h"

#include "actions/ActionDispatcher.h"
#include "actions/ActionType.h"
#include "actions/CustomScriptAction.h"
#include "actions/CustomScriptConfigState.h"
#include "actions/MediaControlAction.h"
#include "actions/OpenApplicationAction.h"
#include "actions/PastePresetTextAction.h"
#include "actions/ShortcutsAction.h"
#include "actions/ShortcutsConfigState.h"
#include "actions/SystemSettingAction.h"
#include "actions/SystemSettingConfigState.h"
#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "core_kit/Error.h"
#include "ui/keyboard/KeyboardActionEditors.h"
#include "ui/keyboard/KeyboardPageServices.h"
#include "ui/keyboard/KeyboardShortcutCategory.h"
#include "ui/keyboard/KeyboardTriggerRecorderField.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsSymbol.h"
#include "ui/mouse/ActionEditors.h"
#include "ui/settings/SettingsDraftCoordinator.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QUuid>

namespace velmora {

namespace {

// Starts hidden and without a parent; the layout it is added to gives it one, and refresh() fills
// it and shows it when there is something to say.
QLabel* messageLabel(const QString& name, SystemColor color) {
    auto* label = new QLabel();
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFont(SettingsFont::font(FontRole::detail));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, SettingsPalette::system(color));
    label->setPalette(palette);
    label->hide();
    return label;
}

} // namespace

// Static, so the returned reference stays valid. rebuildTypeMenu spells out its own grouping of
// the same kinds, so a new kind has to be added in both places.
const std::vector<ActionType>& KeyboardShortcutInspector::offeredTypes() {
    static const std::vector<ActionType> types = {ActionType::mediaControl,    ActionType::systemSetting,
                                                  ActionType::openApplication, ActionType::pastePresetText,
                                                  ActionType::customScript,    ActionType::siriShortcut};
    return types;
}

// The order matters: stored values are loaded, widgets are built from them, and only then are the
// signals connected, so loading cannot call refresh() while its widgets do not exist yet.
KeyboardShortcutInspector::KeyboardShortcutInspector(KeyboardPageServices& services,
                                                     SettingsDraftCoordinator& drafts, Inputs inputs,
                                                     QWidget* parent)
    : QWidget(parent), services_(services), drafts_(drafts), inputs_(std::move(inputs)),
      selectedType_(inputs_.initialType), mediaControl_(new MediaControlConfigState(this)),
      systemSetting_(new SystemSettingConfigState(nullptr, this)),
      openApp_(new OpenApplicationConfigState(this)), pasteText_(new PastePresetTextConfigState(this)),
      customScript_(new CustomScriptConfigState(nullptr, this)),
      shortcuts_(new ShortcutsConfigState(nullptr, this)) {
    setObjectName(QStringLiteral("keyboardShortcutInspector"));
    if (inputs_.mapping) {
        // An absent or unrecognised action kind leaves the initial type from the inputs in place.
        if (inputs_.mapping->actionType)
            if (const auto type = actionTypeFromString(*inputs_.mapping->actionType)) selectedType_ = *type;
        triggerSelection_ =
            KeyboardTriggerSelection::fromStored(inputs_.mapping->triggerType, inputs_.mapping->triggerData);
    }
    // Has to come after the kind is settled, because selectedType_ decides how the stored action
    // data is decoded.
    loadMappingIfNeeded();
    const bool isNew = !inputs_.mapping;
    QWidget* footer = buildFooter();
    auto* panel = new InspectorPanel(
        isNew ? tr("New Shortcut") : tr("Edit Shortcut"), tr("Action → keyboard shortcut"),
        [this] { cancel(); }, footer, buildContent());
    // The footer row takes the panel's whole width, so Cancel and Save reach its trailing edge.
    if (auto* row = footer->parentWidget(); row && row->layout())
        if (auto* box = qobject_cast<QBoxLayout*>(row->layout())) box->setStretchFactor(footer, 1000);
    vbox(this, 0)->addWidget(panel);

    // Marking and refreshing are separate because some refreshes are not edits.
    auto mark = [this] { markDirtyIfTracking(); };
    auto refreshAll = [this] { refresh(); };
    // A change in what the session knows about hot keys updates the message only; it does not make
    // the draft dirty.
    connect(&services_, &KeyboardPageServices::hotKeyProblemsChanged, this, refreshAll);
    connect(mediaControl_, &MediaControlConfigState::selectedControlTypeChanged, this, mark);
    connect(mediaControl_, &MediaControlConfigState::selectedControlTypeChanged, this, refreshAll);
    connect(systemSetting_, &SystemSettingConfigState::selectedSettingTypeChanged, this, mark);
    connect(systemSetting_, &SystemSettingConfigState::selectedSettingTypeChanged, this, refreshAll);
    // The signals are walked as member pointers, so both fields of the state get the same two
    // connections.
    for (auto signal :
         {&OpenApplicationConfigState::appPathChanged, &OpenApplicationConfigState::appNameChanged}) {
        connect(openApp_, signal, this, mark);
        connect(openApp_, signal, this, refreshAll);
    }
    for (auto signal :
         {&PastePresetTextConfigState::textNameChanged, &PastePresetTextConfigState::textContentChanged}) {
        connect(pasteText_, signal, this, mark);
        connect(pasteText_, signal, this, refreshAll);
    }
    for (auto signal :
         {&CustomScriptConfigState::scriptNameChanged, &CustomScriptConfigState::scriptContentChanged}) {
        connect(customScript_, signal, this, mark);
        connect(customScript_, signal, this, refreshAll);
    }
    connect(shortcuts_, &ShortcutsConfigState::shortcutNameChanged, this, mark);
    connect(shortcuts_, &ShortcutsConfigState::shortcutNameChanged, this, refreshAll);

    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    // Works while the focus is in the inspector or one of its children, not in the rest of the
    // window.
    saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, [this] {
        // The key bypasses the Save button, so the condition that enables the button is asked
        // again here.
        if (canSave()) save();
    });

    // Loading the stored values never counts as an edit: tracking starts one turn later.
    drafts_.setEditing(true);
    // Clears a dirty flag that an earlier draft may have left on the shared coordinator.
    drafts_.setDirty(false);
    // With `this` as context, the timer's call is dropped if the inspector is destroyed before the
    // next turn.
    QTimer::singleShot(0, this, [this] { isTrackingChanges_ = true; });
    // No editor exists yet, so this first call also builds the one for the selected kind.
    refresh();
}

KeyboardShortcutInspector::~KeyboardShortcutInspector() = default;

// Fills the config state of the selected kind from the stored action data; the other states keep
// their defaults. A new shortcut has no mapping and loads nothing.
void KeyboardShortcutInspector::loadMappingIfNeeded() {
    // The flag makes a second call harmless: it would otherwise overwrite what the user has typed
    // since.
    if (hasLoadedMapping_ || !inputs_.mapping || !inputs_.mapping->actionData) return;
    hasLoadedMapping_ = true;
    const QString& data = *inputs_.mapping->actionData;
    switch (selectedType_) {
    case ActionType::openApplication:
        // Data that cannot be decoded leaves the state untouched, so the editor opens with its
        // defaults instead of failing.
        if (const auto action = OpenApplicationAction::fromJSONString(data)) {
            openApp_->setAppPath(action->appPath);
            openApp_->setAppName(action->appName);
        }
        break;
    case ActionType::pastePresetText:
        if (const auto action = PastePresetTextAction::fromJSONString(data)) {
            pasteText_->setTextName(action->textName);
            pasteText_->setTextContent(action->textContent);
        }
        break;
    case ActionType::mediaControl: {
        const auto action = MediaControlAction::fromJSONString(data);
        // Undecodable data falls back to play/pause, so a media control always has a selection
        // after loading.
        mediaControl_->setSelectedControlType(action ? action->controlType : MediaControlType::playPause);
        break;
    }
    case ActionType::systemSetting: {
        const auto action = SystemSettingAction::fromJSONString(data);
        // Unlike the media case, undecodable data clears the selection instead of choosing a
        // setting for the user.
        systemSetting_->setSelectedSettingType(action ? std::optional(action->settingType()) : std::nullopt);
        break;
    }
    case ActionType::customScript:
        if (const auto action = CustomScriptAction::fromJSONString(data)) {
            customScript_->setScriptName(action->scriptName);
            customScript_->setScriptContent(action->scriptContent);
        }
        break;
    case ActionType::siriShortcut: {
        const auto action = ShortcutsAction::fromJSONString(data);
        shortcuts_->setShortcutName(action ? action->shortcutName : QString());
        break;
    }
    // A kind without a config state here, such as switchInputSource, has nowhere to load its data.
    default:
        break;
    }
}

QWidget* KeyboardShortcutInspector::buildContent() {
    auto* content = new QWidget();
    auto* layout = vbox(content, 14);
    typeField_ =
        new SettingsMenuField(QString(), tr("Action Type"), inputs_.mapping.has_value(), new QMenu());
    typeField_->setObjectName(QStringLiteral("actionTypeField"));
    rebuildTypeMenu();
    layout->addWidget(new SettingsFlatField(tr("Action Type"), nullptr, typeField_));
    // A holder with its own layout lets rebuildEditor() swap the editor without disturbing the
    // position of the fields around it.
    auto* editorHolder = new QWidget();
    editorLayout_ = vbox(editorHolder, 0);
    layout->addWidget(editorHolder);
    testButton_ = new SettingsSmallButton(tr("Test Action"), SettingsSmallButtonKind::secondary, true);
    testButton_->setObjectName(QStringLiteral("testAction"));
    connect(testButton_, &QAbstractButton::clicked, this, &KeyboardShortcutInspector::testAction);
    layout->addWidget(testButton_);
    // The recorder already shows what it reports, so this callback stores the selection without
    // passing it back; setTriggerSelection does pass it on.
    recorder_ = new KeyboardTriggerRecorderField(
        triggerSelection_,
        [this](const std::optional<KeyboardTriggerSelection>& selection) {
            triggerSelection_ = selection;
            markDirtyIfTracking();
            refresh();
        },
        services_.specialKeyCenter());
    recorder_->setFixedHeight(56);
    recorder_->setMinimumWidth(160);
    layout->addWidget(new SettingsFlatField(tr("Keyboard Shortcut"), nullptr, recorder_));
    // Three labels, because the messages are independent and can show together: another shortcut's
    // claim on the trigger, the session's, and the last failed operation.
    conflictLabel_ = messageLabel(QStringLiteral("conflictMessage"), SystemColor::orange);
    layout->addWidget(conflictLabel_);
    problemLabel_ = messageLabel(QStringLiteral("hotKeyProblem"), SystemColor::orange);
    layout->addWidget(problemLabel_);
    errorLabel_ = messageLabel(QStringLiteral("errorMessage"), SystemColor::red);
    layout->addWidget(errorLabel_);
    layout->addStretch(1);
    return content;
}

QWidget* KeyboardShortcutInspector::buildFooter() {
    QList<QWidget*> buttons;
    // Only a stored shortcut can be deleted, so for a new one the button is not created.
    if (inputs_.mapping) {
        deleteButton_ =
            new SettingsSmallButton(tr("Delete Shortcut"), SettingsSmallButtonKind::destructiveText);
        deleteButton_->setObjectName(QStringLiteral("deleteShortcut"));
        connect(deleteButton_, &QAbstractButton::clicked, this, &KeyboardShortcutInspector::deleteMapping);
        buttons << deleteButton_;
    }
    auto* spacer = new QWidget();
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttons << spacer;
    auto* cancelButton = new SettingsSmallButton(tr("Cancel"), SettingsSmallButtonKind::secondary);
    cancelButton->setObjectName(QStringLiteral("cancelShortcut"));
    connect(cancelButton, &QAbstractButton::clicked, this, &KeyboardShortcutInspector::cancel);
    saveButton_ = new SettingsSmallButton(tr("Save"), SettingsSmallButtonKind::primary);
    saveButton_->setObjectName(QStringLiteral("saveShortcut"));
    // A lambda, since save() returns a bool that the click has no use for; a failure is shown
    // through errorMessage_.
    connect(saveButton_, &QAbstractButton::clicked, this, [this] { save(); });
    buttons << cancelButton << saveButton_;
    auto* actions = new SettingsInspectorActions(buttons);
    // Delete at the leading edge, Cancel and Save at the trailing one.
    static_cast<QBoxLayout*>(actions->layout())->setStretchFactor(spacer, 1000);
    return actions;
}

void KeyboardShortcutInspector::rebuildTypeMenu() {
    QMenu* menu = typeField_->menu();
    menu->clear();
    menu->setToolTipsVisible(true);
    const std::vector<std::pair<KeyboardShortcutCategory, std::vector<ActionType>>> sections = {
        {KeyboardShortcutCategory::mediaAndSystem, {ActionType::mediaControl, ActionType::systemSetting}},
        {KeyboardShortcutCategory::appsAndContent,
         {ActionType::openApplication, ActionType::pastePresetText}},
        {KeyboardShortcutCategory::automation, {ActionType::customScript, ActionType::siriShortcut}},
    };
    // Without the Shortcuts tool the Automation section still keeps its custom script entry, so no
    // heading is left empty.
    for (const auto& [category, types] : sections) {
        menu->addSection(title(category));
        for (ActionType type : types) {
            // Offered only where the Shortcuts tool exists: no Linux desktop has one of its own.
            if (type == ActionType::siriShortcut && services_.shortcutsUnavailableReason()) continue;
            QAction* action =
                menu->addAction(symbolIcon(icon(type), SettingsPalette::system(SystemColor::label)),
                                menuEntryText(displayName(type)));
            // The kind is captured by value because the loop variable is gone by the time the
            // entry is chosen.
            connect(action, &QAction::triggered, this, [this, type] { selectType(type); });
        }
    }
}

// The states of the other kinds are not cleared: going from a script to a media control and back
// shows the script as it was left.
void KeyboardShortcutInspector::selectType(ActionType type) {
    if (inputs_.mapping) return; // an existing shortcut keeps its action kind
    selectedType_ = type;
    markDirtyIfTracking();
    refresh();
}

// Sets the trigger from code instead of by recording, so the recorder has to be told as well.
void KeyboardShortcutInspector::setTriggerSelection(
    const std::optional<KeyboardTriggerSelection>& selection) {
    triggerSelection_ = selection;
    recorder_->setSelection(selection);
    markDirtyIfTracking();
    refresh();
}

// Replaces the editor widget with one built from the selected kind's state. What was entered
// survives only because it lives in the state, not in the widget.
void KeyboardShortcutInspector::rebuildEditor() {
    if (editor_) {
        editorLayout_->removeWidget(editor_);
        editor_->hide();
        // This can run from a signal of the old editor itself, so deletion waits for the event
        // loop; hiding it first keeps both editors from showing together.
        editor_->deleteLater();
        editor_ = nullptr;
    }
    switch (selectedType_) {
    case ActionType::openApplication: {
        // The picker is given the path and name when it is built, so a new choice needs a new
        // picker. Rebuilding directly in the callback would replace the picker while it is still
        // calling.
        auto* picker = new OpenApplicationPicker(openApp_->appPath(), openApp_->appName(), services_,
                                                 [this](const QString& path, const QString& name) {
                                                     openApp_->setAppPath(path);
                                                     openApp_->setAppName(name);
                                                     // Shows the new choice once the menu is over.
                                                     QTimer::singleShot(0, this, [this] { rebuildEditor(); });
                                                 });
        picker->setObjectName(QStringLiteral("applicationPicker"));
        editor_ = new SettingsFlatField(tr("Application"), nullptr, picker);
        break;
    }
    case ActionType::pastePresetText:
        editor_ = new PastePresetTextConfigView(*pasteText_);
        break;
    case ActionType::mediaControl:
        // The view gets the state by reference and edits it directly. The set tells it which
        // controls other shortcuts already use.
        editor_ = new MediaControlConfigView(*mediaControl_, existingMediaControlTypes());
        break;
    case ActionType::systemSetting:
        editor_ = new SystemSettingConfigView(*systemSetting_, existingSystemSettingTypes(), services_);
        break;
    case ActionType::customScript:
        editor_ = new CustomScriptEditor(customScript_->scriptName(), customScript_->scriptContent(),
                                         services_.editorDefaults(),
                                         [this](const QString& name, const QString& content) {
                                             // Writing to the state emits its change signals, and
                                             // those mark the draft and refresh; the callback need
                                             // not do either.
                                             customScript_->setScriptName(name);
                                             customScript_->setScriptContent(content);
                                         });
        break;
    case ActionType::siriShortcut: {
        auto* picker = new ShortcutsPickerView(
            shortcuts_->shortcutName(), [this](const QString& name) { shortcuts_->setShortcutName(name); },
            services_);
        editor_ = new SettingsFlatField(tr("Shortcut"), nullptr, picker);
        break;
    }
    default:
        break; // no editor here for this kind
    }
    // The placeholder keeps editor_ non-null. Without it the next line would dereference null, and
    // refresh() would take the kind as changed on each call.
    if (!editor_) editor_ = new QWidget(); // a kind without an editor here
    // refresh() compares this property with the selected kind to decide whether the editor still
    // fits.
    editor_->setProperty("actionType", toString(selectedType_));
    editorLayout_->addWidget(editor_);
}

// Looks for another shortcut with the same trigger by comparing stored forms, the same texts
// save() writes. A missing trigger, or one that has no stored form, counts as no conflict here;
// save() rejects both on its own.
std::optional<ActionMapping> KeyboardShortcutInspector::conflictingMapping() const {
    if (!triggerSelection_) return std::nullopt;
    const auto stored = triggerSelection_->stored(services_.specialKeyCenter());
    if (!stored) return std::nullopt;
    // The edited mapping is left out by its objectID, so keeping its trigger unchanged is allowed.
    // A new shortcut has no ID, and the whole list is searched.
    const auto editing = inputs_.mapping ? std::optional(inputs_.mapping->objectID) : std::nullopt;
    return KeyboardShortcutLists::conflictWith(inputs_.allMappings, editing, stored->triggerType,
                                               stored->triggerData);
}

// Collects the controls used by the other shortcuts. Mappings of another kind, without data or
// with undecodable data add nothing, and a control used twice appears once.
std::set<MediaControlType> KeyboardShortcutInspector::existingMediaControlTypes() const {
    std::set<MediaControlType> types;
    for (const auto& mapping : inputs_.allMappings) {
        // The control this shortcut already has must not count as taken by someone else.
        if (inputs_.mapping && mapping.objectID == inputs_.mapping->objectID) continue;
        if (mapping.actionType != QStringLiteral("mediaControl") || !mapping.actionData) continue;
        if (const auto action = MediaControlAction::fromJSONString(*mapping.actionData))
            types.insert(action->controlType);
    }
    return types;
}

// Works like existingMediaControlTypes, for system settings: the edited mapping is skipped, and so
// is data that cannot be decoded.
std::set<SystemSettingType> KeyboardShortcutInspector::existingSystemSettingTypes() const {
    std::set<SystemSettingType> types;
    for (const auto& mapping : inputs_.allMappings) {
        if (inputs_.mapping && mapping.objectID == inputs_.mapping->objectID) continue;
        if (mapping.actionType != QStringLiteral("systemSetting") || !mapping.actionData) continue;
        if (const auto action = SystemSettingAction::fromJSONString(*mapping.actionData))
            types.insert(action->settingType());
    }
    return types;
}

// The one place that ties the selected kind to its state. Saving, testing and the buttons go
// through it, so a null result disables them together.
ActionConfigState* KeyboardShortcutInspector::currentConfigState() const {
    switch (selectedType_) {
    case ActionType::openApplication:
        return openApp_;
    case ActionType::pastePresetText:
        return pasteText_;
    case ActionType::mediaControl:
        return mediaControl_;
    case ActionType::systemSetting:
        return systemSetting_;
    case ActionType::customScript:
        return customScript_;
    case ActionType::siriShortcut:
        return shortcuts_;
    default:
        return nullptr; // no editor: nothing to save or test
    }
}

// A trigger the desktop holds does not block saving: hotKeyProblem only feeds a message in
// refresh() and is not asked here.
bool KeyboardShortcutInspector::canSave() const {
    const ActionConfigState* state = currentConfigState();
    return state && state->isValid() && triggerSelection_ && !conflictingMapping();
}

// Brings the widgets in line with the current values. It may run at any time after construction
// and changes no draft flag, so callers that handle an edit mark the draft themselves.
void KeyboardShortcutInspector::refresh() {
    // The editor is rebuilt only when the kind differs. The states' change signals lead here as
    // the user types, and a rebuild each time would lose focus and cursor.
    const bool typeChanged =
        !editor_ || editor_->property("actionType").toString() != toString(selectedType_);
    typeField_->setText(displayName(selectedType_));
    typeField_->update();
    if (typeChanged) rebuildEditor();
    const ActionConfigState* state = currentConfigState();
    testButton_->setEnabled(state && state->isValid());
    const auto conflict = conflictingMapping();
    // A conflicting mapping without a name still gets a readable sentence: "Already used by
    // another action".
    conflictLabel_->setText(
        conflict ? tr("Already used by %1").arg(conflict->name ? *conflict->name : tr("another action"))
                 : QString());
    conflictLabel_->setVisible(conflict.has_value());
    // What the session already knows of the combination: a desktop that holds it.
    const auto* shortcut = triggerSelection_ ? triggerSelection_->shortcut() : nullptr;
    // Only a selection that yields a shortcut can be looked up; otherwise there is no problem to
    // show and the label is hidden.
    const auto problem = shortcut ? services_.hotKeyProblem(*shortcut) : std::nullopt;
    problemLabel_->setText(problem.value_or(QString()));
    problemLabel_->setVisible(problem.has_value());
    // The message stays through later refreshes until another failure replaces it or a successful
    // test clears it.
    errorLabel_->setText(errorMessage_.value_or(QString()));
    errorLabel_->setVisible(errorMessage_.has_value());
    saveButton_->setEnabled(canSave());
}

// Both conditions are needed: tracking is off while the stored values load, and once finish() has
// ended the edit a late signal must not make the draft dirty again.
void KeyboardShortcutInspector::markDirtyIfTracking() {
    if (isTrackingChanges_ && drafts_.isEditing()) drafts_.setDirty(true);
}

void KeyboardShortcutInspector::cancel() {
    finish();
}

// The flags are reset before onClose, so its handler already finds no edit in progress. The
// callback is optional.
void KeyboardShortcutInspector::finish() {
    drafts_.setEditing(false);
    drafts_.setDirty(false);
    if (inputs_.onClose) inputs_.onClose();
}

// Returns true only once the shortcut is stored and the inspector finished. Missing input and
// conflicts return false before anything is changed; a store failure is undone and shown.
bool KeyboardShortcutInspector::save() {
    const ActionConfigState* state = currentConfigState();
    const auto action = state ? state->buildAction() : nullptr;
    if (!action || !triggerSelection_) return false;
    const auto stored = triggerSelection_->stored(services_.specialKeyCenter());
    // Asked again here because save() can be called without going through the button or canSave().
    if (!stored || conflictingMapping()) return false;
    const auto actionJSON = action->toJSONString();
    ActionDispatcher* dispatcher = services_.dispatcher();
    StoreContext& context = services_.context();
    // Editing starts from the stored record, so fields not assigned below, among them the ID and
    // creation date, keep their values.
    ActionMapping record = inputs_.mapping.value_or(ActionMapping{});
    // The old binding is released with the mapping as it was, before a new trigger is written.
    // Without a dispatcher the shortcut is still stored, just not bound.
    if (inputs_.mapping && dispatcher) dispatcher->unregisterMapping(*inputs_.mapping);
    if (!inputs_.mapping) {
        record.id = QUuid::createUuid();
        // Set only for a new shortcut. The page sorts by this date, so an edited shortcut keeps
        // its place instead of jumping to the top.
        record.createdAt = QDateTime::currentDateTimeUtc();
    }
    record.name = action->displayName();
    // Stored as text, which the constructor reads back through actionTypeFromString.
    record.actionType = toString(selectedType_);
    record.actionData = actionJSON;
    record.triggerType = stored->triggerType;
    record.triggerData = stored->triggerData;
    try {
        if (inputs_.mapping) {
            // A false result means there was no record to update; throwing skips the commit below.
            if (!context.update(record)) throw StoreError(tr("The shortcut is no longer stored."));
        } else {
            context.insert(record);
        }
        context.save();
    } catch (const Error& error) {
        // Drops the pending change first, so a later save of the same context does not write it
        // after all.
        context.rollback();
        // The record as it is stored again: bound again, so it keeps working.
        if (inputs_.mapping && dispatcher) dispatcher->registerMapping(*inputs_.mapping);
        logError(QStringLiteral("Keyboard shortcut not saved: ") + error.localizedDescription());
        errorMessage_ = tr("The shortcut was not saved: %1").arg(error.localizedDescription());
        // The inspector stays open with the entered values, so the user can try again.
        refresh();
        return false;
    }
    // Bound only after the store has accepted it: a new shortcut that could not be saved never
    // gets a hot key.
    if (dispatcher) dispatcher->registerMapping(record);
    // Uses the mapping from before the edit, since it is the old trigger that may have been given
    // up.
    if (inputs_.mapping) rebindFormerSharers(*inputs_.mapping);
    finish();
    return true;
}

// Hands the dispatcher the former mapping and the list from the inputs, for the others that shared
// its trigger. Call it only after the store has committed; after a failure the former mapping is
// bound again and still holds the trigger.
void KeyboardShortcutInspector::rebindFormerSharers(const ActionMapping& former) {
    if (ActionDispatcher* dispatcher = services_.dispatcher())
        dispatcher->bindFormerSharers(former, inputs_.allMappings);
}

// Follows the order of save(): release the binding, write, and on failure roll back, bind again
// and stay open with a message.
void KeyboardShortcutInspector::deleteMapping() {
    if (!inputs_.mapping) return;
    ActionDispatcher* dispatcher = services_.dispatcher();
    StoreContext& context = services_.context();
    // Released before the record is removed, while the mapping's trigger is still at hand.
    if (dispatcher) dispatcher->unregisterMapping(*inputs_.mapping);
    try {
        context.remove(*inputs_.mapping);
        context.save();
    } catch (const Error& error) {
        context.rollback();
        if (dispatcher) dispatcher->registerMapping(*inputs_.mapping);
        logError(QStringLiteral("Keyboard shortcut not deleted: ") + error.localizedDescription());
        errorMessage_ = tr("The shortcut was not deleted: %1").arg(error.localizedDescription());
        refresh();
        return;
    }
    rebindFormerSharers(*inputs_.mapping);
    finish();
}

void KeyboardShortcutInspector::testAction() {
    // The returned task is not awaited; the coroutine carries on by itself and reports through
    // errorMessage_.
    runTest();
}

// Runs the action with the values now in the editor, saved or not. The trigger plays no part, so
// an action can be tested before one is recorded.
QCoro::Task<void> KeyboardShortcutInspector::runTest() {
    // The inspector can be closed while the action runs. This pointer lives in the coroutine's
    // frame and turns null when the widget is destroyed.
    QPointer<KeyboardShortcutInspector> self(this);
    ActionConfigState* state = currentConfigState();
    if (!state) co_return;
    std::optional<QString> failure;
    try {
        co_await state->runAction();
    } catch (const Error& error) {
        failure = error.localizedDescription();
    } catch (const std::exception& error) {
        // Exceptions that are not the program's own Error are caught too, so they end as a message
        // instead of escaping into a task nobody awaits.
        failure = QString::fromUtf8(error.what());
    }
    // Has to come before any member is touched after the wait.
    if (!self) co_return;
    // Assigned on success as well: an empty failure removes the message of an earlier attempt.
    errorMessage_ = failure;
    refresh();
}

} // namespace velmora
