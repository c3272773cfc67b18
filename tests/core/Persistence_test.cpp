/*
 * Takes the settings store from opening its file to a save the disk refuses. PersistenceController
 * asks an opener for the file and, by the kind of failure, retries, backs up and rebuilds, or
 * falls back to a degraded store. The fixture scripts those failures and records paths and sleeps;
 * later tests give SqliteStoreOpener real files, partly after a checkAhead, and the last ones fill
 * a disk. Connections are closed before another one alters the file, because SQLite folds its log
 * into the file and removes the side files at the last close.
 */
#include "core/AppLog.h"
#include "core/PersistenceConnection.h"
#include "core/PersistenceController.h"
#include "core/PersistenceSchema.h"
#include "core_kit/Clock.h"
#include "support/FullDisk.h"
#include "support/LogWatch.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <link.h>
#include <optional>

using namespace velmora;

namespace {

const QString memory = QString::fromLatin1(PersistenceConnection::inMemoryPath);
// Both texts are matched literally in the log, so a change of the controller's wording has to be
// made here too. The error from the file operation follows rebuildMessage directly, as in its text
// plus "disk full".
const QString degradeMessage = QStringLiteral("CoreData 已降级到内存 store,本次会话本地数据不可用");
const QString rebuildMessage = QStringLiteral("CoreData rebuild: 备份/销毁损坏 store 失败 ");

// Fails the next opens of the store file as scripted, then opens for real; records every path opened.
struct ScriptedOpener final : PersistenceStoreOpener {
    std::deque<StoreOpenFailure> failures;
    std::vector<QString> opened;
    SqliteStoreOpener real;

