#pragma once

#include "core/entities/ActionMapping.h"
#include "ui/keyboard/KeyboardShortcutCategory.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

namespace velmora {

class InspectorPresentation;
class KeyboardShortcutRow;
class KeyboardPageServices;
class KeyboardShortcutInspector;
class SettingsDraftCoordinator;

// The Keyboard page: the user's keyboard and special-key shortcuts by category, the overview of their
// state and conflicts, and the inspector that creates and edits them. The page itself writes nothing
// but the master switch; it follows the store through its saves.
class KeyboardView final : public QWidget {
    Q_OBJECT
public:
    KeyboardView(KeyboardPageServices& services, SettingsDraftCoordinator& drafts, QWidget* parent = nullptr);
    ~KeyboardView() override;

    KeyboardShortcutCategory category() const { return category_; }
    const std::vector<ActionMapping>& listedMappings() const { return mappings_; }
    std::optional<ActionMapping> selectedMapping() const;
    bool isCreating() const { return isCreating_; }
    // "new-<category>", the selected mapping's identity, or nothing (the overview).
    std::optional<QString> inspectorSelectionKey() const;
    // The open inspector; null while the overview shows.
    KeyboardShortcutInspector* inspector() const;

    void selectCategory(KeyboardShortcutCategory category);
    void beginCreating();
    void selectMapping(const ActionMapping& mapping);
    void closeInspector();
    void resumeShortcuts();

private:
    void reload();
    void refresh();
    void scheduleRefresh();
    void refreshHotKeyProblems();
    KeyboardShortcutRow* makeRow(const ActionMapping& mapping);
    QWidget* buildContext();
    QWidget* buildContent();
    QWidget* buildOverview();
    QWidget* makeOverview();
    QWidget* buildInspector();

    KeyboardPageServices& services_;
    SettingsDraftCoordinator& drafts_;
    KeyboardShortcutCategory category_ = KeyboardShortcutCategory::all;
    std::optional<ObjectID> selectedMappingID_;
    bool isCreating_ = false;
    bool refreshQueued_ = false;
    std::vector<ActionMapping> mappings_;
    QWidget* contextHolder_ = nullptr;
    QWidget* contentHolder_ = nullptr;
    QWidget* context_ = nullptr;
    QWidget* content_ = nullptr;
    InspectorPresentation* presentation_ = nullptr;
    QPointer<QWidget> overviewHolder_;
    QWidget* overview_ = nullptr;
};

} // namespace velmora
