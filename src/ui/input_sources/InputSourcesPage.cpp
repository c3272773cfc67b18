/*
 * Builds a settings page of three panes: a category column with a status card, a list for the
 * chosen category, and an inspector that shows either the global settings panel or one editor. The
 * two columns are thrown away and built again from the store, the settings and the cached source
 * list whenever one of these changes, so no row is updated in place. What is open is held in
 * selection_, which both the row highlighting and the inspector's detail builder read, so it has
 * to be set before either is rebuilt. Columns are replaced at once, while after construction the
 * inspector is replaced on a later turn of the event loop, because the call often comes from a
 * widget inside it. Store failures are logged and shown as empty lists.
 */
#include "ui/input_sources/InputSourcesPage.h"

#include "core/AppLog.h"
#include "core/SettingsStore.h"
#include "core/StoreContext.h"
#include "ui/input_sources/InputSourceShortcutInspector.h"
#include "ui/input_sources/InputSourcesGlyphs.h"
#include "ui/input_sources/InputSourcesPageServices.h"
#include "ui/input_sources/InputSourcesPanels.h"
#include "ui/input_sources/RuleInspectors.h"
#include "ui/kit/AppIconThumbnailCache.h"
#include "ui/kit/AppIconView.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/kit/SettingsSymbol.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsWorkspaceLayout.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace velmora {

namespace {

// A symbol on a 26 px rounded tile.
QWidget* iconTile(const QString& symbol) {
    return new InputSourcesGlyph(symbol, 26, SystemColor::label, true);
}

// The line sits in a holder so that it can be inset by 15 px on both sides while the row itself
// keeps the full width.
QWidget* separator() {
    auto* holder = new QWidget();
    auto* layout = hbox(holder, 0);
    layout->setContentsMargins(15, 0, 15, 0);
    layout->addWidget(new HairlineDivider());
    return holder;
}

// Used where a section would otherwise be empty. It is a plain unselected row, so it has no click
// action.
QWidget* noteRow(const QString& text) {
    return new SettingsListRow(false, new ThemedLabel(text, FontRole::detail, SystemColor::secondaryLabel));
}

// Rows without a creation date compare as an invalid QDateTime, which sorts before valid ones, so
// in this descending order they end up last. The sort is stable: rows with equal or missing dates
// keep the order in which the store returned them, and the list does not shuffle between
// refreshes.
template <class Row> void newestFirst(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.createdAt.value_or(QDateTime()) > b.createdAt.value_or(QDateTime());
    });
}

// Only an application decision names its cause here; a website or default switch gets the plain
// title and leaves the cause to activityReason(). Free functions have no tr(), so the page's
// translation context is spelled out. Both arguments go into one arg() call, which fills the
// places in a single pass: an application whose name contains "%2" is not substituted a second
// time. "Mail" and "French" give "Mail switched to French".
QString activityTitle(const InputSourceSwitchActivity& activity, const QString& source) {
    if (const auto* app = std::get_if<InputSourceSwitchDecision::Application>(&activity.decision.reason))
        return QCoreApplication::translate("velmora::InputSourcesPage", "%1 switched to %2")
            .arg(app->name, source);
    // Reached for website rules and for the default source alike.
    return QCoreApplication::translate("velmora::InputSourcesPage", "Switched to %1").arg(source);
}

// The second line of an activity row, before its time. A website decision gives its domain and an
// application decision its name; whatever else the variant holds is reported as the default
// source.
QString activityReason(const InputSourceSwitchActivity& activity) {
    if (const auto* web = std::get_if<InputSourceSwitchDecision::Website>(&activity.decision.reason))
        return QCoreApplication::translate("velmora::InputSourcesPage", "Website rule \u00B7 %1")
            .arg(web->domain);
    if (const auto* app = std::get_if<InputSourceSwitchDecision::Application>(&activity.decision.reason))
        return QCoreApplication::translate("velmora::InputSourcesPage", "App rule \u00B7 %1").arg(app->name);
    return QCoreApplication::translate("velmora::InputSourcesPage", "Default source");
}

} // namespace

