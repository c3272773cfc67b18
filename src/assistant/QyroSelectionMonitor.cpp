#include "assistant/QyroSelectionMonitor.h"

#include "assistant/QyroBrowserSelectionService.h"
#include "assistant/QyroDelay.h"
#include "assistant/QyroProviderSettings.h"
#include "assistant/QyroSelectionResolver.h"
#include "assistant/QyroSelectionService.h"
#include "core/AppLog.h"
#include "core/UserDefaults.h"
#include "core_kit/Scheduler.h"
#include "platform/PrimarySelection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineF>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velmora {

namespace {

const QString monitorIconKey = QStringLiteral("qyro.selectionIconEnabled");
const QString monitorExcludedAppsKey = QStringLiteral("qyro.excludedApps");

// Strictly inside the frame shrunk by the inset: the inset border itself counts as outside.
bool monitorInsideInset(const QRectF& frame, QPointF point, double inset) {
    const QRectF inner = frame.adjusted(inset, inset, -inset, -inset);
    return point.x() > inner.left() && point.x() < inner.right() && point.y() > inner.top() &&
           point.y() < inner.bottom();
}

// At most two characters inserted, deleted or replaced turn one text into the other (a band of the
// edit distance, so long texts cost little).
bool withinTwoEdits(const QString& a, const QString& b) {
    constexpr int band = 2;
    const int n = int(a.size());
    const int m = int(b.size());
    if (std::abs(n - m) > band) return false;
    constexpr int far = band + 1;
    std::vector<int> previous(std::size_t(m) + 1, far);
    std::vector<int> current(std::size_t(m) + 1, far);
    for (int j = 0; j <= std::min(m, band); ++j)
        previous[std::size_t(j)] = j;
    for (int i = 1; i <= n; ++i) {
        std::fill(current.begin(), current.end(), far);
        if (i <= band) current[0] = i;
        int best = current[0];
        for (int j = std::max(1, i - band); j <= std::min(m, i + band); ++j) {
            const int replace = previous[std::size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1);
            const int value =
                std::min({replace, previous[std::size_t(j)] + 1, current[std::size_t(j - 1)] + 1});
            current[std::size_t(j)] = std::min(value, far);
            best = std::min(best, current[std::size_t(j)]);
        }
        if (best > band) return false;
        std::swap(previous, current);
    }
    return previous[std::size_t(m)] <= band;
}

} // namespace

QyroSelectionMonitor::QyroSelectionMonitor(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)) {}

QyroSelectionMonitor::~QyroSelectionMonitor() {
    cancelEvaluation();
    if (eventMonitor_) deps_.input.removeMonitor(eventMonitor_);
}

void QyroSelectionMonitor::start() {
    if (started_) return;
    started_ = true;
    // What is selected at start is the baseline: the user's first selection afterwards is fresh.
    primarySeen_.reset();
    secureFocusSeen_ = false;
    focusUnknown_ = false;
    if (deps_.primarySelection) primarySeen_ = deps_.primarySelection->text();
    defaultsObserver_ = connect(
        &deps_.defaults, &UserDefaults::valueChanged, this, [this] { refreshMonitoring(); },
        Qt::QueuedConnection);
    permissionSeen_ = deps_.workspace.isTrusted();
    refreshMonitoring();
}

void QyroSelectionMonitor::stop() {
    started_ = false;
    cancelEvaluation();
    permissionSeen_.reset();
    panelFrameSeen_.reset();
    disconnect(defaultsObserver_);
    removeHooks();
    deps_.panel.dismiss();
}

void QyroSelectionMonitor::accessibilityPermissionChanged(bool trusted) {
    if (!permissionSeen_ || *permissionSeen_ == trusted) return;
    permissionSeen_ = trusted;
    QMetaObject::invokeMethod(
        this, [this] { refreshMonitoring(); }, Qt::QueuedConnection);
}

void QyroSelectionMonitor::applicationActivated() {
    if (activationObserved_) trigger(Trigger::applicationSwitch);
}

void QyroSelectionMonitor::refreshMonitoring() {
    if (started_ && iconEnabled() && deps_.workspace.isTrusted()) {
        if (hooksInstalled_) return;
        hooksInstalled_ = true;
        eventMonitor_ = deps_.input.addMonitor([this] { trigger(Trigger::mouse); });
        if (!eventMonitor_ && !unavailableLogged_) {
            unavailableLogged_ = true;
            logInfo(QStringLiteral("qyro-selection: no global input monitor in this session; "
                                   "only application switches trigger a capture"));
        }
        activationObserved_ = true;
        return;
    }
    cancelEvaluation();
    removeHooks();
    deps_.panel.dismiss();
}

