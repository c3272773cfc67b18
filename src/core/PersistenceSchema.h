#pragma once

#include "core/entities/EntityCodec.h"

#include <QStringList>

#include <vector>

namespace velmora {

// The model compiled into the program: one table per entity, a row number ("objectID") as the stable
// identity of each row. The store file carries our application id and the schema version, so a file
// of another program or of a newer version is recognised as one we cannot open.
class PersistenceSchema {
public:
    static constexpr int version = 1;
    static constexpr qint32 applicationID = 0x564C4D52; // "VLMR"
    static constexpr const char* objectIDColumn = "objectID";

    static const std::vector<const EntityDescriptor*>& entities();
    // Statements that create every missing table and index and stamp the file with id and version.
    static QStringList createStatements();
    // The indexes alone, each made only where missing: a file of this version made before an index
    // was added gets it at its next open.
    static QStringList indexStatements();
    static QStringList indexNames(); // in the order of their statements
    static QString quoted(const QString& identifier);
};

} // namespace velmora