// The source list is read first, because the inspector's overview factory and both columns use it.
// The signal connections come after the inspector exists, since their handlers reach for
// inspector_.
InputSourcesPage::InputSourcesPage(InputSourcesPageServices& services, SettingsDraftCoordinator& drafts,
                                   QWidget* parent)
    : QWidget(parent), services_(services), drafts_(drafts) {
    setObjectName(QStringLiteral("inputSourcesPage"));
    sources_ = services_.inputSources().installedSources();
    currentSourceID_ = services_.inputSources().currentSourceID();
    contextHolder_ = new QWidget();
    contentHolder_ = new QWidget();
    for (QWidget* holder : {contextHolder_, contentHolder_})
        vbox(holder, 0);
    // The first factory builds the overview and the second the editor. The second ignores the key
    // it is given and reads selection_ instead, so selection_ must already hold the new value when
    // setSelection() is called.
    inspector_ = new InspectorPresentation(
        [this]() -> QWidget* { return new InputSourceSettingsPanel(services_, sources_); },
        [this](const QString&) { return buildInspectorDetail(); });
    inspector_->setObjectName(QStringLiteral("inputSourcesInspector"));
    presentSelection(); // the overview is built on a change of selection only: show it now
    vbox(this, 0)->addWidget(new SettingsWorkspaceLayout(contextHolder_, contentHolder_, inspector_));

    // Local saves and changes from elsewhere take the same path, so an editor's own save also
    // comes back through storeChanged().
    StoreContext& context = services_.context();
    connect(&context, &StoreContext::didSave, this, [this] { storeChanged(); });
    connect(&context, &StoreContext::remoteChange, this, [this] { storeChanged(); });
    // Permissions and the recent switches appear in different panes, so both the columns and the
    // overview panel have to be renewed.
    connect(&services_, &InputSourcesPageServices::changed, this, [this] {
        refresh();
        rebuildOverviewLater();
    });
    connect(&services_, &InputSourcesPageServices::sourcesChanged, this, &InputSourcesPage::reloadSources);
    connect(&services_, &InputSourcesPageServices::currentSourceChanged, this,
            &InputSourcesPage::reloadCurrentSource);
    // These two keys are the ones that the page displays: the default source in the badges and the
    // picker, the automatic switch in the status card and the toggle. Other settings cause no
    // rebuild.
    connect(&services_.settings(), &SettingsStore::settingChanged, this, [this](const QString& key) {
        if (key == QLatin1String("defaultSourceID") ||
            key == QLatin1String("automaticInputSourceSwitching")) {
            refresh();
            rebuildOverviewLater();
        }
    });
    refresh();
}

// Rebuilds both columns from current state and leaves the inspector alone, so an open editor keeps
// what was typed. Row highlighting is computed during the build, which is why each change of
// selection_ is followed by a call to this.
void InputSourcesPage::refresh() {
    replaceColumnView(context_, contextHolder_, buildContext());
    replaceColumnView(content_, contentHolder_, buildContent());
}

// Brings the inspector in line with selection_, which the caller has already changed.
void InputSourcesPage::presentSelection() {
    // The overview is rebuilt by leaving and re-entering the empty selection.
    if (!selection_) {
        // The key only has to differ from the empty selection. Should a detail be asked for in
        // between, buildInspectorDetail() finds selection_ unset and returns a blank widget.
        inspector_->setSelection(QStringLiteral("\x01"), false);
        inspector_->setSelection(std::nullopt, false);
        return;
    }
    inspector_->setSelection(selection_->key());
}

// The lists follow the store; an editor whose rule is gone (deleted elsewhere) gives way to an empty
// detail, later, since the store may have changed inside that editor's own save.
void InputSourcesPage::storeChanged() {
    // The lists can be replaced at once; only the inspector has to wait for the queued step.
    refresh();
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked when the queued call runs, not when it is posted, since the editor may have
            // been closed or changed by then. A selection that still exists is left alone, so a
            // save elsewhere does not disturb a half-finished edit.
            if (!selection_ || selectionExists()) return;
            // Leaving the selection and entering it again with the same key makes the inspector
            // build its detail anew. selection_ itself stays set; buildInspectorDetail() no longer
            // finds the rule and returns an empty widget.
            inspector_->setSelection(std::nullopt, false);
            inspector_->setSelection(selection_->key(), false);
        },
        Qt::QueuedConnection);
}