    StoreOpenResult open(const QString& path) override {
        // Recorded before the failure is decided, so refused attempts show up in the list as well.
        opened.push_back(path);
        // Opening the in-memory path uses up no scripted failure, so the fallback works whatever
        // is left in the queue.
        if (path != memory && !failures.empty()) {
            const auto failure = failures.front();
            failures.pop_front();
            return StoreOpenResult::failed(failure, "scripted " + toString(failure));
        }
        return real.open(path);
    }
};

// Makes one step of a rebuild fail with a fixed error text while the rest still works on real
// files. The two flags are separate because a failed copy and a failed destroy leave different
// things on disk.
struct FailingFiles final : LocalFileOperations {
    bool failCopy = false;
    bool failDestroy = false;
    QString copy(const QString& source, const QString& destination) override {
        return failCopy ? QStringLiteral("disk full") : LocalFileOperations::copy(source, destination);
    }
    QString destroyStore(const QString& storePath) override {
        return failDestroy ? QStringLiteral("busy") : LocalFileOperations::destroyStore(storePath);
    }
};

// Log lines written after it was made.
struct LogWindow {
    // The random part keeps this mark distinct from those of earlier windows in the same log, so
    // lines() starts at the right place.
    QString mark = "--- log mark " + QUuid::createUuid().toString() + " ---";
    LogWindow() { velmora::testing::markLog(mark); }
    QStringList lines() const { return velmora::testing::logLinesSince(mark); }
    bool contains(const QString& text) const {
        for (const QString& line : lines())
            if (line.contains(text)) return true;
        return false;
    }
};

QByteArray readFile(const QString& path) {
    // A file that cannot be opened reads as empty, so a comparison with expected bytes fails
    // instead of stopping the test.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An ASSERT in a helper returns from the helper alone: the failure is recorded, but the
    // calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Runs SQL on the file through a connection of its own, outside the controller.
void runRaw(const QString& path, const QStringList& statements) {
    {
        // The inner scope matters: Qt wants the database handle and its queries gone before
        // removeDatabase, or it warns that the connection is still in use. Leaving the scope also
        // closes the file, and the name "raw" becomes free for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// Gives each test its own folder and a controller whose opener, file operations, sleep and clock
// are under the test's control. The opener and files are shared pointers, so a test can set them
// before an open and read them after it.
struct PersistenceFixture : ::testing::Test {
    QTemporaryDir dir;
    // Declared after dir because it is built from it, and not const because a test points it at a
    // folder that does not exist yet.
    QString storePath = dir.path() + "/Velmora.sqlite";
    QString backups = dir.path() + "/CorruptedBackups";
    ManualClock clock{QDateTime(QDate(2024, 5, 1), QTime(8, 30, 12), Qt::UTC)};
    std::shared_ptr<ScriptedOpener> opener = std::make_shared<ScriptedOpener>();
    std::shared_ptr<FailingFiles> files = std::make_shared<FailingFiles>();
    // The seconds the controller asked to wait; they are noted, not slept, so retries cost no
    // time.
    std::vector<double> sleeps;

    // Constructing the controller does the whole load, so its outcome and the records are complete
    // on return. The records are reset first, which lets a test open twice and see the second run
    // alone. The sleep callback holds this, so a controller must not outlive the fixture.
    std::unique_ptr<PersistenceController> open(std::deque<StoreOpenFailure> failures = {}) {
        opener->failures = std::move(failures);
        opener->opened.clear();
        sleeps.clear();
        return std::make_unique<PersistenceController>(
            storePath,
            PersistenceDependencies{opener, files, [this](double s) { sleeps.push_back(s); }, &clock});
    }
    QStringList backupFiles() const { return QDir(backups).entryList(QDir::Files, QDir::Name); }
};

TEST_F(PersistenceFixture, EveryOpenOutcome) {
    using F = StoreOpenFailure;
    struct Case {
        const char* name;
        std::deque<F> failures;
        StoreLoadOutcome outcome;
        std::vector<QString> opened; // "store" stands for the store path
        std::vector<double> sleeps;
    };
    // PermissionDenied is tried up to three times with 0.8 s between tries: two sleeps for three
    // tries, none after the last. Damaged and Incompatible lead to one rebuild and another open of
    // the same path, and a failure of that open is not rebuilt again. Other and ReadOnly go to
    // memory at once here. A retry can change the course: denied, then damaged, makes three opens
    // with one sleep and ends as Recovered.
    const Case cases[] = {
        {"healthy", {}, StoreLoadOutcome::Loaded, {"store"}, {}},
        {"permission thrice",
         {F::PermissionDenied, F::PermissionDenied, F::PermissionDenied},
         StoreLoadOutcome::Degraded,
         {"store", "store", "store", memory},
         {0.8, 0.8}},
        {"permission once", {F::PermissionDenied}, StoreLoadOutcome::Loaded, {"store", "store"}, {0.8}},
        {"permission then damaged",
         {F::PermissionDenied, F::Damaged},
         StoreLoadOutcome::Recovered,
         {"store", "store", "store"},
         {0.8}},
        {"damaged", {F::Damaged}, StoreLoadOutcome::Recovered, {"store", "store"}, {}},
        {"incompatible", {F::Incompatible}, StoreLoadOutcome::Recovered, {"store", "store"}, {}},
        {"other error", {F::Other}, StoreLoadOutcome::Degraded, {"store", memory}, {}},
        {"read-only, and the opener cannot open read-only",
         {F::ReadOnly},
         StoreLoadOutcome::Degraded,
         {"store", memory},
         {}},
        {"rebuilt store fails again",
         {F::Damaged, F::Other},
         StoreLoadOutcome::Degraded,
         {"store", "store", memory},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogWindow log;
        auto controller = open(c.failures);
        std::vector<QString> expected;
        for (const QString& path : c.opened)
            expected.push_back(path == "store" ? storePath : path);
        EXPECT_EQ(controller->loadOutcome(), c.outcome);
        EXPECT_EQ(opener->opened, expected);
        EXPECT_EQ(sleeps, c.sleeps);
        EXPECT_EQ(controller->viewContext().isInMemory(), c.outcome == StoreLoadOutcome::Degraded);
        // A degraded store says why, on the same line.
        const QString outcomeLine = log.lines().last();
        // The outcome is taken from the last line of the window, so the load must log nothing
        // after it.
        if (c.outcome == StoreLoadOutcome::Degraded) {
            EXPECT_TRUE(outcomeLine.contains("[WARN] CoreData store load outcome=degraded reason=scripted "))
                << outcomeLine.toStdString();
            EXPECT_FALSE(controller->degradedReason().isEmpty());
        } else {
            EXPECT_TRUE(outcomeLine.endsWith("[INFO] CoreData store load outcome=" + toString(c.outcome)));
        }
        // Compared both ways: the error line has to be there for a degraded store and missing for
        // the other outcomes.
        EXPECT_EQ(log.contains("[ERROR] " + degradeMessage), c.outcome == StoreLoadOutcome::Degraded);
    }
}

TEST_F(PersistenceFixture, IncompatibleStoreWithWalButNoShmIsBackedUpAndRebuilt) {
    LogWindow log;
    writeFile(storePath, "old store");
    // No "-shm" is made, so the backup has to cope with a missing side file: two backups come out
    // and the rebuild goes on.
    writeFile(storePath + "-wal", "old wal");
    auto controller = open({StoreOpenFailure::Incompatible});
    EXPECT_EQ(controller->loadOutcome(), StoreLoadOutcome::Recovered);
    // Backup names carry the fixture clock, 2024-05-01 08:30:12. In name order '-' comes before
    // '.', which puts the "-wal" copy first.
    EXPECT_EQ(backupFiles(),
              (QStringList{"Velmora.sqlite-wal.20240501-083012.bak", "Velmora.sqlite.20240501-083012.bak"}));
    EXPECT_EQ(readFile(backups + "/Velmora.sqlite.20240501-083012.bak"), "old store");
    EXPECT_EQ(readFile(backups + "/Velmora.sqlite-wal.20240501-083012.bak"), "old wal");
    EXPECT_NE(readFile(storePath), "old store");
    EXPECT_FALSE(controller->viewContext().isInMemory());
    EXPECT_TRUE(log.contains("[INFO] CoreData store load outcome=recovered"));
}

TEST_F(PersistenceFixture, FailedBackupCopyKeepsTheStoreAndDegrades) {
    LogWindow log;
    writeFile(storePath, "damaged");
    // The copy comes before the destroy, so a failed copy ends the rebuild with the damaged file
    // untouched. It is then the one place its bytes exist.
    files->failCopy = true;
    auto controller = open({StoreOpenFailure::Damaged});
    EXPECT_EQ(controller->loadOutcome(), StoreLoadOutcome::Degraded);
    EXPECT_TRUE(log.contains("[ERROR] " + rebuildMessage + "disk full"));
    EXPECT_TRUE(log.contains(degradeMessage));
    EXPECT_EQ(readFile(storePath), "damaged");
    EXPECT_TRUE(controller->viewContext().isInMemory());
}

TEST_F(PersistenceFixture, FailedDestroyDegradesWithTheBackupKept) {
    LogWindow log;
    writeFile(storePath, "damaged");
    // Here the copy has already succeeded when the destroy fails: the session runs in memory and
    // the backup stays.
    files->failDestroy = true;
    auto controller = open({StoreOpenFailure::Damaged});
    EXPECT_EQ(controller->loadOutcome(), StoreLoadOutcome::Degraded);
    EXPECT_TRUE(log.contains("[ERROR] " + rebuildMessage + "busy"));
    EXPECT_EQ(backupFiles(), QStringList{"Velmora.sqlite.20240501-083012.bak"});
}

// Real files the SQLite opener must refuse and rebuild; the damaged bytes stay in the backup.
TEST_F(PersistenceFixture, UnopenableStoreFilesAreRecoveredWithTheirBytesKept) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"garbage", [](const QString& p) { writeFile(p, QByteArray(8192, 'Z')); }},
        {"newer schema",
         [](const QString& p) {
             runRaw(p,
                    {"PRAGMA application_id = 1447841106", "PRAGMA user_version = 2", "CREATE TABLE t(a)"});
         }},
        {"another program's database",
         [](const QString& p) { runRaw(p, {"CREATE TABLE notes(body TEXT)"}); }},
        {"our id with a table missing a column",
         [](const QString& p) {
             runRaw(p, {"PRAGMA application_id = 1447841106", "PRAGMA user_version = 1",
                        "CREATE TABLE ActionMapping(objectID INTEGER PRIMARY KEY, id TEXT)"});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock stands still, so an old backup would hold the plain name this case expects for
        // its own. Side files left from the case before must go too, or SQLite could apply them to
        // the new file.
        QDir(backups).removeRecursively();
        QFile::remove(storePath);
        QFile::remove(storePath + "-wal");
        QFile::remove(storePath + "-shm");
        c.make(storePath);
        // Read before the open, because the rebuild puts a new file at this path.
        const QByteArray damaged = readFile(storePath);
        auto controller = open();
        EXPECT_EQ(controller->loadOutcome(), StoreLoadOutcome::Recovered);
        EXPECT_EQ(readFile(backups + "/Velmora.sqlite.20240501-083012.bak"), damaged);
        // A row saved and fetched back shows that the rebuilt store has its tables, and the count
        // of one that it started out empty.
        ActionMapping row;
        row.id = QUuid::createUuid();
        controller->viewContext().insert(row);
        controller->viewContext().save();
        EXPECT_EQ(controller->viewContext().fetch<ActionMapping>().size(), 1u);
    }
}

TEST_F(PersistenceFixture, SuccessiveRebuildsKeepEveryBackup) {
    writeFile(storePath, "first damage");
    // The returned controller is destroyed at once, which closes its connection before the next
    // line overwrites the file.
    open();
    writeFile(storePath, "second damage, same second");
    open();
    // The first two rebuilds share the stamp 083012, so the second gets "-2" instead of replacing
    // the first backup. A minute later the stamp is 083112 and needs no suffix.
    clock.advance(60);
    writeFile(storePath, "third damage");
    auto controller = open();
    EXPECT_EQ(controller->loadOutcome(), StoreLoadOutcome::Recovered);
    EXPECT_EQ(backupFiles(),
              (QStringList{"Velmora.sqlite.20240501-083012-2.bak", "Velmora.sqlite.20240501-083012.bak",
                           "Velmora.sqlite.20240501-083112.bak"}));
    EXPECT_EQ(readFile(backups + "/Velmora.sqlite.20240501-083012.bak"), "first damage");
    EXPECT_EQ(readFile(backups + "/Velmora.sqlite.20240501-083012-2.bak"), "second damage, same second");
    EXPECT_EQ(readFile(backups + "/Velmora.sqlite.20240501-083112.bak"), "third damage");
}

TEST_F(PersistenceFixture, HealthyStoreKeepsSavedRowsAndDropsUnsavedOnes) {
    {
        auto controller = open();
        auto& context = controller->viewContext();
        AppScrollOverride saved;
        saved.id = QUuid::createUuid();
        saved.bundleID = "com.example.saved";
        context.insert(saved);
        context.save();
        AppScrollOverride unsaved;
        unsaved.id = QUuid::createUuid();
        unsaved.bundleID = "com.example.unsaved";
        // Inserted but not saved: the scope ends here, and closing the store must drop this row
        // while keeping the one before it.
        context.insert(unsaved);
    }
    auto controller = open();
    EXPECT_EQ(controller->loadOutcome(), StoreLoadOutcome::Loaded);
    const auto rows = controller->viewContext().fetch<AppScrollOverride>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].bundleID, "com.example.saved");
    // Looked for while the controller is still open, since SQLite deletes the log when the last
    // connection closes.
    EXPECT_TRUE(QFile::exists(storePath + "-wal")) << "the store runs in WAL mode";
}

TEST_F(PersistenceFixture, InMemoryFallbackWorksAndPersistsNothing) {
    {
        // Three denials use up the retries, so the controller falls back to memory.
        auto controller = open({StoreOpenFailure::PermissionDenied, StoreOpenFailure::PermissionDenied,
                                StoreOpenFailure::PermissionDenied});
        ASSERT_EQ(controller->loadOutcome(), StoreLoadOutcome::Degraded);
        EXPECT_EQ(controller->changesNotKeptReason().value_or(QString()),
                  "Your settings could not be opened, so changes are kept only until Velmora quits.");
        auto& context = controller->viewContext();
        ActionMapping row;
        row.id = QUuid::createUuid();
        row.name = "in memory";
        context.insert(row);
        context.save();
        const auto rows = context.fetch<ActionMapping>();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].name, "in memory");
    }
    // No failures this time, so the real file opens. It is empty, which shows that the row saved
    // above went no further than memory.
    auto controller = open();
    EXPECT_EQ(controller->loadOutcome(), StoreLoadOutcome::Loaded);
    EXPECT_TRUE(controller->viewContext().fetch<ActionMapping>().empty());
}

