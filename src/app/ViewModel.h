#pragma once

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class Clock;
class LoginItem;
class PermissionManager;
class SettingsStore;

// The hosted account set-up, injected so the model does not depend on the account client itself.
struct AccountBootstrap {
    std::function<QCoro::Task<QString>()> ensureAccount; // the anonymous account token
    std::function<QCoro::Task<void>()> registerDevice;
};

// The model behind the settings window: launch-at-login state, the selected page, read access to the
// scroll settings and the hidden verbose-diagnostics switch; it forwards the change notices of the
// services the pages show. Its creation runs the account set-up once. Main thread only.
class ViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        bool isLaunchAtLogin READ isLaunchAtLogin WRITE setIsLaunchAtLogin NOTIFY isLaunchAtLoginChanged)
    Q_PROPERTY(QString selectedSettingsPage READ selectedSettingsPage WRITE setSelectedSettingsPage NOTIFY
                   selectedSettingsPageChanged)
    Q_PROPERTY(bool sessionDiagnosticsEnabled READ sessionDiagnosticsEnabled WRITE
                   setSessionDiagnosticsEnabled NOTIFY changed)
public:
    static constexpr double diagnosticsTapWindow = 2.0; // seconds
    static constexpr int diagnosticsTapCount = 3;

    // What creation needs besides the services: the start-up run (does nothing after the first) and
    // the seeding of the Finder input-source rule with the default source.
    struct Hooks {
        AccountBootstrap account;
        std::function<void()> startBootstrapper;
        std::function<void(const QString& defaultSourceID)> seedFinderMapping;
    };

    ViewModel(SettingsStore& settings, PermissionManager& permissions, LoginItem& loginItem,
              const Clock& clock, Hooks hooks, QObject* parent = nullptr);
    // Built on first use from the shared services and the hooks installed before.
    static ViewModel& shared();
    static void installSharedHooks(Hooks hooks);

    SettingsStore& settings() const { return settings_; }
    PermissionManager& permissions() const { return permissions_; }

    bool isLaunchAtLogin() const { return isLaunchAtLogin_; }
    // The binding's write: publishes the value, then asks the system.
    void setIsLaunchAtLogin(bool enabled);
    // Registers or removes the login item, then shows what the system really holds. Why it failed, in
    // the user's words; nothing when it took.
    std::optional<QString> setLaunchAtLogin(bool enabled);

    // Raw value of the page: "mouse", "keyboard", "inputSources", "home", "general".
    QString selectedSettingsPage() const { return selectedSettingsPage_; }
    void setSelectedSettingsPage(const QString& page);

    bool reverseScrollVertical() const;
    bool reverseScrollHorizontal() const;
    double scrollMinStep() const;
    double scrollSpeedGain() const;
    double scrollDuration() const;

    bool sessionDiagnosticsEnabled() const;
    void setSessionDiagnosticsEnabled(bool enabled);
    // One tap of the hidden target; true when this tap switched verbose diagnostics on.
    bool registerDiagnosticsTap();

    // Forwards a service's change notice as the model's own (the master switch, input sources).
    template <typename Sender, typename Signal> void forwardChanges(Sender* sender, Signal signal) {
        connect(sender, signal, this, &ViewModel::changed);
    }

    // Obtains the account token, then registers the device; a failure is logged and ends it.
    QCoro::Task<void> runAccountSetup();

signals:
    void changed();
    void isLaunchAtLoginChanged(bool enabled);
    void selectedSettingsPageChanged(const QString& page);

private:
    void setupBindings();
    void publishLaunchAtLogin(bool enabled);

    SettingsStore& settings_;
    PermissionManager& permissions_;
    LoginItem& loginItem_;
    const Clock& clock_;
    Hooks hooks_;
    bool isLaunchAtLogin_ = false;
    QString selectedSettingsPage_ = QStringLiteral("mouse");
    std::vector<double> diagnosticsTapTimestamps_; // uptime seconds
};

} // namespace velmora
