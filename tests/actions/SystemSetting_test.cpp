#include "actions/AccessibilityGate.h"
#include "actions/ActionError.h"
#include "actions/ActionFactory.h"
#include "actions/ScriptExecutor.h"
#include "actions/SpaceSwitcher.h"
#include "actions/SystemSettingAction.h"
#include "actions/SystemSettingConfigState.h"
#include "actions/SystemSettingPerformer.h"
#include "core/Clock.h"
#include "core/DiagnosticStores.h"
#include "core/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/Platform.h"
#include "platform/sim/SimAlertPresenter.h"
#include "platform/sim/SimDockAndSpaces.h"
#include "platform/sim/SimGestureEventPoster.h"
#include "platform/sim/SimKeyEventPoster.h"
#include "platform/sim/SimScriptRunner.h"
#include "support/LogWatch.h"

#include <QSignalSpy>
#include <QThreadPool>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// QCoro::waitFor never returns for a throwing task: catch inside a coroutine instead.
QCoro::Task<std::optional<ActionError>> caught(QCoro::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (const ActionError& error) {
        co_return error;
    }
    co_return std::nullopt;
}

std::optional<ActionError> runCatching(QCoro::Task<void> task) {
    return QCoro::waitFor(caught(std::move(task)));
}

using velmora::testing::logCount;

// Expected catalogue, written out independently of the code's table.
struct Expected {
    const char* raw;
    const char* displayName;
    const char* icon;
    const char* category;
    // "keys <code> <key-down flags> exact|preserve", "dock <name>", "script <which>", "trash", "stage",
    // "input", "space left|right", "scroll left|right", "zoom in|out"
    const char* behaviour;
};

