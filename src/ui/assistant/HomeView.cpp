/*
 * Shows the Qyro page as three columns (navigation, content, inspector) and carries out what the
 * user does in them. Setters write to state_, the user defaults or the provider settings, and the
 * columns are then built anew from the derived-value methods, so widgets hold no truth of their
 * own. Changes reported by the workspace model take a narrower path through workspaceChanged(),
 * which compares a text key first so that streamed output does not rebuild the page. Long work
 * runs in detached coroutines that hold a cancellation handle or check a QPointer after each wait,
 * since the view can be gone by then. The free functions at the end turn activity values into
 * translated text.
 */
#include "ui/assistant/HomeView.h"

#include "assistant/APIService.h"
#include "assistant/QyroAPIClient.h"
#include "assistant/QyroAction.h"
#include "assistant/QyroActionSymbolPicker.h"
#include "assistant/QyroActivityStore.h"
#include "assistant/QyroDirectClient.h"
#include "assistant/QyroTextHelpers.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"
#include "platform/AlertPresenter.h"
#include "platform/BrowserScripting.h"
#include "platform/Keychain.h"
#include "platform/Platform.h"
#include "ui/assistant/HomeViewParts.h"
#include "ui/kit/ApplicationChooserField.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsServices.h"
#include "ui/settings/SettingsWorkspaceLayout.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QCursor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QUuid>

#include <limits>

