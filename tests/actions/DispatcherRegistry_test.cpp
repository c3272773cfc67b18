/*
 * Checks what happens when single mappings are registered, replaced and removed, mostly without
 * going through the store. A parameterized test feeds in rows that must be turned down and looks
 * for the matching log line. The others follow accepted rows into the table that fits their
 * trigger, such as click, long press, composed, modifier hold or tilt, and check labels,
 * deduplication and removal. The last two run a handler after its mapping, or the dispatcher
 * itself, has gone.
 */
#include "DispatcherFixture.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// One row that must be turned down, with the log line that gives the reason.
struct Refused {
    // Becomes part of the gtest name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // An empty text stands for a row whose trigger type is not set at all.
    const char* triggerType;
    QString triggerData;
    const char* actionType;
    QString actionData;
    const char* logLine; // "%ID%" stands for the mapping id
};

class RefusedMappings : public DispatcherFixture, public ::testing::WithParamInterface<Refused> {};

} // namespace

TEST_P(RefusedMappings, AreLoggedAndNotRegistered) {
    const Refused c = GetParam();
    ActionMapping row = mapping(QString::fromUtf8(c.triggerType), c.triggerData,
                                QString::fromUtf8(c.actionType), c.actionData);
    // The mapping helper always sets the field, so the missing one is produced afterwards by
    // clearing it.
    if (QString::fromUtf8(c.triggerType).isEmpty()) row.triggerType.reset();
    dispatcher->registerMapping(row);
    EXPECT_FALSE(dispatcher->isRegistered(*row.id));
    // A refusal must leave no partial registration, so the click, hold and composed tables are all
    // checked.
    EXPECT_TRUE(monitor->handlers().empty() && monitor->modifierHoldHandlers().empty() &&
                monitor->composedHandlers().empty());
    // The id is made anew on each run, so it can only be put into the expected text here.
    const QString expected =
        QString::fromUtf8(c.logLine).replace(QStringLiteral("%ID%"), mappingIDText(*row.id));
    EXPECT_TRUE(logged(expected)) << expected.toStdString();
}