TEST_F(PersistenceFixture, MissingStoreFolderIsCreated) {
    // Two folder levels are missing. SQLite creates a database file but not the folders above it,
    // so the load has to make them.
    storePath = dir.path() + "/nested/data/Velmora.sqlite";
    auto controller = open();
    EXPECT_EQ(controller->loadOutcome(), StoreLoadOutcome::Loaded);
    EXPECT_TRUE(QFile::exists(storePath));
}

TEST(PersistenceController, DefaultStorePathFollowsXdgDataHome) {
    // The environment belongs to the whole process, so the old value is kept for putting back at
    // the end.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(PersistenceController::defaultStorePath(), "/data/home/velmora/Velmora.sqlite");
    // The XDG base directory rules ask for an absolute path, so an empty or relative value gives
    // way to ~/.local/share.
    for (const char* unusable : {"", "relative/dir"}) {
        qputenv("XDG_DATA_HOME", unusable);
        EXPECT_EQ(PersistenceController::defaultStorePath(),
                  QDir::homePath() + "/.local/share/velmora/Velmora.sqlite");
    }
    qputenv("XDG_DATA_HOME", saved);
}

TEST(SqliteStoreOpener, ClassifiesSqliteErrors) {
    struct Case {
        const char* code;
        StoreOpenFailure failure;
    };
    // The low byte of an extended SQLite code is its primary code: 1544 is 6 × 256 + 8, 267 is 256
    // + 11 and 4874 is 19 × 256 + 10, and each lands with that primary code. A full disk and an
    // I/O error count as ReadOnly, not Damaged, so they do not set off a rebuild. An empty code
    // falls to Other.
    const Case cases[] = {{"3", StoreOpenFailure::PermissionDenied},
                          {"14", StoreOpenFailure::PermissionDenied},
                          {"8", StoreOpenFailure::ReadOnly},
                          {"1544", StoreOpenFailure::ReadOnly},
                          {"13", StoreOpenFailure::ReadOnly},   // a full disk
                          {"10", StoreOpenFailure::ReadOnly},   // an I/O error
                          {"4874", StoreOpenFailure::ReadOnly}, // its "-shm" cannot grow on a full disk
                          {"26", StoreOpenFailure::Damaged},
                          {"11", StoreOpenFailure::Damaged},
                          {"267", StoreOpenFailure::Damaged},
                          {"5", StoreOpenFailure::Other},
                          {"", StoreOpenFailure::Other}};
    for (const auto& c : cases)
        EXPECT_EQ(SqliteStoreOpener::classify(QSqlError("driver", "db", QSqlError::ConnectionError, c.code)),
                  c.failure)
            << c.code;
}

