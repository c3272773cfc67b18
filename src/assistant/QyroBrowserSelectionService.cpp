#include "assistant/QyroBrowserSelectionService.h"

#include "core/UserDefaults.h"
#include "core_kit/Async.h"
#include "platform/BrowserScripting.h"

namespace velmora {

namespace {

const QString browserSelectionEnabledKey = QStringLiteral("qyro.browserSelectionEnabled");

// Clears a flag on every way out of a scope, suspensions included.
struct BrowserFlagReset {
    bool& flag;
    ~BrowserFlagReset() { flag = false; }
};

} // namespace

QyroBrowserSelectionService::QyroBrowserSelectionService(BrowserScripting& scripting, UserDefaults& defaults,
                                                         QyroBrowserWorkspace& workspace, QObject* parent)
    : QObject(parent), scripting_(scripting), defaults_(defaults), workspace_(workspace),
      makeReader_([&scripting] { return QyroBrowserSelectionReader::production(scripting); }) {}

QyroBrowserSelectionService::~QyroBrowserSelectionService() = default;

bool QyroBrowserSelectionService::isEnabled(const UserDefaults& defaults) {
    return defaults.boolValue(browserSelectionEnabledKey).value_or(true);
}

QUrl QyroBrowserSelectionService::automationSettingsURL() {
    return QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Automation"));
}

QCoro::Task<QyroSelectionCaptureResult>
QyroBrowserSelectionService::capture(QyroSelectionApplication application, QyroCancellation cancellation) {
    if (!isEnabled(defaults_)) co_return QyroSelectionFailure::browserUnsupported;
    const auto target = QyroBrowserSelectionTargets::from(application.bundleID);
    const auto running = workspace_.applicationForProcess(application.processID);
    if (!target || !running || running->application != application || !running->bundlePath ||
        frontmost() != application)
        co_return QyroSelectionFailure::browserUnsupported;
    if (captureInFlight_ || isRequesting_) co_return QyroSelectionFailure::busy;

    captureInFlight_ = true;
    BrowserFlagReset clearInFlight{captureInFlight_};
    const QyroBrowserSelectionReader reader = makeReader_();
    const QString path = *running->bundlePath;
    const qint32 processID = application.processID;
    const QyroBrowserSelectionTarget browser = *target;
    // A local, not a temporary in the co_await: GCC 12 destroys those twice.
    const auto work = [reader, browser, processID, path] { return reader.read(browser, processID, path); };
    const QyroSelectionCaptureResult result = co_await runOn(queue_, work);

    if (cancellation.isCancelled() || !isEnabled(defaults_) || frontmost() != application)
        co_return QyroSelectionFailure::unavailable;
    if (std::holds_alternative<QyroSelectionSnapshot>(result)) {
        setAccess(browser, Access::granted);
    } else if (const auto failure = std::get<QyroSelectionFailure>(result);
               failure == QyroSelectionFailure::browserJavaScriptDisabled) {
        setAccess(browser, Access::javaScriptDisabled);
    } else if (failure == QyroSelectionFailure::browserPermissionRequired) {
        setAccess(browser, Access::notGranted);
    }
    co_return result;
}

QCoro::Task<QyroBrowserSelectionService::Access>
QyroBrowserSelectionService::checkAccess(QyroBrowserSelectionTarget target, QString applicationPath,
                                         qint32 processID, bool ask) {
    BrowserScripting& scripting = scripting_;
    const auto work = [&scripting, target, applicationPath, processID, ask] {
        const auto event = QyroBrowserSelectionEvent::load(scripting, applicationPath, target);
        if (!event) return Access::unsupported;
        switch (scripting.determinePermission(processID, event->eventClass, event->eventID, ask)) {
        case BrowserScripting::permissionGranted:
            return Access::granted;
        case BrowserScripting::permissionDenied:
            return Access::denied;
        case BrowserScripting::noSuchProcess:
            return Access::notRunning;
        default:
            return Access::notGranted;
        }
    };
    co_return co_await runOn(queue_, work);
}

QCoro::Task<void> QyroBrowserSelectionService::refreshAccess(QyroCancellation cancellation) {
    if (refreshing_ || isRequesting_) co_return;
    refreshing_ = true;
    BrowserFlagReset clearRefreshing{refreshing_};
    for (const auto target : installedTargets()) {
        if (isRequesting_ || cancellation.isCancelled()) co_return;
        const auto path = applicationURL(target);
        const auto running = runningApplication(target);
        if (!path || !running) {
            setAccess(target, Access::notRunning);
            continue;
        }
        const QString applicationPath = *path;
        const qint32 processID = running->application.processID;
        const Access result = co_await checkAccess(target, applicationPath, processID, false);
        if (isRequesting_ || cancellation.isCancelled()) co_return; // a request replaced this check
        const auto stored = access_.find(target);
        if (result == Access::granted && stored != access_.end() &&
            stored->second == Access::javaScriptDisabled)
            continue; // granted says nothing about JavaScript from events being allowed again
        setAccess(target, result);
    }
}

QCoro::Task<void> QyroBrowserSelectionService::requestAccess(QyroBrowserSelectionTarget target) {
    if (isRequesting_) co_return;
    const auto path = applicationURL(target);
    const auto running = runningApplication(target);
    if (!path || !running) co_return;
    setRequesting(true);
    const QString applicationPath = *path;
    const qint32 processID = running->application.processID;
    const Access result = co_await checkAccess(target, applicationPath, processID, true);
    setAccess(target, result);
    setRequesting(false);
}

std::optional<QyroSelectionApplication> QyroBrowserSelectionService::frontmost() const {
    return workspace_.frontmost();
}

void QyroBrowserSelectionService::launchBrowser(QyroBrowserSelectionTarget target) {
    const auto path = applicationURL(target);
    if (path) workspace_.openApplication(*path);
}

bool QyroBrowserSelectionService::openAutomationSettings() {
    return workspace_.openURL(automationSettingsURL());
}

std::vector<QyroBrowserSelectionTarget> QyroBrowserSelectionService::installedTargets() const {
    std::vector<QyroBrowserSelectionTarget> installed;
    for (const auto target : QyroBrowserSelectionTargets::all)
        if (applicationURL(target)) installed.push_back(target);
    return installed;
}

std::optional<QString> QyroBrowserSelectionService::applicationURL(QyroBrowserSelectionTarget target) const {
    return workspace_.applicationPath(QyroBrowserSelectionTargets::bundleID(target));
}

std::optional<QyroBrowserApplication>
QyroBrowserSelectionService::runningApplication(QyroBrowserSelectionTarget target) const {
    return workspace_.runningApplication(QyroBrowserSelectionTargets::bundleID(target));
}

void QyroBrowserSelectionService::setAccess(QyroBrowserSelectionTarget target, Access value) {
    const auto it = access_.find(target);
    if (it != access_.end() && it->second == value) return;
    access_[target] = value;
    emit accessChanged();
}

void QyroBrowserSelectionService::setRequesting(bool requesting) {
    if (isRequesting_ == requesting) return;
    isRequesting_ = requesting;
    emit isRequestingChanged(requesting);
}

QString toString(QyroBrowserSelectionService::Access access) {
    using Access = QyroBrowserSelectionService::Access;
    switch (access) {
    case Access::notRunning:
        return QStringLiteral("notRunning");
    case Access::notGranted:
        return QStringLiteral("notGranted");
    case Access::denied:
        return QStringLiteral("denied");
    case Access::granted:
        return QStringLiteral("granted");
    case Access::javaScriptDisabled:
        return QStringLiteral("javaScriptDisabled");
    case Access::unsupported:
        return QStringLiteral("unsupported");
    }
    return {};
}

} // namespace velmora
