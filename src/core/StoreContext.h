#pragma once

#include "core/entities/EntityCodec.h"
#include "core/entities/StoreQuery.h"
#include "core/entities/StoredEntities.h"
#include "core_kit/Error.h"

#include <QObject>
#include <QSqlQuery>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class PersistenceConnection;

// A failed read or write of the store (SQL error, missing required value, unknown column).
class StoreError final : public Error {
public:
    explicit StoreError(QString message) : message_(std::move(message)) {}
    QString localizedDescription() const override { return message_; }

private:
    QString message_;
};

// The rows one save changed, by identity.
struct StoreChanges {
    std::set<ObjectID> inserted;
    std::set<ObjectID> updated;
    std::set<ObjectID> deleted;

    bool isEmpty() const { return inserted.empty() && updated.empty() && deleted.empty(); }
};

// The unit of work every repository reads and writes, on the thread that made it: the program's own is the
// main thread's, and a long write can have one of its own elsewhere (openElsewhere). Changes go to the store
// at once inside an open transaction, so fetches see them; save() commits them together, rollback() returns
// every row to its last saved state. Fetched rows are copies: change one, then update() it.
class StoreContext : public QObject {
    Q_OBJECT
public:
    // Without a connection every operation throws StoreError.
    explicit StoreContext(std::unique_ptr<PersistenceConnection> connection, QObject* parent = nullptr);
    ~StoreContext() override; // unsaved changes are rolled back

    // Rows of T matching the query, in insertion order. Unreadable rows are logged and skipped.
    template <class T> std::vector<T> fetch(const StoreQuery& query = {});
    // The same rows handed to `take` one at a time as they are read: a load of thousands keeps none of
    // them. `take` may read the store but not change it.
    template <class T, class Take> void forEach(const StoreQuery& query, Take&& take);
    template <class T> std::optional<T> fetch(ObjectID id);
    // How many rows of T the query matches, unreadable ones included: room to make before a large load.
    template <class T> qsizetype count(const StoreQuery& query) {
        return countRows(descriptorOf<T>(), query);
    }
    // Inserts the row, sets row.objectID and returns it.
    template <class T> ObjectID insert(T& row);
    // Writes every attribute of the row with row.objectID; false when no such row exists.
    template <class T> bool update(const T& row);
    // Sets one attribute of the given rows of T to one value, a few hundred rows per statement, each row
    // recorded as updated: moving thousands of rows re-encodes and re-prepares nothing per row.
    template <class T>
    void updateAttribute(const std::vector<ObjectID>& rows, const QString& column, const QVariant& value);
    // Deletes the row; deleting a MouseDeviceModel deletes its buttonMappings. False when absent.
    bool remove(ObjectID id);
    template <class T> bool remove(const T& row) { return remove(row.objectID); }

    // The to-many relationship MouseDeviceModel.buttonMappings.
    std::vector<ButtonMapping> buttonMappings(ObjectID device);

    bool hasChanges() const { return !pending_.empty(); }
    // The store file, for a reader on a connection of its own (forEachElsewhere): nothing for a store in
    // memory or read-only, or while this context holds changes not yet saved, which only its connection sees.
    std::optional<QString> pathForOtherReaders() const;
    // Whether a reader takes the row of this number; the others are stepped over unread.
    using RowFilter = std::function<bool(qint64 row)>;
    // Hands each row of the query to `take` as forEach does, read on a read-only connection of its own to
    // the store file at `path`, on any thread; with `wanted`, only the rows it takes. False, with nothing
    // read, when that connection can't open.
    template <class T, class Take>
    static bool forEachElsewhere(const QString& path, const StoreQuery& query, Take&& take,
                                 const RowFilter& wanted = {});
    // A context on a writable connection of its own to the store file at `path` (pathForOtherReaders), for
    // the thread that calls this: thousands of rows written there never hold the main thread. Its
    // transaction waits for the main context's as that one waits for it. Throws StoreError when it can't
    // open.
    static std::unique_ptr<StoreContext> openElsewhere(const QString& path);
    // Commits every change in one transaction and emits didSave. When the commit fails, the changes are
    // rolled back and StoreError is thrown.
    void save();
    void rollback();

    bool isInMemory() const;
    // Drops the connection's page cache (filled by a large fetch); later reads fill it again.
    void releaseCache();
    // A read-only store: fetches work, every change throws StoreError before touching the file.
    bool isReadOnly() const;
    // Announces that the store changed from outside this context.
    void notifyRemoteChange() { emit remoteChange(); }

signals:
    void didSave(const velmora::StoreChanges& changes);
    void remoteChange();

private:
    template <class T> static void checkReferences(const T& row) {
        const QString problem = referenceProblem(row);
        if (!problem.isEmpty()) throw StoreError(toString(T::kind) + "." + problem);
    }

