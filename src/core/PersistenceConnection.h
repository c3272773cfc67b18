#pragma once

#include <QSqlDatabase>
#include <QString>

namespace velmora {

// One SQLite connection of the store, registered with Qt Sql under a unique name;
// closed and unregistered when destroyed. Used on the main thread only.
class PersistenceConnection {
public:
    static constexpr const char* inMemoryPath = ":memory:";

    explicit PersistenceConnection(const QString& path);
    ~PersistenceConnection();
    PersistenceConnection(const PersistenceConnection&) = delete;
    PersistenceConnection& operator=(const PersistenceConnection&) = delete;

    QSqlDatabase database() const;
    const QString& path() const { return path_; }
    bool isInMemory() const { return path_ == QLatin1String(inMemoryPath); }

private:
    QString name_;
    QString path_;
};

} // namespace velmora
