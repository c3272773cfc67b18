/*
 * Checks how a wanted DPI is brought to a device and kept wanted until the device has taken it.
 * setIntent() asks for a write target and starts a write; its completion either reports and stores
 * the result, starts a newer intent, or leaves the intent with a retry. Retries wait on the
 * scheduler with a growing delay, and kick() skips that wait. The fixture replaces each
 * dependency, so a test decides when a write ends and with what value.
 */
#include "devices/DPIReconciler.h"

#include "DeviceTestSupport.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmora;
using namespace velmora::devicetest;

namespace {

// Records every write and holds its completion until the test answers it.
class ReconcilerFixture : public ::testing::Test {
protected:
    ReconcilerFixture() {
        DPIReconciler::Dependencies deps;
        deps.writeTarget = [this](const QString&) -> std::optional<DPIWriteTarget> {
            if (!targetAvailable) return std::nullopt;
            return DPIWriteTarget{DPIWriteTargetUSB{LogitechUSBEndpoint{7, "p", 1}}};
        };
        deps.write = [this](const QString& id, const DPIWriteTarget&, int dpi,
                            std::function<void(std::optional<int>)> done) {
            writes.push_back(id + ":" + QString::number(dpi));
            pending.push_back(std::move(done));
        };
        // events collects the three result callbacks in one list, so the tests check their order
        // as well as their content.
        deps.didApply = [this](const QString& id, int dpi) {
            events << "applied:" + id + ":" + QString::number(dpi);
        };
        // The prefix tells the two kinds of id apart: the device model is told under the plain id,
        // while stored values go under the logical one.
        deps.logicalDeviceID = [](const QString& id) -> std::optional<QString> { return "L-" + id; };
        deps.persistUserDPI = [this](const QString& id, int dpi) {
            events << "user:" + id + ":" + QString::number(dpi);
        };
        deps.persistAppliedDPI = [this](const QString& id, int requested, int applied) {
            events << QStringLiteral("stored:%1:%2->%3").arg(id).arg(requested).arg(applied);
        };
        reconciler = std::make_unique<DPIReconciler>(std::move(deps), scheduler);
    }
    // Answers the oldest outstanding write.
    void answer(std::optional<int> applied) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(pending.empty());
        // Taken out of the list before it is called, because the completion may start the next
        // write at once and push into the same list.
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(applied);
    }

    // The clock comes before the scheduler, which is built from it.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    bool targetAvailable = true;
    QStringList writes;
    QStringList events;
    std::vector<std::function<void(std::optional<int>)>> pending;
    // Last, so it is destroyed first: its callbacks write to the members above.
    std::unique_ptr<DPIReconciler> reconciler;
};

} // namespace

TEST_F(ReconcilerFixture, WithoutATargetRetriesBackOffToThirtySeconds) {
    targetAvailable = false;
    reconciler->setIntent("d", 800);
    std::vector<double> delays;
    for (int attempt = 0; attempt < 8; ++attempt) {
        delays.push_back(*reconciler->backoff("d"));
        // Advancing by exactly the current delay runs the waiting retry, which again finds no
        // target and doubles the delay. After 16 the next would be 32, which is cut to 30.
        scheduler.advance(*reconciler->backoff("d"));
    }
    EXPECT_EQ(delays, (std::vector<double>{0.5, 1, 2, 4, 8, 16, 30, 30}));
    reconciler->setIntent("d", 800);
    EXPECT_EQ(reconciler->backoff("d"), 30) << "the same DPI keeps the back-off";
    reconciler->setIntent("d", 900);
    EXPECT_EQ(reconciler->backoff("d"), 0.5) << "a new DPI starts over";
    EXPECT_TRUE(writes.isEmpty());
    targetAvailable = true;
    // The write appears without any advance of the clock, so the kick itself started it.
    reconciler->kick("wake");
    EXPECT_EQ(writes, QStringList{"d:900"});
    EXPECT_FALSE(reconciler->hasRetry("d")) << "the kick cancelled the waiting retry";
}

