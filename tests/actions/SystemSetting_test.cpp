/*
 * Tests the system setting actions from their stored JSON down to simulated input events and
 * desktop commands. One hand-written table pins the stored names, order and behaviours, and a
 * second one pins what each action does on Linux. The SystemSettingDispatch fixture builds a
 * performer over simulated services; a test runs an action, then reads what those services
 * recorded or the ActionError the coroutine ended with. Work meant for the main queue is only
 * collected, so a test has to run it itself before waiting for an action that depends on it.
 */
#include "actions/AccessibilityGate.h"
#include "actions/ActionError.h"
#include "actions/ActionFactory.h"
#include "actions/CaughtActionError.h"
#include "actions/ScriptExecutor.h"
#include "actions/SpaceSwitcher.h"
#include "actions/SystemSettingAction.h"
#include "actions/SystemSettingConfigState.h"
#include "actions/SystemSettingLinux.h"
#include "actions/SystemSettingPerformer.h"
#include "core/DiagnosticStores.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/Platform.h"
#include "platform/sim/SimAlertPresenter.h"
#include "platform/sim/SimDesktopCommands.h"
#include "platform/sim/SimGestureEventPoster.h"
#include "platform/sim/SimKeyEventPoster.h"
#include "platform/sim/SimScriptRunner.h"
#include "platform/sim/SimScrollEventPoster.h"
#include "support/LogWatch.h"

#include <QSignalSpy>
#include <QThreadPool>
#include <qcoro/qcorotask.h>

#include <map>

#include <gtest/gtest.h>

using namespace velmora;

using velmora::test::caughtActionError;

namespace {

// QCoro::waitFor never returns for a throwing task: catch inside a coroutine instead.
std::optional<ActionError> runCatching(QCoro::Task<void> task) {
    // nullopt means that the task ran to its end; a value is the ActionError it threw.
    return QCoro::waitFor(caughtActionError(std::move(task)));
}

using velmora::testing::logCount;

// Expected catalogue, written out independently of the code's table; names and symbols as the actions
// are meant on a Linux desktop, raw values and behaviours as stored.
struct Expected {
    // The spelling saved in JSON as settingType, so it must stay the same even when the display
    // name changes.
    const char* raw;
    const char* displayName;
    const char* icon;
    const char* category;
    // "keys <code> <key-down flags> exact|preserve", "dock <name>", "script <which>", "trash", "stage",
    // "input", "space left|right", "scroll left|right", "zoom in|out"
    const char* behaviour;
};

// The row order is part of the expectation, since a row's index must equal the enum value; a new
// row belongs where its type is declared. In "keys 12 0x140009 preserve" the flags are Control and
// Command as a preserve shortcut presses them, 0x40001 | 0x100008. The exact rows carry no such
// low bits: Command alone is 0x100000 there.
const std::vector<Expected> expectedCatalogue = {
    {"missionControl", "Window Overview", "rectangle.3.group", "SystemFeature",
     "dock com.apple.expose.awake"},
    {"appExpose", "Application Windows", "rectangle.stack", "SystemFeature",
     "dock com.apple.expose.front.awake"},
    {"launchpad", "Application Launcher", "square.grid.3x3.fill", "SystemFeature",
     "dock com.apple.launchpad.toggle"},
    {"showDesktop", "Show Desktop", "menubar.dock.rectangle", "SystemFeature",
     "dock com.apple.showdesktop.awake"},
    {"controlCenter", "Quick Settings", "switch.2", "SystemFeature", "keys 8 0x800000 preserve"},
    {"notificationCenter", "Notifications", "bell.badge.fill", "SystemFeature", "keys 45 0x800000 preserve"},
    {"darkMode", "Toggle Dark Mode", "moon.fill", "SystemFeature", "script darkMode"},
    {"lockScreen", "Lock Screen", "lock.shield", "SystemFeature", "keys 12 0x140009 preserve"},
    {"stageManager", "Window Grouping", "sidebar.squares.leading", "SystemFeature", "stage"},
    {"cycleInputSource", "Cycle Input Source", "repeat", "SystemFeature", "input"},
    {"minimizeWindow", "Minimize Window", "minus.rectangle", "AppWindow", "keys 46 0x100000 exact"},
    {"closeWindow", "Close Window", "xmark.rectangle", "AppWindow", "keys 13 0x100000 exact"},
    {"quitApp", "Quit Application", "power.circle", "AppWindow", "keys 12 0x100000 exact"},
    {"hideApplication", "Hide Window", "minus.rectangle", "AppWindow", "keys 4 0x100000 exact"},
    {"hideOthers", "Hide Other Applications", "eye.slash.circle", "AppWindow", "keys 4 0x180000 exact"},
    {"fullscreen", "Toggle Fullscreen", "arrow.up.left.and.arrow.down.right", "AppWindow",
     "keys 3 0x140000 exact"},
    {"copy", "Copy", "doc.on.doc", "DocumentEditing", "keys 8 0x100000 exact"},
    {"paste", "Paste", "doc.on.clipboard", "DocumentEditing", "keys 9 0x100000 exact"},
    {"cut", "Cut", "scissors", "DocumentEditing", "keys 7 0x100000 exact"},
    {"undo", "Undo", "arrow.uturn.backward", "DocumentEditing", "keys 6 0x100000 exact"},
    {"redo", "Redo", "arrow.uturn.forward", "DocumentEditing", "keys 6 0x120000 exact"},
    {"selectAll", "Select All", "selection.pin.in.out", "DocumentEditing", "keys 0 0x100000 exact"},
    {"find", "Find", "magnifyingglass", "DocumentEditing", "keys 3 0x100000 exact"},
    {"emptyTrash", "Empty Trash", "trash.slash.fill", "FinderAction", "trash"},
    {"moveToTrash", "Move to Trash", "trash", "FinderAction", "keys 51 0x100000 exact"},
    {"newFinderWindow", "New File Manager Window", "macwindow.badge.plus", "FinderAction",
     "script newFinderWindow"},
    {"screenshot", "Screenshot → File", "camera.viewfinder", "Screenshot", "keys 20 0x120000 exact"},
    {"screenshotToClipboard", "Screenshot → Clipboard", "doc.on.clipboard", "Screenshot",
     "keys 20 0x160000 exact"},
    {"screenshotSelection", "Selection → File", "viewfinder.rectangular", "Screenshot",
     "keys 21 0x120000 exact"},
    {"screenshotSelectionToClipboard", "Selection → Clipboard", "doc.on.clipboard.fill", "Screenshot",
     "keys 21 0x160000 exact"},
    {"screenshotAndRecording", "Screenshot Options", "camera.metering.center.weighted", "Screenshot",
     "keys 23 0x120000 exact"},
    {"switchSpaceLeft", "Switch Workspace Left", "arrow.left.square", "SystemFeature", "space left"},
    {"switchSpaceRight", "Switch Workspace Right", "arrow.right.square", "SystemFeature", "space right"},
    {"previousTab", "Previous Tab", "rectangle.fill.on.rectangle.fill", "Navigation",
     "keys 33 0x120000 exact"},
    {"nextTab", "Next Tab", "rectangle.on.rectangle", "Navigation", "keys 30 0x120000 exact"},
    {"navigateBack", "Navigate Back", "chevron.backward", "Navigation", "keys 33 0x100000 exact"},
    {"navigateForward", "Navigate Forward", "chevron.forward", "Navigation", "keys 30 0x100000 exact"},
    {"zoomIn", "Zoom In", "plus.magnifyingglass", "Navigation", "keys 24 0x100000 exact"},
    {"zoomOut", "Zoom Out", "minus.magnifyingglass", "Navigation", "keys 27 0x100000 exact"},
    {"horizontalScrollLeft", "Scroll Left", "arrow.left", "Trackpad", "scroll left"},
    {"horizontalScrollRight", "Scroll Right", "arrow.right", "Trackpad", "scroll right"},
    {"trackpadZoomIn", "Touchpad Zoom In", "hand.point.up.left.fill", "Trackpad", "zoom in"},
    {"trackpadZoomOut", "Touchpad Zoom Out", "hand.point.down.left.fill", "Trackpad", "zoom out"},
    {"inspectElement", "Inspect Element", "chevron.left.slash.chevron.right", "Developer",
     "keys 34 0x180000 exact"},
    {"hardRefresh", "Hard Refresh", "arrow.clockwise.circle.fill", "Developer", "keys 15 0x120000 exact"},
    {"copyFilePath", "Copy File Location", "link", "Developer", "keys 8 0x180000 exact"},
    {"openTerminalHere", "Open Terminal Here", "terminal", "Developer", "script terminalHere"},
};

class SystemSettingDispatch : public ::testing::Test {
protected:
    // Nothing serves mainQueue while this waits, so an action that needs a main-queue turn has to
    // go through performServingMain instead.
    std::optional<ActionError> perform(SystemSettingType type) {
        return runCatching(performer.perform(type));
    }
    // A run that may wait for the main queue (Empty Trash's alert): the queue is served once the run
    // is waiting.
    std::optional<ActionError> performServingMain(SystemSettingType type) {
        // A QCoro task starts running when it is called, so by the next line it has gone as far as
        // its first suspension and has queued its work. Waiting before runMain would leave that
        // work unserved.
        auto run = caughtActionError(performer.perform(type));
        runMain();
        return QCoro::waitFor(std::move(run));
    }
    void runMain() {
        // The queue is moved out before it is run, so work that queues more work does not alter
        // the vector being looped over. Such new work stays for the next runMain.
        auto queued = std::move(mainQueue);
        // A moved-from vector is valid but its content is unspecified, so it is emptied
        // explicitly.
        mainQueue.clear();
        for (auto& work : queued)
            work();
    }

