#pragma once

#include "core_kit/Scheduler.h"
#include "platform/BluetoothDeviceDirectory.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QMap>
#include <QObject>
#include <QVariantMap>

#include <mutex>

namespace velmora {

// The reply of BlueZ's ObjectManager: object path → interface → properties.
using BluezInterfaces = QMap<QString, QVariantMap>;
using BluezManagedObjects = QMap<QDBusObjectPath, BluezInterfaces>;

// BlueZ's devices over D-Bus (org.bluez: Adapter1, Device1, Battery1). Reads only: the program never
// calls Connect, Disconnect or anything that changes the user's Bluetooth. The objects are read once
// and then kept up to date from BlueZ's signals (only the object a signal names changes), so lookups
// cost no bus round trip; the handler runs only when the view of devices or power really changed
// (a signal-strength update of some device is no news).
// Only the first question waits for BlueZ. Later full reads (after a failed read, or for an object
// never announced) are asynchronous, one at a time, and after a failure wait a growing pause, so a
// burst of signals from a busy or restarting BlueZ never queues reads nor blocks the main thread.
class BluezDeviceDirectory final : public QObject, public BluetoothDeviceDirectory {
    Q_OBJECT
public:
    static constexpr double firstReadBackOff = 1.0; // seconds; doubles after each failure
    static constexpr double longestReadBackOff = 30.0;

    // `scheduler` times the pause after a failed read (null: the main thread's).
    explicit BluezDeviceDirectory(QDBusConnection bus, Scheduler* scheduler = nullptr,
                                  QObject* parent = nullptr);
    ~BluezDeviceDirectory() override;
    static void registerTypes();

    std::vector<BluetoothDeviceInfo> devices() override;
    bool adapterPowered() override;
    void setChangeHandler(std::function<void()> handler) override;
    // Re-reads all of BlueZ's objects, blocking; false when BlueZ did not answer (the last view is
    // dropped then, and the next read waits for the pause).
    bool refresh();
    // Asks for a full read without waiting: starts one unless one is running or the pause after a
    // failure lasts (then it starts when the pause ends).
    void requestRead();

    bool hasRead() const { return read_; }
    bool readInFlight() const { return pendingRead_ != nullptr; }
    bool readWaitingForBackOff() const { return backOffTimer_ != 0 && readWanted_; }

    // "bluetooth:v046DpB025d0011" or "usb:v046DpC52Bd..." → (vendor, product); zeros when unreadable.
    static std::pair<int, int> parseModalias(const QString& modalias);
    static std::vector<BluetoothDeviceInfo> devicesFrom(const BluezManagedObjects& objects, bool* powered);

private slots:
    void propertiesChanged(const QDBusMessage& message);
    void interfacesAdded(const QDBusMessage& message);
    void interfacesRemoved(const QDBusMessage& message);

private:
    // The first read, on the directory's thread, at the first question.
    void readOnce();
    // Stores the view of `objects_`; true when it differs from the last one.
    bool updateView();
    void notify();
    QDBusMessage readCall() const;
    void startRead();
    void readFinished(QDBusPendingCallWatcher* watcher);
    // Applies a full read's answer (none: the view is dropped); true when the view changed.
    bool applyRead(const QDBusMessage& reply);
    void backOff();
    // Whether a change applies to what was read; otherwise a fresh read is asked for.
    bool appliesToTheRead(const QDBusMessage& message);

    QDBusConnection bus_;
    Scheduler& scheduler_;
    BluezManagedObjects objects_; // main thread only
    bool read_ = false;
    QString owner_; // the unique name whose objects were read: changes apply only from it
    bool firstReadTried_ = false;
    QDBusPendingCallWatcher* pendingRead_ = nullptr;
    TimerId backOffTimer_ = 0;
    bool readWanted_ = false; // asked for during the pause
    double backOffDelay_ = firstReadBackOff;
    std::mutex mutex_;
    std::vector<BluetoothDeviceInfo> devices_;
    bool powered_ = false;
    std::function<void()> handler_;
};

} // namespace velmora

Q_DECLARE_METATYPE(velmora::BluezInterfaces)
Q_DECLARE_METATYPE(velmora::BluezManagedObjects)
