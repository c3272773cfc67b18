#include "core/PersistenceStoreOpener.h"

#include "core/AppLog.h"
#include "core/PersistenceSchema.h"
#include "core_kit/SerialQueue.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace velmora {

QString toString(StoreOpenFailure failure) {
    switch (failure) {
    case StoreOpenFailure::PermissionDenied:
        return QStringLiteral("permissionDenied");
    case StoreOpenFailure::Damaged:
        return QStringLiteral("damaged");
    case StoreOpenFailure::Incompatible:
        return QStringLiteral("incompatible");
    case StoreOpenFailure::Other:
        return QStringLiteral("other");
    case StoreOpenFailure::ReadOnly:
        return QStringLiteral("readOnly");
    }
    return {};
}

StoreOpenResult StoreOpenResult::opened(std::unique_ptr<PersistenceConnection> connection) {
    return {std::move(connection), std::nullopt};
}

StoreOpenResult StoreOpenResult::failed(StoreOpenFailure failure, const QString& message, int systemError) {
    return {nullptr, StoreOpenError{failure, message, systemError}};
}

namespace {

// SQLite primary result codes that decide the outcome.
constexpr int sqlitePerm = 3;
constexpr int sqliteReadOnly = 8;
constexpr int sqliteIOError = 10;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteFull = 13;
constexpr int sqliteCantOpen = 14;
constexpr int sqliteNotADatabase = 26;

// Thrown inside the opener only; turned into a StoreOpenResult at its edge.
struct OpenFailure {
    StoreOpenFailure failure;
    QString message;
    int systemError = 0;
};

QString describe(const QSqlError& error) {
    return error.text() + " (SQLite " + (error.nativeErrorCode().isEmpty() ? "?" : error.nativeErrorCode()) +
           ")";
}

QSqlQuery run(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        const QSqlError error = query.lastError();
        throw OpenFailure{SqliteStoreOpener::classify(error), statement + ": " + describe(error),
                          storeSystemError(db, error)};
    }
    return query;
}

QVariant scalar(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query = run(db, statement);
    return query.next() ? query.value(0) : QVariant();
}

// SQLite opens a file it may not write read-only without saying so, and every write then fails (in WAL
// mode even taking the write lock succeeds). Asked before SQLite touches it: can we open it for writing?
std::optional<OpenFailure> storeFileReadOnlyReason(const QString& path) {
    QFile file(path);
    errno = 0;
    if (!file.exists() || file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return std::nullopt;
    const int error = errno != 0 ? errno : EACCES;
    if (file.error() != QFileDevice::OpenError) return std::nullopt;
    QFile reading(path);
    if (!reading.open(QIODevice::ReadOnly)) return std::nullopt; // unreadable too: the open says why
    return OpenFailure{StoreOpenFailure::ReadOnly, "the store file is read-only: " + file.errorString(),
                       error};
}

// The same question inside SQLite, for what the file check cannot see: writing the header's version
// as it stands wants the write lock on the file and is rolled back at once.
void checkWritable(QSqlDatabase& db) {
    const qint64 version = scalar(db, QStringLiteral("PRAGMA user_version")).toLongLong();
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    QSqlQuery probe(db);
    const bool wrote = probe.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    const QSqlError error = probe.lastError();
    probe.finish();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    if (wrote) return;
    bool ok = false;
    if ((error.nativeErrorCode().toInt(&ok) & 0xFF) == sqliteReadOnly && ok)
        throw OpenFailure{StoreOpenFailure::ReadOnly, "the store is read-only: " + describe(error), EACCES};
    throw OpenFailure{SqliteStoreOpener::classify(error), "write check: " + describe(error),
                      storeSystemError(db, error)};
}

// Every table's columns in one statement: the open asks this at each start.
constexpr const char* tableColumnsQuery = "SELECT t.name, c.name FROM sqlite_master AS t "
                                          "JOIN pragma_table_info(t.name) AS c WHERE t.type = 'table'";
using TableColumns = QSet<std::pair<QString, QString>>;

// The first of our columns the file lacks, as "table.column".
std::optional<QString> missingColumn(const TableColumns& present) {
    for (const auto* entity : PersistenceSchema::entities())
        for (const auto& column : entity->columns)
            if (!present.contains({entity->table, column.name})) return entity->table + "." + column.name;
    return std::nullopt;
}

void checkTables(QSqlDatabase& db) {
    QSqlQuery info = run(db, QString::fromLatin1(tableColumnsQuery));
    TableColumns present;
    while (info.next())
        present.insert({info.value(0).toString(), info.value(1).toString()});
    if (const auto missing = missingColumn(present))
        throw OpenFailure{StoreOpenFailure::Incompatible, "store lacks " + *missing};
}

// What tells that a file changed between the check ahead and the open. A store with a "-wal" holding
// changes is not checked ahead: reading it needs the shared memory, which a reader would create.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path) {
    std::error_code error;
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (error) return {};
    stamp.modified = std::filesystem::last_write_time(file, error);
    if (error) return {};
    stamp.exists = true;
    return stamp;
}