const std::vector<Expected> expectedCatalogue = {
    {"missionControl", "Mission Control", "rectangle.3.group", "SystemFeature",
     "dock com.apple.expose.awake"},
    {"appExpose", "App Exposé", "rectangle.stack", "SystemFeature", "dock com.apple.expose.front.awake"},
    {"launchpad", "Launchpad", "square.grid.3x3.fill", "SystemFeature", "dock com.apple.launchpad.toggle"},
    {"showDesktop", "Show Desktop", "menubar.dock.rectangle", "SystemFeature",
     "dock com.apple.showdesktop.awake"},
    {"controlCenter", "Control Center", "switch.2", "SystemFeature", "keys 8 0x800000 preserve"},
    {"notificationCenter", "Notification Center", "bell.badge.fill", "SystemFeature",
     "keys 45 0x800000 preserve"},
    {"darkMode", "Toggle Dark Mode", "moon.fill", "SystemFeature", "script darkMode"},
    {"lockScreen", "Lock Screen", "lock.shield", "SystemFeature", "keys 12 0x140009 preserve"},
    {"stageManager", "Stage Manager", "sidebar.squares.leading", "SystemFeature", "stage"},
    {"cycleInputSource", "Cycle Input Source", "repeat", "SystemFeature", "input"},
    {"minimizeWindow", "Minimize Window", "minus.rectangle", "AppWindow", "keys 46 0x100000 exact"},
    {"closeWindow", "Close Window", "xmark.rectangle", "AppWindow", "keys 13 0x100000 exact"},
    {"quitApp", "Quit App", "power.circle", "AppWindow", "keys 12 0x100000 exact"},
    {"hideApplication", "Hide Application", "eye.slash", "AppWindow", "keys 4 0x100000 exact"},
    {"hideOthers", "Hide Others", "eye.slash.circle", "AppWindow", "keys 4 0x180000 exact"},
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
    {"newFinderWindow", "New Finder Window", "macwindow.badge.plus", "FinderAction",
     "script newFinderWindow"},
    {"screenshot", "Screen → File", "camera.viewfinder", "Screenshot", "keys 20 0x120000 exact"},
    {"screenshotToClipboard", "Screen → Clipboard", "doc.on.clipboard", "Screenshot",
     "keys 20 0x160000 exact"},
    {"screenshotSelection", "Selection → File", "viewfinder.rectangular", "Screenshot",
     "keys 21 0x120000 exact"},
    {"screenshotSelectionToClipboard", "Selection → Clipboard", "doc.on.clipboard.fill", "Screenshot",
     "keys 21 0x160000 exact"},
    {"screenshotAndRecording", "Capture Options", "camera.metering.center.weighted", "Screenshot",
     "keys 23 0x120000 exact"},
    {"switchSpaceLeft", "Switch Space Left", "arrow.left.square", "SystemFeature", "space left"},
    {"switchSpaceRight", "Switch Space Right", "arrow.right.square", "SystemFeature", "space right"},
    {"previousTab", "Previous Tab", "rectangle.fill.on.rectangle.fill", "Navigation",
     "keys 33 0x120000 exact"},
    {"nextTab", "Next Tab", "rectangle.on.rectangle", "Navigation", "keys 30 0x120000 exact"},
    {"navigateBack", "Navigate Back", "chevron.backward", "Navigation", "keys 33 0x100000 exact"},
    {"navigateForward", "Navigate Forward", "chevron.forward", "Navigation", "keys 30 0x100000 exact"},
    {"zoomIn", "Zoom In", "plus.magnifyingglass", "Navigation", "keys 24 0x100000 exact"},
    {"zoomOut", "Zoom Out", "minus.magnifyingglass", "Navigation", "keys 27 0x100000 exact"},
    {"horizontalScrollLeft", "Scroll Left", "arrow.left", "Trackpad", "scroll left"},
    {"horizontalScrollRight", "Scroll Right", "arrow.right", "Trackpad", "scroll right"},
    {"trackpadZoomIn", "Trackpad Zoom In", "hand.point.up.left.fill", "Trackpad", "zoom in"},
    {"trackpadZoomOut", "Trackpad Zoom Out", "hand.point.down.left.fill", "Trackpad", "zoom out"},
    {"inspectElement", "Inspect Element", "chevron.left.slash.chevron.right", "Developer",
     "keys 34 0x180000 exact"},
    {"hardRefresh", "Hard Refresh", "arrow.clockwise.circle.fill", "Developer", "keys 15 0x120000 exact"},
    {"copyFilePath", "Copy File Path", "link", "Developer", "keys 8 0x180000 exact"},
    {"openTerminalHere", "Open Terminal Here", "terminal", "Developer", "script terminalHere"},
};

class SystemSettingDispatch : public ::testing::Test {
protected:
    std::optional<ActionError> perform(SystemSettingType type) {
        return runCatching(performer.perform(type));
    }
    void runMain() {
        auto queued = std::move(mainQueue);
        mainQueue.clear();
        for (auto& work : queued)
            work();
    }

    SimKeyEventPoster keys;
    ModifierHoldController holds{[] { return std::uint64_t(0); }, [](ModifierKey, std::uint64_t) {}};
    AccessibilityGate gate;
    SimDockAndSpaces dock;
    SimAlertPresenter alerts;
    SimGestureEventPoster gestures;
    SpaceSwitcher spaces{gestures};
    SimScriptRunner scripts;
    ScriptExecutor executor{scripts, Scheduler::main(), Clock::system()};
    std::vector<std::function<void()>> mainQueue;
    std::vector<HorizontalStepDirection> scrollSteps;
    int inputSourceCycles = 0;
    SystemSettingPerformer performer{
        {keys, holds, gate, dock, alerts, gestures, spaces, executor,
         [this](std::function<void()> work) { mainQueue.push_back(std::move(work)); }}};

    void installHooks() {
        performer.setInputSourceCycler([this] { ++inputSourceCycles; });
        performer.setHorizontalScrollStepper([this](HorizontalStepDirection d) { scrollSteps.push_back(d); });
    }
};

QString scriptFor(const QString& which) {
    if (which == "darkMode") return QString::fromUtf8(SystemSettingScripts::darkMode);
    if (which == "newFinderWindow") return QString::fromUtf8(SystemSettingScripts::newFinderWindow);
    return QString::fromUtf8(SystemSettingScripts::terminalHere);
}