    SimKeyEventPoster keys;
    // Both callbacks are stubs: the first reports 0 and the second does nothing, so this
    // controller reaches no keyboard.
    ModifierHoldController holds{[] { return std::uint64_t(0); }, [](ModifierKey, std::uint64_t) {}};
    AccessibilityGate gate;
    SimAlertPresenter alerts;
    SimGestureEventPoster gestures;
    SpaceSwitcher spaces{gestures};
    SimScriptRunner scripts;
    ScriptExecutor executor{scripts, Scheduler::main(), Clock::system()};
    SimDesktopCommands desktop;
    SimScrollEventPoster scroll;
    // Filled by the performer's callback in place of a real main queue, and emptied by runMain.
    // This gives a test control over when the Empty Trash alert appears.
    std::vector<std::function<void()>> mainQueue;
    std::vector<HorizontalStepDirection> scrollSteps;
    int inputSourceCycles = 0;
    // Declared after the services it is given, because members are constructed in declaration
    // order and destroyed in reverse. Moving it above them would hand it objects that do not exist
    // yet.
    SystemSettingPerformer performer{
        {keys, holds, gate, alerts, spaces, executor, desktop, scroll,
         [this](std::function<void()> work) { mainQueue.push_back(std::move(work)); }}};

    // The two services, counting what they are asked.
    struct RecordingServices final : InputSourceCycler, HorizontalScrollStepper {
        // The calls are recorded in the fixture rather than in this object, so tests read them
        // beside the other records and resetRecords can clear them.
        SystemSettingDispatch& owner;
        explicit RecordingServices(SystemSettingDispatch& o) : owner(o) {}
        void selectNextInputSource() override { ++owner.inputSourceCycles; }
        void postHorizontalStep(HorizontalStepDirection d) override { owner.scrollSteps.push_back(d); }
    } recordingServices{*this};

