#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace velmora {

class SettingsStore;

// What the tray's menu and click do; the program's delegate implements every one.
class StatusItemActions {
public:
    virtual ~StatusItemActions() = default;
    virtual void openSettings() = 0;
    virtual void toggleAppEnabled() = 0;
    virtual void quit() = 0;
    // Chooses between "Pause" and "Resume" each time the menu opens.
    virtual bool isMasterSwitchOn() const = 0;
};

// The program's tray icon: a left click opens settings; the context menu offers Open, Pause or
// Resume, and Quit. Shown unless "hideMenuBarIcon" is set. Without a system tray nothing is shown
// and the log says how to reach the program instead; a tray that comes later (the panel starts after
// the program at login) gets the icon then. Main thread.
class StatusItem : public QObject {
    Q_OBJECT
public:
    // Empty: asks the session bus for a status-notifier host, and on X11 the X server for a tray.
    using TrayAvailable = std::function<bool()>;

    StatusItem(SettingsStore& settings, StatusItemActions& actions, TrayAvailable trayAvailable = {},
               QObject* parent = nullptr);
    ~StatusItem() override;

    // Creates or removes the tray icon from "hideMenuBarIcon".
    void updateVisibility();
    bool isShown() const { return tray_ != nullptr; }
    QSystemTrayIcon* trayIcon() const { return tray_.get(); }

    // The context menu with titles for the current master switch (rebuilt each time it opens).
    QMenu* menu() const { return menu_.get(); }
    void refreshMenu();
    static QString pauseOrResumeTitle(bool masterSwitchOn);
    // The icon and tooltip for the master switch: the program's icon, or a dimmed one with a pause
    // badge while paused. Called when the switch changes.
    void showSwitchState();
    static QIcon pausedIcon(const QIcon& icon);

    void handleActivation(QSystemTrayIcon::ActivationReason reason);

    // Whether the session bus's status-notifier watcher has a host registered (asked of the watcher).
    static bool statusNotifierHostRegistered();
    // Listens on the session bus for trays that come and go and, when the item asks the desktop itself,
    // asks whether a status-notifier watcher is there. Once; the program calls it after it is ready, as
    // nothing before needs the icon.
    void followTheDesktop();

public slots:
    // A status-notifier watcher or host came on the session bus: the icon is made if it is wanted.
    void trayMayHaveCome();
    // The bus's notice of a new owner (or none) of the watcher's name.
    void watcherOwnerChanged(const QDBusMessage& message);
    // The watcher's notice that a host came.
    void hostRegistered(const QDBusMessage& message);

private:
    void createTray();
    void watchForStatusNotifierHosts();
    void askWhetherTheWatcherIsOwned();

    SettingsStore& settings_;
    StatusItemActions& actions_;
    TrayAvailable trayAvailable_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    bool reportedNoTray_ = false;
    // When the item asks the desktop itself: whether the watcher's name has an owner, unknown until
    // the bus answers.
    bool askingTheDesktop_ = false;
    bool followingTheDesktop_ = false;
    std::optional<bool> watcherOwned_;
    // The watcher's unique name, once the bus told it: only it announces hosts.
    QString watcherOwner_;
    // On X11: wakes the item when an XEmbed tray comes.
};

} // namespace velmora
