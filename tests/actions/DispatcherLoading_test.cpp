/*
 * Exercises how the dispatcher turns stored rows into live handlers and takes them down again, for
 * mice, keyboard shortcuts, special keys and app-only overrides. Most tests save rows, call a load
 * or reload, and compare the monitor's handlers, the registration count and the log with what was
 * stored. Loads come in small and large sizes, since a large one reads and decodes off the calling
 * thread and must still give the same result. Rows found under a mouse's physical id are moved to
 * its logical id as part of the load, and some tests make that write fail. Hot keys and special
 * keys pass through process-wide objects, so those tests also check that unregistering leaves
 * nothing behind.
 */
#include "DispatcherFixture.h"

#include "actions/KeyboardTrigger.h"
#include "keyboard/KeyboardSpecialKeyCenter.h"
#include "platform/Platform.h"
#include "platform/sim/SimHotKeyRegistrar.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace velmora;
using namespace velmora::test;

namespace {

// Rows belong under the logical id; the physical one stands for rows saved under the mouse's own
// id that a load has to move.
const QString logical = QStringLiteral("L1");
const QString physical = QStringLiteral("P1");

// The cast is unchecked, so these tests depend on the current platform having the simulated
// registrar installed.
SimHotKeyRegistrar& registrar() {
    return static_cast<SimHotKeyRegistrar&>(*Platform::current().hotKeyRegistrar);
}

class Loading : public DispatcherFixture {
protected:
    // Asks the store rather than the dispatcher, so it shows whether a move between ids really
    // reached the rows.
    std::vector<ActionMapping> rowsOf(const QString& deviceID) {
        return context.fetch<ActionMapping>(StoreQuery().where(QStringLiteral("deviceID"), deviceID));
    }
    // Makes every later write of mapping rows fail, as a damaged or read-only store would.
    void failMappingWrites() {
        {
            // A second named connection to the same file installs the trigger. The inner scope
            // ends the query and the handle before removeDatabase() is called, as Qt requires that
            // no object still uses the connection.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("saboteur"));
            db.setDatabaseName(persistence.storePath());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            // The trigger becomes part of the database schema, so it also applies to the fixture's
            // own connection. It aborts updates only; inserts and deletes still work, which lets a
            // test clean up its rows afterwards.
            ASSERT_TRUE(query.exec(QStringLiteral(
                R"(CREATE TRIGGER fail_update BEFORE UPDATE ON "ActionMapping" BEGIN SELECT RAISE(ABORT, 'read-only'); END)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("saboteur"));
    }
};

} // namespace

TEST_F(Loading, RowsUnderThePhysicalIdMoveToTheLogicalIdOnce) {
    // The two rows use different buttons, 3 and 4, so neither displaces the other once both sit
    // under the logical id.
    const ActionMapping old = stored(mouseMapping(clickJson(3), physical));
    const ActionMapping current = stored(mouseMapping(clickJson(4), logical));
    const MouseDevice mouse = connectedMouse(physical, logical);
    dispatcher->loadMappings(mouse);
    EXPECT_TRUE(dispatcher->isRegistered(*old.id) && dispatcher->isRegistered(*current.id));
    // The handler is routed by the logical id although its row was stored under the physical one.
    EXPECT_EQ(monitor->handlers().find(*old.id)->routing.deviceID, logical);
    EXPECT_TRUE(rowsOf(physical).empty());
    EXPECT_EQ(rowsOf(logical).size(), 2u);
    EXPECT_EQ(dispatcher->deviceMappings().at(logical), (QSet<QUuid>{*old.id, *current.id}));
    EXPECT_TRUE(logged(QStringLiteral("Loaded 2 mappings for device: L1")));

    // A second load first drops the two registrations of the device and then binds the same rows
    // again, so the totals stay at two instead of growing to four.
    dispatcher->loadMappings(mouse);
    EXPECT_TRUE(logged(QStringLiteral("Unregistered 2 mappings for device: L1")));
    EXPECT_EQ(monitor->handlers().size(), 2u);
    EXPECT_EQ(dispatcher->registrationCount(), 2u);
}

// A large load is read beside the binding, over a connection of its own, which sees only what was saved:
// rows this context holds unsaved are still loaded, and rows under the physical id still move.
TEST_F(Loading, ALargeLoadMovesRowsUnderThePhysicalIdAndTakesRowsNotYetSaved) {
    constexpr int count = 600;
    for (int i = 0; i < count; ++i) {
        // Buttons run from 3 to 10 and click counts from 1 to 75, so the 600 triggers are
        // distinct: row 599 is button 10 with 75 clicks. A repeated trigger would be deduplicated
        // and lower the count.
        ActionMapping row = mouseMapping(clickJson(3 + i % 8, 1 + i / 8), physical);
        context.insert(row);
    }
    context.save();
    const MouseDevice mouse = connectedMouse(physical, logical);
    dispatcher->loadMappings(mouse);
    EXPECT_TRUE(logged(QStringLiteral("Loaded %1 mappings for device: L1").arg(count)));
    EXPECT_TRUE(rowsOf(physical).empty());
    EXPECT_EQ(rowsOf(logical).size(), std::size_t(count));

    // Button 20 lies outside the range used above, so this row displaces none of the others. It is
    // inserted but not saved, and the next load must report 601.
    ActionMapping unsaved = mouseMapping(clickJson(20), logical);
    context.insert(unsaved);
    dispatcher->loadMappings(mouse);
    EXPECT_TRUE(logged(QStringLiteral("Loaded %1 mappings for device: L1").arg(count + 1)));
    EXPECT_TRUE(dispatcher->isRegistered(*unsaved.id));
}

// A load of many rows makes room in the heap before it binds them, and gives the room back however it
// ends; a small load leaves the heap alone.
TEST_F(Loading, OnlyALargeLoadHoldsRoomInTheHeapAndItEndsWithTheLoad) {
    struct Case {
        const char* name;
        int rows;
        bool failingMove; // stored under the physical id, and the move to the logical id fails
    };
    // The failing case last: its writes fail from then on.
    for (const Case& c :
         {Case{"small", 60, false}, Case{"large", 600, false}, Case{"large, failing", 600, true}}) {
        SCOPED_TRACE(c.name);
        // Up to 600 rows with distinct triggers, as deduplication would make the registration
        // count fall short of the row count.
        for (int i = 0; i < c.rows; ++i) {
            ActionMapping row =
                mouseMapping(clickJson(3 + i % 8, 1 + i / 8), c.failingMove ? physical : logical);
            context.insert(row);
        }
        context.save();
        // Installed after the rows are saved, so that the move to the logical id is the write that
        // fails.
        if (c.failingMove) failMappingWrites();
        // The event list keeps growing from case to case, so only what this load appended is
        // looked at.
        const std::size_t before = memory.heapEvents().size();
        dispatcher->loadMappings(connectedMouse(physical, logical));
        const std::vector<std::optional<std::size_t>> events(memory.heapEvents().begin() + qsizetype(before),
                                                             memory.heapEvents().end());
        // Holds for the failing case too: a failed move does not undo the handlers that were
        // already bound.
        EXPECT_EQ(dispatcher->registrationCount(), std::size_t(c.rows));
        // The cases lie on either side of 512 rows: 60 must leave the heap alone, while 600 must
        // produce one request and one release.
        if (c.rows < 512) {
            EXPECT_TRUE(events.empty());
        } else {
            ASSERT_EQ(events.size(), 2u);
            ASSERT_TRUE(events[0].has_value());
            // For 600 rows the request has to be at least 420000 bytes.
            EXPECT_GE(*events[0], std::size_t(c.rows) * 700) << "room for every row's registration";
            EXPECT_FALSE(events[1].has_value()) << "the room is given back";
        }
        // Handlers and rows are both cleared so that the next case counts from zero. The fetch has
        // no device filter and so also removes rows left under the physical id.
        dispatcher->unregisterDeviceMappings(logical);
        for (auto& row : context.fetch<ActionMapping>())
            context.remove(row);
        context.save();
    }
    EXPECT_TRUE(logged(QStringLiteral("Failed to load device mappings: ")));
}

// The load ties the handler to the logical id, yet the caller may know the mouse only by its
// physical one, so unloading has to accept both.
TEST_F(Loading, AMouseUnloadedByEitherIdLeavesNoHandler) {
    for (const QString& unloadBy : {physical, logical}) {
        stored(mouseMapping(clickJson(3), physical));
        dispatcher->loadMappings(connectedMouse(physical, logical));
        ASSERT_EQ(monitor->handlers().size(), 1u);
        dispatcher->unregisterDeviceMappings(unloadBy);
        EXPECT_TRUE(monitor->handlers().empty()) << unloadBy.toStdString();
        EXPECT_EQ(dispatcher->registrationCount(), 0u);
        EXPECT_TRUE(dispatcher->deviceMappings().empty());
        // By now the row has moved to the logical id. Left in place, it would be loaded again by
        // the second pass.
        for (auto& row : context.fetch<ActionMapping>())
            context.remove(row);
        context.save();
    }
}

// The device has no registrations, so the summary line is left out instead of reporting zero.
TEST_F(Loading, UnloadingAMouseNeverLoadedWritesNothing) {
    dispatcher->unregisterDeviceMappings(QStringLiteral("nobody"));
    EXPECT_FALSE(logged(QStringLiteral("Unregistered")));
}

TEST_F(Loading, AFailedMigrationKeepsWhatItRegisteredTiedToTheDevice) {
    // This row already sits under the logical id and needs no move, so the blocked update does not
    // concern it.
    const ActionMapping row = stored(mouseMapping(clickJson(3), logical));
    stored(mouseMapping(clickJson(4), physical)); // its move to the logical id fails
    failMappingWrites();
    dispatcher->loadMappings(connectedMouse(physical, logical));
    EXPECT_TRUE(logged(QStringLiteral("Failed to load device mappings: ")));
    // The text would match a "Loaded" or an "Unregistered" summary alike, so its absence shows
    // that the failed load reported no count.
    EXPECT_FALSE(logged(QStringLiteral("mappings for device: L1")));
    ASSERT_TRUE(dispatcher->isRegistered(*row.id));
    // Unloading can find the row only if the load recorded it under the device in spite of
    // failing. Otherwise its handler would stay behind after the mouse is gone.
    dispatcher->unregisterDeviceMappings(logical);
    EXPECT_FALSE(dispatcher->isRegistered(*row.id));
    EXPECT_TRUE(monitor->handlers().empty());
}

TEST_F(Loading, AReloadLoadsMiceKeyboardMappingsAndStubs) {
    // A reload takes its mice from the host's connected list. Neither mouse has mappings of its
    // own, and each must still get its "Loaded 0" line.
    connected = {connectedMouse(QStringLiteral("A"), QStringLiteral("A")),
                 connectedMouse(QStringLiteral("B"), QStringLiteral("B"))};
    stored(mapping(QStringLiteral("keyboardSpecial"),
                   QStringLiteral(R"({"keyID":"logi.consumer.back","phase":"down"})"),
                   QStringLiteral("mediaControl"), playPause));
    stored(mapping(QStringLiteral("keyboardSpecial"),
                   QStringLiteral(R"({"keyID":"logi.consumer.back","phase":"down"})"),
                   QStringLiteral("mediaControl"), playPause)); // same key: one stays
    stored(mapping(QStringLiteral("keyboard"), QStringLiteral(R"({"keyCode":1})"),
                   QStringLiteral("mediaControl"),
                   playPause)); // refused
    // No mapping uses button 7 on this mouse, so the override gets a stub handler to catch the
    // click.
    storeOverride(QStringLiteral("A"), QStringLiteral("com.example.A"), clickJson(7),
                  QStringLiteral("mediaControl"), playPause);
    dispatcher->reloadAllMappings();
    EXPECT_TRUE(logged(QStringLiteral("Loaded 0 mappings for device: A")));
    EXPECT_TRUE(logged(QStringLiteral("Loaded 0 mappings for device: B")));
    EXPECT_TRUE(logged(QStringLiteral("Loaded 1 keyboard mappings"))) << "only what stays registered counts";
    EXPECT_TRUE(logged(QStringLiteral("Registered 1 stub handlers for app-only overrides")));
    EXPECT_EQ(dispatcher->registrationCount(), 2u); // one special key, one stub
    EXPECT_EQ(dispatcher->stubIDs().size(), 1u);
    // Special keys are published through a center shared by the whole process, so the test takes
    // its registration down explicitly.
    dispatcher->unregisterAllMappings();
}

// Rejected rows are not counted, and a second row under an id already loaded is named with the first.
TEST_F(Loading, TheCountIsWhatWasRegisteredAndADuplicateIdIsLoggedWithBothRows) {
    const ActionMapping first = stored(mouseMapping(clickJson(3), logical));
    // The twin has the first row's id but another button, so the two clash by id and not by
    // trigger.
    ActionMapping twin = mouseMapping(clickJson(4), logical);
    twin.id = first.id;
    twin = stored(twin);
    stored(mouseMapping(QStringLiteral(R"({"gestureType":{"type":"unknown"}})"), logical)); // rejected
    ActionMapping noAction = mouseMapping(clickJson(5), logical);
    noAction.actionType.reset();
    stored(noAction); // rejected
    dispatcher->loadMappings(connectedMouse(logical, logical));
    // Four rows are stored and one is counted: two are rejected, and the two that share an id end
    // as a single registration.
    EXPECT_TRUE(logged(QStringLiteral("Loaded 1 mappings for device: L1")));
    // The message names the later row first and the one it replaces second. As both have the same
    // id, objectID is what tells them apart.
    EXPECT_TRUE(
        logged(QStringLiteral("Duplicate mapping id %1: row objectID=%2 trigger=mouse device=L1 replaces "
                              "row objectID=%3 trigger=mouse device=L1")
                   .arg(first.id->toString(QUuid::WithoutBraces))
                   .arg(twin.objectID.row)
                   .arg(first.objectID.row)));
    EXPECT_EQ(monitor->handlers().size(), 1u);
    EXPECT_EQ(dispatcher->deviceMappings().at(logical), QSet<QUuid>{*first.id});
}

TEST_F(Loading, AMappingReplacesTheStubAndTheStubReturnsWhenOverridesChange) {
    const QString bundle = QStringLiteral("com.example.A");
    storeOverride(logical, bundle, clickJson(7), QStringLiteral("mediaControl"), playPause);
    dispatcher->reloadAllMappings();
    ASSERT_EQ(dispatcher->stubIDs().size(), 1u);
    EXPECT_EQ(dispatcher->label(dispatcher->stubIDs().front()), QStringLiteral("stub:app_override"));
    // Same device and same trigger text as the override, which is what makes it take the place of
    // the stub.
    ActionMapping global = mouseMapping(clickJson(7), logical);
    dispatcher->registerMapping(global);
    EXPECT_TRUE(dispatcher->stubIDs().empty());
    EXPECT_TRUE(logged(QStringLiteral("stub_replaced_by_mapping id=") + mappingIDText(*global.id) +
                       QStringLiteral(" reason=device_online")));
    // Removing the mapping does not bring the stub back by itself; stubs are worked out again when
    // the overrides change.
    dispatcher->unregisterMapping(global);
    EXPECT_TRUE(dispatcher->stubIDs().empty());
    // Adds an override for button 9, and the refresh it causes also restores the stub for button
    // 7, hence two.
    storeOverride(logical, QStringLiteral("com.example.B"), clickJson(9), QStringLiteral("mediaControl"),
                  playPause);
    EXPECT_EQ(dispatcher->stubIDs().size(), 2u); // the observer reloaded the overrides and renewed the stubs
    EXPECT_EQ(monitor->handlers().size(), 2u);
}

// --- Keyboard triggers through the registry.

TEST_F(Loading, AKeyboardMappingRegistersOneHotKeyAndFiringItRunsTheAction) {
    // 262400 is 0x40100. Dropping 0x40000 leaves 0x100, which is the 256 expected in the stored
    // shortcut below.
    const ActionMapping row =
        mapping(QStringLiteral("keyboard"), QStringLiteral(R"({"keyCode":40,"modifiers":262400})"),
                QStringLiteral("mediaControl"), playPause);
    dispatcher->registerMapping(row);
    dispatcher->registerMapping(row); // still one key-down handler
    const QString name = KeyboardTrigger::hotKeyName(*row.id);
    EXPECT_TRUE(registrar().idOf(40, 0x100)) << "unknown bits are dropped from the hot key";
    // The shortcut is kept in the process-wide defaults, not in the fixture's private ones, so it
    // has to be gone again after unregistering.
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("GlobalShortcuts_") + name),
              QStringLiteral(R"({"carbonKeyCode":40,"carbonModifiers":256})"));
    EXPECT_TRUE(
        logged(QStringLiteral("🎹 Registering keyboard shortcut: keyCode=40, modifiers=262400 for trigger ") +
               mappingIDText(*row.id).left(8)));
    ASSERT_TRUE(registrar().press(40, 0x100));
    registrar().release(40, 0x100);
    // Queued work gets its turn before the feedback is counted. One entry after two registrations
    // shows that the action ran once for the press.
    QCoreApplication::processEvents();
    EXPECT_EQ(feedback.size(), 1u);
    EXPECT_TRUE(traced(QStringLiteral("execute_done id=") + mappingIDText(*row.id)));

    dispatcher->unregisterMapping(row);
    EXPECT_FALSE(registrar().idOf(40, 0x100));
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("GlobalShortcuts_") + name));
    EXPECT_TRUE(logged(QStringLiteral("🎹 Unregistering keyboard shortcut for trigger ") +
                       mappingIDText(*row.id).left(8)));
}

