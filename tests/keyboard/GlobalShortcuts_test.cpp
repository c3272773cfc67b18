/*
 * Runs NamedShortcuts against a simulated registrar and a defaults file in a temporary directory.
 * A typical test stores a combination under a name, attaches handlers, presses the keys on the
 * registrar and reads back what the handlers recorded. Results are checked at several levels: the
 * stored value, the layer's own set of registered shortcuts, the registrar's ids and the change
 * notification. Some tests go around the layer, writing to the defaults or the hot key table
 * directly, to pin down which state it reads afresh.
 */
#include "TestKeys.h"
#include "core/DiagnosticStores.h"
#include "core/UserDefaults.h"
#include "core_kit/NotificationCenter.h"
#include "keyboard/HotKeyTable.h"
#include "keyboard/NamedShortcuts.h"
#include "platform/sim/SimHotKeyRegistrar.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using GlobalShortcuts::Name;
using GlobalShortcuts::Shortcut;

namespace {

const Shortcut cmdK(kCodeK, kCommand), cmdJ(kCodeJ, kCommand);

// Declaration order matters here: `hotKeys` is built on `registrar`, and `named` on the three
// objects before it. The observer comes last, so it is destroyed first and can't append to
// `announced` after that vector is gone.
struct Named : ::testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    NotificationCenter notifications;
    SimHotKeyRegistrar registrar;
    HotKeyTable hotKeys{registrar};
    NamedShortcuts named{hotKeys, defaults, notifications};
    std::vector<QString> ran;
    std::vector<Name> announced;
    ScopedObserver observer{
        notifications, GlobalShortcuts::shortcutByNameDidChange,
        [this](const Notification& n) { announced.push_back(n.userInfo.value("name").value<Name>()); }};

    // The tag is captured by value, so the action stays valid after the caller's temporary string
    // is gone. Actions of different names share `ran`, which makes the order across names visible.
    NamedShortcuts::Action record(const QString& tag) {
        return [this, tag] { ran.push_back(tag); };
    }
    // Passes on the registrar's answer, which is false once the combination is no longer
    // registered.
    bool press(const Shortcut& s) {
        return registrar.press(std::uint32_t(s.carbonKeyCode), std::uint32_t(s.carbonModifiers));
    }
};

} // namespace

TEST_F(Named, StoringWritesTheJsonRegistersAndAnnouncesTheName) {
    const Name name("trigger.A");
    EXPECT_EQ(named.storeShortcut(cmdK, name), HotKeyStatus::Registered);
    // The storage key is the prefix "GlobalShortcuts_" followed by the name's raw text. The value
    // is JSON kept as a string, not a JSON object; 256 is 0x100, the Command bit.
    EXPECT_EQ(defaults.stringValue("GlobalShortcuts_trigger.A"),
              R"({"carbonKeyCode":40,"carbonModifiers":256})");
    EXPECT_TRUE(named.registeredShortcuts().contains(cmdK));
    EXPECT_TRUE(registrar.idOf(kCodeK, kCommand));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].rawValue, "trigger.A");
    EXPECT_TRUE(registrar.observesMenuTracking());
}

TEST_F(Named, AnotherCombinationReplacesTheOldAndTheSameOneIsRegisteredAfresh) {
    const Name name("n");
    named.storeShortcut(cmdK, name);
    named.storeShortcut(cmdJ, name);
    EXPECT_FALSE(registrar.idOf(kCodeK, kCommand));
    EXPECT_FALSE(named.registeredShortcuts().contains(cmdK));
    // The combination looks the same before and after the third store, so only a changed id proves
    // that it was registered again. The assertion that follows keeps the comparison from passing
    // merely because no id was there at first.
    const auto firstId = registrar.idOf(kCodeJ, kCommand);
    ASSERT_TRUE(firstId);
    named.storeShortcut(cmdJ, name);
    EXPECT_NE(registrar.idOf(kCodeJ, kCommand), firstId);
    // One announcement per successful store, including the third, which wrote the value already
    // there.
    EXPECT_EQ(announced.size(), 3u);
}

TEST_F(Named, ARefusedCombinationKeepsThePreviousBinding) {
    const Name name("n");
    named.storeShortcut(cmdK, name);
    named.onKeyDown(name, record("n"));
    // Drops the announcement of the first store, so that an empty list below speaks for the
    // refused one alone.
    announced.clear();
    registrar.refuse(kCodeJ, kCommand);
    EXPECT_EQ(named.storeShortcut(cmdJ, name), HotKeyStatus::Conflict);
    EXPECT_EQ(named.storedShortcut(name), cmdK);
    EXPECT_FALSE(named.registeredShortcuts().contains(cmdJ));
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(DiagnosticLogStore::shared().lines(1).last().endsWith(
        QString::fromUtf8("Error registering hotkey Super+J: -9878")));
    // After the refusal the old combination must still reach its action, not just remain in the
    // defaults.
    EXPECT_TRUE(press(cmdK));
    EXPECT_EQ(ran, std::vector<QString>{"n"});
}