// Tells whether the open editor still has something to edit. Rules are looked up by objectID in a
// fresh fetch, so a rule that was renamed or given another source still counts as the same one.
bool InputSourcesPage::selectionExists() const {
    using Kind = InputSourcesInspectorSelection::Kind;
    if (!selection_) return false;
    switch (selection_->kind) {
    case Kind::appRule: {
        const auto rules = appRules();
        return std::any_of(rules.begin(), rules.end(), [&](const AppInputMapping& rule) {
            return rule.objectID == selection_->objectID;
        });
    }
    case Kind::webRule: {
        const auto rules = webRules();
        return std::any_of(rules.begin(), rules.end(), [&](const WebInputMapping& rule) {
            return rule.objectID == selection_->objectID;
        });
    }
    // A shortcut selection names an input source and not a stored record, so deleting the shortcut
    // does not end it. The two "new" kinds have no record yet, and treating them as gone would
    // discard an unsaved rule on each save elsewhere.
    case Kind::shortcut:
    case Kind::newAppRule:
    case Kind::newWebRule:
        return true;
    }
    return true;
}

// The panel may be running the very switch or menu that changed what it shows.
void InputSourcesPage::rebuildOverviewLater() {
    // selection_ is tested inside the queued call. If the user opens a rule between the notice and
    // this turn, the editor stays and the overview is built when it is next shown.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!selection_) presentSelection();
        },
        Qt::QueuedConnection);
}

QWidget* InputSourcesPage::inspectorView() const {
    return inspector_->currentView();
}

// Moves to another category and returns the inspector to the overview. The early return matters:
// without it, a click on the category already shown would close the open editor and drop its
// draft.
void InputSourcesPage::selectCategory(InputSourcesCategory category) {
    if (category == category_) return;
    drafts_.setEditing(false);
    drafts_.setDirty(false);
    category_ = category;
    selection_.reset();
    // Draws the new category with selection_ already empty, so no row comes out highlighted.
    refresh();
    // The queued call reads selection_ when it runs. If several changes are made in one turn, each
    // call presents the final state and not the one that posted it.
    QMetaObject::invokeMethod(
        this, [this] { presentSelection(); }, Qt::QueuedConnection);
}

// Shared by row clicks and the "Add" buttons. An empty selection_ is unequal to any value, so
// opening from the overview goes through, while a second press of "Add" with the new-rule editor
// already open changes nothing.
void InputSourcesPage::openInspector(const InputSourcesInspectorSelection& selection) {
    if (selection_ == selection) return;
    // The flags belong to the editor being left. They are cleared before the next one is created,
    // so that one starts without an inherited draft state.
    drafts_.setEditing(false);
    drafts_.setDirty(false);
    selection_ = selection;
    refresh();
    // A row's click is still running: the list it belongs to goes away on a later turn.
    QMetaObject::invokeMethod(
        this, [this] { presentSelection(); }, Qt::QueuedConnection);
}

// Passed to the editors as their close callback. It resets selection_ first, so the refreshed list
// has no highlighted row and the queued step presents the overview. The draft flags are not
// touched here.
void InputSourcesPage::closeInspector() {
    selection_.reset();
    refresh();
    // The editor that asked is still inside its own handler.
    QMetaObject::invokeMethod(
        this, [this] { presentSelection(); }, Qt::QueuedConnection);
}

// Every category except the application rules leads to a website rule. That is enough because
// buildContent() offers the button in the two rule categories only.
void InputSourcesPage::addRule() {
    openInspector(category_ == InputSourcesCategory::appRules ? InputSourcesInspectorSelection::newAppRule()
                                                              : InputSourcesInspectorSelection::newWebRule());
}

