/*
 * Builds the form that records, saves or clears the shortcut of one input source. The stored
 * mapping is decoded into trigger_, the recorder shows it, and each recording comes back through
 * setTrigger(), which marks the draft dirty and lets refreshState() update the warning and the
 * Save button. save() and clearShortcut() take the old mapping out of the dispatcher, change the
 * store, and then bind what should be active now. A store error leads to fail(), which undoes both
 * sides and leaves the form open. mapping_ keeps the record as it was on opening, and these undo
 * and rebind steps depend on that.
 */
#include "ui/input_sources/InputSourceShortcutInspector.h"

#include "actions/ActionDispatcher.h"
#include "actions/SwitchInputSourceAction.h"
#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "core_kit/Clock.h"
#include "ui/input_sources/InputSourcesPageServices.h"
#include "ui/keyboard/KeyboardTriggerRecorderField.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsSymbol.h"
#include "ui/settings/SettingsDraftCoordinator.h"

#include <QBoxLayout>
#include <QUuid>

namespace velmora {

namespace {

std::optional<KeyboardTriggerSelection> selectionOf(const std::optional<SourceShortcutTrigger>& trigger) {
    if (!trigger) return std::nullopt;
    // A key combination wins over a special key if both are set. A trigger with neither counts as
    // no selection, so the recorder starts empty.
    if (trigger->keyboard) return KeyboardTriggerSelection::keyboard(*trigger->keyboard);
    if (trigger->specialKeyID.isEmpty()) return std::nullopt;
    return KeyboardTriggerSelection::special(trigger->specialKeyID,
                                             trigger->specialKeyUp ? KeyboardSpecialKeyEvent::Phase::Up
                                                                   : KeyboardSpecialKeyEvent::Phase::Down);
}

std::optional<SourceShortcutTrigger> triggerOf(const std::optional<KeyboardTriggerSelection>& selection) {
    if (!selection) return std::nullopt;
    // The reverse of selectionOf(): a special key recorded on release has Phase::Up, becomes
    // specialKeyUp = true, and turns back into Phase::Up there.
    if (const auto* shortcut = selection->shortcut()) return SourceShortcutTrigger{*shortcut, {}, false};
    const auto* special = selection->specialKey();
    return SourceShortcutTrigger{std::nullopt, special->keyID,
                                 special->phase == KeyboardSpecialKeyEvent::Phase::Up};
}

} // namespace

InputSourceShortcutInspector::InputSourceShortcutInspector(InputSourcesPageServices& services,
                                                           SettingsDraftCoordinator& drafts,
                                                           SourceProperty source,
                                                           std::optional<ActionMapping> mapping,
                                                           std::vector<ActionMapping> allMappings,
                                                           std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), services_(services), drafts_(drafts), source_(std::move(source)),
      mapping_(std::move(mapping)), allMappings_(std::move(allMappings)), onClose_(std::move(onClose)) {
    setObjectName(QStringLiteral("shortcutInspector"));
    // Must come before the recorder is built, since the recorder takes its initial selection from
    // trigger_.
    if (mapping_) trigger_ = SourceShortcutTrigger::fromStored(mapping_->triggerType, mapping_->triggerData);

    auto* content = new QWidget();
    auto* layout = vbox(content, 12);

    auto* fixedBox = new QWidget();
    auto* fixedLayout = hbox(fixedBox, 6);
    fixedBox->setContentsMargins(8, 8, 8, 8);
    fixedLayout->addWidget(new SymbolView(QStringLiteral("keyboard"), 11, SystemColor::label));
    auto* name = new ThemedLabel(source_.name, FontRole::detail);
    name->setElidedSingleLine();
    name->setToolTip(source_.name);
    fixedLayout->addWidget(name, 1);
    fixedLayout->addWidget(new ThemedLabel(tr("Fixed"), FontRole::detail, SystemColor::tertiaryLabel));
    auto* fixedCard = new SettingsCard();
    fixedCard->addWidget(fixedBox);
    layout->addWidget(new SettingsFlatField(tr("Input Source"), nullptr, fixedCard));

    auto* shortcutColumn = new QWidget();
    auto* shortcutLayout = vbox(shortcutColumn, 7);
    // A key combination, or a special key of a keyboard heard while recording.
    recorder_ = new KeyboardTriggerRecorderField(
        selectionOf(trigger_),
        [this](const std::optional<KeyboardTriggerSelection>& selection) {
            setTrigger(triggerOf(selection));
        },
        services_.specialKeyCenter());
    recorder_->setObjectName(QStringLiteral("shortcutRecorder"));
    shortcutLayout->addWidget(recorder_, 0, Qt::AlignLeft);
    auto* note = new ThemedLabel(tr("The shortcut switches directly to this source. It does not cycle "
                                    "through the system input-source list."),
                                 FontRole::detail, SystemColor::secondaryLabel);
    note->setWrapping();
    shortcutLayout->addWidget(note);
    layout->addWidget(new SettingsFlatField(tr("Keyboard Shortcut"), nullptr, shortcutColumn));

    conflictRow_ = new QWidget();
    conflictRow_->setObjectName(QStringLiteral("conflictWarning"));
    auto* conflictLayout = hbox(conflictRow_, 5);
    conflictLayout->addWidget(
        new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 11, SystemColor::orange));
    conflictLayout->addWidget(
        new ThemedLabel(tr("This shortcut is already in use"), FontRole::detail, SystemColor::orange), 1);
    layout->addWidget(conflictRow_);
    auto* error = new ThemedLabel(QString(), FontRole::detail, SystemColor::red);
    error->setWrapping();
    error->setObjectName(QStringLiteral("errorMessage"));
    errorLabel_ = error;
    layout->addWidget(errorLabel_);

