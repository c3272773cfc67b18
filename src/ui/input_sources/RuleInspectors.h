#pragma once

#include "core/ApplicationChoices.h"
#include "core/entities/AppInputMapping.h"
#include "core/entities/WebInputMapping.h"
#include "input_sources/InputSourceService.h"
#include "ui/kit/ApplicationChooserField.h"
#include "ui/kit/SettingsFields.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace velmora {

class AppIconView;
class InputSourcesPageServices;
class SettingsDraftCoordinator;
class SettingsSmallButton;

// The input-source menu field of both rule inspectors: the chosen source's name ("Unavailable" when
// none is installed with the id), disabled while no source is installed.
class RuleInspectorSourcePicker final : public SettingsMenuField {
    Q_OBJECT
public:
    RuleInspectorSourcePicker(const std::vector<SourceProperty>& sources, const QString& sourceID,
                              std::function<void(const QString&)> onChoose, QWidget* parent = nullptr);
    static QString shownName(const std::vector<SourceProperty>& sources, const QString& sourceID);
};

// What both rule inspectors share: the draft flags, the transaction of a save or delete, the messages
// below the fields and the footer.
class RuleInspectorBase : public QWidget {
    Q_OBJECT
public:
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    SettingsSmallButton* saveButton() const { return saveButton_; }
    SettingsSmallButton* deleteButton() const { return deleteButton_; }
    SettingsSmallButton* cancelButton() const { return cancelButton_; }
    QString sourceID() const { return sourceID_; }
    bool isDuplicateShown() const;

    void save();
    void deleteRule();
    void cancel();

protected:
    RuleInspectorBase(InputSourcesPageServices& services, SettingsDraftCoordinator& drafts,
                      std::vector<SourceProperty> sources, std::function<void()> onClose, QWidget* parent);
    // Builds the panel around the subclass's first fields; call once from the subclass's constructor.
    void assemble(const QString& title, const QString& subtitle, QWidget* leadingFields,
                  const QString& duplicateText, bool hasRule);
    void markDirty();
    void refreshState();
    virtual bool hasDuplicateRule() const = 0;
    virtual bool canSave() const = 0;
    // Writes the inspector's values into the context (inserting or updating); throws StoreError.
    virtual void writeRecord() = 0;
    virtual void removeRecord() = 0;

    InputSourcesPageServices& services_;
    SettingsDraftCoordinator& drafts_;
    std::vector<SourceProperty> sources_;
    QString sourceID_;

private:
    void commit(const std::function<void()>& change);

    std::function<void()> onClose_;
    std::optional<QString> errorMessage_;
    QLabel* duplicateLabel_ = nullptr;
    QWidget* duplicateRow_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    SettingsSmallButton* saveButton_ = nullptr;
    SettingsSmallButton* deleteButton_ = nullptr;
    SettingsSmallButton* cancelButton_ = nullptr;
};

// Initial source of an editor: the rule's own id (an empty one included), else the first source's.
QString initialRuleSourceID(const std::optional<QString>& stored, const std::vector<SourceProperty>& sources);

// Creates, edits or deletes the rule that selects a source while an application is frontmost.
class AppRuleInspector final : public RuleInspectorBase {
    Q_OBJECT
public:
    AppRuleInspector(InputSourcesPageServices& services, SettingsDraftCoordinator& drafts,
                     std::optional<AppInputMapping> rule, std::vector<AppInputMapping> allRules,
                     std::vector<SourceProperty> sources, std::function<void()> onClose,
                     QWidget* parent = nullptr);

    QString appName() const { return appName_; }
    QString bundleID() const { return bundleID_; }
    // The chooser's and the picker's actions.
    void chooseApplication(const ApplicationChoice& choice);
    void chooseSource(const QString& sourceID);
    bool hasDuplicateRule() const override;

private:
    bool canSave() const override;
    void writeRecord() override;
    void removeRecord() override;
    void rebuildChooser();

    std::optional<AppInputMapping> rule_;
    std::vector<AppInputMapping> allRules_;
    QString appName_;
    QString bundleID_;
    QString entryPath_;
    QWidget* chooserHolder_ = nullptr;
    QWidget* chooser_ = nullptr;
};

// Creates, edits or deletes the rule that selects a source while the browser shows a website.
class WebRuleInspector final : public RuleInspectorBase {
    Q_OBJECT
public:
    WebRuleInspector(InputSourcesPageServices& services, SettingsDraftCoordinator& drafts,
                     std::optional<WebInputMapping> rule, std::vector<WebInputMapping> allRules,
                     std::vector<SourceProperty> sources, std::function<void()> onClose,
                     QWidget* parent = nullptr);

    QLineEdit* domainField() const { return field_; }
    QString domain() const { return domain_; }
    void chooseSource(const QString& sourceID);
    bool hasDuplicateRule() const override;

private:
    bool canSave() const override;
    void writeRecord() override;
    void removeRecord() override;

    std::optional<WebInputMapping> rule_;
    std::vector<WebInputMapping> allRules_;
    QString domain_;
    QLineEdit* field_ = nullptr;
};

} // namespace velmora
