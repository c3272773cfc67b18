#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace velmora::testing {

// A small tmpfs of its own, which fill() takes to its last byte as a full disk is: a write into it fails
// with ENOSPC. Mounting needs root; without it the test fails (problem() says why). Unmounted when done.
class FullDisk {
public:
    explicit FullDisk(const QString& at = {}, int kilobytes = 512) : path_(at.isEmpty() ? own_.path() : at) {
        QDir().mkpath(path_);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        if (::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0, options.constData()) == 0)
            mounted_ = true;
        else
            problem_ = QStringLiteral("cannot mount a tmpfs on %1: %2")
                           .arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~FullDisk() {
        if (mounted_) ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool ok() const { return mounted_; }
    const QString& problem() const { return problem_; }
    const QString& path() const { return path_; }
    QString filePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }

    // Writes zeros into a file of its own until no byte is left (dd ends with "No space left"); again
    // after files were removed, it takes their room too.
    bool fill() const {
        QProcess dd;
        dd.start(QStringLiteral("dd"),
                 {QStringLiteral("if=/dev/zero"), "of=" + filePath(".filler"), QStringLiteral("bs=4k"),
                  QStringLiteral("oflag=append"), QStringLiteral("conv=notrunc")});
        if (!dd.waitForFinished(30000)) return false;
        return QString::fromLocal8Bit(dd.readAllStandardError()).contains(QLatin1String("No space left"));
    }
    // Room again, as after the user freed some.
    void empty() const { QFile::remove(filePath(".filler")); }

private:
    QTemporaryDir own_;
    QString path_;
    bool mounted_ = false;
    QString problem_;
};

// The file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace velmora::testing
