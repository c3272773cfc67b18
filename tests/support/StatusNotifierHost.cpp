/*
 * Plays the desktop panel's side of the tray protocol on a D-Bus connection of its own. The
 * constructor either joins the given bus or starts a dbus-daemon and reads its address, then
 * exports this object as the watcher. Programs register their items through the exported slot, and
 * the menu calls talk to the newest of them. A failed setup is kept as a text, so check ok()
 * before use.
 */
#include "support/StatusNotifierHost.h"
#include "support/PrivateSessionBus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDateTime>
#include <QStandardPaths>

namespace velmora::testing {

namespace {

// Names the connection within Qt, so that the destructor can close what serve() opened.
const QString kConnectionName = QStringLiteral("velmora-status-notifier-host");
const QString kMenuPath = QStringLiteral("/MenuBar");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");

} // namespace

StatusNotifierHost::StatusNotifierHost(const QString& sessionBus) {
    if (!sessionBus.isEmpty()) {
        address_ = sessionBus;
        serve();
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        problem_ = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    daemon_ = std::make_unique<QProcess>();
    daemon_->start(QStringLiteral("dbus-daemon"), privateSessionBusArguments());
    // A wait may end with only part of a line, so it repeats until a whole line is there, the
    // daemon exits or 5 seconds pass without output.
    while (daemon_->state() != QProcess::NotRunning && !daemon_->canReadLine() &&
           daemon_->waitForReadyRead(5000)) {
    }
    address_ = QString::fromUtf8(daemon_->readLine().trimmed());
    if (address_.isEmpty()) {
        problem_ = QStringLiteral("dbus-daemon gave no address");
        return;
    }
    serve();
}

void StatusNotifierHost::serve() {
    bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, kConnectionName));
    // The object is exported before the service name is claimed, so a program that sees the name
    // finds the watcher behind it.
    if (!bus_->isConnected() ||
        !bus_->registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties |
                                  QDBusConnection::ExportAllSignals) ||
        !bus_->registerService(QStringLiteral("org.kde.StatusNotifierWatcher")))
        problem_ = QStringLiteral("cannot serve the status-notifier watcher: ") + bus_->lastError().message();
}

StatusNotifierHost::~StatusNotifierHost() {
    // The connection is closed before the daemon is stopped. When an existing bus was joined,
    // daemon_ is null and that bus keeps running.
    bus_.reset();
    QDBusConnection::disconnectFromBus(kConnectionName);
    if (daemon_) {
        daemon_->terminate();
        if (!daemon_->waitForFinished(3000)) daemon_->kill();
        daemon_->waitForFinished(3000);
    }
}

void StatusNotifierHost::RegisterStatusNotifierItem(const QString& service) {
    // Listed before the signal, so a slot that reads registeredItems() sees the new item.
    items_ << service;
    emit StatusNotifierItemRegistered(service);
}

void StatusNotifierHost::RegisterStatusNotifierHost(const QString&) {}

std::optional<int> StatusNotifierHost::menuEntry(const QString& label) {
    if (items_.isEmpty()) return std::nullopt;
    const QString item = items_.last();
    bus_->call(QDBusMessage::createMethodCall(item, kMenuPath, kMenuInterface, QStringLiteral("AboutToShow"))
               << 0);
    // Asks for ids 1 to 64 in one call; an entry with a higher id is not found.
    QList<int> ids;
    for (int id = 1; id <= 64; ++id)
        ids << id;
    const QDBusMessage reply = bus_->call(
        QDBusMessage::createMethodCall(item, kMenuPath, kMenuInterface, QStringLiteral("GetGroupProperties"))
        << QVariant::fromValue(ids) << QStringList{QStringLiteral("label")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    // a(ia{sv}): each entry's id and its properties.
    const auto entries = reply.arguments().first().value<QDBusArgument>();
    std::optional<int> found;
    entries.beginArray();
    while (!entries.atEnd()) {
        int id = 0;
        QVariantMap properties;
        entries.beginStructure();
        entries >> id >> properties;
        entries.endStructure();
        // Underscores mark shortcut letters, so "_Quit" matches "Quit"; pass the label without
        // them. If two entries share a label, the later one in the reply wins.
        if (properties.value(QStringLiteral("label")).toString().remove(QLatin1Char('_')) == label)
            found = id;
    }
    entries.endArray();
    return found;
}

// `entry` is an id from menuEntry(). An error reply or a timeout gives false.
bool StatusNotifierHost::click(int entry) {
    if (items_.isEmpty()) return false;
    const QDBusMessage reply = bus_->call(
        QDBusMessage::createMethodCall(items_.last(), kMenuPath, kMenuInterface, QStringLiteral("Event"))
        << entry << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
        << uint(QDateTime::currentSecsSinceEpoch()));
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace velmora::testing
