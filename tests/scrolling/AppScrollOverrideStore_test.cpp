#include "core/PersistenceConnection.h"
#include "core/PersistenceStoreOpener.h"
#include "scrolling/AppScrollOverrideStore.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct ScrollOverrideFixture : ::testing::Test {
    StoreContext context{SqliteStoreOpener().open(PersistenceConnection::inMemoryPath).connection};
    bool global = true;
    int changes = 0;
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
    insertRow(QStringLiteral("org.example.Viewer"), true, 10);
    insertRow(QStringLiteral("org.example.Viewer"), false, 1);
    insertRow(QString(), true, 0);
    store.reload();
    EXPECT_EQ(store.override(QStringLiteral("org.example.Viewer")), false);
    EXPECT_EQ(store.fetchOverride(QStringLiteral("org.example.Viewer"))->smoothScroll, false);
    EXPECT_FALSE(store.hasEnabledOverride()) << "the empty id's row is not cached";
    store.removeOverride(QStringLiteral("org.example.Viewer"));
    EXPECT_EQ(rows(), 1u);
}

TEST_F(ScrollOverrideFixture, RowsSavedElsewhereReachTheCacheThroughTheObserver) {
    store.start();
    const int before = changes;
    insertRow(QStringLiteral("org.example.Game"), false, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(store.override(QStringLiteral("org.example.Game")), false);
    EXPECT_GT(changes, before);
}

} // namespace
} // namespace velmora
