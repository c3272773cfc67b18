#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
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

    // Listens to the signal `name`; false when the bus refused the match.
    bool listen(const QString& path, const QString& interface, const QString& name);
    // Listens to the settings portal's SettingChanged for one settings namespace only.
    bool listenToSettings(const QString& path, const QString& interface, const QString& settingsNamespace);

public slots:
    void notice();
    void settingChanged(const QString& settingsNamespace, const QString& key, const QDBusVariant& value);

private:
    QDBusConnection bus_;
    QString service_;
    QString settingsNamespace_;
    std::function<void()> notify_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
};

} // namespace velmora
