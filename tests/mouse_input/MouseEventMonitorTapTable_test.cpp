#include "mouse_input/MouseEventMonitorFixture.h"

#include <functional>

using namespace velmora;
using namespace velmora::testing;

namespace {

constexpr std::uint64_t tapTableShift = 0x20000;
constexpr std::uint64_t tapTableControl = 0x40000;
constexpr std::uint64_t tapTableCommand = 0x100000;
constexpr std::uint32_t tapTableControlModifiers = std::uint32_t(tapTableControl >> 12);

struct TapTableCase {
    const char* name;
    std::function<void(MonitorRig&)> setUp;
    std::map<std::int16_t, std::set<std::uint64_t>> expected;
};

std::vector<TapTableCase> tapTableCases() {
    return {
        {"clicks with modifiers only",
         [](MonitorRig& r) {
             r.addClick("ctrl", 3, 1, tapTableControlModifiers);
             r.addClick("cmd", 3, 2, std::uint32_t(tapTableCommand >> 12));
             r.addClick("plain", 4);
         },
         {{3, {tapTableControl, tapTableCommand}}, {4, {0}}}},
        {"a swipe of the button asks whatever the modifiers",
         [](MonitorRig& r) {
             r.addClick("ctrl", 3, 1, tapTableControlModifiers);
             r.addSwipe("swipe", 3, SwipeDirection::left);
         },
         {}},
        {"a long press asks",
         [](MonitorRig& r) {
             r.addClick("ctrl", 3, 1, tapTableControlModifiers);
             r.addLongPress("long", 3);
         },
         {}},
        {"a modifier hold asks",
         [](MonitorRig& r) {
             r.addClick("ctrl", 3, 1, tapTableControlModifiers);
             r.addHold("hold", 3);
         },
         {}},
        {"composed held and primary buttons ask",
         [](MonitorRig& r) {
             r.addClick("ctrl3", 3, 1, tapTableControlModifiers);
             r.addClick("ctrl4", 4, 1, tapTableControlModifiers);
             r.addClick("ctrl6", 6, 1, tapTableControlModifiers);
             r.addComposed("combo", 4, ComposedPrimaryEvent::buttonClick(3));
         },
         {{6, {tapTableControl}}}},
        {"a button with a per-application override asks (it depends on the device and the application)",
         [](MonitorRig& r) {
             r.monitor->setAppOverrideLookup(&r.overrides);
             r.frontmost = QStringLiteral("org.example.Editor");
             r.overrides.baseOverrides.insert(
                 {QStringLiteral("mouse-a"), QStringLiteral("org.example.Editor"), 3});
             r.addClick("ctrl3", 3, 1, tapTableControlModifiers);
             r.addClick("ctrl6", 6, 1, tapTableControlModifiers);
         },
         {{6, {tapTableControl}}}},
    };
}

// What the monitor publishes for the tap: per button, the modifier sets it handles, only where nothing
// but those clicks is about the button.
TEST(MonitorTapTable, PublishedModifierSetsPerButton) {
    for (const TapTableCase& c : tapTableCases()) {
        MonitorRig rig;
        rig.monitor->setAppOverrideLookup(nullptr);
        rig.taps.setGrabSemantics(true);
        c.setUp(rig);
        rig.monitor->start();
        ASSERT_TRUE(rig.taps.activeTap()) << c.name;
        EXPECT_EQ(rig.taps.activeTap()->interceptedButtons().handledModifiers, c.expected) << c.name;
    }
}

// The point of the table: a press the tap passes on its own is one the monitor would have passed
// too, without running anything, whatever the device.
TEST(MonitorTapTable, APressTheTablePassesIsOneTheMonitorPasses) {
    const std::uint64_t flagSets[] = {0, tapTableShift, tapTableControl, tapTableControl | tapTableShift,
                                      tapTableCommand};
    const std::optional<QString> devices[] = {std::nullopt, QStringLiteral("mouse-a")};
    for (const TapTableCase& c : tapTableCases()) {
        for (const auto& device : devices) {
            MonitorRig rig;
            rig.monitor->setAppOverrideLookup(nullptr);
            rig.taps.setGrabSemantics(true);
            c.setUp(rig);
            rig.monitor->start();
            int asked = 0;
            for (std::int16_t button = 2; button <= 6; ++button) {
                for (const std::uint64_t flags : flagSets) {
                    const InterceptedButtons table = rig.taps.activeTap()->interceptedButtons();
                    if (table.asksAbout(button, flags)) {
                        ++asked;
                        continue;
                    }
                    rig.advance(1.0); // past the debounce and the click-count window
                    if (device) rig.hint(button, *device);
                    EXPECT_EQ(rig.taps.down(button, {}, flags), kPass)
                        << c.name << " button " << button << " flags " << flags;
                    rig.advance(0.05);
                    if (device) rig.hint(button, *device, false);
                    rig.taps.up(button, {}, flags);
                    rig.advance(1.0);
                    rig.settle();
                    EXPECT_TRUE(rig.ran.empty()) << c.name << " button " << button << " flags " << flags;
                    EXPECT_TRUE(rig.taps.posted().empty()) << c.name;
                }
            }
            EXPECT_GT(asked, 0) << c.name;
        }
    }
}

// A press held when the tables change keeps its button asking about every press (the table is
// published at each change of the handler tables and of the overrides), and the gesture test watching
// makes every press ask.
TEST(MonitorTapTable, AHeldPressAndTheGestureTestMakeEveryPressAsk) {
    MonitorRig rig;
    rig.monitor->setAppOverrideLookup(nullptr);
    rig.taps.setGrabSemantics(true);
    rig.addClick("ctrl", 3, 1, tapTableControlModifiers);
    rig.monitor->start();
    const auto table = [&] { return rig.taps.activeTap()->interceptedButtons(); };
    EXPECT_FALSE(table().asksAbout(3, 0));
    EXPECT_TRUE(table().asksAbout(3, tapTableControl | 0x10000)) << "caps lock is not a handler modifier";
    EXPECT_FALSE(table().asksAbout(7, tapTableControl)) << "not intercepted at all";
    EXPECT_EQ(rig.taps.down(3, {}, tapTableControl), kSwallow);
    const QUuid other = rig.addClick("plain4", 4);
    EXPECT_TRUE(table().asksAbout(3, 0));
    EXPECT_EQ(rig.taps.up(3, {}, tapTableControl), kSwallow);
    rig.monitor->removeHandler(other);
    EXPECT_FALSE(table().asksAbout(3, 0));
    // While a diverted button's virtual press is down, a native twin of any press may have to be swallowed.
    rig.monitor->handleVirtualDown(5, QStringLiteral("mouse-a"));
    EXPECT_TRUE(table().asksAbout(3, 0));
    rig.advance(0.05);
    rig.monitor->handleVirtualUp(5, QStringLiteral("mouse-a"));
    rig.settle();
    EXPECT_FALSE(table().asksAbout(3, 0));
    rig.monitor->setAppOverrideLookup(&rig.overrides);
    rig.overrides.baseOverrides.insert({QStringLiteral("mouse-a"), QStringLiteral("org.example.Editor"), 3});
    EXPECT_FALSE(table().asksAbout(3, 0)) << "not republished before the overrides say they changed";
    rig.monitor->appOverridesChanged();
    EXPECT_TRUE(table().asksAbout(3, 0));
    rig.monitor->addTestEventSubscriber(QUuid::createUuid());
    EXPECT_TRUE(table().all);
    EXPECT_TRUE(table().asksAbout(3, 0));
    EXPECT_TRUE(table().asksAbout(7, 0));
}

} // namespace

namespace {

// Reloading every mapping removes and adds them all again: the tap must keep the buttons it had, or a
// press made between the two would reach the application unmapped.
TEST(MonitorTapTable, ARebuildOfTheTablesNeverShowsTheTapAnEmptySet) {
    MonitorRig rig;
    rig.taps.setGrabSemantics(true);
    const QUuid id = rig.addClick("plain", 3);
    rig.monitor->start();
    const auto intercepted = [&] { return rig.taps.activeTap()->interceptedButtons(); };
    {
        const MouseEventMonitor::TableRebuild rebuild(*rig.monitor);
        rig.monitor->removeHandler(id);
        EXPECT_TRUE(intercepted().contains(3));
        rig.addClick("plain again", 3);
        rig.addClick("new", 4);
        EXPECT_FALSE(intercepted().contains(4)) << "published once, at the end";
    }
    EXPECT_TRUE(intercepted().contains(3));
    EXPECT_TRUE(intercepted().contains(4));
}

} // namespace
