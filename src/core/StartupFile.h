#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// A file read while the program starts. Only a regular file under a size limit is read: a device, a
// FIFO or a huge file at a settings path must not stall or swamp start-up.
struct StartupFile {
    enum class Status {
        missing,  // nothing at the path
        read,     // bytes holds the whole file
        rejected, // not a regular file, or too large: set it aside, go on with defaults
        failed,   // a regular file that could not be opened or read
    };
    static constexpr qint64 defaultSizeLimit = 4 * 1024 * 1024;

    Status status = Status::missing;
    QByteArray bytes;
    QString problem; // why it was rejected or failed, for the log

    // Opens without blocking (a FIFO reports at once) and checks the opened file, not the path.
    // Qt resource paths (":/...") are read through Qt with the same size limit.
    static StartupFile read(const QString& path, qint64 sizeLimit = defaultSizeLimit);
};

} // namespace velmora
