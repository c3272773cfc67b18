/*
 * Checks an observer that calls back when a StoreContext saves changes to one kind of row. The
 * fixture saves gesture rows, which the observers mostly watch, and mapping rows, which serve as
 * the unrelated kind, and counts the callbacks. Calls come from two sources, a save and a remote
 * change notice, and both must end once an observer is stopped, restarted or destroyed. The last
 * test checks the matching rule by itself, without a store.
 */
#include "core/PersistenceConnection.h"
#include "core/PersistenceStoreOpener.h"
#include "core/StoreChangeObserver.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct ObserverFixture : ::testing::Test {
    // Held in memory, so each test starts with an empty store and leaves no file behind.
    StoreContext context{SqliteStoreOpener().open(PersistenceConnection::inMemoryPath).connection};
    int calls = 0;

    // Insert fills in the row's objectID, so the returned copy can be passed on to update() and
    // remove().
    AppGestureOverride saveGesture() {
        AppGestureOverride row;
        row.id = QUuid::createUuid();
        context.insert(row);
        context.save();
        return row;
    }
    void saveMapping() {
        ActionMapping row;
        row.id = QUuid::createUuid();
        context.insert(row);
        context.save();
    }
};

TEST_F(ObserverFixture, CallsBackOnlyForSavesTouchingItsEntity) {
    ASSERT_TRUE(context.isInMemory());
    StoreChangeObserver observer;
    observer.start<AppGestureOverride>(context, [&] { ++calls; });
    saveMapping();
    EXPECT_EQ(calls, 0);

    // Insert, update and delete each get a save of their own, so the count rises by one at a time
    // and shows which kind of change was missed.
    AppGestureOverride row = saveGesture();
    EXPECT_EQ(calls, 1);
    row.bundleID = "com.example";
    context.update(row);
    context.save();
    EXPECT_EQ(calls, 2);
    context.remove(row);
    context.save();
    EXPECT_EQ(calls, 3);
}

TEST_F(ObserverFixture, RemoteChangeCallsEveryActiveObserver) {
    int scrollCalls = 0;
    StoreChangeObserver gestures, scrolls, stopped;
    gestures.start<AppGestureOverride>(context, [&] { ++calls; });
    scrolls.start<AppScrollOverride>(context, [&] { ++scrollCalls; });
    stopped.start<AppScrollOverride>(context, [&] { ADD_FAILURE() << "stopped observer called"; });
    stopped.stop();
    // A remote change does not say which rows changed, so observers of both kinds are called and
    // each has to look again.
    context.notifyRemoteChange();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scrollCalls, 1);
}

TEST_F(ObserverFixture, StartingTwiceLeavesOneObservation) {
    int firstCallbackCalls = 0;
    StoreChangeObserver observer;
    observer.start<AppGestureOverride>(context, [&] { ++firstCallbackCalls; });
    observer.start<AppGestureOverride>(context, [&] { ++calls; });
    saveGesture();
    context.notifyRemoteChange();
    // One call comes from the save and one from the remote change. If the first observation were
    // still active, its counter would be 2 as well and not 0.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(firstCallbackCalls, 0);
}

TEST_F(ObserverFixture, NoCallbackAfterStopOrDestruction) {
    StoreChangeObserver stopped;
    stopped.start<AppGestureOverride>(context, [&] { ++calls; });
    stopped.stop();
    stopped.stop(); // harmless when idle
    EXPECT_FALSE(stopped.isActive());
    {
        // Destroyed at the end of this block without a stop(), so the destructor has to end the
        // observation. Its callback would otherwise run on the save below.
        StoreChangeObserver destroyed;
        destroyed.start<AppGestureOverride>(context, [&] { ++calls; });
        EXPECT_TRUE(destroyed.isActive());
    }
    saveGesture();
    context.notifyRemoteChange();
    EXPECT_EQ(calls, 0);
}

TEST(StoreChangeObserver, TouchTestLooksAtInsertedUpdatedAndDeleted) {
    // Both ids have row number 4, so they differ in entity kind alone. A match on the row number
    // would wrongly report the "other entity only" case.
    const ObjectID gesture{EntityKind::AppGestureOverride, 4};
    const ObjectID mapping{EntityKind::ActionMapping, 4};
    struct Case {
        const char* what;
        StoreChanges changes;
        bool touches;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"other entity only", {{mapping}, {mapping}, {mapping}}, false},
        {"inserted", {{mapping, gesture}, {}, {}}, true},
        {"updated", {{}, {gesture}, {}}, true},
        {"deleted", {{}, {}, {gesture}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreChangeObserver::notification(c.changes, EntityKind::AppGestureOverride), c.touches)
            << c.what;
}

} // namespace
