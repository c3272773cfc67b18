#include "core_kit/Clock.h"
#include "hidpp/GSeriesCaptureCommands.h"
#include "hidpp/HIDPPUSBWorkerRegistry.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/sim/SimGSeriesMouse.h"
#include "platform/sim/SimHIDPPNode.h"
#include "support/SimGamingMice.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace velmora;

namespace {

constexpr int commandsMouseProduct = 0xC08B;
const QString commandsPath = QStringLiteral("DevSrvsID:7001");
const QString commandsOwner = QStringLiteral("dev-g502");

// A wired gaming mouse on a simulated path behind real path workers and the capture commands, with
// the markers in a file a "next start" reads again. Waits run on virtual time.
struct CommandsRig {
    ManualClock clock;
    velmora::testing::SimGamingMice sim{clock};
    QTemporaryDir dir;
    SimGSeriesMouse* mouse = nullptr;
    std::unique_ptr<GSeriesCaptureCommands> commands;

    CommandsRig() {
        plug(commandsMouseProduct, {0x0A, 0x0B, 0x0C, 0x0D});
        restart();
    }
    QString markerPath() const { return dir.filePath(QStringLiteral("gseries-capture.json")); }
    // Whatever device now sits on the path: its product id and unit id (empty: no device information).
    void plug(int productID, std::vector<std::uint8_t> unitID) {
        mouse = &sim.plugWired(commandsPath, 801, {.productID = productID, .unitID = std::move(unitID)});
    }
    // A new run: fresh commands over the same marker file, its workers retired.
    void restart() {
        commands.reset();
        for (const auto& retired : sim.workers->retireAllWorkers())
            retired->queue().waitUntilIdle(); // drained, so the next worker starts at once
        commands = std::make_unique<GSeriesCaptureCommands>(
            *sim.workers, clock, std::make_unique<GSeriesCaptureMarkerStore>(markerPath()), &sim.waitClock);
    }
    LogitechUSBEndpoint endpoint() const { return {801, commandsPath, 0xFF}; }
    GSeriesHostCapture::Request request() const {
        std::map<int, std::uint8_t> targets;
        for (int id = 0; id < 5; ++id)
            targets[id] = static_cast<std::uint8_t>(id + 1);
        return {endpoint(), targets, QStringLiteral("G502"), false, false, commandsOwner};
    }
    std::vector<GSeriesCaptureMarkerStore::Entry> markers() const {
        return GSeriesCaptureMarkerStore(markerPath()).entries();
    }
    bool owned() {
        std::lock_guard guard(commands->ownership().lock);
        return commands->ownership().hasEntry(commandsOwner);
    }
};

} // namespace

TEST(GSeriesCaptureCommands, TheMarkerNamesTheCapturedDevice) {
    CommandsRig rig;
    ASSERT_EQ(rig.commands->ensureCapture(rig.request()), GSeriesCaptureResult::active);
    const auto markers = rig.markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].identity.productID, commandsMouseProduct);
    EXPECT_EQ(markers[0].identity.unitID, QStringLiteral("0a0b0c0d"));
}