    // Not part of the fixture's construction: until a test calls this, the performer has neither
    // an input source cycler nor a scroll stepper. The tests for uninstalled services rely on that
    // starting state.
    void installHooks() {
        performer.setInputSourceCycler(&recordingServices);
        performer.setHorizontalScrollStepper(&recordingServices);
    }
};

// Any name other than the first two gives the terminal script, so a misspelt name in the table
// would be compared with that one.
QString scriptFor(const QString& which) {
    if (which == "darkMode") return QString::fromUtf8(SystemSettingScripts::darkMode);
    if (which == "newFinderWindow") return QString::fromUtf8(SystemSettingScripts::newFinderWindow);
    return QString::fromUtf8(SystemSettingScripts::terminalHere);
}

// The catalogue keeps the stored meaning of every entry (what it does on a Mac); the Linux meaning is
// a table of its own.
TEST(SystemSettingCatalogue, EveryEntryStoresItsBehaviour) {
    namespace B = SystemSettingBehaviour;
    // The loop below walks the expected rows alone, so a type added to the code but not to the
    // table would go unnoticed without this comparison.
    ASSERT_EQ(allSystemSettingTypes().size(), expectedCatalogue.size());
    for (std::size_t i = 0; i < expectedCatalogue.size(); ++i) {
        const auto& e = expectedCatalogue[i];
        SCOPED_TRACE(e.raw);
        const auto type = systemSettingTypeFromString(QString::fromLatin1(e.raw));
        ASSERT_TRUE(type);
        EXPECT_EQ(std::size_t(*type), i); // declaration order
        EXPECT_EQ(toString(*type), QString::fromLatin1(e.raw));
        EXPECT_EQ(displayName(*type), QString::fromUtf8(e.displayName));
        EXPECT_EQ(icon(*type), QString::fromLatin1(e.icon));
        EXPECT_EQ(toString(category(*type)), QString::fromLatin1(e.category));

        // The first word selects the branch below and the following words are its arguments, so
        // the word order in the table is fixed.
        const QStringList words = QString::fromUtf8(e.behaviour).split(' ');
        const QString kind = words[0];
        const auto& behaviour = catalogueEntry(*type).behaviour;
        if (kind == "keys") {
            const auto* keys = std::get_if<B::KeyShortcut>(&behaviour);
            ASSERT_NE(keys, nullptr);
            const bool exact = words[3] == "exact";
            EXPECT_EQ(keys->keyCode, std::uint16_t(words[1].toInt()));
            EXPECT_EQ(keys->policy,
                      exact ? ModifierBaselinePolicy::exact : ModifierBaselinePolicy::preserveCurrent);
            // The table gives the flags of the key-down event, not the stored modifiers, so the
            // sequence is built from a baseline of 0 and searched for that event. Under
            // preserveCurrent, modifier presses come before it: for lockScreen, Control and
            // Command have added up to 0x40001 | 0x100008 = 0x140009 by then. The result therefore
            // does not depend on which keys are held while the test runs.
            const auto events =
                SystemShortcutEvent::sequence(keys->keyCode, keys->modifiers, 0, keys->policy);
            const auto down = std::find_if(events.begin(), events.end(), [](const SystemShortcutEvent& ev) {
                return ev.kind == KeyEventKind::keyDown;
            });
            // Must stop the test here, as the next line reads through the iterator.
            ASSERT_NE(down, events.end());
            EXPECT_EQ(down->flags, words[2].toULongLong(nullptr, 16));
        } else if (kind == "dock") {
            const auto* dock = std::get_if<B::DockNotification>(&behaviour);
            ASSERT_NE(dock, nullptr);
            EXPECT_EQ(QString::fromLatin1(dock->name), words[1]);
        } else if (kind == "script") {
            const auto* script = std::get_if<B::AppleScript>(&behaviour);
            ASSERT_NE(script, nullptr);
            EXPECT_EQ(QString::fromUtf8(script->source), scriptFor(words[1]));
        } else if (kind == "trash") {
            EXPECT_TRUE(std::holds_alternative<B::ConfirmedEmptyTrash>(behaviour));
        } else if (kind == "stage") {
            EXPECT_TRUE(std::holds_alternative<B::StageManagerToggle>(behaviour));
        } else if (kind == "input") {
            EXPECT_TRUE(std::holds_alternative<B::NextInputSource>(behaviour));
        } else if (kind == "space") {
            const auto* space = std::get_if<B::SpaceSwitch>(&behaviour);
            ASSERT_NE(space, nullptr);
            EXPECT_EQ(toString(space->direction), words[1]);
        } else if (kind == "scroll") {
            const auto* step = std::get_if<B::HorizontalScrollStep>(&behaviour);
            ASSERT_NE(step, nullptr);
            EXPECT_EQ(step->direction,
                      words[1] == "left" ? HorizontalStepDirection::left : HorizontalStepDirection::right);
        } else {
            // Takes whatever kind is left, so a row with an unknown first word fails here for not
            // holding a TrackpadZoomStep.
            const auto* zoom = std::get_if<B::TrackpadZoomStep>(&behaviour);
            ASSERT_NE(zoom, nullptr);
            EXPECT_EQ(zoom->direction,
                      words[1] == "in" ? TrackpadZoomDirection::increase : TrackpadZoomDirection::decrease);
        }
    }
}

TEST(SystemSettingCatalogue, TotalsPerBehaviour) {
    namespace B = SystemSettingBehaviour;
    int exact = 0, preserve = 0, dockCount = 0, scriptCount = 0;
    for (const auto& entry : systemSettingCatalogue()) {
        // The conditional yields one of the two variables itself, not a copy, so the increment
        // raises exact or preserve directly.
        if (const auto* keys = std::get_if<B::KeyShortcut>(&entry.behaviour))
            (keys->policy == ModifierBaselinePolicy::exact ? exact : preserve)++;
        if (std::holds_alternative<B::DockNotification>(entry.behaviour)) ++dockCount;
        // The confirmed Empty Trash counts as a script here, so the expected 4 is darkMode,
        // newFinderWindow and openTerminalHere plus emptyTrash.
        if (std::holds_alternative<B::AppleScript>(entry.behaviour) ||
            std::holds_alternative<B::ConfirmedEmptyTrash>(entry.behaviour))
            ++scriptCount;
    }
    EXPECT_EQ(exact, 28);
    EXPECT_EQ(preserve, 3);
    EXPECT_EQ(dockCount, 4);
    EXPECT_EQ(scriptCount, 4);
}

TEST(SystemSettingCatalogue, GroupedByCategoryInDeclarationOrder) {
    const auto& groups = systemSettingsGroupedByCategory();
    // The sizes add up to 47, the number of catalogue rows, so a type that moves to another
    // category changes two of them and a new type changes one.
    const std::vector<std::pair<QString, std::size_t>> expected = {
        {"SystemFeature", 12}, {"AppWindow", 6},  {"DocumentEditing", 7}, {"FinderAction", 3},
        {"Screenshot", 5},     {"Navigation", 6}, {"Trackpad", 4},        {"Developer", 4}};
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(toString(groups[i].first), expected[i].first);
        EXPECT_EQ(groups[i].second.size(), expected[i].second);
        // Compares enum values, which follow the declaration order.
        EXPECT_TRUE(std::is_sorted(groups[i].second.begin(), groups[i].second.end()));
    }
    // The two space switches are declared after the screenshot entries, at indexes 31 and 32, but
    // belong to the first category. Sorted by declaration they follow its ten earlier members and
    // so land at 10 and 11.
    const auto& features = groups[0].second;
    EXPECT_EQ(features[10], SystemSettingType::switchSpaceLeft);
    EXPECT_EQ(features[11], SystemSettingType::switchSpaceRight);
    EXPECT_EQ(&groups, &systemSettingsGroupedByCategory()); // built once
}

