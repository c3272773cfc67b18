/*
 * Checks how input-source rows that share a bundle ID or a domain are collapsed into one, against
 * a real SQLite store in a temporary directory. A test inserts rows through the shared context,
 * saves them, triggers a merge on the repository and fetches again to see which row is left and
 * what it holds. Because the repository works on the same context, hasChanges() after a merge
 * tells whether it left edits pending. Where log lines are counted, the LogWatch is created after
 * the rows are saved, so it covers the merge alone.
 */
#include "core/PersistenceController.h"
#include "input_sources/InputMappingRepository.h"

#include "support/LogWatch.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Noon UTC in January 2024, so ages compare the same in every time zone; `d` must be 1 to 31, or
// QDate is invalid.
QDateTime day(int d) {
    return QDateTime(QDate(2024, 1, d), QTime(12, 0), Qt::UTC);
}

class InputMappingRepositoryTest : public ::testing::Test {
protected:
    // Declaration order matters: the store opens inside `dir`, and the reverse destruction order
    // drops the repository and the store before the directory is removed.
    QTemporaryDir dir;
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    StoreContext& context = persistence.viewContext();
    InputMappingRepository repository{context};

    // Inserts without saving, so a test can add several rows and save them together. The returned
    // row carries the objectID that tests compare with the survivor.
    AppInputMapping app(std::optional<QString> bundleID, std::optional<QString> sourceID,
                        std::optional<QDateTime> updatedAt = std::nullopt,
                        std::optional<QDateTime> createdAt = std::nullopt, std::optional<QString> name = {}) {
        AppInputMapping row;
        row.bundleID = std::move(bundleID);
        row.sourceID = std::move(sourceID);
        row.updatedAt = updatedAt;
        row.createdAt = createdAt;
        row.name = std::move(name);
        context.insert(row);
        return row;
    }
    WebInputMapping web(const QString& domain, std::optional<QString> sourceID,
                        std::optional<QDateTime> updatedAt = std::nullopt) {
        WebInputMapping row;
        row.domain = domain;
        row.sourceID = std::move(sourceID);
        row.updatedAt = updatedAt;
        context.insert(row);
        return row;
    }
};

TEST_F(InputMappingRepositoryTest, TheNewestRowStaysAndTakesTheOldestSourceAndName) {
    app("firefox", "xkb:fr", day(1), std::nullopt, "Old name");
    app("firefox", "xkb:de", day(2));
    // The day 3 row wins by date but has no source. It is filled from day 1 ("xkb:fr"), not from
    // the nearer day 2 ("xkb:de").
    const auto newest = app("firefox", std::nullopt, day(3));
    app("other", "xkb:us", day(1));
    context.save();
    LogWatch log;
    // The result counts the rows removed, not the rows left: three "firefox" rows become one.
    EXPECT_EQ(repository.mergeDuplicateAppMappings(), 2);
    const auto rows = context.fetch<AppInputMapping>(StoreQuery().where("bundleID", "firefox"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].objectID, newest.objectID);
    EXPECT_EQ(rows[0].sourceID, "xkb:fr");
    EXPECT_EQ(rows[0].name, "Old name");
    EXPECT_EQ(rows[0].updatedAt, day(3));
    EXPECT_EQ(context.fetch<AppInputMapping>().size(), 2u);
    // The merge saves its own work, so the caller has nothing to write afterwards.
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(log.matching("合并同 bundleID 重复应用输入源映射 2 条").size(), 1);
}