TEST_F(Named, ARefusedCombinationIsNeverCountedAsRegistered) {
    const Name name("n");
    named.storeShortcut(cmdK, name);
    // Goes straight to the table, so the call doesn't pass through `named`.
    hotKeys.unregisterShortcut(cmdK); // as if the system lost it
    named.disable({name});
    registrar.refuse(kCodeK, kCommand);
    // Adding a handler also tries to register the stored combination and returns the outcome of
    // that attempt. A refusal here must leave no trace in the registered set, or the second
    // onKeyDown below would have no reason to try again.
    EXPECT_EQ(named.onKeyDown(name, record("n")), HotKeyStatus::Conflict);
    EXPECT_FALSE(named.registeredShortcuts().contains(cmdK));
    EXPECT_FALSE(named.isEnabled(name));
    registrar.accept(kCodeK, kCommand);
    EXPECT_EQ(named.onKeyDown(name, record("n")), HotKeyStatus::Registered); // tried again
    EXPECT_TRUE(named.isEnabled(name));

    const Name fresh("fresh");
    registrar.refuse(kCodeJ, kCommand);
    EXPECT_EQ(named.storeShortcut(cmdJ, fresh), HotKeyStatus::Conflict);
    // With no earlier binding to fall back on, a refused store leaves the name without a value.
    EXPECT_FALSE(named.storedShortcut(fresh));
}

TEST_F(Named, UnreadableOrClearedValuesReadAsNoShortcut) {
    // The "object" entry has both members right and is still rejected, because the value has to be
    // JSON text. `false` is also what clearing a name with a default writes.
    const std::pair<const char*, QJsonValue> values[] = {
        {"false", QJsonValue(false)},
        {"text", QJsonValue("not json")},
        {"partial", QJsonValue(R"({"carbonKeyCode":40})")},
        {"number", QJsonValue(12)},
        {"object", QJsonValue(QJsonObject{{"carbonKeyCode", 40}, {"carbonModifiers", 256}})},
    };
    for (const auto& [raw, value] : values) {
        const Name name(raw);
        defaults.set(name.storageKey(), value);
        EXPECT_FALSE(named.storedShortcut(name)) << raw;
        // The returned status is optional: it is empty when the name has no readable shortcut,
        // since no registration is attempted.
        EXPECT_FALSE(named.onKeyDown(name, record(raw))) << raw;
    }
    EXPECT_TRUE(registrar.registeredWithSystem().empty());
    EXPECT_FALSE(named.storedShortcut(Name("never stored")));
}

TEST_F(Named, NamesSharingACombinationKeepItWhileEitherNeedsIt) {
    const Name a("a"), b("b");
    named.storeShortcut(cmdK, a);
    named.storeShortcut(cmdK, b);
    named.onKeyDown(a, record("a"));
    named.onKeyDown(b, record("b"));
    // The combination is shared, so one press runs the handlers of both names.
    press(cmdK);
    EXPECT_EQ(ran, (std::vector<QString>{"a", "b"}));

    named.removeHandlers(a); // b still has actions for ⌘K
    EXPECT_TRUE(named.registeredShortcuts().contains(cmdK));
    ran.clear();
    EXPECT_TRUE(press(cmdK));
    EXPECT_EQ(ran, std::vector<QString>{"b"});
    EXPECT_EQ(named.storedShortcut(a), cmdK); // the setting stays

    // Gives `a` a handler again, so that both names need the combination at the moment `a` is
    // cleared.
    named.onKeyDown(a, record("a"));
    EXPECT_TRUE(named.setShortcut(std::nullopt, a)); // clearing a leaves b working
    // A name without a default loses its key entirely when cleared; one with a default keeps
    // `false` there instead.
    EXPECT_FALSE(defaults.contains("GlobalShortcuts_a"));
    ran.clear();
    EXPECT_TRUE(press(cmdK));
    EXPECT_EQ(ran, std::vector<QString>{"b"});

    named.setShortcut(std::nullopt, b); // the last one needing it
    EXPECT_FALSE(registrar.idOf(kCodeK, kCommand));
    EXPECT_TRUE(named.registeredShortcuts().empty());
}

