/*
 * Builds the form that edits one gesture's action and hands the result to callbacks supplied by
 * its owner. The widgets hold no state of their own that counts: a menu pick or an editor callback
 * changes model_, and refresh() then redraws the field text, the note, the editor and the Save
 * button from it. The constructor lays everything out once and ends with the first refresh().
 * Saving passes a resolved copy of the configuration to onSave, after a question when a modifier
 * hold and other gestures exclude each other. A passthrough button gets a single note and none of
 * these controls, so later code checks its widget pointers for null.
 */
#include "ui/mouse/ButtonConfigPanel.h"

#include "platform/AlertPresenter.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/mouse/ActionEditors.h"
#include "ui/recorder/KeystrokeRecorderField.h"
#include "ui/settings/MouseButtonNames.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The label is made without a parent; the layout it is added to gives it one. Wrapping is on by
// default, and a caller that needs one line turns it off again.
QLabel* panelNote(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(SettingsFont::font(FontRole::detail));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, SettingsPalette::system(SystemColor::secondaryLabel));
    label->setPalette(palette);
    return label;
}

// The read-only gesture box: "<button> · <gesture>" and the hint that it is fixed, on a field frame.
class PanelGestureBox final : public QWidget {
public:
    PanelGestureBox(const QString& slot, GestureType gesture) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 8, 8, 8);
        auto* title = new ThemedLabel(QCoreApplication::translate("velmora::ButtonConfigPanel", "%1 · %2")
                                          .arg(mouseButtonDisplayName(slot), displayName(gesture)),
                                      FontRole::detail, SystemColor::label);
        // Long button and gesture names (and their translations) wrap rather than widen the panel or lose
        // their end ("Middle Button · Double-Click"); the hint keeps its one line.
        title->setWrapping();
        // The stretch of 1 gives the title all the spare width, so the hint keeps its natural size
        // at the trailing edge.
        row->addWidget(title, 1);
        QLabel* hint = panelNote(QCoreApplication::translate("velmora::ButtonConfigPanel", "Fixed gesture"));
        hint->setWordWrap(false);
        row->addWidget(hint);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel of inset puts the 1-pixel pen on pixel centres: a box 200 wide is outlined
        // from 0.5 to 199.5, so the line stays sharp and is not cut off at the widget's edge.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setBrush(SettingsPalette::system(SystemColor::textBackground));
        p.setPen(QPen(SettingsPalette::system(SystemColor::separator), 1));
        p.drawRoundedRect(r, 6, 6);
    }
};

} // namespace

// The three kinds listed entry by entry take their title from the payload, so a tag of such a kind
// must carry it, as those from setting(), media() and hold() do. A plain() tag of these kinds
// would dereference an empty optional.
QString ButtonConfigPanel::pickerTitle(const PickerTag& tag) {
    using Kind = PickerTag::Kind;
    switch (tag.kind) {
    case Kind::none:
        return tr("Choose an action…");
    case Kind::systemSetting:
        return displayName(*tag.systemSetting);
    case Kind::mediaControl:
        return displayName(*tag.mediaControl);
    case Kind::modifierHold:
        return displayName(*tag.modifier);
    case Kind::keyboardShortcut:
        return tr("Keyboard Shortcut");
    case Kind::openApplication:
        return tr("Open Application");
    case Kind::siriShortcut:
        return tr("Shortcuts Tool");
    case Kind::scrollWheelMode:
        return tr("Toggle Scroll Wheel Mode");
    case Kind::customScript:
        return tr("Custom Script");
    }
    // Reached only by a value outside the enum, since each named kind returns above. With no
    // default label, a compiler that checks enum switches can point out a new kind that has no
    // title yet.
    return {};
}

