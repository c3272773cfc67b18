#pragma once

#include "core/PersistenceConnection.h"

#include <QSqlError>
#include <QString>

#include <future>
#include <memory>
#include <optional>

namespace velmora {

// Why a store did not open; decides between retrying, rebuilding and degrading.
enum class StoreOpenFailure {
    PermissionDenied, // the file cannot be opened for access: retried
    Damaged,          // not a database, corrupt, or failing its integrity check: rebuilt
    Incompatible,     // a schema newer than ours or of another program: rebuilt
    Other,            // anything else: the program degrades to an in-memory store
    ReadOnly,         // readable but not writable (read-only, a full disk, an I/O error): opened read-only
};
QString toString(StoreOpenFailure failure);

struct StoreOpenError {
    StoreOpenFailure failure;
    QString message;
    int systemError = 0; // the system's error number behind it where known (ENOSPC, EIO, EACCES...)
};

struct StoreOpenResult {
    std::unique_ptr<PersistenceConnection> connection; // set when the store opened
    std::optional<StoreOpenError> error;               // set otherwise

    static StoreOpenResult opened(std::unique_ptr<PersistenceConnection> connection);
    static StoreOpenResult failed(StoreOpenFailure failure, const QString& message, int systemError = 0);
};

// Opens the store file at a path (PersistenceConnection::inMemoryPath for a throw-away store),
// creating it when absent and bringing its schema up to date. Tests put scripted failures in front.
class PersistenceStoreOpener {
public:
    virtual ~PersistenceStoreOpener() = default;
    virtual StoreOpenResult open(const QString& path) = 0;
    // Opens an existing store of our schema without writing anything; the default cannot.
    virtual StoreOpenResult openReadOnly(const QString& path);
};

// The real opener: SQLite through Qt Sql, WAL journal, a quick integrity check on every open.
class SqliteStoreOpener final : public PersistenceStoreOpener {
public:
    StoreOpenResult open(const QString& path) override;
    StoreOpenResult openReadOnly(const QString& path) override;

    static StoreOpenFailure classify(const QSqlError& error);
    // Starts the integrity check of the store file at `path` on a thread of its own, so that a large
    // store's check runs while the program connects to the display. The next open of that path takes
    // the verdict when it is "sound" and the file is still as it was checked; else it checks itself.
    // The future gives that verdict.
    static std::shared_future<bool> checkAhead(const QString& path);
};

} // namespace velmora
