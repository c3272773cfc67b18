/*
 * Reads and writes entity rows in an SQLite store and groups the writes into transactions. The
 * first write opens one through beginIfNeeded(); save() commits it and emits didSave with the net
 * changes gathered in pending_, while rollback() drops both. Writes use Qt queries, and row loads
 * use SqliteSelect on the same connection's handle, so they see uncommitted writes too.
 * selectRowsElsewhere() opens a connection of its own and sees only what was committed. SQL text
 * and bound values are built side by side, so their order must stay in step.
 */
#include "core/StoreContext.h"

#include "core/AppLog.h"
#include "core/PersistenceConnection.h"
#include "core/PersistenceSchema.h"
#include "core_kit/AtomicFileWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

namespace velmora {

namespace {

const QString objectIDColumn = QString::fromLatin1(PersistenceSchema::objectIDColumn);

QString quoted(const QString& identifier) {
    return PersistenceSchema::quoted(identifier);
}

QString describe(const QSqlError& error) {
    return error.text() + " (SQLite " + (error.nativeErrorCode().isEmpty() ? "?" : error.nativeErrorCode()) +
           ")";
}

// A write the store refused: in the user's words where the system said why (a full disk), with SQLite's
// own words in the log; else SQLite's words.
[[noreturn]] void throwWriteFailure(int systemError, const QString& problem) {
    if (systemError == 0) throw StoreError(problem);
    logError(problem);
    throw StoreError(QCoreApplication::translate("velmora::StoreContext", "The change could not be kept: %1.")
                         .arg(fileWriteCause(systemError)));
}

// WHERE text of one condition (placeholders only) and the values it binds.
QString conditionSql(const EntityDescriptor& entity, const StoreQuery::Condition& condition,
                     QVariantList& binds) {
    // The object id is not among the descriptor's columns, so it is recognised by name and its
    // value is bound without encoding. Another unknown name throws before it can reach the SQL
    // text.
    const ColumnDescriptor* column = entity.column(condition.column);
    const bool isObjectID = condition.column == objectIDColumn;
    if (!column && !isObjectID) throw StoreError("unknown column " + entity.table + "." + condition.column);
    auto encoded = [&](const QVariant& value) {
        return isObjectID ? value : entitycodec::encodeFilterValue(*column, value);
    };
    const QString name = quoted(condition.column);
    switch (condition.op) {
    case StoreQuery::Operator::Equal:
        binds << encoded(condition.values.value(0));
        // IS instead of =, because in SQL a comparison with NULL by = is never true. With a null
        // value this finds the rows where the column is NULL.
        return name + " IS ?";
    case StoreQuery::Operator::NotEqual:
        binds << encoded(condition.values.value(0));
        // IS NOT also returns rows whose column is NULL when the value is not null; <> would leave
        // them out.
        return name + " IS NOT ?";
    case StoreQuery::Operator::In: {
        // An empty list can match no row, and the constant 0 says so without binding anything.
        if (condition.values.isEmpty()) return QStringLiteral("0");
        QStringList marks;
        for (const QVariant& value : condition.values) {
            binds << encoded(value);
            marks << QStringLiteral("?");
        }
        return name + " IN (" + marks.join(", ") + ")";
    }
    }
    return QStringLiteral("0");
}

// " WHERE ..." of the query's conditions, or nothing without any.
QString whereClause(const EntityDescriptor& entity, const StoreQuery& query, QVariantList& binds) {
    QStringList conditions;
    // Each call appends its values as it writes its placeholders. One Equal and one In of two
    // values give "a IS ? AND b IN (?, ?)" with three binds in that order.
    for (const auto& condition : query.conditions())
        conditions << conditionSql(entity, condition, binds);
    return conditions.isEmpty() ? QString() : " WHERE " + conditions.join(" AND ");
}

// One SELECT run on SQLite's handle of the connection, its values typed as Qt's driver types them.
class SqliteSelect {
public:
    // Borrows the handle that Qt's driver holds. The connection must stay open for as long as this
    // object lives, and the handle is not closed here.
    SqliteSelect(const QSqlDatabase& database, const QString& sql, const QVariantList& binds)
        : SqliteSelect(handleOf(database, sql), sql, binds) {}
    SqliteSelect(sqlite3* db, const QString& sql, const QVariantList& binds) : sql_(sql), db_(db) {
        sqlite3_stmt* statement = nullptr;
        const int prepared =
            sqlite3_prepare16_v2(db_, sql.utf16(), int(sql.size() * sizeof(QChar)), &statement, nullptr);
        statement_.reset(statement); // finalized even when a bind below fails
        if (prepared != SQLITE_OK) fail();
        // SQLite counts parameters from 1, so binds.at(0) goes to index 1.
        for (int i = 0; i < binds.size(); ++i)
            if (bind(i + 1, binds.at(i)) != SQLITE_OK) fail();
        // One slot for each result column, the object id included, so text() can index by column
        // number.
        lastTexts_.resize(std::size_t(sqlite3_column_count(statement_.get())));
    }
    SqliteSelect(const SqliteSelect&) = delete;
    SqliteSelect& operator=(const SqliteSelect&) = delete;