namespace velmora {

// These raw names are also parts of widget object names such as "category-service", and
// qyroCategoryFromString() and categoryOrder depend on them, so a renamed string has to change in
// all those places.
QString toString(QyroCategory category) {
    switch (category) {
    case QyroCategory::overview:
        return QStringLiteral("overview");
    case QyroCategory::actions:
        return QStringLiteral("actions");
    case QyroCategory::service:
        return QStringLiteral("service");
    case QyroCategory::activity:
        return QStringLiteral("activity");
    }
    return {};
}

// Searches by way of toString(), so the two directions cannot disagree. The match is exact and
// case-sensitive, and unknown text gives nullopt. A new category must be added to this list too,
// or its name is not found.
std::optional<QyroCategory> qyroCategoryFromString(const QString& raw) {
    for (QyroCategory category :
         {QyroCategory::overview, QyroCategory::actions, QyroCategory::service, QyroCategory::activity})
        if (toString(category) == raw) return category;
    return std::nullopt;
}

// Free functions have no tr(), so the context is spelled out. It is the class's own, which keeps
// these strings with the rest of the view's translations.
QString title(QyroCategory category) {
    switch (category) {
    case QyroCategory::overview:
        return QCoreApplication::translate("velmora::HomeView", "Overview");
    case QyroCategory::actions:
        return QCoreApplication::translate("velmora::HomeView", "Actions");
    case QyroCategory::service:
        return QCoreApplication::translate("velmora::HomeView", "Service");
    case QyroCategory::activity:
        return QCoreApplication::translate("velmora::HomeView", "Activity");
    }
    return {};
}

QString subtitle(QyroCategory category) {
    switch (category) {
    case QyroCategory::overview:
        return QCoreApplication::translate("velmora::HomeView", "Test actions and check status");
    case QyroCategory::actions:
        return QCoreApplication::translate("velmora::HomeView", "Built-in and custom actions");
    case QyroCategory::service:
        return QCoreApplication::translate("velmora::HomeView", "Provider, selection menu, and privacy");
    case QyroCategory::activity:
        return QCoreApplication::translate("velmora::HomeView", "Last 7 days");
    }
    return {};
}

// The members are filled by position, so this list must follow their order in the struct. The
// keychain is dereferenced untested and has to exist on the platform, while browser scripting may
// be null: the && then yields false before isSupported() is called.
HomeEnvironment HomeEnvironment::program(UserDefaults& defaults) {
    HomeEnvironment environment{defaults,
                                *Platform::current().keychain,
                                QyroActionLibrary::shared(),
                                APIService::shared().session(),
                                Clock::system(),
                                Scheduler::main(),
                                {},
                                programApplicationChoices,
                                Platform::current().browserScripting &&
                                    Platform::current().browserScripting->isSupported()};
    return environment;
}

namespace {

// The order of the navigation rows from top to bottom. buildContext() dereferences the parsed
// category without a test, so each string here must be one that toString() returns.
const char* const categoryOrder[] = {"overview", "actions", "service", "activity"};

// The keychain is held by reference across the wait and must outlive the coroutine.
QCoro::Task<std::optional<QString>> readKey(Keychain& keychain) {
    const QyroKeychain item = QyroKeychain::standard();
    // Arguments of a co_await are locals: GCC 12 destroys temporaries there twice.
    const KeychainItemAddress address{item.service, item.account, std::nullopt, false};
    const KeychainReadResult result = co_await keychain.read(address);
    // A missing item and an item with no bytes give the same answer, so callers have just one "no
    // key" case to handle.
    if (!result.found() || result.data.isEmpty()) co_return std::nullopt;
    co_return QString::fromUtf8(result.data);
}

// The task of a fire-and-forget coroutine: started at once, nobody awaits it.
QCoro::Task<void> detach(QCoro::Task<void> task) {
    // The parameter is taken by value and so lives in this coroutine's own frame, which keeps the
    // wrapped task alive until it finishes even though the caller drops the returned one.
    co_await std::move(task);
}

} // namespace

// A workspace passed in is borrowed and has to stay alive while the view is used. With null, the
// view builds and owns a model together with the store and clients it needs.
HomeView::HomeView(SettingsServices& services, SettingsDraftCoordinator& drafts, HomeEnvironment environment,
                   QyroCategory category, QyroWorkspaceModel* workspace, QWidget* parent)
    : QWidget(parent), services_(services), drafts_(drafts), env_(std::move(environment)),
      library_(env_.library) {
    setObjectName(QStringLiteral("homeView"));
    state_.category = category;
    if (workspace) {
        workspace_ = workspace;
    } else {
        // The store and both clients come before the model because its constructor call
        // dereferences all three.
        activityStore_ = std::make_unique<QyroActivityStore>(env_.defaults, env_.clock);
        hostedClient_ = std::make_unique<QyroAPIClient>(env_.session, QyroAPIClient::accountRequestBuilder(),
                                                        env_.scheduler);
        // The lambdas capture these objects instead of this and read them on each call, so a key,
        // URL or model name changed later is seen the next time the client asks.
        Keychain& keychain = env_.keychain;
        UserDefaults& defaults = env_.defaults;
        directClient_ = std::make_unique<QyroDirectClient>(
            env_.session, [&keychain] { return readKey(keychain); },
            [&defaults] {
                return std::pair{defaults.stringValue(QyroProviderSettings::baseURLKey).value_or(QString()),
                                 defaults.stringValue(QyroProviderSettings::modelKey).value_or(QString())};
            });
        ownWorkspace_ = std::make_unique<QyroWorkspaceModel>(*hostedClient_, *directClient_, *activityStore_,
                                                             env_.clock, env_.scheduler);
        workspace_ = ownWorkspace_.get();
    }
    provider_ =
        std::make_unique<QyroProviderSettings>(env_.defaults, env_.keychain, QyroKeychain::standard());

    // The holders stay in place for the life of the view. A rebuild swaps just the column inside a
    // holder, so the surrounding workspace layout is not touched.
    contextHolder_ = new QWidget();
    contentHolder_ = new QWidget();
    inspectorHolder_ = new QWidget();
    for (QWidget* holder : {contextHolder_, contentHolder_, inspectorHolder_})
        vbox(holder, 0);
    auto* layout = vbox(this, 0);
    layout->addWidget(new SettingsWorkspaceLayout(contextHolder_, contentHolder_, inspectorHolder_));
    setFont(SettingsFont::font(FontRole::body));

    connect(workspace_, &QyroWorkspaceModel::changed, this, &HomeView::workspaceChanged);
    // All signals in this list must have the same pointer-to-member type, since the loop variable
    // is deduced once. A signal with other parameters needs its own connect().
    for (auto signal : {&QyroActionLibrary::customActionsChanged, &QyroActionLibrary::pinnedIDsChanged,
                        &QyroActionLibrary::translationPreferencesChanged,
                        &QyroActionLibrary::summaryTargetLanguageChanged})
        connect(&library_, signal, this, &HomeView::refresh);
    connect(provider_.get(), &QyroProviderSettings::hasKeyChanged, this, &HomeView::refresh);
    connect(provider_.get(), &QyroProviderSettings::modeChanged, this, &HomeView::refresh);
    connect(&services_, &SettingsServices::changed, this, &HomeView::refresh);
    // Runs of the floating panel's own model end here too.
    std::weak_ptr<bool> alive = alive_;
    // The callback captures this, so it first checks that the alive_ token still exists.
    activityObserver_ = ScopedObserver(NotificationCenter::shared(),
                                       QString::fromLatin1(QyroWorkspaceModel::activityChangedNotification),
                                       [this, alive](const Notification&) {
                                           if (alive.lock()) reloadActivity();
                                       });

    // Created once and moved in and out of the content column instead of being rebuilt, so it
    // keeps its widget state from one refresh to the next. It must exist before the first
    // refresh(), because buildContent() uses it without a null test.
    quickTest_ = new QuickTestView(*this, this);
    quickTest_->hide();
    // Started only after hasKeyChanged is connected and the quick test exists: a change it reports
    // leads straight to refresh(), which needs both.
    detach(provider_->loadKeyState());
    refresh();
}

HomeView::~HomeView() {
    *alive_ = false;
    // A borrowed workspace can outlive the view, so both operations are told to stop instead of
    // working on for a page that is gone.
    if (generation_) generation_->cancel();
    if (statusTask_) statusTask_->cancel();
}

// ---- derived values ----

int HomeView::consentVersion(const char* key) const {
    // An absent value reads as 0, the same number withdrawConsent() stores, so never asked and
    // withdrawn look alike.
    return static_cast<int>(env_.defaults.doubleValue(QString::fromLatin1(key)).value_or(0));
}

// Consent is kept separately for each provider mode. Agreeing to one does not cover the other, so
// switching modes can bring the consent notice back.
const char* HomeView::activeConsentKey() const {
    return provider_->mode() == QyroProviderMode::ownAPI ? directConsentKey : hostedConsentKey;
}

bool HomeView::hasConsent() const {
    // The test is for equality, so raising disclosureVersion voids earlier consent: a stored 1 no
    // longer counts once the version is 2, and the user is asked again.
    return consentVersion(activeConsentKey()) == disclosureVersion;
}

bool HomeView::hostedServiceSetUp() const {
    const QString base = env_.defaults.stringValue(APIService::baseURLKey).value_or(QString()).trimmed();
    return APIService::isAllowedServiceURL(QUrl(base));
}

// The first obstacle found decides the text, in the order setup, consent, configuration, service
// status. A hosted service that is neither set up nor agreed to therefore shows the setup message,
// as consent would not help yet. The tone starts as ready, and each obstacle lowers it.
ServiceSummary HomeView::serviceSummary() const {
    const bool own = provider_->mode() == QyroProviderMode::ownAPI;
    ServiceSummary summary{
        own ? tr("Your API") : QStringLiteral("Velmora AI"), {}, SettingsStatusTone::ready};
    if (!own && !hostedServiceSetUp()) {
        summary.detail = tr("Not set up in this installation. Use your own endpoint in Service.");
        summary.tone = SettingsStatusTone::warning;
    } else if (!hasConsent()) {
        summary.detail = tr("Review text transfer before your first request.");
        summary.tone = SettingsStatusTone::warning;
    } else if (own) {
        const bool configured = provider_->isOwnAPIConfigured();
        summary.detail =
            configured ? tr("Configured") : tr("Configure a secure endpoint, model, and API key in Service.");
        summary.tone = configured ? SettingsStatusTone::ready : SettingsStatusTone::warning;
    } else if (!workspace_->status()) {
        // Only the hosted mode gets this far. No status and no issue means that no answer has
        // arrived yet, which is shown as neutral and not as a warning.
        if (!workspace_->statusIssue()) {
            summary.detail = tr("Checking");
            summary.tone = SettingsStatusTone::neutral;
        } else {
            summary.detail = message(*workspace_->statusIssue());
            summary.tone = SettingsStatusTone::warning;
        }
    } else {
        // The loop looks at the outcome alone, so runs through the user's own endpoint count as
        // well. It tests no dates: the "7 days" in the text rests on which entries the model
        // holds.
        qint64 successes = 0;
        for (const QyroActivity& activity : workspace_->activities())
            if (activity.outcome == QyroActivity::Outcome::success) ++successes;
        summary.detail = tr("%1 points · %2 actions in 7 days")
                             .arg(QLocale().toString(workspace_->status()->balance))
                             .arg(successes);
    }
    return summary;
}

// Takes its decisions in the same order as serviceSummary(), with shorter words for a table row.
// Change the two together, or the card and the row will contradict each other.
ServiceSummary HomeView::providerStatus() const {
    const bool own = provider_->mode() == QyroProviderMode::ownAPI;
    ServiceSummary row{own ? tr("Your API") : QStringLiteral("Velmora AI"), {}, SettingsStatusTone::ready};
    if (!own && !hostedServiceSetUp())
        row = {row.title, tr("Not set up"), SettingsStatusTone::warning};
    else if (!hasConsent())
        row = {row.title, tr("Review required"), SettingsStatusTone::warning};
    else if (own)
        row = provider_->isOwnAPIConfigured()
                  ? ServiceSummary{row.title, tr("Configured"), SettingsStatusTone::ready}
                  : ServiceSummary{row.title, tr("Setup required"), SettingsStatusTone::warning};
    else if (workspace_->status())
        row = {row.title, tr("Ready"), SettingsStatusTone::ready};
    else if (!workspace_->statusIssue())
        row = {row.title, tr("Checking"), SettingsStatusTone::neutral};
    else
        row = {row.title, tr("Unavailable"), SettingsStatusTone::warning};
    return row;
}

// The balance is passed on twice: as locale-formatted text for the reader and as the raw number
// that picks the plural form. A dash stands for a status that has not been received.
QString HomeView::balanceText() const {
    if (provider_->mode() == QyroProviderMode::ownAPI) return tr("Not applicable");
    if (workspace_->status())
        return pointsText(QLocale().toString(workspace_->status()->balance), workspace_->status()->balance);
    return QStringLiteral("\u2014");
}

QString HomeView::latestActivityTitle() const {
    if (workspace_->activities().empty()) return tr("No recent actions");
    // The front entry is taken as the latest, so the model's list must be ordered newest first.
    // The title comes from the current library; an action that has since been deleted is shown by
    // its bare id.
    const QString& id = workspace_->activities().front().actionID;
    const auto choice = library_.choice(id);
    return choice ? choice->title : id;
}

QString HomeView::latestActivityDetail() const {
    if (workspace_->activities().empty()) return tr("Your latest request appears here.");
    return activityTimeText(workspace_->activities().front().date);
}

// Text of spaces alone counts as empty, but the length limit applies to the untrimmed text, which
// is what runQuickTest() sends. That method does not repeat these checks, so its callers should
// ask here first.
bool HomeView::canRunQuickTest() const {
    return hasConsent() &&
           (provider_->mode() == QyroProviderMode::hosted || provider_->isOwnAPIConfigured()) &&
           !state_.inputText.trimmed().isEmpty() &&
           !exceedsCharacters(state_.inputText, QyroWorkspaceModel::maxInputCharacters) &&
           !workspace_->isGenerating();
}

// Anything left over makes clearing possible, not just text: a run that ended without output can
// still leave an issue, a result state other than idle, or a points figure.
bool HomeView::canClearQuickTest() const {
    if (workspace_->isGenerating()) return false;
    return !state_.inputText.isEmpty() || !workspace_->resultText().isEmpty() || workspace_->issue() ||
           workspace_->resultState() != QyroResultState::idle || workspace_->lastPoints();
}

// Only the exact text "icon" selects icons. An absent or unknown value falls back to text.
QyroActionDisplayMode HomeView::actionDisplayMode() const {
    return env_.defaults.stringValue(QyroActionLibrary::displayModeKey) == QStringLiteral("icon")
               ? QyroActionDisplayMode::icon
               : QyroActionDisplayMode::text;
}

bool HomeView::selectionIconEnabled() const {
    // Until the user has chosen, the icon follows whether a service is set up. Once a choice is
    // stored it wins, even if the service setup changes later.
    return env_.defaults.boolValue(selectionIconKey)
        .value_or(QyroProviderSettings::isServiceSetUp(env_.defaults));
}

bool HomeView::browserSelectionEnabled() const {
    return env_.defaults.boolValue(browserSelectionKey).value_or(true);
}

QStringList HomeView::excludedApps() const {
    // Stored as the JSON text of an array of identifiers; anything else reads as no exclusions.
    const std::optional<QString> stored = env_.defaults.stringValue(excludedAppsKey);
    if (!stored || stored->isEmpty()) return {};
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
    if (!document.isArray()) return {};
    QStringList apps;
    for (const QJsonValue& value : document.array()) {
        // One element that is not a string discards the whole list: ["a",1] reads as no
        // exclusions, not as "a" alone.
        if (!value.isString()) return {};
        apps << value.toString();
    }
    return apps;
}

std::vector<QyroActivity> HomeView::shownActivities() const {
    std::vector<QyroActivity> shown;
    for (const QyroActivity& activity : workspace_->activities())
        if (!state_.activityFilter || activity.outcome == *state_.activityFilter) shown.push_back(activity);
    return shown;
}

QString HomeView::actionsInspectorTitle() const {
    if (state_.editingAction) return tr("New Action");
    if (const auto choice = library_.choice(state_.selectedActionID)) return choice->title;
    return tr("Action");
}

QString HomeView::actionsInspectorSubtitle() const {
    if (state_.editingAction) return tr("Custom");
    const auto choice = library_.choice(state_.selectedActionID);
    // An instruction is what marks an action as custom. An id that the library no longer knows
    // gets the built-in label.
    return choice && choice->instruction ? tr("Custom") : tr("Built-in");
}

bool HomeView::canSaveActionEditor() const {
    return !state_.actionName.trimmed().isEmpty() && !state_.actionInstruction.trimmed().isEmpty();
}

// ---- navigation and lifecycle ----

void HomeView::selectCategory(QyroCategory category) {
    // Choosing the current category again does nothing, so a click on the active row does not
    // rebuild the page or close an open action editor.
    if (category == state_.category) return;
    if (state_.category == QyroCategory::actions) closeActionEditor();
    state_.category = category;
    refresh();
}

// Unlike selectCategory(), this rebuilds the columns even when the service page is already
// showing.
void HomeView::openService() {
    state_.category = QyroCategory::service;
    refresh();
}

void HomeView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt can deliver several show events in a row. The flag limits them to one status request
    // until hideEvent() resets it, so each return to the page fetches a new status.
    if (statusRequested_) return;
    statusRequested_ = true;
    detach(startStatusRefresh());
}