// After a crash, the next start writes onboard mode only to the device the marker names; a marker
// naming another device, or none (an older run's), is dropped without a write.
TEST(GSeriesCaptureCommands, TheCrashRestoreWritesOnlyToTheMarkedDevice) {
    struct Case {
        const char* name;
        int productID;                    // of the device on the path at the next start
        std::vector<std::uint8_t> unitID; // of that device
        bool oldMarker;                   // the marker has no identity
        bool written;
    };
    const Case cases[] = {
        {"same device", commandsMouseProduct, {0x0A, 0x0B, 0x0C, 0x0D}, false, true},
        {"other product on the path", 0xC539, {0x0A, 0x0B, 0x0C, 0x0D}, false, false},
        {"same model, other unit", commandsMouseProduct, {0x01, 0x02, 0x03, 0x04}, false, false},
        {"same model, no unit id now", commandsMouseProduct, {}, false, false},
        {"marker of an older run", commandsMouseProduct, {0x0A, 0x0B, 0x0C, 0x0D}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandsRig rig;
        ASSERT_EQ(rig.commands->ensureCapture(rig.request()), GSeriesCaptureResult::active);
        if (c.oldMarker) {
            QFile file(rig.markerPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(R"([{"ownershipID":"dev-g502","path":"DevSrvsID:7001","receiverIndex":255,)"
                       R"("transportRegistryID":"801"}])");
        }
        // The crash: no exit restore. At the next start the path may hold another device, in host mode.
        rig.plug(c.productID, c.unitID);
        rig.mouse->setMode(SimGSeriesMouse::host);
        rig.restart();
        EXPECT_TRUE(rig.commands->hasCrashMarkers()) << "the start hands the restore to another thread";
        EXPECT_EQ(rig.commands->restoreAfterCrash(), c.written ? 1 : 0);
        EXPECT_EQ(rig.mouse->modeWrites(), c.written ? 1 : 0);
        EXPECT_EQ(rig.mouse->mode(), c.written ? SimGSeriesMouse::onboard : SimGSeriesMouse::host);
        EXPECT_TRUE(rig.markers().empty()) << "restored or dropped, the marker goes";
        EXPECT_FALSE(rig.commands->hasCrashMarkers());
    }
}

TEST(GSeriesCaptureCommands, ANormalRestoreRemovesItsMarkerOnce) {
    CommandsRig rig;
    ASSERT_EQ(rig.commands->ensureCapture(rig.request()), GSeriesCaptureResult::active);
    EXPECT_EQ(rig.commands->restoreOnboard(rig.endpoint(), commandsOwner), true);
    EXPECT_TRUE(rig.markers().empty());
    EXPECT_FALSE(rig.owned());
    rig.restart();
    EXPECT_FALSE(rig.commands->hasCrashMarkers()) << "nothing to restore: the start makes no thread";
    EXPECT_EQ(rig.commands->restoreAfterCrash(), 0);
}

// The exit restore keeps its bound while the path's worker is busy: the restore queued behind the
// busy work is given up at the deadline and never starts afterwards, so its marker stays.
TEST(GSeriesCaptureCommands, TheExitRestoreDoesNotWaitPastItsBudgetBehindBusyWork) {
    CommandsRig rig;
    ASSERT_EQ(rig.commands->ensureCapture(rig.request()), GSeriesCaptureResult::active);
    std::mutex gateLock;
    std::condition_variable gateChanged;
    bool open = false;
    auto worker = rig.sim.workers->worker(commandsPath);
    ASSERT_TRUE(worker);
    worker->queue().async([&] {
        std::unique_lock guard(gateLock);
        gateChanged.wait(guard, [&] { return open; });
    });
    const double start = rig.clock.uptime();
    rig.commands->disableAllGSeriesCapture(2.0);
    EXPECT_LE(rig.clock.uptime() - start, 2.0 + 1e-9);
    {
        std::lock_guard guard(gateLock);
        open = true;
    }
    gateChanged.notify_all();
    worker->queue().waitUntilIdle();
    EXPECT_EQ(rig.mouse->mode(), SimGSeriesMouse::host) << "the abandoned restore never ran";
    EXPECT_TRUE(rig.owned());
    EXPECT_EQ(rig.markers().size(), 1u);
    // With the worker free the mouse is given back as usual.
    EXPECT_EQ(rig.commands->restoreOnboard(rig.endpoint(), commandsOwner), true);
    EXPECT_EQ(rig.mouse->mode(), SimGSeriesMouse::onboard);
    EXPECT_TRUE(rig.markers().empty());
}

TEST(GSeriesCaptureCommands, ACaptureWaitsForTheCrashRestoreBegunBeforeIt) {
    CommandsRig rig;
    ASSERT_EQ(rig.commands->ensureCapture(rig.request()), GSeriesCaptureResult::active);
    rig.restart(); // the previous run crashed with the mouse in host mode
    rig.commands->beginCrashRestore();
    std::optional<GSeriesCaptureResult> captured;
    std::thread capture([&] { captured = rig.commands->ensureCapture(rig.request()); });
    EXPECT_EQ(rig.commands->restoreAfterCrash(), 1);
    capture.join();
    EXPECT_EQ(captured, GSeriesCaptureResult::active);
    EXPECT_EQ(rig.mouse->mode(), SimGSeriesMouse::host) << "restored first, captured after";
    EXPECT_EQ(rig.mouse->modeWrites(), 3); // host, onboard, host
    EXPECT_EQ(rig.markers().size(), 1u);
}
