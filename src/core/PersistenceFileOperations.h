#pragma once

#include <QString>

namespace velmora {

// The file work of backing up and destroying a damaged store; tests replace single steps with failures.
class PersistenceFileOperations {
public:
    virtual ~PersistenceFileOperations() = default;
    virtual bool exists(const QString& path) const = 0;
    virtual bool makePath(const QString& folder) = 0;
    // Both return an empty string on success, otherwise what went wrong.
    virtual QString copy(const QString& source, const QString& destination) = 0;
    // Removes the store file and its "-wal" and "-shm" companions.
    virtual QString destroyStore(const QString& storePath) = 0;
};

class LocalFileOperations : public PersistenceFileOperations {
public:
    bool exists(const QString& path) const override;
    bool makePath(const QString& folder) override;
    QString copy(const QString& source, const QString& destination) override;
    QString destroyStore(const QString& storePath) override;
};

} // namespace velmora
