/*
 * Checks HotKeyTable, which keeps a record per registration and decides when the registrar holds
 * it. Records outlive the modes: switching off or opening a menu takes combinations off the
 * system, and returning registers them again under their old ids. While a menu is open, matching
 * is done on raw key events instead. The tests put the simulated registrar into a state, change
 * the table's mode or contents, and then compare ids, callback order, log lines and remembered
 * refusals.
 */
#include "TestKeys.h"
#include "core/DiagnosticStores.h"
#include "keyboard/HotKeyTable.h"
#include "platform/sim/SimHotKeyRegistrar.h"

#include <gtest/gtest.h>

using namespace velmora;
using GlobalShortcuts::Shortcut;

namespace {

// The log store is shared by the whole process, so this has to be read right after the action
// being tested, before anything else logs.
QString lastLogLine() {
    const auto lines = DiagnosticLogStore::shared().lines(1);
    return lines.isEmpty() ? QString() : lines.last();
}

struct HotKeys : ::testing::Test {
    SimHotKeyRegistrar registrar;
    HotKeyTable table{registrar};
    std::vector<QString> fired;

    // Each callback appends the tag plus its phase, so `fired` shows which record was hit, for
    // which phase and in what order. The tag is captured by value because the callbacks outlive
    // this call.
    HotKeyTable::Registration add(const Shortcut& shortcut, const QString& tag) {
        return table.registerShortcut(
            shortcut, [this, tag](const Shortcut&) { fired.push_back(tag + " down"); },
            [this, tag](const Shortcut&) { fired.push_back(tag + " up"); });
    }
    // Keeps the table's own order, so comparisons with a list also check the order of the records.
    std::vector<std::int64_t> ids() const {
        std::vector<std::int64_t> result;
        for (const auto& info : table.hotKeys())
            result.push_back(info.hotKeyId);
        return result;
    }
};

} // namespace

TEST_F(HotKeys, IdsStartAtOneAndARefusedAttemptUsesItsId) {
    EXPECT_EQ(add(Shortcut(kCodeK, kCommand), "a").hotKeyId, 1);
    registrar.refuse(kCodeJ, kCommand);
    const auto refused = add(Shortcut(kCodeJ, kCommand), "b");
    EXPECT_EQ(refused.status, HotKeyStatus::Conflict);
    EXPECT_FALSE(refused.isRegistered());
    // section(' ', 1) leaves out everything before the first space, so only the level and the
    // message are compared.
    EXPECT_EQ(lastLogLine().section(' ', 1),
              QString::fromUtf8("[ERROR] Error registering hotkey Super+J: -9878"));
    // The refused attempt used up id 2 even though no record was kept, so the next registration
    // gets 3.
    EXPECT_EQ(add(Shortcut(kCodeJ, kControl), "c").hotKeyId, 3);
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{1, 3})); // nothing kept for the refusal
    EXPECT_EQ(registrar.registeredWithSystem().size(), 2u);
}

TEST_F(HotKeys, ValuesTheSystemCannotTakeAreRefusedAsInvalid) {
    // -1 and 0x100000000, which is 2^32, both fall outside an unsigned 32-bit value. asStored is
    // used to carry such values into the table unchanged.
    for (const auto& shortcut : {Shortcut::asStored(-1, 0), Shortcut::asStored(kCodeK, 0x100000000LL)}) {
        const int callsBefore = registrar.registerCalls();
        EXPECT_EQ(add(shortcut, "x").status, HotKeyStatus::Invalid);
        // The table rejects these itself; an unchanged call count shows that the registrar was
        // never asked.
        EXPECT_EQ(registrar.registerCalls(), callsBefore);
        EXPECT_TRUE(lastLogLine().contains("Error registering hotkey ")) << lastLogLine().toStdString();
        EXPECT_TRUE(lastLogLine().endsWith(": -9879"));
    }
}