void HomeView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Neither a quick test nor a status request goes on for a hidden page.
    cancelQuickTest();
    if (statusTask_) statusTask_->cancel();
    statusRequested_ = false;
}

QCoro::Task<void> HomeView::startStatusRefresh() {
    // A newer request replaces the older one, so two refreshes do not compete to report the
    // status. The new handle is stored before the wait, because hideEvent() and the destructor
    // need it to cancel the request while it is under way.
    if (statusTask_) statusTask_->cancel();
    const QyroCancellation cancellation;
    statusTask_ = cancellation;
    const std::optional<QString> credential = env_.credential ? env_.credential() : std::nullopt;
    co_await workspace_->refreshStatus(credential, cancellation);
}

void HomeView::refreshServiceStatus() {
    detach(startStatusRefresh());
}

void HomeView::reloadActivity() {
    // The log may have been written by another model: read it afresh. A cleared log stays absent
    // (opening a store writes the pruned log back).
    if (!env_.defaults.contains(QString::fromLatin1(QyroActivityStore::storageKey))) {
        if (!workspace_->activities().empty()) workspace_->setActivities({});
        return;
    }
    const QyroActivityStore fresh(env_.defaults, env_.clock);
    // Equal entries end here, so a notification that brings nothing new does not touch the model.
    if (fresh.entries() == workspace_->activities()) return;
    workspace_->setActivities(fresh.entries());
}

