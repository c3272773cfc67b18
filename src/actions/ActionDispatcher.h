#pragma once

#include "actions/ActionDispatcherHost.h"
#include "actions/ActionExecutable.h"
#include "actions/ActionFactory.h"
#include "actions/MouseTrigger.h"
#include "actions/TriggerDecoder.h"
#include "core/entities/ActionMapping.h"
#include "devices/MouseDevice.h"
#include "mouse_input/MouseHandlerRecords.h"
#include "mouse_input/TrackpadZoomTypes.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class AppGestureOverrideStore;
class HorizontalScrollTriggerTable;
class MasterSwitch;
class MemoryPressure;
class ModifierHoldController;
class MouseEventMonitor;
class NotificationCenter;
class ScrollWheelModeAction;
class StoreContext;

// The registry that binds stored mappings to live triggers and runs the bound action when one fires.
// Main thread only; handler closures hold it weakly.
class ActionDispatcher {
public:
    // Everything it works with; tests build one from their own parts.
    struct Environment {
        StoreContext* context = nullptr;
        AppGestureOverrideStore* overrideStore = nullptr;
        MouseEventMonitor* monitor = nullptr;
        HorizontalScrollTriggerTable* scrollHandlers = nullptr;
        ModifierHoldController* modifierHolds = nullptr;
        MasterSwitch* masterSwitch = nullptr;
        NotificationCenter* notifications = nullptr;
        // Where set, a load of many rows makes room in the heap before it binds them.
        MemoryPressure* memory = nullptr;
    };

    // An override chosen for the frontmost application.
    struct ResolvedOverride {
        std::shared_ptr<ActionExecutable> action;
        QString bundleID;
        QString actionType;
    };

    // Set apart so that a mapping without a device never collides with a device id such as "-".
    struct TriggerKey {
        QString triggerType;
        std::optional<QString> deviceID;
        QString triggerData; // exactly as stored
        // The trigger's text first: the keys of one load share their type and device, so a probe that
        // meets another key ends at the first comparison.
        bool operator==(const TriggerKey& other) const {
            return triggerData == other.triggerData && deviceID == other.deviceID &&
                   triggerType == other.triggerType;
        }
        bool operator<(const TriggerKey& other) const;
        friend std::size_t qHash(const TriggerKey& key, std::size_t seed = 0) {
            return qHashMulti(seed, key.triggerType, key.deviceID.has_value(),
                              key.deviceID.value_or(QString()), key.triggerData);
        }
    };

    static constexpr const char* stubLabel = "stub:app_override";

    ActionDispatcher(Environment environment, ActionDispatcherHost& host);
    ~ActionDispatcher();
    ActionDispatcher(const ActionDispatcher&) = delete;
    ActionDispatcher& operator=(const ActionDispatcher&) = delete;

    // The program's, built on first use over the shared store, overrides, monitor, holds and master
    // switch, and the host installed before; using it before the program installed its host is a
    // fatal error.
    static ActionDispatcher& shared();
    static void installSharedHost(ActionDispatcherHost& host);

    // --- Loading.
    // Rebuilds everything: connected mice, keyboard mappings, stubs; starts following override changes.
    void reloadAllMappings();
    // Whether a full rebuild has run: before it, a connected mouse's rows are left to that rebuild.
    bool hasLoadedAllMappings() const { return hasLoadedAll_; }
    // A mouse connected: loads its mappings (rows under either id move to the logical id), renews stubs.
    void loadMappings(const MouseDevice& device);
    // Rows under `candidateIDs` move to `deviceID`; rows under `sharedIDs` bind but stay as stored.
    void loadDeviceMappings(const QString& deviceID, const std::vector<QString>& candidateIDs,
                            const std::vector<QString>& sharedIDs = {});
    // A mouse went away: drops its mappings. Either of its ids may be given.
    void unregisterDeviceMappings(const QString& deviceID);
    void registerStubHandlers();
    void refreshStubHandlers();

    // --- Registration.
    // Whether the mapping was registered; a rejected one is logged and leaves nothing behind.
    // decoded: its trigger already read from the row (a large load reads them on another thread);
    // recent: the actions the load made so far, for a row that repeats one.
    bool registerMapping(const ActionMapping& mapping, const DecodedTrigger* decoded = nullptr,
                         RecentActions* recent = nullptr);
    void unregisterMapping(const ActionMapping& mapping);
    // One mapping holds a trigger: another of `candidates` on the trigger `former` left was set aside
    // while both had it, and is bound again now that it has the trigger to itself.
    void bindFormerSharers(const ActionMapping& former, const std::vector<ActionMapping>& candidates);
    void unregisterAllMappings();
    void registerMouseTrigger(const MouseTrigger& trigger, const QUuid& mappingID,
                              const std::optional<QString>& deviceID, bool isStub,
                              std::optional<TrackpadZoomDirection> zoomDirection,
                              std::optional<HorizontalScrollDirection> scrollDirection);
    void removeFromDeviceMappings(const QUuid& mappingID);
    static std::shared_ptr<Trigger> decodeTrigger(TriggerKind kind, const QString& json) {
        return velmora::decodeTrigger(kind, json);
    }
    // name|triggerType|deviceID with "unnamed", "unknown" and "-" for missing values.
    static QString debugLabel(const ActionMapping& mapping);

