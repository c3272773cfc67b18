#include "platform/linux/EvdevCloneLoss.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace std::chrono_literals;
using Cause = EvdevCloneLoss::Cause;

// Losses in a row are one burst, told once when a report goes out again (or the mouse is let go), with
// every cause it had; a burst that goes on is told once a second, so a clone that stays broken is heard of.
TEST(EvdevCloneLoss, ABurstIsCountedAndToldOnceWhenItEnds) {
    const EvdevCloneLoss::TimePoint t0{};
    EvdevCloneLoss loss(QStringLiteral("/dev/input/event7"));
    EXPECT_FALSE(loss.delivered()) << "nothing lost, nothing told";

    for (int i = 0; i < 97; ++i)
        EXPECT_FALSE(
            loss.lost(i % 2 ? Cause::kernelQueueOverflow : Cause::cloneWriteFailed, 1, t0 + i * 1ms));
    EXPECT_EQ(loss.delivered(), QStringLiteral("evdev_clone_reports_lost node=/dev/input/event7 reports=97 "
                                               "cause=kernel_queue_overflow,clone_write_failed total=97"));
    EXPECT_FALSE(loss.delivered()) << "told twice";

    EXPECT_FALSE(loss.lost(Cause::frameTooLong, 1, t0 + 5s));
    EXPECT_EQ(loss.letGo(), QStringLiteral("evdev_clone_reports_lost node=/dev/input/event7 reports=1 "
                                           "cause=frame_too_long total=98"));

    int told = 0;
    for (int i = 0; i <= 2500; ++i)
        told += loss.lost(Cause::cloneWriteFailed, 1, t0 + 10s + i * 1ms).has_value();
    EXPECT_EQ(told, 2) << "a burst that lasts 2.5 s is told at each second";
    EXPECT_EQ(loss.total(), 98u + 2501u);
}