TEST_F(HotKeys, PressAndReleaseReachTheCallbacksOfTheirRecord) {
    add(Shortcut(kCodeK, kCommand), "k");
    add(Shortcut(kCodeJ, kCommand), "j");
    EXPECT_TRUE(registrar.press(kCodeK, kCommand));
    EXPECT_TRUE(registrar.release(kCodeK, kCommand));
    EXPECT_TRUE(registrar.press(kCodeJ, kCommand));
    EXPECT_EQ(fired, (std::vector<QString>{"k down", "k up", "j down"}));
}

TEST_F(HotKeys, StaleIdsAndForeignSignaturesAreNotHandled) {
    add(Shortcut(kCodeK, kCommand), "k");
    // Uses id 1, which belongs to a live record, so only the signature can cause the rejection.
    const HotKeyEvent foreign{HotKeyId{0x41424344, 1}, KeyEventPhase::Down};
    // Right signature, but id 7 was never given out.
    const HotKeyEvent stale{HotKeyId{HotKeyTable::hotKeySignature, 7}, KeyEventPhase::Down};
    EXPECT_FALSE(registrar.deliver(foreign));
    EXPECT_FALSE(registrar.deliver(stale));
    table.unregisterShortcut(Shortcut(kCodeK, kCommand));
    // Id 1 was valid until the line above; an event that arrives after unregistering must find no
    // record.
    EXPECT_FALSE(table.handleHotKeyEvent({HotKeyId{HotKeyTable::hotKeySignature, 1}, KeyEventPhase::Down}));
    EXPECT_TRUE(fired.empty());
}

TEST_F(HotKeys, UnregisterRemovesEveryRecordOfTheCombinationOnly) {
    add(Shortcut(kCodeK, kCommand), "first");
    add(Shortcut(kCodeJ, kCommand), "other");
    add(Shortcut(kCodeK, kCommand), "second");
    add(Shortcut(kCodeK, kControl), "otherModifiers");
    table.unregisterShortcut(Shortcut(kCodeK, kCommand));
    // Ids 1 and 3 shared K with Command and both go. Id 2 differs in its key and id 4 in its
    // modifiers, so both stay.
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{2, 4}));
    EXPECT_EQ(registrar.registeredWithSystem().size(), 2u);
    EXPECT_FALSE(registrar.idOf(kCodeK, kCommand));
}

TEST_F(HotKeys, SwitchingOffKeepsRecordsAndSwitchingOnRegistersThemUnderTheirOldIds) {
    add(Shortcut(kCodeK, kCommand), "k");
    add(Shortcut(kCodeJ, kCommand), "j");
    table.setEnabled(false);
    EXPECT_TRUE(registrar.registeredWithSystem().empty());
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_FALSE(registrar.press(kCodeK, kCommand));
    table.setEnabled(true);
    // The old id is what ties a system event to its record, so registering again must not draw a
    // new one.
    EXPECT_EQ(registrar.idOf(kCodeK, kCommand), 1u);
    EXPECT_EQ(registrar.idOf(kCodeJ, kCommand), 2u);
    EXPECT_TRUE(registrar.press(kCodeK, kCommand));
    EXPECT_EQ(fired, std::vector<QString>{"k down"});
}

TEST_F(HotKeys, WritingTheCurrentEnabledValueDoesNotRunTheModeSwitch) {
    add(Shortcut(kCodeK, kCommand), "k");
    table.setEnabled(false);
    registrar.refuse(kCodeK, kCommand);
    table.setEnabled(true); // refused: the record waits off the system
    registrar.accept(kCodeK, kCommand);
    // Baseline for the next call: the record is off the system and would now be accepted, so any
    // run of the mode switch would raise this sum.
    const int calls = registrar.registerCalls() + registrar.unregisterCalls();
    table.setEnabled(true); // a mode switch would register it now
    EXPECT_EQ(registrar.registerCalls() + registrar.unregisterCalls(), calls);
    EXPECT_FALSE(registrar.idOf(kCodeK, kCommand));
}

