#pragma once

#include "actions/MouseButtonConfig.h"
#include "actions/MouseTrigger.h"
#include "devices/MouseDevice.h"
#include "ui/mouse/ButtonConfigModel.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class ActionDispatcher;
class AppGestureOverrideStore;
class StoreContext;
class StoreQuery;

// One composed gesture as the Mouse page lists it; its id is the normalized trigger JSON.
struct ComposedBinding {
    QString id;
    std::int16_t heldButton = 0;
    ComposedPrimaryEvent primaryEvent;
    MouseAction action;
    bool isOverride = false;
};

// What one application changes on a mouse: its per-button overrides and the buttons it receives as
// they are.
struct AppOverrideState {
    std::map<std::int16_t, MouseButtonConfig> configs;
    std::set<std::int16_t> passthroughButtons;
};

// Between the Mouse page's state and the stored rows: loads a mouse's mappings into per-button
// configurations, and replaces a button's rows when the inspector saves, telling the running
// dispatcher about every row it adds or removes.
class MouseMappingStore {
public:
    MouseMappingStore(StoreContext& context, ActionDispatcher* dispatcher,
                      AppGestureOverrideStore& overrides);

    std::map<std::int16_t, MouseButtonConfig> loadButtonConfigs(const MouseDevice& device);
    std::vector<ComposedBinding> loadGlobalComposed(const MouseDevice& device);
    AppOverrideState loadAppOverrides(const MouseDevice& device, const QString& bundleID);

    // Replaces the button's stored global rows by the configuration's and saves once. A failed save
    // is rolled back, the dispatcher reloads the mouse from the store, and false is returned.
    bool persistButtonConfig(const MouseDevice& device, std::int16_t button, const QString& slot,
                             const MouseButtonConfig& config);
    // Writes (or, without an action, removes) one application's override of one gesture.
    bool saveAppGestureOverride(const MouseDevice& device, const QString& bundleID, std::int16_t button,
                                GestureType gesture, const MouseButtonConfig& config,
                                bool replacesModifierHold);
    bool removeAppGestureOverride(const MouseDevice& device, const QString& bundleID, std::int16_t button,
                                  GestureType gesture, const MouseButtonConfig& config);
    // Every global mouse mapping of the mouse, unregistered and deleted, then saved.
    bool clearAll(const MouseDevice& device);

    // Composed gestures: one application's, and the global ones written and removed as a whole.
    std::vector<ComposedBinding> loadAppComposed(const MouseDevice& device, const QString& bundleID);
    // Replaces the bindings keyed `replacedKeys` by one row of the trigger and saves; a failed save is
    // rolled back and the dispatcher reloads the mouse from the store.
    bool saveGlobalComposed(const MouseDevice& device, const std::vector<QString>& replacedKeys,
                            const MouseTrigger::Composed& trigger, const MouseAction& action,
                            const QString& name);
    bool deleteGlobalComposed(const MouseDevice& device, const QString& key);
    bool saveAppComposed(const MouseDevice& device, const QString& bundleID,
                         const MouseTrigger::Composed& trigger, const MouseAction& action);
    bool deleteAppComposed(const MouseDevice& device, const QString& bundleID, const QString& key);

    // The trigger a gesture of a button stands for; the wheel tilts (-2, -1) are horizontal scrolls.
    static MouseTrigger::GestureType trigger(GestureType gesture, std::int16_t button,
                                             const MouseButtonConfig& config);

    // Why the last read of the mouse's global rows (or, with the application, of the application's
    // rows) failed; nothing once a read succeeds. The loads above then give what was read: nothing.
    std::optional<QString> readFailure(bool withApplication) const;

private:
    struct StoredMapping;
    template <typename Row>
    std::vector<StoredMapping> loadRows(const StoreQuery& query, std::optional<QString>& failure);
    std::vector<StoredMapping> loadGlobalRows(const MouseDevice& device);
    std::vector<StoredMapping> loadAppRows(const MouseDevice& device, const QString& bundleID);
    static std::vector<ComposedBinding> composedOf(const std::vector<StoredMapping>& mappings,
                                                   bool isOverride);
    void deleteMappings(const MouseDevice& device, std::int16_t button, const QString& slot);
    void insertMapping(const MouseDevice& device, const MouseTrigger::GestureType& gesture,
                       const MouseAction& action, const QString& name);
    bool saveOrRollBack(const MouseDevice& device);
    bool writeOverride(const QString& deviceID, const QString& bundleID, const QString& triggerJSON,
                       const MouseAction& action);
    void removeGlobalComposed(const MouseDevice& device, const QString& key);

    StoreContext& context_;
    ActionDispatcher* dispatcher_;
    AppGestureOverrideStore& overrides_;
    std::optional<QString> globalFailure_;
    std::optional<QString> appFailure_;
};

} // namespace velmora
