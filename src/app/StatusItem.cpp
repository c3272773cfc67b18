#include "app/StatusItem.h"

#include "app/ProgramIcon.h"
#include "core/AppLog.h"
#include "core/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/SystemTrayWatch.h"
#include "platform/linux/DBusCall.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QIcon>
#include <QMenu>
#include <QPainter>

#include <utility>

namespace velmora {

namespace {
const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int watcherCallTimeoutMs = 1000;

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Qt decides once per run whether its tray icons go over the bus or XEmbed, the first time a tray icon
// is made or a tray asked about: on X11 it would stay on XEmbed for good if asked before a panel that
// hosts status-notifier items is up. So Qt is asked only once a host or an X11 tray is there.
bool desktopOffersTray(SystemTrayWatch* x11Tray, bool watcherOwned) {
    if (watcherOwned && StatusItem::statusNotifierHostRegistered())
        return QSystemTrayIcon::isSystemTrayAvailable();
    return x11Tray && x11Tray->trayPresent() && QSystemTrayIcon::isSystemTrayAvailable();
}
} // namespace

StatusItem::StatusItem(SettingsStore& settings, StatusItemActions& actions, TrayAvailable trayAvailable,
                       QObject* parent)
    : QObject(parent), settings_(settings), actions_(actions), trayAvailable_(std::move(trayAvailable)),
      menu_(std::make_unique<QMenu>()) {
    askingTheDesktop_ = !trayAvailable_;
    if (askingTheDesktop_) {
        SystemTrayWatch* x11Tray = onX11() ? Platform::current().x11Tray.get() : nullptr;
        if (x11Tray) connect(x11Tray, &SystemTrayWatch::trayCame, this, &StatusItem::trayMayHaveCome);
        trayAvailable_ = [this, x11Tray] {
            return desktopOffersTray(x11Tray, watcherOwned_.value_or(false));
        };
    }
    connect(menu_.get(), &QMenu::aboutToShow, this, &StatusItem::refreshMenu);
    refreshMenu();
}

void StatusItem::followTheDesktop() {
    if (std::exchange(followingTheDesktop_, true)) return;
    watchForStatusNotifierHosts();
    askWhetherTheWatcherIsOwned();
}

StatusItem::~StatusItem() {
    // The items go while the tray's exported menu is still there to take their entries back.
    menu_->clear();
    tray_.reset();
}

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

bool StatusItem::statusNotifierHostRegistered() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get.setArguments({watcherService, QStringLiteral("IsStatusNotifierHostRegistered")});
    const QDBusMessage reply = bus.call(get, QDBus::Block, watcherCallTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

// The owner changes come from the bus itself, host notices from the watcher's owner: anyone else may send
// a signal with their path and interface, and a malformed one must not reach Qt's typed reading.
void StatusItem::watchForStatusNotifierHosts() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    bus.connect(busService, QStringLiteral("/org/freedesktop/DBus"), busService,
                QStringLiteral("NameOwnerChanged"), {watcherService}, QString(), this,
                SLOT(watcherOwnerChanged(QDBusMessage)));
    bus.connect(watcherService, watcherPath, watcherService, QStringLiteral("StatusNotifierHostRegistered"),
                this, SLOT(hostRegistered(QDBusMessage)));
}

// Asked without waiting: most desktops at start have no watcher, and a blocking look-up of an absent
// name would hold the start up. When the item asks the desktop itself, no icon is made until the answer
// comes; the answer makes it.
void StatusItem::askWhetherTheWatcherIsOwned() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        watcherOwned_ = false;
        return;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(busService, QStringLiteral("/org/freedesktop/DBus"),
                                                      busService, QStringLiteral("GetNameOwner"));
    ask.setArguments({watcherService});
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(ask, watcherCallTimeoutMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        // A change of owner heard meanwhile is newer than this answer; no owner is an error answer.
        if (!watcherOwned_) {
            const auto owner =
                checkedDBusReply(call->reply(), "s", QStringLiteral("status item: the bus's GetNameOwner"));
            watcherOwner_ = owner ? owner->toString() : QString();
            watcherOwned_ = !watcherOwner_.isEmpty();
        }
        trayMayHaveCome();
    });
}

void StatusItem::watcherOwnerChanged(const QDBusMessage& message) {
    const QString what = QStringLiteral("status item: NameOwnerChanged");
    if (!checkedDBusSender(message, busService, what)) return;
    const auto arguments = checkedDBusArguments(message, "sss", what);
    if (!arguments || arguments->at(0).toString() != watcherService) return;
    watcherOwner_ = arguments->at(2).toString();
    watcherOwned_ = !watcherOwner_.isEmpty();
    trayMayHaveCome();
}

void StatusItem::hostRegistered(const QDBusMessage& message) {
    const QString what = QStringLiteral("status item: StatusNotifierHostRegistered");
    if (!checkedDBusSender(message, watcherOwner_, what)) return;
    if (!checkedDBusArguments(message, "", what)) return;
    trayMayHaveCome();
}

void StatusItem::trayMayHaveCome() {
    if (!tray_ && !settings_.hideMenuBarIcon()) createTray();
}

void StatusItem::createTray() {
    if (!watcherOwned_ && askingTheDesktop_) return; // the bus's answer comes back here
    if (!trayAvailable_()) {
        if (!reportedNoTray_)
            logWarning(QStringLiteral("Status item: the desktop offers no system tray; launch Velmora again "
                                      "to open its settings (the icon appears when a tray comes)"));
        reportedNoTray_ = true;
        return;
    } else if (reportedNoTray_) {
        logInfo(QStringLiteral("Status item: a system tray came; the icon is shown"));
    }
    tray_ = std::make_unique<QSystemTrayIcon>(programIcon());
    tray_->setToolTip(QStringLiteral("Velmora"));
    tray_->setContextMenu(menu_.get());
    connect(tray_.get(), &QSystemTrayIcon::activated, this, &StatusItem::handleActivation);
    showSwitchState();
    tray_->show();
}

QIcon StatusItem::pausedIcon(const QIcon& icon) {
    QIcon paused;
    for (int edge : {16, 22, 24, 32, 48, 64}) {
        QPixmap picture = icon.pixmap(edge, edge, QIcon::Disabled);
        if (picture.isNull()) continue;
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Two bars in a dark disc at the lower right: readable on light and dark panels.
        const double d = edge * 0.55;
        const QRectF disc(edge - d, edge - d, d, d);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(disc);
        painter.setBrush(Qt::white);
        const double barWidth = d * 0.16, barHeight = d * 0.5;
        const QPointF centre = disc.center();
        painter.drawRect(
            QRectF(centre.x() - barWidth * 1.5, centre.y() - barHeight / 2, barWidth, barHeight));
        painter.drawRect(
            QRectF(centre.x() + barWidth * 0.5, centre.y() - barHeight / 2, barWidth, barHeight));
        painter.end();
        paused.addPixmap(picture);
    }
    return paused;
}

void StatusItem::showSwitchState() {
    if (!tray_) return;
    const bool on = actions_.isMasterSwitchOn();
    tray_->setIcon(on ? programIcon() : pausedIcon(programIcon()));
    tray_->setToolTip(on ? QStringLiteral("Velmora") : tr("Velmora (paused)"));
}

void StatusItem::handleActivation(QSystemTrayIcon::ActivationReason reason) {
    // The context menu opens by itself on a right click; a plain click opens settings.
    if (reason == QSystemTrayIcon::Trigger) actions_.openSettings();
}

} // namespace velmora
