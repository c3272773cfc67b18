/*
 * Turns what a frontmost-window source reports into application identities and tells observers
 * only when the result differs from what they last heard. A source's two handlers lead in: one to
 * sourceChanged(), which checks state, running list and frontmost application in that order, the
 * other to the running list alone. Each query asks the source afresh and gives an empty answer
 * unless its state is working. The source can be replaced while observers stay registered, since
 * they belong to the workspace and not to the source.
 */
#include "platform/linux/WaylandWorkspace.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "platform/Platform.h"
#include "platform/UserNotifications.h"
#include "platform/linux/GnomeShellFocusSource.h"
#include "platform/linux/InputBackendChoice.h"
#include "platform/linux/KWinScriptSource.h"
#include "platform/linux/WlrForeignToplevelSource.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {
// The request is taken by value: the coroutine may still be suspended in post() after the caller's
// own notice is gone.
QCoro::Task<void> postEnableNotice(UserNotificationRequest request) {
    UserNotifications* notifications = Platform::current().userNotifications.get();
    if (!notifications) co_return;
    const UserNotificationResult result = co_await notifications->post(request);
    if (!result.ok) logWarning(QStringLiteral("frontmost_source_notice_failed error=%1").arg(result.error));
}
} // namespace

// The frontmost application found here becomes the baseline, so observers hear only of later
// changes. The posted line holds a weak pointer to alive_: if the workspace is destroyed before
// the main thread gets to it, lock() fails and `this` is not touched.
WaylandWorkspace::WaylandWorkspace(std::unique_ptr<FrontmostWindowSource> source, DesktopEntryIndex index)
    : identity_(std::move(index)) {
    follow(std::move(source));
    if (source_) lastReported_ = frontmostBundleID();
    // Said once the program runs: logging now would ask for the platform being built.
    postToMain([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) stateLine();
    });
}

// Both handlers capture `this`. source_ is the first member declared and so the last destroyed;
// without clearing them, a notice during its teardown would reach members already gone.
WaylandWorkspace::~WaylandWorkspace() {
    if (!source_) return;
    source_->setChangeHandler({});
    source_->setWindowsHandler({});
}

// Swaps the source and moves both handlers over. It reports nothing itself: lastState_ is set to
// the new source's state, so a caller that wants the change told must do so, as useSessionBus()
// does.
void WaylandWorkspace::follow(std::unique_ptr<FrontmostWindowSource> source) {
    if (source_) {
        source_->setChangeHandler({});
        source_->setWindowsHandler({});
    }
    source_ = std::move(source);
    if (!source_) return;
    lastState_ = source_->state();
    source_->setChangeHandler([this] { sourceChanged(); });
    source_->setWindowsHandler([this] { runningMayHaveChanged(); });
}

void WaylandWorkspace::useSessionBus(const QDBusConnection& sessionBus) {
    if (!source_) return;
    // No new source means the present one stays followed, with its handlers untouched.
    auto again = source_->madeOn(sessionBus);
    if (!again) return;
    logInfo(QStringLiteral("Frontmost application on Wayland: the %1 is followed again on the session bus "
                           "that came back")
                .arg(again->name()));
    follow(std::move(again));
    // follow() has already stored the new state, so sourceChanged() would see no change and log no
    // state line. It still compares the running list and the frontmost application with what was
    // told before the swap.
    stateLine();
    sourceChanged();
}

std::optional<QString> WaylandWorkspace::frontmostBundleID() {
    if (!source_ || source_->state() != FrontmostWindowSource::State::working) return std::nullopt;
    const auto window = source_->current();
    if (!window) return std::nullopt;
    // The result can be empty even with a window in front, when its app id leads to no identity.
    return identity_.of(window->appId);
}

std::int64_t WaylandWorkspace::frontmostProcessID() {
    if (!source_ || source_->state() != FrontmostWindowSource::State::working) return 0;
    const auto window = source_->current();
    return window ? window->pid : 0;
}

QString WaylandWorkspace::frontmostWindowTitle() {
    if (!source_ || source_->state() != FrontmostWindowSource::State::working) return {};
    return source_->currentTitle();
}

void WaylandWorkspace::observeFrontmostChanges(std::function<void(const std::optional<QString>&)> observer) {
    observer_ = std::move(observer);
}

// Maps each window to its application and keeps the first of equal ones: windows of A, B and A
// give A, B. The search is linear, which suits a list as short as the open applications. App ids
// without an identity are left out.
std::vector<QString> WaylandWorkspace::runningApplicationIDs() {
    if (!source_ || source_->state() != FrontmostWindowSource::State::working) return {};
    const auto windows = source_->windowAppIds();
    // A source without a window list is not the same as an empty list, which goes on to give an
    // empty result.
    if (!windows) return Workspace::runningApplicationIDs();
    std::vector<QString> running;
    for (const QString& appId : *windows) {
        const auto id = identity_.of(appId);
        if (id && std::find(running.begin(), running.end(), *id) == running.end()) running.push_back(*id);
    }
    return running;
}

