#include "mouse_input/MouseEventMonitor.h"

#include "core/AppLog.h"
#include "core/MainThread.h"
#include "core/MasterSwitch.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "platform/UnifiedLog.h"

namespace velmora {

namespace {

MouseEventMonitor::Environment withDefaults(MouseEventMonitor::Environment env) {
    if (!env.clock) env.clock = &Clock::system();
    if (!env.scheduler) env.scheduler = &Scheduler::main();
    if (!env.taps) env.taps = Platform::current().mouseEventTaps.get();
    if (!env.modifierHolds) env.modifierHolds = &ModifierHoldController::shared();
    if (!env.masterSwitch) env.masterSwitch = &MasterSwitch::shared();
    return env;
}

} // namespace

MouseEventMonitor::MouseEventMonitor() : MouseEventMonitor(Environment{}) {}

MouseEventMonitor::MouseEventMonitor(Environment environment)
    : MouseEventMonitor(withDefaults(std::move(environment)), 0) {}

MouseEventMonitor::MouseEventMonitor(Environment env, int)
    : clock_(*env.clock), scheduler_(*env.scheduler), taps_(env.taps), modifierHolds_(env.modifierHolds),
      masterSwitch_(*env.masterSwitch), hooks_(std::move(env.hooks)),
      testEventBus_(QString::fromLatin1(kTestEventBusLabel)),
      lifecycle_(ButtonLifecycleEngine::Config::physical(), *env.scheduler),
      testLifecycle_(ButtonLifecycleEngine::Config::physical(), *env.scheduler),
      virtualLifecycle_(ButtonLifecycleEngine::Config::virtualButton(), *env.scheduler),
      normalizer_(*env.clock), registry_(*this), composed_(registry_, *this, *this, env.zoomTransport),
      self_(std::make_shared<MouseEventMonitor*>(this)) {
    std::weak_ptr<MouseEventMonitor*> weak = self_;
    normalizer_.onDiagnostic = [weak](const QString& message) {
        if (weak.expired() || !SettingsStore::isSessionDiagnosticsEnabled()) return;
        AppLog::shared().trace(QStringLiteral("Monitor"), message);
    };
    normalizer_.hasMappedHandler = [weak](std::int16_t button, const QString& deviceID) {
        auto self = weak.lock();
        return self && (*self)->hasMappedHandler(button, deviceID);
    };
}

MouseEventMonitor::~MouseEventMonitor() {
    self_.reset();
}

MouseEventMonitor& MouseEventMonitor::shared() {
    static MouseEventMonitor monitor;
    return monitor;
}

void MouseEventMonitor::setZoomTransport(ComposedZoomTransport* transport) {
    composed_.setZoomTransport(transport);
}

// --- Environment reads.

bool MouseEventMonitor::masterSwitchOn() const {
    return masterSwitch_.isOn();
}

std::optional<QString> MouseEventMonitor::frontmostBundleID() const {
    if (!hooks_.frontmostBundleID) return std::nullopt;
    auto id = hooks_.frontmostBundleID();
    if (id && id->isEmpty()) return std::nullopt;
    return id;
}

bool MouseEventMonitor::accessibilityTrusted() const {
    if (hooks_.isAccessibilityTrusted) return hooks_.isAccessibilityTrusted();
    auto* permissions = Platform::current().permissions.get();
    return permissions && permissions->accessibility().granted;
}

void MouseEventMonitor::systemError(const QString& message) const {
    if (auto* log = Platform::current().unifiedLog.get())
        log->write(UnifiedLogType::Error, QStringLiteral("com.harbex.Velmora"), QString(), message);
}

// --- Registration.

void MouseEventMonitor::afterTableChange() {
    start();
    scheduleDivertEvaluation();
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
    if (!registry_.insertComposed(id, std::move(handler), primaryEvent)) return false;
    afterTableChange();
    std::weak_ptr<MouseEventMonitor*> weak = self_;
    scheduler_.schedule(0, [weak] {
        if (auto self = weak.lock()) (*self)->refreshSmoothScrollActivation();
    });
    return true;
}

void MouseEventMonitor::removeHandler(const QUuid& id) {
    if (registry_.remove(id)) {
        std::weak_ptr<MouseEventMonitor*> weak = self_;
        scheduler_.schedule(0, [weak] {
            if (auto self = weak.lock()) (*self)->refreshSmoothScrollActivation();
        });
    }
    scheduleDivertEvaluation();
    publishInterceptedButtons();
}

void MouseEventMonitor::scheduleDivertEvaluation() {
    if (divertEvalScheduled_) return;
    divertEvalScheduled_ = true;
    std::weak_ptr<MouseEventMonitor*> weak = self_;
    scheduler_.schedule(0, [weak] {
        auto self = weak.lock();
        if (!self) return;
        (*self)->divertEvalScheduled_ = false;
        if ((*self)->hooks_.refreshDivertReaders) (*self)->hooks_.refreshDivertReaders();
    });
}

void MouseEventMonitor::refreshSmoothScrollActivation() {
    const bool run = hooks_.shouldRunSmoothScroll && hooks_.shouldRunSmoothScroll();
    const auto& action = run ? hooks_.startSmoothScroll : hooks_.stopSmoothScroll;
    if (action) action();
}

void MouseEventMonitor::addTestEventSubscriber(const QUuid& token) {
    testEventSubscriberTokens_.insert(token);
    publishInterceptedButtons();
}

void MouseEventMonitor::removeTestEventSubscriber(const QUuid& token) {
    testEventSubscriberTokens_.erase(token);
    publishInterceptedButtons();
}

} // namespace velmora