TEST_F(Loading, UnregisteringAKeyboardTriggerNeverBoundOnlyLogs) {
    const QUuid id = QUuid::createUuid();
    // Calls the trigger directly, without the dispatcher, with an id that was never registered. It
    // must write the log line and leave no stored shortcut.
    KeyboardTrigger(1, 0x100).unregister(id);
    EXPECT_TRUE(
        logged(QStringLiteral("🎹 Unregistering keyboard shortcut for trigger ") + mappingIDText(id).left(8)));
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("GlobalShortcuts_") +
                                                   KeyboardTrigger::hotKeyName(id)));
}

TEST_F(Loading, SpecialKeyMappingsSubscribeByKeyIdAndPhaseOnce) {
    const ActionMapping row = mapping(QStringLiteral("keyboardSpecial"),
                                      QStringLiteral(R"({"keyID":"logi.consumer.calculator","phase":"up"})"),
                                      QStringLiteral("mediaControl"), playPause);
    // Registered twice on purpose: a second subscription would show up below as two feedback
    // entries for one key event.
    dispatcher->registerMapping(row);
    dispatcher->registerMapping(row);
    auto publish = [](const QString& key, KeyboardSpecialKeyEvent::Phase phase) {
        KeyboardSpecialKeyCenter::shared().publish(
            KeyboardSpecialKeyEvent{key, phase, QDateTime::currentDateTimeUtc()});
        // Runs pending events after each publish, so both the presence and the absence of feedback
        // can be checked right away.
        QCoreApplication::processEvents();
    };
    // First the right key in the wrong phase, then another key in the right phase. Neither may run
    // the action, as key id and phase have to match together.
    publish(QStringLiteral("logi.consumer.calculator"), KeyboardSpecialKeyEvent::Phase::Down);
    publish(QStringLiteral("logi.consumer.back"), KeyboardSpecialKeyEvent::Phase::Up);
    EXPECT_TRUE(feedback.empty());
    publish(QStringLiteral("logi.consumer.calculator"), KeyboardSpecialKeyEvent::Phase::Up);
    EXPECT_EQ(feedback.size(), 1u);
    dispatcher->unregisterMapping(row);
    // Unregistering again must do no harm, and the event published next must leave the count at
    // one.
    dispatcher->unregisterMapping(row);
    publish(QStringLiteral("logi.consumer.calculator"), KeyboardSpecialKeyEvent::Phase::Up);
    EXPECT_EQ(feedback.size(), 1u);
}

