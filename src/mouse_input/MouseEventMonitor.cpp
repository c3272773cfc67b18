/*
 * Assembles the monitor from its environment and handles changes to its handler tables. A
 * registration stores its record first, then afterTableChange() starts the taps, queues a
 * diversion re-evaluation and publishes the intercepted buttons; inside a rebuild scope this waits
 * for finishTableRebuild(). Diversion and smooth scrolling are re-decided in scheduler tasks, each
 * guarded by a pending flag so that a burst of changes queues one task.
 */
#include "mouse_input/MouseEventMonitor.h"

#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/MainThread.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "platform/UnifiedLog.h"

#include <utility>

namespace velmora {

// Services the environment does not name are the installed platform's and the program's.
MouseEventMonitor::MouseEventMonitor(Environment env)
    : clock_(env.clock ? *env.clock : Clock::system()),
      scheduler_(env.scheduler ? *env.scheduler : Scheduler::main()),
      taps_(env.taps ? env.taps : Platform::current().mouseEventTaps.get()),
      modifierHolds_(env.modifierHolds ? env.modifierHolds : &ModifierHoldController::shared()),
      masterSwitch_(env.masterSwitch ? *env.masterSwitch : MasterSwitch::shared()),
      hooks_(std::move(env.hooks)), frontmost_(env.frontmost), diversion_(env.diversion),
      smoothScroll_(env.smoothScroll), testEventBus_(QString::fromLatin1(kTestEventBusLabel)),
      lifecycle_(ButtonLifecycleEngine::Config::physical(), scheduler_),
      testLifecycle_(ButtonLifecycleEngine::Config::physical(), scheduler_),
      virtualLifecycle_(ButtonLifecycleEngine::Config::virtualButton(), scheduler_),
      normalizer_(clock_, *this), registry_(*this), composed_(registry_, *this, *this, env.zoomTransport),
      self_(std::make_shared<MouseEventMonitor*>(this)) {}

MouseEventMonitor::~MouseEventMonitor() {
    // Dropped before the members are destroyed, so a task still queued fails to lock its weak
    // pointer and returns without touching the monitor.
    self_.reset();
}

MouseEventMonitor& MouseEventMonitor::shared() {
    // Built on first use from an empty Environment, so the platform must already be installed by
    // then.
    static MouseEventMonitor monitor;
    return monitor;
}

void MouseEventMonitor::setZoomTransport(ComposedZoomTransport* transport) {
    composed_.setZoomTransport(transport);
}

void MouseEventMonitor::normalizerDiagnostic(const QString& message) {
    AppLog::shared().trace(QStringLiteral("Monitor"), message);
}

// --- Environment reads.

bool MouseEventMonitor::masterSwitchOn() const {
    return masterSwitch_.isOn();
}

std::optional<QString> MouseEventMonitor::frontmostBundleID() const {
    if (!frontmost_) return std::nullopt;
    auto id = frontmost_->bundleID();
    // An empty id counts as no known application, the same as having no source at all.
    if (id && id->isEmpty()) return std::nullopt;
    return id;
}

// The first source present decides: the hook, then the wired state, then the platform's
// permissions. With no permissions service the answer is not granted.
bool MouseEventMonitor::accessibilityTrusted() const {
    if (hooks_.isAccessibilityTrusted) return hooks_.isAccessibilityTrusted();
    if (accessibility_) return accessibility_->isGranted();
    auto* permissions = Platform::current().permissions.get();
    return permissions && permissions->accessibility().granted;
}

void MouseEventMonitor::systemError(const QString& message) const {
    if (auto* log = Platform::current().unifiedLog.get())
        log->write(UnifiedLogType::Error, QStringLiteral("com.harbex.Velmora"), QString(), message);
}

// --- Registration.

void MouseEventMonitor::afterTableChange() {
    // Only noted here; the work is done once, when the outermost TableRebuild closes.
    if (rebuildDepth_ > 0) {
        tablesChangedInRebuild_ = true;
        return;
    }
    start();
    scheduleDivertEvaluation();
    publishInterceptedButtons();
}

void MouseEventMonitor::finishTableRebuild() {
    // The flag is cleared before the work starts, so the next rebuild begins with a clean one.
    if (std::exchange(tablesChangedInRebuild_, false)) {
        registry_.shrinkToFit(); // a rebuild loads a mouse's mappings at once
        start();
        scheduleDivertEvaluation();
    }
    // Published even with the flag clear: removeHandler() does not set it, so a rebuild that only
    // removed handlers still ends with a publication.
    publishInterceptedButtons();
}

void MouseEventMonitor::registerHandler(const QUuid& id, Handler handler) {
    registry_.insertClick(id, std::move(handler));
    afterTableChange();
}

void MouseEventMonitor::registerSwipeHandler(const QUuid& id, SwipeHandler handler) {
    registry_.insertSwipe(id, std::move(handler));
    afterTableChange();
}

void MouseEventMonitor::registerLongPressHandler(const QUuid& id, LongPressHandler handler) {
    registry_.insertLongPress(id, std::move(handler));
    afterTableChange();
}

void MouseEventMonitor::registerModifierHoldHandler(const QUuid& id, ModifierHoldHandler handler) {
    registry_.insertModifierHold(id, std::move(handler));
    afterTableChange();
}

bool MouseEventMonitor::registerComposedHandler(const QUuid& id, ComposedHandler handler,
                                                ComposedPrimaryEvent primaryEvent) {
    // A refused composition leaves here, before the taps are started or anything is queued.
    if (!registry_.insertComposed(id, std::move(handler), primaryEvent)) return false;
    afterTableChange();
    // Not held back by a rebuild scope; its own pending flag keeps many registrations down to one
    // task.
    scheduleSmoothScrollRefresh();
    return true;
}

void MouseEventMonitor::removeHandler(const QUuid& id) {
    // Smooth scrolling is re-decided only when remove() returns true. Unlike a registration, a
    // removal does not call start().
    if (registry_.remove(id)) scheduleSmoothScrollRefresh();
    scheduleDivertEvaluation();
    publishInterceptedButtons();
}

// Three calls in one turn queue one task: the first sets the flag, and the other two return at the
// check.
void MouseEventMonitor::scheduleSmoothScrollRefresh() {
    if (smoothScrollRefreshScheduled_) return;
    smoothScrollRefreshScheduled_ = true;
    // The shared pointer holds only the monitor's address and does not own it, so a queued task
    // cannot keep the monitor alive.
    std::weak_ptr<MouseEventMonitor*> weak = self_;
    scheduler_.schedule(0, [weak] {
        auto self = weak.lock();
        if (!self) return;
        (*self)->smoothScrollRefreshScheduled_ = false;
        (*self)->refreshSmoothScrollActivation();
    });
}

void MouseEventMonitor::scheduleDivertEvaluation() {
    if (divertEvalScheduled_) return;
    divertEvalScheduled_ = true;
    std::weak_ptr<MouseEventMonitor*> weak = self_;
    scheduler_.schedule(0, [weak] {
        auto self = weak.lock();
        if (!self) return;
        (*self)->divertEvalScheduled_ = false;
        // Read when the task runs, not when it was queued, so a diversion wired in between is
        // used. The flag is already clear, so a table change made during this call queues a new
        // task.
        if ((*self)->diversion_) (*self)->diversion_->refreshDivertReaders();
    });
}

void MouseEventMonitor::refreshSmoothScrollActivation() {
    if (!smoothScroll_) return;
    // The last decision is not remembered, so start() or stop() can be called several times in a
    // row.
    if (smoothScroll_->shouldRun())
        smoothScroll_->start();
    else
        smoothScroll_->stop();
}

void MouseEventMonitor::addTestEventSubscriber(const QUuid& token) {
    // Tokens form a set: adding one twice counts once, and a single removal undoes it.
    testEventSubscriberTokens_.insert(token);
    publishInterceptedButtons();
}

void MouseEventMonitor::removeTestEventSubscriber(const QUuid& token) {
    testEventSubscriberTokens_.erase(token);
    publishInterceptedButtons();
}

} // namespace velmora