    // False means the rows ran out. An error throws instead, so a broken load cannot pass for a
    // short one.
    bool next() {
        const int step = sqlite3_step(statement_.get());
        if (step == SQLITE_ROW) return true;
        if (step != SQLITE_DONE) fail();
        return false;
    }
    QVariant value(int column) {
        switch (sqlite3_column_type(statement_.get(), column)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(statement_.get(), column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(statement_.get(), column));
        case SQLITE_NULL:
            // Typed as QString but null, so isNull() tells it from stored empty text.
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB:
            return QVariant(
                QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_.get(), column)),
                           sqlite3_column_bytes(statement_.get(), column)));
        default: // text, as stored: UTF-8
            return text(column);
        }
    }

    // Hands each row to `take`: its number, then its entity's columns; with `wanted`, only the rows it
    // takes, the others stepped over without reading their columns.
    void readAll(std::size_t columns, const std::function<void(qint64 row, const QVariantList& values)>& take,
                 const StoreContext::RowFilter& wanted = {}) {
        // One list is refilled for every row, so `take` must copy what it wants to keep after it
        // returns.
        QVariantList values;
        values.reserve(qsizetype(columns));
        while (next()) {
            // Column 0 is the object id. For an entity of 3 columns the values handed over are
            // result columns 1 to 3.
            const qint64 row = value(0).toLongLong();
            if (wanted && !wanted(row)) continue;
            values.clear();
            for (int i = 1; i <= int(columns); ++i)
                values << value(i);
            take(row, values);
        }
    }

private:
    static sqlite3* handleOf(const QSqlDatabase& database, const QString& sql) {
        const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
        // The type name is checked first because the cast below is unchecked: another driver's
        // handle would be read as a wrong pointer.
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            throw StoreError(sql + QStringLiteral(": the store is not an SQLite connection"));
        sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
        if (!db) throw StoreError(QStringLiteral("the store is not open"));
        return db;
    }
    // A column's text equal to the row before's is that row's string, shared: rows of a load repeat
    // their device, types and actions, and each copy would be made and kept apart.
    QVariant text(int column) {
        // The text is asked for before its size: sqlite3_column_text may convert the value, and
        // the byte count must be that of the UTF-8 form.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
        const auto size = std::size_t(sqlite3_column_bytes(statement_.get(), column));
        LastText& last = lastTexts_[std::size_t(column)];
        // An invalid value marks a slot not filled yet, which tells it from a stored empty text.
        // If three rows in a row hold the same text, the first is decoded and the other two share
        // its QString.
        if (!last.value.isValid() || last.bytes.size() != size ||
            std::memcmp(last.bytes.data(), bytes, size) != 0) {
            last.bytes.assign(bytes, size);
            last.value = QVariant(QString::fromUtf8(bytes, qsizetype(size)));
        }
        return last.value;
    }
    int bind(int index, const QVariant& value) {
        if (value.isNull()) return sqlite3_bind_null(statement_.get(), index);
        switch (value.metaType().id()) {
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the data at once. The local byte array here and
            // the string in the default case are gone before the statement is stepped.
            return sqlite3_bind_blob(statement_.get(), index, bytes.constData(), int(bytes.size()),
                                     SQLITE_TRANSIENT);
        }
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return sqlite3_bind_int64(statement_.get(), index, value.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(statement_.get(), index, value.toDouble());
        default: {
            const QString text = value.toString();
            return sqlite3_bind_text16(statement_.get(), index, text.utf16(),
                                       int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
        }
        }
    }
    [[noreturn]] void fail() const {
        // The message and code are those of the latest call on the connection, so this must run
        // right after the call that failed.
        throw StoreError(sql_ + ": " + QString::fromUtf8(sqlite3_errmsg(db_)) +
                         QStringLiteral(" (SQLite %1)").arg(sqlite3_extended_errcode(db_)));
    }

    struct LastText {
        std::string bytes;
        QVariant value;
    };
    QString sql_;
    sqlite3* db_ = nullptr;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
    std::vector<LastText> lastTexts_; // by column
};

