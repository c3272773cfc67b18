/*
 * Checks that a probe's result reaches its callback only while that probe is still the current one
 * for its device and kind. Probes run on the global thread pool and deliver through the event
 * loop, so nothing arrives until settle has run. A newer start, a cancel, an exception or the
 * coordinator's destruction each has to keep a result from being delivered.
 */
#include "devices/ProbeSessionCoordinator.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <future>

using namespace velmora;

namespace {

// Lets every started probe finish and every delivery run.
void settle() {
    // The order matters: workers must finish first, because a delivery queued after processEvents
    // returned would be missed.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// Holds probes back until the test opens it. The shared future can be copied into several workers
// that wait for one promise, and open must be declared first because opened is made from it.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
};

} // namespace

TEST(ProbeSessionCoordinator, OnlyTheLatestStartOfAKeyDelivers) {
    ProbeSessionCoordinator probes;
    std::vector<int> delivered;
    probes.start<int>(
        QStringLiteral("dev"), ProbeKind::battery,
        [](const CancellationToken&) { return std::optional<int>(1); },
        [&](int value) { delivered.push_back(value); });
    // Same device and same kind, so this start takes over the entry of the first, and only the
    // value 2 may arrive.
    probes.start<int>(
        QStringLiteral("dev"), ProbeKind::battery,
        [](const CancellationToken&) { return std::optional<int>(2); },
        [&](int value) { delivered.push_back(value); });
    settle();
    EXPECT_EQ(delivered, (std::vector<int>{2})) << "the first probe ran to its end; its result is dropped";
    EXPECT_FALSE(probes.isActive(QStringLiteral("dev"), ProbeKind::battery));
}

TEST(ProbeSessionCoordinator, AFailedProbeLeavesNoEntryAndDeliversNothing) {
    ProbeSessionCoordinator probes;
    bool delivered = false;
    // The exception must not escape the worker. It counts as a probe without result, and the entry
    // is cleared once settle has run.
    probes.start<int>(
        QStringLiteral("dev"), ProbeKind::identity,
        [](const CancellationToken&) -> std::optional<int> { throw std::runtime_error("gone"); },
        [&](int) { delivered = true; });
    EXPECT_TRUE(probes.isActive(QStringLiteral("dev"), ProbeKind::identity));
    settle();
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(probes.isActive(QStringLiteral("dev"), ProbeKind::identity));
}

TEST(ProbeSessionCoordinator, CancelStopsOneDeviceAndCancelAllEvery) {
    ProbeSessionCoordinator probes;
    Gate gate;
    std::vector<QString> delivered;
    auto opened = gate.opened;
    // The token is read only after the gate opens, so a cancel made in the meantime is seen by the
    // waiting probe.
    auto slow = [opened](const CancellationToken& cancellation) {
        opened.wait();
        return cancellation.isCancelled() ? std::nullopt : std::optional<int>(1);
    };
    probes.start<int>(QStringLiteral("a"), ProbeKind::dpiCapability, slow,
                      [&](int) { delivered.push_back("a"); });
    probes.start<int>(QStringLiteral("b"), ProbeKind::dpiCapability, slow,
                      [&](int) { delivered.push_back("b"); });
    probes.cancel(QStringLiteral("a"));
    // The entry is gone at once, although the worker of "a" is still waiting at the gate.
    EXPECT_FALSE(probes.isActive(QStringLiteral("a"), ProbeKind::dpiCapability));
    // Must come before settle, which would otherwise wait forever for the blocked workers.
    gate.open.set_value();
    settle();
    EXPECT_EQ(delivered, (std::vector<QString>{QStringLiteral("b")}));

    // A result that still arrives after cancelAll is dropped; a new start delivers.
    probes.start<int>(
        QStringLiteral("a"), ProbeKind::wheelCapability,
        [](const CancellationToken&) { return std::optional<int>(1); },
        [&](int) { delivered.push_back("old"); });
    // The first probe may already have finished by now, but its delivery has not run yet and must
    // be dropped. The start below uses the same key and must not be affected by the cancel.
    probes.cancelAll();
    probes.start<int>(
        QStringLiteral("a"), ProbeKind::wheelCapability,
        [](const CancellationToken&) { return std::optional<int>(2); },
        [&](int) { delivered.push_back("new"); });
    settle();
    EXPECT_EQ(delivered.back(), QStringLiteral("new"));
    EXPECT_EQ(std::count(delivered.begin(), delivered.end(), QStringLiteral("old")), 0);
}

TEST(ProbeSessionCoordinator, NothingIsDeliveredAfterTheCoordinatorIsGone) {
    // Declared outside the block so that the flag outlives the coordinator; a late callback could
    // then still write to it and would be noticed after settle.
    bool delivered = false;
    {
        ProbeSessionCoordinator probes;
        probes.start<int>(
            QStringLiteral("dev"), ProbeKind::battery,
            [](const CancellationToken&) { return std::optional<int>(1); }, [&](int) { delivered = true; });
    }
    settle();
    EXPECT_FALSE(delivered);
}