void QyroSelectionMonitor::removeHooks() {
    if (eventMonitor_) deps_.input.removeMonitor(eventMonitor_);
    eventMonitor_ = 0;
    activationObserved_ = false;
    hooksInstalled_ = false;
}

void QyroSelectionMonitor::cancelEvaluation(std::optional<QPointF> newerAt) {
    // A capture cut short by a click elsewhere never said where the focus was when the primary
    // selection got what it held as that capture began (a password field's text, under load). A click
    // where the last one was continues its series (the second click of a double click, which picks a
    // word in a terminal by itself): what the primary selection holds then stays new.
    if (newerAt && evaluation_ && captureInFlight_ &&
        QLineF(*newerAt, evaluationAnchor_).length() > clickSeriesSlop) {
        focusUnknown_ = true;
        primarySeen_ = primaryAtCapture_;
    }
    captureInFlight_ = false;
    if (evaluation_) evaluation_->cancel();
    evaluation_.reset();
}

void QyroSelectionMonitor::trigger(Trigger trigger) {
    const std::optional<QPointF> pointer = deps_.input.pointerLocation();
    const QPointF location = pointer.value_or(QPointF());
    // Looked at now, before the click's own effect: a click on the panel may move it (an error card
    // in another place), and where the panel was when last seen still counts while it shows.
    const auto frame = deps_.panel.visibleFrame();
    // Where the mice tell no place (Wayland), the panel's window is told whether the pointer is on it.
    const bool own =
        (!pointer && deps_.panel.hasPointer()) ||
        (frame && panelFrameSeen_ && monitorInsideInset(*panelFrameSeen_, location, panelInset)) ||
        (frame && monitorInsideInset(*frame, location, panelInset)) ||
        deps_.workspace.isOwnWindowAt(location);
    panelFrameSeen_ = frame;
    if (own) return;
    QMetaObject::invokeMethod(
        this, [this, location, trigger] { scheduleEvaluation(location, trigger); }, Qt::QueuedConnection);
}

void QyroSelectionMonitor::scheduleEvaluation(QPointF anchorPoint, Trigger trigger) {
    // A click in the program's own windows selects nothing elsewhere: it must neither start a capture
    // nor put away what the panel shows.
    if (pointerInPanel() || deps_.workspace.isOwnWindowAt(anchorPoint)) return;
    if (!deps_.panel.isIdle()) return;
    cancelEvaluation(anchorPoint);
    const auto application = deps_.workspace.frontmost();
    if (application && isEligible(*application)) {
        evaluation_ = QyroCancellation();
        evaluationAnchor_ = anchorPoint;
        // The task runs on by itself; the monitor keeps only the means to cancel it.
        [[maybe_unused]] auto task = evaluate(*application, anchorPoint, *evaluation_, trigger);
        return;
    }
    deps_.panel.refreshSelection(std::nullopt);
}

bool QyroSelectionMonitor::iconEnabled() const {
    return deps_.defaults.boolValue(monitorIconKey)
        .value_or(QyroProviderSettings::isServiceSetUp(deps_.defaults));
}

bool QyroSelectionMonitor::browserEnabled() const {
    return QyroBrowserSelectionService::isEnabled(deps_.defaults);
}

bool QyroSelectionMonitor::isExcluded(const QyroSelectionApplication& application) const {
    if (!application.bundleID) return false;
    // Stored as data: the UTF-8 JSON text in a string value.
    const auto stored = deps_.defaults.stringValue(monitorExcludedAppsKey);
    if (!stored) return false;
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
    if (!document.isArray()) return false;
    const QJsonArray list = document.array();
    for (const auto& item : list)
        if (!item.isString()) return false; // not an array of strings: nothing excluded
    return list.contains(*application.bundleID);
}

bool QyroSelectionMonitor::isEligible(const QyroSelectionApplication& application) const {
    if (!started_ || !iconEnabled() || !deps_.workspace.isTrusted()) return false;
    if (application.processID == deps_.ownProcessID) return false;
    if (deps_.workspace.frontmost() != application) return false;
    return !isExcluded(application);
}

bool QyroSelectionMonitor::pointerInPanel() const {
    const auto pointer = deps_.input.pointerLocation();
    if (!pointer) return deps_.panel.hasPointer();
    const auto frame = deps_.panel.visibleFrame();
    return frame && monitorInsideInset(*frame, *pointer, panelInset);
}

// Where the desktop names no process, the accessibility bus may learn it only after the click (its
// applications' names come as they answer): the same application, now with its process.
void QyroSelectionMonitor::learnProcess(QyroSelectionApplication& application) const {
    if (application.processID > 0) return;
    if (auto now = deps_.workspace.frontmost(); now && now->bundleID == application.bundleID)
        application = *std::move(now);
}

