/*
 * Exercises the registry that gives each device path a worker with its own queue, backend and
 * generation number. Retiring a worker closes its sessions on that queue, and the path counts as
 * draining until the node confirms the close. Tests hold that confirmation back to freeze a drain
 * halfway, and wait for the old queue to go idle before they look at the result. The last ones
 * check the drain counter and the once guard by themselves.
 */
#include "HIDPPTestLink.h"

#include "hidpp/HIDPPUSBWorkerRegistry.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace velmora;
using namespace velmora::test;

namespace {

struct RegistryFixture : ::testing::Test {
    SimLink link;
    // The registry calls this factory with the generation it assigned. Every backend gets a drain
    // of its own, so a count left over from an old worker does not carry into a new one.
    std::shared_ptr<HIDPPUSBWorkerRegistry> registry =
        std::make_shared<HIDPPUSBWorkerRegistry>([this](std::uint64_t generation) {
            return std::make_unique<LogitechHIDPPBackend>(link.environment(), generation,
                                                          std::make_shared<HIDPPUSBSessionDrain>());
        });

    // Blocks the worker's queue until the returned promise is set.
    std::shared_ptr<std::promise<void>> blockQueue(HIDPPUSBPathWorker& worker) {
        // The job waits on a shared future because the queued function must be copyable. Keep the
        // returned pointer: dropping the last reference breaks the promise, which also ends the
        // wait.
        auto release = std::make_shared<std::promise<void>>();
        auto released = release->get_future().share();
        worker.queue().async([released] { released.wait(); });
        return release;
    }
    void openSession(const QString& path) {
        registry->syncOnPathWorker(path, [&](HIDPPUSBPathWorker& worker) {
            return worker.backend().acquireSession(path).has_value();
        });
    }
};

} // namespace

TEST_F(RegistryFixture, WorkersAreNumberedAndNeverReuseAGeneration) {
    auto first = registry->worker(link.path());
    EXPECT_EQ(first->generation(), 1u);
    EXPECT_EQ(first->queue().label(), QStringLiteral("com.harbex.Velmora.HIDPPUSBPathWorker.1"));
    EXPECT_EQ(registry->worker(link.path()), first);
    registry->retireWorker(link.path(), first->id(), first->generation());
    // Lets the retirement finish on the old queue first; while the path is draining, the next
    // lookup on this thread would return null.
    first->queue().waitUntilIdle();
    auto second = registry->worker(link.path());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->generation(), 2u);
    EXPECT_FALSE(first->isValid());
}

TEST_F(RegistryFixture, WorkOfAnInvalidatedGenerationDoesNotRun) {
    auto worker = registry->worker(link.path());
    // The blocked queue guarantees that the job is still pending when the worker is invalidated,
    // so the generation has to be checked when the job is due, not just when it is queued.
    auto release = blockQueue(*worker);
    bool ran = false;
    worker->enqueue(worker->generation(), [&] { ran = true; });
    worker->invalidate(worker->generation(), {});
    release->set_value();
    worker->queue().waitUntilIdle();
    EXPECT_FALSE(ran);
}

TEST_F(RegistryFixture, AStaleRetireLeavesTheCurrentWorkerAlone) {
    auto worker = registry->worker(link.path());
    // First a foreign id with the right generation, then the right id with a foreign generation:
    // both must match before a worker is retired.
    registry->retireWorker(link.path(), QUuid::createUuid(), worker->generation());
    registry->retireWorker(link.path(), worker->id(), worker->generation() + 1);
    EXPECT_TRUE(worker->isValid());
    EXPECT_EQ(registry->existingWorker(link.path()), worker);
    EXPECT_FALSE(registry->isDraining(link.path()));
    EXPECT_TRUE(registry->retireAllWorkers().size() == 1);
    EXPECT_TRUE(registry->retireAllWorkers().empty()) << "nothing left to retire";
}

