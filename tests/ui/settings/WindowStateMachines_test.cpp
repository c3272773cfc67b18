/*
 * Checks the timing rules for letting go of a closed settings window, with time moved by hand. A
 * delayed releaser is tested alone first: scheduling, cancelling and restarting, and callbacks
 * that arrive too late. The window coordinator is then tested with a fake window that writes each
 * request to a log, so order and lifetime can be compared as text. Closing hides the window and
 * starts a 30 second wait; showing it again in time keeps it, while the end of the wait or memory
 * pressure destroys it.
 */
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimMemoryPressure.h"
#include "ui/kit/AppIconThumbnailCache.h"
#include "ui/settings/PopupContentReleaser.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsWindowCoordinator.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct ReleaserFixture : ::testing::Test {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    int releases = 0;
    std::vector<double> releaseTimes;
    // Held by pointer so that a test can destroy it with a run still pending. It is declared after
    // the counters its callback writes to, so it is destroyed before them.
    std::unique_ptr<PopupContentReleaser> releaser =
        std::make_unique<PopupContentReleaser>(30.0, scheduler, [this] {
            ++releases;
            releaseTimes.push_back(clock.uptime());
        });
};

TEST_F(ReleaserFixture, CancelBeforeTheDelayMeansNoRelease) {
    releaser->scheduleRelease();
    scheduler.advance(29);
    releaser->cancel();
    // Goes on to 39 seconds, past the 30 at which the cancelled run was due.
    scheduler.advance(10);
    EXPECT_EQ(releases, 0);
    EXPECT_FALSE(releaser->isPending());
}

TEST_F(ReleaserFixture, ASecondScheduleRestartsTheFullDelay) {
    releaser->scheduleRelease();
    scheduler.advance(10);
    releaser->scheduleRelease();
    scheduler.advance(60);
    // The second schedule at 10 moves the release to 10 + 30 = 40. The one first due at 30 must
    // not appear, though time runs on to 70.
    EXPECT_EQ(releaseTimes, std::vector<double>{40.0});
}

