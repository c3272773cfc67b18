#include "app/SingleInstance.h"

#include "core/AppLog.h"
#include "core_kit/Scheduler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace velmora {

namespace {
// A request is one line: the message and, after a space, an activation token.
constexpr qint64 maxRequestLength = 16 + SingleInstance::maxActivationTokenLength;

QString runtimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        const QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
        folder = QDir::tempPath() + QStringLiteral("/velmora-") + user;
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder;
}
} // namespace

SingleInstance::SingleInstance(QString socketPath, QString lockPath, QObject* parent, Scheduler* scheduler)
    : QObject(parent), socketPath_(std::move(socketPath)), lockPath_(std::move(lockPath)),
      scheduler_(scheduler ? scheduler : &Scheduler::main()) {}

SingleInstance::SingleInstance() : SingleInstance(defaultSocketPath(), defaultLockPath()) {}

SingleInstance::~SingleInstance() {
    for (const auto& [socket, task] : connections_) {
        scheduler_->cancel(task);
        socket->disconnect(this);
    }
    if (server_) server_->close();
}

QString SingleInstance::defaultSocketPath() {
    return runtimeFolder() + QStringLiteral("/velmora.sock");
}
QString SingleInstance::defaultLockPath() {
    return runtimeFolder() + QStringLiteral("/velmora.lock");
}

SingleInstance::Role SingleInstance::claimOrHandOver(int connectTimeoutMs, int replyTimeoutMs) {
    if (server_) return Role::Primary;
    lock_ = std::make_unique<QLockFile>(lockPath_);
    lock_->setStaleLockTime(0); // only a lock whose process is gone is stale
    if (lock_->tryLock(0)) {
        if (!listen())
            logWarning(QStringLiteral("Single instance: cannot listen on %1; a second launch will not reach "
                                      "this one")
                           .arg(socketPath_));
        return Role::Primary;
    }
    lock_.reset();
    if (handOver(connectTimeoutMs, replyTimeoutMs)) return Role::HandedOver;
    // Refused (its connections were all taken) or busy: one more try after a short pause.
    QThread::msleep(retryPauseMs);
    if (handOver(connectTimeoutMs, replyTimeoutMs)) return Role::HandedOver;
    logWarning(QStringLiteral(
        "Single instance: Velmora already runs but did not take the request; not starting a second one"));
    return Role::PrimaryUnreachable;
}

// Holding the lock makes any socket left at the path a crashed primary's, safe to replace.
bool SingleInstance::listen() {
    QLocalServer::removeServer(socketPath_);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketPath_)) {
        delete server;
        return false;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

// The primary may hold the lock but not listen yet: retry until the deadline. Written is not taken: a
// primary at its connection cap accepts and drops the connection, so only its answer counts.
bool SingleInstance::handOver(int connectTimeoutMs, int replyTimeoutMs) {
    QDeadlineTimer deadline(connectTimeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) break;
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    QByteArray request(showSettingsMessage);
    const QByteArray token = activationToken_.toUtf8();
    if (isValidActivationToken(token)) request += ' ' + token;
    socket.write(request + '\n');
    QDeadlineTimer replyDeadline(replyTimeoutMs);
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState &&
           !replyDeadline.hasExpired())
        socket.waitForReadyRead(int(std::max<qint64>(1, replyDeadline.remainingTime())));
    const bool taken = socket.canReadLine() && socket.readLine(maxRequestLength).trimmed() == takenReply;
    socket.disconnectFromServer();
    return taken;
}

bool SingleInstance::isValidActivationToken(const QByteArray& token) {
    if (token.isEmpty() || token.size() > maxActivationTokenLength) return false;
    return std::all_of(token.cbegin(), token.cend(), [](char c) { return c > ' ' && c < 0x7f; });
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (connections_.size() >= maxConnections) {
            if (!refusing_)
                logWarning(
                    QStringLiteral("Single instance: %1 connections open; refusing more until they close")
                        .arg(connections_.size()));
            refusing_ = true;
            socket->abort();
            socket->deleteLater();
            emit connectionRefused();
            continue;
        }
        const QPointer<QLocalSocket> guarded(socket);
        connections_[socket] = scheduler_->schedule(connectionLifetimeSeconds, [guarded] {
            if (guarded) guarded->abort(); // sent nothing usable in time
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequests(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { forget(socket); });
        if (socket->bytesAvailable() > 0) readRequests(socket);
    }
}

void SingleInstance::forget(QLocalSocket* socket) {
    const auto it = connections_.find(socket);
    if (it == connections_.end()) return;
    scheduler_->cancel(it->second);
    connections_.erase(it);
    if (connections_.size() < maxConnections) refusing_ = false;
    socket->deleteLater();
}

void SingleInstance::readRequests(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(maxRequestLength + 1).trimmed();
        const QByteArray message(showSettingsMessage);
        if (line == message || line.startsWith(message + ' ')) {
            QByteArray token = line.mid(message.size() + 1);
            if (!token.isEmpty() && !isValidActivationToken(token)) {
                logWarning(QStringLiteral("Single instance: ignored a malformed activation token"));
                token.clear();
            }
            socket->write(QByteArray(takenReply) + '\n');
            socket->flush();
            emit settingsRequested(QString::fromLatin1(token));
        } else
            logWarning(QStringLiteral("Single instance: ignored an unknown request"));
    }
    // A peer that sends an endless line without a newline is cut off.
    if (socket->bytesAvailable() > maxRequestLength) socket->abort();
}

} // namespace velmora