TEST_F(InputMappingRepositoryTest, OrderFallsBackToCreatedAtThenUndatedThenIdentifierText) {
    const auto undated = app("a", "xkb:1");
    const auto created = app("a", "xkb:2", std::nullopt, day(5));
    const auto updated = app("a", "xkb:3", day(4));
    context.save();
    repository.mergeDuplicateAppMappings();
    auto rows = context.fetch<AppInputMapping>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].objectID, created.objectID); // createdAt day 5 is newer than updatedAt day 4
    (void)undated;
    (void)updated;

    // Equal times: the identifier text sorts in plain string order ("/10" before "/9").
    std::vector<ObjectID> ids;
    // Ten rows with the same date leave only the identifier to decide the survivor.
    for (int i = 0; i < 10; ++i)
        ids.push_back(web("example.com", "xkb:" + QString::number(i), day(1)).objectID);
    context.save();
    EXPECT_EQ(repository.mergeDuplicateWebMappings(), 9);
    std::sort(ids.begin(), ids.end(), [](auto a, auto b) { return a.toString() < b.toString(); });
    const auto kept = context.fetch<WebInputMapping>();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].objectID, ids.back());
}

TEST_F(InputMappingRepositoryTest, RowsWithoutKeyAndKeysThatDifferInCaseAreNeverMerged) {
    // Null and empty bundle IDs count as no key at all, so these three rows are not duplicates of
    // each other.
    app(std::nullopt, "xkb:1");
    app(std::nullopt, "xkb:2");
    app("", "xkb:3");
    web("example.com", "xkb:de");
    web("Example.com", "xkb:fr");
    context.save();
    LogWatch log;
    EXPECT_EQ(repository.mergeDuplicateAppMappings(), 0);
    EXPECT_EQ(repository.mergeDuplicateWebMappings(), 0);
    EXPECT_EQ(context.fetch<AppInputMapping>().size(), 3u);
    EXPECT_EQ(context.fetch<WebInputMapping>().size(), 2u);
    EXPECT_TRUE(log.matching("Repository").isEmpty());
}

// Another writer holds the store: the merge cannot write, logs it, and leaves nothing pending that a
// later, unrelated save would carry.
TEST_F(InputMappingRepositoryTest, AMergeThatCannotBeWrittenRollsBackAndIsLogged) {
    app("firefox", "xkb:de", day(1));
    app("firefox", std::nullopt, day(2));
    context.save();
    {
        // The inner scope ends the lifetime of the connection handle and its query before
        // removeDatabase, which Qt requires to come last.
        QSqlDatabase blocker = QSqlDatabase::addDatabase("QSQLITE", "input-mapping-blocker");
        blocker.setDatabaseName(persistence.storePath());
        // With no busy timeout the blocker fails at once, instead of waiting, if it cannot take
        // the lock.
        blocker.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        ASSERT_TRUE(blocker.open());
        QSqlQuery lock(blocker);
        ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
        LogWatch log;
        EXPECT_EQ(repository.mergeDuplicateAppMappings(), 0);
        EXPECT_EQ(log.matching("合并重复应用输入源映射保存失败: ").size(), 1);
        EXPECT_EQ(log.matching("重复应用输入源映射 0 条").size(), 1);
        EXPECT_FALSE(context.hasChanges());
        // The lock has to go before the fetch below reads the store again.
        lock.exec("ROLLBACK");
        lock.finish();
        blocker.close();
    }
    QSqlDatabase::removeDatabase("input-mapping-blocker");
    const auto rows = context.fetch<AppInputMapping>();
    ASSERT_EQ(rows.size(), 2u);
    // A merge would have copied "xkb:de" into the newer row; the missing source shows that this
    // edit was undone too.
    EXPECT_EQ(rows[1].sourceID, std::nullopt);
}

TEST_F(InputMappingRepositoryTest, RemoteChangesMergeOnceThroughOneObserver) {
    repository.startObservingRemoteChanges();
    repository.startObservingRemoteChanges();
    app("firefox", "xkb:de", day(1));
    app("firefox", "xkb:fr", day(2));
    context.save();
    LogWatch log;
    // The merge runs inside this call: the next line already sees one row, with no event loop in
    // between.
    context.notifyRemoteChange();
    EXPECT_EQ(context.fetch<AppInputMapping>().size(), 1u);
    EXPECT_EQ(log.matching("bundleID 重复应用输入源映射 1 条").size(), 1);
}

} // namespace
