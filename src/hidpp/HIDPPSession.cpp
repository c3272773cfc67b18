/*
 * Turns raw transport input into complete HID++ reports for the frame router and shuts the two
 * down in order. Opening wires the transport's callbacks to the session, so input runs through
 * handleInputReport to the router, while sendReport writes straight to the transport. Invalidation
 * closes the router first, then cancels the transport, whose cancel callback runs the stored
 * completions. One mutex guards the shutdown state.
 */
#include "hidpp/HIDPPSession.h"

#include "core/AppLog.h"
#include "hidpp/HIDPPMessage.h"
#include "platform/HIDPPTransport.h"

#include <array>

namespace velmora {

std::shared_ptr<HIDPPSession> HIDPPSession::open(std::unique_ptr<HIDPPTransport> transport, QString path,
                                                 std::uint64_t generation, HIDPPWaitClock& clock,
                                                 HIDPPFrameRouter::ReportObserver observer) {
    if (!transport) return nullptr;
    std::shared_ptr<HIDPPSession> session(
        new HIDPPSession(std::move(transport), std::move(path), generation, clock, std::move(observer)));
    // Weak, because the session owns the transport: a strong capture kept in its callbacks would
    // form a cycle.
    std::weak_ptr<HIDPPSession> weak = session;
    session->transport_->activate(
        [weak](std::uint8_t reportID, const std::uint8_t* bytes, std::size_t length) {
            if (auto strong = weak.lock()) strong->handleInputReport(reportID, bytes, length);
        },
        [weak] {
            if (auto strong = weak.lock()) strong->handleCancel();
        });
    std::lock_guard lock(session->invalidationLock_);
    session->activated_ = true;
    return session;
}

HIDPPSession::HIDPPSession(std::unique_ptr<HIDPPTransport> transport, QString path, std::uint64_t generation,
                           HIDPPWaitClock& clock, HIDPPFrameRouter::ReportObserver observer)
    : transport_(std::move(transport)), path_(std::move(path)), generation_(generation),
      router_(clock, std::move(observer)) {}

HIDPPSession::~HIDPPSession() {
    router_.close();
    if (transport_) transport_->cancel();
}

std::uint8_t HIDPPSession::nextSoftwareID() {
    const auto& ids = hidpp::programSoftwareIDs;
    // Counter values 0 to 4 give 0x02, 0x03, 0x05, 0x06 and 0x02 again; the atomic step gives
    // concurrent callers different counter values.
    return ids[softwareIDCounter_.fetch_add(1, std::memory_order_relaxed) % ids.size()];
}

void HIDPPSession::handleInputReport(std::uint8_t reportID, const std::uint8_t* bytes, std::size_t length) {
    if (!hidpp::isReportID(reportID)) return;
    if (bytes == nullptr) length = 0;
    std::array<std::uint8_t, hidpp::maxReportLength> buffer{};
    std::size_t used = 0;
    // The id goes in front only when the bytes do not already start with one. Id 0x10 with 6 bytes
    // starting with 0xFF makes 7 and passes; with 5 bytes it makes 6 and is refused below.
    if (length == 0 || !hidpp::isReportID(bytes[0])) buffer[used++] = reportID;
    const std::size_t copied = std::min(length, hidpp::maxReportLength - used);
    if (copied > 0) std::copy_n(bytes, copied, buffer.begin() + static_cast<std::ptrdiff_t>(used));
    // A cut report would be read with zeros where its bytes are missing: it answers nothing.
    if (used + copied < hidpp::reportLength(buffer[0])) {
        if (!loggedShortReport_.exchange(true)) {
            logError(QStringLiteral("[HID++] report shorter than its report id's length refused path=") +
                     path_ + QStringLiteral(" raw=") + hexDump(ReportBytes(buffer.data(), used + copied)));
        }
        return;
    }
    router_.handleInputReport(ReportBytes(buffer.data(), used + copied));
}

std::int32_t HIDPPSession::sendReport(const std::uint8_t* bytes, std::size_t length) {
    if (length < 1 || bytes == nullptr || !transport_) return -1;
    return transport_->writeReport(bytes, length) >= 1 ? static_cast<std::int32_t>(length) : -1;
}

void HIDPPSession::invalidate(std::function<void()> completion) {
    router_.close();
    bool cancelNow = false;
    {
        std::unique_lock lock(invalidationLock_);
        if (invalidationCompleted_) {
            lock.unlock();
            if (completion) completion();
            return;
        }
        if (completion) invalidationCompletions_.push_back(std::move(completion));
        // Only the first call on an activated session cancels; a later one just queues its
        // completion.
        cancelNow = !invalidated_ && activated_;
        invalidated_ = true;
        // Stored before the cancel, because the callback's weak lock fails once the last reference
        // is gone.
        if (cancelNow) selfWhileCancelling_ = shared_from_this();
    }
    // Runs with the lock released, since the cancel callback takes the same non-recursive mutex.
    if (cancelNow) transport_->cancel();
}

void HIDPPSession::handleCancel() {
    completeInvalidation();
}

void HIDPPSession::completeInvalidation() {
    std::vector<std::function<void()>> completions;
    // Outlives the locked block and the loop below, so dropping the self reference cannot destroy
    // the session while its mutex is held or completions still run.
    std::shared_ptr<HIDPPSession> keepAlive;
    {
        std::lock_guard lock(invalidationLock_);
        if (invalidationCompleted_) return;
        invalidationCompleted_ = true;
        completions.swap(invalidationCompletions_);
        keepAlive.swap(selfWhileCancelling_);
    }
    for (auto& completion : completions)
        completion();
}

bool HIDPPSession::isInvalidationCompleted() const {
    std::lock_guard lock(invalidationLock_);
    return invalidationCompleted_;
}

} // namespace velmora