// What the settings show disabled: actions with no Linux meaning, AppleScripts, keys with Fn, and
// desktop commands the session lacks; everything else may run.
TEST(SystemSettingAvailability, OnlyActionsThisSessionCannotCarryOutHaveAReason) {
    SimDesktopCommands desktop;
    desktop.unavailable[DesktopCommand::overview] = QStringLiteral("no overview here");
    // nullptr expects the action to be offered. Otherwise the text needs to be no more than a part
    // of the reason, so the wording around it may change without breaking the row.
    const std::vector<std::pair<SystemSettingType, const char*>> cases = {
        {SystemSettingType::missionControl, "no overview here"},
        {SystemSettingType::hideOthers, "hides the other applications"},
        {SystemSettingType::newFinderWindow, "AppleScript"},
        {SystemSettingType::controlCenter, "Fn"},
        {SystemSettingType::launchpad, nullptr}, // the desktop offers its launcher
        {SystemSettingType::copy, nullptr},
        {SystemSettingType::switchSpaceLeft, nullptr},
    };
    for (const auto& [type, reason] : cases) {
        const auto found = unavailableReason(type, desktop);
        EXPECT_EQ(found.has_value(), reason != nullptr) << toString(type).toStdString();
        // Guards the dereference: when just one of the two is present, the check above has already
        // recorded the failure.
        if (found && reason) {
            EXPECT_TRUE(found->contains(QLatin1String(reason))) << found->toStdString();
        }
    }
    EXPECT_TRUE(desktop.ran.empty()) << "asking must not run the command";
}

TEST(SystemSettingCatalogue, CategoriesHaveRawValuesAndTitles) {
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"SystemFeature", "System Features"},     {"AppWindow", "Apps & Windows"},
        {"DocumentEditing", "Document Editing"},  {"FinderAction", "File Manager Actions"},
        {"Screenshot", "Screenshot & Recording"}, {"Navigation", "Tabs & Navigation"},
        {"Trackpad", "Gestures & Scrolling"},     {"Developer", "Developer"}};
    ASSERT_EQ(allActionCategories().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto category = allActionCategories()[i];
        EXPECT_EQ(toString(category), expected[i].first);
        EXPECT_EQ(displayName(category), expected[i].second);
        EXPECT_EQ(actionCategoryFromString(expected[i].first), category);
    }
    // Raw values are matched with their case, so a small first letter is refused rather than
    // corrected.
    EXPECT_EQ(actionCategoryFromString("systemFeature"), std::nullopt);
}

TEST(SystemSettingJson, EveryEntryRoundTripsExactly) {
    for (const auto& e : expectedCatalogue) {
        // Written without spaces and compared as text below, so toJSONString has to give back this
        // exact spelling and not merely equal JSON.
        const QString json = QStringLiteral("{\"settingType\":\"%1\"}").arg(e.raw);
        const auto action = ActionFactory::createAction(ActionType::systemSetting, json);
        ASSERT_NE(action, nullptr) << e.raw;
        EXPECT_EQ(action->toJSONString(), json);
        EXPECT_TRUE(action->isValid());
        EXPECT_EQ(action->displayName(), QString::fromUtf8(e.displayName));
        EXPECT_EQ(action->icon(), QString::fromLatin1(e.icon));
        // Matches switchSpaceLeft and switchSpaceRight, the two actions that must show no feedback
        // of their own.
        const bool spaceSwitch = QString(e.raw).startsWith("switchSpace");
        EXPECT_EQ(action->showsFeedback(), !spaceSwitch) << e.raw;
    }
}

TEST(SystemSettingJson, MalformedOrForeignJsonBuildsNoAction) {
    // Covers text that does not parse, JSON whose root is not an object, a missing key, values
    // that are not strings, and names that are unknown. Case counts on both sides:
    // "MissionControl" is refused as a value and "SettingType" as a key, although each differs
    // from the accepted spelling by one capital letter.
    const QStringList bad = {"",
                             "{",
                             "null",
                             "[\"missionControl\"]",
                             "\"missionControl\"",
                             "{}",
                             "{\"settingType\":\"MissionControl\"}",
                             "{\"settingType\":\"warpDrive\"}",
                             "{\"settingType\":3}",
                             "{\"settingType\":null}",
                             "{\"SettingType\":\"copy\"}",
                             "{\"shortcutName\":\"copy\"}",
                             "{\"scriptName\":\"a\",\"scriptContent\":\"b\"}"};
    for (const auto& json : bad) {
        // The direct parser and the factory are both asked, since bad data has to end in a null
        // action by either route.
        EXPECT_EQ(SystemSettingAction::fromJSONString(json), nullptr) << json.toStdString();
        EXPECT_EQ(ActionFactory::createAction(ActionType::systemSetting, json), nullptr)
            << json.toStdString();
    }
    // Valid system-setting JSON under another kind is foreign there.
    EXPECT_EQ(ActionFactory::createAction(ActionType::customScript, "{\"settingType\":\"copy\"}"), nullptr);
    EXPECT_EQ(ActionFactory::createAction(ActionType::siriShortcut, "{\"settingType\":\"copy\"}"), nullptr);
}

TEST_F(SystemSettingDispatch, PreserveCurrentShortcutPressesMissingModifiersAroundTheKeyAndKeepsShiftHeld) {
    keys.physicalFlags = 0x20000; // Shift physically down
    // Shift is already down as 0x20000, so only the two missing modifiers are pressed: Control
    // gives 0x20000 | 0x40001 = 0x60001, and Command then gives 0x60001 | 0x100008 = 0x160009,
    // which the key itself carries. The releases run in reverse, Command (55) before Control (59),
    // and end at 0x20000. No event touches Shift, so the user's own key stays down.
    EXPECT_TRUE(SystemShortcutEvent::post(12, {ModifierKey::control, ModifierKey::command},
                                          ModifierBaselinePolicy::preserveCurrent, keys, holds));
    const std::vector<SyntheticKeyEvent> expected = {
        {KeyEventKind::flagsChanged, 59, 0x60001}, {KeyEventKind::flagsChanged, 55, 0x160009},
        {KeyEventKind::keyDown, 12, 0x160009},     {KeyEventKind::keyUp, 12, 0x160009},
        {KeyEventKind::flagsChanged, 55, 0x60001}, {KeyEventKind::flagsChanged, 59, 0x20000}};
    EXPECT_EQ(keys.postedEvents(), expected);
}

