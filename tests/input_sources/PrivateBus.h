#pragma once

#include "support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmora::testing {

// A session bus of the test's own, and fake desktop services on it. Each fake lives on a thread of its
// own, so the code under test can make blocking calls from the main thread.
class PrivateBus {
public:
    PrivateBus() {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) {
            problem_ = "dbus-daemon is not installed";
            return;
        }
        daemon_.start("dbus-daemon", privateSessionBusArguments());
        while (daemon_.state() != QProcess::NotRunning && !daemon_.canReadLine() &&
               daemon_.waitForReadyRead(5000)) {
        }
        address_ = QString::fromUtf8(daemon_.readLine().trimmed());
        if (address_.isEmpty()) problem_ = "dbus-daemon gave no address";
        serviceThread_.start();
    }
    ~PrivateBus() {
        // Qt frees a connection later, on its own thread, and walks the objects still registered on it
        // then: one the test frees meanwhile would be touched while it is destroyed.
        for (const auto& [connection, path] : served_)
            QDBusConnection::connectToBus(address_, connection)
                .unregisterObject(path, QDBusConnection::UnregisterTree);
        for (const QString& name : connections_)
            QDBusConnection::disconnectFromBus(name);
        serviceThread_.quit();
        serviceThread_.wait();
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            if (!daemon_.waitForFinished(3000)) daemon_.kill();
            daemon_.waitForFinished(3000);
        }
    }
    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    QString address() const { return address_; }

    // A new connection to the bus (one per client or service).
    QDBusConnection connect(const QString& name) {
        connections_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }

    // Serves a tree of objects under `prefix` (moved to the service thread) from a connection of its own.
    QDBusConnection serveTree(QDBusVirtualObject* object, const QString& connection, const QString& prefix) {
        QDBusConnection bus = connect(connection);
        bus.registerVirtualObject(prefix, object, QDBusConnection::SubPath);
        served_.emplace_back(connection, prefix);
        object->moveToThread(&serviceThread_); // after registering: the helpers Qt makes are its children
        return bus;
    }

    // Serves `object` (moved to the service thread) at `path` under the well-known `service` name.
    bool serve(QObject* object, const QString& service, const QString& path) {
        QDBusConnection bus = connect("service-" + service);
        served_.emplace_back("service-" + service, path);
        const bool served =
            bus.registerObject(path, object,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties |
                                   QDBusConnection::ExportAllSignals) &&
            bus.registerService(service);
        object->moveToThread(&serviceThread_); // after registering: the helpers Qt makes are its children
        return served;
    }

    // Runs `work` on the service thread, where the fakes live, and returns once it ran.
    void onServiceThread(QObject* fake, std::function<void()> work) {
        QMetaObject::invokeMethod(fake, std::move(work), Qt::BlockingQueuedConnection);
    }

private:
    QProcess daemon_;
    QString address_;
    QString problem_;
    QStringList connections_;
    std::vector<std::pair<QString, QString>> served_; // connection name, path
    QThread serviceThread_;
};

} // namespace velmora::testing
