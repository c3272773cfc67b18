/*
 * Builds the keyboard settings page: a category column, a list of mappings and an area that shows
 * either an overview or the inspector. Its state is category_, selectedMappingID_ and isCreating_,
 * together with mappings_, the list last read from the store. User actions change that state and
 * call scheduleRefresh(), whose queued turn reads the store again and rebuilds the columns from
 * the state. Store saves, remote changes and status changes take the same route. Changed hot-key
 * problems take a shorter one, refreshHotKeyProblems(), which swaps single rows without reading
 * the store.
 */
#include "ui/keyboard/KeyboardView.h"

#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "ui/keyboard/KeyboardPageServices.h"
#include "ui/keyboard/KeyboardPageViews.h"
#include "ui/keyboard/KeyboardShortcutInspector.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsWorkspaceLayout.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLayout>
#include <QMetaObject>
#include <QScrollArea>

#include <algorithm>

namespace velmora {

KeyboardView::KeyboardView(KeyboardPageServices& services, SettingsDraftCoordinator& drafts, QWidget* parent)
    : QWidget(parent), services_(services), drafts_(drafts) {
    setObjectName(QStringLiteral("keyboardPage"));
    contextHolder_ = new QWidget();
    contentHolder_ = new QWidget();
    // Each holder gets its layout once and stays in place; refresh() swaps the column inside it.
    for (QWidget* holder : {contextHolder_, contentHolder_})
        vbox(holder, 0);
    // The inspector callback ignores the key it is given and reads isCreating_ and the selection
    // instead, so those fields must be set before setSelection() is called.
    presentation_ = new InspectorPresentation([this] { return buildOverview(); },
                                              [this](const QString&) { return buildInspector(); });
    vbox(this, 0)->addWidget(new SettingsWorkspaceLayout(contextHolder_, contentHolder_, presentation_));
    StoreContext& context = services_.context();
    connect(&context, &StoreContext::didSave, this, [this] { scheduleRefresh(); });
    connect(&context, &StoreContext::remoteChange, this, [this] { scheduleRefresh(); });
    connect(&services_, &KeyboardPageServices::statusChanged, this, [this] { scheduleRefresh(); });
    connect(&services_, &KeyboardPageServices::hotKeyProblemsChanged, this,
            &KeyboardView::refreshHotKeyProblems);
    // The order matters: the columns and the inspector are built from mappings_.
    reload();
    refresh();
}

KeyboardView::~KeyboardView() = default;

void KeyboardView::reload() {
    try {
        mappings_ = KeyboardShortcutLists::listed(services_.context().fetch<ActionMapping>());
    } catch (const Error& error) {
        logError(QStringLiteral("Keyboard shortcuts could not be read: ") + error.localizedDescription());
        // An unreadable store gives an empty page rather than old rows. With no mapping to find,
        // selectedMapping() is empty too, so an inspector open on one gives way to the overview.
        mappings_.clear();
    }
}

// Searches all mappings, not just the current category, so a conflict opened from the overview can
// belong to another category. A selected mapping that has since been deleted gives nothing, which
// brings back the overview.
std::optional<ActionMapping> KeyboardView::selectedMapping() const {
    if (!selectedMappingID_) return std::nullopt;
    for (const auto& mapping : mappings_)
        if (mapping.objectID == *selectedMappingID_) return mapping;
    return std::nullopt;
}

std::optional<QString> KeyboardView::inspectorSelectionKey() const {
    // A new shortcut has no object id yet, so its key is made from the category; existing mappings
    // use their id.
    if (isCreating_) return QStringLiteral("new-") + toString(category_);
    if (const auto mapping = selectedMapping()) return mapping->objectID.toString();
    return std::nullopt;
}

KeyboardShortcutInspector* KeyboardView::inspector() const {
    return qobject_cast<KeyboardShortcutInspector*>(presentation_->currentView());
}

// Every change of what is shown happens on a later turn: the click that caused it may come from a view
// the change replaces.
void KeyboardView::scheduleRefresh() {
    // Several requests in one turn become one refresh: a save that also closes the inspector can
    // ask twice, through didSave and closeInspector(), yet the page is rebuilt once.
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so a request made during reload() or refresh() queues
            // another turn instead of being lost.
            refreshQueued_ = false;
            reload();
            refresh();
        },
        Qt::QueuedConnection);
}

void KeyboardView::refresh() {
    replaceColumnView(context_, contextHolder_, buildContext());
    replaceColumnView(content_, contentHolder_, buildContent());
    const auto key = inspectorSelectionKey();
    // No inspector is wanted and none is shown, so the overview's holder stays and its content is
    // replaced. Otherwise the presentation gets the key, which is empty when an open inspector has
    // to close.
    if (!key && !presentation_->selection() && overviewHolder_) {
        // The overview again, with what changed (a resume, a saved shortcut, a permission).
        replaceColumnView(overview_, overviewHolder_, makeOverview());
    } else {
        presentation_->setSelection(key);
    }
}

