#pragma once

#include "core/entities/ActionMapping.h"
#include "input_sources/InputSourceService.h"
#include "ui/input_sources/InputSourcesVocabulary.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class InputSourcesPageServices;
class KeyboardTriggerRecorderField;
class SettingsDraftCoordinator;
class SettingsSmallButton;

// Binds one key combination, or one special key of a keyboard, to one installed source, so that pressing
// it anywhere selects that source; the stored record and the dispatcher's registration stay in step on
// every path.
class InputSourceShortcutInspector final : public QWidget {
    Q_OBJECT
public:
    InputSourceShortcutInspector(InputSourcesPageServices& services, SettingsDraftCoordinator& drafts,
                                 SourceProperty source, std::optional<ActionMapping> mapping,
                                 std::vector<ActionMapping> allMappings, std::function<void()> onClose,
                                 QWidget* parent = nullptr);

    const std::optional<SourceShortcutTrigger>& trigger() const { return trigger_; }
    // The recorder's write.
    void setTrigger(std::optional<SourceShortcutTrigger> trigger);
    // The first other input-source shortcut that uses the recorded trigger.
    std::optional<ActionMapping> conflictingMapping() const;
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    KeyboardTriggerRecorderField* recorder() const { return recorder_; }
    SettingsSmallButton* saveButton() const { return saveButton_; }
    SettingsSmallButton* clearButton() const { return clearButton_; }

    void save();
    void clearShortcut();
    void cancel();

private:
    void refreshState();
    void finish();
    void fail(const QString& message);
    void rebindFormerSharers(const ActionMapping& former);

    InputSourcesPageServices& services_;
    SettingsDraftCoordinator& drafts_;
    SourceProperty source_;
    std::optional<ActionMapping> mapping_;
    std::vector<ActionMapping> allMappings_;
    std::function<void()> onClose_;
    std::optional<SourceShortcutTrigger> trigger_;
    std::optional<QString> errorMessage_;
    KeyboardTriggerRecorderField* recorder_ = nullptr;
    QWidget* conflictRow_ = nullptr;
    QWidget* errorLabel_ = nullptr;
    SettingsSmallButton* saveButton_ = nullptr;
    SettingsSmallButton* clearButton_ = nullptr;
};

} // namespace velmora
