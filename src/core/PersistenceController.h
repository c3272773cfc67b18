#pragma once

#include "core/PersistenceFileOperations.h"
#include "core/PersistenceStoreOpener.h"
#include "core/StoreContext.h"
#include "core_kit/Error.h"

#include <functional>
#include <memory>

namespace velmora {

class Clock;

enum class StoreLoadOutcome {
    Loaded,    // the store opened
    Recovered, // the store was backed up, rebuilt and opened
    Degraded,  // the store cannot be written: read-only when it could be read, else in memory
};
QString toString(StoreLoadOutcome outcome); // "loaded", "recovered", "degraded"

// A failed copy or destroy while putting a damaged store aside.
class StoreBackupError final : public Error {
public:
    explicit StoreBackupError(QString message) : message_(std::move(message)) {}
    QString localizedDescription() const override { return message_; }

private:
    QString message_;
};

// Collaborators of the opening sequence; each empty one takes its production default.
struct PersistenceDependencies {
    std::shared_ptr<PersistenceStoreOpener> opener;   // SqliteStoreOpener
    std::shared_ptr<PersistenceFileOperations> files; // LocalFileOperations
    std::function<void(double seconds)> sleep;        // blocks the calling thread
    const Clock* clock = nullptr;                     // Clock::system(); stamps backup names
};

// Owns the program's one store and its main-thread unit of work. Building it opens the store and
// never fails: a locked store is retried, a damaged or foreign one is backed up and rebuilt, and
// when nothing opens the program runs on an in-memory store for the rest of the process.
class PersistenceController {
public:
    static constexpr int loadRetries = 2;
    static constexpr double loadRetryDelay = 0.8;
    static constexpr const char* storeFileName = "Velmora.sqlite";
    static constexpr const char* backupFolderName = "CorruptedBackups";

    // Runs the whole opening sequence synchronously on the calling (main) thread.
    explicit PersistenceController(const QString& storePath, PersistenceDependencies dependencies = {});
    PersistenceController(const PersistenceController&) = delete;
    PersistenceController& operator=(const PersistenceController&) = delete;

    // Created on first use, on $XDG_DATA_HOME/velmora/Velmora.sqlite.
    static PersistenceController& shared();
    static QString defaultStorePath();

    StoreContext& viewContext() { return *context_; }
    StoreLoadOutcome loadOutcome() const { return outcome_; }
    // Why the outcome is Degraded; empty otherwise.
    const QString& degradedReason() const { return degradedReason_; }
    // When the outcome is Degraded: that changes are not kept now and why, in a user's words.
    std::optional<QString> changesNotKeptReason() const;
    const QString& storePath() const { return storePath_; }

    // Copies the store and its "-wal" and "-shm" files into CorruptedBackups under one time stamp
    // ("<file>.<yyyyMMdd-HHmmss>.bak"), then destroys the store. Throws StoreBackupError.
    void backupCorruptedStore(const QString& storePath);

private:
    StoreLoadOutcome loadStores(int retries, double delaySeconds);
    bool rebuildStore();
    StoreLoadOutcome degrade(const QString& reason);
    StoreLoadOutcome openReadOnly(const StoreOpenError& why);
    std::optional<StoreOpenError> loadStore(const QString& path);
    QString freeBackupStamp(const QString& folder, const QStringList& names) const;

    QString storePath_;
    PersistenceDependencies deps_;
    std::unique_ptr<PersistenceConnection> connection_;
    StoreLoadOutcome outcome_ = StoreLoadOutcome::Degraded;
    bool readOnly_ = false; // Degraded with the store's rows loaded read-only
    int readOnlyError_ = 0; // why it could not be written: the system's error number, where known
    QString degradedReason_;
    std::unique_ptr<StoreContext> context_;
};

} // namespace velmora
