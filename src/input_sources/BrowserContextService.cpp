/*
 * Follows one browser process and publishes the host of its current page. Accessibility
 * notifications, the attach itself and a few timed retries all ask for a read; requests are
 * debounced on the main thread, the read runs on the read queue with a copy of the attachment, and
 * its result is posted back to be committed. Each attachment has a token, and a result or timer
 * that carries an older one is dropped. State changes and caches are touched on the main thread,
 * so no lock is needed.
 */
#include "input_sources/BrowserContextService.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "core_kit/SerialQueue.h"
#include "platform/Platform.h"

#include <QPointer>

#include <atomic>

namespace velmora {

BrowserContextService::BrowserContextService(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)) {}

BrowserContextService::~BrowserContextService() {
    if (attached_) deps_.accessibility.stopObserving();
    // The initial retries are not cancelled here: their QPointer is null once the object is gone,
    // so they do nothing.
    deps_.scheduler.cancel(pendingRead_);
}

namespace {

SerialQueue& sharedReadQueue() {
    // Allocated and not deleted, so the queue is not torn down during static destruction while a
    // read may still use it.
    static SerialQueue* queue = new SerialQueue(QStringLiteral("com.velmora.browser-url-read"));
    return *queue;
}

// Set at exit: the reads still queued then are dropped, so a quit waits for the one in flight only (a
// browser's tree can take a while to walk, and focus changes queue one read each).
std::atomic<bool> sharedReadsClosed{false};

} // namespace

BrowserContextService& BrowserContextService::shared() {
    static BrowserContextService* service = new BrowserContextService(
        Dependencies{*Platform::current().browserAccessibility, Scheduler::main(),
                     [](std::function<void()> work) {
                         // The flag is tested when a job starts, not when it is queued, so jobs
                         // already waiting at exit turn into no-ops.
                         sharedReadQueue().async([work = std::move(work)] {
                             if (!sharedReadsClosed.load()) work();
                         });
                     },
                     [](std::function<void()> work) { postToMain(std::move(work)); },
                     [](const QString& bundleID) { return BrowserURLReaderRegistry::reader(bundleID); }});
    return *service;
}

void BrowserContextService::waitForSharedReads() {
    // Must come before the wait; otherwise each queued read would still walk its browser's tree
    // before the queue went idle.
    sharedReadsClosed.store(true);
    sharedReadQueue().waitUntilIdle();
}

void BrowserContextService::attach(const QString& bundleID, std::int64_t pid) {
    // Attaching again to the same process keeps the caches and the last host and emits nothing. A
    // new pid of the same browser counts as a new attachment.
    if (attached_ && attached_->bundleID == bundleID && attached_->pid == pid) return;
    // Runs before the reader lookup, so a browser without a reader, or one that cannot be
    // observed, leaves the service detached rather than on the previous browser.
    detach();
    BrowserURLReader* reader = deps_.readerFor ? deps_.readerFor(bundleID) : nullptr;
    if (!reader) {
        logInfo(QStringLiteral("browser-context: no reader for ") + bundleID);
        return;
    }
    reader->prepareApplication(deps_.accessibility, pid);
    QPointer<BrowserContextService> self(this);
    const int status = deps_.accessibility.observe(pid, [self](const QString& name) {
        if (self) self->handleNotification(name);
    });
    if (status != 0) {
        logError(QStringLiteral("browser-context: observer failed status=%1 pid=%2 bundle=%3")
                     .arg(status)
                     .arg(pid)
                     .arg(bundleID));
        return;
    }
    // Raised before the first read and the retries are scheduled, since both capture the token.
    ++attachToken_;
    attached_ = Attached{bundleID, pid, reader, std::nullopt, std::nullopt, std::nullopt};
    setState({BrowserContextState::Phase::Attaching, bundleID, pid, std::nullopt});
    logInfo(QStringLiteral("browser-context: attach bundle=%1 pid=%2 observe=%3")
                .arg(bundleID)
                .arg(pid)
                .arg(status));
    requestRead(QStringLiteral("attach"));
    scheduleInitialRetries();
}

void BrowserContextService::detach() {
    if (!attached_) return;
    deps_.accessibility.stopObserving();
    deps_.scheduler.cancel(pendingRead_);
    pendingRead_ = 0;
    attached_.reset();
    setState({});
    ++attachToken_; // reads and retries still under way belong to the old attachment
}

void BrowserContextService::handleNotification(const QString& name) {
    if (attached_) requestRead(name);
}

// A burst of requests within the debounce gives one read, with the last request's reason.
void BrowserContextService::requestRead(const QString& reason) {
    if (!attached_) return;
    // Each request restarts the delay. Requests at 0, 0.03 and 0.06 s give one read at about 0.11
    // s, and a steady stream closer than 0.05 s apart keeps putting it off.
    deps_.scheduler.cancel(pendingRead_);
    QPointer<BrowserContextService> self(this);
    pendingRead_ = deps_.scheduler.schedule(readDebounce, [self, token = attachToken_, reason] {
        if (self) self->startRead(token, reason);
    });
}