TEST_F(SystemSettingDispatch, EveryCatalogueEntryDoesExactlyItsBehaviour) {
    installHooks();
    alerts.answer = 1; // Empty Trash: cancelled, so no script runs later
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

        keys.clear();
        dock.sentNotifications.clear();
        gestures.clear();
        scrollSteps.clear();
        inputSourceCycles = 0;
        const int scriptsBefore = int(scripts.sources().size());
        const auto stageSyncsBefore = dock.synchronizeCount;

        EXPECT_EQ(perform(*type), std::nullopt);
        runMain();

        const QStringList words = QString::fromUtf8(e.behaviour).split(' ');
        const QString kind = words[0];
        const int keyEvents = int(keys.posted.size());
        if (kind == "keys") {
            const auto code = std::uint16_t(words[1].toInt());
            const auto flags = words[2].toULongLong(nullptr, 16);
            const bool exact = words[3] == "exact";
            const auto events = keys.postedEvents();
            ASSERT_GE(events.size(), 2u);
            if (exact) {
                EXPECT_EQ(events.size(), 2u); // no modifier key events
            }
            const auto down = std::find_if(events.begin(), events.end(), [](const SyntheticKeyEvent& ev) {
                return ev.kind == KeyEventKind::keyDown;
            });
            ASSERT_NE(down, events.end());
            EXPECT_EQ(down->keyCode, code);
            EXPECT_EQ(down->flags, flags);
            EXPECT_EQ(std::next(down)->kind, KeyEventKind::keyUp);
            EXPECT_EQ(keys.posted.front().source,
                      exact ? KeyEventSourceState::hidSystem : KeyEventSourceState::combinedSession);
            EXPECT_EQ(events.back().flags & 0xFFFFFFFF00000000ull, 0u);
        } else {
            EXPECT_EQ(keyEvents, 0);
        }
        EXPECT_EQ(dock.sentNotifications, kind == "dock" ? QStringList{words[1]} : QStringList{});
        if (kind == "script")
            EXPECT_EQ(scripts.sources().mid(scriptsBefore), QStringList{scriptFor(words[1])});
        else
            EXPECT_EQ(int(scripts.sources().size()), scriptsBefore);
        EXPECT_EQ(dock.synchronizeCount - stageSyncsBefore, kind == "stage" ? 2 : 0);
        EXPECT_EQ(inputSourceCycles, kind == "input" ? 1 : 0);
        EXPECT_EQ(alerts.shown.size(), kind == "trash" ? 1u : 0u);
        alerts.shown.clear();

        using Kind = SimGestureEventPoster::Kind;
        EXPECT_EQ(gestures.events(Kind::dockSwipe).size(), kind == "space" ? 3u : 0u);
        if (kind == "space") {
            EXPECT_EQ(gestures.events(Kind::dockSwipe)[1].value, words[1] == "left" ? 0.4 : -0.4);
        }
        if (kind == "scroll") {
            ASSERT_EQ(scrollSteps.size(), 1u);
            EXPECT_EQ(scrollSteps[0],
                      words[1] == "left" ? HorizontalStepDirection::left : HorizontalStepDirection::right);
        } else {
            EXPECT_TRUE(scrollSteps.empty());
        }
        const double zoom = words.size() > 1 && words[1] == "in" ? 0.05 : -0.05;
        EXPECT_EQ(gestures.events(Kind::magnify), kind == "zoom"
                                                      ? (std::vector<SimGestureEventPoster::Event>{
                                                            {Kind::magnify, GesturePhase::began, zoom, {}},
                                                            {Kind::magnify, GesturePhase::changed, zoom, {}},
                                                            {Kind::magnify, GesturePhase::ended, 0.0, {}}})
                                                      : std::vector<SimGestureEventPoster::Event>{});
    }
}

