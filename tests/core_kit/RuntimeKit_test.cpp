/*
 * Exercises the manual and real scheduling helpers, the serial queue, coroutine hand-off and
 * notification delivery. The scheduler test moves a manual clock, so its times are exact; the
 * others use real threads and Qt's event loop. Work bound for the main thread arrives only while a
 * wait spins that loop, through QTest::qWaitFor or QCoro::waitFor. Queue tests instead meet their
 * worker through sync() or the queue's destructor before they read what it wrote.
 */
#include "core/Notifications.h"
#include "core_kit/Async.h"
#include "core_kit/Clock.h"
#include "core_kit/MainThread.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"
#include "core_kit/SerialQueue.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace velmora;

namespace {

TEST(ManualScheduler, RunsTasksAtTheirDeadlinesInOrder) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    std::vector<std::pair<int, double>> ran;
    scheduler.schedule(0.5, [&] { ran.push_back({1, clock.uptime()}); });
    const auto cancelled = scheduler.schedule(0.2, [&] { ran.push_back({9, clock.uptime()}); });
    // The clock must stand at 0.3 while this runs. Were it already at 0.45, the nested task would
    // fall due at 0.55 and miss this advance.
    scheduler.schedule(0.3, [&] {
        ran.push_back({2, clock.uptime()});
        scheduler.schedule(0.1, [&] { ran.push_back({3, clock.uptime()}); }); // due at 0.4
    });
    scheduler.schedule(-1, [&] { ran.push_back({0, clock.uptime()}); }); // negative runs as 0
    scheduler.cancel(cancelled);
    scheduler.advance(0.45);
    EXPECT_EQ(ran, (std::vector<std::pair<int, double>>{{0, 0.0}, {2, 0.3}, {3, 0.4}}));
    // The clock ends at the time asked for, not at the last deadline of 0.4.
    EXPECT_DOUBLE_EQ(clock.uptime(), 0.45);
    // This moves the clock to 1.45, yet the waiting task must still see its own deadline of 0.5.
    scheduler.advance(1);
    EXPECT_EQ(ran.back(), (std::pair<int, double>{1, 0.5}));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(SerialQueue, RunsWorkInOrderOnOneThread) {
    SerialQueue queue("com.harbex.Velmora.test");
    std::vector<int> order;
    std::set<std::thread::id> threads;
    for (int i = 0; i < 100; ++i)
        queue.async([&, i] {
            order.push_back(i);
            threads.insert(std::this_thread::get_id());
        });
    bool inside = false;
    // Work runs in order, so sync() returns after the hundred blocks queued before it. That is why
    // order and threads can be read below without a lock.
    queue.sync([&] { inside = queue.isCurrent(); });
    EXPECT_TRUE(inside);
    ASSERT_EQ(order.size(), 100u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_FALSE(queue.isCurrent());
}

// Takes the count from the "Threads:" line of Linux's procfs; mid(8) skips that eight-character
// label. Gives -1 if the file can't be opened or has no such line.
int threadsOfThisProcess() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("Threads:")) return line.mid(8).trimmed().toInt();
    return -1;
}

// A queue the session never uses costs no thread; its first work starts one, and a queue that never
// started still waits, answers and goes away cleanly.
TEST(SerialQueue, StartsItsThreadWithTheFirstWork) {
    const int before = threadsOfThisProcess();
    // Rules out the -1 of a failed read, which would otherwise compare equal to itself in the
    // checks below.
    ASSERT_GT(before, 0);
    {
        SerialQueue unused("com.harbex.Velmora.test.unused");
        EXPECT_EQ(threadsOfThisProcess(), before);
        unused.waitUntilIdle();
        EXPECT_FALSE(unused.isCurrent());
    }
    SerialQueue queue("com.harbex.Velmora.test.lazy");
    EXPECT_EQ(threadsOfThisProcess(), before);
    bool inside = false;
    queue.sync([&] { inside = queue.isCurrent(); });
    EXPECT_TRUE(inside);
    EXPECT_FALSE(queue.isCurrent());
    EXPECT_EQ(threadsOfThisProcess(), before + 1);
}

TEST(SerialQueue, DestructionRunsWhatWasQueued) {
    // Declared outside the block so that it outlives the queue, whose destructor must finish all
    // ten increments before the load.
    std::atomic<int> ran{0};
    {
        SerialQueue queue("com.harbex.Velmora.test.drain");
        for (int i = 0; i < 10; ++i)
            queue.async([&] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 10);
}

// The queue and the flag are references, so both must outlive the coroutine. The flag is set after
// co_await and so records the thread that resumed it.
QCoro::Task<int> doubledOffMain(SerialQueue& queue, int value, bool& resumedOnMain) {
    const int result = co_await runOn(queue, [value] { return value * 2; });
    resumedOnMain = isMainThread();
    co_return result;
}

TEST(Async, RunOnResumesOnTheCallerAndCarriesExceptions) {
    SerialQueue queue("com.harbex.Velmora.test.async");
    bool resumedOnMain = false;
    EXPECT_EQ(QCoro::waitFor(doubledOffMain(queue, 21, resumedOnMain)), 42);
    EXPECT_TRUE(resumedOnMain);
    // waitFor() never returns for a task that throws, so the coroutine reports what it caught.
    auto failing = [](SerialQueue& q) -> QCoro::Task<QString> {
        try {
            // The throw happens on the queue's thread and has to surface here, at the co_await,
            // for the catch below to see it.
            co_await runOn(q, [] { throw std::runtime_error("boom"); });
        } catch (const std::runtime_error& error) {
            co_return QString::fromUtf8(error.what());
        }
        co_return QString();
    };
    EXPECT_EQ(QCoro::waitFor(failing(queue)), "boom");
}

TEST(NotificationCenter, DeliversByNameOnThePostingThreadUntilRemoved) {
    NotificationCenter center;
    QVariantMap seen;
    int calls = 0;
    {
        ScopedObserver observer(center, Notifications::actionDidExecute, [&](const Notification& n) {
            ++calls;
            seen = n.userInfo;
        });
        center.post(Notifications::actionDidExecute, {{"title", "Copy"}, {"icon", "doc.on.doc"}});
        // Another name: the observer must not hear this one, or calls would reach 2.
        center.post(Notifications::checkUpdateChanged);
    }
    center.post(Notifications::actionDidExecute);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.value("title").toString(), "Copy");
    EXPECT_EQ(seen.value("icon").toString(), "doc.on.doc");
}

TEST(Delay, ZeroAndNegativeRunOnALaterTurnOfTheMainLoop) {
    // NaN is listed because it compares false with everything, so a plain "below zero" test would
    // not catch it.
    for (double seconds : {0.0, -1.0, std::nan("")}) {
        bool ran = false;
        delay(seconds, [&] { ran = isMainThread(); });
        // The loop has not turned since delay(), so a true value here would mean the work ran
        // inline.
        EXPECT_FALSE(ran);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000)) << seconds;
    }
}

TEST(PostToMain, WorkFromAQueueArrivesOnTheMainThread) {
    SerialQueue queue("com.harbex.Velmora.test.post");
    bool onMain = false;
    // The flag is written and polled on the main thread alone; the queue's thread only passes the
    // closure on.
    queue.async([&] { postToMain([&] { onMain = isMainThread(); }); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return onMain; }, 5000));
}

} // namespace
