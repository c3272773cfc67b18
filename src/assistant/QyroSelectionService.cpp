#include "assistant/QyroSelectionService.h"

#include "assistant/QyroAXReadBudget.h"
#include "assistant/QyroAccessibilitySelectionAccess.h"
#include "assistant/QyroSelectionResolver.h"
#include "core_kit/Async.h"
#include "platform/AccessibilityMessaging.h"

namespace velmora {

QyroSelectionService::QyroSelectionService(AccessibilityMessaging& messaging, std::function<double()> uptime,
                                           qint32 ownProcessID)
    : messaging_(messaging), uptime_(std::move(uptime)), ownProcessID_(ownProcessID) {}

bool QyroSelectionService::isChromiumFamily(const std::optional<QString>& bundleID) {
    static const QStringList chromium{"com.google.Chrome",         "com.google.Chrome.canary",
                                      "com.microsoft.edgemac",     "com.brave.Browser",
                                      "com.operasoftware.Opera",   "com.vivaldi.Vivaldi",
                                      "company.thebrowser.Browser"};
    return bundleID && chromium.contains(*bundleID);
}

QCoro::Task<QyroSelectionCaptureResult> QyroSelectionService::capture(QyroSelectionApplication application,
                                                                      QPointF anchorPoint,
                                                                      QyroCancellation cancellation,
                                                                      bool patient) {
    if (cancellation.isCancelled()) co_return QyroSelectionFailure::unavailable;
    if (!messaging_.isTrusted()) co_return QyroSelectionFailure::permissionDenied;
    if (application.processID <= 0 || application.processID == ownProcessID_)
        co_return QyroSelectionFailure::unavailable;
    if (captureInFlight_) co_return QyroSelectionFailure::busy;
    captureInFlight_ = true;

    const bool needsPreparation =
        std::find(prepared_.begin(), prepared_.end(), application) == prepared_.end();
    const bool chromium = isChromiumFamily(application.bundleID);
    auto budget = std::make_shared<QyroAXReadBudget>(uptime_, patient);
    std::optional<JobResult> job;
    {
        QyroCancelHandler onCancel(cancellation, [budget] { budget->cancel(); });
        // A local, not a temporary in the co_await: GCC 12 destroys those twice.
        const auto work = [this, application, anchorPoint, needsPreparation, chromium, patient, budget] {
            return runCapture(application, anchorPoint, needsPreparation, chromium, patient, budget);
        };
        job = co_await runOn(captureQueue_, work);
    }
    captureInFlight_ = false;
    if (cancellation.isCancelled()) co_return QyroSelectionFailure::unavailable;
    if (!messaging_.isTrusted()) co_return QyroSelectionFailure::permissionDenied;
    if (job->prepared) {
        prepared_.push_back(application);
        if (static_cast<int>(prepared_.size()) > maxPreparedApplications) prepared_.erase(prepared_.begin());
    }
    co_return job->result;
}

QyroSelectionService::JobResult
QyroSelectionService::runCapture(const QyroSelectionApplication& application, QPointF point,
                                 bool needsPreparation, bool chromium, bool patient,
                                 const std::shared_ptr<QyroAXReadBudget>& budget) {
    QyroAccessibilitySelectionAccess access(application.processID, messaging_, *budget, point);
    bool prepared = false;
    if (needsPreparation) {
        prepared = access.enableApplicationAttribute(QStringLiteral("AXManualAccessibility"));
        if (chromium)
            prepared =
                access.enableApplicationAttribute(QStringLiteral("AXEnhancedUserInterface")) && prepared;
    }
    QyroSelectionResolver resolver(access);
    const QyroSelectionResolver::Result found = resolver.resolve();
    if (const auto* failure = std::get_if<QyroSelectionFailure>(&found)) return {*failure, prepared};
    const auto& selection = std::get<QyroSelectionResolver::Found>(found);
    QyroSelectionSnapshot snapshot{application.processID, static_cast<quint64>(qHash(selection.element)),
                                   selection.text, selection.range, selection.source};
    snapshot.element = selection.element;
    if (selection.range) {
        snapshot.boundsInWindow = access.rangeBoundsInWindow(*selection.range, selection.element);
        snapshot.textEditable = access.isTextEditable(selection.element);
        // Found as the time ran out, before its place and whether it takes edits were read: offered
        // so, the bar would stand out of the way and call Replace impossible. Looked at again; the
        // patient look offers what it found.
        if ((budget->isSpent() || access.terminalFailure()) && !budget->isCancelled() && !patient)
            return {QyroSelectionFailure::timedOut, prepared};
    }
    return {snapshot, prepared};
}

} // namespace velmora
