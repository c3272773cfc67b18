/*
 * Sends commands through LogitechHIDPPService to workers that run on their own queues, while the
 * device and the clock stay simulated. A token, made of an endpoint and a worker's generation, is
 * issued first; a command then travels with it to the queue of the worker for that path and its
 * outcome returns through a future or a coroutine. The tests check that an outdated token, a
 * cancellation or a retired worker yields an empty result, and does so exactly once. Where the
 * order of threads matters, a test blocks the queue, arranges the situation and then releases it.
 */
#include "HIDPPTestLink.h"

#include "hidpp/LogitechHIDPPService.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include <future>

using namespace velmora;
using namespace velmora::test;

namespace {

// The service is built from the link's environment and therefore follows it. It is also destroyed
// first, so its workers are gone before the simulated devices are.
struct ServiceFixture : ::testing::Test {
    SimLink link;
    LogitechHIDPPService service{link.environment()};
    LogitechUSBEndpoint endpoint{77, link.path(), 1};

    // A worker with an open session and the slot registered: the state a token is issued against.
    HIDPPUSBSessionToken issueToken() {
        // The body runs on the worker's queue and the call waits for it, so the captured
        // references stay valid. The worker is created if the path has none yet. An empty answer
        // turns into generation 0 in the token.
        auto generation = service.usbWorkers().syncOnPathWorker(link.path(), [&](HIDPPUSBPathWorker& worker) {
            worker.backend().acquireSession(link.path());
            worker.backend().registerReceiverOnlineEndpoint(endpoint);
            return worker.generation();
        });
        return {endpoint, generation.value_or(0)};
    }
    std::shared_ptr<HIDPPUSBPathWorker> worker() { return service.usbWorkers().existingWorker(link.path()); }
    // Occupies the target's queue until the returned promise is fulfilled, so work submitted
    // meanwhile stays behind it. The caller has to keep the pointer: when the last one goes, the
    // abandoned promise makes the future ready and the queue runs on early.
    std::shared_ptr<std::promise<void>> blockQueue(HIDPPUSBPathWorker& target) {
        auto release = std::make_shared<std::promise<void>>();
        auto released = release->get_future().share();
        target.queue().async([released] { released.wait(); });
        return release;
    }
};

template <typename T> HIDPPUSBCommandResult<T> await(QFuture<HIDPPUSBCommandResult<T>> future) {
    future.waitForFinished();
    EXPECT_EQ(future.resultCount(), 1) << "resumed exactly once";
    return future.result();
}

} // namespace