// Each start of the taps asks for the permission, which on X11 costs a display connection: a whole
// mouse's rows, a reload or a stub refresh start them once, however many rows there are.
TEST_F(Loading, LoadingManyRowsStartsTheTapsAndAsksForThePermissionOnce) {
    int checks = 0;
    // The dispatcher points into the current monitor, so it has to go before that monitor is
    // replaced by one that counts permission checks.
    dispatcher.reset();
    MouseEventMonitor::Environment monitorEnv;
    monitorEnv.clock = &clock;
    monitorEnv.scheduler = &scheduler;
    monitorEnv.taps = &taps;
    monitorEnv.modifierHolds = &holds;
    monitorEnv.masterSwitch = &master;
    monitorEnv.hooks.isAccessibilityTrusted = [&checks] {
        ++checks;
        return true;
    };
    monitor = std::make_unique<MouseEventMonitor>(monitorEnv);
    makeDispatcher();
    // Forty distinct triggers: buttons 3 to 10, each with click counts 1 to 5.
    for (int i = 0; i < 40; ++i)
        stored(mouseMapping(clickJson(3 + i % 8, 1 + i / 8), logical));
    connected = {connectedMouse(logical, logical)};

    dispatcher->loadMappings(connected.front());
    EXPECT_EQ(monitor->handlers().size(), 40u);
    EXPECT_TRUE(monitor->isButtonTapActive());
    EXPECT_EQ(checks, 1) << "loading a mouse";

    checks = 0;
    // A reload drops and rebinds the 40 handlers, yet it may ask for the permission only once.
    dispatcher->reloadAllMappings();
    EXPECT_EQ(monitor->handlers().size(), 40u);
    EXPECT_EQ(checks, 1) << "a reload";

    checks = 0;
    dispatcher->unregisterDeviceMappings(logical);
    EXPECT_EQ(monitor->handlers().size(), 0u);
    EXPECT_EQ(checks, 0) << "unloading starts nothing";

    // One mapping saved on its own still starts the taps at once.
    checks = 0;
    // Outside a bulk load there is nothing to wait for, so a single registration makes its own
    // check.
    dispatcher->registerMapping(mouseMapping(clickJson(20), logical));
    EXPECT_EQ(checks, 1);
}

