/*
 * Runs mappings through the action dispatcher and checks what a run leaves behind: the returned
 * error, the trace lines, the feedback notification and the simulated effects. A table of cases
 * covers one-shot runs, from blocked ones to runs replaced by a per-application override, and
 * separate tests cover stubs, wheel writes answered late and modifier holds. The tests set the
 * fixture's master switch, overrides and frontmost application, register or reload mappings, and
 * then fire them by id. A hold is started instead, and it is ended by calling the function that
 * the start returned.
 */
#include "DispatcherFixture.h"

#include "platform/Platform.h"
#include "platform/sim/SimMediaKeyPoster.h"
#include "platform/sim/SimWorkspace.h"

#include <QFile>

using namespace velmora;
using namespace velmora::test;

namespace {

// Looks the poster up on every call instead of keeping a reference, so it follows whatever
// platform is current at that moment.
SimMediaKeyPoster& mediaKeys() {
    // The cast is unchecked, so the current platform must be one whose poster is the simulated
    // kind.
    return static_cast<SimMediaKeyPoster&>(*Platform::current().mediaKeyPoster);
}

// The override cases store their rows for this application and then make it, or the other one,
// frontmost. The id also appears literally in expected traces such as "app=com.example.A", so the
// two must change together.
const QString appA = QStringLiteral("com.example.A");
const QString appB = QStringLiteral("com.example.B");
// Expected traces spell this id out as "mapping=m|mouse|D1" or "device=D1", so a new value here
// means new trace texts too.
const QString device = QStringLiteral("D1");

// What one run must leave behind. An empty error or title is an expectation in itself: the run
// must report no error, or must send no notification.
struct Expectation {
    std::optional<ActionError::Code> error;
    QStringList traces;                   // "%ID%" stands for the mapping id; each must appear
    std::optional<QString> feedbackTitle; // nothing: no notification
};

// One row of the table. The arrange function runs inside the test body on the live fixture and
// returns the id to fire, which need not belong to a registered mapping.
struct ExecutionCase {
    // Becomes part of the generated test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<QUuid(DispatcherFixture&)> arrange;
    Expectation expected;
};

class ExecutionPaths : public DispatcherFixture, public ::testing::WithParamInterface<ExecutionCase> {
protected:
    // The failure switch sits on the platform's poster and not in the fixture, so it is cleared
    // after each case; otherwise a case that sets it could make later key posts fail as well.
    // TearDown also runs when an ASSERT has ended the test body early.
    void TearDown() override { mediaKeys().failDown = false; }
};

// Registers the row directly with the dispatcher, with no store or device loading involved. The
// row must already have its id, because the optional is dereferenced unchecked.
QUuid registered(DispatcherFixture& f, ActionMapping row) {
    f.dispatcher->registerMapping(row);
    return *row.id;
}

// A desktop entry of an installed application, stored by its file as the application picker does.
QString existingAppPath(DispatcherFixture& f) {
    // The file lies in the fixture's own directory and is closed when the QFile goes out of scope
    // on return, so its content is written before anyone uses the path. Its Exec is /bin/true, so
    // a launch would end at once without effect.
    const QString path = f.dir.path() + QStringLiteral("/Notes.desktop");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=Notes\nExec=/bin/true %U\n");
    return path;
}

// The parameters come in the opposite order to the placeholders: the name fills %1 and the path
// %2. Nothing is escaped, so neither may contain a quote or a backslash.
QString openAppJson(const QString& path, const QString& name) {
    return QStringLiteral(R"({"appName":"%1","appPath":"%2"})").arg(name, path);
}

} // namespace

// The order matters: arrange creates the id, the run uses it, and only then can %ID% in the
// expected lines be replaced by that id's text.
TEST_P(ExecutionPaths, TraceAndFeedbackFollowTheRun) {
    const ExecutionCase c = GetParam();
    const QUuid id = c.arrange(*this);
    const TaskOutcome outcome = run(id);
    EXPECT_TRUE(outcome.finished);
    // Both sides are optionals, so this also fails when a case expects no error and the run
    // reports one.
    EXPECT_EQ(outcome.actionErrorCode(), c.expected.error);
    // Taken by value because the placeholder is replaced in place, while the case itself is const.
    for (QString line : c.expected.traces) {
        line.replace(QStringLiteral("%ID%"), mappingIDText(id));
        EXPECT_TRUE(traced(line)) << line.toStdString();
    }
    if (c.expected.feedbackTitle) {
        // An ASSERT and not an EXPECT, since the next lines index the first notification and must
        // not run on an empty list.
        ASSERT_EQ(feedback.size(), 1u);
        EXPECT_EQ(feedback[0].value(QStringLiteral("title")).toString(), *c.expected.feedbackTitle);
        EXPECT_FALSE(feedback[0].value(QStringLiteral("icon")).toString().isEmpty());
    } else {
        EXPECT_TRUE(feedback.empty());
    }
}