    // --- Execution.
    // Runs the mapping's action (or the frontmost application's override). Throws
    // ActionError::invalidAction for an unknown id or a hold run as one-shot, and rethrows what the
    // action throws; a switched-off master switch or an action that cannot run now returns normally.
    QCoro::Task<void> execute(QUuid mappingID);
    std::optional<ResolvedOverride> resolveOverride(const QUuid& mappingID) const;
    // Begins the mapping's modifier hold for a press; the end function, or nothing when refused.
    std::optional<ModifierHoldEnd> beginModifierHold(const QUuid& mappingID, const InputRoute& route);
    void postActionDidExecute(const QString& icon, const QString& title);

    // --- Inspection.
    bool isRegistered(const QUuid& mappingID) const { return mappings_.contains(mappingID); }
    std::size_t registrationCount() const { return std::size_t(mappings_.size()); }
    std::optional<QUuid> mappingID(const TriggerKey& key) const;
    std::optional<QString> label(const QUuid& mappingID) const;
    std::vector<QUuid> stubIDs() const;
    const std::map<QString, QSet<QUuid>>& deviceMappings() const { return deviceMappings_; }
    std::shared_ptr<const Trigger> trigger(const QUuid& mappingID) const;

private:
    // Everything kept per mapping, in one table: thousands of mappings are loaded at once.
    struct Registration {
        std::shared_ptr<Trigger> trigger;
        std::shared_ptr<ActionExecutable> action;
        TriggerKey key; // also the device id and trigger type of the debug label
        // The key of this mapping's application overrides: see overrideKey().
        mutable std::optional<QString> normalizedTriggerData;
        std::optional<QString> name; // for the debug label, built when asked for
        bool isStub = false;
    };
    // What execute() does after its synchronous checks.
    struct PreparedRun;

    // The key of a mapping's application overrides: its trigger text normalized at the first action
    // (a JSON parse no load needs), then kept; shares key.triggerData when equal.
    static const QString& overrideKey(const Registration& registration);

    static TriggerKey triggerKey(TriggerKind kind, const ActionMapping& mapping);
    static QString debugLabel(const Registration& registration);
    // Takes the id out of every table except deviceMappings, unbinding its trigger.
    void dropRegistration(const QUuid& mappingID);
    void unbindTrigger(const Trigger& trigger, const QUuid& mappingID);
    void bindTrigger(const Trigger& trigger, const ActionExecutable& action, const QUuid& mappingID,
                     const std::optional<QString>& deviceID);
    void replaceHolderOfKey(const TriggerKey& key, const QUuid& mappingID);
    HandlerExecute executor(const QUuid& mappingID) const;
    PreparedRun prepareRun(const QUuid& mappingID);
    void finishRun(const QUuid& mappingID, const ActionExecutable& action);
    void failRun(const QUuid& mappingID, const ActionExecutable& action, const QString& error);
    bool toggleWheelMode(const QUuid& mappingID, const ScrollWheelModeAction& action);
    QString resolveDeviceAlias(const QString& deviceID) const;
    void startObservingOverrides();
    void refreshSmoothScrollLater();
    void trace(const QString& message) const;
    // Expires with the dispatcher: answers that come back later (a wheel write) drop themselves.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    Environment env_;
    ActionDispatcherHost& host_;
    QHash<QUuid, Registration> mappings_;
    // Hashed: a load of thousands of ids into an ordered set spent its time comparing ids.
    std::map<QString, QSet<QUuid>> deviceMappings_;
    QHash<TriggerKey, QUuid> triggerKeyToID_;
    std::map<QString, QString> physicalToLogicalID_; // so a mouse can be unloaded by either id
    bool hasLoadedAll_ = false;
    bool smoothScrollRefreshPosted_ = false; // one refresh for a whole load of scroll gestures
    std::shared_ptr<ActionDispatcher*> self_;
};

// The stub's action: recognised so that an override can run; does nothing itself.
class NoOpAction final : public ActionExecutable {
public:
    static std::shared_ptr<NoOpAction> shared();
    QString displayName() const override { return {}; }
    QString icon() const override { return {}; }
    QCoro::Task<void> execute() const override;
    bool isValid() const override { return true; }
    QString toJSONString() const override { return QStringLiteral("{}"); }
    bool showsFeedback() const override { return false; }
};

} // namespace velmora