bool QyroSelectionMonitor::guardsHold(const QyroSelectionApplication& application,
                                      const QyroCancellation& cancellation) const {
    return !cancellation.isCancelled() && isEligible(application) && !pointerInPanel() &&
           deps_.panel.isIdle();
}

// After each suspension the cancellation is looked at before anything else: the monitor may be gone.
QCoro::Task<void> QyroSelectionMonitor::evaluate(QyroSelectionApplication application, QPointF anchorPoint,
                                                 QyroCancellation cancellation, Trigger trigger) {
    std::optional<QyroSelectionFailure> failure;
    bool late = false; // a look of this evaluation ran out of time
    const std::vector<std::uint64_t> delays = deps_.delays;
    const std::size_t looks = delays.size() + 1 + std::size_t(slowTreeLooks);
    for (std::size_t attempt = 0; attempt < looks; ++attempt) {
        // An application that kept answering too late (a browser's tree on a busy machine) is asked
        // again with the longer budget, at once and then while its tree may still be being built (in
        // part: what it holds so far may not reach the selection yet), before nothing is offered. An
        // element gone while a slow tree was walked (it is being rebuilt) is as late.
        const bool patient = attempt >= delays.size();
        const bool slowTree = late && (failure == QyroSelectionFailure::timedOut ||
                                       failure == QyroSelectionFailure::unavailable);
        if (attempt == delays.size() && !slowTree) break;
        Scheduler& scheduler = deps_.scheduler;
        const double seconds = !patient                   ? double(delays[attempt]) / 1e9
                               : attempt == delays.size() ? 0.0
                                                          : slowTreePause;
        const bool slept = co_await QyroDelay::sleep(scheduler, seconds, cancellation);
        if (!slept || cancellation.isCancelled()) co_return;
        learnProcess(application);
        if (!guardsHold(application, cancellation)) co_return;
        QyroSelectionCapturing& selection = deps_.selection;
        captureInFlight_ = true;
        if (deps_.primarySelection) primaryAtCapture_ = deps_.primarySelection->text();
        const QyroSelectionCaptureResult result =
            co_await selection.capture(application, anchorPoint, cancellation, patient);
        if (cancellation.isCancelled()) co_return;
        captureInFlight_ = false;
        notePrimaryAfterCapture(result);
        learnProcess(application);
        if (!guardsHold(application, cancellation)) co_return;
        if (const auto* snapshot = std::get_if<QyroSelectionSnapshot>(&result)) {
            deliver(application, confirmedByPrimary(*snapshot), anchorPoint);
            co_return;
        }
        failure = std::get<QyroSelectionFailure>(result);
        late = late || *failure == QyroSelectionFailure::timedOut;
        if (!isTransient(*failure)) {
            report(application, *failure, cancellation);
            co_return;
        }
    }
    if (!failure) failure = QyroSelectionFailure::noSelection;
    if (browserEnabled() && QyroBrowserSelectionTargets::from(application.bundleID)) {
        co_await browserFallback(application, anchorPoint, cancellation);
        co_return;
    }
    // Looked at after a switch too, so that what was selected before it is not new at the next click.
    if (guardsHold(application, cancellation))
        if (const auto snapshot = freshPrimarySelection(application); snapshot && trigger == Trigger::mouse) {
            deliver(application, *snapshot, anchorPoint);
            co_return;
        }
    report(application, *failure, cancellation);
}

QCoro::Task<void> QyroSelectionMonitor::browserFallback(QyroSelectionApplication application,
                                                        QPointF anchorPoint, QyroCancellation cancellation) {
    if (!guardsHold(application, cancellation)) co_return;
    QyroBrowserSelectionCapturing& browser = deps_.browser;
    const QyroSelectionCaptureResult result = co_await browser.capture(application, cancellation);
    if (cancellation.isCancelled() || !browserEnabled() || !guardsHold(application, cancellation)) co_return;
    if (const auto* snapshot = std::get_if<QyroSelectionSnapshot>(&result))
        deliver(application, *snapshot, anchorPoint);
    else
        report(application, std::get<QyroSelectionFailure>(result), cancellation);
}

