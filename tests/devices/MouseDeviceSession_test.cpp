/*
 * Checks when the manager opens, keeps and closes its HID session, which mice it lists as
 * connected, and what follow-up work it triggers. Tests attach and detach mice on the fixture's
 * hid object: an enumeration sees the change at once, while the session's callbacks wait until
 * drain runs them. Where drain stands therefore decides which of the two paths is under test. The
 * calls list records triggered work in order, and rawMonitorUses shows whether the raw monitor is
 * held.
 */
#include "MouseDeviceManagerFixture.h"

using namespace velmora;
using namespace velmora::devicetest;

namespace {

using MouseDeviceSessionTest = MouseDeviceManagerTest;

// Ids are compared as text, not as numbers. In "1133:" and "113:" the fourth characters differ,
// and '3' sorts before ':', so vendor 1133 comes ahead of 113. The mice are attached in another
// order to show that sorting, not arrival, decides.
TEST_F(MouseDeviceSessionTest, EnumerationConnectsByCharacterOrderAndOncePerDevice) {
    hid.attach(mouse(1133, 50475, "Receiver", 1));
    hid.attach(mouse(113, 2, "Small", 2, "X"));
    hid.attach(mouse(1133, 16505, "Wired", 3, "ABC"));
    ASSERT_TRUE(manager->start());
    EXPECT_EQ(connectedIDs(), (QStringList{"1133:16505:ABC", "1133:50475:", "113:2:X"}));
    drain(); // the session's own matching callbacks re-announce the same devices
    EXPECT_EQ(connectedIDs(), (QStringList{"1133:16505:ABC", "1133:50475:", "113:2:X"}));
    // One topology update and one list change per mouse; handling the repeated announcements again
    // would raise both counts.
    EXPECT_EQ(calls.count("topology"), 3);
    EXPECT_EQ(listChanges, 3);
}

TEST_F(MouseDeviceSessionTest, WakePrunesMiceThatAreGoneAndTheirLateRemovalDoesNothing) {
    auto kept = mouse(1452, 1, "Kept", 1, "K");
    auto gone = mouse(1452, 2, "Gone", 2, "G");
    hid.attach(kept);
    hid.attach(gone);
    manager->inputMonitoringEnabled = true;
    manager->refreshHIDRuntime();
    drain();
    manager->isSystemSleeping = true;
    manager->refreshHIDRuntime();
    EXPECT_TRUE(manager->hasHIDSession()); // sleeping keeps the session open

    hid.detach(gone); // its removal callback is still queued when the wake enumeration runs
    // Cleared so that the counts below cover the wake and what follows it, not the first
    // connection of the two mice.
    calls.clear();
    manager->systemDidWake(true);
    EXPECT_EQ(connectedIDs(), QStringList{"1452:1:K"});
    EXPECT_EQ(calls.count("topology"), 1);
    markLog("after wake");
    // Runs the queued removal of the mouse that the wake already pruned. It must neither update
    // the topology a second time nor log anything.
    drain();
    EXPECT_EQ(calls.count("topology"), 1) << calls.join(" ").toStdString();
    EXPECT_TRUE(messagesSince("after wake").isEmpty()) << messagesSince("after wake").join("|").toStdString();
}

TEST_F(MouseDeviceSessionTest, PruningAlsoRunsWhenNoDeviceIsLeft) {
    auto only = mouse(1452, 1, "Only", 1, "K");
    hid.attach(only);
    ASSERT_TRUE(manager->start());
    hid.detach(only);
    // There is no drain after the detach, so the removal callback has not run and the enumeration
    // alone must drop the mouse, even though it finds nothing.
    manager->enumerateDevices(true);
    EXPECT_TRUE(connectedIDs().isEmpty());
}

TEST_F(MouseDeviceSessionTest, CallbacksOfAClosedSessionAreDropped) {
    ASSERT_TRUE(manager->start());
    hid.attach(mouse(1452, 1, "Late", 1, "L")); // reported to the session, run later
    // Stops the session while its matching callback is still queued, so drain delivers it to a
    // session that is already closed.
    manager->stop();
    drain();
    EXPECT_TRUE(connectedIDs().isEmpty());

    // A removal of the first session arriving after a restart must not remove the mouse.
    auto device = mouse(1452, 2, "Mouse", 2, "M");
    hid.attach(device);
    ASSERT_TRUE(manager->start());
    drain();
    // The first mouse is still attached, so the restart finds it by enumeration although its
    // earlier callback was dropped.
    ASSERT_EQ(connectedIDs(), (QStringList{"1452:1:L", "1452:2:M"}));
    // Queues a removal in the old session, then attaches the mouse again before the new one
    // starts. The late removal belongs to the closed session and must not touch the new list.
    hid.detach(device);
    manager->stop();
    hid.attach(device);
    ASSERT_TRUE(manager->start());
    drain();
    EXPECT_EQ(connectedIDs(), (QStringList{"1452:1:L", "1452:2:M"}));
}

// A failed open must not take the monitor, and its error code goes into the log unchanged. The
// second stop must do nothing, otherwise the use count would fall below zero.
TEST_F(MouseDeviceSessionTest, TheRawMonitorIsHeldOncePerOpenSession) {
    hid.setOpenFailure(-536870212);
    markLog("open failure");
    EXPECT_FALSE(manager->start());
    EXPECT_FALSE(manager->hasHIDSession());
    EXPECT_EQ(rawMonitorUses, 0);
    EXPECT_EQ(messagesSince("open failure"), QStringList{"Failed to open the HID manager: -536870212"});

    hid.setOpenFailure(0);
    markLog("open");
    EXPECT_TRUE(manager->start());
    EXPECT_EQ(rawMonitorUses, 1);
    EXPECT_TRUE(messagesSince("open").contains("Mouse device manager initialized"));
    manager->stop();
    manager->stop();
    EXPECT_EQ(rawMonitorUses, 0);
    EXPECT_EQ(hid.openSessionCount(), 0);
}

TEST_F(MouseDeviceSessionTest, RuntimeFollowsInputMonitoringAndSleep) {
    // One row of the state table: sessionBefore sets up the starting state, the next three fields
    // are the input to a single refreshHIDRuntime call, and the rest is what must hold after it.
    struct Case {
        const char* name;
        bool sessionBefore;
        bool openFails;
        bool inputMonitoring;
        bool sleeping;
        bool sessionAfter;
        bool suspendedAfter;
        QStringList expectedCalls;
    };
    // The expected calls mark transitions. A manager that was not running before, or one that
    // simply goes on running, records none. Giving up the G-series capture is added only where the
    // session is really closed, not when it is kept for sleep.
    const QStringList suspend{"suspendDeviceWork", "releaseAllVirtualButtons"};
    const QStringList resume{"refreshReceiverReadiness", "reevaluateGSeriesCapture",
                             "resumeDPI:hid_runtime_resumed"};
    const Case cases[] = {
        {"permission lost while awake stops the session", true, false, false, false, false, true,
         suspend + QStringList{"giveUpGSeriesCapture"}},
        {"no permission and no session stays suspended", false, false, false, false, false, true, {}},
        {"sleep suspends and keeps the session", true, false, true, true, true, true, suspend},
        {"sleep without permission keeps the session too", true, false, false, true, true, true, suspend},
        {"permission granted starts and resumes", false, false, true, false, true, false, resume},
        {"a failed start stays suspended", false, true, true, false, false, true, {}},
        {"running stays running", true, false, true, false, true, false, {}},
    };
    for (const auto& c : cases) {
        // A new manager for each row keeps the state of one case out of the next. Open failures
        // are switched off first so that the starting session can be opened.
        manager = std::make_unique<MouseDeviceManager>(environment());
        hid.setOpenFailure(0);
        if (c.sessionBefore) {
            manager->inputMonitoringEnabled = true;
            manager->refreshHIDRuntime();
            ASSERT_TRUE(manager->hasHIDSession()) << c.name;
        }
        hid.setOpenFailure(c.openFails ? 5 : 0);
        calls.clear();
        manager->inputMonitoringEnabled = c.inputMonitoring;
        manager->isSystemSleeping = c.sleeping;
        manager->refreshHIDRuntime();
        EXPECT_EQ(manager->hasHIDSession(), c.sessionAfter) << c.name;
        EXPECT_EQ(manager->hidRuntimeSuspended(), c.suspendedAfter) << c.name;
        EXPECT_EQ(calls, c.expectedCalls) << c.name;
        EXPECT_EQ(rawMonitorUses, c.sessionAfter ? 1 : 0) << c.name;
        // Destroying the manager with its session still open must release the raw monitor too.
        manager.reset();
        EXPECT_EQ(rawMonitorUses, 0) << c.name;
    }
}

TEST_F(MouseDeviceSessionTest, WakeResumesWithoutReopeningAndRechecksBluetoothLogitechMice) {
    hid.attach(mouse(1133, 45082, "Travel", 1, "", "Bluetooth Low Energy"));
    hid.attach(mouse(1452, 1, "Other", 2, "", "Bluetooth Low Energy"));
    manager->inputMonitoringEnabled = true;
    manager->refreshHIDRuntime();
    manager->isSystemSleeping = true;
    manager->refreshHIDRuntime();
    calls.clear();
    // Opening stays at one because sleep kept the session. Both mice use Bluetooth, but only the
    // one with vendor 1133 is rechecked; its id ends in a colon because the serial number is
    // empty.
    manager->systemDidWake(true);
    EXPECT_EQ(hid.openCount(), 1);
    EXPECT_FALSE(manager->hidRuntimeSuspended());
    EXPECT_EQ(calls,
              (QStringList{"refreshReceiverReadiness", "reevaluateGSeriesCapture",
                           "resumeDPI:hid_runtime_resumed", "recheckBLEWheelSupportAfterWake:1133:45082:"}));

    // Permission revoked during sleep: on wake the session is stopped and stays suspended.
    manager->isSystemSleeping = true;
    manager->refreshHIDRuntime();
    manager->systemDidWake(false);
    EXPECT_FALSE(manager->hasHIDSession());
    EXPECT_TRUE(manager->hidRuntimeSuspended());
}

} // namespace