// Until the first registration there is no event handler and nothing to move on or off the system,
// so mode changes are only remembered. The menu state is still followed, as isMenuOpen shows.
TEST_F(HotKeys, BeforeAnyRegistrationModeChangesTouchNothing) {
    table.startObservingMenuTracking();
    table.setEnabled(false);
    registrar.beginMenuTracking();
    EXPECT_TRUE(table.isMenuOpen());
    EXPECT_FALSE(registrar.sinkInstalled());
    EXPECT_EQ(registrar.unregisterCalls(), 0);
    // The first registration installs the handler and applies the current mode.
    add(Shortcut(kCodeK, kCommand), "k");
    EXPECT_TRUE(registrar.sinkInstalled());
    // Hot keys were switched off beforehand, so the new record is kept in the table without being
    // given to the system.
    EXPECT_TRUE(registrar.registeredWithSystem().empty());
    EXPECT_FALSE(registrar.deliversHotKeys());
}

TEST_F(HotKeys, AFailedHandlerInstallIsRetriedByTheNextRegistration) {
    // Only one installation fails. K's record is kept all the same, and once J's registration has
    // installed the handler, K answers too without being added again.
    registrar.failNextInstall();
    add(Shortcut(kCodeK, kCommand), "k");
    EXPECT_FALSE(registrar.sinkInstalled());
    EXPECT_FALSE(registrar.press(kCodeK, kCommand));
    add(Shortcut(kCodeJ, kCommand), "j");
    EXPECT_TRUE(registrar.sinkInstalled());
    EXPECT_TRUE(registrar.press(kCodeK, kCommand));
}