// Reads the list and the current source together, so the "Current" badge is matched against the
// same state as the rows. The overview panel was given its own copy of the list and has to be
// rebuilt; an open editor is not.
void InputSourcesPage::reloadSources() {
    sources_ = services_.inputSources().installedSources();
    currentSourceID_ = services_.inputSources().currentSourceID();
    refresh();
    rebuildOverviewLater();
}

// Only the columns change, because the settings panel shows the default source and not the current
// one.
void InputSourcesPage::reloadCurrentSource() {
    currentSourceID_ = services_.inputSources().currentSourceID();
    refresh();
}

// Fetches on each call and keeps no cache, so every caller sees the store as it is now. If the
// fetch throws a StoreError, the assignment never happens and the result is an empty vector, which
// the page shows as having no rules; the log entry tells the two cases apart.
std::vector<AppInputMapping> InputSourcesPage::appRules() const {
    std::vector<AppInputMapping> rows;
    try {
        rows = services_.context().fetch<AppInputMapping>();
    } catch (const StoreError& error) {
        logError(QStringLiteral("Input Sources page: application rules unreadable: ") +
                 error.localizedDescription());
    }
    newestFirst(rows);
    return rows;
}

// Handles failure in the same way as appRules(), for website records.
std::vector<WebInputMapping> InputSourcesPage::webRules() const {
    std::vector<WebInputMapping> rows;
    try {
        rows = services_.context().fetch<WebInputMapping>();
    } catch (const StoreError& error) {
        logError(QStringLiteral("Input Sources page: website rules unreadable: ") +
                 error.localizedDescription());
    }
    newestFirst(rows);
    return rows;
}

// Action mappings serve other actions too, so the query narrows them to those that switch the
// input source. A failed read gives an empty list, and every source then shows "Set".
std::vector<ActionMapping> InputSourcesPage::sourceShortcuts() const {
    std::vector<ActionMapping> rows;
    try {
        rows = services_.context().fetch<ActionMapping>(
            StoreQuery().where(QStringLiteral("actionType"), QStringLiteral("switchInputSource")));
    } catch (const StoreError& error) {
        logError(QStringLiteral("Input Sources page: shortcuts unreadable: ") + error.localizedDescription());
    }
    newestFirst(rows);
    return rows;
}

// Builds the left column: one row per category with a count, and the status card pushed to the
// bottom by a stretch.
QWidget* InputSourcesPage::buildContext() {
    const auto apps = appRules();
    const auto webs = webRules();
    const auto [column, layout, rowLayout] = makeSettingsCategoryColumn(
        tr("Input Sources"), tr("Switch automatically by shortcut, app, or website."), tr("CONFIGURE"));
    for (auto category : allInputSourcesCategories) {
        // The overview and the shortcuts both list one row per installed source, so the number of
        // sources is their count. With 3 sources, 2 application rules and 1 website rule, the
        // badges read 3 and 3, then 2 for applications and 1 for websites.
        qint64 count = static_cast<qint64>(sources_.size());
        if (category == InputSourcesCategory::appRules) count = static_cast<qint64>(apps.size());
        if (category == InputSourcesCategory::webRules) count = static_cast<qint64>(webs.size());
        const bool selected = category == category_;
        auto* row = new SettingsCategoryNavigationRow(
            categoryTitle(category), categoryDetail(category), selected,
            [this, category] { selectCategory(category); }, new SettingsCountBadge(count, selected));
        row->setObjectName(QStringLiteral("category-") + toString(category));
        rowLayout->addWidget(row);
    }
    layout->addStretch(1);

    // Two switches decide the status. With the page's own setting off, the card says "off"
    // whatever the master switch is; with the setting on and the master switch off it says
    // "paused"; with both on it says "on", unless the check further down finds an obstacle.
    const bool automatic = services_.settings().automaticInputSourceSwitching();
    const bool master = services_.isMasterSwitchOn();
    QString title = tr("Automatic switching off");
    SettingsStatusTone tone = SettingsStatusTone::neutral;
    if (automatic && master) {
        title = tr("Automatic switching on");
        tone = SettingsStatusTone::ready;
    } else if (automatic) {
        title = tr("Automatic switching paused");
        tone = SettingsStatusTone::paused;
    }
    // tr() with a number picks the plural form of the language, so the two counts are translated
    // separately and joined afterwards.
    QString detail = tr("%n rules", nullptr, totalRuleCount(sources_, apps, webs)) +
                     QStringLiteral(" \u00B7 ") + tr("%n sources", nullptr, int(sources_.size()));
    // Asked only when switching would otherwise be active: someone who has turned it off is told
    // that and not that it is unavailable. The reason takes the place of the counts.
    if (automatic && master)
        if (const auto reason = services_.switchingUnavailableReason()) {
            title = tr("Automatic switching unavailable");
            tone = SettingsStatusTone::warning;
            detail = *reason;
        }
    auto* card = new SettingsSummaryCard(title, detail, tone, tone == SettingsStatusTone::warning ? 3 : 1);
    card->setObjectName(QStringLiteral("switchingStatus"));
    card->setAccessibleName(title);
    auto* cardHolder = new QWidget();
    auto* cardLayout = vbox(cardHolder, 0);
    cardLayout->setContentsMargins(12, 0, 12, 12);
    cardLayout->addWidget(card);
    layout->addWidget(cardHolder);
    return column;
}