// A password field may put its text into the primary selection (Chromium does): whatever the
// primary selection holds while a secure field has the focus, and when the next capture finds the
// focus elsewhere, is taken as seen, so it can never come back as a fresh selection.
void QyroSelectionMonitor::notePrimaryAfterCapture(const QyroSelectionCaptureResult& result) {
    const auto* failure = std::get_if<QyroSelectionFailure>(&result);
    const bool secure = failure && *failure == QyroSelectionFailure::secureInput;
    const bool focusRead = !failure || *failure == QyroSelectionFailure::noSelection ||
                           *failure == QyroSelectionFailure::unavailable ||
                           *failure == QyroSelectionFailure::tooLong;
    // A capture that never looked at the focus (busy, out of time) cannot vouch for the primary
    // selection either: the fallback offers nothing after it.
    focusUnknown_ = !secure && !focusRead;
    // What the primary selection holds then is taken as seen too: a later capture that finds the focus
    // elsewhere must not offer it as new.
    if (!secure && !secureFocusSeen_ && !focusUnknown_) return;
    if (deps_.primarySelection) primarySeen_ = deps_.primarySelection->text();
    // Such a capture leaves what the last one found as it was.
    if (secure || focusRead) secureFocusSeen_ = secure;
}

// Where the application also put the selection into the primary selection just now, the two must
// agree: accessibility can be read off by a character or two (Chromium after an emoji), the primary
// selection is what the application itself hands out. When they differ the primary text is sent,
// and it stands alone, so nothing is replaced on the strength of the other.
QyroSelectionSnapshot QyroSelectionMonitor::confirmedByPrimary(const QyroSelectionSnapshot& snapshot) const {
    if (!deps_.primarySelection || secureFocusSeen_) return snapshot;
    const std::optional<QString> primary = deps_.primarySelection->text();
    if (!primary) return snapshot;
    const QString text = withoutInsertedFormatCharacters(*primary);
    // A text seen before decides only where it is the read give or take two characters: then it is the
    // same selection, made again (a slow look may have taken it as seen), and it tells nothing the read
    // doesn't.
    if (primarySeen_ && *primarySeen_ == primary && !withinTwoEdits(text, snapshot.text)) return snapshot;
    if (text == snapshot.text || text.trimmed().isEmpty() || holdsEmbeddedObjects(text) ||
        QyroSelectionResolver::isTooLong(text))
        return snapshot;
    QyroSelectionSnapshot taken;
    taken.processID = snapshot.processID;
    taken.text = text;
    taken.source = QyroSelectionSource::primarySelection;
    return taken;
}

// Only a text that changed since the previous look counts: an old selection left in the primary
// selection would otherwise open the panel again on every click.
std::optional<QyroSelectionSnapshot>
QyroSelectionMonitor::freshPrimarySelection(const QyroSelectionApplication& application) {
    if (!deps_.primarySelection) return std::nullopt;
    if (secureFocusSeen_ || focusUnknown_) {
        primarySeen_ = deps_.primarySelection->text();
        return std::nullopt;
    }
    const std::optional<QString> text = deps_.primarySelection->text();
    const bool fresh = primarySeen_ && *primarySeen_ != text;
    primarySeen_ = text;
    if (!fresh || !text) return std::nullopt;
    const QString shown = withoutInsertedFormatCharacters(*text);
    if (shown.trimmed().isEmpty() || holdsEmbeddedObjects(shown) || QyroSelectionResolver::isTooLong(shown))
        return std::nullopt;
    QyroSelectionSnapshot snapshot;
    snapshot.processID = application.processID;
    snapshot.text = shown;
    snapshot.source = QyroSelectionSource::primarySelection;
    return snapshot;
}

void QyroSelectionMonitor::deliver(const QyroSelectionApplication& application,
                                   const QyroSelectionSnapshot& snapshot, QPointF anchorPoint) {
    if (snapshot.processID != application.processID) return;
    deps_.panel.refreshSelection(snapshot);
    deps_.panel.present(snapshot, anchorPoint);
    panelFrameSeen_ = deps_.panel.visibleFrame();
    lastDiagnostic_.reset();
    // What another source found is most likely also the primary selection now: seen, so it can't
    // come back later as fresh in an application accessibility can't read.
    if (deps_.primarySelection && snapshot.source != QyroSelectionSource::primarySelection)
        primarySeen_ = deps_.primarySelection->text();
}

void QyroSelectionMonitor::report(const QyroSelectionApplication& application, QyroSelectionFailure failure,
                                  const QyroCancellation& cancellation) {
    if (cancellation.isCancelled() || !isEligible(application)) return;
    deps_.panel.refreshSelection(std::nullopt);
    const QString diagnostic =
        QStringLiteral("bundle=%1 result=%2")
            .arg(application.bundleID.value_or(QStringLiteral("unknown")), toString(failure));
    if (diagnostic == lastDiagnostic_) return;
    lastDiagnostic_ = diagnostic;
    logInfo(QStringLiteral("qyro-selection: ") + diagnostic);
}

} // namespace velmora