// The values are joined into one string and compared as a whole. A workspace value newly shown in
// a column must be added here as well, or its changes will not trigger a redraw.
QString HomeView::shownValuesKey() const {
    // What the columns read of the workspace besides the streamed text: a streamed piece alone
    // redraws only the quick test.
    const ServiceSummary summary = serviceSummary();
    const ServiceSummary row = providerStatus();
    QStringList parts{summary.detail,
                      row.detail,
                      balanceText(),
                      latestActivityTitle(),
                      latestActivityDetail(),
                      QString::number(workspace_->isGenerating()),
                      QString::number(workspace_->isLoadingStatus()),
                      QString::number(workspace_->activities().size())};
    if (const auto& status = workspace_->status())
        parts << status->model << QString::number(status->inputPointsPer1K)
              << QString::number(status->outputPointsPer1K);
    // The count alone would miss an exchange: if one old entry drops out as a new one arrives, 10
    // stays 10, but the newest id differs and so does the key.
    if (!workspace_->activities().empty()) parts << workspace_->activities().front().id.toString();
    return parts.join(u'\n');
}

void HomeView::workspaceChanged() {
    // Synced before the key is compared, because streamed text does not alter the key and would
    // otherwise stop at the return below.
    if (state_.category == QyroCategory::overview) quickTest_->sync();
    const QString key = shownValuesKey();
    if (key == shownValues_) return;
    shownValues_ = key;
    refreshContext();
    // Each page rebuilds just what depends on the workspace. On the overview the content column is
    // left alone, as it holds the quick test synced above. The actions page needs nothing beyond
    // the summary card in the context column.
    switch (state_.category) {
    case QyroCategory::overview:
        replaceColumnView(inspector_, inspectorHolder_, buildInspector());
        break;
    case QyroCategory::service:
    case QyroCategory::activity:
        refresh();
        break;
    case QyroCategory::actions:
        break;
    }
}