// A sound store whose last page holds rows of a table of its own: damage there is found only by the
// integrity check, not by anything the open reads.
void makeStoreWithRows(const QString& path) {
    // The result is a temporary, so its connection is closed before runRaw opens the file.
    ASSERT_FALSE(SqliteStoreOpener().open(path).error);
    QStringList statements{"CREATE TABLE filler(x TEXT)", "CREATE INDEX filler_x ON filler(x)"};
    // 300 rows of a little over 100 characters are about 30 KB, stored again in the index, which
    // takes the file well past the four pages damageLastPage asks for.
    for (int i = 0; i < 300; ++i)
        statements << QStringLiteral("INSERT INTO filler VALUES ('%1')")
                          .arg(QString(100, QChar('a' + i % 26)) + QString::number(i));
    runRaw(path, statements);
    ASSERT_FALSE(QFile::exists(path + "-wal")); // all of it in the file itself
}

// Garbage over the last page's header, and a page more: the file changes size as well as content.
void damageLastPage(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    // More than four pages of 4096 bytes, so that the last page lies clear of the start of the
    // file. For a file of 65536 bytes, 64 bytes are overwritten at 61440 and a page is added at
    // 65536.
    ASSERT_GT(size, 4 * 4096);
    ASSERT_TRUE(file.seek(size - 4096));
    file.write(QByteArray(64, '\xff'));
    ASSERT_TRUE(file.seek(size));
    file.write(QByteArray(4096, '\xff'));
}