// A load is bound in the order the rows are stored, whether it decodes inline or, when large, a batch
// at a time on another thread: a later row that takes an earlier row's trigger or id wins, however far
// apart the two are read, and a row whose trigger is unreadable is logged and left out.
TEST_F(Loading, RowsBindInStoredOrderAndAreCheckedWhateverTheSizeOfTheLoad) {
    for (const int count : {60, 700}) {
        SCOPED_TRACE(count);
        // With 60 rows the unreadable one is 25 and the twin is 20; with 700 they are 300 and 660.
        // The twin comes after row 5 in both, which it must, because it copies an id from rows
        // already built.
        const int unreadable = count * 3 / 7, twinOf = 5, twin = count - 40, takesTriggerOf = 10;
        std::vector<ActionMapping> rows;
        for (int i = 0; i < count; ++i) {
            // The modifiers value changes every eight rows here while the click count stays 1, so
            // triggers repeat only where the lines below make them.
            ActionMapping row = mouseMapping(
                QStringLiteral(
                    R"({"gestureType":{"button":%1,"clickCount":1,"modifiers":%2,"type":"click"}})")
                    .arg(3 + i % 8)
                    .arg(i / 8),
                logical);
            if (i == unreadable) row.triggerData = QStringLiteral(R"({"gestureType":{"type":"unknown"}})");
            if (i == twin) row.id = rows[twinOf].id;
            if (i == count - 1) row.triggerData = rows[takesTriggerOf].triggerData;
            context.insert(row);
            rows.push_back(row);
        }
        context.save();
        // Each size writes its own marker, so the counts below cover one load and not the pass
        // before it.
        const QString marker = QStringLiteral("a load of %1 rows").arg(count);
        logInfo(marker);
        dispatcher->loadMappings(connectedMouse(logical, logical));
        const QStringList lines = velmora::testing::logLinesSince(marker);
        const auto times = [&lines](const QString& text) { return lines.filter(text).size(); };

        // Three rows drop out of the count: the unreadable one, one of the two that share an id,
        // and row 10, whose trigger the last row takes. That leaves 57 of 60 and 697 of 700.
        EXPECT_EQ(times(QStringLiteral("Loaded %1 mappings for device: L1").arg(count - 3)), 1);
        EXPECT_EQ(times(QStringLiteral("Failed to decode trigger: ")), 1);
        EXPECT_EQ(times(QStringLiteral("Duplicate mapping id %1: row objectID=%2 trigger=mouse device=L1 "
                                       "replaces row objectID=%3 trigger=mouse device=L1")
                            .arg(rows[twinOf].id->toString(QUuid::WithoutBraces))
                            .arg(rows[twin].objectID.row)
                            .arg(rows[twinOf].objectID.row)),
                  1);
        // This message prints ids in upper case, unlike the duplicate id message above, so the
        // expected text is converted.
        EXPECT_EQ(times(QStringLiteral("Deduplicated duplicated trigger mapping: %1 -> %2")
                            .arg(rows[takesTriggerOf].id->toString(QUuid::WithoutBraces).toUpper(),
                                 rows[count - 1].id->toString(QUuid::WithoutBraces).toUpper())),
                  1)
            << "the last row takes the trigger of an early one";
        // The handlers stand in stored order; the id two rows share stands where the later one was read.
        std::vector<QUuid> expected;
        // Row 5 is skipped, but its id still enters the list at the twin's position, since
        // rows[twin] carries the same id.
        for (int i = 0; i < count; ++i)
            if (i != unreadable && i != twinOf && i != takesTriggerOf) expected.push_back(*rows[i].id);
        std::vector<QUuid> order;
        for (const auto& [id, handler] : monitor->handlers())
            order.push_back(id);
        EXPECT_EQ(order, expected);
        // The later row wins: the twin gives button 7 in both sizes, as 20 and 660 leave 4 when
        // divided by 8, while row 5 would have given button 8.
        EXPECT_EQ(monitor->handlers().find(*rows[twinOf].id)->button, 3 + twin % 8);

        // The next size must start with no handlers and no rows, or the leftovers would change its
        // counts and order.
        dispatcher->unregisterDeviceMappings(logical);
        for (auto& row : context.fetch<ActionMapping>())
            context.remove(row);
        context.save();
    }
}
