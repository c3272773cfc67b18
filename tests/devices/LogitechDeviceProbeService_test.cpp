/*
 * Checks how the probe service spends its attempts, when it stops early and which questions it
 * asks, with no device present. Each test scripts the answers in a ProbeScriptHardware, gets a
 * service from the fixture and compares both the result and the call counters the fake kept. The
 * wait between attempts is a callback that records its length and advances a manual clock, so
 * retries take no real time. A test that replaces the fixture's hardware has to do so before it
 * calls service(), which hands over the pointer held at that moment.
 */
#include "core_kit/Clock.h"
#include "devices/LogitechDeviceProbeService.h"

#include <gtest/gtest.h>

#include <deque>

using namespace velmora;

namespace {

// Scripted answers, one per call (the last repeats); every call is counted.
struct ProbeScriptHardware final : LogitechDeviceProbeHardware {
    // The initial scripts describe a device that never answers, so a test sets only the answers it
    // is about. A script must keep at least one entry, because next() reads the front without
    // checking.
    std::deque<DPICapabilityReadResult> dpi{DPICapabilityUnavailable{}};
    std::deque<std::optional<LogitechWheelStatus>> wheelStatus{std::nullopt};
    std::deque<WheelModeSupport> support{WheelModeSupport::unavailable};
    std::vector<LogitechHIDPPPathCandidate> cached;
    std::vector<LogitechHIDPPPathCandidate> fresh;
    // Sees only the candidate paths, so a test can make the answer depend on which enumeration
    // supplied them.
    std::function<std::optional<LogitechReceiverIdentity>(const std::vector<LogitechHIDPPPathCandidate>&)>
        identify = [](const auto&) { return std::nullopt; };
    int dpiReads = 0;
    int statusReads = 0;
    int supportReads = 0;
    int candidateReads = 0;
    int resolutions = 0;
    // One entry for each resolution, in call order; nullopt stands for a probe not limited to a
    // slot.
    std::vector<std::optional<std::uint8_t>> slotsAsked;

    // Copies the front before removing it, and leaves the last entry in place: a script of A, B
    // answers A, B, B and so on.
    template <typename T> static T next(std::deque<T>& script) {
        T value = script.front();
        if (script.size() > 1) script.pop_front();
        return value;
    }
    DPICapabilityReadResult readDPI(const DeviceProbeTarget&) override {
        ++dpiReads;
        return next(dpi);
    }
    std::optional<LogitechWheelStatus> readWheelStatus(const DeviceProbeTarget&) override {
        ++statusReads;
        return next(wheelStatus);
    }
    WheelModeSupport wheelSupport(const DeviceProbeTarget&) override {
        ++supportReads;
        return next(support);
    }
    // Cached and fresh lists share one counter, so a count of 2 for one request means that both
    // were read.
    std::vector<LogitechHIDPPPathCandidate> pathCandidates(int, int, std::uint64_t, bool refresh) override {
        ++candidateReads;
        return refresh ? fresh : cached;
    }
    std::optional<LogitechReceiverIdentity>
    resolveIdentity(const std::vector<LogitechHIDPPPathCandidate>& paths, const std::set<int>&,
                    const QSet<QString>&, std::optional<int>, std::optional<std::uint8_t> onlySlot) override {
        ++resolutions;
        slotsAsked.push_back(onlySlot);
        return identify(paths);
    }
};

class LogitechDeviceProbeServiceTest : public ::testing::Test {
protected:
    // The callback captures the fixture, so the service must not outlive it.
    LogitechDeviceProbeService service() {
        return LogitechDeviceProbeService(hardware, [this](double seconds, const CancellationToken& token) {
            pauses.push_back(seconds);
            // Runs before the token is checked: a cancel made in this hook makes the same pause
            // return false.
            if (onPause) onPause();
            clock.advance(seconds);
            return !token.isCancelled();
        });
    }
    // The attempt count is passed on unchanged, zero and negative values included, so that the
    // service's own lower bound is what gets tested.
    DeviceProbeTarget target(int attempts) const {
        DeviceProbeTarget out;
        out.vendorID = 0x046D;
        out.productID = 0xC52B;
        out.receiverIndex = 1;
        out.attempts = attempts;
        return out;
    }

    ManualClock clock;
    std::shared_ptr<ProbeScriptHardware> hardware = std::make_shared<ProbeScriptHardware>();
    std::vector<double> pauses;
    std::function<void()> onPause;
    CancellationToken cancellation;
};

} // namespace