// The parameter has been moved from by the time model_ is built, so the model reads inputs_
// instead. This relies on inputs_ being declared before model_ in the class, because members are
// initialised in declaration order.
ButtonConfigPanel::ButtonConfigPanel(Inputs inputs, ActionEditorChoices& choices, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), choices_(choices),
      model_(inputs_.slotName, inputs_.config, inputs_.gesture, inputs_.isComposedEditor) {
    model_.onDraftChanged = inputs_.onDraftChanged;
    // Must come before selectedGesture() is read below: the scope tag, the timing field, the
    // action menu and the Reset button are all chosen by the gesture that results.
    model_.normalizeSelectedGesture();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    // Leaving here keeps actionField_, timingField_ and saveButton_ null. refresh() and
    // keyPressEvent() test for that.
    if (inputs_.isPassthrough) {
        layout->addWidget(panelNote(tr("App handles this button natively")));
        layout->addStretch();
        return;
    }
    const GestureType gesture = model_.selectedGesture();
    if (!inputs_.isComposedEditor) {
        QWidget* tag = nullptr;
        // Outside an application's scope the tag stays null. Inside it the tag is told whether
        // this gesture has its own action; an empty hasOverrideForGesture counts as no.
        if (inputs_.isAppScope)
            tag = new SettingsScopeTag(
                inputs_.hasOverrideForGesture && inputs_.hasOverrideForGesture(gesture), inputs_.scopeName);
        layout->addWidget(
            new SettingsFlatField(tr("Primary Event"), tag, new PanelGestureBox(inputs_.slotName, gesture)));
    }
    // Only drags have a timing, so timingField_ stays null for the other gestures and refresh()
    // skips it.
    if (isDrag(gesture)) {
        auto* menu = new QMenu();
        for (auto mode :
             {SwipeTriggerMode::onRelease, SwipeTriggerMode::onThreshold, SwipeTriggerMode::onInterval}) {
            connect(menu->addAction(menuTitle(mode)), &QAction::triggered, this, [this, mode] {
                model_.setSwipeMode(mode);
                refresh();
            });
        }
        // The field shows the short name while its menu uses the menu titles, and these differ for
        // onInterval: "Interval" in the field, "Repeat" in the menu.
        timingField_ =
            new SettingsMenuField(shortName(model_.currentSwipeMode()), tr("Trigger Timing"), false, menu);
        timingField_->setToolTip(tooltip(model_.currentSwipeMode()));
        layout->addWidget(new SettingsFlatField(tr("Trigger Timing"), nullptr, timingField_));
    }
    layout->addWidget(buildActionField());
    layout->addStretch();

    // The order of this list is the order handed to the action row: Clear, Reset, Cancel, Save,
    // with the first two present only when they apply.
    QList<QWidget*> buttons;
    // The button exists only if the callback is set, which is why the handler calls it without
    // another check.
    if (inputs_.onClearAction) {
        clearButton_ =
            new SettingsSmallButton(inputs_.clearActionTitle, SettingsSmallButtonKind::destructiveText);
        connect(clearButton_, &QAbstractButton::clicked, this, [this] { inputs_.onClearAction(); });
        buttons << clearButton_;
    }
    // Reset needs an application's own action to drop, so the global scope and a gesture without
    // an override do not get the button.
    if (inputs_.isAppScope && inputs_.hasOverrideForGesture && inputs_.hasOverrideForGesture(gesture)) {
        //: Drops the application's own action, back to the global one
        auto* reset = new SettingsSmallButton(tr("Reset"), SettingsSmallButtonKind::text);
        connect(reset, &QAbstractButton::clicked, this, &ButtonConfigPanel::resetGesture);
        buttons << reset;
    }
    cancelButton_ = new SettingsSmallButton(tr("Cancel"), SettingsSmallButtonKind::secondary);
    connect(cancelButton_, &QAbstractButton::clicked, this, [this] {
        if (inputs_.onCancel) inputs_.onCancel();
    });
    // One word in every scope: in an application's it saves that application's own action.
    saveButton_ = new SettingsSmallButton(tr("Save"), SettingsSmallButtonKind::primary);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    connect(saveButton_, &QAbstractButton::clicked, this, &ButtonConfigPanel::save);
    buttons << cancelButton_ << saveButton_;
    // A plain widget one pixel high serves as the line: autoFillBackground makes it paint its
    // Window colour, which is set to the separator colour.
    auto* divider = new QWidget();
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::Window, SettingsPalette::system(SystemColor::separator));
    divider->setPalette(dividerPalette);
    layout->addWidget(divider);
    layout->addWidget(new SettingsInspectorActions(buttons));
    // Runs last because it needs the widgets above: it sets the action text, which is still empty,
    // creates the first editor and decides whether Save is enabled.
    refresh();
}

