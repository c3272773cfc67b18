#include "core/PersistenceConnection.h"

#include <atomic>

namespace velmora {

namespace {
std::atomic<int> nextConnectionNumber{1};
}

PersistenceConnection::PersistenceConnection(const QString& path)
    : name_(QStringLiteral("velmora.store.%1").arg(nextConnectionNumber++)), path_(path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path_);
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