TEST_F(SystemSettingDispatch, ExactShortcutIgnoresHeldModifiers) {
    keys.physicalFlags = 0x20000 | 0x80000;
    EXPECT_EQ(perform(SystemSettingType::copy), std::nullopt);
    const auto events = keys.postedEvents();
    ASSERT_EQ(events.size(), 2u);
    // 0x40000 is Control alone; the held Shift (0x20000) and Alt (0x80000) are left out. It also
    // shows that the Linux table is used, as the catalogue stores copy with Command, 0x100000.
    EXPECT_EQ(events[0].flags, 0x40000u);
    EXPECT_EQ(events[1].flags, 0x40000u);
}

TEST_F(SystemSettingDispatch, KeyboardEntryWithoutAccessibilityFailsAndPostsNothing) {
    keys.trusted = false;
    const auto error = perform(SystemSettingType::copy);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::invalidAction);
    // Not even a key-down may get out, so permission has to be settled before the first event is
    // posted.
    EXPECT_TRUE(keys.posted.empty());
    EXPECT_EQ(keys.trustPrompts, 1);
    perform(SystemSettingType::paste);
    EXPECT_EQ(keys.trustPrompts, 2); // prompt every time, log line once per process
}

TEST_F(SystemSettingDispatch, KeyboardEntryThatCannotPostFails) {
    // The poster can fail in two ways, and both must end in invalidAction. The first flag is
    // cleared before the second is set, so that each failure is tested alone.
    keys.failCreation = true;
    const auto error = perform(SystemSettingType::redo);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::invalidAction);
    keys.failCreation = false;
    keys.sourceUnavailable = true;
    EXPECT_EQ(perform(SystemSettingType::undo)->code(), ActionError::Code::invalidAction);
}

TEST_F(SystemSettingDispatch, ScriptErrorCarriesItsMessageAndIsLogged) {
    // Neither optional field holds a value, so the message checked below has to come from
    // ScriptExecutor itself.
    scripts.setResult({ScriptRunResult::Status::unsupported, std::nullopt, std::nullopt});
    const QString line = "System setting execution failed: " + ScriptExecutor::unsupportedMessage();
    const int before = logCount(line);
    const auto error = perform(SystemSettingType::newFinderWindow);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::scriptExecutionFailed);
    EXPECT_EQ(error->message(), ScriptExecutor::unsupportedMessage());
    EXPECT_EQ(logCount(line), before + 1);
}

TEST_F(SystemSettingDispatch, EmptyTrashAsksFirstAndEmptiesOnlyWhenConfirmed) {
    // The answer is an index into the alert's buttons: 0 is "Empty Trash", 1 is "Cancel", and
    // nullopt stands for no answer.
    alerts.answer = 1; // Cancel
    // Started by hand instead of through performServingMain, so that the state between the start
    // and the first main-queue turn can be checked.
    auto run = caughtActionError(performer.perform(SystemSettingType::emptyTrash));
    EXPECT_TRUE(alerts.shown.empty()); // shown on a later main-queue turn
    runMain();
    EXPECT_EQ(QCoro::waitFor(std::move(run)), std::nullopt) << "declining is not a failure";
    ASSERT_EQ(alerts.shown.size(), 1u);
    const auto& alert = alerts.shown[0];
    EXPECT_EQ(alert.message, "Empty Trash?");
    EXPECT_EQ(alert.informativeText, "Are you sure you want to permanently erase the items in the Trash?");
    EXPECT_EQ(alert.style, AlertStyle::warning);
    EXPECT_EQ(alert.buttons, (QStringList{"Empty Trash", "Cancel"}));
    EXPECT_TRUE(desktop.ran.empty());

    alerts.answer = std::nullopt; // no alert possible: nothing runs either
    EXPECT_EQ(performServingMain(SystemSettingType::emptyTrash), std::nullopt);
    EXPECT_TRUE(desktop.ran.empty());

    alerts.answer = 0;
    EXPECT_EQ(performServingMain(SystemSettingType::emptyTrash), std::nullopt);
    EXPECT_EQ(desktop.ran, std::vector<DesktopCommand>{DesktopCommand::emptyTrash});

    // The answer is still 0, so the command does run, and the error has to carry the reason given
    // by the command.
    desktop.results[DesktopCommand::emptyTrash] = DesktopCommandResult::failed("Trash folder is read-only");
    const auto error = performServingMain(SystemSettingType::emptyTrash);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::notPerformed);
    EXPECT_EQ(error->message(), "Trash folder is read-only");
}

TEST_F(SystemSettingDispatch, DesktopCommandThatIsNotDoneThrowsItsReasonAndLogsIt) {
    struct Case {
        SystemSettingType type;
        DesktopCommand command;
        DesktopCommandResult result;
        const char* logged;
    };
    // The cases cover both ways a command can go undone. Unsupported and failed write different
    // log lines but throw the same notPerformed code, so the difference reaches the caller through
    // the message alone.
    const std::vector<Case> cases = {
        {SystemSettingType::missionControl, DesktopCommand::overview,
         DesktopCommandResult::unsupported("no overview on this desktop"),
         "desktop_command_unsupported command=overview reason=no overview on this desktop"},
        {SystemSettingType::lockScreen, DesktopCommand::lockScreen,
         DesktopCommandResult::failed("logind refused"),
         "desktop_command_failed command=lockScreen reason=logind refused"},
        {SystemSettingType::stageManager, DesktopCommand::toggleWindowGrouping,
         DesktopCommandResult::unsupported(""),
         "desktop_command_unsupported command=toggleWindowGrouping reason="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toString(c.type).toStdString());
        desktop.results[c.command] = c.result;
        // Counted for each case, because the log may already hold the same line from earlier in
        // the process.
        const int before = logCount(c.logged);
        const auto error = perform(c.type);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code(), ActionError::Code::notPerformed);
        // The last case gives an empty reason: the error then falls back to a fixed text so that
        // the user is told something, while the log line keeps the reason empty.
        EXPECT_EQ(error->message(),
                  c.result.reason.isEmpty() ? "not offered by this desktop" : c.result.reason);
        EXPECT_EQ(logCount(c.logged), before + 1);
        // A command is recorded even when its result is not a success. The fixture is shared by
        // all the cases and ran keeps growing, so the last entry is the one for this case.
        EXPECT_EQ(desktop.ran.back(), c.command);
    }
}

