/*
 * Checks which raw mouse button events are passed on, and how the need for them is counted.
 * Callers take a Hold from a RawButtonDemand, and the filter asks that demand at each press. A
 * press is carried if it is intercepted or a current hold covers its reach; its release follows
 * what was decided for the press, even if the demand has changed since. The later tests cover the
 * demand alone: overlapping, replaced and moved holds, and the watchers told of changes.
 */
#include "platform/linux/RawButtonRelayFilter.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velmora;

namespace {

using Reach = RawButtonDemand::Reach;

struct RelayCase {
    const char* name;
    std::optional<Reach> need;          // held while the click is made
    std::optional<std::int16_t> button; // monitor numbering; nothing for a button without a number
    bool intercepted;
    bool carried; // the press and its release alike
};

TEST(RawButtonRelayFilter, CarriesTheButtonsSomeoneInterceptsOrNeedsAndNoOther) {
    const RelayCase cases[] = {
        {"nothing needed, left", std::nullopt, 0, false, false},
        {"nothing needed, side", std::nullopt, 3, false, false},
        {"nothing needed, an intercepted side button", std::nullopt, 3, true, true},
        {"left and right needed, left", Reach::leftAndRight, 0, false, true},
        {"left and right needed, right", Reach::leftAndRight, 1, false, true},
        {"left and right needed, middle", Reach::leftAndRight, 2, false, false},
        {"left and right needed, side", Reach::leftAndRight, 3, false, false},
        {"left and right needed, an unnumbered button", Reach::leftAndRight, std::nullopt, false, false},
        {"left and right needed, an intercepted middle", Reach::leftAndRight, 2, true, true},
        {"every button needed, middle", Reach::everyButton, 2, false, true},
        {"every button needed, side", Reach::everyButton, 3, false, true},
        {"every button needed, left", Reach::everyButton, 0, false, true},
    };
    for (const RelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RawButtonDemand demand;
        // Declared outside the if so that the need lasts through both calls below, and after
        // demand so that it is destroyed first.
        RawButtonDemand::Hold hold;
        if (c.need) hold = demand.hold(*c.need);
        RawButtonRelayFilter<int> filter(demand);
        // Buttons 0 and 1 fall under leftAndRight. The middle, the side buttons and one without a
        // number need everyButton, which is why a narrow hold does not carry them.
        const Reach reach = RawButtonDemand::reachFor(c.button);
        EXPECT_EQ(filter.carries(7, reach, true, c.intercepted), c.carried);
        // The same source, 7, is used for press and release, since the filter pairs them by that
        // key.
        EXPECT_EQ(filter.carries(7, reach, false, c.intercepted), c.carried);
    }
}

TEST(RawButtonRelayFilter, APressCarriedKeepsItsReleaseOnceTheNeedIsGone) {
    RawButtonDemand demand;
    RawButtonRelayFilter<int> filter(demand);
    RawButtonDemand::Hold hold = demand.hold(Reach::leftAndRight);
    ASSERT_TRUE(filter.carries(1, Reach::leftAndRight, true, false));
    EXPECT_FALSE(filter.carries(2, Reach::everyButton, true, false)) << "the middle is no one's need";
    hold.release();
    EXPECT_TRUE(filter.carries(1, Reach::leftAndRight, false, false)) << "no listener is left with it down";
    // Source 2 had its press refused, so its release is refused too, even though source 1's
    // release has just been carried.
    EXPECT_FALSE(filter.carries(2, Reach::everyButton, false, false));
    EXPECT_TRUE(filter.carries(1, Reach::leftAndRight, true, true)) << "intercepted";
    EXPECT_TRUE(filter.carries(1, Reach::leftAndRight, false, false)) << "its press was carried";
    // The first release used up the remembered press, so a further one is judged as having none.
    EXPECT_FALSE(filter.carries(1, Reach::leftAndRight, false, false)) << "a second release is not";
}

TEST(RawButtonDemand, EachHoldKeepsItsOwnReachUntilReleasedOrReplaced) {
    RawButtonDemand demand;
    EXPECT_FALSE(demand.wants(Reach::leftAndRight));
    RawButtonDemand::Hold selection = demand.hold(Reach::leftAndRight);
    // A second hold of the same reach counts separately, so releasing it must not end the first.
    RawButtonDemand::Hold other = demand.hold(Reach::leftAndRight);
    EXPECT_TRUE(demand.wants(Reach::leftAndRight));
    EXPECT_FALSE(demand.wants(Reach::everyButton));
    EXPECT_FALSE(demand.wantsEveryButton());
    other.release();
    EXPECT_TRUE(demand.wants(Reach::leftAndRight)) << "one is still held";

    // Replaced by a wider one: the narrow one ends, the wide one covers both.
    selection = demand.hold(Reach::everyButton);
    EXPECT_TRUE(demand.wantsEveryButton());
    EXPECT_TRUE(demand.wants(Reach::leftAndRight));
    RawButtonDemand::Hold moved(std::move(selection));
    EXPECT_FALSE(selection.isHeld());
    // A hold that was moved from is empty but can be assigned again; it now stands for a separate,
    // narrow need beside the wide one in moved.
    selection = demand.hold(Reach::leftAndRight);
    moved.release();
    EXPECT_FALSE(demand.wantsEveryButton()) << "the moved hold took its reach along";
    EXPECT_TRUE(demand.wants(Reach::leftAndRight));
    selection.release();
    EXPECT_FALSE(demand.wants(Reach::leftAndRight));
}

TEST(RawButtonDemand, WatchersHearEveryHoldAndReleaseUntilTheyStopWatching) {
    RawButtonDemand demand;
    int heard = 0;
    bool wantedWhenHeard = false;
    // The callback asks the demand itself, which shows that a watcher is called after the change
    // has been counted and may query it from inside the call.
    const auto watch = demand.watch([&] {
        ++heard;
        wantedWhenHeard = demand.wantsAny();
    });
    RawButtonDemand::Hold hold = demand.hold(Reach::leftAndRight);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(wantedWhenHeard) << "told before the hold counts";
    RawButtonDemand::Hold moved(std::move(hold));
    EXPECT_EQ(heard, 1) << "a moved hold is the same need";
    // Only the new owner's release ends the need, so the count goes from 1 to 2 here and not at
    // the move.
    moved.release();
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(wantedWhenHeard) << "told before the release counts";
    demand.unwatch(watch);
    RawButtonDemand::Hold after = demand.hold();
    EXPECT_EQ(heard, 2) << "heard after it stopped watching";
}

} // namespace
