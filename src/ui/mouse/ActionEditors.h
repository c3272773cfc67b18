#pragma once

#include "actions/ScriptTemplate.h"
#include "actions/SystemSettingType.h"
#include "core/ApplicationChoices.h"
#include "ui/kit/SettingsFields.h"

#include <QAbstractButton>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class ApplicationChooserField;
class UserDefaults;

// What the action editors ask of the desktop; the Mouse page's services answer both.
class ActionEditorChoices {
public:
    virtual ~ActionEditorChoices() = default;
    // Where the editors keep what the user acknowledged once (the script risk warning).
    virtual UserDefaults& editorDefaults();
    // The applications the Open Application editor offers: the running and the installed ones.
    virtual std::vector<ApplicationChoice> launchableApplications() = 0;
    // The user's Shortcuts; throws when they cannot be listed.
    virtual QCoro::Task<QStringList> listShortcuts() = 0;
    // Why this session cannot carry the system action out (shown disabled with it); nothing when it can.
    virtual std::optional<QString> systemActionUnavailableReason(SystemSettingType type) = 0;
    // Why the user's Shortcuts cannot be run here (no Shortcuts tool); nothing when they can.
    virtual std::optional<QString> shortcutsUnavailableReason() = 0;
};

// The Open Application editor: the chosen application with its icon, in the application chooser. A
// choice is stored as the application's desktop entry, or as its id when none is installed.
class OpenApplicationPicker final : public QWidget {
    Q_OBJECT
public:
    OpenApplicationPicker(const QString& appPath, const QString& appName, ActionEditorChoices& choices,
                          std::function<void(const QString& path, const QString& name)> onSelect,
                          QWidget* parent = nullptr);
    ApplicationChooserField* field() const { return field_; }

private:
    ApplicationChooserField* field_ = nullptr;
};

// A menu field of the user's Shortcuts, read once in the background the first time it is shown.
class ShortcutsPickerView final : public SettingsMenuField {
    Q_OBJECT
public:
    ShortcutsPickerView(QString shortcutName, std::function<void(const QString&)> onSelect,
                        ActionEditorChoices& choices, QWidget* parent = nullptr);
    void loadShortcutsIfNeeded();
    // What the owner holds now; the field and the check mark follow it.
    void setShortcutName(const QString& name);
    bool isLoading() const { return loading_; }
    bool hasLoaded() const { return loaded_; }
    const QStringList& shortcuts() const { return shortcuts_; }
    QString fieldText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<void> load();
    void rebuild();

    QString shortcutName_;
    std::function<void(const QString&)> onSelect_;
    ActionEditorChoices& choices_;
    bool loading_ = false;
    bool loaded_ = false;
    QStringList shortcuts_;
};

// The custom script editor: a name, the script, and built-in templates. The script and the templates
// stay locked behind a warning until the user dismisses it once; the dismissal is kept under
// "hasAcknowledgedScriptRisk" and unlocks every open script editor at once. `onChange` hears every
// edit (typed, or a template's name and body).
class CustomScriptEditor final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* acknowledgedKey = "hasAcknowledgedScriptRisk";

    CustomScriptEditor(const QString& scriptName, const QString& scriptContent, UserDefaults& defaults,
                       std::function<void(const QString& name, const QString& content)> onChange,
                       QWidget* parent = nullptr);

    QLineEdit* nameEdit() const { return name_; }
    QPlainTextEdit* contentEdit() const { return content_; }
    QAbstractButton* templatesButton() const { return templates_; }
    // The warning over the locked script; hidden once acknowledged.
    QWidget* riskBanner() const { return banner_; }
    QAbstractButton* dismissButton() const { return dismiss_; }
    bool isLocked() const;
    // Fills both fields from a template, replacing what they held.
    void applyTemplate(ScriptTemplate scriptTemplate);

private:
    void refreshLock();
    void emitChange();

    UserDefaults& defaults_;
    std::function<void(const QString&, const QString&)> onChange_;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* content_ = nullptr;
    QAbstractButton* templates_ = nullptr;
    QWidget* banner_ = nullptr;
    QAbstractButton* dismiss_ = nullptr;
    bool applying_ = false;
    bool hasTemplates_ = false; // this session can run at least one template
};

} // namespace velmora