TEST_F(SystemSettingDispatch, ServicesNotInstalledFailTheRun) {
    // installHooks has not been called, so the performer has neither service and must report that
    // instead of finishing quietly.
    EXPECT_EQ(perform(SystemSettingType::cycleInputSource)->code(), ActionError::Code::invalidAction);
    EXPECT_EQ(perform(SystemSettingType::horizontalScrollLeft)->code(), ActionError::Code::invalidAction);
}

TEST_F(SystemSettingDispatch, TrackpadZoomIsOneWheelNotchWithControlHeld) {
    // One notch is 120 units, positive for zooming in and negative for zooming out.
    for (const auto& [type, notch] : {std::pair{SystemSettingType::trackpadZoomIn, 120},
                                      std::pair{SystemSettingType::trackpadZoomOut, -120}}) {
        keys.clear();
        scroll.posted.clear();
        EXPECT_EQ(perform(type), std::nullopt);
        EXPECT_EQ(scroll.posted, (std::vector<std::pair<int, int>>{{notch, 0}}));
        auto events = keys.postedEvents();
        // Just two modifier events and no ordinary key: Control, key code 59, goes down with flags
        // 0x40001 and comes up again with 0.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].kind, KeyEventKind::flagsChanged);
        EXPECT_EQ(events[0].keyCode, 59);
        EXPECT_EQ(events[0].flags, 0x40001u);
        EXPECT_EQ(events[1].keyCode, 59);
        EXPECT_EQ(events[1].flags, 0u);
    }
}

TEST_F(SystemSettingDispatch, TrackpadZoomFailsWhenEitherPosterFailsAndNeverLeavesControlDown) {
    // The wheel cannot be posted: Control is still released, and the run fails.
    scroll.available = false;
    auto error = perform(SystemSettingType::trackpadZoomIn);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::notPerformed);
    auto events = keys.postedEvents();
    // Two events mean that the release followed the press although the wheel step between them
    // failed. Leaving early would keep Control down and turn the user's next keys into shortcuts.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back().flags, 0u) << "Control released";

    // Control cannot be pressed: no wheel step either.
    scroll.available = true;
    keys.clear();
    keys.failCreation = true;
    error = perform(SystemSettingType::trackpadZoomOut);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::notPerformed);
    // Without Control the wheel step would scroll instead of zoom, so it must not be posted once
    // the press has failed.
    EXPECT_TRUE(scroll.posted.empty());

    // Control goes down and the wheel steps, but the release fails: still a failure.
    keys.failCreation = false;
    keys.clear();
    // Numbers the posts made during one zoom: the first presses Control and the second releases
    // it.
    int calls = 0;
    // Passes posts on to the simulated keyboard except for the second, which it fails. It keeps
    // references to both arguments, so keys and calls have to outlive it.
    struct ReleaseFails final : KeyEventPoster {
        SimKeyEventPoster& inner;
        int& calls;
        ReleaseFails(SimKeyEventPoster& k, int& c) : inner(k), calls(c) {}
        bool isAccessibilityTrusted() override { return true; }
        void requestAccessibilityTrust() override {}
        std::uint64_t currentModifierFlags() override { return 0; }
        KeyPostResult post(const std::vector<SyntheticKeyEvent>& events) override {
            // The counter goes up on each post, so a change in how many posts a zoom makes would
            // move the failure away from the release.
            if (++calls == 2) return KeyPostResult::postFailed;
            return inner.post(events);
        }
    } releaseFails(keys, calls);
    // A second performer is needed because the fixture's one is already bound to keys. The other
    // services are shared, so their records still show up in the fixture.
    SystemSettingPerformer failing{
        {releaseFails, holds, gate, alerts, spaces, executor, desktop, scroll,
         [this](std::function<void()> work) { mainQueue.push_back(std::move(work)); }}};
    error = runCatching(failing.perform(SystemSettingType::trackpadZoomIn));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::notPerformed);
    // This one step comes from the last run; the record was still empty after the two runs before
    // it.
    EXPECT_EQ(scroll.posted.size(), 1u);
}

TEST_F(SystemSettingDispatch, ConfigStateRunsTheSelectionAndRefusesAnEmptyOne) {
    // Built on the fixture's performer, so what runAction does shows up in the same records as a
    // direct perform.
    SystemSettingConfigState state(&performer);
    QSignalSpy changed(&state, &SystemSettingConfigState::selectedSettingTypeChanged);
    EXPECT_FALSE(state.isValid());
    // With nothing selected, building gives null while running throws: a caller has to check the
    // pointer in one case and handle an error in the other.
    EXPECT_EQ(state.buildAction(), nullptr);
    const auto error = runCatching(state.runAction());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::invalidActionData);

    state.setSelectedSettingType(SystemSettingType::selectAll);
    EXPECT_TRUE(state.isValid());
    EXPECT_EQ(state.buildAction()->toJSONString(), "{\"settingType\":\"selectAll\"}");
    EXPECT_EQ(runCatching(state.runAction()), std::nullopt);
    // One key-down and one key-up, which shows that runAction went through the performer and did
    // not merely build the action.
    EXPECT_EQ(keys.postedEvents().size(), 2u);

    state.reset();
    EXPECT_FALSE(state.selectedSettingType());
    // One signal for the selection and one for the reset. Checking, building and running must not
    // emit it.
    EXPECT_EQ(changed.count(), 2);
}