// Being blocked is not the same as failing. With the switch off, an action that is not valid now
// or a wheel toggle without a device, the run is traced as blocked but reports no error. An
// unknown mapping and a stateful action are traced as blocked too, yet report invalidAction.
INSTANTIATE_TEST_SUITE_P(
    Dispatcher, ExecutionPaths,
    ::testing::Values(
        ExecutionCase{"masterSwitchOff",
                      [](DispatcherFixture& f) {
                          // The mapping is registered while the switch is already off, so the
                          // expected reason feature_disabled, and not mapping_not_found, shows
                          // that the switch decides the outcome.
                          f.master.setOn(false);
                          return registered(f, f.mouseMapping(clickJson(3)));
                      },
                      {std::nullopt,
                       {QStringLiteral("execute_blocked id=%ID% reason=feature_disabled")},
                       std::nullopt}},
        ExecutionCase{"mappingNotFound",
                      [](DispatcherFixture&) { return QUuid::createUuid(); },
                      {ActionError::Code::invalidAction,
                       {QStringLiteral("execute_blocked id=%ID% reason=mapping_not_found")},
                       std::nullopt}},
        ExecutionCase{"actionNotValidNow",
                      [](DispatcherFixture& f) {
                          // The kind is known and the JSON is well formed; only the empty path
                          // makes the action unusable. The mapping has no device, which the trace
                          // shows as "-" in the device's place.
                          return registered(
                              f, f.mouseMapping(clickJson(3), std::nullopt, QStringLiteral("openApplication"),
                                                openAppJson(QString(), QStringLiteral("Gone"))));
                      },
                      {std::nullopt,
                       {QStringLiteral("execute_blocked id=%ID% reason=action_invalid mapping=m|mouse|-")},
                       std::nullopt}},
        ExecutionCase{
            "success",
            [](DispatcherFixture& f) { return registered(f, f.mouseMapping(clickJson(3), device)); },
            {std::nullopt,
             {QStringLiteral("execute_start id=%ID% action=MediaControlAction mapping=m|mouse|D1"),
              QStringLiteral("execute_done id=%ID% action=MediaControlAction")},
             QStringLiteral("Play/Pause")}},
        ExecutionCase{"actionThrows",
                      [](DispatcherFixture& f) {
                          // Makes the simulated key press fail, so the run gets past every check
                          // and breaks in the action itself. That is why both a start and a failed
                          // trace are expected, and no feedback.
                          mediaKeys().failDown = true;
                          return registered(f, f.mouseMapping(clickJson(3)));
                      },
                      {ActionError::Code::invalidAction,
                       {QStringLiteral("execute_start id=%ID%"),
                        QStringLiteral("execute_failed id=%ID% action=MediaControlAction error=")},
                       std::nullopt}},
        ExecutionCase{"holdRunAsOneShot",
                      [](DispatcherFixture& f) {
                          // A hold needs a begin and an end, which a single run cannot give it. It
                          // is refused before any start trace is due; the ModifierHolds tests
                          // below show the way a hold is really started.
                          return registered(f, f.mouseMapping(holdJson(3), device,
                                                              QStringLiteral("modifierHold"),
                                                              QStringLiteral(R"({"modifier":"option"})")));
                      },
                      {ActionError::Code::invalidAction,
                       {QStringLiteral("execute_blocked id=%ID% reason=stateful_action")},
                       std::nullopt}},
        ExecutionCase{"overrideHit",
                      [](DispatcherFixture& f) {
                          // The override matches on device, application and trigger together, so
                          // all three agree with the mapping registered below. The mapping's own
                          // action is media control; that "Open Notes" is announced proves the
                          // override ran in its place.
                          f.storeOverride(device, appA, clickJson(3), QStringLiteral("openApplication"),
                                          openAppJson(existingAppPath(f), QStringLiteral("Notes")));
                          // Loaded after the row is stored and before the run, so that the
                          // dispatcher resolves against the new row.
                          f.overrides.load();
                          f.frontmost = appA;
                          return registered(f, f.mouseMapping(clickJson(3), device));
                      },
                      {std::nullopt,
                       {QStringLiteral("override_hit id=%ID% app=com.example.A actionType=openApplication"),
                        QStringLiteral("execute_start id=%ID% action=OpenApplicationAction "
                                       "mapping=override:com.example.A|openApplication")},
                       QStringLiteral("Open Notes")}},
        // The stored trigger's keys in another order than the override's: they still name one gesture.
        ExecutionCase{"overrideOfATriggerStoredInAnotherKeyOrder",
                      [](DispatcherFixture& f) {
                          f.storeOverride(device, appA, clickJson(3), QStringLiteral("openApplication"),
                                          openAppJson(existingAppPath(f), QStringLiteral("Notes")));
                          f.overrides.load();
                          f.frontmost = appA;
                          // Has to describe the same gesture as clickJson(3) in the override
                          // above: button 3, one click, no modifiers. If that helper's gesture
                          // changes, this text must change with it, or the override no longer
                          // matches for a reason other than key order.
                          return registered(
                              f,
                              f.mouseMapping(QStringLiteral(R"({"gestureType":{"type":"click","modifiers":0,)"
                                                            R"("clickCount":1,"button":3}})"),
                                             device));
                      },
                      {std::nullopt,
                       {QStringLiteral("override_hit id=%ID% app=com.example.A actionType=openApplication")},
                       QStringLiteral("Open Notes")}},
        ExecutionCase{"overrideOfAnotherApplication",
                      [](DispatcherFixture& f) {
                          f.storeOverride(device, appA, clickJson(3), QStringLiteral("openApplication"),
                                          openAppJson(existingAppPath(f), QStringLiteral("Notes")));
                          f.overrides.load();
                          // The override belongs to appA, so with appB in front the mapping's own
                          // action runs, and the start trace names the mapping instead of an
                          // override.
                          f.frontmost = appB;
                          return registered(f, f.mouseMapping(clickJson(3), device));
                      },
                      {std::nullopt,
                       {QStringLiteral("execute_start id=%ID% action=MediaControlAction mapping=m|mouse|D1")},
                       QStringLiteral("Play/Pause")}},
        ExecutionCase{"unknownOverrideKind",
                      [](DispatcherFixture& f) {
                          // The override matches, but its kind is not one the dispatcher knows.
                          // The run is not lost: it traces override_invalid and goes on with the
                          // mapping's own action.
                          f.storeOverride(device, appA, clickJson(3), QStringLiteral("teleport"),
                                          QStringLiteral("{}"));
                          f.overrides.load();
                          f.frontmost = appA;
                          return registered(f, f.mouseMapping(clickJson(3), device));
                      },
                      {std::nullopt,
                       {QStringLiteral("override_invalid id=%ID% actionType=teleport"),
                        QStringLiteral("execute_start id=%ID% action=MediaControlAction mapping=m|mouse|D1")},
                       QStringLiteral("Play/Pause")}},
        ExecutionCase{"undecodableOverride",
                      [](DispatcherFixture& f) {
                          // Here the kind is known and the payload is the broken part, a JSON
                          // object that is never closed. The outcome is the same fallback to the
                          // mapping's own action.
                          f.storeOverride(device, appA, clickJson(3), QStringLiteral("mediaControl"),
                                          QStringLiteral("{"));
                          f.overrides.load();
                          f.frontmost = appA;
                          return registered(f, f.mouseMapping(clickJson(3), device));
                      },
                      {std::nullopt,
                       {QStringLiteral("override_invalid id=%ID% actionType=mediaControl")},
                       QStringLiteral("Play/Pause")}},
        ExecutionCase{
            "wheelModeWithoutDevice",
            [](DispatcherFixture& f) {
                // Neither the mapping nor the empty payload names a mouse, so there is nothing to
                // toggle.
                return registered(f, f.mouseMapping(clickJson(3), std::nullopt,
                                                    QStringLiteral("scrollWheelMode"), QStringLiteral("{}")));
            },
            {std::nullopt, {QStringLiteral("execute_blocked id=%ID% reason=wheel_no_device")}, std::nullopt}},
        ExecutionCase{"wheelModeOfTheMappingsDevice",
                      [](DispatcherFixture& f) {
                          // The payload names no target, so the toggle falls back to the mapping's
                          // own device, D1.
                          return registered(f, f.mouseMapping(clickJson(3), device,
                                                              QStringLiteral("scrollWheelMode"),
                                                              QStringLiteral("{}")));
                      },
                      {std::nullopt,
                       {QStringLiteral("execute_done id=%ID% action=ScrollWheelModeAction device=D1")},
                       QStringLiteral("Toggle Scroll Wheel Mode")}},
        ExecutionCase{"wheelModeOfItsTarget",
                      [](DispatcherFixture& f) {
                          // A target in the payload takes precedence over the mapping's device:
                          // the mapping is on D1, yet the done trace names T9.
                          return registered(f, f.mouseMapping(clickJson(3), device,
                                                              QStringLiteral("scrollWheelMode"),
                                                              QStringLiteral(R"({"targetDeviceID":"T9"})")));
                      },
                      {std::nullopt,
                       {QStringLiteral("execute_done id=%ID% action=ScrollWheelModeAction device=T9")},
                       QStringLiteral("Toggle Scroll Wheel Mode")}},
        // A target that is not connected fails the run: no done trace, no feedback.
        ExecutionCase{"wheelModeOfADisconnectedTarget",
                      [](DispatcherFixture& f) {
                          // The dispatcher does not fall back to D1 when the named target is
                          // missing. Unlike the wheel case without a device, this one reports an
                          // error.
                          return registered(
                              f, f.mouseMapping(clickJson(3), device, QStringLiteral("scrollWheelMode"),
                                                QStringLiteral(R"({"targetDeviceID":"gone-device"})")));
                      },
                      {ActionError::Code::invalidAction,
                       {QStringLiteral("execute_failed id=%ID% action=ScrollWheelModeAction error=device not "
                                       "connected gone-device")},
                       std::nullopt}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Compares the whole list of traces, where the table only looks for expected lines, so an
// additional start or done line would fail here.
TEST_F(DispatcherFixture, WithTheMasterSwitchOffExactlyOneTraceAndNothingRuns) {
    const ActionMapping row = mouseMapping(clickJson(3));
    dispatcher->registerMapping(row);
    master.setOn(false);
    // Counted before the click and compared afterwards, so posts the platform's poster may already
    // hold do not matter.
    const std::size_t posted = mediaKeys().posted.size();
    const TaskOutcome outcome = fireClick(*row.id);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(traces(), std::vector<QString>{QStringLiteral("execute_blocked id=") + mappingIDText(*row.id) +
                                             QStringLiteral(" reason=feature_disabled")});
    EXPECT_EQ(mediaKeys().posted.size(), posted);
}

// Application and trigger both match the stored overrides, so only the mapping's missing device
// can keep them out. They toggle the wheel while the mapping does not, so an override applied by
// mistake would show up in the toggled list.
TEST_F(DispatcherFixture, MappingsWithoutADeviceNeverConsultOverrides) {
    storeOverride(QString(), appA, clickJson(3), QStringLiteral("scrollWheelMode"), QStringLiteral("{}"));
    storeOverride(device, appA, clickJson(3), QStringLiteral("scrollWheelMode"), QStringLiteral("{}"));
    overrides.load();
    frontmost = appA;
    const ActionMapping row = mouseMapping(clickJson(3));
    dispatcher->registerMapping(row);
    EXPECT_FALSE(dispatcher->resolveOverride(*row.id));
    run(*row.id);
    EXPECT_TRUE(toggled.empty());
    // The bare prefix covers override_hit as well as override_invalid.
    EXPECT_FALSE(traced(QStringLiteral("override_")));
}

// The start trace is checked along with the empty feedback, since a run that was blocked would
// leave no feedback either.
TEST_F(DispatcherFixture, SpaceSwitchingRunsWithoutFeedback) {
    const ActionMapping row = mouseMapping(clickJson(3), std::nullopt, QStringLiteral("systemSetting"),
                                           QStringLiteral(R"({"settingType":"switchSpaceLeft"})"));
    dispatcher->registerMapping(row);
    run(*row.id);
    EXPECT_TRUE(traced(QStringLiteral("execute_start id=") + mappingIDText(*row.id) +
                       QStringLiteral(" action=SystemSettingAction")));
    EXPECT_TRUE(feedback.empty());
}

TEST_F(DispatcherFixture, AStubRunsNothingOutsideItsApplication) {
    // No mapping is stored for button 5, only an override. Reloading with the mouse connected
    // therefore registers a stub, a handler that exists just so the click reaches the dispatcher
    // in appA.
    storeOverride(device, appA, clickJson(5), QStringLiteral("scrollWheelMode"), QStringLiteral("{}"));
    // Must be set before the reload, which registers the stub for the connected mouse.
    connected = {connectedMouse(device, device)};
    dispatcher->reloadAllMappings();
    const auto stubs = dispatcher->stubIDs();
    ASSERT_EQ(stubs.size(), 1u);
    ASSERT_TRUE(monitor->handlers().find(stubs[0])->isStub);
    frontmost = appB;
    // In another application the stub has nothing to fall back on, and the click ends quietly
    // instead of with an error.
    EXPECT_FALSE(fireClick(stubs[0]).error);
    EXPECT_TRUE(feedback.empty());
    EXPECT_TRUE(toggled.empty());
    frontmost = appA;
    fireClick(stubs[0]);
    // The override's payload names no target, so the toggle goes to the mouse the stub was made
    // for.
    EXPECT_EQ(toggled, std::vector<QString>{device});
}

// "Done" follows the mouse's answer: nothing while the write runs, feedback once it took, a failed run
// (no feedback) when it did not.
TEST_F(DispatcherFixture, TheWheelToggleSaysDoneOnlyOnceTheMouseTookTheMode) {
    const ActionMapping row =
        mouseMapping(clickJson(4), device, QStringLiteral("scrollWheelMode"), QStringLiteral("{}"));
    dispatcher->registerMapping(row);
    // Holds the answers back, so the two runs below leave two writes open. Each later answer
    // settles one of them: the first succeeds and brings the feedback count to 1, the second fails
    // and leaves it at 1.
    wheelWritesAnswerAtOnce = false;
    run(*row.id);
    run(*row.id);
    // The list records requests and not results, so it already has both entries before any answer
    // arrives.
    EXPECT_EQ(toggled, (std::vector<QString>{device, device}));
    EXPECT_TRUE(feedback.empty()) << "before the write's answer";
    answerWheelWrite(true);
    EXPECT_EQ(feedback.size(), 1u);
    answerWheelWrite(false);
    EXPECT_EQ(feedback.size(), 1u);
    EXPECT_TRUE(traced(QStringLiteral("execute_failed id=") + mappingIDText(*row.id)));
}

// --- Modifier holds.

class ModifierHolds : public DispatcherFixture {
protected:
    // The initializer may call the fixture's helpers because the base class is fully constructed
    // before this member.
    ActionMapping hold = mouseMapping(holdJson(3), device, QStringLiteral("modifierHold"),
                                      QStringLiteral(R"({"modifier":"command"})"));
    void SetUp() override { dispatcher->registerMapping(hold); }
    QString id() const { return mappingIDText(*hold.id); }
};

TEST_F(ModifierHolds, BeginDuplicateAndEnd) {
    // The start returns the function that ends the hold, or nothing when the hold is refused. The
    // caller has to keep it and call it to release the modifier.
    const auto end = dispatcher->beginModifierHold(*hold.id, InputRoute::device(device));
    ASSERT_TRUE(end);
    EXPECT_EQ(holds.activeSessionCount(), 1u);
    EXPECT_TRUE(traced(QStringLiteral("modifier_hold_begin id=") + id() +
                       QStringLiteral(" button=3 modifier=command")));
    // The same mapping on the same device is already held, so a second start is refused and the
    // first session goes on.
    EXPECT_FALSE(dispatcher->beginModifierHold(*hold.id, InputRoute::device(device)));
    EXPECT_TRUE(traced(QStringLiteral("modifier_hold_begin_rejected id=") + id() +
                       QStringLiteral(" reason=duplicate")));
    // An unknown route uses the mapping's own device: the same session.
    EXPECT_FALSE(dispatcher->beginModifierHold(*hold.id, InputRoute::unknown()));
    (*end)();
    EXPECT_EQ(holds.activeSessionCount(), 0u);
    EXPECT_TRUE(traced(QStringLiteral("modifier_hold_end id=") + id() +
                       QStringLiteral(" button=3 modifier=command")));
}

// A button can come up after its hold was already released by force. The end function kept from
// the start is then out of date and must neither post a second release nor trace an end.
TEST_F(ModifierHolds, AnEndAfterAForcedReleaseDoesNothing) {
    const auto end = dispatcher->beginModifierHold(*hold.id, InputRoute::device(device));
    ASSERT_TRUE(end);
    holds.forceReleaseAll(QStringLiteral("test"));
    // Taken after the forced release, so that the release's own posts are not counted against the
    // late end.
    const std::size_t posts = modifierPosts.size();
    (*end)();
    EXPECT_EQ(modifierPosts.size(), posts);
    EXPECT_FALSE(traced(QStringLiteral("modifier_hold_end")));
}

TEST_F(ModifierHolds, RefusedWhenUnavailableOrOverriddenByAnotherKind) {
    // An id that was never registered is refused even with the switch on.
    EXPECT_FALSE(dispatcher->beginModifierHold(QUuid::createUuid(), InputRoute::device(device)));
    master.setOn(false);
    EXPECT_FALSE(dispatcher->beginModifierHold(*hold.id, InputRoute::device(device)));
    EXPECT_TRUE(traced(QStringLiteral("modifier_hold_begin_rejected id=") + id() +
                       QStringLiteral(" reason=unavailable")));
    // Switched on again so that the next refusal can only come from the override; otherwise the
    // reason would still be unavailable.
    master.setOn(true);
    // Stored under the hold's own trigger, holdJson(3), so it replaces the hold in appA. Media
    // control cannot be held, and the dispatcher refuses the start instead of going back to the
    // command modifier.
    storeOverride(device, appA, holdJson(3), QStringLiteral("mediaControl"), playPause);
    overrides.load();
    frontmost = appA;
    EXPECT_FALSE(dispatcher->beginModifierHold(*hold.id, InputRoute::device(device)));
    EXPECT_TRUE(traced(QStringLiteral("modifier_hold_begin_rejected id=") + id() +
                       QStringLiteral(" reason=invalid_action")));
    EXPECT_EQ(holds.activeSessionCount(), 0u);
}

TEST_F(ModifierHolds, EndingOneOfTwoKeepsTheOtherModifierHeld) {
    const ActionMapping shiftHold = mouseMapping(holdJson(4), device, QStringLiteral("modifierHold"),
                                                 QStringLiteral(R"({"modifier":"shift"})"));
    dispatcher->registerMapping(shiftHold);
    const auto endCommand = dispatcher->beginModifierHold(*hold.id, InputRoute::device(device));
    // The returned end function is dropped at once, yet shift is still down below: a hold ends
    // when that function is called, not when it is destroyed.
    ASSERT_TRUE(dispatcher->beginModifierHold(*shiftHold.id, InputRoute::device(device)));
    (*endCommand)();
    ASSERT_FALSE(modifierPosts.empty());
    EXPECT_EQ(modifierPosts.back().first, ModifierKey::command);
    // The second value of a post holds the flags still in force after it. With both keys down
    // these two bits make 0x120000; releasing command must leave 0x20000 of them. Testing single
    // bits leaves room for other flags in the value.
    EXPECT_EQ(modifierPosts.back().second & 0x20000u, 0x20000u); // shift still down
    EXPECT_EQ(modifierPosts.back().second & 0x100000u, 0u);      // command up
}

// Starts the hold through the function registered with the monitor instead of calling the
// dispatcher directly. The session count shows that both ways lead to the same hold sessions.
TEST_F(ModifierHolds, TheMonitorsBeginFunctionStartsTheHold) {
    const auto* handler = monitor->modifierHoldHandlers().find(*hold.id);
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->routing.deviceID, device);
    const auto end = handler->begin(InputRoute::device(device));
    ASSERT_TRUE(end);
    EXPECT_EQ(holds.activeSessionCount(), 1u);
    (*end)();
    EXPECT_EQ(holds.activeSessionCount(), 0u);
}
