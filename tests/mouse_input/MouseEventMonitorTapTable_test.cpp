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

// A press held when the tables change keeps its button in the table, yet a button of mapped clicks
// still lets a press with other modifiers pass and swallows its own at once (a held press, handled late
// by a starved main thread, must not make the next click wait on it); a button whose handlers are gone
// asks about every press while one is held. Virtual presses, application overrides and the gesture test
// watching make every press ask (the table is published at each change of them).
TEST(MonitorTapTable, AHeldPressKeepsItsButtonAndTheGestureTestMakesEveryPressAsk) {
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
    EXPECT_FALSE(table().asksAbout(3, 0));
    EXPECT_TRUE(table().swallowsAtOnce(3, tapTableControl));
    EXPECT_EQ(rig.taps.up(3, {}, tapTableControl), kSwallow);
    rig.monitor->removeHandler(other);
    const QUuid gone = rig.addClick("plain6", 6);
    EXPECT_EQ(rig.taps.down(6), kSwallow);
    rig.monitor->removeHandler(gone);
    EXPECT_TRUE(table().contains(6)) << "a held press lost its button";
    EXPECT_TRUE(table().asksAbout(6, 0));
    EXPECT_EQ(rig.taps.up(6), kSwallow);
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

namespace {

MouseEvent tapSwallowed(MouseEventType type, std::int16_t button, std::uint64_t flags = 0) {
    MouseEvent event;
    event.type = type;
    event.buttonNumber = button;
    event.flags = flags;
    event.swallowedByTap = true;
    return event;
}

// Mapped clicks are swallowed on the tap's thread: every device's, only while the switch is on, and
// never for a button with another gesture.
TEST(MonitorTapTable, TheTapSwallowsAloneOnlyMappedClicksWhileTheSwitchIsOn) {
    MonitorRig rig;
    rig.monitor->setAppOverrideLookup(nullptr);
    rig.taps.setGrabSemantics(true);
    rig.addClick("ctrl", 3, 1, tapTableControlModifiers);
    rig.addClick("double", 4, 2);
    rig.addClick("bound", 6, 1, 0, HandlerRoutingScope::device(QStringLiteral("mouse-a")));
    rig.addClick("swiped", 2);
    rig.addSwipe("swipe", 2, SwipeDirection::left);
    rig.monitor->start();
    const auto table = [&] { return rig.taps.activeTap()->interceptedButtons(); };
    const std::map<std::int16_t, std::set<std::uint64_t>> expected{
        {3, {tapTableControl}}, {4, {0}}, {6, {0}}};
    EXPECT_EQ(table().swallowedModifiers, expected);
    EXPECT_FALSE(table().swallowsAtOnce(3, 0));
    EXPECT_TRUE(table().swallowsAtOnce(3, tapTableControl | 0x10000))
        << "caps lock is not a handler modifier";
    rig.master.setOn(false);
    rig.monitor->start(); // what the program does when the switch changes
    EXPECT_TRUE(table().swallowedModifiers.empty());
    EXPECT_EQ(table().handledModifiers.size(), 3u) << "presses of other modifiers still pass at once";
    rig.master.setOn(true);
    rig.monitor->start();
    EXPECT_EQ(table().swallowedModifiers, expected);
    rig.monitor->addTestEventSubscriber(QUuid::createUuid());
    EXPECT_FALSE(table().swallowsAtOnce(3, tapTableControl)) << "the gesture test hears every press";
}

// A press the tap swallowed before the main thread heard of it has one outcome whatever changed
// meanwhile: its click runs once, or, where the monitor would have passed it, it reaches the
// application as a click at its up, and nothing runs.
TEST(MonitorTapTable, APressTheTapSwallowedRunsOnceOrIsGivenBackAtItsUp) {
    struct Case {
        const char* name;
        bool bound;
        std::function<void(MonitorRig&)> afterPublishing;
        QString device;
        bool runs;
    };
    const std::vector<Case> cases{
        {"mapped for every device", false, [](MonitorRig&) {}, QStringLiteral("mouse-b"), true},
        {"bound to the mouse that pressed", true, [](MonitorRig&) {}, QStringLiteral("mouse-a"), true},
        {"pressed on a mouse the click is not bound to", true, [](MonitorRig&) {}, QStringLiteral("mouse-b"),
         false},
        {"the switch went off before the main thread heard", false,
         [](MonitorRig& r) { r.master.setOn(false); }, QStringLiteral("mouse-a"), false},
        {"the mapping went before the main thread heard", false,
         [](MonitorRig& r) {
             for (const auto& [id, handler] : r.monitor->registry().clicks()) {
                 r.monitor->removeHandler(id);
                 break;
             }
         },
         QStringLiteral("mouse-a"), false},
    };
    for (const Case& c : cases) {
        MonitorRig rig;
        rig.monitor->setAppOverrideLookup(nullptr); // the tap told of a swallowed press hears its up too
        rig.addClick("click", 3, 1, 0,
                     c.bound ? HandlerRoutingScope::device(QStringLiteral("mouse-a"))
                             : HandlerRoutingScope::any());
        rig.monitor->start();
        ASSERT_TRUE(rig.taps.activeTap()->interceptedButtons().swallowsAtOnce(3, 0)) << c.name;
        c.afterPublishing(rig);
        rig.hint(3, c.device);
        rig.taps.feed(tapSwallowed(MouseEventType::otherMouseDown, 3));
        rig.advance(0.05);
        rig.hint(3, c.device, false);
        EXPECT_EQ(rig.taps.feed(tapSwallowed(MouseEventType::otherMouseUp, 3)), kSwallow) << c.name;
        rig.advance(1.0);
        rig.settle();
        EXPECT_EQ(rig.ran.size(), c.runs ? 1u : 0u) << c.name;
        const auto& posted = rig.taps.posted();
        if (c.runs) {
            EXPECT_TRUE(posted.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(posted.size(), 2u) << c.name;
        EXPECT_EQ(posted[0].type, MouseEventType::otherMouseDown) << c.name;
        EXPECT_EQ(posted[1].type, MouseEventType::otherMouseUp) << c.name;
        EXPECT_EQ(posted[0].buttonNumber, 3) << c.name;
    }
}

} // namespace
