#pragma once

#include "hidpp/BoundedReportQueue.h"
#include "hidpp/HIDPPReport.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

namespace velmora {

class HIDPPWaitClock;

// One per session: serialises request/reply transactions, hands each input report to the waiting
// transaction's matcher or to the ring of unclaimed reports, and lets pollers take queued events.
// Timeouts are signed milliseconds: negative waits without limit, zero does not wait.
class HIDPPFrameRouter {
public:
    using ReportObserver = std::function<void(ReportBytes)>;
    using Matcher = FunctionRef<bool(ReportBytes)>;
    using Send = FunctionRef<std::int32_t()>;

    // `observer` sees every input report first; empty: nobody outside the router does.
    explicit HIDPPFrameRouter(HIDPPWaitClock& clock, ReportObserver observer = {});

    // On the delivering thread, for every input report.
    void handleInputReport(ReportBytes report);
    // Installs the matcher, sends, and waits for the first report the matcher accepts.
    std::optional<HIDPPReport> transact(std::int32_t timeoutMs, Matcher matcher, Send send);
    // The first queued divertedButtonsEvent-shaped report of device index 0xFF and the feature.
    std::optional<HIDPPReport> takeQueuedEvent(std::int32_t timeoutMs, std::uint8_t featureIndex);
    std::optional<HIDPPReport> takeQueuedEvent(std::int32_t timeoutMs, std::uint8_t deviceIndex,
                                               std::uint8_t featureIndex);
    // Ends the router for good: every waiter wakes with nothing, later reports are dropped.
    void close();

    bool isClosed() const;
    int queuedCount() const;
    int queueHead() const;
    std::optional<HIDPPReport> queuedReport(int i) const;

private:
    std::optional<HIDPPReport> waitForReply(std::unique_lock<std::mutex>& lock, std::int32_t timeoutMs);

    HIDPPWaitClock& clock_;
    const ReportObserver observer_;
    std::mutex transactionLock_;
    mutable std::mutex mutex_;
    std::condition_variable condition_;
    BoundedReportQueue eventQueue_;
    std::optional<Matcher> pendingMatcher_;
    std::optional<HIDPPReport> pendingResponse_;
    bool closed_ = false;
};

} // namespace velmora
