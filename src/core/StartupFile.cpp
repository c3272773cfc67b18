/*
 * Reads a whole file into memory with a bound on its size and reports the outcome as a status
 * instead of throwing. Resource paths go through QFile; other paths go through POSIX calls, so
 * that the open cannot block and the type is checked on the descriptor. Each way out after a
 * successful open closes that descriptor.
 */
#include "core/StartupFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

StartupFile startupFileResult(StartupFile::Status status, QString problem, QByteArray bytes = {}) {
    StartupFile file;
    file.status = status;
    file.problem = std::move(problem);
    file.bytes = std::move(bytes);
    return file;
}

QString startupFileTooLarge(qint64 size, qint64 limit) {
    return QStringLiteral("%1 bytes, more than the %2 allowed").arg(size).arg(limit);
}

StartupFile readStartupResource(const QString& path, qint64 limit) {
    QFile file(path);
    // A default-built StartupFile has the status missing, with no bytes and no problem text.
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly))
        return startupFileResult(StartupFile::Status::failed, file.errorString());
    if (file.size() > limit)
        return startupFileResult(StartupFile::Status::rejected, startupFileTooLarge(file.size(), limit));
    return startupFileResult(StartupFile::Status::read, {}, file.read(limit));
}

QString startupFileKind(mode_t mode) {
    if (S_ISDIR(mode)) return QCoreApplication::translate("velmora::StartupFile", "a folder");
    if (S_ISFIFO(mode)) return QCoreApplication::translate("velmora::StartupFile", "a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("velmora::StartupFile", "a device");
    if (S_ISSOCK(mode)) return QCoreApplication::translate("velmora::StartupFile", "a socket");
    return QCoreApplication::translate("velmora::StartupFile", "not a regular file");
}

} // namespace

StartupFile StartupFile::read(const QString& path, qint64 sizeLimit) {
    if (path.startsWith(QLatin1Char(':'))) return readStartupResource(path, sizeLimit);
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK lets the open of a FIFO without a writer return at once. O_NOCTTY keeps a
    // terminal at the path from becoming the controlling one, and O_CLOEXEC keeps the descriptor
    // out of executed programs.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return startupFileResult(Status::failed, QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const QString kind = startupFileKind(info.st_mode);
        ::close(fd);
        return startupFileResult(Status::rejected, kind);
    }
    if (info.st_size > sizeLimit) {
        ::close(fd);
        return startupFileResult(Status::rejected, startupFileTooLarge(info.st_size, sizeLimit));
    }
    // The file may grow while it is read: one byte past the limit tells.
    QByteArray bytes;
    // A file of 100 bytes gets a buffer of 101, so the read that returns 0 ends the loop without
    // growing it.
    bytes.resize(qsizetype(std::min<qint64>(info.st_size, sizeLimit) + 1));
    qsizetype total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > sizeLimit) break;
            // A full buffer within the limit means the file grew: 101 bytes become 203, capped at
            // one past the limit.
            bytes.resize(qsizetype(std::min<qint64>(sizeLimit + 1, qint64(total) * 2 + 1)));
        }
        const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        // A signal interrupted the read before any byte arrived, so it is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Taken before close(), which may overwrite errno.
            const QString problem = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return startupFileResult(Status::failed, problem);
        }
        if (got == 0) break;
        total += got;
    }
    ::close(fd);
    // With a limit of 10, a file of 10 bytes passes and one of 11 is rejected.
    if (total > sizeLimit) return startupFileResult(Status::rejected, startupFileTooLarge(total, sizeLimit));
    bytes.truncate(total);
    return startupFileResult(Status::read, {}, std::move(bytes));
}

} // namespace velmora