// An empty log adds nothing to the file: the same as none (SQLite makes one at a connection's first read).
FileStamp walStampOf(const QString& path) {
    const FileStamp stamp = stampOf(path + QStringLiteral("-wal"));
    return stamp.size > 0 ? stamp : FileStamp{};
}

struct CheckedFile {
    FileStamp store;
    FileStamp wal;
    bool sound = false;
    bool schemaCurrent = false; // ours, of this version, with every column
    bool inWalMode = false;     // the header's read and write versions say write-ahead log
};

// A statement over the check's own connection; null when it cannot be prepared.
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) statement = nullptr;
    return {statement, sqlite3_finalize};
}

// One integer a statement gives, or nothing.
std::optional<qint64> integerOf(sqlite3* db, const char* sql) {
    const Statement statement = prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(statement.get(), 0);
}

bool schemaIsCurrent(sqlite3* db) {
    if (integerOf(db, "PRAGMA application_id") != PersistenceSchema::applicationID ||
        integerOf(db, "PRAGMA user_version") != PersistenceSchema::version)
        return false;
    const Statement columns = prepare(db, tableColumnsQuery);
    if (!columns) return false;
    sqlite3_stmt* statement = columns.get();
    TableColumns present;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto text = [statement](int column) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        present.insert({text(0), text(1)});
    }
    if (step != SQLITE_DONE || missingColumn(present)) return false;
    const Statement index = prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?");
    if (!index) return false;
    for (const QString& name : PersistenceSchema::indexNames()) {
        const QByteArray utf8 = name.toUtf8();
        sqlite3_reset(index.get());
        sqlite3_bind_text(index.get(), 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(index.get()) != SQLITE_ROW) return false;
    }
    return true;
}

// A file in write-ahead-log mode says so in its header (bytes 18 and 19 are 2), and stays so.
bool inWalMode(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header[18] == 2 && header[19] == 2;
}

// PRAGMA quick_check over a connection of its own that reads the file as it lies and writes nothing.
CheckedFile checkFile(const QString& path) {
    CheckedFile checked{stampOf(path), walStampOf(path)};
    if (!checked.store.exists || checked.wal.exists) return checked;
    QUrl uri = QUrl::fromLocalFile(path);
    uri.setQuery(QStringLiteral("immutable=1"));
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(uri.toEncoded().constData(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(db, sqlite3_close);
    if (opened != SQLITE_OK) return checked;
    // The check reads each page once: a small cache reuses its slots instead of taking fresh memory
    // for every page of the file.
    sqlite3_exec(db, "PRAGMA cache_size = -64", nullptr, nullptr, nullptr);
    const Statement check = prepare(db, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return checked;
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    checked.sound = first && qstrcmp(first, "ok") == 0 && sqlite3_step(check.get()) == SQLITE_DONE;
    // The open's schema questions too, while the file lies as checked: asked here, beside the start.
    checked.schemaCurrent = checked.sound && schemaIsCurrent(db);
    checked.inWalMode = checked.sound && inWalMode(path);
    return checked;
}

struct CheckAhead {
    QString path;
    std::shared_future<CheckedFile> checked;
};

std::mutex checkAheadMutex;
CheckAhead checkAheadPending;

// What a check ahead of this very file found, once, and only while the file has not changed since.
CheckedFile checkedAhead(const QString& path) {
    std::shared_future<CheckedFile> pending;
    {
        const std::lock_guard lock(checkAheadMutex);
        if (!checkAheadPending.checked.valid() || checkAheadPending.path != path) return {};
        pending = std::exchange(checkAheadPending.checked, {});
    }
    const CheckedFile checked = pending.get();
    if (checked.store != stampOf(path) || checked.wal != walStampOf(path)) return {};
    return checked;
}

void checkIntegrity(QSqlDatabase& db) {
    QSqlQuery query = run(db, QStringLiteral("PRAGMA quick_check"));
    const QString first = query.next() ? query.value(0).toString() : QString();
    if (first != QLatin1String("ok"))
        throw OpenFailure{StoreOpenFailure::Damaged, "integrity check failed: " + first.left(200)};
}

void runInTransaction(QSqlDatabase& db, const QStringList& statements) {
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const QString& statement : statements)
            run(db, statement);
        run(db, QStringLiteral("COMMIT"));
    } catch (const OpenFailure&) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

// A file of this version made before one of its indexes was added gets it now; a file that has them all
// is only read. One that cannot be made leaves the file as it was: the store works without it, only slower.
void addMissingIndexes(QSqlDatabase& db) {
    const QStringList names = PersistenceSchema::indexNames();
    const QStringList statements = PersistenceSchema::indexStatements();
    QStringList missing;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QSqlQuery present(db);
        present.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"));
        present.addBindValue(names[i]);
        if (!present.exec() || !present.next()) missing << statements[i];
    }
    if (missing.isEmpty()) return;
    try {
        runInTransaction(db, missing);
    } catch (const OpenFailure& failure) {
        logWarning(QStringLiteral("The store's indexes could not be made: ") + failure.message);
    }
}

// Brings a file to our schema: creates it in an empty file, rejects files of others or of newer versions.
void prepareSchema(QSqlDatabase& db) {
    const qint64 applicationID = scalar(db, QStringLiteral("PRAGMA application_id")).toLongLong();
    const qint64 version = scalar(db, QStringLiteral("PRAGMA user_version")).toLongLong();
    const qint64 tables = scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master")).toLongLong();
    const bool empty = applicationID == 0 && version == 0 && tables == 0;
    if (!empty && applicationID != PersistenceSchema::applicationID)
        throw OpenFailure{
            StoreOpenFailure::Incompatible,
            QStringLiteral("store belongs to another program (application id %1)").arg(applicationID)};
    if (version > PersistenceSchema::version)
        throw OpenFailure{StoreOpenFailure::Incompatible,
                          QStringLiteral("store schema version %1 is newer than %2")
                              .arg(version)
                              .arg(PersistenceSchema::version)};
    if (version < PersistenceSchema::version)
        runInTransaction(db, PersistenceSchema::createStatements());
    else
        addMissingIndexes(db);
    checkTables(db);
}

} // namespace