TEST_F(LogitechDeviceProbeServiceTest, AttemptBudgetAndPausesOfADeviceThatNeverAnswers) {
    struct Case {
        int attempts;
        int steps;
        std::vector<double> pauses;
    };
    // Budgets of -3 and 0 still give one read. Three attempts give three reads with two pauses
    // between them, so the clock moves 2.0 * (3 - 1) = 4 seconds.
    for (const Case& c : {Case{-3, 1, {}}, Case{0, 1, {}}, Case{1, 1, {}}, Case{3, 3, {2, 2}}}) {
        // New hardware starts the counters at zero for each case; the clock runs on, which is why
        // the elapsed time is measured from `start`.
        hardware = std::make_shared<ProbeScriptHardware>();
        pauses.clear();
        const double start = clock.uptime();
        const auto result = service().readDPICapability(target(c.attempts), cancellation);
        // An empty result means cancelled, while "unavailable" is a value, so a silent device must
        // still produce a result.
        ASSERT_TRUE(result) << c.attempts;
        EXPECT_TRUE(std::holds_alternative<DPICapabilityUnavailable>(*result)) << c.attempts;
        EXPECT_EQ(hardware->dpiReads, c.steps) << c.attempts;
        EXPECT_EQ(pauses, c.pauses) << c.attempts << ": no pause after the last attempt";
        EXPECT_DOUBLE_EQ(clock.uptime() - start, 2.0 * (c.steps - 1)) << c.attempts;
    }
}

TEST_F(LogitechDeviceProbeServiceTest, DPIStepEndsAtTheFirstDefiniteAnswer) {
    hardware->dpi = {DPICapabilityUnsupported{}};
    auto result = service().readDPICapability(target(5), cancellation);
    EXPECT_TRUE(std::holds_alternative<DPICapabilityUnsupported>(*result));
    EXPECT_EQ(hardware->dpiReads, 1) << "unsupported is an answer";

    LogitechDPIInfo info;
    info.current = 1600;
    // The third of five allowed attempts succeeds: three reads, two pauses, and the remaining two
    // attempts are not used.
    hardware->dpi = {DPICapabilityUnavailable{}, DPICapabilityUnavailable{}, DPICapabilityOK{info}};
    hardware->dpiReads = 0;
    pauses.clear();
    result = service().readDPICapability(target(5), cancellation);
    ASSERT_TRUE(std::holds_alternative<DPICapabilityOK>(*result));
    EXPECT_EQ(std::get<DPICapabilityOK>(*result).info.current, 1600);
    EXPECT_EQ(hardware->dpiReads, 3);
    EXPECT_EQ(pauses, (std::vector<double>{2, 2}));
}

TEST_F(LogitechDeviceProbeServiceTest, WheelStatusFirstThenSupport) {
    using Kind = WheelCapabilityProbeResult::Kind;
    const LogitechWheelStatus ratchet{2, 10, 0};
    struct Case {
        const char* name;
        std::optional<LogitechWheelStatus> status;
        std::deque<WheelModeSupport> support;
        WheelCapabilityProbeResult expected;
        int supportReads;
        int statusReads;
    };
    // A status or a definite support answer ends the probe in its first step. With neither, each
    // of the three steps asks both questions, hence three reads of each.
    for (const Case& c : {
             // The scripted support contradicts the status here: the result is still "supported"
             // and support is not read, so a status alone decides.
             Case{"status read", ratchet, {WheelModeSupport::unsupported}, {Kind::supported, ratchet}, 0, 1},
             Case{"no status, supported",
                  std::nullopt,
                  {WheelModeSupport::supported},
                  {Kind::supportedWithoutStatus, {}},
                  1,
                  1},
             Case{"no status, unsupported",
                  std::nullopt,
                  {WheelModeSupport::unsupported},
                  {Kind::unsupported, {}},
                  1,
                  1},
             Case{"never answers",
                  std::nullopt,
                  {WheelModeSupport::unavailable},
                  {Kind::unavailable, {}},
                  3,
                  3},
         }) {
        hardware = std::make_shared<ProbeScriptHardware>();
        hardware->wheelStatus = {c.status};
        hardware->support = c.support;
        const auto result = service().readWheelCapability(target(3), cancellation);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(*result, c.expected) << c.name;
        EXPECT_EQ(hardware->statusReads, c.statusReads) << c.name;
        EXPECT_EQ(hardware->supportReads, c.supportReads) << c.name;
    }
}

