#pragma once

#include "actions/MediaControlAction.h"
#include "actions/SystemSettingType.h"

#include <QWidget>

#include <set>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

namespace velmora {

class ActionEditorChoices;
class MediaControlConfigState;
class PastePresetTextConfigState;
class SettingsMenuField;
class SystemSettingConfigState;
class ThemedLabel;

// The media control menu, without the controls other shortcuts already perform.
class MediaControlConfigView final : public QWidget {
    Q_OBJECT
public:
    MediaControlConfigView(MediaControlConfigState& state, std::set<MediaControlType> existingTypes,
                           QWidget* parent = nullptr);
    std::vector<MediaControlType> availableTypes() const;
    SettingsMenuField* field() const { return field_; }
    // A control another shortcut performs is replaced by the first free one.
    void adjustSelectionOnAppear();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    MediaControlConfigState& state_;
    std::set<MediaControlType> existing_;
    SettingsMenuField* field_ = nullptr;
};

// The system action menu by category, without the actions other shortcuts already perform and those
// a key never runs (trash, Space switches, trackpad steps, terminal here). Actions this desktop
// cannot carry out are shown disabled with the reason.
class SystemSettingConfigView final : public QWidget {
    Q_OBJECT
public:
    SystemSettingConfigView(SystemSettingConfigState& state, std::set<SystemSettingType> existingTypes,
                            ActionEditorChoices& choices, QWidget* parent = nullptr);
    static bool isNeverOffered(SystemSettingType type);
    std::vector<SystemSettingType> availableTypes() const;
    std::vector<std::pair<ActionCategory, std::vector<SystemSettingType>>> groupedAvailableTypes() const;
    std::optional<SystemSettingType> firstAvailableType() const;
    SettingsMenuField* field() const { return field_; }
    // Nothing chosen, or a choice no longer offered: the first offered one.
    void repairSelection();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    SystemSettingConfigState& state_;
    std::set<SystemSettingType> existing_;
    ActionEditorChoices& choices_;
    SettingsMenuField* field_ = nullptr;
    ThemedLabel* note_ = nullptr;
};

// A name and the text to paste, written to the state as typed.
class PastePresetTextConfigView final : public QWidget {
    Q_OBJECT
public:
    explicit PastePresetTextConfigView(PastePresetTextConfigState& state, QWidget* parent = nullptr);
    QLineEdit* nameEdit() const { return name_; }
    QPlainTextEdit* contentEdit() const { return content_; }

private:
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* content_ = nullptr;
};

} // namespace velmora
