/*
 * Keeps a record on disk of the keys and buttons this process holds down, so that a later run can
 * learn what a dead one left pressed. notePosted() updates the set and rewrites the file;
 * takeLeftovers() reads the previous run's file once and then replaces it with this run's state.
 * It has to come before the first notePosted(), whose write would replace the old record. One
 * mutex covers the set, the flag and the file writes.
 */
#include "platform/linux/RuntimeFileHeldInputLedger.h"

#include "core/AppLog.h"
#include "core/StartupFile.h"
#include "core_kit/MainThread.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace velmora {

namespace {

constexpr qint64 heldLedgerSizeLimit = 64 * 1024; // a few hundred entries at most
constexpr unsigned heldLedgerMaxCode = 0xFFFF;

// Replaces everything but letters, digits and '-', so a device name can't add path separators:
// "x11:0" becomes "velmora-held-x11_0". Names that differ only in replaced characters share a
// file.
QString heldLedgerFileName(const QString& deviceName) {
    QString safe;
    for (const QChar c : deviceName)
        safe += (c.isLetterOrNumber() || c == QLatin1Char('-')) ? c : QLatin1Char('_');
    return QStringLiteral("velmora-held-") + safe;
}

// Said on the main thread: the ledger is first used while the platform is being built, before the log works.
void warnAboutHeldLedger(const QString& message) {
    postToMain([message] { logWarning(message); });
}

bool heldLedgerWriterIsAlive(qint64 pid) {
    // Signal 0 delivers nothing and only tests that the process exists; EPERM means it exists but
    // belongs to another user. The range check comes first because the cast to pid_t could turn a
    // larger number into a different process id.
    return pid <= std::numeric_limits<pid_t>::max() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool writeHeldLedgerFile(const QString& path, const QByteArray& text, QString& problem) {
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".tmp";
    ::unlink(temporary.constData());
    // O_EXCL insists on creating the file, which is why a temporary file left by an interrupted
    // write is unlinked first.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return problem = QString::fromLocal8Bit(std::strerror(errno)), false;
    qsizetype written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + written, size_t(text.size() - written));
        if (n < 0 && errno == EINTR) continue;
        // A failed write leaves `written` short, which is how the code below tells that the file
        // is incomplete.
        if (n <= 0) break;
        written += n;
    }
    const bool complete = written == text.size();
    if (!complete) problem = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    // The rename happens only after a full write, so a failure leaves the previous record in
    // place.
    if (!complete || ::rename(temporary.constData(), target.constData()) != 0) {
        // errno is read before the unlink, which may change it.
        if (complete) problem = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

} // namespace

RuntimeFileHeldInputLedger::RuntimeFileHeldInputLedger(QString filePath) : filePath_(std::move(filePath)) {}

QString RuntimeFileHeldInputLedger::pathFor(const QString& deviceName) {
    // Qt checks the folder is the user's own and private, and falls back to a private one of its own.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return {};
    return folder + QLatin1Char('/') + heldLedgerFileName(deviceName);
}

std::vector<HeldInput> RuntimeFileHeldInputLedger::parse(const QByteArray& text, qint64* writer) {
    std::vector<HeldInput> entries;
    if (writer) *writer = 0;
    for (const QByteArray& line : text.split('\n')) {
        // Extra spaces and a trailing carriage return are dropped, so "key  30" still gives two
        // fields. Blank lines fail the count below.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() != 2) continue;
        bool ok = false;
        if (fields[0] == "pid") {
            const qint64 pid = fields[1].toLongLong(&ok);
            if (ok && pid > 0 && writer) *writer = pid;
            continue;
        }
        const unsigned code = fields[1].toUInt(&ok);
        // Codes above 0xFFFF are skipped: "key 70000" adds nothing, and parsing goes on with the
        // next line.
        if (!ok || code > heldLedgerMaxCode) continue;
        if (fields[0] == "key")
            entries.push_back({HeldInput::Kind::key, code});
        else if (fields[0] == "button")
            entries.push_back({HeldInput::Kind::button, code});
    }
    return entries;
}

void RuntimeFileHeldInputLedger::notePosted(HeldInput input, bool down) {
    std::lock_guard lock(mutex_);
    // A repeated press or a release of something not held leaves the set as it was, and so costs
    // no file write.
    const bool changed = down ? held_.insert(input).second : held_.erase(input) > 0;
    if (changed) writeLocked();
}

std::vector<HeldInput> RuntimeFileHeldInputLedger::held() const {
    std::lock_guard lock(mutex_);
    return {held_.begin(), held_.end()};
}

std::vector<HeldInput> RuntimeFileHeldInputLedger::takeLeftovers() {
    std::lock_guard lock(mutex_);
    if (leftoversTaken_ || filePath_.isEmpty()) return {};
    // Set before reading, so a second call returns nothing even if this read fails.
    leftoversTaken_ = true;
    const StartupFile file = StartupFile::read(filePath_, heldLedgerSizeLimit);
    std::vector<HeldInput> leftovers;
    qint64 writer = 0;
    if (file.status == StartupFile::Status::read)
        leftovers = parse(file.bytes, &writer);
    else if (file.status != StartupFile::Status::missing)
        warnAboutHeldLedger(QStringLiteral("Held-input record %1 not read: %2").arg(filePath_, file.problem));
    // A run still alive (a second launch that is about to hand over finds the first one's record): its
    // keys are held on purpose, and its record stays as it is.
    if (writer > 0 && writer != qint64(::getpid()) && heldLedgerWriterIsAlive(writer)) return {};
    // What this run holds is all the file says from now on.
    writeLocked();
    // After a successful rewrite the file no longer lists these, so the caller holds the only
    // copy.
    return leftovers;
}

// The caller must hold mutex_, since this reads held_ and replaces the file.
void RuntimeFileHeldInputLedger::writeLocked() {
    if (filePath_.isEmpty()) return;
    if (held_.empty()) {
        // A file that is already gone is the wanted result, not a problem.
        if (::unlink(QFile::encodeName(filePath_).constData()) != 0 && errno != ENOENT)
            warnAboutHeldLedger(QStringLiteral("Held-input record %1 not removed: %2")
                                    .arg(filePath_, QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    QByteArray text = "pid " + QByteArray::number(qint64(::getpid())) + '\n';
    for (const HeldInput& input : held_)
        text +=
            (input.kind == HeldInput::Kind::key ? "key " : "button ") + QByteArray::number(input.code) + '\n';
    QString problem;
    if (!writeHeldLedgerFile(filePath_, text, problem))
        warnAboutHeldLedger(QStringLiteral("Held-input record %1 not written: %2").arg(filePath_, problem));
}

} // namespace velmora