TEST_F(ReleaserFixture, CancelWithNothingScheduledOnlyBumpsTheGeneration) {
    const auto before = releaser->generation();
    releaser->cancel();
    EXPECT_EQ(releaser->generation(), before + 1);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

// A scheduler whose cancel does nothing: the generation alone must stop a superseded run.
class DeafScheduler final : public Scheduler {
public:
    explicit DeafScheduler(ManualScheduler& inner) : inner_(inner) {}
    // Tasks still go to the real manual scheduler, so a run that should have been cancelled does
    // fire when its time comes.
    TimerId schedule(double delay, std::function<void()> task) override {
        return inner_.schedule(delay, std::move(task));
    }
    void cancel(TimerId) override {}

private:
    ManualScheduler& inner_;
};

TEST_F(ReleaserFixture, ASupersededRunDoesNothingEvenWhenTheSchedulerIgnoresCancel) {
    DeafScheduler deaf(scheduler);
    PopupContentReleaser stubborn(30.0, deaf, [this] { ++releases; });
    stubborn.scheduleRelease();
    stubborn.cancel();
    scheduler.advance(31);
    EXPECT_EQ(releases, 0);
    stubborn.scheduleRelease();
    scheduler.advance(5);
    stubborn.scheduleRelease();
    // The runs scheduled at 31 and 36 are due at 61 and 66, and time now reaches 76, so both fire.
    // Only the later one may count.
    scheduler.advance(40);
    EXPECT_EQ(releases, 1);
}

TEST_F(ReleaserFixture, PendingIsClearBeforeOnReleaseSoItCanScheduleAgain) {
    bool pendingDuringRelease = true;
    // The callback needs the releaser it is being passed to, so it goes through a pointer that is
    // set before anything is scheduled.
    PopupContentReleaser* self = nullptr;
    int runs = 0;
    PopupContentReleaser again(30.0, scheduler, [&] {
        pendingDuringRelease = self->isPending();
        if (++runs == 1) self->scheduleRelease();
    });
    self = &again;
    again.scheduleRelease();
    // The first run at 30 schedules another for 60, so 61 seconds cover both; the second run
    // schedules nothing more.
    scheduler.advance(61);
    EXPECT_FALSE(pendingDuringRelease);
    EXPECT_EQ(runs, 2);
}

TEST_F(ReleaserFixture, DestroyedWithARunPendingTheRunDoesNothing) {
    releaser->scheduleRelease();
    releaser.reset();
    // The run's time passes after its owner is gone, so it must neither call back nor touch the
    // destroyed object.
    scheduler.advance(31);
    EXPECT_EQ(releases, 0);
}

TEST(SettingsDraftCoordinator, ClearPublishesBothFlagsInOrderEvenWhenAlreadyFalse) {
    SettingsDraftCoordinator drafts;
    QStringList events;
    QObject::connect(&drafts, &SettingsDraftCoordinator::isEditingChanged,
                     [&](bool v) { events << QStringLiteral("editing %1").arg(v); });
    QObject::connect(&drafts, &SettingsDraftCoordinator::isDirtyChanged,
                     [&](bool v) { events << QStringLiteral("dirty %1").arg(v); });
    drafts.clear();
    // The flags were false from the start, so clear() signals without comparing old and new
    // values. A bool is written as 0 or 1 here.
    EXPECT_EQ(events, (QStringList{"editing 0", "dirty 0"}));
}

// A window that records what the coordinator asked of it.
struct FakeSurface final : SettingsWindowSurface {
    explicit FakeSurface(QStringList& log, int id) : log(log), id(id) {}
    // Logging from the destructor lets a test tell a window that was destroyed from one that was
    // only closed.
    ~FakeSurface() override { log << QStringLiteral("drop %1").arg(id); }
    void makeKeyAndOrderFront() override { log << QStringLiteral("front %1").arg(id); }
    void close() override {
        log << QStringLiteral("close %1").arg(id);
        if (onWillClose) onWillClose(); // the window reports its own close
    }
    void setOnWillClose(std::function<void()> callback) override { onWillClose = std::move(callback); }
    // The user closing the window: the draft flags go, then the close is reported.
    void userCloses(SettingsDraftCoordinator& drafts) {
        // The flags are cleared before the report, so the coordinator's callback already finds the
        // draft gone.
        drafts.clear();
        if (onWillClose) onWillClose();
    }
    QStringList& log;
    int id;
    std::function<void()> onWillClose;
};

// The fixture is itself the host that the coordinator asks for windows.
struct CoordinatorFixture : ::testing::Test, SettingsWindowHost {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SettingsDraftCoordinator drafts;
    SimMemoryPressure pressure;
    QStringList log;
    int built = 0;
    // Does not own the window; the coordinator does, so this may be used only until that window is
    // dropped.
    FakeSurface* current = nullptr;
    // Declared last so that it is destroyed first: dropping its window writes to the log, which
    // must still exist.
    SettingsWindowCoordinator coordinator{{*this, scheduler, drafts, &pressure}};

    std::unique_ptr<SettingsWindowSurface> makeSettingsWindow() override {
        auto surface = std::make_unique<FakeSurface>(log, ++built);
        current = surface.get();
        log << QStringLiteral("build %1").arg(built);
        return surface;
    }
    void activateApplication() override { log << "activate"; }

    void firePressure() {
        pressure.fire(MemoryPressureLevel::Warning);
        QCoreApplication::processEvents(); // the release runs in a turn of its own
    }
};

TEST_F(CoordinatorFixture, ShowTwiceBuildsOneWindow) {
    coordinator.show();
    coordinator.show();
    // The second show brings the application and the existing window to the front, with no second
    // build.
    EXPECT_EQ(log, (QStringList{"activate", "build 1", "front 1", "activate", "front 1"}));
    EXPECT_TRUE(coordinator.windowIsVisible());
}

TEST_F(CoordinatorFixture, CloseWithoutAWindowOnlyClearsTheDraftFlags) {
    drafts.setEditing(true);
    drafts.setDirty(true);
    coordinator.close();
    EXPECT_FALSE(drafts.isEditing());
    EXPECT_FALSE(drafts.isDirty());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(CoordinatorFixture, ReopenWithinTheDelayKeepsTheSameWindow) {
    coordinator.show();
    current->userCloses(drafts);
    EXPECT_FALSE(coordinator.windowIsVisible());
    scheduler.advance(29);
    coordinator.show();
    // The close at 0 had set a release for 30. Showing at 29 must cancel it, so the window is
    // still there at 89.
    scheduler.advance(60);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(coordinator.hasWindow());
}

TEST_F(CoordinatorFixture, HiddenForTheDelayTheWindowIsDroppedAndTheNextShowRebuilds) {
    QTemporaryDir dir;
    const QString iconFile = dir.filePath(QStringLiteral("app.png"));
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(iconFile));
    coordinator.show();
    // An application icon one of its lists showed.
    ASSERT_TRUE(AppIconThumbnailCache::shared().thumbnail(iconFile, 16, 1));
    coordinator.close();
    scheduler.advance(29);
    EXPECT_EQ(pressure.windowMemoryReturns(), 0);
    EXPECT_EQ(AppIconThumbnailCache::shared().cachedCount(), 1);
    // Completes the 30 seconds exactly, at which the window, its memory and the cached icons go
    // together.
    scheduler.advance(1);
    EXPECT_FALSE(coordinator.hasWindow());
    EXPECT_TRUE(log.contains("drop 1"));
    EXPECT_EQ(pressure.windowMemoryReturns(), 1) << "the dropped window's heap and pages are given back";
    EXPECT_EQ(AppIconThumbnailCache::shared().cachedCount(), 0) << "with the icons its lists showed";
    coordinator.show();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(log.last(), "front 2");
}

TEST_F(CoordinatorFixture, MemoryPressureDropsOnlyAHiddenWindow) {
    coordinator.show();
    // The window is visible, so pressure must leave it alone.
    firePressure();
    EXPECT_TRUE(coordinator.hasWindow());
    coordinator.close();
    // Drops the hidden window at once, without waiting for the 30 seconds that the close began.
    firePressure();
    EXPECT_FALSE(coordinator.hasWindow());
    scheduler.advance(31); // the scheduled release later finds nothing to do
    EXPECT_FALSE(coordinator.hasWindow());
    // A second drop in the log would mean that the late release had acted as well.
    EXPECT_EQ(log.count("drop 1"), 1);
}

TEST_F(CoordinatorFixture, UserCloseDiscardsAnOpenEdit) {
    coordinator.show();
    drafts.setEditing(true);
    drafts.setDirty(true);
    current->userCloses(drafts);
    EXPECT_FALSE(drafts.isEditing());
    EXPECT_FALSE(drafts.isDirty());
}

} // namespace
