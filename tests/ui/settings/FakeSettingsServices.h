/*
 * Plays the running program for the settings views without touching the system. Getters hand out
 * public fields that a test sets freely, and the actions a view triggers end up in a call list, a
 * URL list, a clipboard string or a restart counter. The settings store and the language manager
 * share one defaults file in a temporary directory, so what one writes there lands beside the
 * other's values. Writing a field directly notifies nobody: a test sets the fields it needs and
 * then emits changed() itself, whereas the setters for the master switch and launch at login emit
 * it on their own.
 */
#pragma once

#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/Scheduler.h"
#include "platform/linux/InputBackendChoice.h"
#include "platform/sim/SimAlertPresenter.h"
#include "ui/settings/LanguageManager.h"
#include "ui/settings/SettingsServices.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace velmora::testing {

// The program as the settings views see it, with every value settable and every call recorded.
class FakeSettingsServices final : public SettingsServices {
public:
    // Members are built in the order they are declared below, so dir must stay above defaults, and
    // defaults above store and languages. The callback only counts a restart, which keeps the test
    // process running.
    explicit FakeSettingsServices(Scheduler& scheduler)
        : defaults(dir.path() + "/defaults.json"), store(defaults),
          languages(defaults, alertPresenter, scheduler, [this] { ++relaunches; }) {}

    SettingsStore& settings() override { return store; }
    AlertPresenter& alerts() override { return alertPresenter; }
    LanguageManager& languageManager() override { return languages; }
    QString selectedSettingsPage() const override { return page; }
    void setSelectedSettingsPage(const QString& value) override { page = value; }
    bool isMasterSwitchOn() const override { return masterSwitch; }
    // Emits changed() even when the value stays the same, and adds nothing to calls.
    void setMasterSwitchOn(bool on) override {
        masterSwitch = on;
        emit changed();
    }
    QString changesNotKeptReason() const override { return changesNotKept; }
    bool accessibilityGranted() const override { return accessibility; }
    bool inputMonitoringGranted() const override { return inputMonitoring; }
    // As the program words it where the mice cannot be read, in the language installed.
    QString mouseAccessMissing() const override {
        // Empty means nothing is missing; accessGap matters only while inputMonitoring is false.
        if (inputMonitoring) return {};
        return inputAccessStep(accessGap);
    }
    void openAccessibilitySettings() override { calls << "openAccessibilitySettings"; }
    void openInputMonitoringSettings() override { calls << "openInputMonitoringSettings"; }
    bool isLaunchAtLogin() const override { return launchAtLogin; }
    // Returns nothing on success and otherwise the reason in words. changed() goes out before the
    // return, so a directly connected listener has already seen the final state when the caller
    // gets the reason.
    std::optional<QString> setLaunchAtLogin(bool enabled) override {
        calls << QStringLiteral("setLaunchAtLogin %1").arg(enabled);
        // With loginItemWorks false the result is off whatever was asked: a request for true
        // leaves launchAtLogin false.
        launchAtLogin = loginItemWorks ? enabled : false; // what the system holds afterwards
        emit changed();
        if (loginItemWorks) return std::nullopt;
        return QStringLiteral("The autostart entry could not be written: the disk is full.");
    }
    bool hasUpdateFeed() const override { return updateFeed; }
    qint64 sessionAutoSwitchCount() const override { return autoSwitches; }
    qint64 appInputRuleCount() const override { return appRules; }
    qint64 webInputRuleCount() const override { return webRules; }
    std::vector<std::optional<QString>> keyboardMappingActionTypes() const override {
        return keyboardActions;
    }
    std::vector<ConnectedMouse> connectedMice() const override { return mice; }
    std::optional<DesktopServiceState> globalShortcutsState() const override { return shortcuts; }
    std::optional<DesktopServiceState> frontmostApplicationState() const override { return frontmost; }
    void registerDiagnosticsTap() override { calls << "registerDiagnosticsTap"; }
    void postMenuBarVisibilityChanged() override { calls << "menuBarVisibilityChanged"; }
    std::optional<QString> appVersion() const override { return version; }
    std::optional<QString> buildNumber() const override { return build; }
    QString osVersion() const override { return os; }
    QString deviceModel() const override { return device; }
    void openUrl(const QUrl& url) override { openedUrls.push_back(url); }
    void copyToClipboard(const QString& text) override { clipboard = text; }
    void relaunch() override { ++relaunches; }

    // Destroyed after the members below it, so the directory outlives everything that uses the
    // defaults file in it.
    QTemporaryDir dir;
    UserDefaults defaults;
    SettingsStore store;
    SimAlertPresenter alertPresenter;
    LanguageManager languages;
    QString page = QStringLiteral("mouse");
    bool masterSwitch = true;
    QString changesNotKept;
    bool accessibility = true;
    bool inputMonitoring = true;
    QString os = QStringLiteral("12.4.0");
    QString device = QStringLiteral("ThinkPad X1");
    InputAccessGap accessGap = InputAccessGap::rulesNotApplied; // why the mice are not read
    bool launchAtLogin = false;
    bool updateFeed = false;
    bool loginItemWorks = true;
    qint64 autoSwitches = 0;
    qint64 appRules = 0;
    qint64 webRules = 0;
    std::vector<std::optional<QString>> keyboardActions;
    std::vector<ConnectedMouse> mice;
    std::optional<DesktopServiceState> shortcuts; // nothing: an X11 session
    std::optional<DesktopServiceState> frontmost;
    std::optional<QString> version = QStringLiteral("1.4.2");
    std::optional<QString> build = QStringLiteral("142");
    // Holds only the calls that append here, in order; a test comparing the whole list also proves
    // that no other recorded call was made.
    QStringList calls;
    std::vector<QUrl> openedUrls;
    QString clipboard;
    // Counts both relaunch() and the restarts the language manager asks for through its callback.
    int relaunches = 0;
};

} // namespace velmora::testing