TEST(SystemSettingCatalogue, TotalsPerBehaviour) {
    namespace B = SystemSettingBehaviour;
    int exact = 0, preserve = 0, dockCount = 0, scriptCount = 0;
    for (const auto& entry : systemSettingCatalogue()) {
        if (const auto* keys = std::get_if<B::KeyShortcut>(&entry.behaviour))
            (keys->policy == ModifierBaselinePolicy::exact ? exact : preserve)++;
        if (std::holds_alternative<B::DockNotification>(entry.behaviour)) ++dockCount;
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
    const std::vector<std::pair<QString, std::size_t>> expected = {
        {"SystemFeature", 12}, {"AppWindow", 6},  {"DocumentEditing", 7}, {"FinderAction", 3},
        {"Screenshot", 5},     {"Navigation", 6}, {"Trackpad", 4},        {"Developer", 4}};
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(toString(groups[i].first), expected[i].first);
        EXPECT_EQ(groups[i].second.size(), expected[i].second);
        EXPECT_TRUE(std::is_sorted(groups[i].second.begin(), groups[i].second.end()));
    }
    const auto& features = groups[0].second;
    EXPECT_EQ(features[10], SystemSettingType::switchSpaceLeft);
    EXPECT_EQ(features[11], SystemSettingType::switchSpaceRight);
    EXPECT_EQ(&groups, &systemSettingsGroupedByCategory()); // built once
}

TEST(SystemSettingCatalogue, CategoriesHaveRawValuesAndTitles) {
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"SystemFeature", "System Features"},     {"AppWindow", "Apps & Windows"},
        {"DocumentEditing", "Document Editing"},  {"FinderAction", "Finder Actions"},
        {"Screenshot", "Screenshot & Recording"}, {"Navigation", "Tabs & Navigation"},
        {"Trackpad", "Gestures & Scrolling"},     {"Developer", "Developer"}};
    ASSERT_EQ(allActionCategories().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto category = allActionCategories()[i];
        EXPECT_EQ(toString(category), expected[i].first);
        EXPECT_EQ(displayName(category), expected[i].second);
        EXPECT_EQ(actionCategoryFromString(expected[i].first), category);
    }
    EXPECT_EQ(actionCategoryFromString("systemFeature"), std::nullopt);
}

TEST(SystemSettingJson, EveryEntryRoundTripsExactly) {
    for (const auto& e : expectedCatalogue) {
        const QString json = QStringLiteral("{\"settingType\":\"%1\"}").arg(e.raw);
        const auto action = ActionFactory::createAction(ActionType::systemSetting, json);
        ASSERT_NE(action, nullptr) << e.raw;
        EXPECT_EQ(action->toJSONString(), json);
        EXPECT_TRUE(action->isValid());
        EXPECT_EQ(action->displayName(), QString::fromUtf8(e.displayName));
        EXPECT_EQ(action->icon(), QString::fromLatin1(e.icon));
        const bool spaceSwitch = QString(e.raw).startsWith("switchSpace");
        EXPECT_EQ(action->showsFeedback(), !spaceSwitch) << e.raw;
    }
}

TEST(SystemSettingJson, MalformedOrForeignJsonBuildsNoAction) {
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
        EXPECT_EQ(SystemSettingAction::fromJSONString(json), nullptr) << json.toStdString();
        EXPECT_EQ(ActionFactory::createAction(ActionType::systemSetting, json), nullptr)
            << json.toStdString();
    }
    // Valid system-setting JSON under another kind is foreign there.
    EXPECT_EQ(ActionFactory::createAction(ActionType::customScript, "{\"settingType\":\"copy\"}"), nullptr);
    EXPECT_EQ(ActionFactory::createAction(ActionType::siriShortcut, "{\"settingType\":\"copy\"}"), nullptr);
}