TEST(SystemSettingAction, ExecuteRunsOnTheSharedPerformer) {
    // execute takes no performer, so the events arrive at the poster of the current platform and
    // not at a fixture's. The cast is valid only while that platform is the simulated one, and the
    // poster is cleared because earlier tests may have used it.
    auto& gestures = static_cast<SimGestureEventPoster&>(*Platform::current().gestureEvents);
    gestures.clear();
    const auto action = SystemSettingAction::fromJSONString("{\"settingType\":\"switchSpaceRight\"}");
    EXPECT_FALSE(action->showsFeedback());
    EXPECT_EQ(runCatching(action->execute()), std::nullopt);
    // The began, changed and ended frames of one switch.
    EXPECT_EQ(gestures.events(SimGestureEventPoster::Kind::dockSwipe).size(), 3u);
}

// What each of the 47 system actions does on Linux, written out independently of the code's table:
// "keys <code> <key-down flags>" (exact: two key events), "fn" (refused: Fn has no Linux key),
// "command <desktop command>", "trash" (confirmed, then the emptyTrash command), "unavailable",
// "applescript" (fails: no AppleScript here), "input", "space left|right", "scroll left|right",
// "zoom in|out" (Control + one wheel notch).
struct LinuxRow {
    // Has to be a stored name, since the tests turn it into a type through
    // systemSettingTypeFromString.
    const char* raw;
    const char* outcome;
};

// The rows follow the declaration order of the types, which the test checks by index. The flags
// are sums of 0x20000 for Shift, 0x40000 for Control, 0x80000 for Alt and 0x100000 for Super:
// Ctrl+Shift+Z is 0x40000 + 0x20000 = 0x60000, and Ctrl+Alt+C is 0x40000 + 0x80000 = 0xC0000. A
// flag value of 0x0 is a key pressed without modifiers.
const std::vector<LinuxRow> linuxRows = {
    {"missionControl", "command overview"},
    {"appExpose", "command applicationWindows"},
    {"launchpad", "command applicationLauncher"},
    {"showDesktop", "command showDesktop"},
    {"controlCenter", "fn"},
    {"notificationCenter", "fn"},
    {"darkMode", "command toggleDarkMode"},
    {"lockScreen", "command lockScreen"},
    {"stageManager", "command toggleWindowGrouping"},
    {"cycleInputSource", "input"},
    {"minimizeWindow", "keys 4 0x100000"},  // Super+H
    {"closeWindow", "keys 13 0x40000"},     // Ctrl+W
    {"quitApp", "keys 12 0x40000"},         // Ctrl+Q
    {"hideApplication", "keys 4 0x100000"}, // Super+H
    {"hideOthers", "unavailable"},
    {"fullscreen", "keys 103 0x0"},  // F11
    {"copy", "keys 8 0x40000"},      // Ctrl+C
    {"paste", "keys 9 0x40000"},     // Ctrl+V
    {"cut", "keys 7 0x40000"},       // Ctrl+X
    {"undo", "keys 6 0x40000"},      // Ctrl+Z
    {"redo", "keys 6 0x60000"},      // Ctrl+Shift+Z
    {"selectAll", "keys 0 0x40000"}, // Ctrl+A
    {"find", "keys 3 0x40000"},      // Ctrl+F
    {"emptyTrash", "trash"},
    {"moveToTrash", "keys 117 0x0"}, // Delete
    {"newFinderWindow", "applescript"},
    {"screenshot", "command screenshot"},
    {"screenshotToClipboard", "command screenshotToClipboard"},
    {"screenshotSelection", "command screenshotSelection"},
    {"screenshotSelectionToClipboard", "command screenshotSelectionToClipboard"},
    {"screenshotAndRecording", "command screenshotAndRecording"},
    {"switchSpaceLeft", "space left"},
    {"switchSpaceRight", "space right"},
    {"previousTab", "keys 116 0x40000"},     // Ctrl+Page Up
    {"nextTab", "keys 121 0x40000"},         // Ctrl+Page Down
    {"navigateBack", "keys 123 0x80000"},    // Alt+Left
    {"navigateForward", "keys 124 0x80000"}, // Alt+Right
    {"zoomIn", "keys 24 0x40000"},           // Ctrl+=
    {"zoomOut", "keys 27 0x40000"},          // Ctrl+-
    {"horizontalScrollLeft", "scroll left"},
    {"horizontalScrollRight", "scroll right"},
    {"trackpadZoomIn", "zoom in"},
    {"trackpadZoomOut", "zoom out"},
    {"inspectElement", "keys 34 0x60000"}, // Ctrl+Shift+I
    {"hardRefresh", "keys 15 0x60000"},    // Ctrl+Shift+R
    {"copyFilePath", "keys 8 0xC0000"},    // Ctrl+Alt+C
    {"openTerminalHere", "applescript"},
};

// Turns the word after "command" into the enum value; at() throws for a word that is not listed.
// emptyTrash is left out because its row has the kind "trash", so code that loops over this map
// has to deal with that command separately.
const std::map<QString, DesktopCommand> desktopCommandNames = {
    {"overview", DesktopCommand::overview},
    {"applicationWindows", DesktopCommand::applicationWindows},
    {"applicationLauncher", DesktopCommand::applicationLauncher},
    {"showDesktop", DesktopCommand::showDesktop},
    {"toggleDarkMode", DesktopCommand::toggleDarkMode},
    {"lockScreen", DesktopCommand::lockScreen},
    {"toggleWindowGrouping", DesktopCommand::toggleWindowGrouping},
    {"screenshot", DesktopCommand::screenshot},
    {"screenshotToClipboard", DesktopCommand::screenshotToClipboard},
    {"screenshotSelection", DesktopCommand::screenshotSelection},
    {"screenshotSelectionToClipboard", DesktopCommand::screenshotSelectionToClipboard},
    {"screenshotAndRecording", DesktopCommand::screenshotAndRecording},
};

class LinuxSystemSettings : public SystemSettingDispatch {
protected:
    void SetUp() override {
        // As on Linux: AppleScript does not run.
        scripts.setResult({ScriptRunResult::Status::unsupported, std::nullopt, std::nullopt});
    }
    // Clears what the simulators recorded but not how they were told to behave. The test with
    // failing services depends on this: it sets its failures once, before the loop, and they must
    // still hold for the last row.
    void resetRecords() {
        keys.clear();
        desktop.ran.clear();
        scroll.posted.clear();
        gestures.clear();
        scrollSteps.clear();
        inputSourceCycles = 0;
        alerts.shown.clear();
    }
};

