#pragma once

#include "actions/ActionType.h"
#include "core/entities/ActionMapping.h"
#include "ui/keyboard/KeyboardTriggerSelection.h"

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

class QLabel;
class QBoxLayout;

namespace velmora {

class ActionConfigState;
class CustomScriptConfigState;
class KeyboardPageServices;
class KeyboardTriggerRecorderField;
class MediaControlConfigState;
class OpenApplicationConfigState;
class PastePresetTextConfigState;
class SettingsDraftCoordinator;
class SettingsMenuField;
class SettingsSmallButton;
class ShortcutsConfigState;
class SystemSettingConfigState;
enum class MediaControlType;
enum class SystemSettingType;

// Creates, edits, tests, deletes and saves one keyboard mapping. A save is one transaction: the record
// is written and the store saved before the new trigger is bound; when the store refuses, the store is
// rolled back, the record as it was is bound again and the error is shown, with the user's edits kept.
class KeyboardShortcutInspector final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::optional<ActionMapping> mapping; // nothing: a new shortcut
        std::vector<ActionMapping> allMappings;
        ActionType initialType = ActionType::mediaControl;
        std::function<void()> onClose;
    };

    KeyboardShortcutInspector(KeyboardPageServices& services, SettingsDraftCoordinator& drafts, Inputs inputs,
                              QWidget* parent = nullptr);
    ~KeyboardShortcutInspector() override;

    // The action kinds offered, by the page's categories.
    static const std::vector<ActionType>& offeredTypes();

    ActionType selectedType() const { return selectedType_; }
    void selectType(ActionType type);
    const std::optional<KeyboardTriggerSelection>& triggerSelection() const { return triggerSelection_; }
    void setTriggerSelection(const std::optional<KeyboardTriggerSelection>& selection);
    std::optional<ActionMapping> conflictingMapping() const;
    std::set<MediaControlType> existingMediaControlTypes() const;
    std::set<SystemSettingType> existingSystemSettingTypes() const;
    ActionConfigState* currentConfigState() const;
    bool canSave() const;
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    // True when the mapping was stored and bound.
    bool save();
    void deleteMapping();
    void cancel();
    void testAction();

    MediaControlConfigState& mediaControlConfig() const { return *mediaControl_; }
    SystemSettingConfigState& systemSettingConfig() const { return *systemSetting_; }
    OpenApplicationConfigState& openAppConfig() const { return *openApp_; }
    PastePresetTextConfigState& pasteTextConfig() const { return *pasteText_; }
    CustomScriptConfigState& customScriptConfig() const { return *customScript_; }
    ShortcutsConfigState& shortcutsConfig() const { return *shortcuts_; }

    SettingsMenuField* typeField() const { return typeField_; }
    KeyboardTriggerRecorderField* recorder() const { return recorder_; }
    QWidget* editor() const { return editor_; }
    SettingsSmallButton* saveButton() const { return saveButton_; }
    SettingsSmallButton* deleteButton() const { return deleteButton_; }
    SettingsSmallButton* testButton() const { return testButton_; }
    QLabel* conflictLabel() const { return conflictLabel_; }
    QLabel* errorLabel() const { return errorLabel_; }
    // Why the recorded combination cannot fire in this session, when that is known.
    QLabel* problemLabel() const { return problemLabel_; }

private:
    QWidget* buildContent();
    QWidget* buildFooter();
    void rebuildTypeMenu();
    void rebuildEditor();
    void refresh();
    void loadMappingIfNeeded();
    void markDirtyIfTracking();
    void finish();
    void rebindFormerSharers(const ActionMapping& former);
    QCoro::Task<void> runTest();

    KeyboardPageServices& services_;
    SettingsDraftCoordinator& drafts_;
    Inputs inputs_;
    ActionType selectedType_;
    std::optional<KeyboardTriggerSelection> triggerSelection_;
    bool hasLoadedMapping_ = false;
    bool isTrackingChanges_ = false;
    std::optional<QString> errorMessage_;

    MediaControlConfigState* mediaControl_;
    SystemSettingConfigState* systemSetting_;
    OpenApplicationConfigState* openApp_;
    PastePresetTextConfigState* pasteText_;
    CustomScriptConfigState* customScript_;
    ShortcutsConfigState* shortcuts_;

    SettingsMenuField* typeField_ = nullptr;
    QBoxLayout* editorLayout_ = nullptr;
    QWidget* editor_ = nullptr;
    KeyboardTriggerRecorderField* recorder_ = nullptr;
    SettingsSmallButton* testButton_ = nullptr;
    SettingsSmallButton* saveButton_ = nullptr;
    SettingsSmallButton* deleteButton_ = nullptr;
    QLabel* conflictLabel_ = nullptr;
    QLabel* problemLabel_ = nullptr;
    QLabel* errorLabel_ = nullptr;
};

} // namespace velmora
