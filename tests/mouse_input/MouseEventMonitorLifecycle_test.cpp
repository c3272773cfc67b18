/*
 * Drives the mouse event monitor through simulated event taps and checks what becomes of presses
 * while handlers, devices, settings and the taps themselves change. A test registers handlers, may
 * give a device hint, then feeds down, drag and up events and compares the verdict, swallowed or
 * passed on. Click handlers are queued, so settle() has to run before the ran list is compared.
 * Many of the tests guard one pairing rule: an application that never saw a down must not see its
 * up, and one that was given a replayed down must get the up too.
 */
#include "MouseEventMonitorFixture.h"

namespace velmora::testing {
namespace {

using MonitorLifecycle = MonitorFixture;

TEST_F(MonitorLifecycle, DeviceBoundHandlerBeatsAnyDeviceOne) {
    addClick("any", 3);
    // A press from device A matches both handlers, since the first accepts any device; the one
    // bound to the device has to win and the other must stay silent.
    addClick("deviceA", 3, 1, 0, HandlerRoutingScope::device(QStringLiteral("A")));
    settle();
    struct Row {
        std::optional<QString> device;
        QString expected;
    };
    // Device B and a missing device both expect "any": neither may reach the handler bound to A.
    for (const Row& row :
         {Row{QStringLiteral("A"), "deviceA"}, Row{QStringLiteral("B"), "any"}, Row{std::nullopt, "any"}}) {
        ran.clear();
        // One hint serves one event of one direction, so the down gets its own here and the up
        // gets another, with false, before it.
        if (row.device) hint(3, *row.device);
        EXPECT_EQ(taps.down(3), kSwallow);
        if (row.device) hint(3, *row.device, false);
        EXPECT_EQ(taps.up(3), kSwallow);
        settle();
        EXPECT_EQ(ran, std::vector<QString>{row.expected}) << row.device.value_or("none").toStdString();
    }
}

TEST_F(MonitorLifecycle, HandlerOfAnotherDeviceNeverRuns) {
    addClick("deviceB", 3, 1, 0, HandlerRoutingScope::device(QStringLiteral("B")));
    // The hint attributes the press to A while the only handler belongs to B, so the press has to
    // pass whole.
    hint(3, QStringLiteral("A"));
    EXPECT_EQ(taps.down(3), kPass);
    EXPECT_EQ(taps.up(3), kPass);
    settle();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(traced(QStringLiteral("route_miss button=3 route=device:A")));
}

TEST_F(MonitorLifecycle, PassthroughApplicationGetsTheButtonUntouched) {
    addClick("click", 3);
    addHold("hold", 4);
    // An entry is keyed by device, application and button, so the click button and the hold button
    // each need their own.
    overrides.passthrough.insert({QStringLiteral("A"), QStringLiteral("com.example.app"), 3});
    overrides.passthrough.insert({QStringLiteral("A"), QStringLiteral("com.example.app"), 4});
    frontmost = QStringLiteral("com.example.app");
    for (std::int16_t button : {3, 4}) {
        // Only the down is given a hint. The up has none and must still pass, because its down
        // did.
        hint(button, QStringLiteral("A"));
        EXPECT_EQ(taps.down(button), kPass);
        EXPECT_EQ(taps.up(button), kPass);
    }
    settle();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(traced(QStringLiteral("passthrough button=3 app=com.example.app route=device:A")));
    EXPECT_TRUE(
        traced(QStringLiteral("modifier_hold_rejected reason=passthrough button=4 app=com.example.app")));
    // Without a device the passthrough cannot be decided: the press is mapped as usual.
    EXPECT_EQ(taps.down(3), kSwallow);
    EXPECT_EQ(taps.up(3), kSwallow);
    settle();
    EXPECT_EQ(ran, std::vector<QString>{"click"});
}

TEST_F(MonitorLifecycle, StubOnlyButtonIsMappedOnlyWithABaseOverride) {
    // With true as its fifth field this handler does not claim the button by itself: the press
    // passes until a base override exists for the same device, application and button.
    monitor->registerHandler(QUuid::createUuid(), {3, 0, 1, HandlerRoutingScope::any(), true, exec("stub")});
    frontmost = QStringLiteral("com.example.app");
    hint(3, QStringLiteral("A"));
    EXPECT_EQ(taps.down(3), kPass);
    EXPECT_EQ(taps.up(3), kPass);
    overrides.baseOverrides.insert({QStringLiteral("A"), QStringLiteral("com.example.app"), 3});
    advance(0.1); // past the debounce of the first down (its up was not attributed)
    // The first hint was spent on the first down, and the override is looked up by device, so this
    // press needs a new one.
    hint(3, QStringLiteral("A"));
    EXPECT_EQ(taps.down(3), kSwallow);
    EXPECT_EQ(taps.up(3), kSwallow);
    settle();
    EXPECT_EQ(ran, std::vector<QString>{"stub"});
    EXPECT_TRUE(traced(QStringLiteral("route_match button=3 kind=app_override route=device:A")));
}

TEST_F(MonitorLifecycle, MasterSwitchOffMidPressStillSwallowsTheUp) {
    addClick("click", 3);
    EXPECT_EQ(taps.down(3), kSwallow);
    EXPECT_EQ(taps.drag(3, {3, 0}), kSwallow);
    // The switch goes off between two drags of one press. The application never saw the down, so
    // the drag and up that follow stay swallowed.
    master.setOn(false);
    EXPECT_EQ(taps.drag(3, {4, 0}), kSwallow);
    EXPECT_EQ(taps.up(3), kSwallow); // no half click
    // Zero means that no press is still owed an up, so the next press of button 3 is judged
    // afresh.
    EXPECT_EQ(monitor->interceptedCount(), 0u);
    // From now on every press passes.
    EXPECT_EQ(taps.down(3), kPass);
    EXPECT_EQ(taps.up(3), kPass);
    EXPECT_TRUE(traced(QStringLiteral("route_miss button=3 route=unknown")));
}

TEST_F(MonitorLifecycle, MasterSwitchOffReplaysHeldBackPressAndLetsItsUpPass) {
    // Button 0 is the held part of this combination and button 1 the click that completes it, so
    // the down of button 0 is held back until the outcome is known.
    addComposed("combo", 0, ComposedPrimaryEvent::buttonClick(1));
    hint(0, QStringLiteral("A"));
    // Location and flags differ from the defaults so that the checks below can show that the
    // replayed down keeps both.
    EXPECT_EQ(taps.down(0, {7, 8}, 0x100000, 1), kSwallow);
    master.setOn(false);
    // Switching off and replaying are separate steps here; the replay posts the down that was held
    // back, after which the press belongs to the application.
    monitor->replayRetainedComposedPresses();
    ASSERT_EQ(taps.posted().size(), 1u);
    EXPECT_EQ(taps.posted()[0].type, MouseEventType::leftMouseDown);
    EXPECT_EQ(taps.posted()[0].location, QPointF(7, 8));
    EXPECT_EQ(taps.posted()[0].flags, 0x100000u);
    EXPECT_EQ(taps.up(0, {7, 8}), kPass); // the replayed down and this up pair up
    EXPECT_EQ(taps.posted().size(), 1u);
}

TEST_F(MonitorLifecycle, TapDisabledMidPressDropsTheGestureButKeepsThePairing) {
    addClick("click", 3);
    addLongPress("long", 3);
    addHold("hold", 4);
    EXPECT_EQ(taps.down(3), kSwallow);
    EXPECT_EQ(taps.down(4), kSwallow);
    // Both presses are open at this point, so this covers a recogniser waiting on button 3 and a
    // running hold on button 4.
    taps.disableActiveTaps(MouseEventType::tapDisabledByTimeout);
    EXPECT_TRUE(taps.activeTap()->isEnabled());
    // The trace prints the event type as an unsigned 32-bit number: the timeout is 4294967294, or
    // 2^32 - 2, and the user input case below is 2^32 - 1.
    EXPECT_TRUE(traced(QStringLiteral("tap_reenabled reason=4294967294")));
    // One second is well beyond the hold time of a long press, so a timer that survived the
    // disabled tap would show up in ran.
    advance(1.0);
    EXPECT_EQ(taps.up(3), kSwallow);
    EXPECT_EQ(taps.up(4), kSwallow);
    settle();
    EXPECT_EQ(ran, (std::vector<QString>{"hold:begin", "hold:end"})); // no click, no long press
    // The next press is recognised normally.
    ran.clear();
    EXPECT_EQ(taps.down(3), kSwallow);
    EXPECT_EQ(taps.up(3), kSwallow);
    settle();
    EXPECT_EQ(ran, std::vector<QString>{"click"});
    taps.disableActiveTaps(MouseEventType::tapDisabledByUserInput);
    EXPECT_TRUE(traced(QStringLiteral("tap_reenabled reason=4294967295")));
}

// A mouse unplugged while a mapped button is held ends the press with an up that says so: no click,
// long press or swipe runs, while a modifier hold still ends; the next press of another mouse is whole.
TEST_F(MonitorLifecycle, AnUnpluggedMouseEndsItsHeldPressesWithoutTheirActions) {
    addClick("click", 3);
    addLongPress("long", 3);
    addSwipe("swipe", 5, SwipeDirection::left);
    addHold("hold", 4);
    // The three buttons cover the different endings: 3 has a click and a long press pending, 4 has
    // a hold that must end, 5 has a swipe under way.
    for (std::int16_t button : {3, 4, 5}) {
        hint(button, QStringLiteral("A"));
        EXPECT_EQ(taps.down(button, {100, 100}), kSwallow);
    }
    // From x = 100 to x = 20 is 80 points to the left, so button 5 already has a leftward movement
    // when its device vanishes.
    EXPECT_EQ(taps.drag(5, {20, 100}), kSwallow);
    for (std::int16_t button : {3, 4, 5}) {
        MouseEvent gone{MouseEventType::otherMouseUp, button, {20, 100}};
        gone.deviceGone = true;
        taps.feed(gone);
    }
    // Waiting two seconds gives a leftover long press or click timer the time to fire and fail the
    // comparison.
    advance(2.0);
    settle();
    EXPECT_EQ(ran, (std::vector<QString>{"hold:begin", "hold:end"}));
    EXPECT_TRUE(traced(QStringLiteral("up_intercept reason=device_gone button=3")));
    EXPECT_TRUE(traced(QStringLiteral("up_intercept reason=device_gone button=5")));

    ran.clear();
    hint(3, QStringLiteral("B"));
    EXPECT_EQ(taps.down(3), kSwallow);
    hint(3, QStringLiteral("B"), false);
    EXPECT_EQ(taps.up(3), kSwallow);
    advance(1.0);
    settle();
    EXPECT_EQ(ran, std::vector<QString>{"click"});
}

TEST_F(MonitorLifecycle, TapDisabledReleasesControllerModifiers) {
    // The session is opened directly on the controller, without a press fed through the taps, so
    // its release can only come from the handling of the disabled tap.
    holds.begin({QUuid::createUuid(), 3, std::nullopt}, ModifierKey::command);
    ASSERT_EQ(holds.activeSessionCount(), 1u);
    // No handler is registered in this test, so the taps have to be started explicitly.
    monitor->start();
    taps.disableActiveTaps();
    // Nothing is settled first: the modifiers have to be released before the disabling call
    // returns.
    EXPECT_EQ(holds.activeSessionCount(), 0u);
}

TEST_F(MonitorLifecycle, OwedUpIsForgottenWhenTheNextPressBegins) {
    addClick("click", 3);
    EXPECT_EQ(taps.down(3), kSwallow);
    taps.disableActiveTaps();
    // This takes away the only handler, so button 3 is unmapped while its swallowed down still
    // lacks an up. If that debt outlived the next down, the next up would be swallowed and the
    // application would keep a button stuck down.
    monitor->removeHandler(monitor->handlers().begin()->first);
    // The up went by while the tap was off; the next press of the button is unmapped and passes whole.
    EXPECT_EQ(taps.down(3), kPass);
    EXPECT_EQ(taps.up(3), kPass);
}

TEST_F(MonitorLifecycle, StopKeepsSwallowingOwedUpsThenDropsTheTap) {
    addClick("click", 3);
    EXPECT_EQ(taps.down(3), kSwallow);
    // The down was swallowed and its up is still to come, so the monitor has to drain: it reports
    // itself inactive but keeps a tap for the rest of that press.
    monitor->stop();
    EXPECT_FALSE(monitor->isButtonTapActive());
    EXPECT_FALSE(monitor->isMovementTapActive());
    EXPECT_TRUE(monitor->isDraining());
    EXPECT_EQ(taps.down(4), kPass);
    EXPECT_EQ(taps.drag(3, {50, 0}), kSwallow);
    EXPECT_EQ(taps.up(3), kSwallow);
    settle();
    // The tap may go only after the owed up has been swallowed, and the cancelled press must not
    // run its click.
    EXPECT_EQ(taps.liveTapCount(), 0u);
    EXPECT_TRUE(ran.empty());
    // Restart creates fresh taps and presses work again.
    monitor->start();
    // Two is the tap of the first run plus the one made by this restart; the old tap is not used
    // again.
    EXPECT_EQ(taps.createdCount(false), 2);
    EXPECT_EQ(taps.down(3), kSwallow);
    EXPECT_EQ(taps.up(3), kSwallow);
    settle();
    EXPECT_EQ(ran, std::vector<QString>{"click"});
}

TEST_F(MonitorLifecycle, StopWithoutPressesDropsTapsAtOnceAndGivesBackHeldPresses) {
    addClick("click", 3);
    // No press is open, so there is nothing to drain and the taps are gone before stop() returns.
    monitor->stop();
    EXPECT_EQ(taps.liveTapCount(), 0u);
    monitor->start();
    addComposed("combo", 2, ComposedPrimaryEvent::buttonClick(1));
    hint(2, QStringLiteral("A"));
    EXPECT_EQ(taps.down(2, {1, 2}), kSwallow);
    // The down of button 2 is still held back here. Stopping posts it to the system, so no up is
    // owed and the taps need not linger.
    monitor->stop();
    ASSERT_EQ(taps.posted().size(), 1u);
    EXPECT_EQ(taps.posted()[0].type, MouseEventType::otherMouseDown);
    EXPECT_EQ(taps.posted()[0].buttonNumber, 2);
    EXPECT_EQ(taps.liveTapCount(), 0u); // its up now belongs to the system
}

TEST_F(MonitorLifecycle, EnsureStartedOnlyWhenSomethingNeedsTheTaps) {
    monitor->ensureStarted();
    EXPECT_EQ(taps.liveTapCount(), 0u);
    addClick("click", 3);
    // Adding a handler already leaves the taps running, so they are stopped first to show that
    // ensureStarted() brings them back.
    monitor->stop();
    monitor->ensureStarted();
    EXPECT_TRUE(monitor->isButtonTapActive());
}

TEST_F(MonitorLifecycle, StartWithoutAccessibilityCreatesNothing) {
    trusted = false;
    addClick("click", 3);
    EXPECT_EQ(taps.liveTapCount(), 0u);
    trusted = true;
    monitor->start();
    // The second call must change nothing: one tap of each kind is the total after both.
    monitor->start();
    EXPECT_EQ(taps.createdCount(false), 1);
    EXPECT_EQ(taps.createdCount(true), 1);
}

TEST_F(MonitorLifecycle, TapThatCannotBeSetUpIsRetriedByTheNextStart) {
    struct Row {
        bool listenOnly;
        bool failCreate;
    };
    // The rows cover both taps and both stages of setup: creating the tap and attaching it.
    for (const Row& row : {Row{false, true}, Row{false, false}, Row{true, true}, Row{true, false}}) {
        MonitorRig f;
        (row.failCreate ? f.taps.setCreateFails(row.listenOnly, true)
                        : f.taps.setAttachFails(row.listenOnly, true));
        f.addClick("click", 3);
        // If the listen-only tap fails, clicks still work and one tap lives. If the active tap
        // fails, the count is 0: the listen-only tap is not kept alone.
        EXPECT_EQ(f.monitor->isButtonTapActive(), row.listenOnly);
        EXPECT_FALSE(f.monitor->isMovementTapActive());
        EXPECT_EQ(f.taps.liveTapCount(), row.listenOnly ? 1u : 0u); // nothing half set up stays
        // Both failures are cleared whichever one the row had set, so the next start can succeed.
        f.taps.setCreateFails(row.listenOnly, false);
        f.taps.setAttachFails(row.listenOnly, false);
        f.monitor->start();
        EXPECT_TRUE(f.monitor->isButtonTapActive());
        EXPECT_TRUE(f.monitor->isMovementTapActive());
        EXPECT_EQ(f.taps.down(3), kSwallow);
        EXPECT_EQ(f.taps.up(3), kSwallow);
    }
}

TEST_F(MonitorLifecycle, GrabBasedTapLearnsButtonsAndKeepsAHeldPressToItsUp) {
    taps.setGrabSemantics(true);
    const QUuid id = addClick("click", 3);
    addComposed("combo", 5, ComposedPrimaryEvent::buttonClick(6));
    // A combination contributes both of its buttons, the held 5 and the clicked 6, next to button
    // 3 of the plain click.
    EXPECT_EQ(taps.activeTap()->interceptedButtons().buttons, (std::set<std::int16_t>{3, 5, 6}));
    EXPECT_EQ(taps.down(3), kSwallow);
    // Dropping button 3 from the set now would let its up escape to the application, so it has to
    // stay until that up has been swallowed.
    monitor->removeHandler(id);
    EXPECT_TRUE(taps.activeTap()->interceptedButtons().contains(3)); // still held
    EXPECT_EQ(taps.up(3), kSwallow);
    monitor->removeHandler(monitor->composedHandlers().begin()->first);
    EXPECT_TRUE(taps.activeTap()->interceptedButtons().buttons.empty());
    EXPECT_EQ(taps.down(3), kPass);
    // With grab semantics a button outside the set does not reach the tap at all, which is
    // stronger than being passed by it.
    EXPECT_FALSE(taps.deliveries().back().reachedTap);
    // A test subscriber wants to see unmapped buttons too, so the set widens to all of them.
    monitor->addTestEventSubscriber(QUuid::createUuid());
    EXPECT_TRUE(taps.activeTap()->interceptedButtons().all);
}

TEST_F(MonitorLifecycle, TableChangesInOneTurnCauseOneDiversionEvaluation) {
    for (int i = 0; i < 10; ++i)
        addClick("click", 3);
    // Removing an unknown id joins the ten additions in the same turn; together they may cost one
    // evaluation.
    monitor->removeHandler(QUuid::createUuid());
    settle();
    EXPECT_EQ(divertEvaluations, 1);
    addSwipe("s", 4, SwipeDirection::left);
    settle();
    EXPECT_EQ(divertEvaluations, 2);
}

// Composed mappings coming and going re-decide smooth scrolling after the turn, as the activation says.
TEST_F(MonitorLifecycle, ComposedTableChangesSwitchSmoothScrolling) {
    // Stands in for smooth scrolling: run is the answer the test wants given, and calls records
    // the order of starts and stops.
    struct Activation final : SmoothScrollActivation {
        bool run = true;
        std::vector<QString> calls;
        bool shouldRun() const override { return run; }
        void start() override { calls.push_back(QStringLiteral("start")); }
        void stop() override { calls.push_back(QStringLiteral("stop")); }
    } activation;
    monitor->setSmoothScrollActivation(&activation);
    const QUuid id = addComposed("zoom", 3, ComposedPrimaryEvent::wheelUp());
    EXPECT_TRUE(activation.calls.empty());
    settle();
    EXPECT_EQ(activation.calls, std::vector<QString>{"start"});
    // The answer changes to no, but a plain click mapping and an unknown id do not touch the
    // composed table, so no stop may follow yet.
    activation.run = false;
    addClick("plain", 4);
    monitor->removeHandler(QUuid::createUuid()); // not composed: nothing to re-decide
    settle();
    EXPECT_EQ(activation.calls, std::vector<QString>{"start"});
    monitor->removeHandler(id);
    settle();
    EXPECT_EQ(activation.calls, (std::vector<QString>{"start", "stop"}));
    // The activation is a local of this test and the monitor belongs to the fixture, which
    // outlives it, so the pointer has to be taken back.
    monitor->setSmoothScrollActivation(nullptr);
}

TEST_F(MonitorLifecycle, HandlersRunAfterTheCallbackReturnsAndTheirErrorsAreDropped) {
    // This handler throws when it runs. The click on button 4 afterwards shows that the error
    // neither escapes settle() nor blocks later handlers.
    monitor->registerHandler(QUuid::createUuid(),
                             {3, 0, 1, HandlerRoutingScope::any(), false, [] { return throwingRun(); }});
    addClick("other", 4);
    settle();
    EXPECT_EQ(taps.down(3), kSwallow);
    EXPECT_EQ(taps.up(3), kSwallow);
    EXPECT_EQ(scheduler.pendingCount(), 1u); // queued, not run inside the tap callback
    settle();
    EXPECT_EQ(taps.down(4), kSwallow);
    EXPECT_EQ(taps.up(4), kSwallow);
    settle();
    EXPECT_EQ(ran, std::vector<QString>{"other"});
}

TEST_F(MonitorLifecycle, ClickModifiersCompareExactlyIgnoringCapsLockAndFn) {
    addClick("cmd", 3, 1, HandlerModifier::command);
    struct Row {
        std::uint64_t flags;
        TapDisposition expected;
    };
    // The command flag alone matches. One further 0x20000 bit makes the press pass, while the Caps
    // Lock and Fn bits are left out of the comparison.
    for (const Row& row : {Row{0x100000, kSwallow}, Row{0x100000 | 0x20000, kPass},
                           Row{0x100000 | 0x10000 | 0x800000, kSwallow}}) {
        EXPECT_EQ(taps.down(3, {}, row.flags), row.expected) << std::hex << row.flags;
        taps.up(3, {}, row.flags);
        // The pause exceeds the debounce and the double-click interval, so a row is not taken as a
        // repeat of the one before.
        advance(0.4);
    }
}

TEST_F(MonitorLifecycle, VirtualPressesRunThroughTheSameRecognisers) {
    addClick("click", 5);
    addSwipe("right", 6, SwipeDirection::right);
    // Virtual presses are handed straight to the monitor with their device, so they need neither a
    // tap event nor a hint.
    monitor->handleVirtualDown(5, QStringLiteral("A"));
    monitor->handleVirtualUp(5, QStringLiteral("A"));
    settle();
    EXPECT_EQ(ran, std::vector<QString>{"click"});
    ran.clear();
    // A virtual down carries no coordinates, so the pointer is placed first. The two moves then
    // end 70 points to the right of it.
    taps.setPointerLocation({0, 0});
    monitor->handleVirtualDown(6, QStringLiteral("A"));
    // Plain pointer moves matter only while a virtual press may become a swipe: the listen-only
    // tap is enabled for that time and off again after the up.
    EXPECT_TRUE(taps.listenOnlyTap()->isEnabled());
    taps.move({30, 0});
    taps.move({70, 2});
    monitor->handleVirtualUp(6, QStringLiteral("A"));
    settle();
    EXPECT_FALSE(taps.listenOnlyTap()->isEnabled());
    EXPECT_EQ(ran, std::vector<QString>{"right"});
}

TEST_F(MonitorLifecycle, ResetSessionsEndsHoldsAndForgetsThatDevicesVirtualPresses) {
    addHold("hold", 5);
    addClick("click", 3);
    monitor->handleVirtualDown(3, QStringLiteral("A"));
    // Button 3 is down on two devices at once, which shows that virtual presses are kept per
    // button and device: the one on B survives the reset.
    monitor->handleVirtualDown(3, QStringLiteral("B"));
    monitor->handleVirtualDown(5, QStringLiteral("A"));
    monitor->resetSessions();
    // There is no settle() before this check, so the hold has to be ended by the time
    // resetSessions() returns.
    EXPECT_EQ(ran, (std::vector<QString>{"hold:begin", "hold:end"}));
    EXPECT_FALSE(monitor->hasVirtualPress(3, QStringLiteral("A")));
    EXPECT_TRUE(monitor->hasVirtualPress(3, QStringLiteral("B")));
}

TEST_F(MonitorLifecycle, TestBusSeesUnmappedPressesWhileTheGestureTestListens) {
    std::vector<MouseTestEvent> events;
    const QUuid token =
        monitor->testEventBus().subscribe([&](const MouseTestEvent& e) { events.push_back(e); });
    monitor->addTestEventSubscriber(token);
    monitor->start();
    EXPECT_EQ(taps.down(4), kPass);
    EXPECT_EQ(taps.up(4), kPass);
    // The click event appears only after the double-click interval has run out, so the wait comes
    // before the comparison.
    advance(0.4);
    EXPECT_EQ(events,
              (std::vector<MouseTestEvent>{
                  {MouseTestEvent::MouseDown{4}}, {MouseTestEvent::MouseUp{4}}, {MouseTestEvent::Click{4}}}));
    EXPECT_TRUE(traced(QStringLiteral("down_observe reason=test_subscriber button=4 modifiers=0")));
    EXPECT_TRUE(traced(QStringLiteral("gesture single_click button=4 route=unknown handler=observe_only")));
    // The callback captures the local events vector by reference and must not stay subscribed
    // after the test.
    monitor->testEventBus().unsubscribe(token);
}

} // namespace
} // namespace velmora::testing