TEST_F(RegistryFixture, ANewWorkerWaitsForTheDrainOffTheMainThreadOnly) {
    link.receiver->setHoldCancellations(true);
    openSession(link.path());
    auto old = registry->worker(link.path());
    registry->retireAllWorkers();
    // Retirement does its work on the old worker's queue, so the draining state is reliable once
    // that queue is idle.
    old->queue().waitUntilIdle();
    ASSERT_TRUE(registry->isDraining(link.path()));

    EXPECT_EQ(registry->worker(link.path()), nullptr) << "the main thread never waits on a drain";
    // A second thread is allowed to block here. The timeout after 20 ms shows that it does, and
    // completing the held cancellation is what lets it go on.
    auto waiting = std::async(std::launch::async, [&] { return registry->worker(link.path()); });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    link.receiver->completeCancellations();
    auto fresh = waiting.get();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->generation(), 2u);
}

TEST_F(RegistryFixture, AStuckDrainIsWaitedForOnlyUpToTheBound) {
    link.receiver->setHoldCancellations(true);
    // A bound of 5 ms keeps the test short: the cancellation stays held, so the wait can end by
    // running out and nothing else, and the lookup gives null.
    registry->setMaxDrainWaitMs(5);
    openSession(link.path());
    auto old = registry->worker(link.path());
    registry->retireAllWorkers();
    old->queue().waitUntilIdle();
    auto waiting = std::async(std::launch::async, [&] { return registry->worker(link.path()); });
    EXPECT_EQ(waiting.get(), nullptr);
    link.receiver->completeCancellations();
}

TEST_F(RegistryFixture, ValidationFailsOnceTheGateIsCancelled) {
    auto worker = registry->worker(link.path());
    auto gate = std::make_shared<HIDPPUSBCancellationGate>();
    auto validation = HIDPPUSBPathWorker::validation(worker, worker->generation(), gate);
    EXPECT_TRUE(validation());
    gate->cancel();
    EXPECT_FALSE(validation());
    // A generation one too high fails even without a gate, so the worker's generation is checked
    // independently of cancellation.
    EXPECT_FALSE(HIDPPUSBPathWorker::validation(worker, worker->generation() + 1)());
}

TEST_F(RegistryFixture, RacingFinishOnceCountsTheDrainDownOnce) {
    auto drain = std::make_shared<HIDPPUSBSessionDrain>();
    // Two invalidations are begun so that a double count would show: one finish leaves 1, two
    // would leave 0. Starting from one, the floor at zero would hide the mistake.
    drain->beginInvalidation();
    drain->beginInvalidation();
    auto once = std::make_shared<HIDPPUSBOnce>();
    std::vector<std::thread> racers;
    for (int i = 0; i < 4; ++i)
        racers.emplace_back([&] { once->finishOnce(drain); });
    for (auto& racer : racers)
        racer.join();
    EXPECT_EQ(drain->activeInvalidations(), 1);
}

TEST_F(RegistryFixture, DrainRunsEveryWaiterOnceInOrderWhenTheLastFinishes) {
    HIDPPUSBSessionDrain drain;
    std::vector<int> ran;
    drain.wait([&] { ran.push_back(0); });
    EXPECT_EQ(ran, (std::vector<int>{0})) << "nothing running: at once";
    for (int i = 0; i < 3; ++i)
        drain.beginInvalidation();
    // With three invalidations running, both waiters are stored. Two finishes leave the count at 1
    // and run nothing; the third brings it to 0 and runs them in the order they were added.
    drain.wait([&] { ran.push_back(1); });
    drain.wait([&] { ran.push_back(2); });
    drain.finishInvalidation();
    drain.finishInvalidation();
    EXPECT_EQ(ran.size(), 1u);
    drain.finishInvalidation();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    drain.finishInvalidation(); // never below zero
    EXPECT_EQ(drain.activeInvalidations(), 0);
    EXPECT_EQ(ran.size(), 3u);
}
