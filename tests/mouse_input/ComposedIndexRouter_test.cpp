/*
 * Checks two parts of composed mouse input on their own: the index that answers which mappings
 * belong to a held button or a primary event, and the router that turns zoom requests into
 * transport calls. The index tests insert entries, query them by device and compare whole lists,
 * so order counts as much as content. The router tests put a recording transport underneath and
 * compare its call log with the active zoom key, because the two must stay in step.
 */
#include "mouse_input/ComposedMappingIndex.h"
#include "mouse_input/ComposedOutputRouter.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

using E = ComposedPrimaryEvent;
// Pads n to twelve decimal digits for the last group of the id, so 9 ends in 000000000009 and the
// text is a valid id.
QUuid uuid(int n) {
    return QUuid(QString("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QChar('0')));
}

TEST(ComposedMappingIndex, DeviceBoundFirstThenGenericInRegistrationOrder) {
    ComposedMappingIndex index;
    index.insert({uuid(1), 3, E::wheelUp(), std::nullopt});
    index.insert({uuid(2), 3, E::wheelUp(), QString("A")});
    index.insert({uuid(3), 3, E::buttonClick(1), std::nullopt});
    index.insert({uuid(4), 3, E::wheelUp(), QString("A")});
    // Ids 2 and 4 come first because they are bound to A; 1 and 3 are generic and follow in the
    // order they were inserted. Held button 3 lists wheel and click mappings together, whereas the
    // wheelUp query drops id 3.
    EXPECT_EQ(index.mappingIDs(3, "A"), (std::vector<QUuid>{uuid(2), uuid(4), uuid(1), uuid(3)}));
    EXPECT_EQ(index.mappingIDs(3, "B"), (std::vector<QUuid>{uuid(1), uuid(3)}));
    EXPECT_EQ(index.mappingIDs(E::wheelUp(), "A"), (std::vector<QUuid>{uuid(2), uuid(4), uuid(1)}));
    EXPECT_EQ(index.mappingIDs(E::wheelUp(), "B"), (std::vector<QUuid>{uuid(1)}));
    EXPECT_EQ(index.mappingIDs(E::buttonClick(2), "A"), std::vector<QUuid>{});
    EXPECT_EQ(index.mappingIDs(4, "A"), std::vector<QUuid>{});
}

TEST(ComposedMappingIndex, RemovalKeepsOrderAndPrunesEmptyBuckets) {
    ComposedMappingIndex index;
    index.insert({uuid(1), 3, E::wheelDown(), QString("A")});
    index.insert({uuid(2), 3, E::wheelDown(), QString("A")});
    index.insert({uuid(3), 3, E::wheelDown(), QString("A")});
    index.remove(uuid(2));
    EXPECT_EQ(index.mappingIDs(3, "A"), (std::vector<QUuid>{uuid(1), uuid(3)}));
    index.remove(uuid(1));
    index.remove(uuid(3));
    EXPECT_FALSE(index.hasHeldBucket("A"));
    EXPECT_FALSE(index.hasPrimaryBucket(E::wheelDown()));
    EXPECT_TRUE(index.isEmpty());
    index.remove(uuid(9)); // unknown id: nothing
}

TEST(ComposedMappingIndex, ATwiceInsertedIdIsListedTwiceUntilRemoved) {
    ComposedMappingIndex index;
    index.insert({uuid(1), 3, E::wheelUp(), std::nullopt});
    // Insertion does not look for duplicates, yet one remove clears both copies, so callers need
    // not balance inserts with removes.
    index.insert({uuid(1), 3, E::wheelUp(), std::nullopt});
    EXPECT_EQ(index.mappingIDs(3, "A"), (std::vector<QUuid>{uuid(1), uuid(1)}));
    index.remove(uuid(1));
    EXPECT_TRUE(index.mappingIDs(3, "A").empty());
}

TEST(ComposedMappingIndex, InvalidCompositionsAreNotIndexed) {
    ComposedMappingIndex index;
    EXPECT_FALSE(index.insert({uuid(1), 3, E::buttonClick(3), std::nullopt})); // clicks its own held button
    // A negative button number is refused in either role, as the held button here and as the
    // clicked one in the next check. insert then returns false and stores nothing.
    EXPECT_FALSE(index.insert({uuid(2), -1, E::wheelUp(), std::nullopt}));
    EXPECT_FALSE(index.insert({uuid(3), 3, E::buttonClick(-2), std::nullopt}));
    EXPECT_TRUE(index.isEmpty());
    EXPECT_TRUE(index.mappingIDs(3, "A").empty());
}

TEST(ComposedMappingIndex, WheelQueryFollowsWheelMappings) {
    ComposedMappingIndex index;
    index.insert({uuid(1), 3, E::buttonClick(1), std::nullopt});
    EXPECT_FALSE(index.containsWheelPrimaryMappings());
    index.insert({uuid(2), 3, E::wheelRight(), QString("A")});
    EXPECT_TRUE(index.containsWheelPrimaryMappings());
    index.remove(uuid(2));
    EXPECT_FALSE(index.containsWheelPrimaryMappings());
}

// Logs each call as text, in order, and returns the outcome the test has set, so a failing begin
// or change can be staged. end and cancel have no such switch and report success.
struct RecordingTransport final : ComposedZoomTransport {
    std::vector<QString> calls;
    TrackpadZoomBeginOutcome beginOutcome = TrackpadZoomBeginOutcome::success;
    bool changeResult = true;
    TrackpadZoomBeginOutcome begin(double delta, const std::optional<QString>& bundle) override {
        calls.push_back(QString("begin %1 %2").arg(delta).arg(bundle.value_or("-")));
        return beginOutcome;
    }
    bool change(TrackpadZoomDirection d, double delta) override {
        calls.push_back(
            QString("change %1 %2").arg(d == TrackpadZoomDirection::increase ? "in" : "out").arg(delta));
        return changeResult;
    }
    bool end() override { return calls.push_back("end"), true; }
    bool cancel() override { return calls.push_back("cancel"), true; }
};

using ZoomKey = ComposedOutputRouter::ZoomKey;

// beginZoom takes the sign from the direction and the size from the delta times 0.00125: decrease
// with 2.0 gives -0.0025, increase with -8.0 gives 0.01. Later changes go through unscaled, so -4
// stays -4.
TEST(ComposedOutputRouter, BeginScalesTheDeltaAndEndsAnotherKeysZoomFirst) {
    RecordingTransport transport;
    ComposedOutputRouter router(transport);
    EXPECT_EQ(router.beginZoom(3, "A", TrackpadZoomDirection::decrease, 2.0, QString("com.app")),
              TrackpadZoomBeginOutcome::success);
    EXPECT_EQ(router.activeZoomKey(), (ZoomKey{3, "A"}));
    EXPECT_TRUE(router.continueZoom(3, "A", TrackpadZoomDirection::increase, -4));
    EXPECT_FALSE(router.continueZoom(4, "A", TrackpadZoomDirection::increase, 1)); // not the owner
    // Button 3 still owns a zoom, so its end has to reach the transport before the second begin.
    // The refused step from button 4 left no entry in the log.
    router.beginZoom(4, "A", TrackpadZoomDirection::increase, -8.0, std::nullopt);
    EXPECT_EQ(transport.calls,
              (std::vector<QString>{"begin -0.0025 com.app", "change in -4", "end", "begin 0.01 -"}));
    EXPECT_EQ(router.activeZoomKey(), (ZoomKey{4, "A"}));
}

TEST(ComposedOutputRouter, FailedStepsNeverLeaveAKey) {
    struct Case {
        TrackpadZoomBeginOutcome outcome;
        std::vector<QString> calls;
    };
    // A begin that wrote nothing needs no cleanup, while a partial write must be cancelled so that
    // no half-started gesture is left behind. Either way the caller gets the outcome unchanged and
    // no key is stored.
    for (const auto& c :
         {Case{TrackpadZoomBeginOutcome::failedBeforeAnyFrame, {"begin 0.00125 -"}},
          Case{TrackpadZoomBeginOutcome::failedAfterPartialWrite, {"begin 0.00125 -", "cancel"}}}) {
        RecordingTransport transport;
        transport.beginOutcome = c.outcome;
        ComposedOutputRouter router(transport);
        EXPECT_EQ(router.beginZoom(3, "A", TrackpadZoomDirection::increase, 1, std::nullopt), c.outcome);
        EXPECT_FALSE(router.activeZoomKey());
        EXPECT_EQ(transport.calls, c.calls);
    }
    RecordingTransport transport;
    ComposedOutputRouter router(transport);
    router.beginZoom(3, "A", TrackpadZoomDirection::increase, 1, std::nullopt);
    // A failed change closes the zoom with end, not cancel, and gives up the key, so button 5 can
    // begin right after.
    transport.changeResult = false;
    EXPECT_FALSE(router.continueZoom(3, "A", TrackpadZoomDirection::increase, 1));
    EXPECT_FALSE(router.activeZoomKey());
    EXPECT_EQ(transport.calls.back(), "end");
    EXPECT_EQ(router.beginZoom(5, "B", TrackpadZoomDirection::increase, 1, std::nullopt),
              TrackpadZoomBeginOutcome::success);
}

TEST(ComposedOutputRouter, FinishAndCancelMatchTheDevice) {
    RecordingTransport transport;
    ComposedOutputRouter router(transport);
    router.finishZoom(std::nullopt); // nothing running: nothing happens
    router.beginZoom(3, "A", TrackpadZoomDirection::increase, 1, std::nullopt);
    // A device that does not own the zoom can neither finish nor cancel it, and no call reaches
    // the transport.
    router.finishZoom(QString("B"));
    router.cancelZoom(QString("B"));
    EXPECT_TRUE(router.activeZoomKey());
    router.cancelZoom(QString("A"));
    EXPECT_FALSE(router.activeZoomKey());
    router.beginZoom(3, "A", TrackpadZoomDirection::increase, 1, std::nullopt);
    router.finishZoom(std::nullopt);
    EXPECT_FALSE(router.activeZoomKey());
    EXPECT_EQ(transport.calls, (std::vector<QString>{"begin 0.00125 -", "cancel", "begin 0.00125 -", "end"}));
}

} // namespace
