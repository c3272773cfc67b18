#pragma once

#include "mouse_input/HorizontalScrollDirection.h"
#include "mouse_input/TrackpadZoomTypes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

namespace velmora {

// Per-application gesture overrides as the monitor asks for them; the registry's override store answers.
class AppOverrideLookup {
public:
    // What an override's action does to a composed wheel gesture.
    struct ComposedOutput {
        bool isSystemSetting = false; // the action is a system setting (only those can zoom or scroll)
        std::optional<TrackpadZoomDirection> zoomDirection;       // trackpadZoomIn / trackpadZoomOut
        std::optional<HorizontalScrollDirection> scrollDirection; // horizontalScrollLeft / Right
    };

    virtual ~AppOverrideLookup() = default;
    // The application passes this button of the device through untouched.
    virtual bool isPassthrough(const QString& deviceID, const QString& bundleID,
                               std::int16_t button) const = 0;
    // The application has an override of some gesture of this button on the device.
    virtual bool hasBaseOverride(const QString& deviceID, const QString& bundleID,
                                 std::int16_t button) const = 0;
    // The application has an override for exactly this trigger (normalized trigger JSON) on the device.
    virtual bool hasOverride(const QString& deviceID, const QString& bundleID,
                             const QString& triggerData) const = 0;
    // The override's action for this trigger; nothing when there is no override or its action cannot be
    // built.
    virtual std::optional<ComposedOutput> composedOutput(const QString& deviceID, const QString& bundleID,
                                                         const QString& triggerData) const = 0;
};

// Gaming mice in host mode: their tilt buttons become horizontal pans, and buttons the layout marks
// silent are kept from the system while unbound. The HID++ gaming-mouse adapter implements it.
class GamingButtonAdapter {
public:
    virtual ~GamingButtonAdapter() = default;
    // True when the adapter took the down/up (the monitor swallows it).
    virtual bool handleButton(std::int16_t button, const QString& deviceID, bool isDown) = 0;
    virtual bool isSilentButton(std::int16_t button, const QString& deviceID) const = 0;
    // Every button any connected gaming mouse may claim, so that grab-based taps see them.
    virtual std::set<std::int16_t> claimedButtons() const = 0;
    // Stops every repeating pan.
    virtual void stopAll() = 0;
};

// Calls into subsystems that are not the monitor's; each may be left empty (it then does nothing,
// or answers as stated).
struct MouseEventMonitorHooks {
    // The frontmost application's bundle identifier as the coordinator records it; empty = none known.
    std::function<std::optional<QString>()> frontmostBundleID;
    // Accessibility trust; empty = ask the platform's permissions.
    std::function<bool()> isAccessibilityTrusted;
    // Recomputes which HID++ buttons of each connected mouse are diverted (the device manager).
    std::function<void()> refreshDivertReaders;
    // Smooth scrolling: whether it should run now, and its start and stop.
    std::function<bool()> shouldRunSmoothScroll;
    std::function<void()> startSmoothScroll;
    std::function<void()> stopSmoothScroll;
};

} // namespace velmora