// Observation numbers start at 1, so the 0 returned without a source names no observation, and
// stopping it erases nothing.
int WaylandWorkspace::observeRunningApplications(std::function<void()> observer) {
    if (!source_) return 0; // nothing will tell
    // lastRunning_ is not kept up while nobody observes, so the first observer needs a fresh
    // baseline; a stale one would bring a notice for changes made before it came.
    if (runningObservers_.empty()) lastRunning_ = runningApplicationIDs();
    runningObservers_.emplace(++lastObservation_, std::move(observer));
    return lastObservation_;
}

void WaylandWorkspace::stopObservingRunningApplications(int observation) {
    runningObservers_.erase(observation);
}

// Told once per change of the list, whichever of the source's notices brought it.
void WaylandWorkspace::runningMayHaveChanged() {
    if (runningObservers_.empty()) return;
    std::vector<QString> now = runningApplicationIDs();
    if (now == lastRunning_) return;
    // Stored before anyone is told, so a nested call from an observer compares with the new list
    // and does not tell the same change again.
    lastRunning_ = std::move(now);
    // An observer may stop its own observation while it is told.
    const auto observers = runningObservers_;
    // Walking a copy keeps the loop valid while observers add or erase entries. The count() check
    // skips one stopped earlier in this round, and one added during it waits for the next change.
    for (const auto& [observation, observer] : observers)
        if (runningObservers_.count(observation)) observer();
}

void WaylandWorkspace::stateLine() const {
    if (!source_) {
        logWarning(QStringLiteral("This Wayland desktop offers no frontmost-application source to Velmora: "
                                  "per-application rules fall back to the global ones"));
        return;
    }
    switch (source_->state()) {
    case FrontmostWindowSource::State::working:
        logInfo(QStringLiteral("Frontmost application on Wayland: %1").arg(source_->name()));
        break;
    case FrontmostWindowSource::State::waiting:
        // The flag outlives a change of source, so a second source that is also waiting logs its
        // warning but posts no further notice. It is set even if the post then fails.
        if (auto notice = source_->enableNotice(); notice && !noticePosted_) {
            noticePosted_ = true;
            postEnableNotice(*notice);
        }
        logWarning(
            QStringLiteral("Frontmost application on Wayland: %1 is not available (%2); per-application "
                           "rules fall back to the global ones")
                .arg(source_->name(), source_->problem()));
        break;
    case FrontmostWindowSource::State::lost:
        logWarning(QStringLiteral("Frontmost application on Wayland: %1 was lost (%2); per-application rules "
                                  "fall back to the global ones")
                       .arg(source_->name(), source_->problem()));
        break;
    }
}

// Needs a source: it runs from the source's handler or from useSessionBus() right after a new one
// is in place. When a source is lost, frontmostBundleID() turns empty, so the observer is told
// "none" once and later notices stop at the comparison.
void WaylandWorkspace::sourceChanged() {
    const auto state = source_->state();
    if (state != lastState_) { // said once per change of state, not per window
        lastState_ = state;
        stateLine();
    }
    runningMayHaveChanged(); // a lost source, or the frontmost one where it lists no windows
    const auto frontmost = frontmostBundleID();
    if (frontmost == lastReported_) return; // another window of the same application
    lastReported_ = frontmost;
    logInfo(QStringLiteral("wayland_frontmost app=%1").arg(frontmost.value_or(QStringLiteral("none"))));
    if (observer_) observer_(frontmost);
}

// Waiting and lost sources share the last answer; only the source's own problem text tells them
// apart.
std::optional<FrontmostSourceStatus> WaylandWorkspace::frontmostSourceStatus() const {
    if (!source_)
        return FrontmostSourceStatus{
            false, QCoreApplication::translate(
                       "velmora::WaylandWorkspace",
                       "This Wayland desktop offers no source: per-application rules use the global ones.")};
    if (source_->state() == FrontmostWindowSource::State::working)
        return FrontmostSourceStatus{
            true, QCoreApplication::translate("velmora::WaylandWorkspace", "Followed through the %1.")
                      .arg(source_->name())};
    return FrontmostSourceStatus{
        false, QCoreApplication::translate("velmora::WaylandWorkspace",
                                           "Not available: %1. Per-application rules use the global ones.")
                   .arg(source_->problem())};
}

void connectWaylandFrontmostSourceAhead() {
    if (detectDesktopSession() == DesktopSessionKind::wayland) WlrForeignToplevelSource::connectAhead();
}

std::unique_ptr<FrontmostWindowSource> chooseWaylandFrontmostSource(const QDBusConnection& sessionBus) {
    // A working wlroots connection wins whatever the desktop calls itself, so the environment is
    // read only without one.
    if (auto wlr = WlrForeignToplevelSource::connect()) return wlr;
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    // The variable is a colon-separated list: "ubuntu:GNOME" gives two entries, and the second
    // matches. Whole entries are compared without regard to case, so "GNOME-Classic" alone would
    // not match "GNOME".
    const auto names = desktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const auto mentions = [&names](const char* name) {
        for (const auto& entry : names)
            if (entry.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    if (mentions("KDE")) return std::make_unique<KWinScriptSource>(sessionBus);
    if (mentions("GNOME")) return std::make_unique<GnomeShellFocusSource>(sessionBus);
    return nullptr;
}

} // namespace velmora
