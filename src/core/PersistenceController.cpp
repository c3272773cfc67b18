/*
 * Opens the program's store in the constructor and settles on one of three outcomes, which later
 * calls only report. loadStores tries the file and picks the reaction to a failure: wait and
 * retry, back up and rebuild, open read-only, or fall back to memory. Each successful open leaves
 * its connection in connection_, which the constructor finally hands to the StoreContext. File
 * access, opening, sleeping and time all go through the injected dependencies.
 */
#include "core/PersistenceController.h"

#include "core/AppLog.h"
#include "core_kit/AtomicFileWrite.h"
#include "core_kit/Clock.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace velmora {

QString toString(StoreLoadOutcome outcome) {
    switch (outcome) {
    case StoreLoadOutcome::Loaded:
        return QStringLiteral("loaded");
    case StoreLoadOutcome::Recovered:
        return QStringLiteral("recovered");
    case StoreLoadOutcome::Degraded:
        return QStringLiteral("degraded");
    }
    return {};
}

namespace {

// The database file and SQLite's two side files. They are backed up as a set because the "-wal"
// can hold commits that are not yet in the main file.
const char* const storeSuffixes[] = {"", "-wal", "-shm"};

// Fills only the empty members, so a caller can replace one collaborator and keep the defaults for
// the others.
PersistenceDependencies withDefaults(PersistenceDependencies deps) {
    if (!deps.opener) deps.opener = std::make_shared<SqliteStoreOpener>();
    if (!deps.files) deps.files = std::make_shared<LocalFileOperations>();
    if (!deps.sleep)
        deps.sleep = [](double seconds) { QThread::msleep(static_cast<unsigned long>(seconds * 1000)); };
    if (!deps.clock) deps.clock = &Clock::system();
    return deps;
}

} // namespace

PersistenceController::PersistenceController(const QString& storePath, PersistenceDependencies dependencies)
    : storePath_(storePath), deps_(withDefaults(std::move(dependencies))) {
    // SQLite creates a missing database file but not its folder, so this comes before the first
    // open.
    deps_.files->makePath(QFileInfo(storePath_).absolutePath());
    outcome_ = loadStores(loadRetries, loadRetryDelay);
    if (outcome_ == StoreLoadOutcome::Degraded)
        logWarning("CoreData store load outcome=" + toString(outcome_) + " reason=" + degradedReason_);
    else
        logInfo("CoreData store load outcome=" + toString(outcome_));
    // Must come last: the move leaves connection_ null, so no loading step may run after it.
    context_ = std::make_unique<StoreContext>(std::move(connection_));
}

PersistenceController& PersistenceController::shared() {
    static PersistenceController controller(defaultStorePath());
    return controller;
}

QString PersistenceController::defaultStorePath() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG base directory rules tell programs to ignore a relative path, so it is treated like
    // an unset variable.
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) dataHome = QDir::homePath() + "/.local/share";
    return dataHome + "/velmora/" + storeFileName;
}

// Returns nothing on success. On failure connection_ stays as it was, and the caller decides what
// to try next.
std::optional<StoreOpenError> PersistenceController::loadStore(const QString& path) {
    StoreOpenResult result = deps_.opener->open(path);
    if (result.error) {
        logWarning("CoreData store load failed (" + toString(result.error->failure) +
                   "): " + result.error->message);
        return result.error;
    }
    connection_ = std::move(result.connection);
    return std::nullopt;
}

StoreLoadOutcome PersistenceController::loadStores(int retries, double delaySeconds) {
    // Counts the retries after the first attempt. With 2 retries and a delay of 0.8 s, a store
    // that stays locked is opened three times and blocks the thread for about 1.6 s; a negative
    // count still gives one attempt.
    int remaining = std::max(retries, 0);
    for (;;) {
        const auto error = loadStore(storePath_);
        if (!error) return StoreLoadOutcome::Loaded;
        switch (error->failure) {
        case StoreOpenFailure::PermissionDenied:
            if (remaining == 0) return degrade(error->message);
            deps_.sleep(delaySeconds);
            --remaining;
            // Goes to the next round of the for loop, not of the switch; only this failure is
            // tried again.
            continue;
        case StoreOpenFailure::Damaged:
        case StoreOpenFailure::Incompatible:
            // When the rebuild fails, the reported reason is the error of the first open, not that
            // of the rebuild.
            return rebuildStore() ? StoreLoadOutcome::Recovered : degrade(error->message);
        case StoreOpenFailure::ReadOnly:
            return openReadOnly(*error);
        case StoreOpenFailure::Other:
            return degrade(error->message);
        }
    }
}