    QList<QWidget*> buttons;
    // A new shortcut has nothing to clear, so clearButton_ stays null without a mapping and
    // clearButton() returns null.
    if (mapping_) {
        clearButton_ = new SettingsSmallButton(tr("Clear Shortcut"), SettingsSmallButtonKind::text);
        clearButton_->setObjectName(QStringLiteral("clearShortcutButton"));
        connect(clearButton_, &QAbstractButton::clicked, this, &InputSourceShortcutInspector::clearShortcut);
        buttons << clearButton_;
    }
    // The expanding spacer keeps Clear Shortcut at the left and pushes Cancel and Save to the
    // right.
    auto* spacer = new QWidget();
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttons << spacer;
    auto* cancelButton = new SettingsSmallButton(tr("Cancel"), SettingsSmallButtonKind::secondary);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QAbstractButton::clicked, this, &InputSourceShortcutInspector::cancel);
    saveButton_ = new SettingsSmallButton(tr("Save"), SettingsSmallButtonKind::primary);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    connect(saveButton_, &QAbstractButton::clicked, this, &InputSourceShortcutInspector::save);
    buttons << cancelButton << saveButton_;

    vbox(this, 0)->addWidget(new InspectorPanel(
        source_.name, tr("Input source shortcut"), [this] { cancel(); },
        new SettingsInspectorActions(buttons), content));
    // Editing starts with a clean draft; the trigger loaded above is not a change. refreshState()
    // comes last because it uses the warning row, the error label and the Save button created
    // before.
    drafts_.setEditing(true);
    drafts_.setDirty(false);
    refreshState();
}

void InputSourceShortcutInspector::setTrigger(std::optional<SourceShortcutTrigger> trigger) {
    trigger_ = std::move(trigger);
    recorder_->setSelection(selectionOf(trigger_));
    // cancel() and finish() end editing, so a recording that arrives after them cannot mark the
    // draft dirty again.
    if (drafts_.isEditing()) drafts_.setDirty(true);
    refreshState();
}

std::optional<ActionMapping> InputSourceShortcutInspector::conflictingMapping() const {
    if (!trigger_) return std::nullopt;
    const auto data = trigger_->triggerData();
    if (!data) return std::nullopt;
    const QString type = trigger_->triggerType();
    for (const auto& other : allMappings_) {
        // The record being edited may be in the list too. Without this skip, opening a shortcut
        // and leaving its keys alone would report a conflict with itself and disable Save.
        if (mapping_ && other.objectID == mapping_->objectID) continue;
        // Type and data must both match, as the same data under another type is a different
        // trigger.
        if (other.triggerType == type && other.triggerData == *data) return other;
    }
    return std::nullopt;
}

void InputSourceShortcutInspector::refreshState() {
    const bool conflict = conflictingMapping().has_value();
    conflictRow_->setHidden(!conflict);
    // save() repeats these conditions because it is public and can be called without the button.
    saveButton_->setEnabled(trigger_ && trigger_->triggerData() && !conflict);
    // The cast holds because the constructor stores a ThemedLabel in errorLabel_.
    static_cast<ThemedLabel*>(errorLabel_)->setText(errorMessage_.value_or(QString()));
    errorLabel_->setHidden(!errorMessage_);
}

