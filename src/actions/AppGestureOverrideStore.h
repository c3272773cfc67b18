#pragma once

#include "core/StoreChangeObserver.h"
#include "mouse_input/MouseEventMonitorHooks.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace velmora {

class StoreContext;
enum class SystemSettingType;

// The zoom and sideways-scroll outputs of the system actions that drive them; nothing for the others.
std::optional<TrackpadZoomDirection> zoomDirection(SystemSettingType type);
std::optional<HorizontalScrollDirection> scrollDirection(SystemSettingType type);

// The cached action of one per-application override.
struct AppGestureOverrideEntry {
    QString actionType;
    QString actionData;
    bool operator==(const AppGestureOverrideEntry&) const = default;
};

// Per-application gesture overrides and passthrough buttons, served from memory. The caches are
// rebuilt as a whole by load(); writes only save, and the change observer reloads. Answers the mouse
// event monitor's per-application questions. Main thread only.
class AppGestureOverrideStore final : public AppOverrideLookup {
public:
    static constexpr const char* passthroughActionType = "passthrough";

    // One application of one mouse.
    struct AppKey {
        QString deviceID;
        QString bundleID;
        bool operator==(const AppKey&) const = default;
        bool operator<(const AppKey& o) const {
            return std::tie(deviceID, bundleID) < std::tie(o.deviceID, o.bundleID);
        }
    };
    // One gesture of one application of one mouse; the trigger text is normalized.
    struct OverrideKey {
        QString deviceID;
        QString bundleID;
        QString triggerData;
        bool operator==(const OverrideKey&) const = default;
        bool operator<(const OverrideKey& o) const {
            return std::tie(deviceID, bundleID, triggerData) <
                   std::tie(o.deviceID, o.bundleID, o.triggerData);
        }
    };
    struct DeviceTrigger {
        QString deviceID;
        QString triggerData;
        bool operator==(const DeviceTrigger&) const = default;
    };

    explicit AppGestureOverrideStore(StoreContext& context);
    // On the view context of the shared persistence controller.
    static AppGestureOverrideStore& shared();

    void load();

    std::optional<AppGestureOverrideEntry> override(const QString& deviceID, const QString& bundleID,
                                                    const QString& normalizedTriggerData) const;
    bool isPassthrough(const QString& deviceID, const QString& bundleID, std::int16_t button) const override;
    bool hasOverride(const QString& deviceID, const QString& bundleID, std::int16_t button) const;
    bool hasBaseOverride(const QString& deviceID, const QString& bundleID,
                         std::int16_t button) const override;
    std::set<std::int16_t> buttonsWithBaseOverrides() const override;
    // An action override exists for exactly this normalized trigger.
    bool hasOverride(const QString& deviceID, const QString& bundleID,
                     const QString& triggerData) const override;
    // What the override's action does to a composed wheel gesture; nothing when it gives no action.
    std::optional<ComposedOutput> composedOutput(const QString& deviceID, const QString& bundleID,
                                                 const QString& triggerData) const override;
    std::set<std::int16_t> passthroughButtons(const QString& deviceID, const QString& bundleID) const;
    // (device, trigger) of every cached action override, for the stubs of gestures no mapping covers.
    std::vector<DeviceTrigger> appOnlyOverrides() const;

    void setPassthrough(const QString& deviceID, const QString& bundleID, std::int16_t button);
    void removePassthrough(const QString& deviceID, const QString& bundleID, std::int16_t button);
    void discardPassthrough(const QString& deviceID, const QString& bundleID, std::int16_t button);
    // Deletes the application's action overrides of the same gesture (any swipe mode).
    void removeOverride(const QString& deviceID, const QString& bundleID, const QString& triggerData);
    // Deletes the application's action overrides that use the button; does not save.
    void removeOverrides(const QString& deviceID, const QString& bundleID, std::int16_t button,
                         bool baseOnly);
    void removeAll(const QString& deviceID);
    std::optional<AppGestureOverride> fetchRecord(const QString& deviceID, const QString& bundleID,
                                                  const QString& triggerData);
    bool saveIfNeeded();

    // Sorted keys, no whitespace; the input unchanged when it is not a JSON object or array.
    static QString normalizedTriggerData(const QString& triggerData);
    static std::optional<std::int16_t> button(const std::optional<QString>& triggerData);
    // The gesture a mouse trigger names, without its swipe mode; nothing for other texts.
    static std::optional<QString> gestureSlotKey(const QString& triggerData);
    // {"button":n}
    static QString passthroughTriggerData(std::int16_t button);

    StoreContext& context() { return context_; }
    StoreChangeObserver& changeObserver() { return changeObserver_; }

private:
    std::vector<AppGestureOverride> fetchApplicationRows(const QString& deviceID, const QString& bundleID);
    bool contains(const std::map<AppKey, std::set<std::int16_t>>& cache, const QString& deviceID,
                  const QString& bundleID, std::int16_t button) const;
    void deleteRow(const AppGestureOverride& row);

    StoreContext& context_;
    std::map<OverrideKey, AppGestureOverrideEntry> cache_;
    std::map<AppKey, std::set<std::int16_t>> passthroughCache_;
    std::map<AppKey, std::set<std::int16_t>> overrideButtonCache_;
    std::map<AppKey, std::set<std::int16_t>> baseOverrideButtonCache_;
    StoreChangeObserver changeObserver_;
};

} // namespace velmora