QStringList columnNames(const EntityDescriptor& entity) {
    QStringList names;
    for (const auto& column : entity.columns)
        names << quoted(column.name);
    return names;
}

} // namespace

StoreContext::StoreContext(std::unique_ptr<PersistenceConnection> connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection)) {
    // Qt needs the type registered to carry StoreChanges through a queued connection to another
    // thread.
    qRegisterMetaType<StoreChanges>();
}

StoreContext::~StoreContext() {
    // Unsaved changes are discarded, not committed. This runs in the body because connection_ is
    // destroyed only after it.
    rollback();
}

std::unique_ptr<StoreContext> StoreContext::openElsewhere(const QString& path) {
    // SQLite by default creates a missing file when it opens one, which would turn a wrong path
    // into an empty store.
    if (!QFile::exists(path))
        throw StoreError(QStringLiteral("open ") + path + QStringLiteral(": no such store"));
    auto connection = std::make_unique<PersistenceConnection>(path);
    {
        // The inner scope ends the database copy and the query before the connection is moved into
        // the new context.
        QSqlDatabase db = connection->database();
        if (!db.open())
            throw StoreError(QStringLiteral("open ") + path + QStringLiteral(": ") +
                             describe(db.lastError()));
        // As the store's own connection.
        QSqlQuery query(db);
        for (const char* pragma : {"PRAGMA foreign_keys = ON", "PRAGMA cache_size = -256"})
            if (!query.exec(QString::fromLatin1(pragma)))
                throw StoreError(QString::fromLatin1(pragma) + QStringLiteral(": ") +
                                 describe(query.lastError()));
    }
    return std::make_unique<StoreContext>(std::move(connection));
}

void StoreContext::assertOwnThread() const {
    // Checked only in builds with Qt's asserts on; elsewhere this does nothing, so callers must
    // keep to the thread themselves.
    Q_ASSERT_X(QThread::currentThread() == thread(), "StoreContext",
               "used away from the thread that made it");
}

bool StoreContext::isInMemory() const {
    return connection_ && connection_->isInMemory();
}

void StoreContext::releaseCache() {
    assertOwnThread();
    if (!connection_) return;
    QSqlQuery query(connection_->database());
    // Asks SQLite to give back the memory it can spare. A failure costs only memory, so it is
    // logged and not thrown.
    if (!query.exec(QStringLiteral("PRAGMA shrink_memory")))
        logWarning(QStringLiteral("Store: could not release the page cache: ") + describe(query.lastError()));
}

bool StoreContext::isReadOnly() const {
    return connection_ && connection_->isReadOnly();
}

QSqlQuery StoreContext::prepare(const QString& statement) {
    assertOwnThread();
    // Writes on a context without a connection end here too: isReadOnly() is false for it, so
    // beginIfNeeded() goes on to prepare its statement.
    if (!connection_) throw StoreError(QStringLiteral("the store is not open"));
    QSqlQuery query(connection_->database());
    if (!query.prepare(statement)) throw StoreError(statement + ": " + describe(query.lastError()));
    return query;
}

QSqlQuery& StoreContext::preparedWrite(const QString& key, const std::function<QString()>& statement) {
    // The statement text is built only on the first use of a key. If prepare() throws, nothing is
    // stored and the next call tries again. Keys join the verb and the table, such as "INSERT "
    // and the table name.
    auto prepared = preparedWrites_.find(key);
    if (prepared == preparedWrites_.end())
        prepared = preparedWrites_.emplace(key, prepare(statement())).first;
    return prepared->second;
}

// A write the disk refused mid-transaction says why in the user's words, as a refused commit does.
void StoreContext::execute(QSqlQuery& query) {
    if (!query.exec())
        throwWriteFailure(storeSystemError(connection_->database(), query.lastError()),
                          query.lastQuery() + ": " + describe(query.lastError()));
}

