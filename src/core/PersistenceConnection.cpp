#include "core/PersistenceConnection.h"
#include "core_kit/SerialQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QUrl>

#include <atomic>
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

QSqlDatabase PersistenceConnection::database() const {
    return QSqlDatabase::database(name_, false);
}

} // namespace velmora
