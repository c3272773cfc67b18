#include "core/PersistenceConnection.h"

#include <QFileInfo>
#include <QUrl>

#include <atomic>

namespace velmora {

namespace {
std::atomic<int> nextConnectionNumber{1};
}

PersistenceConnection::PersistenceConnection(const QString& path, bool readOnly)
    : name_(QStringLiteral("velmora.store.%1").arg(nextConnectionNumber++)), path_(path),
      readOnly_(readOnly) {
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