void BrowserContextService::scheduleInitialRetries() {
    QPointer<BrowserContextService> self(this);
    for (const double delay : initialRetryDelays) {
        // All delays count from the attach, not from one another: the retries fire 0.4, 1.2 and
        // 3.0 s after it.
        deps_.scheduler.schedule(delay, [self, token = attachToken_, delay] {
            if (!self || !self->attached_ || token != self->attachToken_) return;
            if (self->state_.phase != BrowserContextState::Phase::Attaching) return; // a read has completed
            self->requestRead(QStringLiteral("initial_retry_") + QString::number(delay, 'f', 1));
        });
    }
}

void BrowserContextService::startRead(std::uint64_t token, const QString& reason) {
    if (token != attachToken_ || !attached_) return;
    pendingRead_ = 0;
    QPointer<BrowserContextService> self(this);
    // The job gets a copy of the attachment and does not touch the service, which belongs to the
    // main thread. The accessibility object is held by reference, so it must outlive the queued
    // reads.
    deps_.runOnReadQueue([self, &accessibility = deps_.accessibility, post = deps_.postToMain,
                          attached = *attached_, token, reason] {
        const ReadResult result = performRead(accessibility, attached);
        post([self, result, token, reason] {
            if (!self) return;
            if (result.context)
                self->commit(result, token, reason);
            else
                self->markNoContext(token);
        });
    });
}

// On the read queue, with copies only: the cached element first, then the reader's bounded search.
BrowserContextService::ReadResult BrowserContextService::performRead(BrowserAccessibility& accessibility,
                                                                     const Attached& attached) {
    const auto window = accessibility.focusedWindow(attached.pid);
    if (!window) return {};
    const auto withHost = [&](const URLElement& found) -> ReadResult {
        const auto host = hostFromURL(found.url);
        // An address without a host counts as no result at all, so a found element is not cached
        // in that case.
        if (!host) return {};
        return {BrowserContext{attached.bundleID, found.url, *host}, *window, found};
    };
    if (!attached.reader->bypassesURLElementCache() && attached.cachedWindow && attached.cachedURLElement &&
        *attached.cachedWindow == *window) {
        // A tab switched away from keeps its document, and its address, in the tree: off screen.
        URLElement cached = *attached.cachedURLElement;
        // The address is read afresh because the same element may have moved to another page. If
        // it has no address or is off screen, the full search below runs.
        if (const auto url = urlString(accessibility, cached.element);
            url && isOnScreen(accessibility, cached)) {
            cached.url = *url;
            return withHost(cached);
        }
    }
    // The clock starts after the cached attempt, so the search gets its full 1.0 s, that is 1000
    // ms. A steady clock keeps the limit unaffected by changes of the system time.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(int(readBudget * 1000));
    const auto found = attached.reader->findURLElement(accessibility, *window, deadline);
    if (!found) return {};
    return withHost(*found);
}

void BrowserContextService::markNoContext(std::uint64_t token) {
    // Applies just while attaching: once the service is Ready, a read that finds nothing leaves
    // the last published context in place.
    if (token != attachToken_ || state_.phase != BrowserContextState::Phase::Attaching) return;
    setState({BrowserContextState::Phase::Ready, state_.bundleID, state_.pid, std::nullopt});
}

void BrowserContextService::commit(const ReadResult& result, std::uint64_t token, const QString& reason) {
    if (token != attachToken_ || !attached_ || attached_->bundleID != result.context->bundleID) return;
    // The caches are refreshed even when the host is the same and nothing is published, so the
    // next read can start from the newest element.
    attached_->cachedWindow = result.window;
    attached_->cachedURLElement = result.element;
    const QString& host = result.context->host;
    const bool unchanged = attached_->lastHost && *attached_->lastHost == host;
    attached_->lastHost = host;
    // Moving from example.com/a to example.com/b emits nothing, so the url in the published state
    // stays that of the page on which the host was first seen.
    if (state_.phase == BrowserContextState::Phase::Ready && unchanged) return;
    setState({BrowserContextState::Phase::Ready, attached_->bundleID, attached_->pid, result.context});
    // Hosts the user visits stay out of the info-level log, which the diagnostics export carries.
    if (!unchanged) logDebug(QStringLiteral("browser-context: commit host=") + host + " reason=" + reason);
}

void BrowserContextService::setState(BrowserContextState state) {
    // Stored before the signal goes out, so a slot that calls state() sees the new value.
    state_ = std::move(state);
    emit stateChanged(state_);
}

} // namespace velmora
