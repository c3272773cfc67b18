/*
 * Checks two watchers that turn system notices into something the program can use: the display
 * sleep state, which posts to a notification center, and the memory pressure watcher, which runs a
 * handler. Both are driven through simulated platform objects. A display notice is handled within
 * the call that sends it, while a pressure event waits for the main event loop, so those tests
 * must call processEvents() before a handler run can show. Destroying either watcher ends its
 * observation.
 */
#include "support/LogWatch.h"

#include "app/DisplaySleepState.h"
#include "app/MemoryPressureWatcher.h"
#include "core_kit/MainThread.h"
#include "core_kit/NotificationCenter.h"
#include "platform/sim/SimDisplayPower.h"
#include "platform/sim/SimMemoryPressure.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>

using namespace velmora;
using velmora::testing::LogWatch;

namespace {

struct DisplayFixture : ::testing::Test {
    SimDisplayPower displays;
    NotificationCenter center;
    QStringList posted;
    // Both observers write to posted and are registered with center, so they are declared after
    // the two and go away before them.
    ScopedObserver sleepObserver{center, Notifications::displaySleepStateDidSleep,
                                 [this](const Notification& n) { posted << n.name; }};
    ScopedObserver wakeObserver{center, Notifications::displaySleepStateDidWake,
                                [this](const Notification& n) { posted << n.name; }};
};

TEST_F(DisplayFixture, EachTransitionPostsOnceAndWakeAsksTheDisplays) {
    enum Event { Sleep, Wake };
    struct Step {
        Event event;
        bool displaysAsleep; // what the displays answer when asked
        bool asleepAfter;
        const char* posts; // nullptr: nothing
    };
    // The steps run on one state object, so each starts from the asleepAfter of the row before;
    // reordering rows changes what they test.
    const std::vector<Step> steps = {
        {Sleep, false, true, Notifications::displaySleepStateDidSleep}, // taken at its word
        {Sleep, false, true, nullptr},                                  // repeated: nothing
        {Wake, true, true, nullptr}, // a display still sleeps: stays asleep
        {Wake, false, false, Notifications::displaySleepStateDidWake},
        {Wake, false, false, nullptr},
        {Wake, true, true, Notifications::displaySleepStateDidSleep}, // wake notice, displays asleep
    };
    DisplaySleepState state(displays, center);
    EXPECT_FALSE(state.isAsleep());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        posted.clear();
        displays.asleep = steps[i].displaysAsleep;
        // A difference is taken because building the state has already asked the displays.
        const int queriesBefore = displays.queries;
        if (steps[i].event == Sleep)
            displays.sendScreensDidSleep();
        else
            displays.sendScreensDidWake();
        EXPECT_EQ(state.isAsleep(), steps[i].asleepAfter);
        // A sleep notice is believed without asking; a wake notice asks exactly once. isAsleep()
        // above adds no query, as it answers from the stored state.
        EXPECT_EQ(displays.queries - queriesBefore, steps[i].event == Wake ? 1 : 0);
        EXPECT_EQ(posted, steps[i].posts ? QStringList{steps[i].posts} : QStringList{});
    }
}

TEST_F(DisplayFixture, StartsAsleepWithoutANoticeAndStopsObservingWhenDestroyed) {
    displays.asleep = true;
    auto state = std::make_unique<DisplaySleepState>(displays, center);
    EXPECT_TRUE(state->isAsleep());
    displays.sendScreensDidSleep();
    // The state was already asleep, so the notice is no transition.
    EXPECT_TRUE(posted.isEmpty());

    bool fromOtherThread = false;
    std::thread([&] { fromOtherThread = state->isAsleep(); }).join();
    EXPECT_TRUE(fromOtherThread);

    state.reset();
    // The displays answer awake, so a state still observing would post a wake here.
    displays.asleep = false;
    displays.sendScreensDidWake();
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(DisplayFixture, AnInjectedProviderIsTheOneAsked) {
    int asked = 0;
    DisplaySleepState state(displays, center, [&] {
        ++asked;
        return true;
    });
    EXPECT_TRUE(state.isAsleep());
    displays.sendScreensDidWake();
    // Once at construction and once for the wake notice.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(displays.queries, 0);
}

struct PressureFixture : ::testing::Test {
    SimMemoryPressure pressure;
    std::vector<bool> runsOnMain;
    std::function<void()> handler = [this] { runsOnMain.push_back(isMainThread()); };
};

TEST_F(PressureFixture, WarningAndCriticalRunTheHandlerOnTheMainThreadInATurnOfItsOwn) {
    struct Case {
        const char* name;
        std::set<MemoryPressureLevel> watched;
        MemoryPressureLevel fired;
        std::size_t runs;
    };
    const std::vector<Case> cases = {
        {"warning",
         {MemoryPressureLevel::Warning, MemoryPressureLevel::Critical},
         MemoryPressureLevel::Warning,
         1},
        {"critical",
         {MemoryPressureLevel::Warning, MemoryPressureLevel::Critical},
         MemoryPressureLevel::Critical,
         1},
        {"level not watched", {MemoryPressureLevel::Critical}, MemoryPressureLevel::Warning, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runsOnMain.clear();
        MemoryPressureWatcher watcher(pressure, c.watched, handler);
        EXPECT_TRUE(watcher.isWatching());
        std::thread([&] { pressure.fire(c.fired); }).join(); // the system's queue
        // The event has been fired and the thread has ended, yet the handler waits for the main
        // loop.
        EXPECT_TRUE(runsOnMain.empty());
        QCoreApplication::processEvents();
        // Checks count and thread together: one run must give {true}, an unwatched level an empty
        // vector.
        EXPECT_EQ(runsOnMain, std::vector<bool>(c.runs, true));
    }
}

TEST_F(PressureFixture, ADestroyedWatcherStopsAndDropsWhatWasQueued) {
    auto watcher = std::make_unique<MemoryPressureWatcher>(
        pressure, std::set{MemoryPressureLevel::Warning, MemoryPressureLevel::Critical}, handler);
    pressure.fire(MemoryPressureLevel::Warning);
    // The event is already queued at this point, so the watcher has to drop it as well as end its
    // watch.
    watcher.reset();
    EXPECT_EQ(pressure.activeWatches(), 0u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(runsOnMain.empty());
}

TEST_F(PressureFixture, AnUnsupportedSystemIsLogged) {
    LogWatch log;
    pressure.setSupported(false);
    MemoryPressureWatcher watcher(pressure, {MemoryPressureLevel::Warning}, handler);
    EXPECT_FALSE(watcher.isWatching());
    EXPECT_EQ(log.matching(QStringLiteral("[MemoryPressure] Not watched: ")).size(), 1);
}

} // namespace