// The cases range from missing or unknown fields, through texts that do not decode, to pairs that
// decode but do not fit together. A hold trigger accepts only a hold action and the reverse, so
// both mismatches are listed. A composed gesture may not use its held button as the primary one,
// as with button 2 on both sides, and a wheel gesture may not toggle the wheel mode.
INSTANTIATE_TEST_SUITE_P(
    Validation, RefusedMappings,
    ::testing::Values(
        Refused{"missingField", "", clickJson(3), "mediaControl", playPause,
                "Invalid mapping: missing required fields"},
        Refused{"unknownActionType", "mouse", clickJson(3), "passthrough", playPause,
                "Invalid action: passthrough"},
        Refused{"undecodableAction", "mouse", clickJson(3), "mediaControl", QStringLiteral("{}"),
                "Invalid action: mediaControl"},
        Refused{"unknownTriggerType", "gesture", clickJson(3), "mediaControl", playPause,
                "Invalid trigger: gesture"},
        Refused{"undecodableTrigger", "mouse", QStringLiteral(R"({"gestureType":{"type":"tap"}})"),
                "mediaControl", playPause, "Failed to decode trigger: Unknown gesture type: tap"},
        Refused{
            "composedOnItsOwnButton", "mouse",
            QStringLiteral(
                R"({"gestureType":{"heldButton":2,"primaryEvent":{"button":2,"type":"buttonClick"},"type":"composed"}})"),
            "mediaControl", playPause, "Invalid trigger: mouse"},
        Refused{"holdTriggerOtherAction", "mouse", holdJson(3), "keyboardShortcut",
                QStringLiteral(R"({"keystroke":{"keyCode":0,"modifiers":["command"]}})"),
                "modifier_hold_begin_rejected id=%ID% reason=trigger_action_mismatch"},
        Refused{"clickTriggerHoldAction", "mouse", clickJson(3), "modifierHold",
                QStringLiteral(R"({"modifier":"command"})"),
                "modifier_hold_begin_rejected id=%ID% reason=trigger_action_mismatch"},
        Refused{
            "composedWheelModeToggle", "mouse",
            QStringLiteral(
                R"({"gestureType":{"heldButton":1,"primaryEvent":{"type":"wheelUp"},"type":"composed"}})"),
            "scrollWheelMode", QStringLiteral("{}"),
            "Rejected incompatible composed mouse action: scrollWheelMode"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(DispatcherFixture, ARefusedReRegistrationKeepsTheEarlierOne) {
    ActionMapping row = mouseMapping(clickJson(3));
    dispatcher->registerMapping(row);
    // Same id, but an action type that is refused. The new version has to be checked before the
    // old registration is taken down, or the user's working mapping would be lost.
    row.actionType = QStringLiteral("passthrough");
    dispatcher->registerMapping(row);
    EXPECT_TRUE(dispatcher->isRegistered(*row.id));
    EXPECT_TRUE(monitor->handlers().contains(*row.id));
}

TEST_F(DispatcherFixture, RegisteringTheSameRecordTwiceKeepsOneRegistration) {
    const ActionMapping row = mouseMapping(clickJson(3), QStringLiteral("D1"));
    dispatcher->registerMapping(row);
    // The second call finds its own id under the trigger key. That is a renewal and not a clash
    // between two mappings, so no deduplication is logged.
    dispatcher->registerMapping(row);
    EXPECT_EQ(dispatcher->registrationCount(), 1u);
    EXPECT_EQ(monitor->handlers().size(), 1u);
    EXPECT_FALSE(logged(QStringLiteral("Deduplicated")));
}

TEST_F(DispatcherFixture, TheLaterOfTwoMappingsWithOneTriggerKeyStays) {
    connected = {connectedMouse(QStringLiteral("D1"), QStringLiteral("D1"))};
    const ActionMapping first = stored(mouseMapping(clickJson(3), QStringLiteral("D1")));
    // Loading through the device is what enters the first id in deviceMappings(), so that its
    // removal can be checked below.
    dispatcher->loadDeviceMappings(QStringLiteral("D1"), {QStringLiteral("D1")});
    const ActionMapping second = mouseMapping(clickJson(3), QStringLiteral("D1"));
    // Registered directly, with the same device and trigger text but a new id, so it takes the
    // trigger over from the first row.
    dispatcher->registerMapping(second);
    EXPECT_FALSE(dispatcher->isRegistered(*first.id));
    EXPECT_FALSE(monitor->handlers().contains(*first.id));
    EXPECT_TRUE(monitor->handlers().contains(*second.id));
    EXPECT_FALSE(dispatcher->deviceMappings().contains(QStringLiteral("D1"))); // its only id was removed
    EXPECT_TRUE(logged(QStringLiteral("Deduplicated duplicated trigger mapping: ") +
                       mappingIDText(*first.id) + QStringLiteral(" -> ") + mappingIDText(*second.id)));
}

// Labels are built when asked for: the text is the row's name, trigger type and device, with stand-ins
// for what the row leaves out, and follows a re-registration of the same id.
TEST_F(DispatcherFixture, DebugLabelsNameTheRegisteredRow) {
    // Its button differs from that of the other click row, so the cases can stay registered side
    // by side without displacing each other.
    ActionMapping unnamed = mouseMapping(clickJson(4));
    unnamed.name.reset();
    const ActionMapping special = mapping(
        QStringLiteral("keyboardSpecial"), QStringLiteral(R"({"keyID":"logi.consumer.back","phase":"down"})"),
        QStringLiteral("mediaControl"), playPause, QStringLiteral("K1"), QStringLiteral("back key"));
    const struct {
        ActionMapping row;
        QString label;
    } cases[] = {
        {mouseMapping(clickJson(3), QStringLiteral("D1")), QStringLiteral("m|mouse|D1")},
        {unnamed, QStringLiteral("unnamed|mouse|-")},
        {special, QStringLiteral("back key|keyboardSpecial|K1")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(dispatcher->registerMapping(c.row)) << c.label.toStdString();
        EXPECT_EQ(dispatcher->label(*c.row.id), c.label);
        // The static form builds the text from the row alone and must agree with what the registry
        // gives for the id.
        EXPECT_EQ(ActionDispatcher::debugLabel(c.row), c.label);
    }
    // The copy keeps its id, so registering it replaces the row behind the label instead of adding
    // another.
    ActionMapping renamed = cases[0].row;
    renamed.name = QStringLiteral("renamed");
    dispatcher->registerMapping(renamed);
    EXPECT_EQ(dispatcher->label(*renamed.id), QStringLiteral("renamed|mouse|D1"));
    dispatcher->unregisterMapping(renamed);
    EXPECT_EQ(dispatcher->label(*renamed.id), std::nullopt);
    EXPECT_TRUE(dispatcher->stubIDs().empty()) << "no registered row is taken for a stub";
}

TEST_F(DispatcherFixture, TriggerKeysCompareStoredTextAndKeepDevicesApart) {
    // This row and the next describe the same gesture with their keys in another order. The text
    // is compared as stored, so they stay two registrations.
    const ActionMapping sorted =
        mouseMapping(QStringLiteral(R"({"gestureType":{"button":3,"type":"longPress"}})"));
    const ActionMapping reordered =
        mouseMapping(QStringLiteral(R"({"gestureType":{"type":"longPress","button":3}})"));
    // A device literally named "-" is not the same as no device.
    const ActionMapping dashDevice = mouseMapping(
        QStringLiteral(R"({"gestureType":{"button":3,"type":"longPress"}})"), QStringLiteral("-"));
    for (const auto& row : {sorted, reordered, dashDevice})
        dispatcher->registerMapping(row);
    EXPECT_EQ(dispatcher->registrationCount(), 3u);
    EXPECT_EQ(monitor->longPressHandlers().size(), 3u);
    const auto* anyDevice = monitor->longPressHandlers().find(*sorted.id);
    ASSERT_TRUE(anyDevice);
    // A row without a device is routed to any mouse, while the one below must keep "-" as an
    // actual device id, even though labels use that sign for a missing device.
    EXPECT_TRUE(anyDevice->routing.isAny());
    EXPECT_EQ(monitor->longPressHandlers().find(*dashDevice.id)->routing.deviceID, QStringLiteral("-"));
}

TEST_F(DispatcherFixture, SystemActionsGiveComposedHandlersTheirScrollAndZoomHints) {
    const QString composed = QStringLiteral(
        R"({"gestureType":{"heldButton":1,"primaryEvent":{"type":"wheelUp"},"type":"composed"}})");
    const ActionMapping scroll = mouseMapping(composed, std::nullopt, QStringLiteral("systemSetting"),
                                              QStringLiteral(R"({"settingType":"horizontalScrollRight"})"));
    dispatcher->registerMapping(scroll);
    const auto* handler = monitor->composedHandlers().find(*scroll.id);
    ASSERT_TRUE(handler);
    // The hint comes from the action's setting type and not from the gesture, whose primary event
    // is a wheel turn upwards. Only the hint that fits is set, so the zoom direction stays empty.
    EXPECT_EQ(handler->horizontalScrollDirection, HorizontalScrollDirection::right);
    EXPECT_FALSE(handler->trackpadZoomDirection);
    EXPECT_EQ(handler->triggerData, composed);
    // Uses the same gesture text but names a device, which gives it a trigger key of its own, so
    // the scroll mapping is not displaced.
    const ActionMapping zoom = mouseMapping(composed, QStringLiteral("D1"), QStringLiteral("systemSetting"),
                                            QStringLiteral(R"({"settingType":"trackpadZoomOut"})"));
    dispatcher->registerMapping(zoom);
    // Zooming out is expressed as a decrease.
    EXPECT_EQ(monitor->composedHandlers().find(*zoom.id)->trackpadZoomDirection,
              TrackpadZoomDirection::decrease);
}

TEST_F(DispatcherFixture, TiltGesturesGoToTheScrollHandlersAndLeaveWithTheirMapping) {
    const ActionMapping tilt = mouseMapping(
        QStringLiteral(R"({"gestureType":{"scrollDirection":"left","type":"horizontalScroll"}})"),
        QStringLiteral("D1"));
    dispatcher->registerMapping(tilt);
    // Tilt mappings live in the separate scroll table, which filters by direction and device: a
    // left tilt on D1 matches and one on D2 does not.
    ASSERT_EQ(scrollHandlers.matching(HorizontalScrollDirection::left, QStringLiteral("D1")).size(), 1u);
    EXPECT_TRUE(scrollHandlers.matching(HorizontalScrollDirection::left, QStringLiteral("D2")).empty());
    EXPECT_TRUE(monitor->handlers().empty());
    dispatcher->unregisterMapping(tilt);
    EXPECT_TRUE(scrollHandlers.empty());
}

TEST_F(DispatcherFixture, UnregisteringAHoldMappingReleasesEveryHold) {
    // The two holds use different buttons and modifiers, so they can be active as two sessions at
    // the same time.
    const ActionMapping a = mouseMapping(holdJson(3), QStringLiteral("D1"), QStringLiteral("modifierHold"),
                                         QStringLiteral(R"({"modifier":"command"})"));
    const ActionMapping b = mouseMapping(holdJson(4), QStringLiteral("D1"), QStringLiteral("modifierHold"),
                                         QStringLiteral(R"({"modifier":"shift"})"));
    dispatcher->registerMapping(a);
    dispatcher->registerMapping(b);
    ASSERT_TRUE(dispatcher->beginModifierHold(*a.id, InputRoute::device(QStringLiteral("D1"))));
    ASSERT_TRUE(dispatcher->beginModifierHold(*b.id, InputRoute::device(QStringLiteral("D1"))));
    ASSERT_EQ(holds.activeSessionCount(), 2u);
    // Only one mapping is removed, yet both sessions end, so no modifier stays down. The handler
    // of the other mapping remains, and it can begin a new hold.
    dispatcher->unregisterMapping(a);
    EXPECT_EQ(holds.activeSessionCount(), 0u);
    EXPECT_FALSE(monitor->modifierHoldHandlers().contains(*a.id));
    EXPECT_TRUE(monitor->modifierHoldHandlers().contains(*b.id));
}

TEST_F(DispatcherFixture, AHandlerThatOutlivesItsMappingFailsAsInvalid) {
    const ActionMapping row = mouseMapping(clickJson(3));
    dispatcher->registerMapping(row);
    // Copies the callable out, because the handler it belongs to is removed from the table by the
    // next line.
    const HandlerExecute execute = monitor->handlers().find(*row.id)->execute;
    dispatcher->unregisterMapping(row);
    // The dispatcher is still alive and looks the id up when the handler runs, so the missing
    // mapping is reported as an error and traced.
    EXPECT_EQ(runNow(execute()).actionErrorCode(), ActionError::Code::invalidAction);
    EXPECT_TRUE(traced(QStringLiteral("execute_blocked id=") + mappingIDText(*row.id) +
                       QStringLiteral(" reason=mapping_not_found")));
}

TEST_F(DispatcherFixture, HandlersDoNothingOnceTheDispatcherIsGone) {
    const ActionMapping row = mouseMapping(clickJson(3));
    dispatcher->registerMapping(row);
    const HandlerExecute execute = monitor->handlers().find(*row.id)->execute;
    // Unlike in the test above, there is no dispatcher left to look anything up. The handler has
    // to notice this and finish without an error instead of reaching into a destroyed object.
    dispatcher.reset();
    const TaskOutcome outcome = runNow(execute());
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.error);
}
