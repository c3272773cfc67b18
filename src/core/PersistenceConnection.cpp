#include "core/PersistenceConnection.h"
#include "core_kit/SerialQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSqlDriver>
#include <QUrl>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <future>

namespace velmora {

namespace {
std::atomic<int> nextConnectionNumber{1};

std::future<void>& driverPreload() {
    static std::future<void> preload;
    return preload;
}
} // namespace

void PersistenceConnection::preloadDriver() {
    auto& preload = driverPreload();
    if (preload.valid() || qEnvironmentVariableIsSet("QT_PLUGIN_PATH")) return;
    const QByteArray plugin = QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                                QStringLiteral("/sqldrivers/libqsqlite.so"));
    // Kept loaded: Qt's own load of the same file then finds it done. A failure is Qt's to report.
    preload = startQueue().submit([plugin] { ::dlopen(plugin.constData(), RTLD_NOW | RTLD_LOCAL); });
}

PersistenceConnection::PersistenceConnection(const QString& path, bool readOnly)
    : name_(QStringLiteral("velmora.store.%1").arg(nextConnectionNumber++)), path_(path),
      readOnly_(readOnly) {
    if (auto& preload = driverPreload(); preload.valid()) preload.get();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path_);
    if (!readOnly_) return;
    // Immutable: SQLite then makes no "-shm" beside the file either. A leftover "-wal" with changes in it
    // needs the shared memory to be read, so that case opens plainly read-only.
    if (QFileInfo(path_ + QStringLiteral("-wal")).size() > 0) {
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        return;
    }
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    db.setDatabaseName(QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded) +
                       QStringLiteral("?immutable=1"));
}

PersistenceConnection::~PersistenceConnection() {
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

sqlite3* sqliteHandle(const QSqlDatabase& database) {
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

int storeSystemError(const QSqlDatabase& database, const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xFF; // extended codes carry the primary one
    if (!ok) return 0;
    if (code == SQLITE_FULL || code == SQLITE_IOERR)
        if (sqlite3* db = sqliteHandle(database); db && sqlite3_system_errno(db) != 0)
            return sqlite3_system_errno(db);
    switch (code) {
    case SQLITE_FULL:
        return ENOSPC;
    case SQLITE_IOERR:
        return EIO;
    case SQLITE_READONLY:
        return EACCES;
    default:
        return 0;
    }
}

QSqlDatabase PersistenceConnection::database() const {
    return QSqlDatabase::database(name_, false);
}

} // namespace velmora