TEST_F(ReconcilerFixture, AnIntentChangedDuringAWriteIsWrittenRightAfterIt) {
    reconciler->setIntent("d", 800);
    // Kept because the log line checked below names the revision whose result was dropped.
    const auto first = reconciler->intent("d")->revision;
    reconciler->setIntent("d", 1600);
    EXPECT_EQ(writes, QStringList{"d:800"}) << "one write per device at a time";
    markLog("obsolete");
    // The second write starts inside this call: the completion finds a newer intent and sends 1600
    // at once, so the device is still in flight afterwards.
    answer(800);
    EXPECT_EQ(writes, (QStringList{"d:800", "d:1600"}));
    EXPECT_TRUE(events.isEmpty()) << "the obsolete result reaches neither the device model nor the store";
    EXPECT_TRUE(
        messagesSince("obsolete")
            .contains("🎯 [DPI] obsolete completion ignored deviceID=d revision=" + QString::number(first)));
    EXPECT_TRUE(reconciler->isInFlight("d"));
    answer(1600);
    EXPECT_EQ(events, (QStringList{"applied:d:1600", "user:L-d:1600", "stored:L-d:1600->1600"}));
    EXPECT_FALSE(reconciler->intent("d"));
    EXPECT_FALSE(reconciler->isInFlight("d"));
}

TEST_F(ReconcilerFixture, OutcomesOfAWrite) {
    // requested is what the user asked for when it differs from the dpi to write. When it is
    // empty, dpi itself is stored as the user's value.
    struct Case {
        const char* name;
        int dpi;
        std::optional<int> requested;
        std::optional<int> applied;
        QStringList events;
        bool intentLeft;
        bool retry;
    };
    for (const Case& c : {
             Case{"converged",
                  1200,
                  std::nullopt,
                  1200,
                  {"applied:d:1200", "user:L-d:1200", "stored:L-d:1200->1200"},
                  false,
                  false},
             // A clamp is stored beside the request and not retried; the user's value stays the request.
             Case{"clamped",
                  1050,
                  std::nullopt,
                  1000,
                  {"applied:d:1000", "user:L-d:1050", "stored:L-d:1050->1000"},
                  false,
                  false},
             // A restore writes the reachable value and keeps the stored request as the user's.
             Case{"restoredReachable",
                  1000,
                  1050,
                  1000,
                  {"applied:d:1000", "user:L-d:1050", "stored:L-d:1050->1000"},
                  false,
                  false},
             Case{"failed", 1200, std::nullopt, std::nullopt, {}, true, true},
         }) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Drops the intent and retry of the case before, so that each one starts afresh.
        reconciler->forget("d");
        reconciler->setIntent("d", c.dpi, c.requested);
        answer(c.applied);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(reconciler->intent("d").has_value(), c.intentLeft);
        EXPECT_EQ(reconciler->hasRetry("d"), c.retry);
        EXPECT_FALSE(reconciler->isInFlight("d"));
    }
    // The failed write is retried after half a second.
    writes.clear();
    // This relies on the failed case being the last in the list: its intent and retry are still
    // there, as no later forget() has removed them.
    scheduler.advance(0.5);
    EXPECT_EQ(writes, QStringList{"d:1200"});
}

TEST_F(ReconcilerFixture, IgnoredIntentsSupersedeAndRestoreOrder) {
    markLog("ignored");
    reconciler->setIntent("d", 0);
    reconciler->setIntent("d", -5);
    reconciler->kick("wake");
    EXPECT_TRUE(messagesSince("ignored").isEmpty()) << "no intent, no log, no kick line";
    EXPECT_FALSE(reconciler->intent("d"));

    // Superseding where there is no intent must not create one.
    reconciler->supersedeIntent("x");
    EXPECT_FALSE(reconciler->intent("x"));
    reconciler->setIntent("d", 800);
    // The write of 800 is still running, so this makes its result obsolete. The first answer
    // therefore sends 800 again, and only the second one settles the intent.
    reconciler->supersedeIntent("d");
    answer(800);
    EXPECT_EQ(writes, (QStringList{"d:800", "d:800"})) << "exactly one extra write of the same DPI";
    answer(800);
    EXPECT_FALSE(reconciler->intent("d"));

    writes.clear();
    targetAvailable = true;
    // Writes go out in the order of the device ids, not of the list given. Both start without an
    // answer in between, as the limit of one write applies to each device separately.
    reconciler->restore({{"b", 800}, {"a", 1200}}, "hid_runtime_resumed");
    EXPECT_EQ(writes, (QStringList{"a:1200", "b:800"}));
}
