#include "core_kit/AtomicFileWrite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

FileWriteFailure failed(int error, const QString& detail) {
    return {error, detail.isEmpty() && error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : detail};
}

// A rename lasts through a crash once the folder's entry is on the disk as well.
void syncFolder(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<FileWriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so each write reaches the system and reports its error: a buffered QSaveFile of Qt 6.4
    // loses a flush that fails at commit() and renames the short file over the old one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(errno, file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) return failed(errno, file.errorString()); // the temporary file goes with `file`
        written += n;
    }
    errno = 0;
    if (!file.flush()) return failed(errno, file.errorString());
    if (::fsync(file.handle()) != 0) return failed(errno, {});
    errno = 0;
    if (!file.commit()) return failed(errno, file.errorString());
    syncFolder(path);
    return std::nullopt;
}

QString fileWriteCause(int error, const QString& fallback) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("velmora::FileWrite", "the disk is full");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("velmora::FileWrite", "permission denied");
    case EROFS:
        return QCoreApplication::translate("velmora::FileWrite", "the disk is read-only");
    case EFBIG:
        return QCoreApplication::translate("velmora::FileWrite",
                                           "the file is larger than this system allows");
    case EIO:
        return QCoreApplication::translate("velmora::FileWrite", "the disk reported an input/output error");
    case 0:
        return fallback.isEmpty()
                   ? QCoreApplication::translate("velmora::FileWrite", "the system gave no reason")
                   : fallback;
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString fileWriteCause(const FileWriteFailure& failure) {
    return fileWriteCause(failure.error, failure.detail);
}

} // namespace velmora