TEST_F(Named, AMovedCombinationFreesTheOldOneOnlyWhenNoOtherNameNeedsIt) {
    const Name a("a"), b("b");
    named.storeShortcut(cmdK, a);
    named.storeShortcut(cmdK, b);
    named.onKeyDown(b, record("b"));
    // `a` moves to J, but K must stay registered because `b` still stores it and has a handler for
    // it.
    named.storeShortcut(cmdJ, a);
    EXPECT_TRUE(press(cmdK));
    EXPECT_EQ(ran, std::vector<QString>{"b"});
}

TEST_F(Named, DispatchReadsTheStoredValueOnEveryPress) {
    const Name a("a"), b("b");
    named.storeShortcut(cmdK, a);
    named.storeShortcut(cmdJ, b);
    named.onKeyDown(a, record("a"));
    named.onKeyDown(b, record("b"));
    // Both names now store J while K and J are both still registered. Pressing J therefore runs
    // "a" and "b", and pressing K matches no stored value and runs nothing.
    defaults.set(a.storageKey(), cmdJ.toJsonText()); // changed behind the layer's back
    press(cmdJ);
    press(cmdK);
    EXPECT_EQ(ran, (std::vector<QString>{"a", "b"}));
}

TEST_F(Named, ActionsRunInOrderTwiceWhenAddedTwiceAndNotWhilePaused) {
    const Name name("n");
    named.storeShortcut(cmdK, name);
    named.onKeyDown(name, record("first"));
    named.onKeyDown(name, record("second"));
    // Handlers aren't deduplicated: the same tag is added a second time and runs a second time, in
    // the order of adding.
    named.onKeyDown(name, record("first"));
    named.onKeyUp(name, record("up"));
    press(cmdK);
    registrar.release(kCodeK, kCommand);
    EXPECT_EQ(ran, (std::vector<QString>{"first", "second", "first", "up"}));
    ran.clear();
    named.setPaused(true);
    press(cmdK);
    EXPECT_TRUE(ran.empty());
}

TEST_F(Named, AnActionMayRemoveItsOwnHandlers) {
    const Name name("n");
    named.storeShortcut(cmdK, name);
    // Removing the handlers in the middle of a press doesn't cut that press short, so "second"
    // still runs. The removal shows at the next press, which finds the combination unregistered
    // and returns false.
    named.onKeyDown(name, [&] {
        named.removeHandlers(name);
        ran.push_back("once");
    });
    named.onKeyDown(name, record("second"));
    press(cmdK);
    EXPECT_FALSE(press(cmdK));
    EXPECT_EQ(ran, (std::vector<QString>{"once", "second"}));
}

TEST_F(Named, EventSubscriptionsKeepTheCombinationAndSeeBothPhases) {
    const Name name("n");
    named.storeShortcut(cmdK, name);
    std::vector<GlobalShortcuts::EventType> events;
    const QUuid token =
        named.subscribeEvents(name, [&](GlobalShortcuts::EventType e) { events.push_back(e); });
    named.onKeyDown(name, record("action"));
    // Removes the key-down action but not the subscription, which has its own token and lifetime.
    named.removeHandlers(name); // the subscription still needs ⌘K
    press(cmdK);
    registrar.release(kCodeK, kCommand);
    EXPECT_EQ(events, (std::vector{GlobalShortcuts::EventType::KeyDown, GlobalShortcuts::EventType::KeyUp}));
    // With the action already gone, this was the last user of the combination, so ending it also
    // releases the registration.
    named.unsubscribeEvents(token);
    EXPECT_FALSE(registrar.idOf(kCodeK, kCommand));
}

TEST_F(Named, DefaultsAreSeededOnceAndAClearedDefaultStaysCleared) {
    const Name name = named.makeName("withDefault", cmdK);
    EXPECT_EQ(named.storedShortcut(name), cmdK);
    named.setShortcut(std::nullopt, name);
    // The stored `false` marks a deliberate clearing. If the key were removed instead, the next
    // makeName would find nothing stored and seed the default again.
    EXPECT_EQ(defaults.boolValue("GlobalShortcuts_withDefault"), false);
    named.makeName("withDefault", cmdK);
    EXPECT_FALSE(named.storedShortcut(name));
    // Reset puts the default back even over the `false` marker, unlike makeName.
    named.reset({name});
    EXPECT_EQ(named.storedShortcut(name), cmdK);
}

TEST_F(Named, NamesCompareByTextAndIsEnabledFollowsTheSwitch) {
    // The default takes no part in equality, so a name can be looked up without knowing its
    // default.
    EXPECT_EQ(Name("x", cmdK), Name("x"));
    EXPECT_NE(Name("x"), Name("y"));
    const Name name("n");
    named.storeShortcut(cmdK, name);
    EXPECT_TRUE(named.isEnabled(name));
    hotKeys.setEnabled(false);
    EXPECT_FALSE(named.isEnabled(name));
}