bool PersistenceController::rebuildStore() {
    if (storePath_.isEmpty()) return false;
    try {
        backupCorruptedStore(storePath_);
    } catch (const Error& error) {
        logError("CoreData rebuild: 备份/销毁损坏 store 失败 " + error.localizedDescription());
        return false;
    }
    // By now the old files are backed up and destroyed, so this opens a fresh store at the same
    // path.
    return !loadStore(storePath_).has_value();
}

// The rows stay readable and nothing is written: mappings work, changes last for this session only.
StoreLoadOutcome PersistenceController::openReadOnly(const StoreOpenError& why) {
    StoreOpenResult result = deps_.opener->openReadOnly(storePath_);
    if (result.error) {
        logWarning("CoreData read-only open failed (" + toString(result.error->failure) +
                   "): " + result.error->message);
        // Keeps both messages, since the writable and the read-only open may have failed for
        // different reasons.
        return degrade(why.message + "; " + result.error->message);
    }
    connection_ = std::move(result.connection);
    // The reason comes from the failed writable open; the read-only one succeeded and has no error
    // to tell.
    degradedReason_ = why.message;
    readOnlyError_ = why.systemError;
    readOnly_ = true;
    logError(QStringLiteral("CoreData store is read-only; its data is loaded and changes are not kept"));
    return StoreLoadOutcome::Degraded;
}

std::optional<QString> PersistenceController::changesNotKeptReason() const {
    if (outcome_ != StoreLoadOutcome::Degraded) return std::nullopt;
    // Degraded covers two situations. Without readOnly_ the session runs in memory and the saved
    // rows are not loaded; with it they are loaded, and the message names the cause of the failed
    // write.
    if (!readOnly_)
        return QCoreApplication::translate(
            "velmora::PersistenceController",
            "Your settings could not be opened, so changes are kept only until "
            "Velmora quits.");
    return QCoreApplication::translate("velmora::PersistenceController",
                                       "Changes can't be kept now: %1. Your mappings keep working as saved.")
        .arg(fileWriteCause(readOnlyError_,
                            QCoreApplication::translate("velmora::PersistenceController",
                                                        "the settings file can't be written")));
}

StoreLoadOutcome PersistenceController::degrade(const QString& reason) {
    degradedReason_ = reason;
    // Only the connection goes to memory: storePath_ still names the file on disk, which this step
    // doesn't touch.
    loadStore(QString::fromLatin1(PersistenceConnection::inMemoryPath));
    logError(QStringLiteral("CoreData 已降级到内存 store,本次会话本地数据不可用"));
    return StoreLoadOutcome::Degraded;
}

// Copies everything before destroying anything. A failed copy throws first, so the original store
// is still in place when the caller gives up.
void PersistenceController::backupCorruptedStore(const QString& storePath) {
    const QFileInfo store(storePath);
    const QString folder = store.absolutePath() + "/" + backupFolderName;
    deps_.files->makePath(folder); // a failure shows up as a failed copy

    QStringList names;
    for (const char* suffix : storeSuffixes)
        if (deps_.files->exists(storePath + QLatin1String(suffix)))
            names << store.fileName() + QLatin1String(suffix);
    // One stamp is chosen for the whole set, so files that belong together can be matched by name.
    const QString stamp = freeBackupStamp(folder, names);
    for (const QString& name : names) {
        const QString problem =
            deps_.files->copy(store.absolutePath() + "/" + name, folder + "/" + name + "." + stamp + ".bak");
        if (!problem.isEmpty()) throw StoreBackupError(problem);
    }
    const QString problem = deps_.files->destroyStore(storePath);
    if (!problem.isEmpty()) throw StoreBackupError(problem);
}

// The time stamp of this backup; a counter is added when a backup of the same second exists,
// so an earlier damaged store is never overwritten.
QString PersistenceController::freeBackupStamp(const QString& folder, const QStringList& names) const {
    const QString base = deps_.clock->now().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The first attempt uses the bare time; if that is taken, the next ones try "<time>-2",
    // "<time>-3" and so on until one is free.
    for (int attempt = 1;; ++attempt) {
        const QString stamp = attempt == 1 ? base : base + "-" + QString::number(attempt);
        // One existing name is enough to reject the stamp: a leftover "-wal" backup blocks it even
        // when the main file's name is free. With no names to back up, the first stamp is
        // accepted.
        const bool taken = std::any_of(names.begin(), names.end(), [&](const QString& name) {
            return deps_.files->exists(folder + "/" + name + "." + stamp + ".bak");
        });
        if (!taken) return stamp;
    }
}

} // namespace velmora
