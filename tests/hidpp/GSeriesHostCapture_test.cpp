/*
 * Runs the host-mode capture of G-series mice against simulated devices, from taking a mouse over
 * to giving it back. A successful ensureCapture leaves the mouse in host mode with its remap table
 * written, plus an ownership entry and a marker on disk. The ownership entry serves the restore at
 * exit, the marker the restore after a crash. Most tests set the mouse's state or arm a fault
 * first, then check the result code together with the final mode, because a failed call can still
 * leave the mouse in host mode.
 */
#include "core_kit/Clock.h"
#include "hidpp/GSeriesHostCapture.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/sim/SimGSeriesMouse.h"
#include "platform/sim/SimHIDPPNode.h"
#include "support/SimGamingMice.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

using R = GSeriesCaptureResult;
constexpr std::uint8_t gsOnboard = SimGSeriesMouse::onboard;
constexpr std::uint8_t gsHost = SimGSeriesMouse::host;

// Gives id + 1 for each id, so a count of 5 maps 0 to 1 and so on up to 4 to 5. A count of 0 gives
// an empty map.
std::map<int, std::uint8_t> gSeriesTargets(int count) {
    std::map<int, std::uint8_t> targets;
    for (int id = 0; id < count; ++id)
        targets[id] = static_cast<std::uint8_t>(id + 1);
    return targets;
}

// A wired gaming mouse on a simulated hidraw node, a backend for its path and the capture on top.
struct GSeriesRig {
    // The case tables fill these fields by position: {5, true, false} means five buttons, onboard
    // profiles present and no button-spy. A new field belongs at the end, or the existing rows
    // change their meaning.
    struct Options {
        int buttonCount = 5;
        bool onboardProfiles = true;
        bool buttonSpy = true;
        bool specialKeys = false;
    };

    // The declaration order matters. The backend is built from the directory and the clocks, the
    // capture from the backend, the ownership registry and the markers. Members are destroyed in
    // reverse, so the capture goes before the things it was given.
    ManualClock clock;
    ManualHIDPPWaitClock waitClock{clock};
    SimHIDPPNodeDirectory directory;
    QTemporaryDir dir;
    // restart() does not replace this registry, so its entries outlive a backend. A test that
    // imitates a crash has to release them itself.
    GSeriesCaptureOwnershipRegistry ownership;
    // The marker file lies in the rig's own temporary directory: it survives restart() but is not
    // shared between rigs.
    GSeriesCaptureMarkerStore markers{dir.filePath(QStringLiteral("gseries-capture.json"))};
    std::vector<std::shared_ptr<SimHIDPPNode>> nodes;
    std::vector<std::unique_ptr<SimGSeriesMouse>> mice;
    std::unique_ptr<LogitechHIDPPBackend> backend;
    std::unique_ptr<GSeriesHostCapture> capture;

    explicit GSeriesRig(Options options) { addMouse(QStringLiteral("DevSrvsID:9001"), 501, options); }
    // Delegating takes the place of a default argument Options{}, which GCC and Clang reject here
    // because the nested initialisers are not usable before the enclosing class is complete.
    GSeriesRig() : GSeriesRig(Options{}) {}

    SimGSeriesMouse& addMouse(const QString& path, std::uint64_t registryID, Options options) {
        auto device = std::make_shared<SimHIDPPDevice>(QStringLiteral("Sim G502"));
        if (options.specialKeys) device->addFeature(0x1B04);
        mice.push_back(std::make_unique<SimGSeriesMouse>(device, options.buttonCount, options.onboardProfiles,
                                                         options.buttonSpy));
        nodes.push_back(
            SimHIDPPNode::makeWiredDevice(velmora::testing::simGamingNodeInfo(path, registryID), device));
        directory.attach(nodes.back());
        // Each added mouse rebuilds the backend and the capture, so add all mice before capturing
        // one or keeping a reference to either object.
        restart();
        // The vector holds pointers, so this reference stays valid when further mice are added.
        return *mice.back();
    }
    // A fresh backend and capture, as after a restart of the program (the marker file stays).
    void restart() {
        // The capture was built on *backend and must be gone before the assignment below destroys
        // that backend.
        capture.reset();
        backend = std::make_unique<LogitechHIDPPBackend>(
            LogitechHIDPPBackend::Environment{&directory, &clock, &waitClock}, std::nullopt,
            std::make_shared<HIDPPUSBSessionDrain>());
        capture = std::make_unique<GSeriesHostCapture>(*backend, ownership, &markers);
    }
    SimGSeriesMouse& mouse(std::size_t i = 0) { return *mice[i]; }
    // Releasing ownership needs an equal endpoint, so tests take it from here rather than writing
    // out the slot value 0xFF themselves.
    LogitechUSBEndpoint endpoint(std::size_t i = 0) const {
        return {nodes[i]->info().transportRegistryID, nodes[i]->info().path, 0xFF};
    }
    // The device id is built as "dev-" plus the index, the same key that owned() looks up.
    // wasActive is the caller's claim that the mouse was held; it does not depend on the ownership
    // registry.
    GSeriesHostCapture::Request request(int profileButtons = 5, bool wasActive = false, bool force = false,
                                        std::size_t i = 0) const {
        return {endpoint(i),
                gSeriesTargets(profileButtons),
                QStringLiteral("G502"),
                wasActive,
                force,
                QStringLiteral("dev-") + QString::number(i)};
    }
    bool owned(std::size_t i = 0) {
        std::lock_guard guard(ownership.lock);
        return ownership.hasEntry(QStringLiteral("dev-") + QString::number(i));
    }
    // Puts the mouse in host mode with this owner holding it, as a previous run would have.
    void captureFirst(std::size_t i = 0) {
        // A failing ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_EQ(capture->ensureCapture(request(5, false, false, i)), R::active);
        ASSERT_EQ(mouse(i).mode(), gsHost);
    }
};

} // namespace

