#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include <memory>
#include <optional>

namespace velmora::testing {

// What a desktop panel offers a tray icon: a private session bus with a status-notifier watcher and a
// registered host. Programs started with `address()` show their tray item here; the test reads and
// clicks its menu over the bus, as the panel does. Given a session's bus, it joins that bus instead, as a
// panel that starts after the programs of the session.
class StatusNotifierHost : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
public:
    explicit StatusNotifierHost(const QString& sessionBus = {});
    ~StatusNotifierHost() override;

    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    QString address() const { return address_; }

    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList registeredItems() const { return items_; }

    // Sends a signal from the watcher's own connection, as the panel's watcher would.
    bool sendSignal(const QDBusMessage& signal) { return bus_ && bus_->send(signal); }

    // The id of the menu entry with that label, after asking the item to refresh its menu.
    std::optional<int> menuEntry(const QString& label);
    // Clicks a menu entry; whether the item took the click.
    bool click(int entry);

public slots:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

signals:
    void StatusNotifierItemRegistered(const QString& service);

private:
    void serve();

    QString problem_;
    QString address_;
    std::unique_ptr<QProcess> daemon_;
    std::unique_ptr<QDBusConnection> bus_;
    QStringList items_;
};

} // namespace velmora::testing
