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
    // Every button with such an override or passed through, in any application on any device: the event tap
    // must ask about each press of these, since the answer depends on the device and the frontmost
    // application.
    virtual std::set<std::int16_t> buttonsWithBaseOverrides() const = 0;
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

// The frontmost application as the coordinator records it.
class FrontmostApplication {
public:
    virtual ~FrontmostApplication() = default;
    // Its bundle identifier; nothing (or empty) when none is known.
    virtual std::optional<QString> bundleID() const = 0;
};

// The HID++ button diversion of the connected mice (the device runtime); the monitor asks for one
// re-evaluation whenever its tables change.
class ButtonDiversion {
public:
    virtual ~ButtonDiversion() = default;
    // Recomputes which HID++ buttons of each connected mouse are diverted.
    virtual void refreshDivertReaders() = 0;
};

// Smooth scrolling, switched when composed wheel mappings come and go.
class SmoothScrollActivation {
public:
    virtual ~SmoothScrollActivation() = default;
    virtual bool shouldRun() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// The Accessibility permission as the program last read it (read again when the system says it may
// have changed), so starting the taps costs no platform query.
class AccessibilityState {
public:
    virtual ~AccessibilityState() = default;
    virtual bool isGranted() const = 0;
};

// Test seams of a monitor; each may be left empty (it then answers as stated).
struct MouseEventMonitorHooks {
    // Accessibility trust; empty = ask the platform's permissions.
    std::function<bool()> isAccessibilityTrusted;
};

} // namespace velmora
