#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

// Why a file could not be written: the system's error number (0 when none was left) and the words of
// the call that failed, for the log.
struct FileWriteFailure {
    int error = 0;
    QString detail;
};

// Replaces the file at `path` with `bytes` whole, or leaves the file there as it was: every byte is
// written, synced to the disk, and only then renamed over the old file. Nothing when it holds.
std::optional<FileWriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes);

// Why a write failed, in a user's words ("the disk is full"); `fallback` (else "the system gave no
// reason") where no error number was left.
QString fileWriteCause(int error, const QString& fallback = {});
QString fileWriteCause(const FileWriteFailure& failure);

} // namespace velmora
