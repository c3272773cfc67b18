/*
 * Stores, reads and deletes secrets in the desktop's Secret Service through QtKeychain jobs,
 * offered as coroutines. Each operation first checks that the service can be reached, then builds
 * a job for the address, awaits it and turns its error into a KeychainStatus. The coroutine owns
 * the job until the result has been read from it.
 */
#include "assistant_module/SecretServiceKeychain.h"

#include "platform/linux/GioSessionBus.h"
#include "platform/linux/SessionBusKeeper.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QUrl>
#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

#include <memory>

namespace velmora {

namespace {

const QString secretServiceName = QStringLiteral("org.freedesktop.secrets");

QString unavailableMessage() {
    return QStringLiteral("No Secret Service (org.freedesktop.secrets) on the session bus; "
                          "secrets cannot be stored or read");
}

// Errors without a case of their own end as OtherError; runJob() passes the job's error text along
// to tell them apart.
KeychainStatus statusOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError:
        return KeychainStatus::Success;
    case QKeychain::EntryNotFound:
        return KeychainStatus::NotFound;
    case QKeychain::NoBackendAvailable:
        return KeychainStatus::ServiceUnavailable;
    default:
        return KeychainStatus::OtherError;
    }
}

// The coroutine may resume from within the job's finished signal, so the job is deleted later from
// the event loop, not while it is still emitting.
struct JobDeleter {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

template <typename JobType> std::unique_ptr<JobType, JobDeleter> makeJob(const KeychainItemAddress& address) {
    std::unique_ptr<JobType, JobDeleter> job(new JobType(address.service));
    // The data and the error are read after the job has finished, so it must not delete itself
    // then.
    job->setAutoDelete(false);
    job->setInsecureFallback(false); // never a plaintext file
    job->setKey(SecretServiceKeychain::keyFor(address));
    return job;
}

// Borrows the job: the caller has to keep it alive until this task completes.
QCoro::Task<KeychainResult> runJob(QKeychain::Job* job) {
    // The Secret Service library reaches the bus through GIO's shared connection.
    keepGioSessionBusFromEndingTheProgram();
    auto finished = qCoro(job, &QKeychain::Job::finished); // connected before the job can finish
    job->start();
    co_await std::move(finished);
    const KeychainStatus status = statusOf(job->error());
    co_return KeychainResult{status, status == KeychainStatus::Success ? QString() : job->errorString()};
}

} // namespace

// A service that is not running still counts when the bus can start it on demand, so both the
// registered and the activatable names are checked.
bool SecretServiceKeychain::isServiceAvailable() {
    QDBusConnection bus = SessionBusKeeper::shared().bus();
    if (!bus.isConnected() || !bus.interface()) return false;
    if (bus.interface()->isServiceRegistered(secretServiceName).value()) return true;
    QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(secretServiceName);
}

// Percent-encoding leaves no semicolon in the account or group, so the separators stay
// unambiguous. Account "a;b" with group "g h", synchronizable, gives
// "a%3Bb;group=g%20h;synchronizable". Entries are found by this text, so a change of format would
// lose sight of those already stored.
QString SecretServiceKeychain::keyFor(const KeychainItemAddress& address) {
    QString key = QString::fromLatin1(QUrl::toPercentEncoding(address.account));
    if (address.accessGroup)
        key += QStringLiteral(";group=") + QString::fromLatin1(QUrl::toPercentEncoding(*address.accessGroup));
    if (address.synchronizable) key += QStringLiteral(";synchronizable");
    return key;
}

QCoro::Task<KeychainReadResult> SecretServiceKeychain::read(KeychainItemAddress address) {
    if (!isServiceAvailable())
        co_return KeychainReadResult{KeychainStatus::ServiceUnavailable, {}, unavailableMessage()};
    auto job = makeJob<QKeychain::ReadPasswordJob>(address);
    KeychainResult result = co_await runJob(job.get());
    // The bytes are taken only on success; otherwise the data is empty and the status tells why.
    co_return KeychainReadResult{result.status, result.ok() ? job->binaryData() : QByteArray(),
                                 result.message};
}

QCoro::Task<KeychainResult> SecretServiceKeychain::write(KeychainItemAddress address, QByteArray data) {
    if (!isServiceAvailable())
        co_return KeychainResult{KeychainStatus::ServiceUnavailable, unavailableMessage()};
    auto job = makeJob<QKeychain::WritePasswordJob>(address);
    job->setBinaryData(data);
    // Awaited here and not handed on as a task, since the job is destroyed when this coroutine
    // ends.
    co_return co_await runJob(job.get());
}

// A missing entry reported by the job comes back as NotFound, and the caller decides whether that
// matters.
QCoro::Task<KeychainResult> SecretServiceKeychain::remove(KeychainItemAddress address) {
    if (!isServiceAvailable())
        co_return KeychainResult{KeychainStatus::ServiceUnavailable, unavailableMessage()};
    auto job = makeJob<QKeychain::DeletePasswordJob>(address);
    co_return co_await runJob(job.get());
}

} // namespace velmora
