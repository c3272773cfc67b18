/*
 * Turns the entity descriptors into the SQL that builds the store: tables first, then indexes,
 * then the two header values. The store opener runs createStatements in one transaction for a file
 * below the current version, and for a file already at it runs just those of indexStatements whose
 * index is missing. The code here only builds text and never touches a database.
 */
#include "core/PersistenceSchema.h"

#include "core/entities/StoredEntities.h"

namespace velmora {

namespace {

QString columnDefinition(const ColumnDescriptor& column) {
    const QString name = PersistenceSchema::quoted(column.name);
    switch (column.type) {
    case ColumnType::Text:
        return name + " TEXT";
    case ColumnType::Uuid:
        return name + " TEXT";
    case ColumnType::Date:
        return name + " INTEGER";
    case ColumnType::Bytes:
        return name + " BLOB";
    case ColumnType::Number:
        return name + " INTEGER";
    // Numbers from here to Double cannot be null; a row inserted without them gets 0. The types
    // above allow null.
    case ColumnType::Bool:
    case ColumnType::Int32:
        return name + " INTEGER NOT NULL DEFAULT 0";
    case ColumnType::Double:
        return name + " REAL NOT NULL DEFAULT 0";
    // SQLite accepts a reference to a table that is created later, so the order of entities() is
    // free.
    case ColumnType::Reference:
        return name + " INTEGER REFERENCES " + PersistenceSchema::quoted(toString(column.target)) + "(" +
               PersistenceSchema::objectIDColumn + ")";
    }
    return name;
}

QString createTable(const EntityDescriptor& entity) {
    // AUTOINCREMENT keeps the number of a deleted row from being given to a new one.
    QStringList parts{QString::fromLatin1(PersistenceSchema::objectIDColumn) +
                      " INTEGER PRIMARY KEY AUTOINCREMENT"};
    for (const auto& column : entity.columns)
        parts << columnDefinition(column);
    // An existing table is left as it is, without gaining new columns; the opener's column check
    // then rejects the store.
    return "CREATE TABLE IF NOT EXISTS " + PersistenceSchema::quoted(entity.table) + " (" + parts.join(", ") +
           ")";
}

struct IndexDescriptor {
    const char* name;
    const char* table;
    const char* columns; // quoted, comma-separated
};

// A device's buttons are read by device; every start counts and reads the mappings by trigger type and
// device, which without an index scanned the whole table for each question.
constexpr IndexDescriptor indexes[] = {
    {"ButtonMapping_device", "ButtonMapping", "\"device\""},
    {"ActionMapping_trigger", "ActionMapping", "\"triggerType\", \"deviceID\""},
};

} // namespace

const std::vector<const EntityDescriptor*>& PersistenceSchema::entities() {
    static const std::vector<const EntityDescriptor*> all{
        &descriptorOf<ActionMapping>(),         &descriptorOf<AppGestureOverride>(),
        &descriptorOf<AppInputMapping>(),       &descriptorOf<AppScrollOverride>(),
        &descriptorOf<ButtonMapping>(),         &descriptorOf<MouseDeviceModel>(),
        &descriptorOf<WebInputMapping>(),       &descriptorOf<QyroActionPreferenceModel>(),
        &descriptorOf<QyroCustomActionModel>(),
    };
    return all;
}

QStringList PersistenceSchema::createStatements() {
    QStringList statements;
    for (const auto* entity : entities())
        statements << createTable(*entity);
    statements << indexStatements();
    // Both header values are part of the opener's transaction, so a failure rolls them back with
    // the tables.
    statements << QStringLiteral("PRAGMA application_id = %1").arg(applicationID);
    statements << QStringLiteral("PRAGMA user_version = %1").arg(version);
    return statements;
}

QStringList PersistenceSchema::indexStatements() {
    QStringList statements;
    // Must walk the array in the same order as indexNames(): the opener pairs the two lists by
    // position.
    for (const auto& index : indexes)
        statements << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                          .arg(quoted(QLatin1String(index.name)), quoted(QLatin1String(index.table)),
                               QLatin1String(index.columns));
    return statements;
}

QStringList PersistenceSchema::indexNames() {
    QStringList names;
    for (const auto& index : indexes)
        names << QLatin1String(index.name);
    return names;
}

QString PersistenceSchema::quoted(const QString& identifier) {
    QString escaped = identifier;
    // Doubling inner quotes keeps the name one identifier: a"b becomes "a""b".
    escaped.replace('"', QStringLiteral("\"\""));
    return '"' + escaped + '"';
}

} // namespace velmora