void HomeView::refreshContext() {
    replaceColumnView(context_, contextHolder_, buildContext());
}

void HomeView::refresh() {
    // The setters test this pointer before calling sync(). Clearing it ahead of the rebuild keeps
    // them from reaching into content that is being replaced.
    connection_ = nullptr;
    shownValues_ = shownValuesKey();
    // Qt deletes children along with their parent. The quick test is therefore taken back from the
    // old content column before that column is replaced, or it would be destroyed with it.
    if (quickTest_ && quickTest_->parent() != this) {
        quickTest_->hide();
        quickTest_->setParent(this);
    }
    refreshContext();
    replaceColumnView(content_, contentHolder_, buildContent());
    replaceColumnView(inspector_, inspectorHolder_, buildInspector());
}

// The highlighted row is fixed when the column is built. A click goes through selectCategory() to
// refresh(), which builds the column again with the new row marked.
QWidget* HomeView::buildContext() {
    const auto [column, layout, rowLayout] = makeSettingsCategoryColumn(
        QStringLiteral("Qyro"), tr("Use AI on selected text in any app."), tr("WORKSPACE"));
    column->setObjectName(QStringLiteral("homeContext"));
    for (const char* raw : categoryOrder) {
        const QyroCategory category = *qyroCategoryFromString(QString::fromLatin1(raw));
        auto* row = new SettingsCategoryNavigationRow(title(category), subtitle(category),
                                                      category == state_.category,
                                                      [this, category] { selectCategory(category); });
        row->setObjectName(QStringLiteral("category-") + toString(category));
        rowLayout->addWidget(row);
    }
    // The stretch pushes the service card to the bottom, and the fixed 8 pixels keep a gap when
    // the window is too low for the stretch to have any height.
    layout->addStretch(1);
    layout->addSpacing(8);
    const ServiceSummary summary = serviceSummary();
    auto* card = new SettingsSummaryCard(summary.title, summary.detail, summary.tone);
    card->setObjectName(QStringLiteral("serviceSummary"));
    // The extra holder carries the margins, so that they apply to the card and not to the rows
    // above it.
    auto* cardHolder = new QWidget();
    vbox(cardHolder, 0)->addWidget(card);
    cardHolder->setContentsMargins(12, 0, 12, 12);
    layout->addWidget(cardHolder);
    return column;
}

QWidget* HomeView::buildContent() {
    QString headerTitle = title(state_.category);
    QString headerSubtitle = subtitle(state_.category);
    QWidget* accessory = nullptr;
    QWidget* body = nullptr;
    switch (state_.category) {
    case QyroCategory::overview: {
        headerTitle = tr("Quick Test");
        headerSubtitle = tr("Test an action before using it in other apps.");
        // While another page is showing, workspaceChanged() does not sync the quick test, so it
        // has to catch up before it becomes visible.
        quickTest_->sync();
        quickTest_->show();
        body = quickTest_;
        break;
    }
    case QyroCategory::actions: {
        auto* add = homeparts::smallButton(tr("Add"), SettingsSmallButtonKind::primary,
                                           QStringLiteral("plus"), [this] { startNewAction(); });
        add->setObjectName(QStringLiteral("addAction"));
        accessory = add;
        body = buildActionsContent();
        break;
    }
    case QyroCategory::service: {
        auto* scroll = makeVerticalScroll(buildServiceContent(), true);
        body = scroll;
        break;
    }
    case QyroCategory::activity:
        accessory = buildActivityFilter();
        body = buildActivityContent();
        break;
    }
    // The column becomes the parent of the body. For the overview this moves the shared quick test
    // into the column, which is why refresh() takes it back first.
    auto* column = new SettingsContentColumn(
        new SettingsPanelHeader(headerTitle, headerSubtitle, SettingsPanelHeaderStyle::primary, accessory),
        body);
    column->setObjectName(QStringLiteral("homeContent-") + toString(state_.category));
    return column;
}

