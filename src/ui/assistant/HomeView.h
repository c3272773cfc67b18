#pragma once

#include "assistant/QyroActionLibrary.h"
#include "assistant/QyroActivity.h"
#include "assistant/QyroCancellation.h"
#include "assistant/QyroProviderSettings.h"
#include "assistant/QyroWorkspaceModel.h"
#include "core/ApplicationChoices.h"
#include "core_kit/NotificationCenter.h"
#include "ui/assistant/QyroConnectionTest.h"
#include "ui/kit/SettingsStatusViews.h"

#include <QUrl>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace velmora {

class Clock;
class Keychain;
class QyroAPIClient;
class QyroActivityStore;
class QyroDirectClient;
class Scheduler;
class SettingsDraftCoordinator;
class SettingsServices;
class UserDefaults;
class QuickTestView;
class ServiceConnectionView;

// The sub-pages of the assistant page, in sidebar order.
enum class QyroCategory { overview, actions, service, activity };
QString toString(QyroCategory category);
std::optional<QyroCategory> qyroCategoryFromString(const QString& raw);
QString title(QyroCategory category);
QString subtitle(QyroCategory category);

// What the page needs of the program around it.
struct HomeEnvironment {
    UserDefaults& defaults;
    Keychain& keychain;
    QyroActionLibrary& library;
    QNetworkAccessManager& session;
    Clock& clock;
    Scheduler& scheduler;
    // The user's service credential for the hosted service; empty: the user holds none.
    std::function<std::optional<QString>()> credential;
    // The applications the user can exclude, as every application chooser offers them; empty: no
    // chooser here (excluded applications show by their identifiers).
    std::function<std::vector<ApplicationChoice>()> applications;
    // Whether browsers can be asked for their selection by scripting (never on Linux).
    bool browserScriptingSupported = false;

    // The program's own: standard defaults, the platform keychain, the shared library and session.
    static HomeEnvironment program(UserDefaults& defaults);
};

struct ServiceSummary {
    QString title;
    QString detail;
    SettingsStatusTone tone;
};

// The page's view-local state; it lives as long as the page.
struct HomeState {
    QyroCategory category = QyroCategory::overview;
    QString selectedActionID = QStringLiteral("polish");
    QString inputText;
    std::optional<QyroActivity::Outcome> activityFilter;
    std::optional<QyroCustomAction> editingAction;
    std::optional<QString> presentedActionEditorID;
    QString actionName;
    QString actionInstruction;
    QString actionLanguage;
    QString actionSymbol = QStringLiteral("text.badge.star");
    bool actionPinned = false;
    bool isEditingResult = false;
    QString keyDraft;
    bool keySaveFailed = false;
    std::optional<QyroConnectionTestResult> connectionTest;
    bool isTestingConnection = false;
};

// The writing assistant's page of the settings window: Overview (quick test and status), Actions
// (built-in and custom actions, pins), Service (provider, key, selection menu, consent) and Activity
// (the seven-day log), in the three columns of every page. Main thread only.
class HomeView : public QWidget {
    Q_OBJECT
public:
    static constexpr int disclosureVersion = 2;
    static constexpr const char* hostedConsentKey = "qyro.hostedConsentVersion";
    static constexpr const char* directConsentKey = "qyro.directConsentVersion";
    static constexpr const char* selectionIconKey = "qyro.selectionIconEnabled";
    static constexpr const char* browserSelectionKey = "qyro.browserSelectionEnabled";
    static constexpr const char* excludedAppsKey = "qyro.excludedApps";

    // `workspace` null: the page builds its own over the environment.
    HomeView(SettingsServices& services, SettingsDraftCoordinator& drafts, HomeEnvironment environment,
             QyroCategory category = QyroCategory::overview, QyroWorkspaceModel* workspace = nullptr,
             QWidget* parent = nullptr);
    ~HomeView() override;

    const HomeState& state() const { return state_; }
    QyroWorkspaceModel& workspace() const { return *workspace_; }
    QyroProviderSettings& provider() const { return *provider_; }
    QyroActionLibrary& library() const { return library_; }

    // Derived values, evaluated on every redraw.
    bool hasConsent() const;
    // Whether the hosted service has an address in this installation; without one it cannot work.
    bool hostedServiceSetUp() const;
    ServiceSummary serviceSummary() const;
    ServiceSummary providerStatus() const; // title, status text, tone of the Overview's provider row
    QString balanceText() const;
    QString latestActivityTitle() const;
    QString latestActivityDetail() const;
    bool canRunQuickTest() const;
    bool canClearQuickTest() const;
    QyroActionDisplayMode actionDisplayMode() const;
    bool selectionIconEnabled() const;
    bool browserSelectionEnabled() const;
    QStringList excludedApps() const;
    std::vector<QyroActivity> shownActivities() const;
    QString actionsInspectorTitle() const;
    QString actionsInspectorSubtitle() const;
    bool canSaveActionEditor() const;