    enum class PendingChange { Inserted, Updated, Deleted };

    // Hands each row to `take` as it is read: a fetch of thousands of rows never holds them twice.
    void selectRows(const EntityDescriptor& entity, const StoreQuery& query,
                    const std::function<void(qint64 row, const QVariantList& values)>& take);
    static bool selectRowsElsewhere(const QString& path, const EntityDescriptor& entity,
                                    const StoreQuery& query,
                                    const std::function<void(qint64 row, const QVariantList& values)>& take,
                                    const RowFilter& wanted);
    qsizetype countRows(const EntityDescriptor& entity, const StoreQuery& query);
    qint64 insertRow(const EntityDescriptor& entity, const QVariantList& values);
    bool updateRow(const EntityDescriptor& entity, qint64 row, const QVariantList& values);
    void updateColumn(const EntityDescriptor& entity, EntityKind kind, const std::vector<ObjectID>& rows,
                      const QString& column, const QVariant& value);
    void removeButtonMappings(ObjectID device);
    void checkRequired(const EntityDescriptor& entity, const QVariantList& values) const;
    static void logSkippedRow(const EntityDescriptor& entity, qint64 row, const QString& problem);
    // Each row read, decoded as a T and handed to `take`; a row that does not decode is logged and skipped.
    template <class T, class Take> static auto decodingTo(Take& take);
    void record(ObjectID id, PendingChange change);
    void beginIfNeeded();
    void assertOwnThread() const;
    QSqlQuery prepare(const QString& statement);
    // A row's INSERT, UPDATE or DELETE, prepared once under `key` (its kind and table): writing
    // thousands of rows prepared and built one per row. Never one whose results are being read.
    QSqlQuery& preparedWrite(const QString& key, const std::function<QString()>& statement);
    void execute(QSqlQuery& query);

    std::unique_ptr<PersistenceConnection> connection_;
    std::map<QString, QSqlQuery> preparedWrites_; // destroyed before the connection
    bool inTransaction_ = false;
    std::map<ObjectID, PendingChange> pending_;
};

template <class T, class Take> auto StoreContext::decodingTo(Take& take) {
    return [&take](qint64 rowNumber, const QVariantList& values) {
        T row;
        row.objectID = ObjectID{T::kind, rowNumber};
        const QString problem = decodeRow(values, row);
        if (problem.isEmpty())
            take(std::move(row));
        else
            logSkippedRow(descriptorOf<T>(), rowNumber, problem);
    };
}

template <class T, class Take> void StoreContext::forEach(const StoreQuery& query, Take&& take) {
    selectRows(descriptorOf<T>(), query, decodingTo<T>(take));
}

template <class T, class Take>
bool StoreContext::forEachElsewhere(const QString& path, const StoreQuery& query, Take&& take,
                                    const RowFilter& wanted) {
    return selectRowsElsewhere(path, descriptorOf<T>(), query, decodingTo<T>(take), wanted);
}

template <class T> std::vector<T> StoreContext::fetch(const StoreQuery& query) {
    std::vector<T> rows;
    forEach<T>(query, [&rows](T&& row) { rows.push_back(std::move(row)); });
    return rows;
}

template <class T> std::optional<T> StoreContext::fetch(ObjectID id) {
    if (id.entity != T::kind || !id.isValid()) return std::nullopt;
    auto rows = fetch<T>(StoreQuery().where(QString::fromLatin1("objectID"), id.row).limit(1));
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

template <class T> ObjectID StoreContext::insert(T& row) {
    checkReferences(row);
    const qint64 rowNumber = insertRow(descriptorOf<T>(), encodeRow(row));
    row.objectID = ObjectID{T::kind, rowNumber};
    record(row.objectID, PendingChange::Inserted);
    return row.objectID;
}

template <class T> bool StoreContext::update(const T& row) {
    if (row.objectID.entity != T::kind || !row.objectID.isValid()) return false;
    checkReferences(row);
    if (!updateRow(descriptorOf<T>(), row.objectID.row, encodeRow(row))) return false;
    record(row.objectID, PendingChange::Updated);
    return true;
}

template <class T>
void StoreContext::updateAttribute(const std::vector<ObjectID>& rows, const QString& column,
                                   const QVariant& value) {
    updateColumn(descriptorOf<T>(), T::kind, rows, column, value);
}

} // namespace velmora

Q_DECLARE_METATYPE(velmora::StoreChanges)
