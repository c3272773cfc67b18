/*
 * Checks when the permission manager reads the system's permissions and when it announces them. It
 * reads on start, when the application becomes active, and every second during a polling period,
 * but publishes a value only when it has changed. The simulated permissions count the reads, and a
 * virtual scheduler stands in for waiting. Each publication is recorded with its uptime, so a test
 * can tell which check caused it.
 */
#include "support/LogWatch.h"

#include "app/PermissionManager.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimPermissions.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::LogWatch;

namespace {

struct PermissionFixture : ::testing::Test {
    SimPermissions permissions;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    // Built from the three members above, so it must stay below them to be destroyed first.
    PermissionManager manager{permissions, clock, scheduler};
    std::vector<std::pair<double, bool>> accessibilityPublished;
    std::vector<std::pair<double, bool>> inputMonitoringPublished;

    PermissionFixture() {
        QObject::connect(&manager, &PermissionManager::accessibilityEnabledChanged, &manager,
                         [this](bool on) {
                             accessibilityPublished.push_back({clock.uptime(), on});
                         });
        QObject::connect(&manager, &PermissionManager::inputMonitoringEnabledChanged, &manager,
                         [this](bool on) {
                             inputMonitoringPublished.push_back({clock.uptime(), on});
                         });
    }
    // Accessibility reads stand for the number of checks, as a check reads both permissions.
    int reads() const { return permissions.accessibilityReads; }
};

TEST_F(PermissionFixture, PollingChecksEverySecondUntilTheEndAndStopsWithoutALastCheck) {
    permissions.setAccessibility(true);
    manager.startTemporaryPolling(180);
    EXPECT_EQ(reads(), 1); // at once
    EXPECT_EQ(permissions.inputMonitoringReads, 1);
    EXPECT_TRUE(manager.isPolling());

    // Granted in the system's settings between two ticks: published at the next tick, once.
    scheduler.advance(2.5);
    permissions.setInputMonitoring(true);
    scheduler.advance(0.5);
    EXPECT_EQ(inputMonitoringPublished, (std::vector<std::pair<double, bool>>{{3.0, true}}));
    EXPECT_EQ(accessibilityPublished, (std::vector<std::pair<double, bool>>{{0.0, true}}));

    // Ticks at 1 ... 180 check; the tick at 181 (past the end) stops without checking.
    scheduler.advance(177);
    // One read at the start and one at each tick from 1 to 180 make 181. The tick at exactly 180
    // still belongs to the period, so polling has not stopped yet.
    EXPECT_EQ(reads(), 181);
    EXPECT_TRUE(manager.isPolling());
    scheduler.advance(1);
    EXPECT_EQ(reads(), 181);
    EXPECT_FALSE(manager.isPolling());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(60);
    EXPECT_EQ(reads(), 181);
    EXPECT_EQ(inputMonitoringPublished.size(), 1u); // unchanged values are never published again
}

TEST_F(PermissionFixture, ANewPollingPeriodReplacesTheRunningOne) {
    manager.startTemporaryPolling(180);
    scheduler.advance(100.5);
    manager.startTemporaryPolling(5); // end moves to 105.5, old timer gone
    EXPECT_EQ(scheduler.pendingCount(), 1u);
    // Taken after the restart, whose immediate check is thus not counted. The ticks at 101.5,
    // 102.5, 103.5, 104.5 and 105.5 then add five, the last of them exactly at the end.
    const int before = reads();
    scheduler.advance(5); // ticks at 101.5 ... 105.5
    EXPECT_EQ(reads(), before + 5);
    // Reaches the tick at 106.5, which lies past the end and stops the polling without a read.
    scheduler.advance(1);
    EXPECT_FALSE(manager.isPolling());
    EXPECT_EQ(reads(), before + 5);

    manager.startTemporaryPolling(180);
    // An explicit stop takes the timer out of the scheduler at once and does not leave it for the
    // next tick to notice.
    manager.stopTemporaryPolling();
    EXPECT_FALSE(manager.isPolling());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(PermissionFixture, StartChecksOnceAndActivationRereads) {
    permissions.setAccessibility(true);
    manager.start();
    manager.start(); // only the first call does anything
    EXPECT_EQ(reads(), 1);
    EXPECT_TRUE(manager.accessibilityEnabled());
    EXPECT_FALSE(manager.inputMonitoringEnabled());

    // Revoked while the program was in the background: the activation check publishes it, later.
    permissions.setAccessibility(false);
    // The state signal belongs to QGuiApplication, so this test needs the program to run with one
    // and not with a plain QCoreApplication.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // Both changes are announced, but the count rises by only one after the event loop has run:
    // becoming inactive causes no check.
    emit app->applicationStateChanged(Qt::ApplicationInactive);
    emit app->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(reads(), 1); // not inside the notice
    QCoreApplication::processEvents();
    EXPECT_EQ(reads(), 2);
    EXPECT_FALSE(manager.accessibilityEnabled());
    // Both entries carry uptime 0.0 because this test never advances the virtual clock; their
    // order shows the revocation after the grant.
    EXPECT_EQ(accessibilityPublished, (std::vector<std::pair<double, bool>>{{0.0, true}, {0.0, false}}));
}

TEST_F(PermissionFixture, OnlyChangesArePublishedAndTheReasonIsLoggedOnce) {
    // Created before the polling starts, since it returns only lines logged after its own marker.
    LogWatch log;
    int willChange = 0;
    QObject::connect(&manager, &PermissionManager::willChange, &manager, [&] { ++willChange; });
    permissions.setInputMonitoring(false, QStringLiteral("no read access to /dev/hidraw2"));
    manager.startTemporaryPolling(10);
    scheduler.advance(12);
    // The manager starts with both permissions off, so reading them as off is no change and
    // neither signal is sent.
    EXPECT_EQ(willChange, 0);
    EXPECT_TRUE(inputMonitoringPublished.empty());
    // Eleven checks, at the start and at ticks 1 to 10, find the same reason, yet it may appear in
    // the log only once.
    EXPECT_EQ(log.matching(QStringLiteral("[Permissions] Input Monitoring is not available: "
                                          "no read access to /dev/hidraw2"))
                  .size(),
              1);
}

TEST_F(PermissionFixture, OpeningAPaneTheSystemLacksIsLogged) {
    LogWatch log;
    manager.openAccessibilitySettings();
    EXPECT_EQ(permissions.openedPanes, std::vector<PrivacyPane>{PrivacyPane::Accessibility});
    // Switched off only after the first pane has been opened, so one test covers both outcomes:
    // the request is recorded, or a log line says that it is not supported.
    permissions.setPanesSupported(false);
    manager.openInputMonitoringSettings();
    EXPECT_EQ(log.matching(QStringLiteral("Opening the Input Monitoring settings is not supported")).size(),
              1);
}

TEST_F(PermissionFixture, ADestroyedManagerLeavesNoTickBehind) {
    // The fixture's own manager never polls here, so the pending count belongs to this one alone.
    // A tick left behind would call into a destroyed object.
    auto local = std::make_unique<PermissionManager>(permissions, clock, scheduler);
    local->startTemporaryPolling(180);
    local.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

} // namespace
