#pragma once

#include "mouse_input/ComposedMappingIndex.h"
#include "mouse_input/HandlerLookupIndex.h"
#include "mouse_input/MouseEventMonitorHooks.h"
#include "mouse_input/MouseHandlerRecords.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace velmora {

// What route resolution reads besides the tables; asked at the moment of each question.
class HandlerRouteContext {
public:
    virtual ~HandlerRouteContext() = default;
    virtual bool masterSwitchOn() const = 0;
    // Nothing when no frontmost application is known.
    virtual std::optional<QString> frontmostBundleID() const = 0;
    // Null: no application has overrides.
    virtual const AppOverrideLookup* appOverrides() const = 0;
};

// The mouse handler tables by mapping id (the composed index kept in step with the composed table) and
// the answers they give: which handler takes a gesture, and whether a press is the program's at all.
class MouseHandlerRegistry {
public:
    // The answer at button down: is this press the program's, and what does it do with it.
    enum class RouteDecision { disabled, click, swipe, longPress, appOverride, miss, passthrough };
    struct RouteResolution {
        RouteDecision decision = RouteDecision::miss;
        std::optional<QString> passthroughBundleID; // only for passthrough
        bool isHandled = false;
        bool shouldExecuteActions = false;
        bool shouldIntercept = false;
    };

    explicit MouseHandlerRegistry(const HandlerRouteContext& context) : context_(context) {}
    MouseHandlerRegistry(const MouseHandlerRegistry&) = delete;
    MouseHandlerRegistry& operator=(const MouseHandlerRegistry&) = delete;

    // Each stores the record under the mapping id, replacing that table's earlier record of the id.
    void insertClick(const QUuid& id, MouseClickHandler handler);
    void insertSwipe(const QUuid& id, MouseSwipeHandler handler);
    void insertLongPress(const QUuid& id, MouseLongPressHandler handler);
    void insertModifierHold(const QUuid& id, MouseModifierHoldHandler handler);
    // Also indexes it. False, and nothing stored, for an invalid composition (negative held button,
    // click of the held button itself).
    bool insertComposed(const QUuid& id, MouseComposedHandler handler, ComposedPrimaryEvent primaryEvent);
    // Removes the id from every table; true when it was a composed mapping.
    bool remove(const QUuid& id);
    // Room for `more` click handlers, made before a load of many: the tables grow once, not by doubling.
    void reserveClicks(std::size_t more);
    // Every table gives back the spare room its growth left.
    void shrinkToFit();

    const HandlerTable<MouseClickHandler>& clicks() const { return clicks_; }
    const HandlerTable<MouseSwipeHandler>& swipes() const { return swipes_; }
    const HandlerTable<MouseLongPressHandler>& longPresses() const { return longPresses_; }
    const HandlerTable<MouseModifierHoldHandler>& modifierHolds() const { return modifierHolds_; }
    const HandlerTable<MouseComposedHandler>& composed() const { return composed_; }
    const ComposedMappingIndex& composedIndex() const { return composedIndex_; }

    bool isEmpty() const;
    // Any handler (stubs included) of the button for this device, or an applicable composed mapping that
    // holds or clicks it.
    bool hasHandler(std::int16_t button, const QString& deviceID) const;
    // Whether a press of the button on the device would be taken for a mapping.
    bool hasMappedHandler(std::int16_t button, const QString& deviceID) const;
    // Master switch on, handler present and in scope, held button not passed through by the frontmost
    // application, a stub only with that application's override.
    bool composedApplies(const QUuid& id, const std::optional<QString>& deviceID) const;
    // observe: whether the gesture test watches (then every press is handled, if only to be shown).
    RouteResolution resolveRoute(std::int16_t button, std::uint32_t modifiers,
                                 const std::optional<QString>& deviceID, bool observe) const;

    // The handler that takes a recognised gesture (stubs included): device-bound first, then any-device;
    // without a device, the only candidate there is.
    const MouseClickHandler* click(std::int16_t button, std::uint32_t modifiers, std::int16_t clickCount,
                                   const std::optional<QString>& deviceID) const;
    const MouseSwipeHandler* swipe(std::int16_t button, SwipeDirection direction,
                                   const std::optional<QString>& deviceID) const;
    const MouseLongPressHandler* longPress(std::int16_t button, const std::optional<QString>& deviceID) const;
    const MouseModifierHoldHandler* modifierHold(std::int16_t button,
                                                 const std::optional<QString>& deviceID) const;

private:
    // Stores the record in the id's earlier place, or last for a new id, and keeps the indexes in step.
    template <typename Record>
    void insertRecord(HandlerTable<Record>& table, const QUuid& id, Record handler);
    // position: the record's in its table; last: a new id, registered after every other.
    void index(const QUuid& id, const MouseClickHandler& handler, std::size_t position, bool last);
    void index(const QUuid& id, const MouseSwipeHandler& handler, std::size_t position, bool last);
    void index(const QUuid& id, const MouseLongPressHandler& handler, std::size_t position, bool last);
    void index(const QUuid& id, const MouseModifierHoldHandler& handler, std::size_t position, bool last);
    void unindex(const QUuid& id, const MouseClickHandler& handler, std::size_t position);
    void unindex(const QUuid& id, const MouseSwipeHandler& handler, std::size_t position);
    void unindex(const QUuid& id, const MouseLongPressHandler& handler, std::size_t position);
    void unindex(const QUuid& id, const MouseModifierHoldHandler& handler, std::size_t position);
    // Brings the handler's press entry in step as its id joins or leaves the click index; the id is
    // still in the click table at `position` either way.
    void refreshClickPress(const MouseClickHandler& handler, std::size_t position, bool adding);
    std::uint32_t firstClickPosition(std::uint64_t clickKey, const HandlerRoutingScope& routing) const;
    std::uint32_t internDevice(const HandlerRoutingScope& routing);
    // The press table, rebuilt first when closing the click table's gaps moved its records.
    const ClickPressTable& clickPresses() const;
    // device: its slot, none for a press without a device or of a device no handler is bound to.
    bool clickRouted(std::int16_t button, std::uint32_t modifiers, std::optional<std::uint32_t> device) const;

    const HandlerRouteContext& context_;
    HandlerTable<MouseClickHandler> clicks_;
    HandlerTable<MouseSwipeHandler> swipes_;
    HandlerTable<MouseLongPressHandler> longPresses_;
    HandlerTable<MouseModifierHoldHandler> modifierHolds_;
    HandlerTable<MouseComposedHandler> composed_;
    ComposedMappingIndex composedIndex_;
    // Kept in step with the tables, so a press never walks them. Candidates by what the lookup
    // compares (stubs included):
    HandlerIDIndex clickIDs_;        // button, modifiers, click count
    HandlerIDIndex swipeIDs_;        // button, direction
    HandlerIDIndex longPressIDs_;    // button
    HandlerIDIndex modifierHoldIDs_; // button
    // Click presses by button and modifiers, per device slot; its positions are those of the click
    // table's layout `pressLayout_`. Rebuilt on a look-up after the layout moved, hence mutable.
    mutable ClickPressTable clickPresses_;
    mutable std::uint64_t pressLayout_ = 0;
    DeviceSlots deviceSlots_; // never forgets a device: its slot may still be in the press table
    // What route resolution asks, stubs left out, per scope:
    HandlerScopeCounts swipeRoutes_;     // button
    HandlerScopeCounts longPressRoutes_; // button
    // Any record of the four plain tables, stubs included, by button and scope.
    HandlerScopeCounts buttons_;
};

} // namespace velmora
