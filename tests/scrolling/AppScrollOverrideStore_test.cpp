/*
 * Checks the store of per-application smooth-scroll switches against an SQLite database in memory,
 * so saves, deletions and triggers run as real SQL. The fixture shares one StoreContext between
 * the store and its own helpers, so a test can count rows or add them without going through the
 * store. The global setting is a bool that the store reads through a callback, and a second
 * callback counts change notices. Rows inserted by hand are seen by the store after a reload or
 * once its observer has run.
 */
#include "core/PersistenceConnection.h"
#include "core/PersistenceStoreOpener.h"
#include "scrolling/AppScrollOverrideStore.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct ScrollOverrideFixture : ::testing::Test {
    std::unique_ptr<PersistenceConnection> opened =
        SqliteStoreOpener().open(PersistenceConnection::inMemoryPath).connection;
    // Must stand before context: members are initialised in the order they are declared, and
    // opened is given away there.
    QSqlDatabase database = opened->database(); // the test's own hand on the store, to make writes fail
    StoreContext context{std::move(opened)};
    bool global = true;
    int changes = 0;
    // Declared after global and changes because its callbacks read and write them through this.
    AppScrollOverrideStore store{context, [this] { return global; }, [this] { ++changes; }};

    std::size_t rows() { return context.fetch<AppScrollOverride>().size(); }
    void insertRow(const QString& bundleID, bool on, int updatedSecondsAgo) {
        AppScrollOverride row;
        row.id = QUuid::createUuid();
        row.bundleID = bundleID;
        row.smoothScroll = on;
        row.createdAt = row.updatedAt = QDateTime::currentDateTimeUtc().addSecs(-updatedSecondsAgo);
        context.insert(row);
        context.save();
    }
};

TEST_F(ScrollOverrideFixture, ApplicationsWithoutASwitchFollowTheGlobalSetting) {
    store.start();
    // No id, an empty id and an id without a row must give the same answer, under both global
    // values.
    for (const auto& bundle : {std::optional<QString>(), std::optional<QString>(QString()),
                               std::optional<QString>(QStringLiteral("org.example.None"))}) {
        global = true;
        EXPECT_TRUE(store.isSmoothScrollEnabled(bundle));
        global = false;
        EXPECT_FALSE(store.isSmoothScrollEnabled(bundle));
    }
}

TEST_F(ScrollOverrideFixture, ARowIsKeptOnlyWhileTheSwitchDiffersFromTheGlobalSetting) {
    store.start();
    const QString app = QStringLiteral("org.example.Terminal");
    store.setSmoothScroll(true, app);
    EXPECT_EQ(rows(), 0u) << "equal to the global value: nothing stored";
    store.setSmoothScroll(false, app);
    EXPECT_EQ(rows(), 1u);
    EXPECT_FALSE(store.isSmoothScrollEnabled(app));
    EXPECT_FALSE(store.hasEnabledOverride());
    EXPECT_GE(changes, 1);
    global = false; // a later global change leaves the row alone
    EXPECT_EQ(store.override(app), false);
    store.setSmoothScroll(false, app);
    EXPECT_EQ(rows(), 0u) << "now equal to the global value: removed";
    EXPECT_EQ(store.override(app), std::nullopt);
    store.setSmoothScroll(true, app);
    EXPECT_TRUE(store.hasEnabledOverride());
}

TEST_F(ScrollOverrideFixture, TheNewestRowOfAnApplicationWinsAndEmptyIdsAreSkipped) {
    // The older row says on and the newer one off, so taking the wrong row would flip the answer.
    insertRow(QStringLiteral("org.example.Viewer"), true, 10);
    insertRow(QStringLiteral("org.example.Viewer"), false, 1);
    insertRow(QString(), true, 0);
    store.reload();
    EXPECT_EQ(store.override(QStringLiteral("org.example.Viewer")), false);
    EXPECT_EQ(store.fetchOverride(QStringLiteral("org.example.Viewer"))->smoothScroll, false);
    EXPECT_FALSE(store.hasEnabledOverride()) << "the empty id's row is not cached";
    // Three rows went in and one is left: removal takes both rows of the application, not just the
    // newest, and leaves the empty id's row.
    store.removeOverride(QStringLiteral("org.example.Viewer"));
    EXPECT_EQ(rows(), 1u);
}

TEST_F(ScrollOverrideFixture, AFailedWriteIsReportedAndLeavesNothingPending) {
    ASSERT_TRUE(QSqlQuery(database).exec(
        R"(CREATE TRIGGER fail_insert BEFORE INSERT ON "AppScrollOverride" BEGIN SELECT RAISE(ABORT, 'read-only'); END)"));
    // With global on, switching off needs an INSERT, which is what the trigger aborts.
    EXPECT_FALSE(store.setSmoothScroll(false, "org.example.Editor"));
    EXPECT_FALSE(context.hasChanges()); // nothing left for the next save of someone else
    EXPECT_EQ(rows(), 0u);
    EXPECT_EQ(store.override("org.example.Editor"), std::nullopt);
    EXPECT_TRUE(store.removeOverride("org.example.Editor")); // nothing to remove is no failure
}

TEST_F(ScrollOverrideFixture, RowsSavedElsewhereReachTheCacheThroughTheObserver) {
    store.start();
    // Read after start, so that notices from starting do not count as the observer's.
    const int before = changes;
    insertRow(QStringLiteral("org.example.Game"), false, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(store.override(QStringLiteral("org.example.Game")), false);
    EXPECT_GT(changes, before);
}

} // namespace
} // namespace velmora
