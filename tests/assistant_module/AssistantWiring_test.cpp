/*
 * Checks what the wiring does with the selection monitor as its conditions change: completed
 * onboarding and the master switch decide whether the monitor is started, and its own setting
 * decides whether a started monitor watches the input. The tests change a setting, let the event
 * loop settle, then compare the monitor's state with the number of hooks in the simulated input
 * monitor.
 */
#include "assistant/QyroSelectionMonitor.h"
#include "assistant_module/AssistantWiring.h"
#include "core/MasterSwitch.h"
#include "core/UserDefaults.h"
#include "platform/GlobalInputMonitor.h"
#include "platform/Platform.h"
#include "platform/sim/SimGlobalInputMonitor.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Gives queued work a chance to run; a handled event can queue another, hence several rounds.
void settle() {
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
}

// The user's own endpoint, set up: the selection bar is on by default then.
void setUpAService(UserDefaults& defaults) {
    defaults.set("qyro.provider.mode", QStringLiteral("ownAPI"));
    defaults.set("qyro.provider.baseURL", QStringLiteral("https://api.example.com/v1"));
    defaults.set("qyro.provider.model", QStringLiteral("a-model"));
}

// The monitor follows the master switch; its own switch installs and removes the input hook.
TEST(AssistantWiring, TheMonitorFollowsTheMasterSwitchAndItsOwnSwitch) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.json"));
    setUpAService(defaults);
    MasterSwitch masterSwitch(defaults);
    // The cast is unchecked, so these tests need the simulated platform to be the current one.
    auto& input = static_cast<SimGlobalInputMonitor&>(*Platform::current().globalInputMonitor);
    // Counted first, since the input monitor belongs to the process and may already have hooks.
    const std::size_t hooksBefore = input.monitorCount();

    defaults.set("onboardingCompleted", true);
    AssistantWiring wiring(masterSwitch, defaults);
    settle();
    EXPECT_TRUE(wiring.monitor().isStarted());
    EXPECT_TRUE(wiring.monitor().isWatching());
    EXPECT_EQ(input.monitorCount(), hooksBefore + 1);

    masterSwitch.setOn(false);
    settle();
    EXPECT_FALSE(wiring.monitor().isStarted());
    EXPECT_EQ(input.monitorCount(), hooksBefore) << "no hook while switched off";

    masterSwitch.setOn(true);
    settle();
    EXPECT_TRUE(wiring.monitor().isWatching());
    // Its own switch leaves the monitor started but takes the hook out, unlike the master switch,
    // which stops it.
    defaults.set("qyro.selectionIconEnabled", false);
    settle();
    EXPECT_TRUE(wiring.monitor().isStarted());
    EXPECT_FALSE(wiring.monitor().isWatching());
    EXPECT_EQ(input.monitorCount(), hooksBefore);

    defaults.set("qyro.selectionIconEnabled", true);
    settle();
    EXPECT_TRUE(wiring.monitor().isWatching());
    // Takes effect at once: the checks follow without another settle().
    wiring.stop();
    EXPECT_FALSE(wiring.monitor().isStarted());
    EXPECT_EQ(input.monitorCount(), hooksBefore);
}

// The first run's window owns the user's clicks: nothing is captured until onboarding is done.
TEST(AssistantWiring, TheMonitorStartsOnlyOnceOnboardingIsCompleted) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.json"));
    setUpAService(defaults);
    MasterSwitch masterSwitch(defaults);
    auto& input = static_cast<SimGlobalInputMonitor&>(*Platform::current().globalInputMonitor);
    const std::size_t hooksBefore = input.monitorCount();

    AssistantWiring wiring(masterSwitch, defaults);
    settle();
    EXPECT_FALSE(wiring.monitor().isStarted()) << "started during the first run";
    EXPECT_EQ(input.monitorCount(), hooksBefore);
    // Switching off and on again must not get round the onboarding condition.
    masterSwitch.setOn(false);
    masterSwitch.setOn(true);
    settle();
    EXPECT_FALSE(wiring.monitor().isStarted());

    defaults.set("onboardingCompleted", true);
    settle();
    EXPECT_TRUE(wiring.monitor().isWatching());
    EXPECT_EQ(input.monitorCount(), hooksBefore + 1);
    wiring.stop();
}

} // namespace