// Called right before each insert, update or delete is executed, so that the write joins the open
// transaction. Reads do not call it.
void StoreContext::beginIfNeeded() {
    if (inTransaction_) return;
    if (isReadOnly())
        throw StoreError(QCoreApplication::translate("velmora::StoreContext",
                                                     "the store is read-only; the change is not kept"));
    // IMMEDIATE takes the write lock now, so a store locked by another writer is reported here and
    // not in the middle of the changes.
    QSqlQuery begin = prepare(QStringLiteral("BEGIN IMMEDIATE"));
    if (!begin.exec())
        throwWriteFailure(storeSystemError(connection_->database(), begin.lastError()),
                          begin.lastQuery() + ": " + describe(begin.lastError()));
    // Set only once BEGIN has succeeded; after a failure the next write tries to begin again.
    inTransaction_ = true;
}

qsizetype StoreContext::countRows(const EntityDescriptor& entity, const StoreQuery& query) {
    QVariantList binds;
    QSqlQuery select =
        prepare("SELECT COUNT(*) FROM " + quoted(entity.table) + whereClause(entity, query, binds));
    select.setForwardOnly(true);
    for (const QVariant& value : binds)
        select.addBindValue(value);
    execute(select);
    const qsizetype rows = select.next() ? qsizetype(select.value(0).toLongLong()) : 0;
    // The limit is not part of the COUNT statement, so it is applied here: 120 matching rows under
    // a limit of 50 give 50.
    return query.rowLimit() ? std::min<qsizetype>(rows, *query.rowLimit()) : rows;
}

// The SELECT of a query's rows: the object id first, then the entity's columns, in row order.
static QString selectSql(const EntityDescriptor& entity, const StoreQuery& query, QVariantList& binds) {
    // NOT INDEXED forbids SQLite to choose an index for the search, so it goes through the table
    // itself.
    QString sql = "SELECT " + quoted(objectIDColumn) + ", " + columnNames(entity).join(", ") + " FROM " +
                  quoted(entity.table) + (query.walksTable() ? QStringLiteral(" NOT INDEXED") : QString()) +
                  whereClause(entity, query, binds);
    // The order also settles which rows a limit keeps: those with the lowest object ids.
    sql += " ORDER BY " + quoted(objectIDColumn);
    if (query.rowLimit()) sql += QStringLiteral(" LIMIT %1").arg(*query.rowLimit());
    return sql;
}

void StoreContext::selectRows(const EntityDescriptor& entity, const StoreQuery& query,
                              const std::function<void(qint64 row, const QVariantList& values)>& take) {
    assertOwnThread();
    if (!connection_) throw StoreError(QStringLiteral("the store is not open"));
    QVariantList binds;
    const QString sql = selectSql(entity, query, binds);
    // Rows are read through SQLite itself on the connection's own handle: Qt's driver has SQLite turn
    // every text into UTF-16 and wraps each value twice, most of the time of a load of thousands.
    SqliteSelect(connection_->database(), sql, binds).readAll(entity.columns.size(), take);
}

std::optional<QString> StoreContext::pathForOtherReaders() const {
    // Another connection cannot see an open transaction or reach a database in memory, so no path
    // is given while its rows could differ from this context's.
    if (!connection_ || connection_->isInMemory() || connection_->isReadOnly() || inTransaction_ ||
        !pending_.empty())
        return std::nullopt;
    return connection_->path();
}

// Uses no member of the context, hence no thread check. `take` and `wanted` run in the calling
// thread.
bool StoreContext::selectRowsElsewhere(
    const QString& path, const EntityDescriptor& entity, const StoreQuery& query,
    const std::function<void(qint64 row, const QVariantList& values)>& take, const RowFilter& wanted) {
    sqlite3* db = nullptr;
    // NOMUTEX drops SQLite's own locking of the connection, which is fine as the handle never
    // leaves this call.
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // Set before the result is checked, since SQLite usually hands out a handle to close even when
    // the open fails. The SqliteSelect below is a temporary, so its statement is finalized before
    // this closes the connection.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(db, sqlite3_close);
    // False means only that the store could not be opened. An error after this point throws
    // StoreError.
    if (opened != SQLITE_OK) return false;
    // As the store's own connection: a small cache, and a writer's lock waited for.
    sqlite3_exec(db, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);
    // In milliseconds: a lock held for longer than 5 seconds makes the select throw.
    sqlite3_busy_timeout(db, 5000);
    QVariantList binds;
    const QString sql = selectSql(entity, query, binds);
    SqliteSelect(db, sql, binds).readAll(entity.columns.size(), take, wanted);
    return true;
}

