#include "platform/linux/DBusChangeNotice.h"

#include "core/AppLog.h"

namespace velmora {

DBusChangeNotice::DBusChangeNotice(QDBusConnection bus, QString service, std::function<void()> notify)
    : bus_(std::move(bus)), service_(std::move(service)), notify_(std::move(notify)) {
    watcher_ =
        std::make_unique<QDBusServiceWatcher>(service_, bus_, QDBusServiceWatcher::WatchForOwnerChange);
    connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this, &DBusChangeNotice::notice);
}

DBusChangeNotice::~DBusChangeNotice() = default;

bool DBusChangeNotice::listen(const QString& path, const QString& interface, const QString& name) {
    const bool listening = bus_.connect(service_, path, interface, name, this, SLOT(notice()));
    if (!listening)
        logError(QStringLiteral("input sources: cannot listen to ") + interface + QLatin1Char('.') + name +
                 QStringLiteral(" of ") + service_);
    return listening;
}

bool DBusChangeNotice::listenToSettings(const QString& path, const QString& interface,
                                        const QString& settingsNamespace) {
    settingsNamespace_ = settingsNamespace;
    const bool listening = bus_.connect(service_, path, interface, QStringLiteral("SettingChanged"), this,
                                        SLOT(settingChanged(QString, QString, QDBusVariant)));
    if (!listening) logError(QStringLiteral("input sources: cannot listen to the settings of ") + service_);
    return listening;
}

void DBusChangeNotice::notice() {
    if (notify_) notify_();
}

void DBusChangeNotice::settingChanged(const QString& settingsNamespace, const QString& key,
                                      const QDBusVariant&) {
    (void)key;
    if (settingsNamespace == settingsNamespace_) notice();
}

} // namespace velmora
