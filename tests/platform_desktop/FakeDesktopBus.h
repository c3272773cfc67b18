#pragma once

#include "input_sources/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QMutexLocker>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace velmora::testing {

// Desktop services on a private bus, answered by handlers the test sets per "interface.member":
// each handler returns the reply (or error) and may send signals after it. Unknown calls get
// UnknownMethod, as from a desktop that lacks them. Every call is recorded.
class FakeDesktopBus final : public QDBusVirtualObject {
public:
    using Handler = std::function<QDBusMessage(const QDBusMessage& call, const QDBusConnection& bus)>;
    struct Call {
        QString path;
        QString member;
        QVariantList arguments;
    };

    void on(const QString& interfaceMember, Handler handler) {
        QMutexLocker lock(&mutex_);
        handlers_[interfaceMember] = std::move(handler);
    }
    std::vector<Call> calls(const QString& member = {}) const {
        QMutexLocker lock(&mutex_);
        std::vector<Call> matching;
        for (const Call& call : calls_)
            if (member.isEmpty() || call.member == member) matching.push_back(call);
        return matching;
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        Handler handler;
        {
            QMutexLocker lock(&mutex_);
            calls_.push_back({message.path(), message.member(), message.arguments()});
            QString key = message.interface() + u'.' + message.member();
            if (message.interface() == QStringLiteral("org.freedesktop.DBus.Properties"))
                key += u'.' + message.arguments().value(1).toString(); // Get/Set per property
            if (auto found = handlers_.find(key); found != handlers_.end()) handler = found->second;
        }
        QDBusMessage reply =
            handler ? handler(message, connection)
                    : message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                               message.interface() + u'.' + message.member());
        if (!message.isReplyRequired()) return true;
        connection.send(reply);
        std::function<void(const QDBusConnection&)> then;
        {
            QMutexLocker lock(&mutex_);
            then = std::exchange(afterReply_, nullptr);
        }
        if (then) then(connection);
        return true;
    }

    // Runs once after the next reply is sent (a portal's Response follows its reply).
    void afterNextReply(std::function<void(const QDBusConnection&)> then) {
        QMutexLocker lock(&mutex_);
        afterReply_ = std::move(then);
    }

private:
    mutable QMutex mutex_;
    std::map<QString, Handler> handlers_;
    std::vector<Call> calls_;
    std::function<void(const QDBusConnection&)> afterReply_;
};

// A private bus with the fake serving every path under "/" and owning the given well-known names.
struct FakeDesktopSession {
    explicit FakeDesktopSession(const QStringList& names) {
        if (!bus.ok()) return;
        fake = std::make_unique<FakeDesktopBus>();
        QDBusConnection desktop = bus.serveTree(fake.get(), QStringLiteral("desktop"), QStringLiteral("/"));
        for (const QString& name : names)
            served = desktop.registerService(name) && served;
        app = bus.connect(QStringLiteral("app"));
    }
    bool ok() const { return bus.ok() && served && app.isConnected(); }

    std::unique_ptr<FakeDesktopBus> fake; // outlives the bus and its service thread
    PrivateBus bus;
    bool served = true;
    QDBusConnection app{QString()};
};

} // namespace velmora::testing