// The check made ahead of the open stands in for the open's own only for the file it checked, as it
// was checked, and only when it found it sound.
TEST(SqliteStoreOpener, AStoreCheckedAheadIsOpenedOnlyOnASoundVerdictForTheSameFile) {
    struct Case {
        const char* name;
        bool damagedBeforeCheck;
        bool damagedAfterCheck;
        bool checkAnotherFile;
        // What checkAhead says about the file it was given, not about the store. In the last row
        // the sound Other.sqlite is checked, so the verdict is true although the store is damaged,
        // and the open must still find the damage.
        bool verdict;
        std::optional<StoreOpenFailure> failure;
    };
    const Case cases[] = {
        {"sound", false, false, false, true, std::nullopt},
        {"damaged before the check", true, false, false, false, StoreOpenFailure::Damaged},
        {"damaged after a sound verdict", false, true, false, true, StoreOpenFailure::Damaged},
        {"another file checked", true, false, true, true, StoreOpenFailure::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + "/Velmora.sqlite";
        const QString other = dir.path() + "/Other.sqlite";
        makeStoreWithRows(path);
        makeStoreWithRows(other);
        if (c.damagedBeforeCheck) damageLastPage(path);
        const auto verdict = SqliteStoreOpener::checkAhead(c.checkAnotherFile ? other : path);
        // get() waits for the check to finish, which fixes the order: check, then damage, then
        // open. Otherwise the damage could land in the middle of the check.
        EXPECT_EQ(verdict.get(), c.verdict);
        if (c.damagedAfterCheck) damageLastPage(path);
        const auto result = SqliteStoreOpener().open(path);
        // An ASSERT, because the lines below read result.error and need it to be there when a
        // failure is expected.
        ASSERT_EQ(result.error.has_value(), c.failure.has_value())
            << (result.error ? result.error->message.toStdString() : std::string());
        if (c.failure) {
            EXPECT_EQ(result.error->failure, *c.failure);
        }
        // The check ahead leaves nothing beside a file it found without a log.
        EXPECT_FALSE(QFile::exists(other + "-shm"));
    }
}

// The check ahead answers the open's schema questions too; a file that lacks a column is refused whether
// it lacked it when checked or lost it after a verdict that found it current.
TEST(SqliteStoreOpener, AStoreCheckedAheadStillHasItsSchemaChecked) {
    struct Case {
        const char* name;
        bool dropBeforeCheck;
        bool dropAfterCheck;
    };
    const Case cases[] = {
        {"current", false, false},
        {"a column missing when checked", true, false},
        {"a column dropped after the check", false, true},
    };
    // Dropping a column through SQL leaves a sound database file with an outdated shape, so the
    // refusal can come only from the schema check.
    const QStringList drop{QStringLiteral(R"(ALTER TABLE "AppScrollOverride" DROP COLUMN "updatedAt")")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + "/Velmora.sqlite";
        makeStoreWithRows(path);
        if (c.dropBeforeCheck) runRaw(path, drop);
        // The verdict covers soundness alone and is true even where the column is already gone;
        // the missing column is reported by the open.
        EXPECT_TRUE(SqliteStoreOpener::checkAhead(path).get()) << "the file itself is sound";
        if (c.dropAfterCheck) runRaw(path, drop);
        const auto result = SqliteStoreOpener().open(path);
        const bool refused = c.dropBeforeCheck || c.dropAfterCheck;
        ASSERT_EQ(result.error.has_value(), refused)
            << (result.error ? result.error->message.toStdString() : std::string());
        if (refused) {
            // Incompatible, not Damaged, and the message names the table and column so that the
            // log tells what was missing.
            EXPECT_EQ(result.error->failure, StoreOpenFailure::Incompatible);
            EXPECT_TRUE(result.error->message.contains("AppScrollOverride.updatedAt"));
        }
    }
}

// The first column of what a query over the file gives, through a connection of its own.
QStringList firstColumn(const QString& path, const QString& sql) {
    // A file that cannot be opened or a query that fails gives an empty list. As in runRaw, the
    // handle and the query end with the inner scope before the connection name is removed.
    QStringList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(sql, db);
            while (query.next())
                values << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return values;
}

// The store's own indexes in the file, by name.
QStringList storeIndexes(const QString& path) {
    // Leaves out SQLite's automatic indexes and the one makeStoreWithRows adds, so what remains
    // can be compared with the schema's own list.
    return firstColumn(path,
                       QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT "
                                      "LIKE 'sqlite_%' AND name <> 'filler_x' ORDER BY name"));
}

