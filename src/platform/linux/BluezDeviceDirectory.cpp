/*
 * Keeps a copy of BlueZ's object tree and derives from it the list of Bluetooth devices and
 * whether an adapter is powered. A full read replaces the copy and signals then patch it; both end
 * in updateView(), which publishes the result under mutex_ and reports whether it differs, so that
 * notify() runs only on a real change. The tree, its owner and the read state have no lock and
 * belong to this object's thread, while other threads see just the published values. After a
 * failed read, further asynchronous reads wait for a delay that doubles up to a limit.
 */
#include "platform/linux/BluezDeviceDirectory.h"

#include "core/AppLog.h"
#include "platform/linux/DBusCall.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {
const QString bluezService = QStringLiteral("org.bluez");
const QString bluezDevice = QStringLiteral("org.bluez.Device1");
const QString bluezBattery = QStringLiteral("org.bluez.Battery1");
const QString bluezAdapter = QStringLiteral("org.bluez.Adapter1");
} // namespace

void BluezDeviceDirectory::registerTypes() {
    // Qt's type registration is process-wide, so once is enough however many directories are
    // built.
    static std::once_flag once;
    std::call_once(once, [] {
        qDBusRegisterMetaType<BluezInterfaces>();
        qDBusRegisterMetaType<BluezManagedObjects>();
    });
}

BluezDeviceDirectory::BluezDeviceDirectory(QDBusConnection bus, Scheduler* scheduler, QObject* parent)
    : QObject(parent), bus_(bus), scheduler_(scheduler ? *scheduler : Scheduler::main()) {
    registerTypes();
    // Any change of a BlueZ object (connection, battery, adapter power, devices coming and going).
    bus_.connect(bluezService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("PropertiesChanged"), this, SLOT(propertiesChanged(QDBusMessage)));
    bus_.connect(bluezService, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                 QStringLiteral("InterfacesAdded"), this, SLOT(interfacesAdded(QDBusMessage)));
    bus_.connect(bluezService, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                 QStringLiteral("InterfacesRemoved"), this, SLOT(interfacesRemoved(QDBusMessage)));
    // The first read waits for the first question: the platform is built before the log can write.
}

BluezDeviceDirectory::~BluezDeviceDirectory() {
    // The scheduled function holds this object's pointer and must not run after it is gone. The
    // scheduler therefore has to outlive the directory.
    if (backOffTimer_) scheduler_.cancel(backOffTimer_);
}

void BluezDeviceDirectory::readOnce() {
    // Another thread starts no read and gets what was last published, which is empty before the
    // first read.
    if (read_ || QThread::currentThread() != thread()) return;
    // The first question blocks for up to 2 s so that it can be answered at once. Later questions
    // after a failure only request a read and return the published values meanwhile.
    if (!firstReadTried_) {
        refresh();
    } else {
        requestRead();
    }
}

std::pair<int, int> BluezDeviceDirectory::parseModalias(const QString& modalias) {
    static const QRegularExpression pattern(QStringLiteral("^[a-z]+:v([0-9A-Fa-f]{4})p([0-9A-Fa-f]{4})"));
    const auto match = pattern.match(modalias);
    // "usb:v1234pABCDd0001" gives {4660, 43981}; what follows the product is ignored. Text that
    // does not match, also an absent Modalias, gives {0, 0}.
    if (!match.hasMatch()) return {0, 0};
    return {match.captured(1).toInt(nullptr, 16), match.captured(2).toInt(nullptr, 16)};
}

std::vector<BluetoothDeviceInfo> BluezDeviceDirectory::devicesFrom(const BluezManagedObjects& objects,
                                                                   bool* powered) {
    std::vector<BluetoothDeviceInfo> out;
    // Starts from false so that no adapter means not powered; with several adapters, one powered
    // is enough.
    if (powered) *powered = false;
    for (auto object = objects.begin(); object != objects.end(); ++object) {
        const BluezInterfaces& interfaces = object.value();
        if (auto adapter = interfaces.find(bluezAdapter); adapter != interfaces.end() && powered)
            *powered = *powered || adapter->value(QStringLiteral("Powered")).toBool();
        const auto device = interfaces.find(bluezDevice);
        // Adapters and other objects without the device interface are not listed.
        if (device == interfaces.end()) continue;
        BluetoothDeviceInfo info;
        info.objectPath = object.key().path();
        const QString alias = device->value(QStringLiteral("Alias")).toString();
        info.name = device->value(QStringLiteral("Name")).toString();
        if (info.name.isEmpty()) info.name = alias;
        info.address = device->value(QStringLiteral("Address")).toString();
        std::tie(info.vendorID, info.productID) =
            parseModalias(device->value(QStringLiteral("Modalias")).toString());
        info.connected = device->value(QStringLiteral("Connected")).toBool();
        if (auto battery = interfaces.find(bluezBattery); battery != interfaces.end()) {
            bool ok = false;
            const int level = battery->value(QStringLiteral("Percentage")).toInt(&ok);
            // Only 1 to 100 is taken: 0, 101 or a missing value leaves the battery level as it was
            // initialised.
            if (ok && level >= 1 && level <= 100) info.batteryPercentage = level;
        }
        out.push_back(info);
    }
    return out;
}