TEST_F(ServiceFixture, SubmitCompletesOnTheWorkersQueue) {
    const auto token = issueToken();
    // Written on the worker's thread and read here only after await has returned, so the finished
    // future orders the two accesses.
    std::thread::id ranOn;
    auto result = await(submitCommandFuture<int>(worker(), token, [&](const std::function<bool()>& valid) {
        ranOn = std::this_thread::get_id();
        return valid() ? 42 : 0;
    }));
    ASSERT_TRUE(result.isCompleted());
    EXPECT_EQ(result.value(), 42);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(ServiceFixture, SubmitRejectsAForeignPathWithoutQueueing) {
    const auto token = issueToken();
    auto foreign = token;
    foreign.endpoint.path = QStringLiteral("DevSrvsID:1");
    // The queue is blocked before the submit, so a refusal that had to pass through it could not
    // be finished at the check below. The path is compared on the calling thread.
    auto release = blockQueue(*worker());
    auto future = submitCommandFuture<int>(worker(), foreign, [](const auto&) { return 1; });
    EXPECT_TRUE(future.isFinished()) << "answered at once, while the queue is still blocked";
    EXPECT_FALSE(future.result().isCompleted());
    release->set_value();
}

TEST_F(ServiceFixture, SubmitResumesOnceUnderCancelBeforeDuringAndRetire) {
    const auto token = issueToken();
    int operations = 0;

    // Cancelled before the block runs: the operation never runs.
    CancellationToken before;
    // The blocked queue guarantees that the cancellation arrives while the command is still
    // waiting. Without it the operation might already have run, and the count of 0 would depend on
    // timing.
    auto release = blockQueue(*worker());
    auto cancelledBefore = submitCommandFuture<int>(
        worker(), token, [&](const auto&) { return ++operations; }, before);
    before.cancel();
    release->set_value();
    EXPECT_FALSE(await(cancelledBefore).isCompleted());
    EXPECT_EQ(operations, 0);

    // Cancelled while the operation runs: it completes, its result is dropped.
    CancellationToken during;
    // Cancelling from inside the operation fixes the moment: it has started, so the counter
    // reaches 1, but the token is looked at again afterwards and the value is withheld.
    auto cancelledDuring = submitCommandFuture<int>(
        worker(), token,
        [&](const auto&) {
            during.cancel();
            return ++operations;
        },
        during);
    EXPECT_FALSE(await(cancelledDuring).isCompleted());
    EXPECT_EQ(operations, 1);

    // The worker is retired while the operation runs.
    auto retiredDuring = submitCommandFuture<int>(worker(), token, [&](const auto&) {
        service.usbWorkers().retireAllWorkers();
        return ++operations;
    });
    EXPECT_FALSE(await(retiredDuring).isCompleted());
    EXPECT_EQ(operations, 2);
}

TEST_F(ServiceFixture, SubmitRejectsAWorkerRetiredBeforeItRan) {
    const auto token = issueToken();
    // Holding the pointer keeps the worker alive and reachable after it has been retired. The
    // command was accepted while the worker was current, so the refusal has to come from a check
    // made when its turn arrives.
    auto current = worker();
    auto release = blockQueue(*current);
    int operations = 0;
    auto future = submitCommandFuture<int>(current, token, [&](const auto&) { return ++operations; });
    service.usbWorkers().retireAllWorkers();
    release->set_value();
    EXPECT_FALSE(await(future).isCompleted());
    EXPECT_EQ(operations, 0);
}

TEST_F(ServiceFixture, RunUSBCommandRefusesMissingWorkersAndStaleTokens) {
    // The path has no worker yet. Running a command looks for an existing one and does not create
    // it, unlike issueToken, as the check of worker() afterwards confirms.
    auto noWorker = service.runUSBCommand<int>({endpoint, 1}, [](LogitechHIDPPBackend&) { return 5; });
    EXPECT_FALSE(QCoro::waitFor(noWorker)) << "no worker: nothing is created or queued";
    EXPECT_FALSE(worker());

    const auto token = issueToken();
    auto fresh = service.runUSBCommand<int>(
        token, [](LogitechHIDPPBackend& backend) { return backend.commandStillValid() ? 5 : -1; });
    EXPECT_EQ(QCoro::waitFor(fresh), 5) << "the command validation is installed while the body runs";

    // Clearing the record first means that a report found later can only come from the stale
    // command. Its body would write a register read, so an empty record shows that the body did
    // not get that far.
    link.receiver->clearWrittenReports();
    auto stale =
        service.runUSBCommand<int>({endpoint, token.generation + 1}, [&](LogitechHIDPPBackend& backend) {
            auto session = backend.acquireSession(link.path());
            backend.readRegister(*session->ioSession, 0xFF, 0x02);
            return 1;
        });
    EXPECT_FALSE(QCoro::waitFor(stale));
    EXPECT_TRUE(link.receiver->writtenReports().empty()) << "a stale token sends nothing";

    // The body would answer false, so true can only be the value passed as the last argument for a
    // command that is refused. Here generation 999 matches no worker.
    auto refused = service.runValidatedUSBCommand<bool>(
        {endpoint, 999}, [](LogitechHIDPPBackend&) { return false; }, true);
    EXPECT_TRUE(QCoro::waitFor(refused)) << "the Boolean form answers its empty result, true";
}

TEST_F(ServiceFixture, WakeInvalidationRejectsOldTokensAndNewWorkersCountOn) {
    const auto token = issueToken();
    service.invalidateUSBSessionsOnWake();
    auto old = service.runUSBCommand<int>(token, [](LogitechHIDPPBackend&) { return 1; });
    EXPECT_FALSE(QCoro::waitFor(old));
    // Waits until the service's own queue has finished what the wake call left there, so that the
    // new token is issued to a new worker and not to one being retired.
    service.queue().waitUntilIdle();
    auto fresh = std::async(std::launch::async, [&] { return issueToken(); }).get();
    // Generations go on counting across workers. Had the new worker started again at the same
    // number, the old token would match it and be accepted.
    EXPECT_GT(fresh.generation, token.generation);
    auto command = service.runUSBCommand<int>(fresh, [](LogitechHIDPPBackend&) { return 7; });
    EXPECT_EQ(QCoro::waitFor(command), 7);
}

TEST_F(ServiceFixture, AnIdleCloseDoesNotRetireTheWorkerOfTheCommand) {
    auto first = service.usbWorkers().syncOnPathWorker(link.path(), [&](HIDPPUSBPathWorker& w) {
        return w.backend().acquireSession(link.path()).has_value();
    });
    ASSERT_EQ(first, true);
    const auto generation = worker()->generation();
    // 45 s is past the 30 s idle limit, so the second acquire closes the old session and opens
    // another, giving two opens. An idle close is not reported as a loss, and so the worker and
    // its generation, and with them tokens already issued, remain.
    link.clock.advance(45);
    auto second = service.usbWorkers().syncOnPathWorker(link.path(), [&](HIDPPUSBPathWorker& w) {
        return w.backend().acquireSession(link.path()).has_value();
    });
    EXPECT_EQ(second, true) << "the session was idle-closed and reopened; the command still counts";
    ASSERT_TRUE(worker());
    EXPECT_EQ(worker()->generation(), generation);
    EXPECT_EQ(link.receiver->openCount(), 2);
}

TEST_F(ServiceFixture, ALostSessionRetiresItsWorkerAndTellsTheHandler) {
    // The handler may run on another thread, so the test waits on a promise for it. A promise can
    // be fulfilled only once; a second call of the handler would throw.
    std::promise<std::pair<QString, std::uint64_t>> told;
    service.setReceiverOnlineMonitorInvalidationHandler([&](const QString& path, std::uint64_t generation) {
        told.set_value({path, generation});
    });
    const auto token = issueToken();
    service.usbWorkers().syncOnPathWorker(link.path(), [&](HIDPPUSBPathWorker& w) {
        // Invalidation reports the session as lost, and that report is what leads to the worker's
        // retirement.
        w.backend().invalidateSession(link.path());
        return 0;
    });
    EXPECT_EQ(told.get_future().get(), std::make_pair(link.path(), token.generation));
    EXPECT_FALSE(worker()) << "retired";
}

TEST_F(ServiceFixture, TheSharedBackendNeverOpensASessionOnAWorkersPath) {
    issueToken();
    EXPECT_EQ(link.receiver->openCount(), 1);
    // The worker created above already owns this path. The shared backend is refused although the
    // node exists and could be opened, because two sessions would compete for the same replies.
    const bool opened = service.withSharedBackend(service.bleQueue(), [&](LogitechHIDPPBackend& backend) {
        return backend.acquireSession(link.path()).has_value();
    });
    EXPECT_FALSE(opened);
    EXPECT_EQ(link.receiver->openCount(), 1) << "one session per path";
}

TEST_F(ServiceFixture, PathCandidatesFilterByTransport) {
    link.addReceiver(QStringLiteral("DevSrvsID:4102"), 78);
    EXPECT_EQ(service.pathCandidates(0x046D, 0xC52B, false).size(), 2u);
    // The explicit type keeps the number apart from the bool form used above. It narrows the two
    // receivers to the one with transport 78.
    const auto mine = service.pathCandidates(0x046D, 0xC52B, std::uint64_t{78});
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].path, QStringLiteral("DevSrvsID:4102"));
    EXPECT_TRUE(service.pathCandidates(0x046D, 0xC52B, std::uint64_t{0}).empty());
    // A second receiver on transport 78 is not seen by the cached query, which still gives 1, but
    // the refresh finds both.
    link.addReceiver(QStringLiteral("DevSrvsID:4103"), 78);
    EXPECT_EQ(service.pathCandidates(0x046D, 0xC52B, std::uint64_t{78}).size(), 1u) << "cached";
    EXPECT_EQ(service.refreshPathCandidates(0x046D, 0xC52B, 78).size(), 2u);
}