// Builds the middle column. The rows of the overview and the shortcuts come from the installed
// sources, so nothing can be added there and the header gets no button.
QWidget* InputSourcesPage::buildContent() {
    QWidget* accessory = nullptr;
    if (category_ == InputSourcesCategory::appRules || category_ == InputSourcesCategory::webRules) {
        auto* add = new SettingsSmallButton(tr("Add"), SettingsSmallButtonKind::primary);
        add->setObjectName(QStringLiteral("addRuleButton"));
        connect(add, &QAbstractButton::clicked, this, &InputSourcesPage::addRule);
        accessory = add;
    }
    auto* header = new SettingsPanelHeader(categoryTitle(category_), categorySubtitle(category_),
                                           SettingsPanelHeaderStyle::primary, accessory);
    QWidget* list = nullptr;
    switch (category_) {
    case InputSourcesCategory::overview:
        list = overviewList();
        break;
    case InputSourcesCategory::shortcuts:
        list = shortcutsList();
        break;
    case InputSourcesCategory::appRules:
        list = appRulesList();
        break;
    case InputSourcesCategory::webRules:
        list = webRulesList();
        break;
    }
    return new SettingsContentColumn(header, list);
}

// Rules and shortcuts are fetched once, and the per-source counts are taken from these vectors, so
// the number of store reads does not grow with the number of sources.
QWidget* InputSourcesPage::overviewList() {
    const auto apps = appRules();
    const auto webs = webRules();
    const auto shortcuts = sourceShortcuts();
    const QString defaultID = services_.settings().defaultSourceID();
    auto* list = new SettingsList();
    list->setObjectName(QStringLiteral("overviewList"));
    auto* installed = new SettingsListSection(tr("INSTALLED INPUT SOURCES"));
    if (sources_.empty()) installed->addRow(noteRow(tr("No installed input sources")));
    for (const auto& source : sources_) {
        // currentSourceID_ is optional. While it is unset it equals no source.id, and no row is
        // marked as current.
        installed->addRow(
            new InputSourceSummaryRow(source, source.id == defaultID, currentSourceID_ == source.id,
                                      shortcutCount(shortcuts, source.id), ruleCount(apps, webs, source.id)));
        // A line follows every row here, the last one included, whereas the shortcut and rule
        // lists draw lines between rows only.
        installed->addRow(separator());
    }
    list->addWidget(installed);

    auto* recent = new SettingsListSection(tr("RECENT ACTIVITY"));
    // Rows appear in the order in which the service keeps them; nothing is sorted here.
    const auto& activities = services_.inputSources().recentAutomaticSwitches();
    if (activities.empty()) recent->addRow(noteRow(tr("No automatic switches this session")));
    for (const auto& activity : activities) {
        auto* content = new QWidget();
        auto* layout = hbox(content, 10);
        layout->addWidget(iconTile(QStringLiteral("arrow.triangle.2.circlepath")), 0, Qt::AlignTop);
        auto* texts = new QWidget();
        auto* textLayout = vbox(texts, 3);
        auto* title = new ThemedLabel(
            activityTitle(activity, sourceName(sources_, activity.decision.sourceID)), FontRole::rowTitle);
        title->setElidedSingleLine();
        textLayout->addWidget(title);
        // The row shows the time alone to stay short. The tooltip on the same label carries the
        // date as well.
        const QString time = QLocale().toString(activity.date.time(), QLocale::ShortFormat);
        auto* detail = new ThemedLabel(activityReason(activity) + QStringLiteral(" \u00B7 ") + time,
                                       FontRole::detail, SystemColor::secondaryLabel);
        detail->setElidedSingleLine();
        detail->setToolTip(QLocale().toString(activity.date, QLocale::ShortFormat));
        textLayout->addWidget(detail);
        layout->addWidget(texts, 1);
        recent->addRow(new SettingsListRow(false, content));
        recent->addRow(separator());
    }
    list->addWidget(recent);
    return list;
}

