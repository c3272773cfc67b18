#pragma once

#include "devices/MouseDevice.h"
#include "ui/mouse/ActionEditors.h"
#include "ui/mouse/ButtonConfigModel.h"

#include <QStringList>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace velmora {

class AlertPresenter;
class KeystrokeRecorderField;
class SettingsMenuField;
class SettingsSmallButton;
class ShortcutsPickerView;
class ApplicationChooserField;

// The editor of one gesture of one mouse button (or of a composed gesture's action): the action with
// its editor, the drag timing, and Cancel / Save. It edits a working copy and hands the resolved
// configuration to `onSave`; it never closes itself.
class ButtonConfigPanel : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString slotName;
        std::optional<MouseDevice> device;
        GestureType gesture = GestureType::click;
        bool isAppScope = false;
        QString scopeName; // the application's name in its scope
        bool isPassthrough = false;
        // Whether the scope's application has its own action for a gesture; empty: none has (the
        // global scope).
        std::function<bool(GestureType)> hasOverrideForGesture;
        MouseButtonConfig config;
        std::function<void(const MouseButtonConfig&)> onSave;
        std::function<void()> onCancel;
        std::function<void(GestureType)> onResetGesture;
        std::function<void()> onClearAction;
        QString clearActionTitle;
        std::function<void()> onDraftChanged;
        bool isComposedEditor = false;
        AlertPresenter* alerts = nullptr;
    };

    ButtonConfigPanel(Inputs inputs, ActionEditorChoices& choices, QWidget* parent = nullptr);

    ButtonConfigModel& model() { return model_; }
    void save();
    void resetGesture();

    SettingsMenuField* actionMenuField() const { return actionField_; }
    // Why the chosen system action cannot run in this session; hidden while it can.
    QLabel* unavailableNote() const { return unavailableNote_; }
    SettingsMenuField* timingMenuField() const { return timingField_; }
    SettingsSmallButton* saveButton() const { return saveButton_; }
    SettingsSmallButton* cancelButton() const { return cancelButton_; }
    SettingsSmallButton* clearButton() const { return clearButton_; }
    KeystrokeRecorderField* recorder() const { return recorder_; }
    QLineEdit* scriptNameEdit() const { return scriptName_; }
    QPlainTextEdit* scriptContentEdit() const { return scriptContent_; }
    ApplicationChooserField* appPicker() const { return appPicker_; }
    ShortcutsPickerView* shortcutsPicker() const { return shortcutsPicker_; }

    // The menu field's text for an entry.
    static QString pickerTitle(const PickerTag& tag);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildActionField();
    void rebuildActionMenu();
    void rebuildEditor();
    void refresh();
    void pick(const PickerTag& tag);

    Inputs inputs_;
    ActionEditorChoices& choices_;
    ButtonConfigModel model_;
    SettingsMenuField* actionField_ = nullptr;
    SettingsMenuField* timingField_ = nullptr;
    QLabel* unavailableNote_ = nullptr;
    QWidget* timingHolder_ = nullptr;
    QVBoxLayout* editorLayout_ = nullptr;
    QWidget* editor_ = nullptr;
    std::optional<PickerTag::Kind> editorKind_;
    KeystrokeRecorderField* recorder_ = nullptr;
    QLineEdit* scriptName_ = nullptr;
    QPlainTextEdit* scriptContent_ = nullptr;
    ApplicationChooserField* appPicker_ = nullptr;
    ShortcutsPickerView* shortcutsPicker_ = nullptr;
    SettingsSmallButton* saveButton_ = nullptr;
    SettingsSmallButton* cancelButton_ = nullptr;
    SettingsSmallButton* clearButton_ = nullptr;
};

} // namespace velmora