TEST_F(LogitechDeviceProbeServiceTest, CancellationEndsTheProbeWithoutAnAnswer) {
    // The first read has already happened when this cancels, so the count stays at 1 and the
    // result is empty rather than "unavailable".
    onPause = [this] { cancellation.cancel(); };
    EXPECT_FALSE(service().readDPICapability(target(3), cancellation)) << "cancelled in the pause";
    EXPECT_EQ(hardware->dpiReads, 1);
    // Relies on the token still being cancelled from the probe above.
    EXPECT_FALSE(service().readWheelCapability(target(3), cancellation)) << "cancelled before the first step";
    EXPECT_EQ(hardware->statusReads, 0);

    // Cancelled after the status read: the support question is not asked.
    CancellationToken later;
    hardware->wheelStatus = {std::nullopt};
    // Cancels from inside the status read, a point the pause hook cannot reach. Its support answer
    // would be definite, so a service that did not check the token between the two questions would
    // return a result.
    struct CancellingHardware final : LogitechDeviceProbeHardware {
        CancellationToken token;
        int supportReads = 0;
        DPICapabilityReadResult readDPI(const DeviceProbeTarget&) override {
            return DPICapabilityUnavailable{};
        }
        std::optional<LogitechWheelStatus> readWheelStatus(const DeviceProbeTarget&) override {
            token.cancel();
            return std::nullopt;
        }
        WheelModeSupport wheelSupport(const DeviceProbeTarget&) override {
            ++supportReads;
            return WheelModeSupport::supported;
        }
        std::vector<LogitechHIDPPPathCandidate> pathCandidates(int, int, std::uint64_t, bool) override {
            return {};
        }
        std::optional<LogitechReceiverIdentity>
        resolveIdentity(const std::vector<LogitechHIDPPPathCandidate>&, const std::set<int>&,
                        const QSet<QString>&, std::optional<int>, std::optional<std::uint8_t>) override {
            return std::nullopt;
        }
    };
    auto cancelling = std::make_shared<CancellingHardware>();
    // The test depends on token copies sharing their state: the cancel made through this member
    // has to be visible through `later`.
    cancelling->token = later;
    // This pause never reports a cancel, which leaves the token as the only thing that can end the
    // probe.
    LogitechDeviceProbeService probe(cancelling, [](double, const CancellationToken&) { return true; });
    EXPECT_FALSE(probe.readWheelCapability(target(3), later));
    EXPECT_EQ(cancelling->supportReads, 0);
}

TEST_F(LogitechDeviceProbeServiceTest, IdentityReadsTheCacheThenAFreshEnumeration) {
    IdentityProbeRequest request;
    request.vendorID = 0x046D;
    request.productID = 0xC52B;
    request.transportRegistryID = 77;
    request.knownProductIDs = {0xB019};
    // The two candidates differ only in their path, as when the same transport comes back under a
    // new node.
    const LogitechHIDPPPathCandidate old{77, QStringLiteral("DevSrvsID:1"), 1};
    const LogitechHIDPPPathCandidate replugged{77, QStringLiteral("DevSrvsID:2"), 1};
    LogitechReceiverIdentity found;
    found.receiverIndex = 1;
    found.sourcePath = replugged.path;
    hardware->identify =
        [&](const std::vector<LogitechHIDPPPathCandidate>& paths) -> std::optional<LogitechReceiverIdentity> {
        if (!paths.empty() && paths.front() == replugged) return found;
        return std::nullopt;
    };

    // Each pair lacks one requirement: the first has no product ids, the second has a transport id
    // of 0.
    for (auto [productIDs, registry] : {std::pair{std::set<int>{}, std::uint64_t{77}},
                                        std::pair{std::set<int>{0xB019}, std::uint64_t{0}}}) {
        IdentityProbeRequest lacking = request;
        lacking.knownProductIDs = productIDs;
        lacking.transportRegistryID = registry;
        EXPECT_FALSE(service().resolveIdentity(lacking));
    }
    EXPECT_EQ(hardware->candidateReads, 0) << "nothing is enumerated without ids or a transport";

    // Both enumerations return the same list, so there are two candidate reads but a single
    // resolution.
    hardware->cached = {old};
    hardware->fresh = {old};
    EXPECT_FALSE(service().resolveIdentity(request));
    EXPECT_EQ(hardware->candidateReads, 2);
    EXPECT_EQ(hardware->resolutions, 1) << "the same paths are not probed twice";

    // The resolution counter runs on from 1: the old path fails, the new one is found, which makes
    // 3.
    hardware->fresh = {replugged};
    EXPECT_EQ(service().resolveIdentity(request), found);
    EXPECT_EQ(hardware->resolutions, 3);

    hardware->cached = {replugged};
    hardware->candidateReads = 0;
    EXPECT_EQ(service().resolveIdentity(request), found);
    EXPECT_EQ(hardware->candidateReads, 1) << "a cached answer needs no enumeration";

    // The slot of the mouse's own node goes with every probe, the fresh enumeration's too.
    hardware->slotsAsked.clear();
    // Putting the stale path back in the cache forces both probes, so slot 3 must be recorded
    // twice.
    hardware->cached = {old};
    request.onlySlot = 3;
    EXPECT_EQ(service().resolveIdentity(request), found);
    EXPECT_EQ(hardware->slotsAsked, (std::vector<std::optional<std::uint8_t>>{3, 3}));
}
