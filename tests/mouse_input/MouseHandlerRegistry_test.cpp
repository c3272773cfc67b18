/*
 * Checks how registered mouse handlers are stored and how a button press or a recognised gesture
 * is matched to one of them. Most tests fill a registry through its insert calls, change a fake
 * context (switch, frontmost application, overrides), then query it and compare the route or the
 * record that comes back. The context is shared by reference, so a change to it alters the next
 * answer without registering anything again. One test drives a long pseudo-random mix of changes
 * and compares the registry with a plain walk of its own tables. The last two tests exercise the
 * ordered table directly, where removals leave gaps that must not disturb order or lookups.
 */
#include "mouse_input/MouseHandlerRegistry.h"

#include "MouseEventMonitorFixture.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::FakeOverrides;

namespace {

using Decision = MouseHandlerRegistry::RouteDecision;
using E = ComposedPrimaryEvent;

// Pads n with zeros to the twelve digits of the last UUID group, so 7 becomes ...-000000000007 and
// different numbers give different ids. The tests count from 1, because 0 would give the null
// UUID, which winner() below returns for "no handler".
QUuid registryUuid(int n) {
    return QUuid(QString("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QChar('0')));
}

const QString kDeviceA = QStringLiteral("A");
const QString kDeviceB = QStringLiteral("B");
const QString kApp = QStringLiteral("org.example.Editor");

// Plain fields stand in for the running program, so a test can flip the switch or change the
// frontmost application between two queries. By default the switch is on, no application is
// frontmost and the overrides are empty, which leaves the handler tables alone to decide.
struct RegistryContext final : HandlerRouteContext {
    bool on = true;
    std::optional<QString> app;
    FakeOverrides overrides;
    bool masterSwitchOn() const override { return on; }
    std::optional<QString> frontmostBundleID() const override { return app; }
    const AppOverrideLookup* appOverrides() const override { return &overrides; }
};

// The context is declared before the registry because members are built in declaration order and
// destroyed in reverse: the registry is handed a reference to it and must not outlive it.
class HandlerRegistry : public ::testing::Test {
protected:
    // The defaults describe the simplest mapping: a single click, no modifiers, any device, not a
    // stub. The last member is left empty because these tests look at which record is chosen and
    // never run it.
    MouseClickHandler click(std::int16_t button, std::uint32_t modifiers = 0, std::int16_t count = 1,
                            HandlerRoutingScope routing = HandlerRoutingScope::any(), bool stub = false) {
        return {button, modifiers, count, std::move(routing), stub, {}};
    }
    // The trigger name is derived from the held button, so composed(8) gets "trigger-8". Tests
    // that override a composed mapping for an application must use that same name as the key.
    // Without a device the mapping applies to every device.
    MouseComposedHandler composed(std::int16_t held, bool stub = false,
                                  std::optional<QString> device = std::nullopt) {
        return {held, std::move(device), QStringLiteral("trigger-%1").arg(held), stub, {}, {}, {}};
    }

    RegistryContext context;
    MouseHandlerRegistry registry{context};
};

// Which presses are the program's: by button, modifiers, device scope, switch and the frontmost
// application's overrides.
TEST_F(HandlerRegistry, RouteResolutionTable) {
    using namespace HandlerModifier;
    registry.insertClick(registryUuid(1), click(3));
    registry.insertClick(registryUuid(2), click(3, shift, 1, HandlerRoutingScope::device(kDeviceA)));
    // This swipe shares button 3 with the two clicks above, so that a press whose modifiers match
    // no click still has something to fall back to.
    registry.insertSwipe(registryUuid(3), {3, SwipeDirection::up, {}, HandlerRoutingScope::any(), false, {}});
    registry.insertSwipe(registryUuid(4),
                         {4, SwipeDirection::left, {}, HandlerRoutingScope::device(kDeviceB), false, {}});
    registry.insertLongPress(registryUuid(5), {5, HandlerRoutingScope::any(), false, {}});
    registry.insertClick(registryUuid(6), click(6, 0, 1, HandlerRoutingScope::any(), true));

    // The last three fields default to a press that is handled and taken with nobody observing, so
    // only rows that miss, or that are observed, spell them out.
    struct Case {
        const char* name;
        std::int16_t button;
        std::uint32_t modifiers;
        std::optional<QString> device;
        Decision decision;
        bool observe = false;
        bool handled = true;
        bool intercept = true;
    };
    const std::optional<QString> none;
    // Worked row: button 3 with shift on device B. The first click wants no modifiers and the
    // second is bound to device A, so no click fits, and the any-device swipe on button 3 takes
    // the press. The same press on device A finds the shift click first.
    const Case cases[] = {
        {"plain click, any device", 3, 0, kDeviceA, Decision::click},
        {"plain click, unknown device", 3, 0, none, Decision::click},
        {"shift click bound to its device", 3, shift, kDeviceA, Decision::click},
        {"modifiers no click has fall to the button's swipe", 3, shift, kDeviceB, Decision::swipe},
        {"a bound swipe only on its device", 4, 0, kDeviceB, Decision::swipe},
        {"a bound swipe misses other devices", 4, 0, kDeviceA, Decision::miss, false, false, false},
        {"a bound swipe misses an unknown device", 4, 0, none, Decision::miss, false, false, false},
        {"long press ignores modifiers", 5, command | option, none, Decision::longPress},
        {"a stub routes nothing", 6, 0, kDeviceA, Decision::miss, false, false, false},
        {"no handler", 7, 0, kDeviceA, Decision::miss, false, false, false},
        {"the gesture test sees a miss without taking it", 7, 0, kDeviceA, Decision::miss, true, true, false},
    };
    for (const auto& c : cases) {
        const auto r = registry.resolveRoute(c.button, c.modifiers, c.device, c.observe);
        EXPECT_EQ(r.decision, c.decision) << c.name;
        EXPECT_EQ(r.isHandled, c.handled) << c.name;
        EXPECT_EQ(r.shouldIntercept, c.intercept) << c.name;
        // Compared with the intercept column on purpose: in these rows a press runs actions
        // exactly when it is taken from the application.
        EXPECT_EQ(r.shouldExecuteActions, c.intercept) << c.name;
    }

    // The frontmost application: a passthrough beats every handler, but only for a known device; a base
    // override makes a stub's button the program's.
    context.app = kApp;
    // Override entries are keyed by device, application and button together. These two therefore
    // affect only device A while kApp is frontmost, and the checks that follow vary the device to
    // show it.
    context.overrides.passthrough.insert({kDeviceA, kApp, 3});
    context.overrides.baseOverrides.insert({kDeviceA, kApp, 6});
    const auto passed = registry.resolveRoute(3, 0, kDeviceA, false);
    EXPECT_EQ(passed.decision, Decision::passthrough);
    EXPECT_EQ(passed.passthroughBundleID, kApp);
    EXPECT_FALSE(passed.shouldIntercept);
    // With no known device there is no key to look the passthrough up by, so the ordinary click
    // still wins.
    EXPECT_EQ(registry.resolveRoute(3, 0, none, false).decision, Decision::click);
    EXPECT_EQ(registry.resolveRoute(3, 0, kDeviceB, false).decision, Decision::click);
    // Button 6 has only a stub, which was a miss in the table above. The base override for device
    // A turns the same press into one the program takes.
    EXPECT_EQ(registry.resolveRoute(6, 0, kDeviceA, false).decision, Decision::appOverride);
    EXPECT_TRUE(registry.resolveRoute(6, 0, kDeviceA, false).shouldIntercept);
    EXPECT_EQ(registry.resolveRoute(6, 0, none, false).decision, Decision::miss);

    // Switched off, nothing is taken; the gesture test still watches.
    context.on = false;
    // Device B is used because it has no passthrough: a few lines up this same press was routed to
    // the click, so only the switch can explain the different decision.
    const auto off = registry.resolveRoute(3, 0, kDeviceB, false);
    EXPECT_EQ(off.decision, Decision::disabled);
    EXPECT_FALSE(off.isHandled || off.shouldIntercept);
    const auto watched = registry.resolveRoute(3, 0, kDeviceB, true);
    EXPECT_TRUE(watched.isHandled);
    EXPECT_FALSE(watched.shouldIntercept);
}

// The handler that takes a recognised gesture: device-bound first whatever the registration order, then
// any-device; without a device, the only one there is.
TEST_F(HandlerRegistry, CandidateSelectionByDeviceScope) {
    // For button 3 the registration order is device B, any device, device A. A lookup that simply
    // took the first usable record would return the any-device click for device A, so the order
    // itself tests the preference for a bound handler.
    registry.insertClick(registryUuid(1), click(3, 0, 1, HandlerRoutingScope::device(kDeviceB)));
    registry.insertClick(registryUuid(2), click(3));
    registry.insertClick(registryUuid(3), click(3, 0, 1, HandlerRoutingScope::device(kDeviceA)));
    registry.insertClick(registryUuid(4), click(4, 0, 1, HandlerRoutingScope::device(kDeviceA)));
    registry.insertClick(registryUuid(5), click(5, 0, 1, HandlerRoutingScope::device(kDeviceA)));
    registry.insertClick(registryUuid(6), click(5, 0, 1, HandlerRoutingScope::device(kDeviceB)));
    // Returns the scope of the chosen handler, which is enough to tell the candidates for a button
    // apart since no two of them share one. A null result from the registry becomes nullopt.
    auto pick = [&](std::int16_t button,
                    std::optional<QString> device) -> std::optional<HandlerRoutingScope> {
        const auto* handler = registry.click(button, 0, 1, device);
        return handler ? std::optional(handler->routing) : std::nullopt;
    };
    EXPECT_EQ(pick(3, kDeviceA), HandlerRoutingScope::device(kDeviceA));
    EXPECT_EQ(pick(3, kDeviceB), HandlerRoutingScope::device(kDeviceB));
    EXPECT_EQ(pick(3, QStringLiteral("C")), HandlerRoutingScope::any());
    EXPECT_EQ(pick(3, std::nullopt), HandlerRoutingScope::any());
    EXPECT_EQ(pick(4, std::nullopt), HandlerRoutingScope::device(kDeviceA)); // the only one
    EXPECT_EQ(pick(4, kDeviceB), std::nullopt);
    EXPECT_EQ(pick(5, std::nullopt), std::nullopt); // two devices: never guessed
    // Click count and modifiers must match exactly. A double click or a shift click does not fall
    // back to the plain single click, even though the button and device fit.
    EXPECT_EQ(registry.click(3, 0, 2, kDeviceA), nullptr);
    EXPECT_EQ(registry.click(3, HandlerModifier::shift, 1, kDeviceA), nullptr);
}

// A re-registration replaces the record in its place (ties still go to the mapping registered first); a
// removal clears the id from every table and the composed index.
TEST_F(HandlerRegistry, RegistrationReplacesInPlaceAndRemovalClearsEveryTable) {
    registry.insertClick(registryUuid(1), click(3, 0, 1));
    registry.insertClick(registryUuid(2), click(3, 0, 1));
    // Finds the id of the winning record by comparing addresses, which works because the registry
    // returns a pointer to the stored record and not to a copy. It looks the record up afresh on
    // each call, so no pointer is kept across an insertion.
    auto winner = [&] {
        const auto* handler = registry.click(3, 0, 1, kDeviceA);
        for (const auto& [id, record] : registry.clicks())
            if (&record == handler) return id;
        return QUuid();
    };
    EXPECT_EQ(winner(), registryUuid(1));
    // Moving id 1 to button 4 leaves id 2 as the only click on button 3. When id 1 comes back to
    // button 3 it wins again, because it kept its earlier place. Had replacing meant removing and
    // appending, id 2 would still win.
    registry.insertClick(registryUuid(1), click(4));
    EXPECT_EQ(winner(), registryUuid(2));
    registry.insertClick(registryUuid(1), click(3));
    EXPECT_EQ(winner(), registryUuid(1));
    EXPECT_EQ(registry.clicks().size(), 2u);

    // The same id may be present in several tables at once: id 2 is now a click, a long press and
    // a modifier hold. A single removal must clear all three, and it returns false because none of
    // them was a composed mapping.
    registry.insertLongPress(registryUuid(2), {3, HandlerRoutingScope::any(), false, {}});
    registry.insertModifierHold(registryUuid(2), {3, HandlerRoutingScope::any(), {}});
    EXPECT_FALSE(registry.remove(registryUuid(2)));
    EXPECT_FALSE(registry.clicks().contains(registryUuid(2)));
    EXPECT_TRUE(registry.longPresses().empty() && registry.modifierHolds().empty());

    // Composed: an invalid composition stores nothing; a re-registration re-indexes under the new
    // primary event; removal says it was composed and empties the index.
    EXPECT_FALSE(registry.insertComposed(registryUuid(7), composed(-1), E::wheelUp()));
    // A button cannot be both the one held and the one clicked, so this composition is refused
    // just like the negative held button above.
    EXPECT_FALSE(registry.insertComposed(registryUuid(7), composed(3), E::buttonClick(3)));
    EXPECT_TRUE(registry.composed().empty() && registry.composedIndex().isEmpty());
    EXPECT_TRUE(registry.insertComposed(registryUuid(7), composed(3), E::wheelUp()));
    EXPECT_TRUE(registry.insertComposed(registryUuid(7), composed(3), E::buttonClick(1)));
    EXPECT_EQ(registry.composed().size(), 1u);
    // The old wheel entry has to go when the id moves to a button click, or a wheel turn would
    // still find a mapping that no longer uses it.
    EXPECT_TRUE(registry.composedIndex().mappingIDs(E::wheelUp(), kDeviceA).empty());
    EXPECT_EQ(registry.composedIndex().mappingIDs(3, kDeviceA), std::vector<QUuid>{registryUuid(7)});
    EXPECT_TRUE(registry.remove(registryUuid(7)));
    EXPECT_TRUE(registry.composed().empty() && registry.composedIndex().isEmpty());
    registry.remove(registryUuid(1));
    EXPECT_TRUE(registry.isEmpty());
}

// Whether a button has a handler at all (stubs count) and whether its press would be taken; composed
// mappings count for their held and clicked buttons only while they apply.
TEST_F(HandlerRegistry, ButtonQueriesCountComposedMappingsOnlyWhileTheyApply) {
    // The four registrations cover a plain stub, a composed mapping that applies everywhere, a
    // composed stub, and a composed mapping bound to device B. Each uses its own held or clicked
    // buttons, so every query below has one possible source.
    registry.insertClick(registryUuid(1), click(6, 0, 1, HandlerRoutingScope::any(), true));
    registry.insertComposed(registryUuid(2), composed(3), E::buttonClick(1));
    registry.insertComposed(registryUuid(3), composed(8, true), E::wheelDown());
    registry.insertComposed(registryUuid(4), composed(9, false, kDeviceB), E::wheelDown());

    EXPECT_TRUE(registry.hasHandler(6, kDeviceA));
    EXPECT_FALSE(registry.hasMappedHandler(6, kDeviceA));
    // Button 3 is held and button 1 is clicked in the same composed mapping, and both must count:
    // a press of either may belong to the combination.
    for (std::int16_t button : {3, 1}) {
        EXPECT_TRUE(registry.hasHandler(button, kDeviceA)) << button;
        EXPECT_TRUE(registry.hasMappedHandler(button, kDeviceA)) << button;
    }
    EXPECT_FALSE(registry.hasHandler(9, kDeviceA));
    EXPECT_TRUE(registry.hasMappedHandler(9, kDeviceB));

    // A composed stub applies only with the frontmost application's override of its trigger.
    EXPECT_FALSE(registry.hasHandler(8, kDeviceA));
    context.app = kApp;
    // The entry's presence is what counts; its value is left empty. The key must equal the trigger
    // name that composed(8, true) produced.
    context.overrides.composed[QStringLiteral("trigger-8")] = {};
    EXPECT_TRUE(registry.hasMappedHandler(8, kDeviceA));
    // ... and not while the application passes its held button through.
    context.overrides.passthrough.insert({kDeviceA, kApp, 3});
    // The passthrough names device A only, so the same mapping stops applying there and goes on
    // applying on device B.
    EXPECT_FALSE(registry.composedApplies(registryUuid(2), kDeviceA));
    EXPECT_TRUE(registry.composedApplies(registryUuid(2), kDeviceB));

    context.on = false;
    // Device B is asked because the passthrough already silences this mapping on device A; here
    // only the switch can make the answer false.
    EXPECT_FALSE(registry.hasHandler(3, kDeviceB));
    EXPECT_FALSE(registry.hasMappedHandler(1, kDeviceB));
    EXPECT_TRUE(registry.hasHandler(6, kDeviceA)); // plain tables answer whatever the switch
}

// Answers a press by walking the tables as registered: what the registry's lookups must agree with.
struct TableWalk {
    const MouseHandlerRegistry& registry;

    // Returns the first matching record bound to the device, else the first any-device one. With
    // no device, a lone bound match is accepted, but two are ambiguous and give null. 'only' holds
    // the last match seen, which is harmless because it is used only when the count is 1. Stubs
    // are not skipped. The result is a void pointer so that one function serves every record type
    // and can be compared with the registry's pointers by address.
    template <typename Table, typename Match>
    const void* select(const Table& table, Match match, const std::optional<QString>& device) const {
        const void *deviceHit = nullptr, *anyHit = nullptr, *only = nullptr;
        int count = 0;
        for (const auto& [id, record] : table) {
            if (!match(record)) continue;
            ++count;
            only = &record;
            if (!deviceHit && device && record.routing.deviceID == device) deviceHit = &record;
            if (!anyHit && record.routing.isAny()) anyHit = &record;
        }
        if (deviceHit) return deviceHit;
        if (anyHit) return anyHit;
        return !device && count == 1 ? only : nullptr;
    }
    // Tells whether a press would be taken by this table. Unlike select, it skips stubs, ignores
    // the click count, and never accepts a bound handler when the device is unknown, even if it is
    // the only one. Modifiers are dereferenced only for the click table, so a caller walking
    // clicks must pass them; the other tables ignore them.
    template <typename Table>
    bool routes(const Table& table, std::int16_t button, const std::optional<QString>& device,
                std::optional<std::uint32_t> modifiers = std::nullopt) const {
        for (const auto& [id, record] : table) {
            if (record.isStub || record.button != button) continue;
            if constexpr (std::is_same_v<Table, HandlerTable<MouseClickHandler>>)
                if (record.modifiers != *modifiers) continue;
            if (record.routing.isAny() || (device && record.routing.deviceID == device)) return true;
        }
        return false;
    }
};

// A press is answered from an index kept beside the tables: after any mix of registrations,
// re-registrations under another trigger or scope, and removals, its answers are the ones a walk of
// the tables in registration order gives.
TEST_F(HandlerRegistry, IndexedLookupsAgreeWithAWalkOfTheTables) {
    using namespace HandlerModifier;
    const std::optional<QString> devices[] = {std::nullopt, kDeviceA, kDeviceB, QString()};
    const std::uint32_t modifierSets[] = {0, shift, command, shift | command};
    const SwipeDirection directions[] = {SwipeDirection::left, SwipeDirection::up};
    // Index 0 holds no device and gives an any-device scope; the other three give bound scopes.
    auto scope = [&](int n) {
        const auto& device = devices[n % 4];
        return device ? HandlerRoutingScope::device(*device) : HandlerRoutingScope::any();
    };
    // The fixed start value makes a failing step come back on every run of the same build. The
    // upper bits are used because the low bits of such a generator repeat after short cycles. The
    // first draw turns 7 into 3429651764, whose upper half is 52332, and next(60) returns 12, so
    // the first id is registryUuid(13).
    std::uint32_t seed = 7;
    auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(below));
    };
    const TableWalk walk{registry};
    for (int step = 0; step < 3000; ++step) {
        // Sixty ids and three buttons over 3000 steps force constant reuse: an id is replaced
        // under another trigger, sits in several tables, or is removed when absent.
        const QUuid id = registryUuid(1 + next(60));
        const std::int16_t button = std::int16_t(2 + next(3));
        const bool stub = next(5) == 0;
        switch (next(5)) {
        case 0:
            // The draws here are function arguments, whose evaluation order the language leaves
            // open. Compilers may thus build different mixes, but the comparison with the walk
            // holds for any mix.
            registry.insertClick(
                id, click(button, modifierSets[next(4)], std::int16_t(1 + next(2)), scope(next(4)), stub));
            break;
        case 1:
            registry.insertSwipe(id, {button, directions[next(2)], {}, scope(next(4)), stub, {}});
            break;
        case 2:
            registry.insertLongPress(id, {button, scope(next(4)), stub, {}});
            break;
        case 3:
            registry.insertModifierHold(id, {button, scope(next(4)), {}});
            break;
        default:
            registry.remove(id);
            break;
        }
        // The tap's button list walks the clicks between changes, which closes the gaps removals left.
        if (next(8) == 0)
            for ([[maybe_unused]] const auto& entry : registry.clicks()) {
            }
        // Compares after every 50th change, which gives 60 checkpoints. The changes in between
        // pile up, so the index is also checked after long runs of unobserved edits.
        if (step % 50 != 49) continue;
        for (std::int16_t b = 2; b <= 4; ++b) {
            for (const auto& device : devices) {
                SCOPED_TRACE(::testing::Message() << "step " << step << " button " << b << " device "
                                                  << device.value_or(QStringLiteral("(none)")).toStdString());
                for (std::uint32_t modifiers : modifierSets) {
                    // Compares addresses, so an equal-looking record at another place in the table
                    // is still a failure.
                    for (std::int16_t count : {1, 2})
                        EXPECT_EQ(registry.click(b, modifiers, count, device),
                                  walk.select(
                                      registry.clicks(),
                                      [&](const MouseClickHandler& h) {
                                          return h.button == b && h.modifiers == modifiers &&
                                                 h.clickCount == count;
                                      },
                                      device));
                    // Clicks are tried first, then swipes, then long presses. A button with only a
                    // modifier hold is expected to miss. The switch stays on and no application is
                    // frontmost throughout this test, so the disabled, passthrough and override
                    // decisions cannot occur.
                    Decision expected = Decision::miss;
                    if (walk.routes(registry.clicks(), b, device, modifiers))
                        expected = Decision::click;
                    else if (walk.routes(registry.swipes(), b, device))
                        expected = Decision::swipe;
                    else if (walk.routes(registry.longPresses(), b, device))
                        expected = Decision::longPress;
                    EXPECT_EQ(registry.resolveRoute(b, modifiers, device, false).decision, expected);
                }
                for (SwipeDirection direction : directions)
                    EXPECT_EQ(registry.swipe(b, direction, device), walk.select(
                                                                        registry.swipes(),
                                                                        [&](const MouseSwipeHandler& h) {
                                                                            return h.button == b &&
                                                                                   h.direction == direction;
                                                                        },
                                                                        device));
                const auto sameButton = [b](const auto& h) { return h.button == b; };
                EXPECT_EQ(registry.longPress(b, device),
                          walk.select(registry.longPresses(), sameButton, device));
                EXPECT_EQ(registry.modifierHold(b, device),
                          walk.select(registry.modifierHolds(), sameButton, device));
                // hasHandler takes a definite device, so the unknown-device round ends here.
                if (!device) continue;
                // Stubs and modifier holds count here, although neither makes resolveRoute take a
                // press. No composed mapping is registered in this test, so these four tables are
                // the whole answer.
                bool any = false;
                auto seen = [&](const auto& table) {
                    for (const auto& [key, h] : table)
                        any = any || (h.button == b && (h.routing.isAny() || h.routing.deviceID == device));
                };
                seen(registry.clicks());
                seen(registry.swipes());
                seen(registry.longPresses());
                seen(registry.modifierHolds());
                EXPECT_EQ(registry.hasHandler(b, *device), any);
            }
        }
    }
    EXPECT_FALSE(registry.isEmpty()); // the mix left handlers to look up
}

} // namespace