    // Navigation.
    void selectCategory(QyroCategory category);
    void openService(); // the buttons that lead to the Service page

    // Overview.
    void setInputText(const QString& text);
    void setSelectedActionID(const QString& id);
    void runQuickTest();
    void cancelQuickTest();
    void clearQuickTest();
    void copyResult();
    void setEditingResult(bool editing);
    void openResultLink(const QUrl& url); // only web and mail addresses reach it
    bool isQuickTestRunning() const { return quickTestRunning_; }

    // Actions and the editor.
    void selectAction(const QString& id);
    void startNewAction();
    void beginEditing(const QyroCustomAction& action);
    void setDraft(const QString& name, const QString& instruction, const QString& language,
                  const QString& symbol, bool pinned);
    void saveActionEditor();
    void closeActionEditor();
    void confirmDeleteAction();
    void setTranslationTarget(const QString& target);
    void setSummaryTarget(const QString& target);

    // Service.
    void selectProvider(QyroProviderMode mode);
    void setBaseURL(const QString& url);
    void setModel(const QString& model);
    void setKeyDraft(const QString& key);
    QCoro::Task<void> saveAPIKey();
    QCoro::Task<void> deleteAPIKey();
    QCoro::Task<void> testConnection();
    void refreshServiceStatus();
    void setSelectionIconEnabled(bool enabled);
    void setActionDisplayMode(QyroActionDisplayMode mode);
    void setBrowserSelectionEnabled(bool enabled);
    // Opens the application chooser under the Add button.
    void chooseExcludedApp();
    void addExcludedApp(const QString& bundleID);
    void removeExcludedApp(const QString& bundleID);
    void saveExcludedApps(const QStringList& apps);
    void allowTextTransfer();
    void withdrawConsent();

    // Activity.
    void setActivityFilter(std::optional<QyroActivity::Outcome> filter);
    void confirmClearActivity();
    void reloadActivity();

    // Rebuilds the three columns from the current values.
    void refresh();

signals:
    // The quick test's run ended (tests wait for it).
    void quickTestFinished();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildContext();
    QWidget* buildContent();
    QWidget* buildInspector();
    QWidget* buildOverviewInspector();
    QWidget* buildActionsContent();
    QWidget* buildActionsInspector();
    QWidget* buildActionDetail();
    QWidget* buildActionEditor();
    QWidget* buildServiceContent();
    QWidget* buildServiceInspector();
    QWidget* buildActivityContent();
    QWidget* buildActivityInspector();
    QWidget* buildActivityFilter();
    QWidget* inspectorOverview(const QString& title, const QString& subtitle, QWidget* content);
    void workspaceChanged();
    QString shownValuesKey() const;
    void refreshContext();
    int consentVersion(const char* key) const;
    const char* activeConsentKey() const;
    QCoro::Task<void> startStatusRefresh();
    QCoro::Task<void> runQuickTestTask(QyroRunRequest run, QyroCancellation cancellation);
    void setDraftFlags(bool editing, bool dirty);
    void markDirty();

    SettingsServices& services_;
    SettingsDraftCoordinator& drafts_;
    HomeEnvironment env_;
    QyroActionLibrary& library_;
    std::unique_ptr<QyroActivityStore> activityStore_;
    std::unique_ptr<QyroAPIClient> hostedClient_;
    std::unique_ptr<QyroDirectClient> directClient_;
    std::unique_ptr<QyroWorkspaceModel> ownWorkspace_;
    QyroWorkspaceModel* workspace_ = nullptr;
    std::unique_ptr<QyroProviderSettings> provider_;
    HomeState state_;
    std::optional<QyroCancellation> generation_;
    std::optional<QyroCancellation> statusTask_;
    bool quickTestRunning_ = false;
    bool statusRequested_ = false;
    QString shownValues_;

    QWidget* contextHolder_ = nullptr;
    QWidget* contentHolder_ = nullptr;
    QWidget* inspectorHolder_ = nullptr;
    QWidget* context_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* inspector_ = nullptr;
    QuickTestView* quickTest_ = nullptr;
    ServiceConnectionView* connection_ = nullptr;
    ScopedObserver activityObserver_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The outcome words of the activity log.
QString activityOutcomeWord(QyroActivity::Outcome outcome);
// What an activity row shows instead of points for an outcome other than success.
QString activityMetricText(const QyroActivity& activity);
// A count of points after its shown number ("1,200 points"); the count picks the plural form.
QString pointsText(const QString& number, qint64 count);
// The words after a balance shown in large type ("points available"), in the plural form its count takes.
QString pointsAvailableText(qint64 count);
// The seconds with one decimal: "2.0 s".
QString activityDurationText(double seconds);
// Abbreviated month, day, hour and minute in the current locale.
QString activityTimeText(const QDateTime& date);
// A language id's name in the program's language, else the target's prompt name.
QString languageDisplayName(const QString& id);

} // namespace velmora
