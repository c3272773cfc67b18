#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace velmora {

class AlertPresenter;
class LanguageManager;
class SettingsStore;

// A connected mouse as the General page counts it.
struct ConnectedMouse {
    qint64 vendorID = 0;
    qint64 productID = 0;
};

// One of the desktop's services the program leans on, as the General page shows it.
struct DesktopServiceState {
    bool available = false;
    QString detail; // what it is, or why it is missing
};

// What the settings views need of the running program. The application layer implements it over its
// services; tests pass a fake. Main thread only. `changed` redraws whatever shows these values.
class SettingsServices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual SettingsStore& settings() = 0;
    virtual AlertPresenter& alerts() = 0;
    virtual LanguageManager& languageManager() = 0;

    // The page the window shows; outlives the window ("mouse", "keyboard", ...).
    virtual QString selectedSettingsPage() const = 0;
    virtual void setSelectedSettingsPage(const QString& page) = 0;

    // Stores the master switch, then has the program re-evaluate it.
    virtual bool isMasterSwitchOn() const = 0;
    virtual void setMasterSwitchOn(bool on) = 0;

    virtual bool accessibilityGranted() const = 0;
    // True only when the program reads the mice themselves on its input road.
    virtual bool inputMonitoringGranted() const = 0;
    // When the mice are not read: what is missing and the one step that gives it, in a user's words.
    virtual QString mouseAccessMissing() const = 0;
    // Opens the system's page for the permission, then polls the permissions for 180 s.
    virtual void openAccessibilitySettings() = 0;
    virtual void openInputMonitoringSettings() = 0;

    // The state read back from the system after the last change.
    virtual bool isLaunchAtLogin() const = 0;
    // Why the change did not take, in the user's words; nothing when it did.
    virtual std::optional<QString> setLaunchAtLogin(bool enabled) = 0;

    // Whether updates come through the program's own feed (else the distribution's packages bring
    // them, and there is nothing to check).
    virtual bool hasUpdateFeed() const = 0;

    virtual qint64 sessionAutoSwitchCount() const = 0;
    virtual qint64 appInputRuleCount() const = 0;
    virtual qint64 webInputRuleCount() const = 0;
    // The action type of every keyboard and special-key mapping (nothing where none is stored).
    virtual std::vector<std::optional<QString>> keyboardMappingActionTypes() const = 0;
    virtual std::vector<ConnectedMouse> connectedMice() const = 0;

    // The desktop's global shortcuts and frontmost-application source; nothing where there is nothing to
    // say (an X11 session serves both itself).
    virtual std::optional<DesktopServiceState> globalShortcutsState() const { return std::nullopt; }
    virtual std::optional<DesktopServiceState> frontmostApplicationState() const { return std::nullopt; }

    // That changes are not kept now (the store could not be opened for writing) and why, in a user's
    // words; empty when they are kept.
    virtual QString changesNotKeptReason() const { return {}; }

    // One tap of the hidden diagnostics switch (three within 2 s flip it).
    virtual void registerDiagnosticsTap() = 0;
    // Tells the program the menu-bar icon setting changed.
    virtual void postMenuBarVisibilityChanged() = 0;

    // Support facts: the program's version and build, the system's version and device model.
    virtual std::optional<QString> appVersion() const = 0;
    virtual std::optional<QString> buildNumber() const = 0;
    // The system for support: the distribution and the kernel.
    virtual QString osVersion() const = 0;
    virtual QString deviceModel() const = 0;

    virtual void openUrl(const QUrl& url) = 0;
    virtual void copyToClipboard(const QString& text) = 0;
    // Starts the program again and ends this process; how belongs to the application layer.
    virtual void relaunch() = 0;
    // The Diagnostics Center's content for the support inspector; null where the program has none.
    virtual QWidget* makeDiagnosticsCenter(std::function<void()> onClose) {
        (void)onClose;
        return nullptr;
    }

signals:
    void changed();
};

} // namespace velmora
