#include "app/StatusItem.h"

#include "app/ProgramIcon.h"
#include "core/AppLog.h"
#include "core/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

namespace velmora {

StatusItem::StatusItem(SettingsStore& settings, StatusItemActions& actions, TrayAvailable trayAvailable,
                       QObject* parent)
    : QObject(parent), settings_(settings), actions_(actions),
      trayAvailable_(trayAvailable ? std::move(trayAvailable)
                                   : TrayAvailable(&QSystemTrayIcon::isSystemTrayAvailable)),
      menu_(std::make_unique<QMenu>()) {
    connect(menu_.get(), &QMenu::aboutToShow, this, &StatusItem::refreshMenu);
    refreshMenu();
}

StatusItem::~StatusItem() = default;

QString StatusItem::pauseOrResumeTitle(bool masterSwitchOn) {
    return masterSwitchOn ? tr("Pause Velmora") : tr("Resume Velmora");
}

void StatusItem::refreshMenu() {
    menu_->clear();
    menu_->addAction(tr("Open Velmora"), this, [this] { actions_.openSettings(); });
    const bool on = actions_.isMasterSwitchOn();
    menu_->addAction(pauseOrResumeTitle(on), this, [this] { actions_.toggleAppEnabled(); });
    menu_->addSeparator();
    menu_->addAction(tr("Quit Velmora"), this, [this] { actions_.quit(); });
}

void StatusItem::updateVisibility() {
    const bool wanted = !settings_.hideMenuBarIcon();
    if (wanted && !tray_) createTray();
    if (!wanted && tray_) {
        tray_->hide();
        tray_.reset();
    }
}

void StatusItem::createTray() {
    if (!trayAvailable_()) {
        if (!reportedNoTray_)
            logWarning(QStringLiteral("Status item: the desktop offers no system tray; launch Velmora again "
                                      "to open its settings"));
        reportedNoTray_ = true;
        return;
    }
    tray_ = std::make_unique<QSystemTrayIcon>(programIcon());
    tray_->setToolTip(QStringLiteral("Velmora"));
    tray_->setContextMenu(menu_.get());
    connect(tray_.get(), &QSystemTrayIcon::activated, this, &StatusItem::handleActivation);
    tray_->show();
}

void StatusItem::handleActivation(QSystemTrayIcon::ActivationReason reason) {
    // The context menu opens by itself on a right click; a plain click opens settings.
    if (reason == QSystemTrayIcon::Trigger) actions_.openSettings();
}

} // namespace velmora