TEST_F(ServiceFixture, ConnectionNotificationsAreDebounced) {
    std::vector<ReceiverOnlineEvent> events;
    std::mutex eventsLock;
    service.setReceiverOnlineEventHandler([&](const ReceiverOnlineEvent& event) {
        // Events arrive from the worker's side while the test reads the count, so both sides take
        // the lock.
        std::lock_guard lock(eventsLock);
        events.push_back(event);
    });
    const auto token = issueToken();
    auto announce = [&](bool established, double after) {
        link.clock.advance(after);
        link.receiver->announceConnection(1, established);
        // The notification is handled on the worker's queue. Waiting for it to become idle keeps
        // the count from being read too early.
        worker()->queue().waitUntilIdle();
    };
    auto count = [&] {
        std::lock_guard lock(eventsLock);
        return events.size();
    };
    // In clock time: an event at 0, a repeat suppressed at 0.5, another at 1.4 because only 0.9 s
    // have passed since the last repeat, and a second event at 2.41. The disconnection at 2.51
    // clears the window, so the connection at 2.61 is delivered at once as the third.
    announce(true, 0);
    announce(true, 0.5);
    EXPECT_EQ(count(), 1u) << "a repeat within a second is swallowed";
    announce(true, 0.9);
    EXPECT_EQ(count(), 1u) << "0.9 s after a suppressed one: the window restarted";
    announce(true, 1.01);
    EXPECT_EQ(count(), 2u);
    announce(false, 0.1);
    announce(true, 0.1);
    EXPECT_EQ(count(), 3u) << "a disconnection re-arms at once";
    link.receiver->announceConnection(2, true); // unregistered slot
    worker()->queue().waitUntilIdle();
    ASSERT_EQ(count(), 3u);
    EXPECT_EQ(events[0], (ReceiverOnlineEvent{endpoint, token.generation, 1}));
    // The epoch counts delivered events, not notifications: the third event has epoch 3 although
    // five connections were announced for the slot.
    EXPECT_EQ(events[2].onlineEpoch, 3u);
}