void StoreContext::checkRequired(const EntityDescriptor& entity, const QVariantList& values) const {
    // Only Uuid columns are required. Values stand in column order, and value() gives a null past
    // the end, so a list that is too short fails here as well.
    for (std::size_t i = 0; i < entity.columns.size(); ++i)
        if (entity.columns[i].type == ColumnType::Uuid && values.value(int(i)).isNull())
            throw StoreError(entity.table + "." + entity.columns[i].name + " is required");
}

// Returns the new object id. The change is not recorded here, so the caller has to pass it to
// record() for didSave to carry it.
qint64 StoreContext::insertRow(const EntityDescriptor& entity, const QVariantList& values) {
    checkRequired(entity, values);
    QSqlQuery& insert = preparedWrite(QStringLiteral("INSERT ") + entity.table, [&] {
        QStringList marks;
        for (std::size_t i = 0; i < entity.columns.size(); ++i)
            marks << QStringLiteral("?");
        return "INSERT INTO " + quoted(entity.table) + " (" + columnNames(entity).join(", ") + ") VALUES (" +
               marks.join(", ") + ")";
    });
    for (int i = 0; i < values.size(); ++i)
        insert.bindValue(i, values[i]);
    beginIfNeeded();
    execute(insert);
    return insert.lastInsertId().toLongLong();
}

bool StoreContext::updateRow(const EntityDescriptor& entity, qint64 row, const QVariantList& values) {
    checkRequired(entity, values);
    QSqlQuery& update = preparedWrite(QStringLiteral("UPDATE ") + entity.table, [&] {
        QStringList assignments;
        for (const QString& name : columnNames(entity))
            assignments << name + " = ?";
        return "UPDATE " + quoted(entity.table) + " SET " + assignments.join(", ") + " WHERE " +
               quoted(objectIDColumn) + " = ?";
    });
    for (int i = 0; i < values.size(); ++i)
        update.bindValue(i, values[i]);
    // The id takes the position after the last column: with 4 values at 0 to 3 it is bound at 4.
    update.bindValue(int(values.size()), row);
    beginIfNeeded();
    execute(update);
    // False when no row has this id. As with insertRow(), recording the change is left to the
    // caller.
    return update.numRowsAffected() > 0;
}

void StoreContext::updateColumn(const EntityDescriptor& entity, EntityKind kind,
                                const std::vector<ObjectID>& rows, const QString& column,
                                const QVariant& value) {
    const ColumnDescriptor* descriptor = entity.column(column);
    if (!descriptor) throw StoreError("unknown column " + entity.table + "." + column);
    if (descriptor->type == ColumnType::Uuid && value.isNull())
        throw StoreError(entity.table + "." + column + " is required");
    const QVariant encoded = entitycodec::encodeFilterValue(*descriptor, value);
    constexpr std::size_t batch = 500; // well under SQLite's bound on bound values
    // 1200 rows run as batches of 500, 500 and 200, all in one transaction. The number of
    // placeholders varies, so these statements are not kept in preparedWrites_. An empty list runs
    // nothing and opens no transaction.
    for (std::size_t first = 0; first < rows.size(); first += batch) {
        const std::size_t last = std::min(rows.size(), first + batch);
        QStringList marks;
        for (std::size_t i = first; i < last; ++i)
            marks << QStringLiteral("?");
        QSqlQuery update = prepare("UPDATE " + quoted(entity.table) + " SET " + quoted(column) +
                                   " = ? WHERE " + quoted(objectIDColumn) + " IN (" + marks.join(", ") + ")");
        update.addBindValue(encoded);
        for (std::size_t i = first; i < last; ++i) {
            // Object ids are unique only within their table, so an id of another entity could hit
            // an unrelated row here.
            if (rows[i].entity != kind || !rows[i].isValid())
                throw StoreError(QStringLiteral("a row of another entity given to update ") + entity.table);
            update.addBindValue(rows[i].row);
        }
        beginIfNeeded();
        execute(update);
        for (std::size_t i = first; i < last; ++i)
            record(rows[i], PendingChange::Updated);
    }
}

