/*
 * Does the file steps of backing up and removing a store on the local disk through Qt.
 */
#include "core/PersistenceFileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora {

bool LocalFileOperations::exists(const QString& path) const {
    return QFileInfo::exists(path);
}

bool LocalFileOperations::makePath(const QString& folder) {
    return QDir().mkpath(folder);
}

QString LocalFileOperations::copy(const QString& source, const QString& destination) {
    QFile file(source);
    // QFile::copy does not overwrite, so an existing destination makes this fail.
    if (file.copy(destination)) return {};
    return "copy " + source + " to " + destination + " failed: " + file.errorString();
}

QString LocalFileOperations::destroyStore(const QString& storePath) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile file(storePath + QLatin1String(suffix));
        // An absent file counts as removed; the first failure returns at once, leaving later files
        // in place.
        if (file.exists() && !file.remove())
            return "remove " + file.fileName() + " failed: " + file.errorString();
    }
    return {};
}

} // namespace velmora
