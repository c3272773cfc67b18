#pragma once

#include "ui/settings/SettingsServices.h"
#include "ui/settings/SettingsWindowCoordinator.h"

#include <memory>

namespace velmora {

class LanguageManager;
class ViewModel;

// The settings views' view of the running program, over the shared services; also what builds the
// settings window over them.
class SettingsServicesAdapter final : public SettingsServices, public SettingsWindowHost {
    Q_OBJECT
public:
    // The argument a relaunch starts the new process with, followed by this process's id: the new one
    // waits for this one to end before it starts.
    static constexpr const char* relaunchedFromArgument = "--relaunched-from=";

    explicit SettingsServicesAdapter(QObject* parent = nullptr);
    ~SettingsServicesAdapter() override;

    SettingsStore& settings() override;
    AlertPresenter& alerts() override;
    LanguageManager& languageManager() override;
    QString selectedSettingsPage() const override;
    void setSelectedSettingsPage(const QString& page) override;
    bool isMasterSwitchOn() const override;
    void setMasterSwitchOn(bool on) override;
    bool accessibilityGranted() const override;
    bool inputMonitoringGranted() const override;
    QString mouseAccessMissing() const override;
    void openAccessibilitySettings() override;
    void openInputMonitoringSettings() override;
    bool isLaunchAtLogin() const override;
    std::optional<QString> setLaunchAtLogin(bool enabled) override;
    // The program's updater is the NullUpdater: no feed.
    bool hasUpdateFeed() const override { return false; }
    qint64 sessionAutoSwitchCount() const override;
    qint64 appInputRuleCount() const override;
    qint64 webInputRuleCount() const override;
    std::vector<std::optional<QString>> keyboardMappingActionTypes() const override;
    std::vector<ConnectedMouse> connectedMice() const override;
    std::optional<DesktopServiceState> globalShortcutsState() const override;
    std::optional<DesktopServiceState> frontmostApplicationState() const override;
    QString changesNotKeptReason() const override;
    void registerDiagnosticsTap() override;
    void postMenuBarVisibilityChanged() override;
    std::optional<QString> appVersion() const override;
    std::optional<QString> buildNumber() const override;
    QString osVersion() const override;
    QString deviceModel() const override;
    void openUrl(const QUrl& url) override;
    void copyToClipboard(const QString& text) override;
    void relaunch() override;
    QWidget* makeDiagnosticsCenter(std::function<void()> onClose) override;

    std::unique_ptr<SettingsWindowSurface> makeSettingsWindow() override;
    // Nothing: the desktop raises the program with its window.
    void activateApplication() override {}

private:
    void explainNoSystemPage();
    ViewModel& model() const;

    std::unique_ptr<LanguageManager> languages_;
    mutable bool modelConnected_ = false;
    int hotKeyAnswerToken_ = 0;
};

} // namespace velmora