bool StoreContext::remove(ObjectID id) {
    if (!id.isValid()) return false;
    // The mappings go first, each through remove(), so that each is recorded and named in didSave.
    // The recursion stops there, as a mapping is not a mouse.
    if (id.entity == EntityKind::MouseDeviceModel) removeButtonMappings(id);
    const QString table = toString(id.entity);
    QSqlQuery& erase = preparedWrite(QStringLiteral("DELETE ") + table, [&] {
        return "DELETE FROM " + quoted(table) + " WHERE " + quoted(objectIDColumn) + " = ?";
    });
    erase.bindValue(0, id.row);
    beginIfNeeded();
    execute(erase);
    // Nothing was deleted, so nothing is recorded. The transaction stays open until save() or
    // rollback().
    if (erase.numRowsAffected() <= 0) return false;
    record(id, PendingChange::Deleted);
    return true;
}

// Deletes by relationship alone, so rows with unreadable attributes go with their mouse too.
void StoreContext::removeButtonMappings(ObjectID device) {
    QSqlQuery select =
        prepare(QStringLiteral("SELECT \"objectID\" FROM \"ButtonMapping\" WHERE \"device\" = ?"));
    select.addBindValue(device.row);
    execute(select);
    std::vector<qint64> rows;
    while (select.next())
        rows.push_back(select.value(0).toLongLong());
    // The ids are collected and the select is ended before the deletes start, so no read is open
    // on the table while its rows go.
    select.finish();
    for (qint64 row : rows)
        remove(ObjectID{EntityKind::ButtonMapping, row});
}

std::vector<ButtonMapping> StoreContext::buttonMappings(ObjectID device) {
    // An invalid id or one of another entity gives an empty list, not an error.
    if (device.entity != EntityKind::MouseDeviceModel || !device.isValid()) return {};
    return fetch<ButtonMapping>(StoreQuery().where(QStringLiteral("device"), QVariant::fromValue(device)));
}

void StoreContext::record(ObjectID id, PendingChange change) {
    auto it = pending_.find(id);
    // Keeps one net change for each row. An update after an insert stays Inserted, and an update
    // after a delete stays Deleted; only a delete alters an entry that is already there.
    if (it == pending_.end()) {
        pending_.emplace(id, change);
    } else if (change == PendingChange::Deleted) {
        // A row inserted and deleted before a save never existed for anyone else.
        if (it->second == PendingChange::Inserted)
            pending_.erase(it);
        else
            it->second = PendingChange::Deleted;
    }
}

void StoreContext::save() {
    assertOwnThread();
    // Without a transaction there was no write, so there is nothing to commit or announce.
    if (!inTransaction_) return;
    QSqlQuery commit = prepare(QStringLiteral("COMMIT"));
    if (!commit.exec()) {
        // SQLite may already have ended the transaction; without one, later writes would commit one by
        // one. Return to the last saved state instead.
        const QSqlError error = commit.lastError();
        // Asked before rollback(), which may run another statement on the same connection.
        const int systemError = storeSystemError(connection_->database(), error);
        rollback();
        throwWriteFailure(systemError, "CoreData save failed, unsaved changes discarded: " + describe(error));
    }
    inTransaction_ = false;
    StoreChanges changes;
    for (const auto& [id, change] : pending_) {
        auto& set = change == PendingChange::Inserted  ? changes.inserted
                    : change == PendingChange::Updated ? changes.updated
                                                       : changes.deleted;
        set.insert(id);
    }
    // The state is reset before the signal, so a slot that writes or saves in answer starts a new
    // transaction with an empty change set. A row inserted and then deleted leaves no change, so a
    // commit may pass without a signal.
    pending_.clear();
    if (!changes.isEmpty()) emit didSave(changes);
}

void StoreContext::rollback() {
    pending_.clear();
    if (!inTransaction_ || !connection_) return;
    // Cleared before the early returns below, so the context never goes on believing in a
    // transaction that is already over.
    inTransaction_ = false;
    const QSqlDatabase db = connection_->database();
    // Closed already (the program is ending): SQLite discarded the open transaction with it.
    if (!db.isValid() || !db.isOpen()) return;
    // A failed COMMIT (a full disk) may have ended the transaction already: SQLite rolled it back.
    if (sqlite3* handle = sqliteHandle(db); handle && sqlite3_get_autocommit(handle) != 0) return;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("ROLLBACK")))
        logWarning("CoreData rollback failed: " + describe(query.lastError()));
}

void StoreContext::logSkippedRow(const EntityDescriptor& entity, qint64 row, const QString& problem) {
    // The problem text is filled in last, so that a "%1" inside it is not taken for a placeholder.
    logWarning(QStringLiteral("CoreData skipped unreadable %1 row objectID=%2: %3")
                   .arg(entity.table)
                   .arg(row)
                   .arg(problem));
}

} // namespace velmora