// Walks the installed sources and not the stored shortcuts, so a source without a shortcut still
// has a row from which one can be set. A shortcut for a source that is no longer installed gets no
// row.
QWidget* InputSourcesPage::shortcutsList() {
    const auto shortcuts = sourceShortcuts();
    auto* list = new SettingsList();
    list->setObjectName(QStringLiteral("shortcutsList"));
    auto* section = new SettingsListSection(std::nullopt);
    bool first = true;
    for (const auto& source : sources_) {
        if (!first) section->addRow(separator());
        first = false;
        const auto value = InputSourcesInspectorSelection::shortcut(source.id);
        auto* content = new QWidget();
        auto* layout = hbox(content, 10);
        layout->addWidget(iconTile(QStringLiteral("keyboard")));
        auto* texts = new QWidget();
        auto* textLayout = vbox(texts, 3);
        auto* name = new ThemedLabel(source.name, FontRole::rowTitle);
        name->setElidedSingleLine();
        textLayout->addWidget(name);
        auto* hint = new ThemedLabel(tr("Switch directly to this input source"), FontRole::detail,
                                     SystemColor::secondaryLabel);
        // The hint gives way to the shortcut beside it when the list is narrow.
        hint->setElidedSingleLine();
        textLayout->addWidget(hint);
        texts->setToolTip(source.name);
        layout->addWidget(texts, 1);
        // "Set" remains in two cases: the source has no mapping, or the stored trigger type and
        // data cannot be turned back into a trigger.
        QString triggerText = tr("Set");
        if (const auto mapping = shortcutMapping(shortcuts, source.id))
            if (const auto trigger =
                    SourceShortcutTrigger::fromStored(mapping->triggerType, mapping->triggerData))
                triggerText = trigger->displayText();
        auto* trigger = new ThemedLabel(triggerText, FontRole::detail, SystemColor::secondaryLabel);
        trigger->setObjectName(QStringLiteral("triggerText"));
        // The style hint lets Qt choose another fixed-pitch font where no family of that name is
        // installed.
        QFont mono = trigger->font();
        mono.setFamily(QStringLiteral("monospace"));
        mono.setStyleHint(QFont::Monospace);
        trigger->setFont(mono);
        // A fixed width keeps the trigger at its full size. The text column has the stretch and
        // gives up the room instead.
        trigger->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        layout->addWidget(trigger);
        layout->addWidget(new SymbolView(QStringLiteral("chevron.right"), 10, SystemColor::tertiaryLabel));
        // The callback holds its own copy of value, because the click comes long after this loop
        // turn has ended.
        auto* row =
            new InputSourcesRowButton(selection_ == value, content, [this, value] { openInspector(value); });
        row->setObjectName(QStringLiteral("shortcutRow-") + source.id);
        section->addRow(row);
    }
    list->addWidget(section);
    return list;
}

