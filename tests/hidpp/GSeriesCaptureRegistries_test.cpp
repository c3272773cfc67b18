/*
 * Checks the in-memory bookkeeping behind G-series capture without any device: who owns a captured
 * mouse, which layout restore is pending, when failing captures ask for a fresh session, and how a
 * button profile becomes a remap table. The registries are keyed by short strings and driven
 * through call sequences, because their answers depend on the calls made before. Each test creates
 * its own registry, so no state passes from one to the next. The layout and bundle checks depend
 * on their arguments alone.
 */
#include "hidpp/GSeriesCaptureRegistries.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {
// The path is fixed, so two endpoints built here can differ only in slot or registry id, and each
// part of the comparison can be tested alone.
LogitechUSBEndpoint gsRegEndpoint(std::uint8_t slot, std::uint64_t registryID = 7) {
    return {registryID, QStringLiteral("DevSrvsID:1"), slot};
}
} // namespace

TEST(GSeriesOwnership, RecordGoesToTheAuthoritativeEndpointAndReleaseOnlyFromIt) {
    GSeriesCaptureOwnershipRegistry registry;
    registry.updateAuthoritativeEndpoint(gsRegEndpoint(2), QStringLiteral("a"));
    // Slot 2 was declared authoritative for this device beforehand, so recording slot 1 has to
    // store slot 2 instead.
    registry.record(QStringLiteral("a"), gsRegEndpoint(1));
    ASSERT_TRUE(registry.entry(QStringLiteral("a")));
    EXPECT_EQ(registry.entry(QStringLiteral("a"))->endpoint, gsRegEndpoint(2));

    registry.release(QStringLiteral("a"), gsRegEndpoint(1)); // differs only in the slot
    EXPECT_TRUE(registry.hasEntry(QStringLiteral("a")));
    registry.release(QStringLiteral("a"), gsRegEndpoint(2, 8)); // differs only in the registry id
    EXPECT_TRUE(registry.hasEntry(QStringLiteral("a")));
    registry.release(QStringLiteral("a"), gsRegEndpoint(2));
    EXPECT_FALSE(registry.hasEntry(QStringLiteral("a")));

    registry.record(QStringLiteral("b"), gsRegEndpoint(3));
    // Here the entry exists first, under slot 3, and the later update must rewrite its endpoint.
    // Otherwise a release from the new endpoint would not match and the entry would stay.
    registry.updateAuthoritativeEndpoint(gsRegEndpoint(0xFF), QStringLiteral("b"));
    EXPECT_EQ(registry.entry(QStringLiteral("b"))->endpoint, gsRegEndpoint(0xFF))
        << "a move carries the entry";
}

TEST(GSeriesInvalidLayoutRestore, OneRequestPerDeviceAndOnlyItsOwnIdFinishes) {
    GSeriesInvalidLayoutRestoreRegistry registry;
    const auto first = registry.beginRequest(QStringLiteral("d"));
    ASSERT_TRUE(first);
    EXPECT_FALSE(registry.beginRequest(QStringLiteral("d")));
    // A wrong id must not only be refused but also leave the pending request in place, or the real
    // answer would find nothing to finish.
    EXPECT_FALSE(registry.finishRequest(QStringLiteral("d"), QUuid::createUuid()));
    EXPECT_TRUE(registry.hasPendingRequest(QStringLiteral("d")));
    EXPECT_TRUE(registry.finishRequest(QStringLiteral("d"), *first));
    EXPECT_FALSE(registry.hasPendingRequest(QStringLiteral("d")));
}