// A file of this version made before its indexes were added gets them at its next open, whether the
// check ahead read it or not, and keeps its rows.
TEST(SqliteStoreOpener, AStoreOfThisVersionWithoutItsIndexesGetsThemAtItsOpen) {
    // Sorted to match the ORDER BY in storeIndexes; the schema's list need not be in name order.
    QStringList expected = PersistenceSchema::indexNames();
    expected.sort();
    for (const bool checkedAhead : {false, true}) {
        SCOPED_TRACE(checkedAhead ? "checked ahead" : "opened alone");
        QTemporaryDir dir;
        const QString path = dir.path() + "/Velmora.sqlite";
        makeStoreWithRows(path);
        ASSERT_EQ(storeIndexes(path), expected) << "a new store is made with them";
        // Dropping these two empties the list, so they are all the indexes the schema has; a new
        // one must be dropped here as well. The inserted row tells adding indexes in place from a
        // rebuild, which would start with an empty table.
        runRaw(path, {QStringLiteral(R"(DROP INDEX "ActionMapping_trigger")"),
                      QStringLiteral(R"(DROP INDEX "ButtonMapping_device")"),
                      QStringLiteral(
                          R"(INSERT INTO "ActionMapping" ("id", "triggerType") VALUES ('a', 'mouse'))")});
        ASSERT_TRUE(storeIndexes(path).isEmpty());
        if (checkedAhead) {
            EXPECT_TRUE(SqliteStoreOpener::checkAhead(path).get());
        }
        {
            // The scope closes the opened store, so the checks after it read what was left in the
            // file.
            const auto result = SqliteStoreOpener().open(path);
            ASSERT_FALSE(result.error) << result.error->message.toStdString();
        }
        EXPECT_EQ(storeIndexes(path), expected);
        EXPECT_EQ(firstColumn(path, QStringLiteral(R"(SELECT "id" FROM "ActionMapping")")), QStringList{"a"});
    }
}

