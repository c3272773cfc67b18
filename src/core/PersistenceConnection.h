#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

struct sqlite3;

namespace velmora {

// SQLite's own handle of a Qt connection; null when it is no open SQLite connection.
sqlite3* sqliteHandle(const QSqlDatabase& database);
// The system's error number behind an SQLite error on the connection (ENOSPC for a full disk, EIO...):
// what SQLite's failing call met for a full disk or an I/O error, else what a full, read-only or I/O
// error code stands for; 0 for every other error.
int storeSystemError(const QSqlDatabase& database, const QSqlError& error);

// One SQLite connection of the store, registered with Qt Sql under a unique name;
// closed and unregistered when destroyed. Used on the thread that opened it.
class PersistenceConnection {
public:
    static constexpr const char* inMemoryPath = ":memory:";

    // A read-only connection never writes the file, not even its journal mode.
    explicit PersistenceConnection(const QString& path, bool readOnly = false);
    // Loads Qt Sql's SQLite driver on another thread; the first connection takes it from there instead
    // of loading it itself. The program starts it before its display connection is made, which takes
    // longer. Nothing is loaded when Qt may look for plugins elsewhere too (QT_PLUGIN_PATH).
    static void preloadDriver();
    ~PersistenceConnection();
    PersistenceConnection(const PersistenceConnection&) = delete;
    PersistenceConnection& operator=(const PersistenceConnection&) = delete;

    QSqlDatabase database() const;
    const QString& path() const { return path_; }
    bool isInMemory() const { return path_ == QLatin1String(inMemoryPath); }
    bool isReadOnly() const { return readOnly_; }

private:
    QString name_;
    QString path_;
    bool readOnly_ = false;
};

} // namespace velmora