// Returns the first obstacle only, going from the widest to the narrowest: no rule can work in
// this session, then website rules cannot, then this rule's source is missing. Fixing the source
// would not help while one of the earlier reasons holds.
std::optional<QString> InputSourcesPage::ruleProblem(const std::optional<QString>& sourceID, bool website) {
    if (const auto reason = services_.switchingUnavailableReason()) return reason;
    if (website)
        if (const auto reason = services_.websiteRulesUnavailableReason()) return reason;
    // A rule that has no source at all is reported in the same words as one whose source has been
    // removed.
    if (!sourceID || std::none_of(sources_.begin(), sources_.end(),
                                  [&](const SourceProperty& source) { return source.id == *sourceID; }))
        return tr("Its input source is not installed.");
    return std::nullopt;
}

// The common row of both rule lists. The kind inside value decides whether the website check
// applies, so callers pass no separate flag. The icon becomes a child of the row through the
// layout.
QWidget* InputSourcesPage::ruleRow(const InputSourcesInspectorSelection& value, QWidget* icon,
                                   const QString& title, const std::optional<QString>& sourceID,
                                   const QString& objectName) {
    auto* content = new QWidget();
    auto* layout = hbox(content, 10);
    layout->addWidget(icon);
    auto* texts = new QWidget();
    auto* textLayout = vbox(texts, 3);
    auto* titleLabel = new ThemedLabel(title, FontRole::rowTitle);
    titleLabel->setElidedSingleLine();
    textLayout->addWidget(titleLabel);
    textLayout->addWidget(
        new ThemedLabel(sourceName(sources_, sourceID), FontRole::detail, SystemColor::secondaryLabel));
    if (const auto problem =
            ruleProblem(sourceID, value.kind == InputSourcesInspectorSelection::Kind::webRule)) {
        auto* reason = new ThemedLabel(*problem, FontRole::detail, SystemColor::orange);
        reason->setObjectName(QStringLiteral("ruleProblem"));
        // The reason wraps where the title is cut to one line, since it has to be readable in
        // full.
        reason->setWrapping();
        textLayout->addWidget(reason);
    }
    // Set on the whole text column, so the full title can be read when the label is elided.
    texts->setToolTip(title);
    layout->addWidget(texts, 1);
    layout->addWidget(new SymbolView(QStringLiteral("chevron.right"), 10, SystemColor::tertiaryLabel));
    auto* row =
        new InputSourcesRowButton(selection_ == value, content, [this, value] { openInspector(value); });
    row->setObjectName(objectName);
    return row;
}

// With no rules, the list is replaced by an empty state with its own button, which opens the same
// new-rule editor as the one in the header.
QWidget* InputSourcesPage::appRulesList() {
    const auto rules = appRules();
    if (rules.empty()) {
        auto* add = new SettingsSmallButton(tr("Add App Rule"), SettingsSmallButtonKind::secondary);
        add->setObjectName(QStringLiteral("emptyAddButton"));
        connect(add, &QAbstractButton::clicked, this,
                [this] { openInspector(InputSourcesInspectorSelection::newAppRule()); });
        return new SettingsEmptyState(QStringLiteral("app.badge"), tr("No app rules"), std::nullopt,
                                      SettingsEmptyState::Style::page, add);
    }
    auto* list = new SettingsList();
    list->setObjectName(QStringLiteral("appRulesList"));
    auto* section = new SettingsListSection(std::nullopt);
    bool first = true;
    for (const auto& rule : rules) {
        if (!first) section->addRow(separator());
        first = false;
        auto* icon = new AppIconView(std::nullopt, rule.bundleID, 26, iconTile(QStringLiteral("app")),
                                     AppIconThumbnailCache::shared());
        icon->setFixedSize(26, 26);
        // A name can be absent or present but empty, and both show the generic word so that the
        // row has a title.
        const QString title = rule.name && !rule.name->isEmpty() ? *rule.name : tr("Application");
        section->addRow(ruleRow(InputSourcesInspectorSelection::appRule(rule.objectID), icon, title,
                                rule.sourceID,
                                QStringLiteral("appRuleRow-") + rule.bundleID.value_or(QString())));
    }
    list->addWidget(section);
    return list;
}

