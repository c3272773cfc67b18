#pragma once

#include "core/entities/ActionMapping.h"
#include "core/entities/AppInputMapping.h"
#include "core/entities/WebInputMapping.h"
#include "ui/input_sources/InputSourcesVocabulary.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace velmora {

class InputSourcesPageServices;
class InspectorPresentation;
class SettingsDraftCoordinator;

// The Input Sources page: the installed sources and their state, automatic switching, and the direct
// shortcuts, application rules and website rules that choose a source. The lists follow the store and
// the desktop's source-change notices by themselves.
class InputSourcesPage final : public QWidget {
    Q_OBJECT
public:
    InputSourcesPage(InputSourcesPageServices& services, SettingsDraftCoordinator& drafts,
                     QWidget* parent = nullptr);

    InputSourcesCategory category() const { return category_; }
    const std::optional<InputSourcesInspectorSelection>& selection() const { return selection_; }
    const std::vector<SourceProperty>& sources() const { return sources_; }
    const std::optional<QString>& currentSourceID() const { return currentSourceID_; }

    // A different category closes the editor and clears the draft flags; the same one does nothing.
    void selectCategory(InputSourcesCategory category);
    // Opening what is already open does nothing; anything else replaces the editor without asking.
    void openInspector(const InputSourcesInspectorSelection& selection);
    void closeInspector();
    // The "Add" button of the rule categories.
    void addRule();
    void reloadSources();
    void reloadCurrentSource();
    // The stored records, newest first.
    std::vector<AppInputMapping> appRules() const;
    std::vector<WebInputMapping> webRules() const;
    std::vector<ActionMapping> sourceShortcuts() const;

    QWidget* inspectorView() const;

private:
    void refresh();
    void presentSelection();
    void rebuildOverviewLater();
    void storeChanged();
    bool selectionExists() const;
    QWidget* buildContext();
    QWidget* buildContent();
    QWidget* buildInspectorDetail();
    QWidget* overviewList();
    QWidget* shortcutsList();
    QWidget* appRulesList();
    QWidget* webRulesList();
    QWidget* ruleRow(const InputSourcesInspectorSelection& value, QWidget* icon, const QString& title,
                     const std::optional<QString>& sourceID, const QString& objectName);
    std::optional<QString> ruleProblem(const std::optional<QString>& sourceID, bool website);

    InputSourcesPageServices& services_;
    SettingsDraftCoordinator& drafts_;
    InputSourcesCategory category_ = InputSourcesCategory::overview;
    std::optional<InputSourcesInspectorSelection> selection_;
    std::vector<SourceProperty> sources_;
    std::optional<QString> currentSourceID_;
    QWidget* contextHolder_ = nullptr;
    QWidget* contentHolder_ = nullptr;
    QWidget* context_ = nullptr;
    QWidget* content_ = nullptr;
    InspectorPresentation* inspector_ = nullptr;
};

} // namespace velmora
