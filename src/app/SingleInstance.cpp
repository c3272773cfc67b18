#include "app/SingleInstance.h"

#include "core/AppLog.h"
#include "core_kit/Scheduler.h"
#include "core_kit/UnixSocket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace velmora {

namespace {
// A request is one line: the message and, after a space, an activation token.
constexpr qint64 maxRequestLength = 16 + SingleInstance::maxActivationTokenLength;
// Later launches that connect before the event loop accepts wait in the listen queue.
constexpr int listenBacklog = 50;
constexpr int connectRetryPauseMs = 50;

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
    while (!connections_.empty())
        forget(connections_.begin()->first);
    stopListening();
}

QString SingleInstance::defaultSocketPath() {
    return runtimeFolder() + QStringLiteral("/velmora.sock");
}
QString SingleInstance::defaultLockPath() {
    return runtimeFolder() + QStringLiteral("/velmora.lock");
}

SingleInstance::Role SingleInstance::claimOrHandOver(int connectTimeoutMs, int replyTimeoutMs) {
    if (isPrimary()) return Role::Primary;
    lock_ = std::make_unique<QLockFile>(lockPath_);
    lock_->setStaleLockTime(0); // only a lock whose process is gone is stale
    if (lock_->tryLock(0)) {
        if (QString why; !listen(&why))
            logWarning(QStringLiteral("Single instance: cannot listen on %1 (%2); a second launch will not "
                                      "reach this one")
                           .arg(socketPath_, why));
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

// Holding the lock makes any socket left at the path a crashed primary's, safe to replace. The folder is
// the user's own; the socket is made the user's alone before it takes connections.
bool SingleInstance::listen(QString* why) {
    const auto address = unixSocketAddress(socketPath_);
    if (!address) {
        *why = QStringLiteral("the path is too long for a socket");
        return false;
    }
    ::unlink(address->sun_path);
    OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.get() < 0 ||
        ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        *why = qt_error_string(errno);
        return false;
    }
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd.get(), listenBacklog) != 0) {
        *why = qt_error_string(errno);
        ::unlink(address->sun_path);
        return false;
    }
    listenFd_ = fd.release();
    listenNotifier_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(listenNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::stopListening() {
    if (listenFd_ < 0) return;
    listenNotifier_->setEnabled(false);
    listenNotifier_->deleteLater();
    listenNotifier_ = nullptr;
    ::close(std::exchange(listenFd_, -1));
    ::unlink(QFile::encodeName(socketPath_).constData());
}

// The primary may hold the lock but not listen yet: retry until the deadline. Written is not taken: a
// primary at its connection cap accepts and drops the connection, so only its answer counts.
bool SingleInstance::handOver(int connectTimeoutMs, int replyTimeoutMs) {
    const auto address = unixSocketAddress(socketPath_);
    if (!address) return false;
    QDeadlineTimer deadline(connectTimeoutMs);
    int connected;
    while ((connected = connectUnixSocket(*address, deadline)) < 0) { // none listens there (yet)
        if (deadline.hasExpired()) return false;
        QThread::msleep(connectRetryPauseMs);
    }
    const OwnedFd fd(connected);
    QByteArray request(showSettingsMessage);
    const QByteArray token = activationToken_.toUtf8();
    if (isValidActivationToken(token)) request += ' ' + token;
    request += '\n';
    const QDeadlineTimer replyDeadline(replyTimeoutMs);
    if (!sendAll(fd.get(), request, replyDeadline)) return false;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= maxRequestLength &&
           waitForFd(fd.get(), POLLIN, replyDeadline)) {
        char chunk[64];
        const ssize_t n = ::recv(fd.get(), chunk, sizeof(chunk), 0);
        if (n > 0)
            reply.append(chunk, n);
        else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            break; // closed unanswered
    }
    const qsizetype end = reply.indexOf('\n');
    return end >= 0 && reply.left(end).trimmed() == takenReply;
}

bool SingleInstance::isValidActivationToken(const QByteArray& token) {
    if (token.isEmpty() || token.size() > maxActivationTokenLength) return false;
    return std::all_of(token.cbegin(), token.cend(), [](char c) { return c > ' ' && c < 0x7f; });
}

void SingleInstance::acceptConnections() {
    while (listenFd_ >= 0) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            // Out of descriptors or memory: the socket would stay readable and wake the loop forever.
            logWarning(QStringLiteral("Single instance: cannot accept a connection (%1); no longer listening")
                           .arg(qt_error_string(errno)));
            stopListening();
            return;
        }
        if (connections_.size() >= maxConnections) {
            if (!refusing_)
                logWarning(
                    QStringLiteral("Single instance: %1 connections open; refusing more until they close")
                        .arg(connections_.size()));
            refusing_ = true;
            ::close(fd);
            emit connectionRefused();
            continue;
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        // A peer that sent nothing usable in time is dropped.
        const std::uint64_t closing =
            scheduler_->schedule(connectionLifetimeSeconds, [this, fd] { forget(fd); });
        connections_[fd] = Connection{notifier, closing, {}};
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { readRequests(fd); });
    }
}

// Closes the connection; its notifier goes once the event that may be running its slot returns.
void SingleInstance::forget(int fd) {
    const auto it = connections_.find(fd);
    if (it == connections_.end()) return;
    scheduler_->cancel(it->second.closing);
    it->second.notifier->setEnabled(false);
    it->second.notifier->deleteLater();
    connections_.erase(it);
    ::close(fd);
    if (connections_.size() < maxConnections) refusing_ = false;
}

// One read per wake-up: the notifier wakes again while more is waiting.
void SingleInstance::readRequests(int fd) {
    const auto it = connections_.find(fd);
    if (it == connections_.end()) return;
    char chunk[1024];
    const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n <= 0) {
        forget(fd); // the peer hung up
        return;
    }
    it->second.pending.append(chunk, n);
    for (;;) {
        // Each answer emits: a slot may have closed the connection meanwhile.
        const auto connection = connections_.find(fd);
        if (connection == connections_.end()) return;
        QByteArray& pending = connection->second.pending;
        const qsizetype end = pending.indexOf('\n');
        if (end < 0) {
            // A peer that sends an endless line without a newline is cut off.
            if (pending.size() > maxRequestLength) forget(fd);
            return;
        }
        const QByteArray line = pending.left(end).trimmed();
        pending.remove(0, end + 1);
        answer(fd, line);
    }
}

void SingleInstance::answer(int fd, const QByteArray& line) {
    const QByteArray message(showSettingsMessage);
    if (line != message && !line.startsWith(message + ' ')) {
        logWarning(QStringLiteral("Single instance: ignored an unknown request"));
        return;
    }
    QByteArray token = line.mid(message.size() + 1);
    if (!token.isEmpty() && !isValidActivationToken(token)) {
        logWarning(QStringLiteral("Single instance: ignored a malformed activation token"));
        token.clear();
    }
    const QByteArray reply = QByteArray(takenReply) + '\n';
    ssize_t sent;
    do
        sent = ::send(fd, reply.constData(), std::size_t(reply.size()), MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    // A few bytes fit unless the peer stopped reading its answers or left: it is dropped, the request kept.
    if (sent != reply.size()) forget(fd);
    emit settingsRequested(QString::fromLatin1(token));
}

} // namespace velmora