// Stacks the menu field, the note on availability and, later, the editor in editorLayout_.
// rebuildEditor() appends to that layout, so the editor always lands below the other two. The
// field has to exist before rebuildActionMenu(), which fills the menu it owns.
QWidget* ButtonConfigPanel::buildActionField() {
    auto* content = new QWidget();
    editorLayout_ = new QVBoxLayout(content);
    editorLayout_->setContentsMargins(0, 0, 0, 0);
    editorLayout_->setSpacing(8);
    actionField_ = new SettingsMenuField(QString(), tr("Action"), false, new QMenu());
    actionField_->setObjectName(QStringLiteral("actionMenuField"));
    editorLayout_->addWidget(actionField_);
    unavailableNote_ = panelNote(QString());
    unavailableNote_->setObjectName(QStringLiteral("unavailableReason"));
    unavailableNote_->hide();
    editorLayout_->addWidget(unavailableNote_);
    rebuildActionMenu();
    return new SettingsFlatField(tr("Action"), nullptr, content);
}

// Fills the menu from what the gesture, the desktop and the device allow. It reads the selected
// gesture and the choices at the time of the call, and clears the menu first so that a repeated
// call does not double the entries.
void ButtonConfigPanel::rebuildActionMenu() {
    QMenu* menu = actionField_->menu();
    menu->clear();
    // The handler captures the tag by value, because the reference passed in is gone when the
    // entry is triggered. The entry's data holds the text that refresh() shows in the field once
    // it is picked.
    auto add = [this](QMenu* into, const QString& title, const PickerTag& tag) {
        QAction* action = into->addAction(menuEntryText(title));
        action->setData(pickerTitle(tag));
        connect(action, &QAction::triggered, this, [this, tag] { pick(tag); });
        return action;
    };
    // A modifier hold can only be bound to a modifier key, so its menu is these five entries and
    // nothing else.
    if (model_.selectedGesture() == GestureType::modifierHold) {
        for (auto key : {ModifierKey::function, ModifierKey::command, ModifierKey::control,
                         ModifierKey::shift, ModifierKey::option})
            add(menu, displayName(key), PickerTag::hold(key));
        return;
    }
    for (const auto& [category, types] : systemSettingsGroupedByCategory()) {
        QMenu* sub = menu->addMenu(menuEntryText(displayName(category)));
        // Opening an application is not a SystemSettingType and so is missing from the grouped
        // list; it is put at the head of the category it belongs to.
        if (category == ActionCategory::appWindow)
            add(sub, pickerTitle(PickerTag::plain(PickerTag::Kind::openApplication)),
                PickerTag::plain(PickerTag::Kind::openApplication));
        // QMenu does not show the tooltips of its actions by default; without this the reason set
        // on a disabled entry below would stay invisible.
        sub->setToolTipsVisible(true);
        for (auto type : types) {
            QAction* action = add(sub, displayName(type), PickerTag::setting(type));
            // An action this desktop cannot run stays listed but cannot be picked, with the reason
            // as its tooltip.
            if (const auto reason = choices_.systemActionUnavailableReason(type)) {
                action->setEnabled(false);
                action->setToolTip(*reason);
            }
        }
    }
    QMenu* media = menu->addMenu(tr("Media Control"));
    for (auto type : allMediaControlTypes)
        add(media, displayName(type), PickerTag::media(type));
    QMenu* automation = menu->addMenu(tr("Automation"));
    automation->setToolTipsVisible(true);
    // Offered only where the Shortcuts tool exists: no Linux desktop has one of its own.
    if (!choices_.shortcutsUnavailableReason())
        add(automation, pickerTitle(PickerTag::plain(PickerTag::Kind::siriShortcut)),
            PickerTag::plain(PickerTag::Kind::siriShortcut));
    add(automation, pickerTitle(PickerTag::plain(PickerTag::Kind::customScript)),
        PickerTag::plain(PickerTag::Kind::customScript));
    // No device, or a device whose support is unknown, counts as no support.
    const bool wheelMode = inputs_.device && inputs_.device->supportsScrollWheelMode.value_or(false);
    if (wheelMode && !inputs_.isComposedEditor)
        add(menu, pickerTitle(PickerTag::plain(PickerTag::Kind::scrollWheelMode)),
            PickerTag::plain(PickerTag::Kind::scrollWheelMode));
    menu->addSeparator();
    add(menu, pickerTitle(PickerTag::plain(PickerTag::Kind::keyboardShortcut)),
        PickerTag::plain(PickerTag::Kind::keyboardShortcut));
}

