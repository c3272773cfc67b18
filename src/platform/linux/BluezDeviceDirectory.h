#pragma once

#include "platform/BluetoothDeviceDirectory.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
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
class BluezDeviceDirectory final : public QObject, public BluetoothDeviceDirectory {
    Q_OBJECT
public:
    explicit BluezDeviceDirectory(QDBusConnection bus, QObject* parent = nullptr);
    static void registerTypes();

    std::vector<BluetoothDeviceInfo> devices() override;
    bool adapterPowered() override;
    void setChangeHandler(std::function<void()> handler) override;
    // Re-reads all of BlueZ's objects; false when BlueZ did not answer (the last view is dropped then).
    bool refresh();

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

    QDBusConnection bus_;
    BluezManagedObjects objects_; // main thread only
    bool read_ = false;
    std::mutex mutex_;
    std::vector<BluetoothDeviceInfo> devices_;
    bool powered_ = false;
    std::function<void()> handler_;
};

} // namespace velmora

Q_DECLARE_METATYPE(velmora::BluezInterfaces)
Q_DECLARE_METATYPE(velmora::BluezManagedObjects)
