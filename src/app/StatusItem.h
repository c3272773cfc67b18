#pragma once

#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class QMenu;

namespace velmora {

class SettingsStore;

// The program's tray icon: a left click opens settings; the context menu offers Open, Pause or
// Resume, and Quit. Shown unless "hideMenuBarIcon" is set. Without a system tray nothing is shown
// and the log says how to reach the program instead. Main thread.
class StatusItem : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> openSettings;
        std::function<void()> toggleAppEnabled;
        std::function<void()> quit;
        std::function<bool()> isMasterSwitchOn;
    };
    using TrayAvailable = std::function<bool()>;

    StatusItem(SettingsStore& settings, Actions actions, TrayAvailable trayAvailable = {},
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

    void handleActivation(QSystemTrayIcon::ActivationReason reason);

private:
    void createTray();

    SettingsStore& settings_;
    Actions actions_;
    TrayAvailable trayAvailable_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    bool reportedNoTray_ = false;
};

} // namespace velmora