// The open leaves every store in write-ahead-log mode: one the check ahead found in it stays so, and
// one in another journal mode is switched, checked ahead or not.
TEST(SqliteStoreOpener, EveryOpenedStoreIsInWriteAheadLogMode) {
    for (const char* mode : {"wal", "delete"})
        for (const bool checkedAhead : {false, true}) {
            SCOPED_TRACE(std::string(mode) + (checkedAhead ? ", checked ahead" : ", opened alone"));
            QTemporaryDir dir;
            const QString path = dir.path() + "/Velmora.sqlite";
            makeStoreWithRows(path);
            // SQLite notes write-ahead-log mode in the file itself, so it outlasts this
            // connection, and the line below confirms the mode through a new one.
            runRaw(path, {QStringLiteral("PRAGMA journal_mode=%1").arg(QLatin1String(mode))});
            ASSERT_EQ(firstColumn(path, QStringLiteral("PRAGMA journal_mode")), QStringList{mode});
            if (checkedAhead) {
                EXPECT_TRUE(SqliteStoreOpener::checkAhead(path).get());
            }
            const auto result = SqliteStoreOpener().open(path);
            ASSERT_FALSE(result.error) << result.error->message.toStdString();
            // Read through a second connection while result still holds the store open.
            EXPECT_EQ(firstColumn(path, QStringLiteral("PRAGMA journal_mode")), QStringList{"wal"});
        }
}

// A first start has no file to check: the open makes the store.
TEST(SqliteStoreOpener, AMissingStoreCheckedAheadIsMadeByTheOpen) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Velmora.sqlite";
    // A missing file gives the same false as a damaged one, yet the open below succeeds. A false
    // verdict is therefore no refusal by itself; the open decides.
    EXPECT_FALSE(SqliteStoreOpener::checkAhead(path).get());
    const auto result = SqliteStoreOpener().open(path);
    EXPECT_FALSE(result.error);
    EXPECT_TRUE(result.connection);
}

TEST(SqliteStoreOpener, AFolderInPlaceOfTheStoreCannotBeOpened) {
    QTemporaryDir dir;
    const auto result = SqliteStoreOpener().open(dir.path());
    ASSERT_TRUE(result.error.has_value());
    // A folder falls under PermissionDenied, the kind the controller retries, and no connection
    // comes along with the error.
    EXPECT_EQ(result.error->failure, StoreOpenFailure::PermissionDenied);
    EXPECT_FALSE(result.connection);
}

} // namespace

namespace {
// Counts the shared objects mapped into the process whose path ends in name. dl_iterate_phdr takes
// a plain function pointer, so the lambda can capture nothing and gets its state through the void
// pointer. Returning 0 goes on to the next object; any other value would stop the walk at the
// first match and hide a second copy.
int loadedImagesNamed(const char* name) {
    struct Search {
        const char* name;
        int count = 0;
    } search{name};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && QByteArray(info->dlpi_name).endsWith(s->name)) ++s->count;
            return 0;
        },
        &search);
    return search.count;
}
} // namespace

// The driver loaded ahead is the very file Qt then uses: one copy mapped, and the store works on it.
TEST(PersistenceConnectionDriver, APreloadedDriverIsTheOneQtUses) {
    PersistenceConnection::preloadDriver();
    PersistenceConnection::preloadDriver(); // a second call starts nothing more
    PersistenceConnection connection(QString::fromLatin1(PersistenceConnection::inMemoryPath));
    QSqlDatabase db = connection.database();
    // Opening and querying go through Qt's own plugin lookup, so by the count below Qt has mapped
    // whatever driver file it chose. A different file from the preloaded one would make the count
    // 2.
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT 40 + 2")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 42);
    EXPECT_EQ(loadedImagesNamed("/libqsqlite.so"), 1);
}