TEST_F(SystemSettingDispatch, LockScreenPressesMissingModifiersAroundTheKeyAndKeepsShiftHeld) {
    keys.physicalFlags = 0x20000; // Shift physically down
    EXPECT_EQ(perform(SystemSettingType::lockScreen), std::nullopt);
    const std::vector<SyntheticKeyEvent> expected = {
        {KeyEventKind::flagsChanged, 59, 0x60001, 0}, {KeyEventKind::flagsChanged, 55, 0x160009, 0},
        {KeyEventKind::keyDown, 12, 0x160009, 0},     {KeyEventKind::keyUp, 12, 0x160009, 0},
        {KeyEventKind::flagsChanged, 55, 0x60001, 0}, {KeyEventKind::flagsChanged, 59, 0x20000, 0}};
    auto events = keys.postedEvents();
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_NE(events[i].userData, 0); // own-event marker
        events[i].userData = 0;
        EXPECT_EQ(events[i], expected[i]) << i;
    }
}

TEST_F(SystemSettingDispatch, ExactShortcutIgnoresHeldModifiers) {
    keys.physicalFlags = 0x20000 | 0x80000;
    EXPECT_EQ(perform(SystemSettingType::copy), std::nullopt);
    const auto events = keys.postedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].flags, 0x100000u);
    EXPECT_EQ(events[1].flags, 0x100000u);
}

TEST_F(SystemSettingDispatch, KeyboardEntryWithoutAccessibilityFailsAndPostsNothing) {
    keys.trusted = false;
    const auto error = perform(SystemSettingType::copy);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::invalidAction);
    EXPECT_TRUE(keys.posted.empty());
    EXPECT_EQ(keys.trustPrompts, 1);
    perform(SystemSettingType::paste);
    EXPECT_EQ(keys.trustPrompts, 2); // prompt every time, log line once per process
}

TEST_F(SystemSettingDispatch, KeyboardEntryThatCannotPostFails) {
    keys.failCreation = true;
    const auto error = perform(SystemSettingType::lockScreen);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::invalidAction);
    keys.failCreation = false;
    keys.unavailableSources = {KeyEventSourceState::hidSystem};
    EXPECT_EQ(perform(SystemSettingType::undo)->code(), ActionError::Code::invalidAction);
}

TEST_F(SystemSettingDispatch, ScriptErrorCarriesItsMessageAndIsLogged) {
    scripts.setResult({ScriptRunResult::Status::failed, std::nullopt,
                       QStringLiteral("Not authorized to send Apple events")});
    const int before = logCount("System setting execution failed: Not authorized to send Apple events");
    const auto error = perform(SystemSettingType::darkMode);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::scriptExecutionFailed);
    EXPECT_EQ(error->message(), "Not authorized to send Apple events");
    EXPECT_EQ(logCount("System setting execution failed: Not authorized to send Apple events"), before + 1);
}

TEST_F(SystemSettingDispatch, EmptyTrashAsksFirstAndReturnsBeforeTheAnswer) {
    alerts.answer = 1; // Cancel
    EXPECT_EQ(perform(SystemSettingType::emptyTrash), std::nullopt);
    EXPECT_TRUE(alerts.shown.empty()); // shown on a later main-queue turn
    runMain();
    ASSERT_EQ(alerts.shown.size(), 1u);
    const auto& alert = alerts.shown[0];
    EXPECT_EQ(alert.message, "Empty Trash?");
    EXPECT_EQ(alert.informativeText, "Are you sure you want to permanently erase the items in the Trash?");
    EXPECT_EQ(alert.style, AlertStyle::warning);
    EXPECT_EQ(alert.buttons, (QStringList{"Empty Trash", "Cancel"}));
    EXPECT_TRUE(scripts.sources().isEmpty());

    alerts.answer = std::nullopt; // no alert possible: nothing runs either
    perform(SystemSettingType::emptyTrash);
    runMain();
    EXPECT_TRUE(scripts.sources().isEmpty());

    alerts.answer = 0;
    perform(SystemSettingType::emptyTrash);
    runMain();
    scripts.waitForRuns(1);
    EXPECT_EQ(scripts.sources(), QStringList{"tell application \"Finder\"\n    empty trash\nend tell"});
    QThreadPool::globalInstance()->waitForDone();
}