TEST_F(HotKeys, WhileAMenuIsOpenRegisteredCombinationsAreTakenFromItsKeys) {
    add(Shortcut(kCodeK, kCommand), "k");
    table.startObservingMenuTracking();
    registrar.beginMenuTracking();
    EXPECT_TRUE(registrar.registeredWithSystem().empty()); // handed back to the system
    EXPECT_TRUE(registrar.deliversRawKeys());
    EXPECT_FALSE(registrar.deliversHotKeys());

    // `consumed` is the answer given for the raw key: true means that the table took it, false
    // that it goes on to the menu.
    struct Case {
        RawKeyEvent event;
        bool consumed;
    };
    // Modifiers are reduced to the known ones before matching, so Command with 0x400 and 0x1 added
    // still equals plain Command. The key alone isn't enough: K with Control is left to the menu.
    const Case cases[] = {
        {{kCodeK, kCommand, KeyEventPhase::Down}, true},
        {{kCodeK, kCommand | 0x400 /* caps lock */ | 0x1 /* other bit */, KeyEventPhase::Up}, true},
        {{kCodeJ, kCommand, KeyEventPhase::Down}, false}, // not registered: the menu gets it
        {{kCodeK, kControl, KeyEventPhase::Down}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registrar.typeIntoMenu(c.event), c.consumed) << c.event.keyCode;
    // Two of the four events matched, one for each phase, so exactly these two callbacks ran.
    EXPECT_EQ(fired, (std::vector<QString>{"k down", "k up"}));

    registrar.endMenuTracking();
    EXPECT_EQ(registrar.idOf(kCodeK, kCommand), 1u);
    EXPECT_FALSE(registrar.deliversRawKeys());
    // With the menu closed the system delivers K as a hot key again; taking raw keys as well would
    // fire it twice.
    EXPECT_FALSE(registrar.typeIntoMenu({kCodeK, kCommand, KeyEventPhase::Down}));
}

TEST_F(HotKeys, ARefusedReRegistrationKeepsTheRecordForTheNextSwitch) {
    add(Shortcut(kCodeK, kCommand), "k");
    table.setEnabled(false);
    registrar.refuse(kCodeK, kCommand);
    table.setEnabled(true);
    EXPECT_TRUE(lastLogLine().endsWith(QString::fromUtf8("Error registering hotkey Super+K: -9878")));
    // Fatal on purpose, because front() on an empty list would be undefined.
    ASSERT_EQ(table.hotKeys().size(), 1u);
    EXPECT_FALSE(table.hotKeys().front().isRegisteredWithSystem);
    registrar.accept(kCodeK, kCommand);
    // The table is already switched on, and writing the same value does nothing, so it has to go
    // off and on again for the record to be retried.
    table.setEnabled(false);
    table.setEnabled(true);
    EXPECT_EQ(registrar.idOf(kCodeK, kCommand), 1u);
    EXPECT_TRUE(registrar.press(kCodeK, kCommand));
    EXPECT_EQ(fired, std::vector<QString>{"k down"});
}

TEST_F(HotKeys, ACallbackMayUnregisterItsOwnCombination) {
    table.registerShortcut(
        Shortcut(kCodeK, kCommand),
        [this](const Shortcut& s) {
            // The record is gone after this line, yet the callback goes on and uses its captured
            // `this`. The callable therefore has to stay alive until it returns, even though the
            // table has dropped the record.
            table.unregisterShortcut(s);
            fired.push_back("gone");
        },
        nullptr);
    EXPECT_TRUE(registrar.press(kCodeK, kCommand));
    EXPECT_EQ(fired, std::vector<QString>{"gone"});
    EXPECT_TRUE(table.hotKeys().empty());
}

TEST_F(HotKeys, SystemShortcutsAreTheEnabledEntriesNormalised) {
    EXPECT_TRUE(table.systemShortcuts().empty());
    // The disabled entry is left out and 0x400 is stripped from the first, which makes it equal to
    // the third. Both are returned: duplicates aren't merged.
    registrar.setSystemHotKeys(
        std::vector<SystemHotKey>{{true, 49, 0x100 | 0x400}, {false, 48, 0x100}, {true, 49, 0x100}});
    EXPECT_EQ(table.systemShortcuts(), (std::vector<Shortcut>{Shortcut(49, 0x100), Shortcut(49, 0x100)}));
}

TEST_F(HotKeys, ARefusalIsRememberedUntilTheCombinationIsTaken) {
    registrar.refuse(kCodeJ, kCommand);
    add(Shortcut(kCodeJ, kCommand), "a");
    EXPECT_EQ(table.refusal(Shortcut(kCodeJ, kCommand)), HotKeyStatus::Conflict);
    EXPECT_EQ(table.refusal(Shortcut(kCodeJ, kControl)), std::nullopt); // another combination

    // The holder lets go: the next attempt takes it and the refusal is forgotten.
    registrar.accept(kCodeJ, kCommand);
    EXPECT_TRUE(add(Shortcut(kCodeJ, kCommand), "b").isRegistered());
    EXPECT_EQ(table.refusal(Shortcut(kCodeJ, kCommand)), std::nullopt);

    // Handed back while hot keys are off, refused when they come back on: refused again.
    table.setEnabled(false);
    // The status is given explicitly so that this refusal can't be mistaken for the earlier one,
    // which was a Conflict.
    registrar.refuse(kCodeJ, kCommand, HotKeyStatus::Unsupported);
    table.setEnabled(true);
    EXPECT_EQ(table.refusal(Shortcut(kCodeJ, kCommand)), HotKeyStatus::Unsupported);
}

TEST_F(HotKeys, ADesktopThatAnswersLaterIsHeardByEveryObserverAndChangesTheRefusal) {
    add(Shortcut(kCodeJ, kCommand), "a");
    add(Shortcut(kCodeK, kCommand), "b");
    int first = 0, second = 0;
    const int firstToken = table.observeDesktopAnswers([&] { ++first; });
    table.observeDesktopAnswers([&] { ++second; });
    // A registration that has no answer yet counts as not refused.
    EXPECT_EQ(table.refusal(Shortcut(kCodeJ, kCommand)), std::nullopt); // no answer yet

    // The list names the combinations the desktop turned down: J is in it, K is not.
    registrar.answerFromDesktop({{kCodeJ, kCommand}});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(table.refusal(Shortcut(kCodeJ, kCommand)), HotKeyStatus::Conflict);
    EXPECT_EQ(table.refusal(Shortcut(kCodeK, kCommand)), std::nullopt);

    table.removeDesktopAnswerObserver(firstToken);
    // An empty answer replaces the earlier one, so J's refusal is lifted. The removed observer
    // stays at 1 while the other reaches 2.
    registrar.answerFromDesktop({});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(table.refusal(Shortcut(kCodeJ, kCommand)), std::nullopt);
}