namespace {

// The store on a disk that is full by the time the program starts: its rows are read, nothing is
// written, and the window is told why.
TEST(FullDiskStore, AStoreOnAFullDiskOpensReadOnlyWithItsRowsAndSaysChangesCannotBeKept) {
    velmora::testing::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
    const QString path = disk.filePath("Velmora.sqlite");
    {
        // The scope closes the store before the disk is filled, so the saved row is in the main
        // file and no shared memory file is left for the next open to use.
        PersistenceController controller(path);
        ASSERT_EQ(controller.loadOutcome(), StoreLoadOutcome::Loaded);
        EXPECT_FALSE(controller.changesNotKeptReason());
        ActionMapping row;
        row.id = QUuid::createUuid();
        row.name = "kept";
        controller.viewContext().insert(row);
        controller.viewContext().save();
    }
    ASSERT_FALSE(QFile::exists(path + "-shm")) << "the last connection's close removes the shared memory";
    // Taken before the fill and compared at the end, to show that opening and reading changed no
    // byte of the store.
    const QByteArray before = readFile(path);
    ASSERT_TRUE(disk.fill());

    PersistenceController controller(path);
    // Degraded here does not mean an empty in-memory store: the rows come from the real file. The
    // text of changesNotKeptReason tells the two kinds apart.
    EXPECT_EQ(controller.loadOutcome(), StoreLoadOutcome::Degraded);
    const auto rows = controller.viewContext().fetch<ActionMapping>();
    ASSERT_EQ(rows.size(), 1u) << "the mappings were not loaded: "
                               << controller.degradedReason().toStdString();
    EXPECT_EQ(rows[0].name, "kept");
    EXPECT_EQ(controller.changesNotKeptReason().value_or(QString()),
              "Changes can't be kept now: the disk is full. Your mappings keep working as saved.");
    EXPECT_EQ(readFile(path), before);
}

// A save the full disk refuses says so in the user's words, whether the disk filled before the change
// began or while it was open; the transaction SQLite ended itself is not rolled back a second time.
TEST(FullDiskStore, ASaveRefusedForAFullDiskSaysTheDiskIsFull) {
    for (const bool fillWhileOpen : {false, true}) {
        SCOPED_TRACE(fillWhileOpen ? "filled while the change was open" : "filled before the change");
        velmora::testing::FullDisk disk(QString(), 1024);
        ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
        const QString path = disk.filePath("Velmora.sqlite");
        PersistenceController controller(path);
        ASSERT_EQ(controller.loadOutcome(), StoreLoadOutcome::Loaded);
        auto& context = controller.viewContext();
        // 200 rows with names of 500 characters come to about 100 KB, so the change needs new disk
        // space whichever moment the disk fills at.
        const auto insertRow = [&](int i) {
            ActionMapping row;
            row.id = QUuid::createUuid();
            row.name = QString(500, QChar('a' + i % 26));
            context.insert(row);
        };
        if (!fillWhileOpen) {
            ASSERT_TRUE(disk.fill());
        }
        LogWindow log;
        // The refusal may come from an insert or from the save, so both are inside the try.
        // ADD_FAILURE is reached only when none of them threw.
        try {
            insertRow(0);
            if (fillWhileOpen) {
                ASSERT_TRUE(disk.fill());
            }
            for (int i = 1; i < 200; ++i)
                insertRow(i);
            context.save();
            ADD_FAILURE() << "a save on a full disk was reported as done";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.localizedDescription(), "The change could not be kept: the disk is full.");
        }
        // SQLite may already have ended the transaction when the disk ran full, and a second
        // ROLLBACK would then be an error. The log is searched below to show that this call stays
        // quiet.
        context.rollback(); // as the editors do after a refused save
        // The user gets the plain sentence, and SQLite's own message goes to the log.
        EXPECT_TRUE(log.contains("(SQLite ")) << "SQLite's own words are not logged";
        EXPECT_FALSE(log.contains("CoreData rollback failed")) << log.lines().join("\n").toStdString();
        // With space free again the same context has to carry on without a new open: none of the
        // refused rows are left, and a new row is saved.
        disk.empty();
        EXPECT_TRUE(context.fetch<ActionMapping>().empty());
        insertRow(1);
        EXPECT_NO_THROW(context.save());
        EXPECT_EQ(context.fetch<ActionMapping>().size(), 1u);
    }
}

} // namespace