TEST_F(LinuxSystemSettings, EveryActionDoesExactlyItsLinuxMeaningWhereTheDesktopOffersIt) {
    installHooks();
    alerts.answer = 0;
    // Without equal sizes a type added at the end would have no row and never be run.
    ASSERT_EQ(linuxRows.size(), allSystemSettingTypes().size());
    for (std::size_t i = 0; i < linuxRows.size(); ++i) {
        const auto& row = linuxRows[i];
        SCOPED_TRACE(row.raw);
        const auto type = systemSettingTypeFromString(QString::fromLatin1(row.raw));
        ASSERT_TRUE(type);
        ASSERT_EQ(std::size_t(*type), i);
        resetRecords();
        // Used for every row because Empty Trash needs a main-queue turn; the other actions can
        // take the same route.
        const auto error = performServingMain(*type);

        const QStringList words = QString::fromUtf8(row.outcome).split(' ');
        const QString kind = words[0];
        // Each group of checks below also covers the rows it does not apply to. A copy row must
        // run no desktop command and a command row must post no key, so an action that does its
        // job and something extra fails as well.
        if (kind == "keys") {
            EXPECT_EQ(error, std::nullopt);
            const auto events = keys.postedEvents();
            ASSERT_EQ(events.size(), 2u);
            EXPECT_EQ(events[0].kind, KeyEventKind::keyDown);
            EXPECT_EQ(events[1].kind, KeyEventKind::keyUp);
            for (const auto& event : events) {
                EXPECT_EQ(event.keyCode, words[1].toInt());
                EXPECT_EQ(event.flags, words[2].toULongLong(nullptr, 16));
            }
        } else if (kind == "zoom") {
            const auto events = keys.postedEvents();
            // Here the wheel step is what zooms; the keyboard's share is to hold Control around
            // it.
            ASSERT_EQ(events.size(), 2u); // Control down, Control up
            EXPECT_EQ(events[0].keyCode, 59);
            EXPECT_EQ(events[1].flags, 0u);
        } else {
            EXPECT_TRUE(keys.posted.empty());
        }
        if (kind == "fn") {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code(), ActionError::Code::notPerformed);
            EXPECT_EQ(error->message(), fnUnavailableMessage());
        }
        if (kind == "command") {
            EXPECT_EQ(error, std::nullopt);
            // Comparing the whole list also rules out a second command or a repeated one.
            EXPECT_EQ(desktop.ran, std::vector<DesktopCommand>{desktopCommandNames.at(words[1])});
        } else if (kind == "trash") {
            EXPECT_EQ(error, std::nullopt);
            // The alert has to be shown even though the answer is prepared in advance; emptying
            // without asking would fail here.
            EXPECT_EQ(alerts.shown.size(), 1u);
            EXPECT_EQ(desktop.ran, std::vector<DesktopCommand>{DesktopCommand::emptyTrash});
        } else {
            EXPECT_TRUE(desktop.ran.empty());
            EXPECT_TRUE(alerts.shown.empty());
        }
        if (kind == "unavailable") {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code(), ActionError::Code::notPerformed);
            EXPECT_FALSE(error->message().isEmpty());
        }
        if (kind == "applescript") {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code(), ActionError::Code::scriptExecutionFailed);
            EXPECT_EQ(error->message(), ScriptExecutor::unsupportedMessage());
        }
        if (kind == "input" || kind == "space" || kind == "scroll" || kind == "zoom") {
            EXPECT_EQ(error, std::nullopt);
        }
        EXPECT_EQ(inputSourceCycles, kind == "input" ? 1 : 0);
        using Kind = SimGestureEventPoster::Kind;
        // One switch is three frames. For the remaining rows the count must be 0.
        EXPECT_EQ(gestures.events(Kind::dockSwipe).size(), kind == "space" ? 3u : 0u);
        if (kind == "space") {
            // Index 1 is the changed frame, the first with a non-zero value. Its sign tells the
            // direction: left is 0.4 and right is -0.4.
            EXPECT_EQ(gestures.events(Kind::dockSwipe)[1].value, words[1] == "left" ? 0.4 : -0.4);
        }
        // Stays empty unless the row scrolls, so the same comparison checks the step of a scroll
        // row and the absence of steps elsewhere.
        std::vector<HorizontalStepDirection> steps;
        if (kind == "scroll")
            steps.push_back(words[1] == "left" ? HorizontalStepDirection::left
                                               : HorizontalStepDirection::right);
        EXPECT_EQ(scrollSteps, steps);
        std::vector<std::pair<int, int>> wheel;
        // The horizontal scroll rows are expected to leave this list empty: they go through the
        // installed stepper and not through the wheel poster.
        if (kind == "zoom") wheel.emplace_back(words[1] == "in" ? 120 : -120, 0);
        EXPECT_EQ(scroll.posted, wheel);
    }
}

// With every service missing or failing, no row may complete: each throws its error.
TEST_F(LinuxSystemSettings, NoActionReportsSuccessWhenItsServiceIsMissing) {
    alerts.answer = 0; // the user confirms Empty Trash; the trash service then fails
    // This map has no entry for emptyTrash, so its failure is set on its own afterwards.
    for (const auto& entry : desktopCommandNames)
        desktop.results[entry.second] = DesktopCommandResult::unsupported("no such service in this session");
    desktop.results[DesktopCommand::emptyTrash] = DesktopCommandResult::failed("trash unreachable");
    // Fails the shortcut rows, and the zoom rows as well, because those have to press Control
    // first. installHooks is deliberately not called, which makes the input source and horizontal
    // scroll rows fail.
    keys.failCreation = true;
    scroll.available = false;
    // Refuses every gesture event, so a space switch fails at its first frame and that failure has
    // to reach the caller as an error.
    gestures.setFailure([](const SimGestureEventPoster::Event&) { return true; });
    for (const auto& row : linuxRows) {
        SCOPED_TRACE(row.raw);
        resetRecords();
        const auto error = performServingMain(*systemSettingTypeFromString(QString::fromLatin1(row.raw)));
        // This includes the rows that fail even with working services: the two that need Fn,
        // hideOthers and the two AppleScript ones.
        EXPECT_TRUE(error) << "reported success without its service";
        // An error alone is not enough: a row must not have sent part of its input before it
        // failed.
        EXPECT_TRUE(keys.posted.empty());
        EXPECT_TRUE(scroll.posted.empty());
    }
}

} // namespace