QWidget* HomeView::inspectorOverview(const QString& title, const QString& subtitle, QWidget* content) {
    auto* panel = new QWidget();
    auto* layout = vbox(panel, 0);
    layout->addWidget(new SettingsPanelHeader(title, subtitle, SettingsPanelHeaderStyle::inspector));
    layout->addWidget(new HairlineDivider());
    // The stretch factor of 1 gives the spare height to the scroll area, so the header keeps its
    // size and stays put while the content scrolls.
    layout->addWidget(makeInspectorScroll(content, true, title), 1);
    return panel;
}

QWidget* HomeView::buildInspector() {
    QWidget* column = nullptr;
    switch (state_.category) {
    case QyroCategory::overview:
        column =
            inspectorOverview(tr("Context"), tr("Action, service, and activity"), buildOverviewInspector());
        break;
    case QyroCategory::actions:
        column = buildActionsInspector();
        break;
    case QyroCategory::service:
        column = inspectorOverview(
            tr("Selection & Privacy"),
            provider_->mode() == QyroProviderMode::ownAPI ? tr("Your API") : QStringLiteral("Velmora AI"),
            buildServiceInspector());
        break;
    case QyroCategory::activity:
        column = inspectorOverview(tr("Last 7 Days"), tr("Activity metadata"), buildActivityInspector());
        break;
    }
    // A builder may already have named its column; only an unnamed one gets the general name.
    if (column->objectName().isEmpty())
        column->setObjectName(QStringLiteral("homeInspector-") + toString(state_.category));
    return column;
}

// ---- quick test ----

void HomeView::setInputText(const QString& text) {
    // Syncs the quick test alone. A full refresh() on each keystroke would rebuild all three
    // columns.
    state_.inputText = text;
    quickTest_->sync();
}

void HomeView::setSelectedActionID(const QString& id) {
    // The same id also decides the title and subtitle of the actions inspector, so picking an
    // action for a test selects it there too.
    state_.selectedActionID = id;
    quickTest_->sync();
}

void HomeView::runQuickTest() {
    state_.isEditingResult = false;
    // The selected action may have been deleted since it was picked; the run then ends here
    // without a request.
    const std::optional<QyroActionChoice> choice = library_.choice(state_.selectedActionID);
    if (!choice) return;
    const QString text = state_.inputText;
    std::optional<QString> detected;
    if (choice->id == QStringLiteral("translate")) detected = library_.translationTarget(text);
    const QyroProviderMode mode = provider_->mode();
    QyroRunRequest run;
    run.actionID = choice->id;
    run.customInstruction = choice->instruction;
    run.text = text;
    // A language set on the action wins over the detected one. A translate action fixed to
    // Japanese stays with Japanese whatever the text suggests, and detection counts only when none
    // is set.
    run.targetLanguage = choice->targetLanguage ? choice->targetLanguage : detected;
    // Consent is passed along with the request, not enforced at this point.
    run.consentGiven = hasConsent();
    run.credential = env_.credential ? env_.credential() : std::nullopt;
    run.useOwnEndpoint = mode == QyroProviderMode::ownAPI;
    const QyroCancellation cancellation;
    // Stored before the task is detached, because the task starts running at once and
    // cancelQuickTest() must be able to reach it from then on.
    generation_ = cancellation;
    detach(runQuickTestTask(std::move(run), cancellation));
}

// Both parameters are taken by value, since the caller has returned long before the coroutine ends
// and references to its locals would dangle.
QCoro::Task<void> HomeView::runQuickTestTask(QyroRunRequest run, QyroCancellation cancellation) {
    QPointer<HomeView> self(this);
    quickTestRunning_ = true;
    co_await workspace_->generate(run, cancellation);
    // The view may have been destroyed during the wait, so no member may be touched before this
    // test. The signal below reports the end of a run whatever its outcome, cancelled or failed
    // runs included.
    if (!self) co_return;
    quickTestRunning_ = false;
    emit quickTestFinished();
}

void HomeView::cancelQuickTest() {
    // This only asks the run to stop. quickTestRunning_ stays true until generate() has returned
    // to runQuickTestTask().
    if (generation_) generation_->cancel();
}

void HomeView::clearQuickTest() {
    state_.inputText.clear();
    // The result belongs to a run in progress while text is being generated, so only the input is
    // cleared then.
    if (!workspace_->isGenerating()) workspace_->clearResult();
    state_.isEditingResult = false;
    quickTest_->sync();
}

void HomeView::copyResult() {
    services_.copyToClipboard(workspace_->resultText());
}

void HomeView::openResultLink(const QUrl& url) {
    services_.openUrl(url);
}

void HomeView::setEditingResult(bool editing) {
    state_.isEditingResult = editing;
    quickTest_->sync();
}

// ---- service ----

void HomeView::selectProvider(QyroProviderMode mode) {
    // The provider cannot be switched in the middle of a run. Otherwise the modeChanged signal
    // brings the columns up to date, so no refresh() is needed here.
    if (workspace_->isGenerating()) return;
    provider_->setMode(mode);
}

void HomeView::setBaseURL(const QString& url) {
    provider_->setBaseURL(url);
    // Only the navigation column, with its service card, is rebuilt. A refresh() would replace the
    // content column, and with it the field the user is typing in.
    refreshContext();
    if (connection_) connection_->sync();
}

void HomeView::setModel(const QString& model) {
    provider_->setModel(model);
    refreshContext();
    if (connection_) connection_->sync();
}

void HomeView::setKeyDraft(const QString& key) {
    // The typed key stays in memory until saveAPIKey() is called; testConnection() can try it out
    // before that.
    state_.keyDraft = key;
    if (connection_) connection_->sync();
}