StoreOpenFailure SqliteStoreOpener::classify(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xFF; // extended codes carry the primary one
    if (!ok) return StoreOpenFailure::Other;
    switch (code) {
    case sqlitePerm:
    case sqliteCantOpen:
        return StoreOpenFailure::PermissionDenied;
    case sqliteReadOnly: // a read-only file or folder (1544): it stays so, read what it holds
    case sqliteFull:     // a full disk, and a failing one: what the file holds may still be read
    case sqliteIOError:
        return StoreOpenFailure::ReadOnly;
    case sqliteCorrupt:
    case sqliteNotADatabase:
        return StoreOpenFailure::Damaged;
    default:
        return StoreOpenFailure::Other;
    }
}

std::shared_future<bool> SqliteStoreOpener::checkAhead(const QString& path) {
    std::shared_future<CheckedFile> checked = startQueue().submit([path] { return checkFile(path); });
    {
        const std::lock_guard lock(checkAheadMutex);
        checkAheadPending = {path, checked};
    }
    return std::async(std::launch::deferred, [checked] { return checked.get().sound; });
}

StoreOpenResult SqliteStoreOpener::open(const QString& path) {
    if (const auto readOnly = storeFileReadOnlyReason(path))
        return StoreOpenResult::failed(readOnly->failure, readOnly->message, readOnly->systemError);
    auto connection = std::make_unique<PersistenceConnection>(path);
    QSqlDatabase db = connection->database();
    if (!db.open()) {
        const QSqlError error = db.lastError();
        return StoreOpenResult::failed(classify(error), "open " + path + ": " + describe(error),
                                       storeSystemError(db, error));
    }
    try {
        // Nothing is written before the file is known to be ours and sound: a rejected file is
        // backed up exactly as it was found.
        const CheckedFile ahead = checkedAhead(path);
        if (!ahead.sound) checkIntegrity(db);
        checkWritable(db);
        if (!ahead.schemaCurrent) prepareSchema(db);
        if (!connection->isInMemory() && !ahead.inWalMode) run(db, QStringLiteral("PRAGMA journal_mode=WAL"));
        run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        // A load reads the mappings from end to end, once: 256 KiB of cache reuses its slots where the
        // default 2 MiB takes fresh memory for every page of a large store, each one a page fault.
        run(db, QStringLiteral("PRAGMA cache_size = -256"));
    } catch (const OpenFailure& failure) {
        db = QSqlDatabase();
        return StoreOpenResult::failed(failure.failure, failure.message, failure.systemError);
    }
    db = QSqlDatabase();
    return StoreOpenResult::opened(std::move(connection));
}

StoreOpenResult PersistenceStoreOpener::openReadOnly(const QString&) {
    return StoreOpenResult::failed(StoreOpenFailure::Other,
                                   QStringLiteral("read-only opening is not supported"));
}

StoreOpenResult SqliteStoreOpener::openReadOnly(const QString& path) {
    auto connection = std::make_unique<PersistenceConnection>(path, true);
    QSqlDatabase db = connection->database();
    if (!db.open()) {
        const QSqlError error = db.lastError();
        return StoreOpenResult::failed(classify(error), "open " + path + " read-only: " + describe(error));
    }
    try {
        checkIntegrity(db);
        const qint64 applicationID = scalar(db, QStringLiteral("PRAGMA application_id")).toLongLong();
        const qint64 version = scalar(db, QStringLiteral("PRAGMA user_version")).toLongLong();
        if (applicationID != PersistenceSchema::applicationID || version != PersistenceSchema::version)
            throw OpenFailure{StoreOpenFailure::Incompatible,
                              QStringLiteral("read-only store is not of our schema (application id %1, "
                                             "version %2)")
                                  .arg(applicationID)
                                  .arg(version)};
        checkTables(db);
        run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    } catch (const OpenFailure& failure) {
        db = QSqlDatabase();
        return StoreOpenResult::failed(failure.failure, failure.message, failure.systemError);
    }
    db = QSqlDatabase();
    return StoreOpenResult::opened(std::move(connection));
}

} // namespace velmora
