#pragma once

#include "platform/linux/BluezDeviceDirectory.h"

#include <QDBusContext>
#include <QObject>

#include <mutex>

namespace velmora::testing {

// Stands in for BlueZ on a private system bus: no Bluetooth controller exists in the guest, so the
// directory of connected devices is the test's; the mouse itself is a real kernel device.
class FakeBluez : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.ObjectManager")
public:
    void setObjects(const BluezManagedObjects& objects) {
        std::lock_guard guard(mutex_);
        objects_ = objects;
    }

public slots:
    BluezManagedObjects GetManagedObjects() {
        std::lock_guard guard(mutex_);
        return objects_;
    }

private:
    std::mutex mutex_;
    BluezManagedObjects objects_;
};

} // namespace velmora::testing