QDBusMessage BluezDeviceDirectory::readCall() const {
    return QDBusMessage::createMethodCall(bluezService, QStringLiteral("/"),
                                          QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                          QStringLiteral("GetManagedObjects"));
}

// Blocks the caller and does not call the change handler; the result shows in the return value and
// the published view.
bool BluezDeviceDirectory::refresh() {
    firstReadTried_ = true;
    applyRead(bus_.call(readCall(), QDBus::Block, 2000));
    return read_;
}

void BluezDeviceDirectory::requestRead() {
    if (pendingRead_) return; // its answer already covers what prompted this
    if (backOffTimer_) {
        // However many requests come during the delay, they become a single read when it ends.
        readWanted_ = true;
        return;
    }
    startRead();
}

void BluezDeviceDirectory::startRead() {
    firstReadTried_ = true;
    // As a child of this object the watcher is destroyed with it, so a late answer cannot reach a
    // deleted directory.
    pendingRead_ = new QDBusPendingCallWatcher(bus_.asyncCall(readCall(), 2000), this);
    connect(pendingRead_, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* watcher) { readFinished(watcher); });
}

void BluezDeviceDirectory::readFinished(QDBusPendingCallWatcher* watcher) {
    // Deleted later because this runs inside the watcher's own signal.
    watcher->deleteLater();
    if (watcher != pendingRead_) return;
    // Cleared before the handler can run, since a request made from there would otherwise be taken
    // as covered by this read.
    pendingRead_ = nullptr;
    if (applyRead(watcher->reply())) notify();
}

bool BluezDeviceDirectory::applyRead(const QDBusMessage& reply) {
    const auto objects =
        checkedDBusReply(reply, "a{oa{sa{sv}}}", QStringLiteral("🖱️ [BLE] BlueZ GetManagedObjects"));
    const bool answered = objects.has_value();
    read_ = answered;
    if (answered) {
        // The unique name of the BlueZ process that answered; appliesToTheRead() compares the
        // sender of each signal with it.
        owner_ = reply.service();
        objects_ = qdbus_cast<BluezManagedObjects>(*objects);
        backOffDelay_ = firstReadBackOff;
    } else {
        logWarning(QStringLiteral("🖱️ [BLE] BlueZ did not answer: ") + reply.errorMessage());
        // A failed read empties the tree, so the view below shows no devices and no powered
        // adapter instead of old ones.
        objects_.clear();
        backOff();
    }
    return updateView();
}

void BluezDeviceDirectory::backOff() {
    if (backOffTimer_) scheduler_.cancel(backOffTimer_);
    const double delay = backOffDelay_;
    // A first delay d gives d, 2d, 4d and so on up to the limit; a successful read sets it back to
    // the first.
    backOffDelay_ = std::min(backOffDelay_ * 2, longestReadBackOff);
    backOffTimer_ = scheduler_.schedule(delay, [this] {
        // Zero means no delay is running, so it is reset before a new read starts. If nobody asked
        // during the delay, no read follows: there is no polling.
        backOffTimer_ = 0;
        if (std::exchange(readWanted_, false)) startRead();
    });
}

bool BluezDeviceDirectory::updateView() {
    bool powered = false;
    // Built before taking the lock, which then covers just the comparison and the swap. A change
    // that devicesFrom() does not read, such as a device's signal strength, gives an equal list
    // and no notification.
    std::vector<BluetoothDeviceInfo> devices = devicesFrom(objects_, &powered);
    std::lock_guard guard(mutex_);
    if (devices == devices_ && powered == powered_) return false;
    devices_ = std::move(devices);
    powered_ = powered;
    return true;
}

