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

// Stands in until the synthesized trackpad zoom is wired: a zoom never begins.
class UnavailableZoomTransport final : public ComposedZoomTransport {
public:
    TrackpadZoomBeginOutcome begin(double, const std::optional<QString>&) override {
        return TrackpadZoomBeginOutcome::failedBeforeAnyFrame;
    }
    bool change(TrackpadZoomDirection, double) override { return false; }
    bool end() override { return true; }
    bool cancel() override { return true; }
};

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
      normalizer_(*env.clock),
      ownZoomTransport_(env.zoomTransport ? nullptr : std::make_unique<UnavailableZoomTransport>()),
      composedOutput_(env.zoomTransport ? *env.zoomTransport : *ownZoomTransport_),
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
    composedSessions_.setInvariantViolationReporter([weak](const QString& message) {
        if (weak.expired() || !SettingsStore::isSessionDiagnosticsEnabled()) return;
        AppLog::shared().trace(QStringLiteral("Monitor"),
                               QStringLiteral("composed_invariant_violation ") + message);
    });
}

MouseEventMonitor::~MouseEventMonitor() {
    self_.reset();
}

MouseEventMonitor& MouseEventMonitor::shared() {
    static MouseEventMonitor monitor;
    return monitor;
}

void MouseEventMonitor::setZoomTransport(ComposedZoomTransport* transport) {
    if (!transport) {
        if (!ownZoomTransport_) ownZoomTransport_ = std::make_unique<UnavailableZoomTransport>();
        transport = ownZoomTransport_.get();
    }
    composedOutput_.setTransport(*transport);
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
    handlers_.insertOrReplace(id, std::move(handler));
    afterTableChange();
}

void MouseEventMonitor::registerSwipeHandler(const QUuid& id, SwipeHandler handler) {
    swipeHandlers_.insertOrReplace(id, std::move(handler));
    afterTableChange();
}

void MouseEventMonitor::registerLongPressHandler(const QUuid& id, LongPressHandler handler) {
    longPressHandlers_.insertOrReplace(id, std::move(handler));
    afterTableChange();
}

void MouseEventMonitor::registerModifierHoldHandler(const QUuid& id, ModifierHoldHandler handler) {
    modifierHoldHandlers_.insertOrReplace(id, std::move(handler));
    afterTableChange();
}

bool MouseEventMonitor::registerComposedHandler(const QUuid& id, ComposedHandler handler,
                                                ComposedPrimaryEvent primaryEvent) {
    if (!ComposedMappingIndex::isValidComposition(handler.heldButton, primaryEvent)) return false;
    auto& index = composedSessions_.index();
    index.remove(id); // a re-registration replaces, never lists the id twice
    index.insert({id, handler.heldButton, primaryEvent, handler.deviceID});
    composedHandlers_.insertOrReplace(id, std::move(handler));
    afterTableChange();
    std::weak_ptr<MouseEventMonitor*> weak = self_;
    scheduler_.schedule(0, [weak] {
        if (auto self = weak.lock()) (*self)->refreshSmoothScrollActivation();
    });
    return true;
}

void MouseEventMonitor::removeHandler(const QUuid& id) {
    handlers_.remove(id);
    swipeHandlers_.remove(id);
    longPressHandlers_.remove(id);
    modifierHoldHandlers_.remove(id);
    if (composedHandlers_.remove(id)) {
        composedSessions_.index().remove(id);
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

// --- Queries.

bool MouseEventMonitor::hasAnyHandler() const {
    return !handlers_.empty() || !swipeHandlers_.empty() || !longPressHandlers_.empty() ||
           !modifierHoldHandlers_.empty() || !composedHandlers_.empty();
}

namespace {

bool routingMatches(const HandlerRoutingScope& routing, const QString& deviceID) {
    return routing.isAny() || *routing.deviceID == deviceID;
}

template <typename Table>
bool tableHasButton(const Table& table, std::int16_t button, const QString& deviceID) {
    for (const auto& [id, record] : table)
        if (record.button == button && routingMatches(record.routing, deviceID)) return true;
    return false;
}

} // namespace

bool MouseEventMonitor::hasHandler(std::int16_t button, const QString& deviceID) const {
    if (tableHasButton(handlers_, button, deviceID) || tableHasButton(swipeHandlers_, button, deviceID) ||
        tableHasButton(longPressHandlers_, button, deviceID) ||
        tableHasButton(modifierHoldHandlers_, button, deviceID))
        return true;
    for (const auto& [id, record] : composedHandlers_) {
        if (!composedHandlerApplies(id, deviceID)) continue;
        if (record.heldButton == button) return true;
        const auto* entry = composedSessions_.index().entry(id);
        if (entry && entry->primaryEvent == ComposedPrimaryEvent::buttonClick(button)) return true;
    }
    return false;
}

bool MouseEventMonitor::hasMappedHandler(std::int16_t button, const QString& deviceID) const {
    if (resolveRoute(button, 0, deviceID, false, false).shouldIntercept) return true;
    for (const auto& id : composedSessions_.index().mappingIDs(button, deviceID))
        if (composedHandlerApplies(id, deviceID)) return true;
    for (const auto& [id, record] : composedHandlers_) {
        const auto* entry = composedSessions_.index().entry(id);
        if (entry && entry->primaryEvent == ComposedPrimaryEvent::buttonClick(button) &&
            composedHandlerApplies(id, deviceID))
            return true;
    }
    return false;
}

bool MouseEventMonitor::composedHandlerApplies(const QUuid& id,
                                               const std::optional<QString>& deviceID) const {
    if (!masterSwitchOn()) return false;
    const auto* handler = composedHandlers_.find(id);
    if (!handler) return false;
    if (handler->deviceID && handler->deviceID != deviceID) return false;
    const auto bundleID = frontmostBundleID();
    if (!bundleID) return !handler->isStub;
    const QString device = deviceID.value_or(QString());
    if (overrides_ && overrides_->isPassthrough(device, *bundleID, handler->heldButton)) return false;
    if (!handler->isStub) return true;
    return overrides_ && overrides_->hasOverride(device, *bundleID, handler->triggerData);
}

} // namespace velmora