void KeyboardView::selectCategory(KeyboardShortcutCategory category) {
    if (category == category_) return;
    // Drafts are cleared at once, while the columns and the inspector change only in the queued
    // refresh.
    drafts_.clear();
    category_ = category;
    selectedMappingID_.reset();
    isCreating_ = false;
    scheduleRefresh();
}

void KeyboardView::beginCreating() {
    drafts_.clear();
    selectedMappingID_.reset();
    isCreating_ = true;
    scheduleRefresh();
}

void KeyboardView::selectMapping(const ActionMapping& mapping) {
    // Clicking the row that is already open must not clear the drafts being edited there.
    if (selectedMappingID_ == mapping.objectID && !isCreating_) return;
    drafts_.clear();
    selectedMappingID_ = mapping.objectID;
    isCreating_ = false;
    scheduleRefresh();
}

void KeyboardView::closeInspector() {
    selectedMappingID_.reset();
    isCreating_ = false;
    scheduleRefresh();
}

void KeyboardView::resumeShortcuts() {
    services_.setMasterSwitchOn(true);
    scheduleRefresh();
}

QWidget* KeyboardView::buildContext() {
    const auto [column, layout, rowLayout] =
        makeSettingsCategoryColumn(tr("Keyboard"), tr("Assign keyboard shortcuts to your favorite actions."),
                                   tr("LIBRARY"), QMargins(16, 0, 16, 7));
    for (auto category : allKeyboardShortcutCategories) {
        // Counts come from the full list, not the filtered one, so the badges do not depend on
        // which category is selected.
        const qint64 count = category == KeyboardShortcutCategory::all
                                 ? qint64(mappings_.size())
                                 : qint64(KeyboardShortcutLists::inCategory(mappings_, category).size());
        auto* row = new SettingsCategoryNavigationRow(
            title(category), subtitle(category), category == category_,
            [this, category] { selectCategory(category); },
            new SettingsCountBadge(count, category == category_));
        row->setObjectName(QStringLiteral("category-") + toString(category));
        rowLayout->addWidget(row);
    }
    layout->addStretch(1);
    const bool on = services_.isMasterSwitchOn();
    const bool granted = services_.accessibilityGranted();
    const auto serviceProblem = services_.hotKeyServiceProblem();
    // Being switched off outranks a service problem in the title and a missing permission in the
    // tone. The line below the title is chosen separately: switched off, without permission and
    // with no service problem, the card reads "Shortcuts paused" over "Permission required" in the
    // paused tone.
    const QString statusTitle = !on              ? tr("Shortcuts paused")
                                : serviceProblem ? tr("Shortcuts unavailable")
                                                 : tr("%n shortcuts active", nullptr,
                                                      int(KeyboardShortcutLists::activeCount(mappings_)));
    auto* card = new SettingsSummaryCard(
        statusTitle,
        serviceProblem ? *serviceProblem
        : granted      ? tr("Global shortcuts ready")
                       : QCoreApplication::translate("velmora::GeneralPage", "Permission required"),
        !on                          ? SettingsStatusTone::paused
        : granted && !serviceProblem ? SettingsStatusTone::ready
                                     : SettingsStatusTone::warning);
    card->setObjectName(QStringLiteral("keyboardStatusCard"));
    card->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(card);
    return column;
}