TEST(GSeriesHostCapture, DecisionTableEndsInTheExpectedModeEveryTime) {
    struct Case {
        const char* name;
        GSeriesRig::Options options;
        std::uint8_t startMode;
        bool capturedBefore; // a previous run of this owner took the mouse
        int profileButtons;
        bool force;
        R result;
        std::uint8_t finalMode;
        bool ownedAfter;
    };
    // The profile size is compared with the hardware: 6 buttons against targets for 5 would leave
    // one without a target, so the capture is refused. If the mouse was already held in host mode,
    // the refusal must also switch it back and drop ownership. 17 buttons are refused although the
    // profile names 16, the ids 0 to 15.
    const Case cases[] = {
        {"fresh capture", {}, gsOnboard, false, 5, false, R::active, gsHost, true},
        {"held, no force: nothing written", {}, gsHost, true, 5, false, R::active, gsHost, true},
        {"held, force: table rewritten", {}, gsHost, true, 5, true, R::active, gsHost, true},
        {"profile smaller than hardware, onboard",
         {6},
         gsOnboard,
         false,
         5,
         false,
         R::unsupported,
         gsOnboard,
         false},
        {"profile smaller than hardware, held in host",
         {6},
         gsHost,
         true,
         5,
         false,
         R::unsupported,
         gsOnboard,
         false},
        {"hardware reports no buttons", {0}, gsOnboard, false, 0, false, R::unsupported, gsOnboard, false},
        {"hardware reports 17 buttons", {17}, gsOnboard, false, 16, false, R::unsupported, gsOnboard, false},
        {"no onboard-profiles feature",
         {5, false},
         gsOnboard,
         false,
         5,
         false,
         R::unsupported,
         gsOnboard,
         false},
        {"no button-spy feature, never held",
         {5, true, false},
         gsOnboard,
         false,
         5,
         false,
         R::unsupported,
         gsOnboard,
         false},
        {"special-keys device, never held",
         {5, true, true, true},
         gsOnboard,
         false,
         5,
         false,
         R::unsupported,
         gsOnboard,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GSeriesRig rig(c.options);
        rig.mouse().setMode(c.startMode);
        // The request below passes wasActive as false, so this ownership entry is the only sign
        // that the mouse is already held. The guard's scope ends before ensureCapture runs.
        if (c.capturedBefore) {
            std::lock_guard guard(rig.ownership.lock);
            rig.ownership.record(QStringLiteral("dev-0"), rig.endpoint());
        }
        // Counted as a difference, so that only writes made by ensureCapture matter.
        const int tableWritesBefore = rig.mouse().tableWrites();
        EXPECT_EQ(rig.capture->ensureCapture(rig.request(c.profileButtons, false, c.force)), c.result);
        EXPECT_EQ(rig.mouse().mode(), c.finalMode);
        EXPECT_EQ(rig.owned(), c.ownedAfter);
        if (c.result == R::active) {
            // A mouse that is already held gets its table again only on force; a new capture
            // writes it once in either case.
            const bool rewrites = !c.capturedBefore || c.force;
            EXPECT_EQ(rig.mouse().tableWrites() - tableWritesBefore, rewrites ? 1 : 0);
            if (rewrites) {
                EXPECT_EQ(rig.mouse().remapTable()[4], 5);
                EXPECT_EQ(rig.mouse().remapTable()[5], 0x85) << "buttons outside the layout keep their entry";
            }
            // setMode above does not count as a mode write, so a mouse that starts in host mode
            // shows 0 and one that starts onboard shows exactly 1.
            EXPECT_EQ(rig.mouse().modeWrites(), c.startMode == gsHost ? 0 : 1);
        }
    }
}

TEST(GSeriesHostCapture, FeaturesVanishingWhileHeldSwitchTheMouseBack) {
    // The mouse was captured; after a firmware change one feature is gone or the special-keys one appears.
    struct Case {
        const char* name;
        GSeriesRig::Options options;
        R result;
        std::uint8_t finalMode;
    };
    for (const Case& c :
         {Case{"button-spy gone", {5, true, false}, R::unsupported, gsOnboard},
          Case{"special keys present", {5, true, true, true}, R::unsupported, gsOnboard},
          Case{"onboard profiles gone: nothing to write with", {5, false}, R::activeNeedsRetry, gsHost}}) {
        SCOPED_TRACE(c.name);
        GSeriesRig rig(c.options);
        rig.mouse().setMode(gsHost);
        // No ownership entry exists here. wasActive alone has to be enough for ensureCapture to
        // try switching the mouse back.
        EXPECT_EQ(rig.capture->ensureCapture(rig.request(5, true)), c.result);
        EXPECT_EQ(rig.mouse().mode(), c.finalMode);
    }
}

TEST(GSeriesHostCapture, EveryRestoreTailLeavesTheMouseOnboard) {
    // One failing step after the mouse may have left onboard mode; the tail writes onboard again.
    struct Case {
        const char* name;
        std::uint16_t feature;
        std::uint8_t function;
        std::uint8_t startMode;
    };
    // Each fault hits one call only. That matters in the second row, where the refused function
    // 0x8100/0x10 is also the one that writes onboard mode: the host switch uses the fault up and
    // the restore goes through.
    for (const Case& c : {Case{"button count unreadable in host mode", 0x8110, 0x00, gsHost},
                          Case{"switch to host refused", 0x8100, 0x10, gsOnboard},
                          Case{"remap table unreadable", 0x8110, 0x30, gsOnboard},
                          Case{"remap table write refused", 0x8110, 0x40, gsOnboard}}) {
        SCOPED_TRACE(c.name);
        GSeriesRig rig;
        rig.mouse().setMode(c.startMode);
        rig.mouse().device()->failNextCalls(c.feature, c.function, 1, 0x04);
        EXPECT_EQ(rig.capture->ensureCapture(rig.request()), R::transientFailure);
        EXPECT_EQ(rig.mouse().mode(), gsOnboard);
        // Once the mouse is confirmed onboard, neither record may remain, or a later exit or start
        // would restore a mouse that is not held.
        EXPECT_FALSE(rig.owned());
        EXPECT_TRUE(rig.markers.entries().empty());
    }
}

TEST(GSeriesHostCapture, ARefusedRestoreKeepsOwnershipAndMarkerForTheRetryAndTheExit) {
    GSeriesRig rig;
    rig.captureFirst();
    // The forced rewrite fails and so does the onboard write that should follow it.
    rig.mouse().device()->failNextCalls(0x8110, 0x40, 1, 0x04);
    rig.mouse().device()->failNextCalls(0x8100, 0x10, 1, 0x04);
    // Force is needed to reach the first fault, since a held mouse otherwise gets no table write.
    // The result is activeNeedsRetry rather than transientFailure because the mouse is still in
    // host mode.
    EXPECT_EQ(rig.capture->ensureCapture(rig.request(5, true, true)), R::activeNeedsRetry);
    EXPECT_EQ(rig.mouse().mode(), gsHost);
    EXPECT_TRUE(rig.owned());
    EXPECT_EQ(rig.markers.entries().size(), 1u);
    // Both faults are used up by now, so the same onboard write succeeds and clears the two
    // records.
    rig.capture->disableAllGSeriesCapture();
    EXPECT_EQ(rig.mouse().mode(), gsOnboard);
    EXPECT_FALSE(rig.owned());
    EXPECT_TRUE(rig.markers.entries().empty());
}

TEST(GSeriesHostCapture, ACommandFoundStaleAfterTheTableWriteIsStillRestoredAtExit) {
    GSeriesRig rig;
    SimGSeriesMouse& mouse = rig.mouse();
    // The validation holds until the first table write arrives, so the command becomes stale in
    // the middle of ensureCapture, when the mouse is already in host mode.
    const R result = rig.backend->withCommandValidation(
        [&] { return mouse.tableWrites() == 0; }, [&] { return rig.capture->ensureCapture(rig.request()); });
    EXPECT_EQ(result, R::transientFailure);
    EXPECT_EQ(mouse.mode(), gsHost) << "a stale command sends nothing more";
    EXPECT_TRUE(rig.owned()) << "ownership was recorded before the re-check";
    rig.capture->disableAllGSeriesCapture();
    EXPECT_EQ(mouse.mode(), gsOnboard);
}

TEST(GSeriesHostCapture, AfterACrashTheNextStartRestoresOnboard) {
    GSeriesRig rig;
    rig.captureFirst();
    // The program dies: no exit restore. A new run has a new backend and an empty ownership registry.
    {
        std::lock_guard guard(rig.ownership.lock);
        // The registry object survives restart(), so it is emptied by hand. The endpoint has to
        // equal the recorded one, or the entry would stay.
        rig.ownership.release(QStringLiteral("dev-0"), rig.endpoint());
    }
    rig.restart();
    // With the registry empty, only the marker file still points to the mouse. The call returns 1
    // for the one mouse restored and removes its marker, so the repeated call below finds nothing
    // and returns 0.
    EXPECT_EQ(rig.capture->restoreAfterCrash(), 1);
    EXPECT_EQ(rig.mouse().mode(), gsOnboard);
    EXPECT_TRUE(rig.markers.entries().empty());
    EXPECT_EQ(rig.capture->restoreAfterCrash(), 0);
}

TEST(GSeriesHostCapture, TheExitRestoreKeepsItsTimeBound) {
    GSeriesRig rig;
    // Added before either capture, because addMouse replaces the backend and the capture object.
    rig.addMouse(QStringLiteral("DevSrvsID:9002"), 502, {});
    rig.captureFirst(0);
    rig.captureFirst(1);
    // The first mouse's answer is lost: its restore waits the full 240 ms request bound.
    rig.nodes[0]->loseNextReplies(1);
    // The budget is in seconds: 0.2 s is 200 ms, less than the 240 ms spent waiting for the first
    // mouse, so nothing is left for the second. The first mouse's mode is not checked, since only
    // its answer was lost and the write may have arrived.
    rig.capture->disableAllGSeriesCapture(0.2);
    EXPECT_EQ(rig.mouse(1).mode(), gsHost) << "no restore starts once the budget is spent";
    EXPECT_EQ(rig.markers.entries().size(), 2u) << "both are left for the next start";
    // No reply is lost this time and the budget is ample, which shows that the cut-off attempt
    // kept what a second one needs.
    rig.capture->disableAllGSeriesCapture(5.0);
    EXPECT_EQ(rig.mouse(0).mode(), gsOnboard);
    EXPECT_EQ(rig.mouse(1).mode(), gsOnboard);
    EXPECT_TRUE(rig.markers.entries().empty());
}

TEST(GSeriesHostCapture, TwoTransientFailuresInARowRecycleTheSessionOnce) {
    GSeriesRig rig;
    const QString path = rig.endpoint().path;
    // Three faults cover four runs: the first two fail and trigger the recycle, the third fails as
    // the first of a new count, and the fourth succeeds.
    rig.mouse().device()->failNextCalls(0x8110, 0x40, 3, 0x04);
    EXPECT_EQ(rig.capture->ensureCapture(rig.request()), R::transientFailure);
    EXPECT_TRUE(rig.backend->hasSession(path));
    EXPECT_EQ(rig.capture->ensureCapture(rig.request()), R::transientFailure);
    EXPECT_FALSE(rig.backend->hasSession(path)) << "second transient outcome recycles";
    // Recycling must not cost the restore: the mouse is back onboard although its session is
    // closed.
    EXPECT_EQ(rig.mouse().mode(), gsOnboard);
    rig.clock.advance(10);
    EXPECT_EQ(rig.capture->ensureCapture(rig.request()), R::transientFailure);
    EXPECT_TRUE(rig.backend->hasSession(path)) << "the count started again";
    EXPECT_EQ(rig.capture->ensureCapture(rig.request()), R::active);
    EXPECT_EQ(rig.mouse().mode(), gsHost);
}

TEST(GSeriesHostCapture, RunsWithoutASessionNeverCountTowardsARecycle) {
    GSeriesRig rig;
    rig.directory.detach(rig.endpoint().path);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rig.capture->ensureCapture(rig.request()), R::transientFailure);
    // Three failures would have passed the limit of two. They do not count because there was no
    // session that a recycle could renew.
    EXPECT_EQ(rig.capture->recovery().consecutiveTransientFailures(rig.endpoint().path, 0xFF), 0);
    // The same failure is reported differently when the mouse was held before, as it may still be
    // in host mode.
    EXPECT_EQ(rig.capture->ensureCapture(rig.request(5, true)), R::activeNeedsRetry);
}

TEST(GSeriesHostCapture, RestoreWithoutSessionKeepsTheOwnershipEntry) {
    GSeriesRig rig;
    rig.captureFirst();
    rig.directory.detach(rig.endpoint().path);
    // With the node detached and the open session closed, the restore has nothing left to write
    // through.
    rig.backend->closeAllSessions();
    EXPECT_FALSE(rig.capture->restoreOnboard(rig.endpoint(), QStringLiteral("dev-0")));
    // Dropping the entry would make a later restore at exit pass over a mouse that is still in
    // host mode.
    EXPECT_TRUE(rig.owned());
}
