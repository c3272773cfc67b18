/*
 * Tracks two permissions and signals when either changes. `start` makes one check and repeats it
 * each time the application becomes active; `startTemporaryPolling` adds a check every second for
 * a limited time. Both ways end in the same two refresh methods, which compare a fresh reading
 * with the stored value. The pending timer and the end time are the state that the polling methods
 * share.
 */
#include "app/PermissionManager.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "core_kit/MainThread.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"

#include <QGuiApplication>
#include <QPointer>

namespace velmora {

PermissionManager::PermissionManager(Permissions& permissions, const Clock& clock, Scheduler& scheduler,
                                     QObject* parent)
    : QObject(parent), permissions_(permissions), clock_(clock), scheduler_(scheduler) {
    accessibilityChecker_ = [this] { return readAccessibility(); };
    inputMonitoringChecker_ = [this] { return readInputMonitoring(); };
}

PermissionManager::~PermissionManager() {
    stopTemporaryPolling();
    disconnect(activationConnection_);
}

PermissionManager& PermissionManager::shared() {
    // Built at the first call, with the platform installed by then, and never deleted, so its
    // destructor doesn't run at program exit.
    static PermissionManager* manager =
        new PermissionManager(*Platform::current().permissions, Clock::system(), Scheduler::main());
    return *manager;
}

void PermissionManager::start() {
    if (hasStarted_) return;
    hasStarted_ = true;
    startObservingActivation();
    guardedCheck();
}

void PermissionManager::startObservingActivation() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Without a GUI application there is no activation to observe; `start` still makes its one
    // check.
    if (!app) return;
    // Drops an earlier connection, so a repeated call doesn't double the checks.
    disconnect(activationConnection_);
    activationConnection_ =
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) return;
            // Checks in a later turn of the event loop, and not at all if the manager has gone by
            // then.
            postToMain([self = QPointer<PermissionManager>(this)] {
                if (self) self->guardedCheck();
            });
        });
}

void PermissionManager::guardedCheck() {
    // Slots connected directly run inside the refreshes below. If one of them leads back here, the
    // call returns at once instead of nesting.
    if (permissionCheckInFlight_) return;
    permissionCheckInFlight_ = true;
    refreshAccessibility();
    refreshInputMonitoring();
    permissionCheckInFlight_ = false;
}

void PermissionManager::refreshAccessibility() {
    const bool granted = accessibilityChecker_();
    if (granted == accessibilityEnabled_) return;
    // `willChange` goes out while the old value can still be read, the second signal once the new
    // one is stored. An unchanged reading sends neither.
    emit willChange();
    accessibilityEnabled_ = granted;
    emit accessibilityEnabledChanged(granted);
}

void PermissionManager::refreshInputMonitoring() {
    const bool granted = inputMonitoringChecker_();
    if (granted == inputMonitoringEnabled_) return;
    emit willChange();
    inputMonitoringEnabled_ = granted;
    emit inputMonitoringEnabledChanged(granted);
}

void PermissionManager::startTemporaryPolling(double duration) {
    // A new request replaces the running one, so durations don't add up. Started at uptime 100
    // with a duration of 10, polling ends at 110: a tick at exactly 110 still checks, the first
    // one after it stops.
    stopTemporaryPolling();
    pollingEndTime_ = clock_.uptime() + duration;
    refreshAccessibility();
    refreshInputMonitoring();
    scheduleTick();
}

void PermissionManager::stopTemporaryPolling() {
    // An ID of 0 means that no tick is pending.
    if (pollingTimer_ != 0) scheduler_.cancel(pollingTimer_);
    pollingTimer_ = 0;
    pollingEndTime_.reset();
}

// A repeating 1 s timer made of single shots: each tick schedules the next.
void PermissionManager::scheduleTick() {
    pollingTimer_ = scheduler_.schedule(pollingInterval, [self = QPointer<PermissionManager>(this)] {
        if (self) self->tick();
    });
}

void PermissionManager::tick() {
    // This single shot has fired, so its ID must not be cancelled any more.
    pollingTimer_ = 0;
    if (pollingEndTime_ && clock_.uptime() > *pollingEndTime_) {
        stopTemporaryPolling(); // the last tick does not check
        return;
    }
    // Scheduled before the refreshes, so that a slot calling `stopTemporaryPolling` during them
    // finds the next tick and cancels it.
    scheduleTick();
    refreshAccessibility();
    refreshInputMonitoring();
}

void PermissionManager::openAccessibilitySettings() {
    if (!permissions_.openPrivacyPane(PrivacyPane::Accessibility))
        logInfo(QStringLiteral(
            "[Permissions] Opening the Accessibility settings is not supported on this system"));
}

void PermissionManager::openInputMonitoringSettings() {
    if (!permissions_.openPrivacyPane(PrivacyPane::InputMonitoring))
        logInfo(QStringLiteral(
            "[Permissions] Opening the Input Monitoring settings is not supported on this system"));
}

// The reason a permission is missing is logged when it changes, not at every polling tick.
bool PermissionManager::readAccessibility() {
    const auto status = permissions_.accessibility();
    if (!status.granted && status.missing != lastAccessibilityMissing_)
        logWarning(QStringLiteral("[Permissions] Accessibility is not available: ") + status.missing);
    // Forgetting the reason once granted makes a later loss log again, even for the same reason.
    lastAccessibilityMissing_ = status.granted ? QString() : status.missing;
    return status.granted;
}

bool PermissionManager::readInputMonitoring() {
    const auto status = permissions_.inputMonitoring();
    if (!status.granted && status.missing != lastInputMonitoringMissing_)
        logWarning(QStringLiteral("[Permissions] Input Monitoring is not available: ") + status.missing);
    lastInputMonitoringMissing_ = status.granted ? QString() : status.missing;
    return status.granted;
}

} // namespace velmora