QWidget* KeyboardView::buildContent() {
    auto* add = new SettingsSmallButton(tr("Add"), SettingsSmallButtonKind::primary);
    add->setObjectName(QStringLiteral("addShortcut"));
    connect(add, &QAbstractButton::clicked, this, &KeyboardView::beginCreating);
    auto* header = new SettingsPanelHeader(title(category_), tr("Actions and shortcuts"),
                                           SettingsPanelHeaderStyle::primary, add);
    // For the category `all` this list only decides whether the empty state is shown; the sections
    // below make their own selections.
    const auto filtered = KeyboardShortcutLists::filtered(mappings_, category_);
    if (filtered.empty()) {
        auto* addFirst =
            new SettingsSmallButton(tr("Add Keyboard Shortcut"), SettingsSmallButtonKind::secondary);
        addFirst->setObjectName(QStringLiteral("addFirstShortcut"));
        connect(addFirst, &QAbstractButton::clicked, this, &KeyboardView::beginCreating);
        auto* empty = new SettingsEmptyState(QStringLiteral("keyboard.badge.ellipsis"),
                                             tr("No shortcuts in this category"), std::nullopt,
                                             SettingsEmptyState::Style::page, addFirst);
        empty->setObjectName(QStringLiteral("emptyCategory"));
        return new SettingsContentColumn(header, empty);
    }
    auto* list = new SettingsList();
    auto addSection = [&](const QString& sectionTitle, const std::vector<ActionMapping>& rows) {
        if (rows.empty()) return;
        auto* section = new SettingsListSection(sectionTitle);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Dividers go between rows, so three rows get two and the first has none above it.
            if (i > 0) {
                auto* divider = new HairlineDivider();
                divider->setContentsMargins(15, 0, 15, 0);
                section->addRow(divider);
            }
            section->addRow(makeRow(rows[i]));
        }
        list->addWidget(section);
    };
    if (category_ == KeyboardShortcutCategory::all) {
        for (auto category : {KeyboardShortcutCategory::mediaAndSystem,
                              KeyboardShortcutCategory::appsAndContent, KeyboardShortcutCategory::automation})
            addSection(title(category).toUpper(), KeyboardShortcutLists::inCategory(mappings_, category));
        addSection(tr("OTHER"), KeyboardShortcutLists::others(mappings_));
    } else {
        addSection(title(category_).toUpper(), filtered);
    }
    return new SettingsContentColumn(header, makeVerticalScroll(list));
}

// The click handler keeps its own copy of the mapping, because reload() replaces mappings_ while
// the row is still on screen.
KeyboardShortcutRow* KeyboardView::makeRow(const ActionMapping& mapping) {
    return new KeyboardShortcutRow(mapping, selectedMappingID_ == mapping.objectID,
                                   shortcutProblem(mapping, services_),
                                   [this, mapping] { selectMapping(mapping); });
}

// The desktop's later answer: only the rows whose reason changed are replaced (the list keeps its
// scroll position), and the overview, which counts them, is drawn again. The open inspector follows
// the same signal itself.
void KeyboardView::refreshHotKeyProblems() {
    if (content_)
        for (KeyboardShortcutRow* row : content_->findChildren<KeyboardShortcutRow*>()) {
            // Rows are matched by object name, which objectNameFor() derives from the mapping; a
            // row with no match is left for the next full refresh.
            const auto mapping =
                std::find_if(mappings_.begin(), mappings_.end(), [&](const ActionMapping& m) {
                    return KeyboardShortcutRow::objectNameFor(m) == row->objectName();
                });
            if (mapping == mappings_.end() || shortcutProblem(*mapping, services_) == row->problem())
                continue;
            QLayout* layout = row->parentWidget() ? row->parentWidget()->layout() : nullptr;
            if (!layout) continue;
            auto* replacement = makeRow(*mapping);
            // replaceWidget() hands back the old layout item, which the caller owns, so it is
            // deleted here. The row widget itself is not deleted with it.
            delete layout->replaceWidget(row, replacement);
            // Deletion waits for the event loop, so the row is hidden at once; it has left the
            // layout but is still a child of the same parent and would stay visible.
            row->hide();
            row->deleteLater();
        }
    if (!inspectorSelectionKey() && !presentation_->selection() && overviewHolder_)
        replaceColumnView(overview_, overviewHolder_, makeOverview());
}

QWidget* KeyboardView::buildOverview() {
    auto* holder = new QWidget();
    vbox(holder, 0);
    overviewHolder_ = holder;
    // overview_ may still refer to the content of an earlier holder, which must not be treated as
    // a child of this one.
    overview_ = nullptr;
    replaceColumnView(overview_, holder, makeOverview());
    return holder;
}

QWidget* KeyboardView::makeOverview() {
    KeyboardShortcutOverview::Inputs inputs;
    inputs.mappings = mappings_;
    inputs.accessibilityEnabled = services_.accessibilityGranted();
    inputs.appSwitchOn = services_.isMasterSwitchOn();
    inputs.onResume = [this] { resumeShortcuts(); };
    inputs.onOpenAccessibility = [this] { services_.openAccessibilitySettings(); };
    inputs.onReviewConflict = [this](const ActionMapping& mapping) { selectMapping(mapping); };
    return new KeyboardShortcutOverview(std::move(inputs), services_);
}

QWidget* KeyboardView::buildInspector() {
    KeyboardShortcutInspector::Inputs inputs;
    // An empty mapping tells the inspector to create one. isCreating_ is tested first, in the same
    // order as in inspectorSelectionKey(), so the key and the content agree.
    inputs.mapping = isCreating_ ? std::nullopt : selectedMapping();
    inputs.allMappings = mappings_;
    inputs.initialType = defaultType(category_);
    inputs.onClose = [this] { closeInspector(); };
    return new KeyboardShortcutInspector(services_, drafts_, std::move(inputs));
}

} // namespace velmora