// Other edits follow the same pattern: change the model first, then refresh(), which reads only
// the model.
void ButtonConfigPanel::pick(const PickerTag& tag) {
    model_.selectPickerTag(tag);
    refresh();
}

// Replaces the editor only when the kind of action changes. Each edit ends in refresh() and so
// comes through here; typing a letter into a script leaves the kind at customScript and returns at
// once, which keeps the field, its cursor and its focus. On the first call editorKind_ is empty
// and matches no kind, not even none.
void ButtonConfigPanel::rebuildEditor() {
    const PickerTag::Kind kind = PickerTag::of(model_.editingAction()).kind;
    if (editorKind_ == kind) return;
    editorKind_ = kind;
    // This can run inside a callback of the very editor being replaced, as with the application
    // picker, so deletion waits for the event loop. Removing and hiding it makes it disappear at
    // once.
    if (editor_) {
        editorLayout_->removeWidget(editor_);
        editor_->hide();
        editor_->deleteLater();
        editor_ = nullptr;
    }
    // These point at the old editor or into it, so they are cleared together with it. Kinds that
    // need no editor, such as a media control, leave them and editor_ null.
    recorder_ = nullptr;
    scriptName_ = nullptr;
    scriptContent_ = nullptr;
    appPicker_ = nullptr;
    shortcutsPicker_ = nullptr;
    const auto& value = model_.editingAction().value;
    if (const auto* shortcut = std::get_if<EditingAction::KeyboardShortcut>(&value)) {
        recorder_ = new KeystrokeRecorderField();
        recorder_->setFixedHeight(56);
        recorder_->setFixedWidth(std::max(160, recorder_->sizeHint().width())); // the hint stays whole
        recorder_->setKeystroke(shortcut->keystroke);
        // The keystroke may be empty, which leaves the action incomplete. The refresh() after it
        // brings the Save button in line.
        recorder_->onChange = [this](const std::optional<KeystrokeSpec>& keystroke) {
            model_.applyEditingAction({EditingAction::KeyboardShortcut{keystroke}});
            refresh();
        };
        editor_ = recorder_;
    } else if (const auto* app = std::get_if<MouseAction::OpenApplication>(&value)) {
        auto* picker = new OpenApplicationPicker(
            app->appPath, app->appName, choices_, [this](const QString& path, const QString& name) {
                model_.applyEditingAction({MouseAction::OpenApplication{path, name}});
                // Picking another application does not change the kind, so rebuildEditor() would
                // keep the old picker. Forgetting the kind forces a new one, built with the new
                // path and name.
                editorKind_.reset(); // show the new choice
                refresh();
            });
        appPicker_ = picker->field();
        editor_ = picker;
    } else if (const auto* siri = std::get_if<MouseAction::SiriShortcut>(&value)) {
        shortcutsPicker_ = new ShortcutsPickerView(
            siri->name,
            [this](const QString& name) {
                model_.applyEditingAction({MouseAction::SiriShortcut{name}});
                // Here the view is updated in place: the kind stays siriShortcut, so refresh()
                // will not rebuild it.
                if (shortcutsPicker_) shortcutsPicker_->setShortcutName(name);
                refresh();
            },
            choices_);
        editor_ = shortcutsPicker_;
    } else if (const auto* script = std::get_if<MouseAction::CustomScript>(&value)) {
        auto* editor =
            new CustomScriptEditor(script->scriptName, script->scriptContent, choices_.editorDefaults(),
                                   [this](const QString& name, const QString& content) {
                                       model_.applyEditingAction({MouseAction::CustomScript{name, content}});
                                       refresh();
                                   });
        scriptName_ = editor->nameEdit();
        scriptContent_ = editor->contentEdit();
        editor_ = editor;
    }
    if (editor_) editorLayout_->addWidget(editor_);
}