QCoro::Task<void> HomeView::saveAPIKey() {
    QPointer<HomeView> self(this);
    const bool saved = co_await provider_->saveAPIKey(state_.keyDraft);
    if (!self) co_return;
    // After a failure the draft is kept so the user can try again without retyping it. After
    // success it is cleared, so the key does not linger in the view.
    state_.keySaveFailed = !saved;
    if (saved) state_.keyDraft.clear();
    refresh();
}

QCoro::Task<void> HomeView::deleteAPIKey() {
    QPointer<HomeView> self(this);
    co_await provider_->deleteAPIKey();
    if (!self) co_return;
    refresh();
}

QCoro::Task<void> HomeView::testConnection() {
    QPointer<HomeView> self(this);
    state_.isTestingConnection = true;
    state_.connectionTest.reset();
    if (connection_) connection_->sync();
    // A typed key takes precedence over the saved one, so a new key can be tested before it
    // replaces the old. With neither, the test still runs, with an empty key.
    QString key = state_.keyDraft.trimmed();
    if (key.isEmpty()) {
        const std::optional<QString> saved = co_await readKey(env_.keychain);
        if (saved) key = *saved;
    }
    // This test covers the wait for the keychain, and the one after the request covers the second
    // wait. Each suspension needs its own, as the view can vanish during either.
    if (!self) co_return;
    const QyroConnectionTestResult result =
        co_await QyroConnectionTest::run(env_.session, provider_->baseURL(), key);
    if (!self) co_return;
    state_.isTestingConnection = false;
    state_.connectionTest = result;
    refresh();
}

void HomeView::setSelectionIconEnabled(bool enabled) {
    // The choice is written to the defaults and read back from there during the rebuild, so no
    // copy in state_ can fall out of step.
    env_.defaults.set(selectionIconKey, enabled);
    refresh();
}

void HomeView::setActionDisplayMode(QyroActionDisplayMode mode) {
    env_.defaults.set(QyroActionLibrary::displayModeKey,
                      mode == QyroActionDisplayMode::icon ? QStringLiteral("icon") : QStringLiteral("text"));
    refresh();
}

void HomeView::setBrowserSelectionEnabled(bool enabled) {
    env_.defaults.set(browserSelectionKey, enabled);
    refresh();
}

void HomeView::chooseExcludedApp() {
    if (!env_.applications) return;
    // The button is looked up by name because it is recreated with the content column, and a kept
    // pointer would go stale. Without a button the menu opens at the mouse pointer.
    auto* button = findChild<QWidget*>(QStringLiteral("addExcludedApp"));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("excludedAppChooser"));
    // popup() returns at once, so the menu cannot be a local object; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    ApplicationChooserField::addChoices(menu, env_.applications(), [this](const ApplicationChoice& choice) {
        addExcludedApp(choice.bundleID);
    });
    menu->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
}

void HomeView::addExcludedApp(const QString& bundleID) {
    // Empty and repeated identifiers are dropped without a write or a refresh. The comparison is
    // case-sensitive.
    if (bundleID.isEmpty()) return;
    QStringList apps = excludedApps();
    if (apps.contains(bundleID)) return;
    apps << bundleID;
    saveExcludedApps(apps);
}

void HomeView::removeExcludedApp(const QString& bundleID) {
    QStringList apps = excludedApps();
    apps.removeAll(bundleID);
    saveExcludedApps(apps);
}

void HomeView::saveExcludedApps(const QStringList& apps) {
    // Writes the form that excludedApps() parses, such as ["a.b","c.d"]. An empty list is stored
    // as [] and reads back as no exclusions.
    env_.defaults.set(
        excludedAppsKey,
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(apps)).toJson(QJsonDocument::Compact)));
    refresh();
}

void HomeView::allowTextTransfer() {
    // Records the version of the text the user agreed to, and only for the provider mode in use.
    env_.defaults.set(QString::fromLatin1(activeConsentKey()), disclosureVersion);
    refresh();
}

void HomeView::withdrawConsent() {
    env_.defaults.set(QString::fromLatin1(activeConsentKey()), 0);
    refresh();
}

// ---- activity ----

void HomeView::setActivityFilter(std::optional<QyroActivity::Outcome> filter) {
    state_.activityFilter = filter;
    refresh();
}

void HomeView::confirmClearActivity() {
    const std::optional<int> answer = services_.alerts().runModal(
        AlertRequest{tr("Clear Qyro Activity?"),
                     tr("This removes all activity entries from this computer. This can't be undone."),
                     AlertStyle::warning,
                     {tr("Cancel"), tr("Clear Activity")}});
    // The answer is the index of the button: 0 is Cancel and 1 is Clear Activity. An empty answer
    // also differs from 1, so a dialog closed without a choice deletes nothing.
    if (answer != 1) return;
    workspace_->clearActivity();
}

// ---- draft flags ----

void HomeView::setDraftFlags(bool editing, bool dirty) {
    drafts_.setEditing(editing);
    drafts_.setDirty(dirty);
}

void HomeView::markDirty() {
    // A change counts as unsaved work only while an edit is open, so changes to the fields outside
    // an edit raise no flag.
    if (drafts_.isEditing()) drafts_.setDirty(true);
}