TEST(GSeriesSessionRecovery, OnlyTwoTransientOutcomesInARowAskForARecycle) {
    using R = GSeriesCaptureResult;
    struct Case {
        std::vector<R> outcomes;
        std::vector<bool> recycles;
    };
    // In the last row the first outcome counts 1, unsupported clears the count, the next counts 1
    // and the fourth reaches 2, which asks for a recycle and restarts the count. The fifth is
    // therefore 1 again and gives false.
    const Case cases[] = {
        {{R::transientFailure, R::active, R::transientFailure}, {false, false, false}},
        {{R::transientFailure, R::activeNeedsRetry}, {false, true}},
        {{R::activeNeedsRetry, R::unsupported, R::activeNeedsRetry, R::transientFailure, R::transientFailure},
         {false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        // All rows use the same path and slot, so a shared registry would carry a leftover count
        // into the next row.
        GSeriesSessionRecoveryRegistry registry;
        for (std::size_t i = 0; i < c.outcomes.size(); ++i)
            EXPECT_EQ(registry.recordCaptureOutcome(c.outcomes[i], QStringLiteral("p"), 1), c.recycles[i])
                << i;
    }
    GSeriesSessionRecoveryRegistry registry;
    registry.recordCaptureOutcome(R::transientFailure, QStringLiteral("p"), 1);
    EXPECT_FALSE(registry.recordCaptureOutcome(R::transientFailure, QStringLiteral("p"), 2)) << "slots apart";
    // Slot 1 still has a count of 1 here. If forget left it, the next failure would be the second
    // in a row and return true.
    registry.forget(QStringLiteral("p"));
    EXPECT_FALSE(registry.recordCaptureOutcome(R::transientFailure, QStringLiteral("p"), 1));
}

TEST(GSeriesHostButtonLayout, ProfilesToLayouts) {
    using S = GSeriesHostButtonSemantic;
    using B = GSeriesProfileButton;
    const auto layout = GSeriesHostButtonLayout::fromButtons(
        {B{0, QStringLiteral("L")}, B{1, QStringLiteral("R")}, B{2, QStringLiteral("WL")}});
    ASSERT_TRUE(layout);
    // Each id maps to id + 1, so id 2 gets 3. What the button means is kept apart, in
    // semanticsByButtonID.
    EXPECT_EQ(layout->remapTargets, (std::map<int, std::uint8_t>{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(layout->semanticsByButtonID.at(2), S::tiltLeft);
    EXPECT_TRUE(layout->requiresHostMode());
    EXPECT_FALSE(GSeriesHostButtonLayout::fromButtons({B{0, QStringLiteral("L")}, B{1, QStringLiteral("M")}})
                     ->requiresHostMode());

    // One bad button rejects the whole layout, even next to a valid one; there is no partial
    // result.
    const std::vector<std::vector<B>> failing{
        {B{0, QStringLiteral("L")}, B{3, QStringLiteral("X")}}, // slot without semantic
        {B{0, QStringLiteral("L")}, B{0, QStringLiteral("R")}}, // repeated id
        {B{0, QStringLiteral("T")}, B{1, QStringLiteral("T")}}, // repeated slot
        {B{16, QStringLiteral("L")}},                           // id outside 0-15
        {B{-1, QStringLiteral("L")}},                           // negative id
        {B{std::nullopt, QStringLiteral("L")}},                 // no id
        {B{0, std::nullopt}},                                   // no slot
        {},                                                     // no buttons
    };
    for (std::size_t i = 0; i < failing.size(); ++i)
        EXPECT_FALSE(GSeriesHostButtonLayout::fromButtons(failing[i])) << i;
}

TEST(GSeriesHostButtonLayout, RemapTablesNeedSixteenEntriesAndKeysInRange) {
    // The filler 0x80 differs from the targets written below, so an entry that was not touched can
    // be recognised.
    std::vector<std::uint8_t> table(16, 0x80);
    const auto applied = applyRemapTargets({{0, 1}, {15, 16}}, table);
    ASSERT_TRUE(applied);
    EXPECT_EQ((*applied)[0], 1);
    EXPECT_EQ((*applied)[1], 0x80);
    EXPECT_EQ((*applied)[15], 16);
    // Id 0 would fit into 15 entries, yet the table is refused for its size. In the next line the
    // size is right, but id 16 is one past the last index, 15.
    EXPECT_FALSE(applyRemapTargets({{0, 1}}, std::vector<std::uint8_t>(15, 0)));
    EXPECT_FALSE(applyRemapTargets({{16, 1}}, table));
}

TEST(GSeriesSuiteDetection, BundleIdentifiers) {
    EXPECT_TRUE(isGHubBundleID(QStringLiteral("com.logi.ghub.agent")));
    // Neither the prefix nor the letter case decides the match.
    EXPECT_TRUE(isGHubBundleID(QStringLiteral("com.example.LGHUB")));
    EXPECT_FALSE(isGHubBundleID(QStringLiteral("com.logi.mouse")));
    EXPECT_FALSE(isGHubRunning({QStringLiteral("org.kde.dolphin"), QString()}));
    // One matching id anywhere in the list is enough.
    EXPECT_TRUE(isGHubRunning({QStringLiteral("x"), QStringLiteral("com.logitech.lghub")}));
}