// Works like appRulesList(), with the domain as the title and a fixed globe in place of an
// application icon.
QWidget* InputSourcesPage::webRulesList() {
    const auto rules = webRules();
    if (rules.empty()) {
        auto* add = new SettingsSmallButton(tr("Add Web Rule"), SettingsSmallButtonKind::secondary);
        add->setObjectName(QStringLiteral("emptyAddButton"));
        connect(add, &QAbstractButton::clicked, this,
                [this] { openInspector(InputSourcesInspectorSelection::newWebRule()); });
        return new SettingsEmptyState(QStringLiteral("globe"), tr("No web rules"), std::nullopt,
                                      SettingsEmptyState::Style::page, add);
    }
    auto* list = new SettingsList();
    list->setObjectName(QStringLiteral("webRulesList"));
    auto* section = new SettingsListSection(std::nullopt);
    bool first = true;
    for (const auto& rule : rules) {
        if (!first) section->addRow(separator());
        first = false;
        const QString title = rule.domain && !rule.domain->isEmpty() ? *rule.domain : tr("Domain");
        section->addRow(ruleRow(InputSourcesInspectorSelection::webRule(rule.objectID),
                                iconTile(QStringLiteral("globe")), title, rule.sourceID,
                                QStringLiteral("webRuleRow-") + rule.domain.value_or(QString())));
    }
    list->addWidget(section);
    return list;
}

// Creates the editor for selection_ from data fetched at this moment. Each path returns a widget:
// where there is nothing to edit, or the rule or source has gone, it is a blank one and never
// null.
QWidget* InputSourcesPage::buildInspectorDetail() {
    if (!selection_) return new QWidget();
    auto close = [this] { closeInspector(); };
    using Kind = InputSourcesInspectorSelection::Kind;
    switch (selection_->kind) {
    case Kind::shortcut: {
        const auto it = std::find_if(sources_.begin(), sources_.end(), [&](const SourceProperty& source) {
            return source.id == selection_->sourceID;
        });
        // The source may have been uninstalled while its row was selected.
        if (it == sources_.end()) return new QWidget();
        const auto shortcuts = sourceShortcuts();
        // The mapping may be absent, in which case the editor starts without a shortcut. The
        // complete list goes along with it.
        return new InputSourceShortcutInspector(services_, drafts_, *it, shortcutMapping(shortcuts, it->id),
                                                shortcuts, close);
    }
    // Editing and creating share one editor. For a new rule the optional stays empty; for an
    // existing one it holds a copy of the record found by objectID. The complete list of rules is
    // passed in both cases.
    case Kind::appRule:
    case Kind::newAppRule: {
        const auto rules = appRules();
        std::optional<AppInputMapping> rule;
        if (selection_->kind == Kind::appRule) {
            const auto it = std::find_if(rules.begin(), rules.end(), [&](const AppInputMapping& row) {
                return row.objectID == selection_->objectID;
            });
            if (it == rules.end()) return new QWidget();
            rule = *it;
        }
        return new AppRuleInspector(services_, drafts_, rule, rules, sources_, close);
    }
    // Follows the same pattern as the application rules: an empty optional means that a rule is
    // being created.
    case Kind::webRule:
    case Kind::newWebRule: {
        const auto rules = webRules();
        std::optional<WebInputMapping> rule;
        if (selection_->kind == Kind::webRule) {
            const auto it = std::find_if(rules.begin(), rules.end(), [&](const WebInputMapping& row) {
                return row.objectID == selection_->objectID;
            });
            if (it == rules.end()) return new QWidget();
            rule = *it;
        }
        return new WebRuleInspector(services_, drafts_, rule, rules, sources_, close);
    }
    }
    return new QWidget();
}

} // namespace velmora
