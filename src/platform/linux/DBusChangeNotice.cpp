/*
 * Subscribes to a service's D-Bus signals and reduces those that pass the checks to one callback
 * without arguments. listen() stores the expected signature under "interface.member" and connects
 * signalled(), which looks the same key up again; listenToSettings() connects settingChanged(),
 * which compares the namespace too. A change of the service's owner goes straight to notice().
 */
#include "platform/linux/DBusChangeNotice.h"

#include "core/AppLog.h"
#include "platform/linux/DBusCall.h"

namespace velmora {

DBusChangeNotice::DBusChangeNotice(QDBusConnection bus, QString service, std::function<void()> notify)
    : bus_(std::move(bus)), service_(std::move(service)), notify_(std::move(notify)) {
    watcher_ =
        std::make_unique<QDBusServiceWatcher>(service_, bus_, QDBusServiceWatcher::WatchForOwnerChange);
    connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this, &DBusChangeNotice::notice);
}

DBusChangeNotice::~DBusChangeNotice() = default;

bool DBusChangeNotice::listen(const QString& path, const QString& interface, const QString& name,
                              const char* signature) {
    // The path is not part of the key: the same signal on two paths shares one signature, the one
    // given last.
    signatures_.insert(interface + QLatin1Char('.') + name, QByteArray(signature));
    const bool listening = bus_.connect(service_, path, interface, name, this, SLOT(signalled(QDBusMessage)));
    if (!listening)
        logError(QStringLiteral("input sources: cannot listen to ") + interface + QLatin1Char('.') + name +
                 QStringLiteral(" of ") + service_);
    return listening;
}

bool DBusChangeNotice::listenToSettings(const QString& path, const QString& interface,
                                        const QString& settingsNamespace) {
    // One namespace is kept, so a second call replaces the first.
    settingsNamespace_ = settingsNamespace;
    const bool listening = bus_.connect(service_, path, interface, QStringLiteral("SettingChanged"), this,
                                        SLOT(settingChanged(QDBusMessage)));
    if (!listening) logError(QStringLiteral("input sources: cannot listen to the settings of ") + service_);
    return listening;
}

void DBusChangeNotice::notice() {
    if (notify_) notify_();
}

bool DBusChangeNotice::fromService(const QDBusMessage& message, const char* signature) {
    const QString what =
        QStringLiteral("input sources: %1 %2.%3").arg(service_, message.interface(), message.member());
    // Matched to the service's owner already; asked again here, when a change is rare.
    return checkedDBusSender(message, dbusOwnerOf(bus_, service_), what) &&
           checkedDBusArguments(message, signature, what).has_value();
}

void DBusChangeNotice::signalled(const QDBusMessage& message) {
    const auto signature = signatures_.constFind(message.interface() + QLatin1Char('.') + message.member());
    // The lookup comes before fromService(), so an unregistered signal costs no question to the
    // bus.
    if (signature == signatures_.constEnd() || !fromService(message, signature->constData())) return;
    notice();
}

void DBusChangeNotice::settingChanged(const QDBusMessage& message) {
    if (!fromService(message, "ssv")) return;
    // The check for "ssv" guarantees three arguments, so at(0) exists; it is the namespace.
    if (message.arguments().at(0).toString() == settingsNamespace_) notice();
}

} // namespace velmora