void BluezDeviceDirectory::notify() {
    std::function<void()> handler;
    {
        std::lock_guard guard(mutex_);
        // Copied so that it runs without the lock: a handler that calls devices() would otherwise
        // deadlock on mutex_.
        handler = handler_;
    }
    if (handler) handler();
}

// The bus delivers BlueZ's signals from the current owner of its name only: another sender than the one
// read is a restarted BlueZ, whose objects are read anew.
bool BluezDeviceDirectory::appliesToTheRead(const QDBusMessage& message) {
    // A signal that comes before a successful read is not applied either, since there is no tree
    // to patch; the requested read brings its content.
    if (read_ && message.service() == owner_) return true;
    requestRead();
    return false;
}

void BluezDeviceDirectory::propertiesChanged(const QDBusMessage& message) {
    const auto checked =
        checkedDBusArguments(message, "sa{sv}as", QStringLiteral("🖱️ [BLE] BlueZ PropertiesChanged"));
    if (!checked) return;
    const QList<QVariant>& arguments = *checked;
    if (!appliesToTheRead(message)) return;
    const QDBusObjectPath path(message.path());
    auto object = objects_.find(path);
    // A change of an object never announced: read everything once rather than guess.
    if (object == objects_.end()) {
        requestRead();
        return;
    }
    const QString interface = arguments.at(0).toString();
    // Creates the interface's entry if the object had none, so its first properties are kept too.
    QVariantMap& properties = (*object)[interface];
    const auto changed = qdbus_cast<QVariantMap>(arguments.at(1));
    for (auto it = changed.begin(); it != changed.end(); ++it)
        properties[it.key()] = it.value();
    // These properties were invalidated without a new value. Removing them makes devicesFrom() see
    // them as absent: an invalidated Percentage leaves the device without a battery level.
    for (const QString& name : arguments.at(2).toStringList())
        properties.remove(name);
    if (updateView()) notify();
}

void BluezDeviceDirectory::interfacesAdded(const QDBusMessage& message) {
    const auto checked =
        checkedDBusArguments(message, "oa{sa{sv}}", QStringLiteral("🖱️ [BLE] BlueZ InterfacesAdded"));
    if (!checked) return;
    const QList<QVariant>& arguments = *checked;
    if (!appliesToTheRead(message)) return;
    const auto path = qdbus_cast<QDBusObjectPath>(arguments.at(0));
    const auto added = qdbus_cast<BluezInterfaces>(arguments.at(1));
    // Creates the object or extends a known one, as when the battery interface appears on a device
    // already listed.
    BluezInterfaces& interfaces = objects_[path];
    for (auto it = added.begin(); it != added.end(); ++it)
        interfaces[it.key()] = it.value();
    if (updateView()) notify();
}

void BluezDeviceDirectory::interfacesRemoved(const QDBusMessage& message) {
    const auto checked =
        checkedDBusArguments(message, "oas", QStringLiteral("🖱️ [BLE] BlueZ InterfacesRemoved"));
    if (!checked || !appliesToTheRead(message)) return;
    const QList<QVariant>& arguments = *checked;
    const auto path = qdbus_cast<QDBusObjectPath>(arguments.at(0));
    auto object = objects_.find(path);
    // An unknown object has nothing to remove, so unlike a property change it prompts no read.
    if (object == objects_.end()) return;
    for (const QString& interface : qdbus_cast<QStringList>(arguments.at(1)))
        object->remove(interface);
    // An object lives as long as it has an interface: losing only its battery keeps the device in
    // the list.
    if (object->isEmpty()) objects_.erase(object);
    if (updateView()) notify();
}

std::vector<BluetoothDeviceInfo> BluezDeviceDirectory::devices() {
    // Before the lock, because a first read publishes through updateView(), which takes the same
    // mutex.
    readOnce();
    std::lock_guard guard(mutex_);
    return devices_;
}

bool BluezDeviceDirectory::adapterPowered() {
    // Also false when BlueZ could not be read, not only when the adapters are off.
    readOnce();
    std::lock_guard guard(mutex_);
    return powered_;
}

void BluezDeviceDirectory::setChangeHandler(std::function<void()> handler) {
    // Replaces the single handler without calling it. A notify() that has already copied the
    // previous one can still run it after this returns.
    std::lock_guard guard(mutex_);
    handler_ = std::move(handler);
}

} // namespace velmora