QString activityOutcomeWord(QyroActivity::Outcome outcome) {
    switch (outcome) {
    case QyroActivity::Outcome::success:
        return QCoreApplication::translate("velmora::HomeView", "Completed");
    case QyroActivity::Outcome::failed:
        return QCoreApplication::translate("velmora::HomeView", "Failed");
    case QyroActivity::Outcome::cancelled:
        return QCoreApplication::translate("velmora::HomeView", "Cancelled");
    case QyroActivity::Outcome::confirmationPending:
        return QCoreApplication::translate("velmora::HomeView", "Confirmation pending");
    }
    return {};
}

// Each outcome has its own kind of text: a failure with code 429 gives "Error 429", and one
// without a code gives just "Failed". Only success goes on past the switch, where a missing points
// value is read as a run through the user's own endpoint.
QString activityMetricText(const QyroActivity& activity) {
    switch (activity.outcome) {
    case QyroActivity::Outcome::cancelled:
        return QCoreApplication::translate("velmora::HomeView", "Cancelled");
    case QyroActivity::Outcome::confirmationPending:
        return QCoreApplication::translate("velmora::HomeView", "Confirmation pending");
    case QyroActivity::Outcome::failed:
        return activity.errorCode
                   ? QCoreApplication::translate("velmora::HomeView", "Error %1").arg(*activity.errorCode)
                   : QCoreApplication::translate("velmora::HomeView", "Failed");
    case QyroActivity::Outcome::success:
        break;
    }
    return activity.points ? pointsText(QString::number(*activity.points), *activity.points)
                           : QCoreApplication::translate("velmora::HomeView", "Your API");
}

namespace {
// The plural rules read the last digits and whether the count is above one: a count past the range of
// int keeps both.
int pluralRuleCount(qint64 count) {
    // For 3000000021 the remainder is 21 and the result 1000021, which ends in the same digits and
    // is still above one. Large counts thus land between 1000000 and 1999999, well within int. A
    // negative count becomes 0, because Qt takes a negative number to mean that no plural form is
    // wanted.
    return count > std::numeric_limits<int>::max() ? static_cast<int>(count % 1000000) + 1000000
           : count < 0                             ? 0
                                                   : static_cast<int>(count);
}
} // namespace

// The number is inserted as ready-made text through %1, so each caller decides on its format, and
// the count serves only to choose the plural form.
QString pointsText(const QString& number, qint64 count) {
    return QCoreApplication::translate("velmora::HomeView", "%1 points", nullptr, pluralRuleCount(count))
        .arg(number);
}

QString pointsAvailableText(qint64 count) {
    return QCoreApplication::translate("velmora::HomeView", "points available", nullptr,
                                       pluralRuleCount(count));
}

// The value is rounded to one decimal, so 1.96 seconds reads as 2.0, with the decimal sign of the
// user's locale.
QString activityDurationText(double seconds) {
    //: Seconds with one decimal, e.g. "2.0 s".
    return QCoreApplication::translate("velmora::HomeView", "%1 s").arg(QLocale().toString(seconds, 'f', 1));
}

// The day pattern is itself translated, so a language can put the day before the month. Both parts
// go into a single arg() call, which fills the two places at once and does not search the inserted
// text for further markers.
QString activityTimeText(const QDateTime& date) {
    const QLocale locale;
    // Month and day, then the locale's short time (its AM/PM marker where it has one).
    //: The month and day of an activity row, as a date pattern (MMM: month abbreviation, d: day).
    const QString day = QCoreApplication::translate("velmora::HomeView", "MMM d");
    //: An activity row's date: %1 the month and day, %2 the time.
    return QCoreApplication::translate("velmora::HomeView", "%1, %2")
        .arg(locale.toString(date.toLocalTime(), day),
             locale.toString(date.toLocalTime().time(), QLocale::ShortFormat));
}

QString languageDisplayName(const QString& id) {
    // The names the user reads, in the program's language; the prompt keeps its English names.
    static constexpr const char* names[][2] = {
        {"en", QT_TRANSLATE_NOOP("velmora::HomeView", "English")},
        {"zh-Hans", QT_TRANSLATE_NOOP("velmora::HomeView", "Simplified Chinese")},
        {"zh-Hant", QT_TRANSLATE_NOOP("velmora::HomeView", "Traditional Chinese")},
        {"ja", QT_TRANSLATE_NOOP("velmora::HomeView", "Japanese")},
        {"ko", QT_TRANSLATE_NOOP("velmora::HomeView", "Korean")},
        {"fr", QT_TRANSLATE_NOOP("velmora::HomeView", "French")},
        {"de", QT_TRANSLATE_NOOP("velmora::HomeView", "German")},
        {"es", QT_TRANSLATE_NOOP("velmora::HomeView", "Spanish")},
        {"ru", QT_TRANSLATE_NOOP("velmora::HomeView", "Russian")},
        {"id", QT_TRANSLATE_NOOP("velmora::HomeView", "Indonesian")}};
    // Only ids in the program's own language list are looked up in the table. "fr" gives the
    // translated "French", a listed language without a table entry falls back to its prompt name,
    // and an unknown id is returned unchanged so that the user still sees something.
    for (const QyroTargetLanguage& language : QyroTargetLanguage::all()) {
        if (language.id != id) continue;
        for (const auto& [code, name] : names)
            if (id == QLatin1String(code)) return QCoreApplication::translate("velmora::HomeView", name);
        return language.promptName;
    }
    return id;
}

} // namespace velmora
