#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace velmora {

// Turns a desktop service's D-Bus signals into one "something changed" call on the main thread. The
// signals are matched by the service's well-known name, so a restarted service keeps being heard; the
// service appearing or leaving the bus counts as a change too.
class DBusChangeNotice final : public QObject {
    Q_OBJECT
public:
    DBusChangeNotice(QDBusConnection bus, QString service, std::function<void()> notify);
    ~DBusChangeNotice() override;

    // Listens to the signal `name`, which carries `signature`; false when the bus refused the match.
    bool listen(const QString& path, const QString& interface, const QString& name, const char* signature);
    // Listens to the settings portal's SettingChanged for one settings namespace only.
    bool listenToSettings(const QString& path, const QString& interface, const QString& settingsNamespace);

public slots:
    void notice();
    void signalled(const QDBusMessage& message);
    void settingChanged(const QDBusMessage& message);

private:
    // Whether the message came from the service's owner now, and carries the signature its kind has.
    bool fromService(const QDBusMessage& message, const char* signature);

    QDBusConnection bus_;
    QString service_;
    QString settingsNamespace_;
    QHash<QString, QByteArray> signatures_; // by signal name
    std::function<void()> notify_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
};

} // namespace velmora