namespace {

// Lists the buttons in walking order. The table tests give each record a distinct button, so the
// list shows both which records are live and where they stand.
std::vector<int> tableButtons(const HandlerTable<MouseClickHandler>& table) {
    std::vector<int> out;
    for (const auto& [id, handler] : table)
        out.push_back(handler.button);
    return out;
}

// Removals only mark their entries; whatever order of removals, re-registrations and lookups, the
// table walks in registration order and finds each live id, and only those.
TEST(HandlerTableOrder, RemovalsKeepRegistrationOrderAndLookups) {
    HandlerTable<MouseClickHandler> table;
    for (int n = 1; n <= 6; ++n)
        table.insertOrReplace(registryUuid(n),
                              {std::int16_t(n), 0, 1, HandlerRoutingScope::any(), false, {}});
    EXPECT_TRUE(table.remove(registryUuid(2)));
    // Removing an id twice is allowed; the second call reports that nothing was there.
    EXPECT_FALSE(table.remove(registryUuid(2)));
    EXPECT_TRUE(table.remove(registryUuid(5)));
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(table.find(registryUuid(2)), nullptr);
    ASSERT_NE(table.find(registryUuid(6)), nullptr);
    EXPECT_EQ(table.find(registryUuid(6))->button, 6);

    // A replaced record keeps its place; a new one goes last, also while gaps are still open.
    table.insertOrReplace(registryUuid(3), {30, 0, 1, HandlerRoutingScope::any(), false, {}});
    // Id 2 was removed earlier, so it counts as new and goes to the end instead of back into its
    // old gap. Id 3 was still live and keeps its place between 1 and 4, which gives 1, 30, 4, 6,
    // 20.
    table.insertOrReplace(registryUuid(2), {20, 0, 1, HandlerRoutingScope::any(), false, {}});
    EXPECT_EQ(tableButtons(table), (std::vector<int>{1, 30, 4, 6, 20}));
    // These lookups follow a full walk, so they also catch an id that still points at a position
    // from before the gaps were closed.
    EXPECT_EQ(table.find(registryUuid(2))->button, 20);
    EXPECT_EQ(table.find(registryUuid(4))->button, 4);

    // Id 5 is already gone, so this loop also removes an absent id along the way.
    for (int n = 1; n <= 6; ++n)
        table.remove(registryUuid(n));
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(tableButtons(table).empty());
    // An emptied table must be usable again, with none of the removed records reappearing in front
    // of the new one.
    table.insertOrReplace(registryUuid(9), {9, 0, 1, HandlerRoutingScope::any(), false, {}});
    EXPECT_EQ(tableButtons(table), (std::vector<int>{9}));
}

// Giving back spare room while removals still leave gaps closes them first: lookups find the moved
// records, and later removals and insertions work on the packed table.
TEST(HandlerTableOrder, ShrinkingWithOpenGapsKeepsOrderAndLookups) {
    HandlerTable<MouseClickHandler> table;
    for (int n = 1; n <= 6; ++n)
        table.insertOrReplace(registryUuid(n),
                              {std::int16_t(n), 0, 1, HandlerRoutingScope::any(), false, {}});
    table.remove(registryUuid(2));
    table.remove(registryUuid(5));
    // The live records 1, 3, 4 and 6 sit at positions 0, 2, 3 and 5, counting from zero. Closing
    // the gaps moves them to 0, 1, 2 and 3, so the positions kept for 3, 4 and 6 must all be
    // updated.
    table.shrinkToFit();
    ASSERT_NE(table.find(registryUuid(6)), nullptr);
    EXPECT_EQ(table.find(registryUuid(6))->button, 6);
    EXPECT_EQ(table.find(registryUuid(4))->button, 4);
    // A removed id must stay unknown after the packing and not resolve to a record that has moved.
    EXPECT_EQ(table.find(registryUuid(5)), nullptr);
    // Id 3 has moved from position 2 to 1, and id 4 now stands at 2. Removing by the old position
    // would delete id 4, which the final list 1, 4, 6, 7 would reveal.
    EXPECT_TRUE(table.remove(registryUuid(3)));
    table.insertOrReplace(registryUuid(7), {7, 0, 1, HandlerRoutingScope::any(), false, {}});
    EXPECT_EQ(tableButtons(table), (std::vector<int>{1, 4, 6, 7}));
    EXPECT_EQ(table.find(registryUuid(7))->button, 7);
}

} // namespace