void InputSourceShortcutInspector::save() {
    if (!trigger_ || conflictingMapping()) return;
    const auto data = trigger_->triggerData();
    if (!data) return;
    ActionDispatcher* dispatcher = services_.dispatcher();
    StoreContext& context = services_.context();
    // Starting from a copy keeps the fields not set below, such as the id and creation time of an
    // existing record, and leaves mapping_ unchanged for fail() and rebindFormerSharers().
    ActionMapping record = mapping_.value_or(ActionMapping{});
    // The old binding is removed while mapping_ still describes it; registering the new trigger
    // first could leave both active.
    if (mapping_ && dispatcher) dispatcher->unregisterMapping(*mapping_);
    try {
        if (!mapping_) {
            record.id = QUuid::createUuid();
            record.createdAt = Clock::system().now();
        }
        // The name is stored data and so is not translated: a source called French gives "Switch
        // to French" in every interface language.
        record.name = QStringLiteral("Switch to ") + source_.name;
        record.actionType = QStringLiteral("switchInputSource");
        record.actionData = SwitchInputSourceAction(source_.id).toJSONString();
        record.triggerType = trigger_->triggerType();
        record.triggerData = *data;
        if (mapping_) {
            // A false result means there was no record to update. Throwing here sends that case
            // through the same undo as a failed write.
            if (!context.update(record)) throw StoreError(tr("The shortcut no longer exists."));
        } else {
            context.insert(record);
        }
        context.save();
    } catch (const StoreError& error) {
        fail(error.localizedDescription());
        return;
    }
    // Registered only after the store has saved, so a failed write never leaves a new shortcut
    // active that the store does not hold.
    if (dispatcher) dispatcher->registerMapping(record);
    if (mapping_) rebindFormerSharers(*mapping_);
    finish();
}

// A keyboard shortcut that shared the trigger this one left is bound again (this inspector lists only
// the input-source shortcuts, so the others are read from the store).
void InputSourceShortcutInspector::rebindFormerSharers(const ActionMapping& former) {
    ActionDispatcher* dispatcher = services_.dispatcher();
    if (!dispatcher || !former.triggerType) return;
    try {
        // Runs after the save, so the query sees the new state. It selects by trigger type alone:
        // the list can hold records with other keys, and also the record just saved if its type is
        // unchanged.
        dispatcher->bindFormerSharers(former, services_.context().fetch<ActionMapping>(StoreQuery().where(
                                                  QStringLiteral("triggerType"), *former.triggerType)));
    } catch (const StoreError& error) {
        // Logging is enough here, because the user's own change is already saved and the caller
        // goes on to close the form.
        logError(QStringLiteral("input-source shortcut: the shortcuts that shared its keys were not read: ") +
                 error.localizedDescription());
    }
}

void InputSourceShortcutInspector::clearShortcut() {
    if (!mapping_) return;
    ActionDispatcher* dispatcher = services_.dispatcher();
    // Unbound before the removal; if the store then fails, fail() registers the same mapping
    // again.
    if (dispatcher) dispatcher->unregisterMapping(*mapping_);
    try {
        services_.context().remove(mapping_->objectID);
        services_.context().save();
    } catch (const StoreError& error) {
        fail(error.localizedDescription());
        return;
    }
    rebindFormerSharers(*mapping_);
    finish();
}

void InputSourceShortcutInspector::cancel() {
    drafts_.setEditing(false);
    drafts_.setDirty(false);
    if (onClose_) onClose_();
}

void InputSourceShortcutInspector::finish() {
    drafts_.setDirty(false);
    drafts_.setEditing(false);
    // The callback runs last, so the owner finds the draft neither dirty nor in editing when it
    // closes the form.
    if (onClose_) onClose_();
}

// The store goes back to what it held and the old shortcut keeps working.
void InputSourceShortcutInspector::fail(const QString& message) {
    // A failed rollback has its own handler, so the old shortcut is still registered again and the
    // first error still reaches the user.
    try {
        services_.context().rollback();
    } catch (const StoreError& error) {
        logError(QStringLiteral("input-source shortcut: rollback failed: ") + error.localizedDescription());
    }
    // Both callers unregistered mapping_ before touching the store. Without a mapping nothing was
    // bound, so there is nothing to restore.
    if (mapping_)
        if (ActionDispatcher* dispatcher = services_.dispatcher()) dispatcher->registerMapping(*mapping_);
    logError(QStringLiteral("input-source shortcut: could not be stored: ") + message);
    // Editing and dirty flags stay as they are and onClose_ is not called, so the recorded trigger
    // survives for another try.
    errorMessage_ = message;
    refreshState();
}

} // namespace velmora