TEST_F(SystemSettingDispatch, StageManagerFlipsTheStoredPreference) {
    struct Case {
        QVariant stored;
        bool written;
    };
    for (const auto& c : std::vector<Case>{{QVariant(), true},
                                           {QVariant(true), false},
                                           {QVariant(false), true},
                                           {QVariant(QStringLiteral("yes")), true},
                                           {QVariant(1), true}}) {
        dock.preferences.clear();
        if (c.stored.isValid()) dock.preferences.insert("GloballyEnabled", c.stored);
        const QString line = QStringLiteral("Stage Manager toggled to ") + (c.written ? "true" : "false");
        const int before = logCount(line);
        EXPECT_EQ(perform(SystemSettingType::stageManager), std::nullopt);
        EXPECT_EQ(dock.preferences.value("GloballyEnabled"), QVariant(c.written));
        EXPECT_EQ(logCount(line), before + 1);
    }
    dock.setSynchronizeSucceeds(false);
    const int before = logCount("Stage Manager toggle failed to synchronize");
    perform(SystemSettingType::stageManager);
    EXPECT_EQ(logCount("Stage Manager toggle failed to synchronize"), before + 1);
}

TEST_F(SystemSettingDispatch, DockNotificationWithoutADockIsLoggedNotThrown) {
    dock.setSupportsDockNotifications(false);
    const int before = logCount("Dock notification unavailable: com.apple.expose.awake");
    EXPECT_EQ(perform(SystemSettingType::missionControl), std::nullopt);
    EXPECT_EQ(logCount("Dock notification unavailable: com.apple.expose.awake"), before + 1);
}

TEST_F(SystemSettingDispatch, ServicesNotInstalledFailTheRun) {
    EXPECT_EQ(perform(SystemSettingType::cycleInputSource)->code(), ActionError::Code::invalidAction);
    EXPECT_EQ(perform(SystemSettingType::horizontalScrollLeft)->code(), ActionError::Code::invalidAction);
}

TEST_F(SystemSettingDispatch, ZoomStepStopsAtTheFirstEventThatCannotBeCreated) {
    gestures.setFailure(
        [](const SimGestureEventPoster::Event& e) { return e.phase == GesturePhase::changed; });
    EXPECT_EQ(perform(SystemSettingType::trackpadZoomOut), std::nullopt);
    ASSERT_EQ(gestures.events().size(), 1u);
    EXPECT_EQ(gestures.events()[0].phase, GesturePhase::began);
    EXPECT_EQ(gestures.events()[0].value, -0.05);
}

TEST_F(SystemSettingDispatch, ConfigStateRunsTheSelectionAndRefusesAnEmptyOne) {
    SystemSettingConfigState state(&performer);
    QSignalSpy changed(&state, &SystemSettingConfigState::selectedSettingTypeChanged);
    EXPECT_FALSE(state.isValid());
    EXPECT_EQ(state.buildAction(), nullptr);
    const auto error = runCatching(state.runAction());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ActionError::Code::invalidActionData);

    state.setSelectedSettingType(SystemSettingType::selectAll);
    EXPECT_TRUE(state.isValid());
    EXPECT_EQ(state.buildAction()->toJSONString(), "{\"settingType\":\"selectAll\"}");
    EXPECT_EQ(runCatching(state.runAction()), std::nullopt);
    EXPECT_EQ(keys.postedEvents().size(), 2u);

    state.reset();
    EXPECT_FALSE(state.selectedSettingType());
    EXPECT_EQ(changed.count(), 2);
}

TEST(SystemSettingAction, ExecuteRunsOnTheSharedPerformer) {
    auto& gestures = static_cast<SimGestureEventPoster&>(*Platform::current().gestureEvents);
    gestures.clear();
    const auto action = SystemSettingAction::fromJSONString("{\"settingType\":\"switchSpaceRight\"}");
    EXPECT_FALSE(action->showsFeedback());
    EXPECT_EQ(runCatching(action->execute()), std::nullopt);
    EXPECT_EQ(gestures.events(SimGestureEventPoster::Kind::dockSwipe).size(), 3u);
}

} // namespace
