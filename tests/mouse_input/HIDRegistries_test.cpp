/*
 * Exercises small registries keyed by device, session or timer-like handles, each test with a
 * registry of its own. Several cases register a key twice and then use the older handle, because a
 * late callback or a late end must not touch the newer registration. States are plain strings and
 * ints, so no device is opened.
 */
#include "devices/SessionGenerationRegistry.h"
#include "mouse_input/HIDElementStateStore.h"
#include "mouse_input/HIDInputQueueRegistry.h"

#include <QString>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(HIDElementStateStore, ReportsOnlyChanges) {
    HIDElementStateStore store;
    EXPECT_TRUE(store.record(1, 9, 1, 1));
    EXPECT_FALSE(store.record(1, 9, 1, 1));
    // Only the last argument differs from the call before, 0 after 1, and that alone makes it a
    // change.
    EXPECT_TRUE(store.record(1, 9, 1, 0));
    EXPECT_TRUE(store.record(2, 9, 1, 0)); // another device is its own element
    store.removeValues(1);
    EXPECT_EQ(store.count(), 1u);
    // The value was already 0 before removeValues(1). It counts as a change again because the
    // stored value is gone, while device 2 keeps its one entry.
    EXPECT_TRUE(store.record(1, 9, 1, 0));
}

TEST(HIDInputQueueRegistry, StaleCallbackRoutesNeverReachANewerEntry) {
    HIDInputQueueRegistry<QString> registry;
    // insert() hands back the state it displaced, so a first registration yields nothing.
    EXPECT_FALSE(registry.insert("first", 7, 100));
    ASSERT_TRUE(registry.state(100));
    EXPECT_EQ(*registry.state(100), "first");
    // Re-registering the device with a new queue returns the old state and cuts the old route.
    EXPECT_EQ(registry.insert("second", 7, 200), QString("first"));
    EXPECT_FALSE(registry.state(100));
    EXPECT_EQ(*registry.state(200), "second");
    // The same queue identity again: only the newest registration answers.
    EXPECT_EQ(registry.insert("third", 7, 200), QString("second"));
    EXPECT_EQ(*registry.state(200), "third");
    EXPECT_EQ(registry.remove(7), QString("third"));
    // Removal goes by device 7, yet it must also cut the route through queue 200.
    EXPECT_FALSE(registry.state(200));
    EXPECT_FALSE(registry.contains(7));
}

TEST(HIDOneShotActivityRegistry, TakeYieldsTheHandlerOnce) {
    HIDOneShotActivityRegistry<int> registry;
    registry.set(1, 7);
    registry.set(2, 7);
    // Handlers 1 and 2 were both set for 7. The later one wins, and 1 is not left behind for a
    // second take.
    EXPECT_EQ(registry.take(7), 2);
    EXPECT_FALSE(registry.take(7));
    EXPECT_TRUE(registry.isEmpty());
}

TEST(SessionGenerationRegistry, OnlyTheNewestGenerationIsCurrent) {
    SessionGenerationRegistry<std::pair<QString, int>> registry;
    const auto first = registry.begin({"A", 1});
    const auto second = registry.begin({"A", 1});
    const auto other = registry.begin({"B", 1});
    EXPECT_FALSE(registry.isCurrent({"A", 1}, first));
    EXPECT_TRUE(registry.isCurrent({"A", 1}, second));
    registry.end({"A", 1}, first); // stale end: ignored
    EXPECT_TRUE(registry.isCurrent({"A", 1}, second));
    registry.removeWhere([](const auto& key) { return key.first == "A"; });
    EXPECT_FALSE(registry.isCurrent({"A", 1}, second));
    EXPECT_TRUE(registry.isCurrent({"B", 1}, other));
    registry.end({"B", 1}, other);
    // A was dropped by the predicate, B by an end carrying its current generation.
    EXPECT_TRUE(registry.isEmpty());
}

TEST(HIDSessionOwnership, CallbacksOfAnotherSessionAreDropped) {
    HIDSessionOwnership ownership;
    EXPECT_TRUE(ownership.open(11));
    EXPECT_FALSE(ownership.open(12)); // already owned: no second use of the raw monitor
    // open(12) returned false but still moved ownership, so 11 is cut off at once.
    EXPECT_FALSE(ownership.owns(11));
    EXPECT_TRUE(ownership.owns(12));
    EXPECT_TRUE(ownership.close());
    EXPECT_FALSE(ownership.close());
    EXPECT_FALSE(ownership.owns(12));
}

} // namespace