// Brings the widgets in line with the model and may be called after any change. Without an action
// field, as for a passthrough button, there is nothing to update.
void ButtonConfigPanel::refresh() {
    if (!actionField_) return;
    const PickerTag tag = PickerTag::of(model_.editingAction());
    actionField_->setText(pickerTitle(tag));
    actionField_->update();
    // Disabling a menu entry does not cover an action that is already stored, so the current one
    // is checked here too. Only system actions and the Shortcuts tool can be reported as
    // unavailable; for the others the note is hidden. It does not affect whether Save is enabled.
    const auto unavailable = tag.kind == PickerTag::Kind::systemSetting
                                 ? choices_.systemActionUnavailableReason(*tag.systemSetting)
                             : tag.kind == PickerTag::Kind::siriShortcut
                                 ? choices_.shortcutsUnavailableReason()
                                 : std::nullopt;
    unavailableNote_->setText(unavailable ? tr("Not available on this desktop: %1").arg(*unavailable)
                                          : QString());
    unavailableNote_->setVisible(unavailable.has_value());
    rebuildEditor();
    if (timingField_) {
        timingField_->setText(shortName(model_.currentSwipeMode()));
        timingField_->setToolTip(tooltip(model_.currentSwipeMode()));
        timingField_->update();
    }
    if (saveButton_) saveButton_->setEnabled(model_.canSave());
}

// Also callable from outside the panel, so it checks canSave() itself and does not rely on the
// disabled button. The conflict question is skipped in the composed editor.
void ButtonConfigPanel::save() {
    if (!model_.canSave()) return;
    if (!model_.isComposedEditor() && model_.hasModifierHoldConflict()) {
        // The conflict has two directions, and the text names what will be lost: saving a hold
        // removes the other gestures, saving another gesture such as a click removes the hold.
        const bool hold = model_.selectedGesture() == GestureType::modifierHold;
        AlertRequest request;
        request.style = AlertStyle::warning;
        request.message = tr("Replace existing gestures?");
        request.informativeText =
            hold ? tr("Modifier Hold uses the button exclusively. Saving will remove its "
                      "other gestures.")
                 : tr("Saving this gesture will remove the existing Modifier Hold action.");
        request.buttons = {tr("Cancel"), tr("Replace")};
        const auto answer = inputs_.alerts ? inputs_.alerts->runModal(request) : std::nullopt;
        // Only 1, the place of Replace in the list counted from 0, goes on. Cancel, no answer and
        // a missing presenter all leave the draft open and unsaved, since an empty optional also
        // differs from 1.
        if (answer != 1) return;
    }
    // The conflicting actions are dropped from the copy that is handed over; the working copy in
    // model_ keeps them.
    if (inputs_.onSave) inputs_.onSave(model_.resolvedForSave());
}

// Reports the gesture to reset, then leaves through onCancel so that the draft is not saved.
// onCancel comes last because its receiver may close the panel, and model_ is read before that.
void ButtonConfigPanel::resetGesture() {
    if (inputs_.onResetGesture) inputs_.onResetGesture(model_.selectedGesture());
    if (inputs_.onCancel) inputs_.onCancel();
}

// Key events arrive here when the focused child has not accepted them.
void ButtonConfigPanel::keyPressEvent(QKeyEvent* event) {
    // Return is the save button's key: it saves only when saving is possible.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && saveButton_) {
        if (saveButton_->isEnabled()) save();
        // Accepted even when nothing was saved, so that Return does not travel on to a parent
        // widget and trigger something there.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace velmora
