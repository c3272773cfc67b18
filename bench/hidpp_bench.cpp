/*
 * Times a getFeature lookup at widening scope: building, matching and decoding alone, then a full
 * transaction through a session, and finally reports that no transaction claims. Both round-trip
 * benchmarks run the same loop, over a loopback transport and over a simulated node, so their
 * difference is the cost of the transport underneath. Allocations are the change in one heap
 * counter across the timed loop, so setup stays outside the two readings.
 */
#include "core_kit/Clock.h"
#include "hidpp/HIDPPMessage.h"
#include "hidpp/HIDPPSession.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/HIDPPTransport.h"
#include "platform/sim/SimHIDPPNode.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace velmora;

namespace {

// Build a getFeature request, match its reply and decode it: the work of one lookup besides the I/O.
void BM_BuildMatchDecode(benchmark::State& state) {
    // The second and fourth bytes equal the device index 0x01 and software ID 0x0B passed to the
    // matcher below; change them together or the match fails.
    const std::uint8_t reply[7]{0x10, 0x01, 0x00, 0x0B, 0x05, 0x00, 0x00};
    const std::uint64_t before = bench::heapAllocations();
    for (auto _ : state) {
        const HIDPPReport request = makeGetFeatureRequest(0x01, 0x1B04, 0x0B);
        benchmark::DoNotOptimize(request);
        const bool matched = matchFeatureIndexReply(reply, 0x01, 0x0B);
        const FeatureIndexReply decoded = decodeFeatureIndexReply(reply, 0x01);
        benchmark::DoNotOptimize(matched);
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["allocs_per_report"] =
        double(bench::heapAllocations() - before) / double(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_BuildMatchDecode);

// A transport that answers a getFeature request in place, allocating nothing: what the router and
// session cost on their own.
class LoopbackTransport final : public HIDPPTransport {
public:
    // Must run before the first writeReport, which calls the stored input handler without checking
    // it.
    void activate(InputHandler input, CancelHandler cancelled) override {
        input_ = std::move(input);
        cancelled_ = std::move(cancelled);
    }
    // The reply starts as a copy of the request, so it carries the same device index and software
    // ID and the matcher accepts it. It is delivered before this call returns, so the answer
    // arrives while the sender is still inside its write.
    std::int32_t writeReport(const std::uint8_t* bytes, std::size_t length) override {
        std::uint8_t reply[20]{};
        std::copy_n(bytes, std::min<std::size_t>(length, 20), reply);
        reply[4] = 0x05;
        input_(reply[0], reply, length);
        return static_cast<std::int32_t>(length);
    }
    void cancel() override {
        // The exchange empties the member before the handler runs, so a repeated or nested cancel
        // does nothing.
        if (cancelled_) std::exchange(cancelled_, nullptr)();
    }

private:
    InputHandler input_;
    CancelHandler cancelled_;
};

template <typename Session> void roundTrips(benchmark::State& state, Session& session) {
    std::vector<double> samples;
    // Reserved before the counter is first read, so the sample buffer adds nothing to the
    // allocations reported.
    samples.reserve(1 << 20);
    std::uint8_t deviceIndex = 0xFF;
    const std::uint64_t before = bench::heapAllocations();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::uint8_t softwareID = session.nextSoftwareID();
        const HIDPPReport request = makeGetFeatureRequest(deviceIndex, 0x1B04, softwareID);
        // Both lambdas capture this round's locals by reference, so transact has to be finished
        // with them before the iteration ends.
        auto matcher = [&](ReportBytes report) {
            return matchFeatureIndexReply(report, deviceIndex, softwareID);
        };
        auto send = [&] { return session.sendReport(request.bytes.data(), request.length); };
        const auto reply = session.frameRouter().transact(60, matcher, send);
        benchmark::DoNotOptimize(reply);
        // Once the buffer is full, later rounds are still counted but no longer sampled, since
        // growing it would show up as allocations.
        if (samples.size() < samples.capacity()) {
            samples.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        ++rounds;
    }
    const double allocations =
        double(bench::heapAllocations() - before) / double(std::max<std::int64_t>(rounds, 1));
    std::sort(samples.begin(), samples.end());
    // With 200 sorted samples this reads index 198, and with one sample index 0, so the index
    // stays below the size.
    state.counters["p99_us"] = samples.empty() ? 0 : samples[samples.size() * 99 / 100];
    state.counters["allocs_per_round_trip"] = allocations;
}

void BM_RouterRoundTripLoopback(benchmark::State& state) {
    auto session = HIDPPSession::open(std::make_unique<LoopbackTransport>(), QStringLiteral("DevSrvsID:1"), 1,
                                      HIDPPWaitClock::steady());
    roundTrips(state, *session);
    session->invalidate();
}
BENCHMARK(BM_RouterRoundTripLoopback);

void BM_RouterRoundTripSimulator(benchmark::State& state) {
    HIDPPNodeInfo info;
    info.path = QStringLiteral("DevSrvsID:2");
    auto device = std::make_shared<SimHIDPPDevice>();
    // The lookup asks for 0x1B04, so the device has to offer it before the rounds start.
    device->addFeature(0x1B04);
    auto node = SimHIDPPNode::makeWiredDevice(info, device);
    node->setRecording(false); // the request log is for tests
    auto session = HIDPPSession::open(node->open(), info.path, 1, HIDPPWaitClock::steady());
    roundTrips(state, *session);
    session->invalidate();
}
BENCHMARK(BM_RouterRoundTripSimulator);

// Unclaimed reports (events nobody polls) into the 64-slot ring: no growth, no allocation.
void BM_UnmatchedReportsIntoRing(benchmark::State& state) {
    ManualClock clock;
    ManualHIDPPWaitClock waitClock(clock);
    HIDPPFrameRouter router(waitClock);
    std::uint8_t report[20]{0x11, 0xFF, 0x06, 0x00, 0x00, 0xC4};
    const std::uint64_t before = bench::heapAllocations();
    for (auto _ : state) {
        // The byte wraps from 255 to 0, so each report differs from the one before it.
        ++report[7];
        router.handleInputReport(report);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["queued"] = router.queuedCount();
    // A total instead of a rate, so even a single allocation in a long run stays visible.
    state.counters["allocs_total"] = double(bench::heapAllocations() - before);
}
BENCHMARK(BM_UnmatchedReportsIntoRing);

} // namespace
