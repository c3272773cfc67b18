/*
 * Stores the handlers by mapping id and answers which one a button press means and whether the
 * press should be intercepted. Each table has side indexes derived from its records: ids by lookup
 * key, counts by button and device, and for clicks a press table holding positions in clicks_.
 * Registration and removal must keep these in step, so a record is unindexed while its old values
 * are still readable. Removals leave gaps in a table, and closing them changes its layout number,
 * on which the press table is rebuilt at the next query or shrinkToFit.
 */
#include "mouse_input/MouseHandlerRegistry.h"

#include <algorithm>

namespace velmora {

namespace {

// Lookup keys: the button in the low 16 bits, what else the lookup compares above it.
std::uint64_t registryButtonKey(std::int16_t button) {
    // The cast to 16 unsigned bits stops a negative button from spreading its sign: -1 becomes
    // 0xFFFF and leaves the bits above free for the other parts.
    return std::uint16_t(button);
}

std::uint64_t registryClickKey(std::int16_t button, std::uint32_t modifiers, std::int16_t clickCount) {
    // Button 3 with modifiers 0x100 and click count 2 gives 3, 2 << 16 and 0x100 << 32, together
    // 0x10000020003. The parts cannot overlap, so different clicks have different keys.
    return registryButtonKey(button) | std::uint64_t(std::uint16_t(clickCount)) << 16 |
           std::uint64_t(modifiers) << 32;
}

// Route resolution does not compare the click count.
std::uint64_t registryClickRouteKey(std::int16_t button, std::uint32_t modifiers) {
    return registryButtonKey(button) | std::uint64_t(modifiers) << 32;
}

std::uint64_t registrySwipeKey(std::int16_t button, SwipeDirection direction) {
    // The added 1 makes a direction of value 0 show above the button bits, so a swipe key differs
    // from the plain button key.
    return registryButtonKey(button) | std::uint64_t(static_cast<unsigned>(direction) + 1) << 16;
}

template <typename Table> auto registryOrder(const Table& table) {
    // Holds the table by reference, so the comparison must not outlive it. Both ids must be live,
    // since position gives 0 for an unknown id.
    return [&table](const QUuid& a, const QUuid& b) { return table.position(a) < table.position(b); };
}

// A new id stands last in registration order; a replaced one keeps its earlier place among the others.
template <typename Table>
void registryIndexID(HandlerIDIndex& ids, std::uint64_t key, const QUuid& id, const Table& table, bool last) {
    // The id must already have its place in the table, because the ordered insert compares
    // positions. Appending skips that comparison, which matters when thousands of new records are
    // loaded.
    if (last)
        ids.append(key, id);
    else
        ids.insert(key, id, registryOrder(table));
}

// The routed selection over one key's ids, in registration order: device-bound first, then
// any-device; with no device, the only candidate there is.
template <typename Table>
auto registrySelect(const Table& table, const HandlerIDIndex::IDs& ids,
                    const std::optional<QString>& deviceID) -> decltype(table.find(QUuid())) {
    decltype(table.find(QUuid())) deviceHit = nullptr, anyHit = nullptr;
    for (const QUuid& id : ids) {
        const auto* record = table.find(id);
        if (!record) continue;
        // Without the deviceID test, an absent device would equal the absent device of an
        // any-device record and count as a bound hit. The first hit is kept, so the earlier
        // registration wins.
        if (!deviceHit && deviceID && record->routing.deviceID == deviceID) deviceHit = record;
        if (!anyHit && record->routing.isAny()) anyHit = record;
    }
    if (deviceHit) return deviceHit;
    if (anyHit) return anyHit;
    // With no device known, a handler bound to one mouse is used if it is the only id under the
    // key. With two bound handlers the choice would be arbitrary, so there is none.
    return (!deviceID && ids.size() == 1) ? table.find(ids.front()) : nullptr;
}

} // namespace

// --- Registration.

template <typename Record>
void MouseHandlerRegistry::insertRecord(HandlerTable<Record>& table, const QUuid& id, Record handler) {
    // The place is made first, because the indexes compare and store positions. On a replacement
    // the old record is unindexed before it is overwritten, since its index keys are computed from
    // its button and other fields. Moving a mapping from button 3 to button 4 thus clears the
    // entries for 3 and then adds those for 4, at the same position.
    const auto [position, added] = table.place(id);
    Record& record = table.recordAt(position);
    if (!added) unindex(id, record, position);
    record = std::move(handler);
    index(id, record, position, added);
}

void MouseHandlerRegistry::insertClick(const QUuid& id, MouseClickHandler handler) {
    insertRecord(clicks_, id, std::move(handler));
}

void MouseHandlerRegistry::insertSwipe(const QUuid& id, MouseSwipeHandler handler) {
    insertRecord(swipes_, id, std::move(handler));
}

void MouseHandlerRegistry::insertLongPress(const QUuid& id, MouseLongPressHandler handler) {
    insertRecord(longPresses_, id, std::move(handler));
}

void MouseHandlerRegistry::insertModifierHold(const QUuid& id, MouseModifierHoldHandler handler) {
    insertRecord(modifierHolds_, id, std::move(handler));
}

// Adds a click to the id index, the press table and the button counts. The matching unindex must
// undo exactly these, with the same record values.
void MouseHandlerRegistry::index(const QUuid& id, const MouseClickHandler& h, std::size_t position,
                                 bool last) {
    registryIndexID(clickIDs_, registryClickKey(h.button, h.modifiers, h.clickCount), id, clicks_, last);
    refreshClickPress(h, position, true);
    buttons_.add(registryButtonKey(h.button), internDevice(h.routing));
}

void MouseHandlerRegistry::unindex(const QUuid& id, const MouseClickHandler& h, std::size_t position) {
    // The id has to leave this list before the press table is refreshed: firstClickPosition
    // searches the list and would otherwise find the leaving record again.
    clickIDs_.remove(registryClickKey(h.button, h.modifiers, h.clickCount), id);
    refreshClickPress(h, position, false);
    buttons_.remove(registryButtonKey(h.button), internDevice(h.routing));
}

std::uint32_t MouseHandlerRegistry::internDevice(const HandlerRoutingScope& routing) {
    // Slot 0 stands for any device throughout the indexes, so the slots of real devices must
    // differ from it.
    return routing.isAny() ? 0 : deviceSlots_.intern(*routing.deviceID);
}

std::uint32_t MouseHandlerRegistry::firstClickPosition(std::uint64_t clickKey,
                                                       const HandlerRoutingScope& routing) const {
    // The ids stand in registration order, so the first with the same routing is also the one at
    // the lowest position.
    for (const QUuid& id : clickIDs_.ids(clickKey))
        if (const auto* record = clicks_.find(id); record && record->routing == routing)
            return std::uint32_t(clicks_.position(id));
    return ClickPressEntry::none;
}

void MouseHandlerRegistry::refreshClickPress(const MouseClickHandler& h, std::size_t at, bool adding) {
    // Interned before the early return below, because a rebuild in clickPresses dereferences the
    // slot of every bound device without checking it.
    const std::uint32_t device = internDevice(h.routing);
    if (pressLayout_ != clicks_.layout()) return; // the next look-up rebuilds the whole table
    const std::uint64_t key = registryClickRouteKey(h.button, h.modifiers);
    ClickPressEntry& entry = clickPresses_.findOrInsert(key, device);
    // Stubs are left out of the route count, so they do not cause a press to be intercepted. They
    // still take part in the positions below, so click can return one.
    if (!h.isStub) entry.routes = adding ? entry.routes + 1 : entry.routes - 1;
    // The table has fields for single and double clicks only. Other click counts are found through
    // clickIDs_.
    std::uint32_t* first = h.clickCount == 1 ? &entry.single : h.clickCount == 2 ? &entry.double_ : nullptr;
    if (first) {
        // Positions follow registration order: the first handler is the one at the lowest position.
        const auto position = std::uint32_t(at);
        if (adding)
            *first = std::min(*first, position);
        else if (*first == position)
            *first = firstClickPosition(registryClickKey(h.button, h.modifiers, h.clickCount), h.routing);
    }
    // An entry may go only when routes and both positions are spent. The reference above is dead
    // after this.
    if (entry.isEmpty()) clickPresses_.erase(key, device);
}

const ClickPressTable& MouseHandlerRegistry::clickPresses() const {
    // A mere removal leaves the layout unchanged: the remaining positions still hold and
    // refreshClickPress has already taken the record out. Only closed gaps make the stored
    // positions wrong.
    if (pressLayout_ == clicks_.layout()) return clickPresses_;
    clickPresses_.clear();
    std::uint32_t position = 0;
    for (const auto& [id, h] : clicks_) { // the walk closes the gaps: positions count from the start
        const std::uint32_t device = h.routing.isAny() ? 0 : *deviceSlots_.find(*h.routing.deviceID);
        ClickPressEntry& entry =
            clickPresses_.findOrInsert(registryClickRouteKey(h.button, h.modifiers), device);
        if (!h.isStub) ++entry.routes;
        // The walk follows registration order, so the first position met is the right one and
        // later handlers with the same click and device must not overwrite it.
        if (h.clickCount == 1 && entry.single == ClickPressEntry::none) entry.single = position;
        if (h.clickCount == 2 && entry.double_ == ClickPressEntry::none) entry.double_ = position;
        ++position;
    }
    // Read after the walk, because starting the walk may itself close gaps and raise the number. A
    // value taken before would make the table look outdated at once.
    pressLayout_ = clicks_.layout();
    return clickPresses_;
}

bool MouseHandlerRegistry::clickRouted(std::int16_t button, std::uint32_t modifiers,
                                       std::optional<std::uint32_t> device) const {
    const ClickPressTable& presses = clickPresses();
    const std::uint64_t key = registryClickRouteKey(button, modifiers);
    // An entry can exist with no routes when only stubs or nothing but positions are left in it,
    // so finding it is not enough. An any-device handler settles the answer even for an unknown
    // device.
    if (const auto* any = presses.find(key, 0); any && any->routes > 0) return true;
    const auto* bound = device ? presses.find(key, *device) : nullptr;
    return bound && bound->routes > 0;
}

// Stubs count in buttons_ but not in swipeRoutes_. Thus hasHandler knows the button, while
// resolveRoute does not report a swipe for it.
void MouseHandlerRegistry::index(const QUuid& id, const MouseSwipeHandler& h, std::size_t, bool last) {
    const std::uint32_t device = internDevice(h.routing);
    registryIndexID(swipeIDs_, registrySwipeKey(h.button, h.direction), id, swipes_, last);
    if (!h.isStub) swipeRoutes_.add(registryButtonKey(h.button), device);
    buttons_.add(registryButtonKey(h.button), device);
}

// Takes the record as it was indexed. If isStub or the routing had changed in between, the counts
// would be lowered for the wrong entry.
void MouseHandlerRegistry::unindex(const QUuid& id, const MouseSwipeHandler& h, std::size_t) {
    const std::uint32_t device = internDevice(h.routing);
    swipeIDs_.remove(registrySwipeKey(h.button, h.direction), id);
    if (!h.isStub) swipeRoutes_.remove(registryButtonKey(h.button), device);
    buttons_.remove(registryButtonKey(h.button), device);
}

// The button alone is the key, for a long press has neither modifiers nor direction to tell apart.
// Stubs are kept out of the route counts as for swipes.
void MouseHandlerRegistry::index(const QUuid& id, const MouseLongPressHandler& h, std::size_t, bool last) {
    const std::uint32_t device = internDevice(h.routing);
    registryIndexID(longPressIDs_, registryButtonKey(h.button), id, longPresses_, last);
    if (!h.isStub) longPressRoutes_.add(registryButtonKey(h.button), device);
    buttons_.add(registryButtonKey(h.button), device);
}

void MouseHandlerRegistry::unindex(const QUuid& id, const MouseLongPressHandler& h, std::size_t) {
    const std::uint32_t device = internDevice(h.routing);
    longPressIDs_.remove(registryButtonKey(h.button), id);
    if (!h.isStub) longPressRoutes_.remove(registryButtonKey(h.button), device);
    buttons_.remove(registryButtonKey(h.button), device);
}

// Holds have no route counts, so resolveRoute never chooses a route because of one. Only buttons_
// shows that the button is in use.
void MouseHandlerRegistry::index(const QUuid& id, const MouseModifierHoldHandler& h, std::size_t, bool last) {
    registryIndexID(modifierHoldIDs_, registryButtonKey(h.button), id, modifierHolds_, last);
    buttons_.add(registryButtonKey(h.button), internDevice(h.routing));
}

void MouseHandlerRegistry::unindex(const QUuid& id, const MouseModifierHoldHandler& h, std::size_t) {
    modifierHoldIDs_.remove(registryButtonKey(h.button), id);
    buttons_.remove(registryButtonKey(h.button), internDevice(h.routing));
}

bool MouseHandlerRegistry::insertComposed(const QUuid& id, MouseComposedHandler handler,
                                          ComposedPrimaryEvent primaryEvent) {
    // Refused before anything is touched, so an earlier registration under the same id stays as it
    // was.
    if (!ComposedMappingIndex::isValidComposition(handler.heldButton, primaryEvent)) return false;
    composedIndex_.remove(id); // a re-registration replaces, never lists the id twice
    composedIndex_.insert({id, handler.heldButton, primaryEvent, handler.deviceID});
    composed_.insertOrReplace(id, std::move(handler));
    return true;
}

void MouseHandlerRegistry::reserveClicks(std::size_t more) {
    clicks_.reserve(more);
    clickIDs_.reserve(qsizetype(more));
    // An outdated press table is cleared and refilled at the next look-up, so room is made only in
    // a current one.
    if (pressLayout_ == clicks_.layout()) clickPresses_.reserve(more);
}

void MouseHandlerRegistry::shrinkToFit() {
    clicks_.shrinkToFit();
    swipes_.shrinkToFit();
    longPresses_.shrinkToFit();
    modifierHolds_.shrinkToFit();
    composed_.shrinkToFit();
    for (HandlerIDIndex* ids : {&clickIDs_, &swipeIDs_, &longPressIDs_, &modifierHoldIDs_})
        ids->squeeze();
    for (HandlerScopeCounts* counts : {&swipeRoutes_, &longPressRoutes_, &buttons_})
        counts->squeeze();
    clickPresses(); // rebuilt here, not at the first press, when closing the gaps moved records
    clickPresses_.squeeze();
}

// The result tells only whether a composed mapping was removed. It is false for clicks, swipes,
// long presses and holds, even though they are removed too.
bool MouseHandlerRegistry::remove(const QUuid& id) {
    // Each record is unindexed while it is still in its table, since both the pointer and the
    // position come from there. Only the click overload uses the position, so the others get 0.
    if (const auto* old = clicks_.find(id)) unindex(id, *old, clicks_.position(id));
    if (const auto* old = swipes_.find(id)) unindex(id, *old, 0);
    if (const auto* old = longPresses_.find(id)) unindex(id, *old, 0);
    if (const auto* old = modifierHolds_.find(id)) unindex(id, *old, 0);
    clicks_.remove(id);
    swipes_.remove(id);
    longPresses_.remove(id);
    modifierHolds_.remove(id);
    if (!composed_.remove(id)) return false;
    composedIndex_.remove(id);
    return true;
}

// --- Queries.

bool MouseHandlerRegistry::isEmpty() const {
    return clicks_.empty() && swipes_.empty() && longPresses_.empty() && modifierHolds_.empty() &&
           composed_.empty();
}

bool MouseHandlerRegistry::hasHandler(std::int16_t button, const QString& deviceID) const {
    // Counts handlers of every kind with any modifiers, stubs included, and does not ask the
    // master switch. The composed mappings below do go through it in composedApplies.
    if (buttons_.contains(registryButtonKey(button), deviceSlots_.find(deviceID))) return true;
    for (const auto& id : composedIndex_.mappingIDs(button, deviceID))
        if (composedApplies(id, deviceID)) return true;
    // The button may also be the one clicked while another is held, so both roles in a composed
    // mapping are looked up.
    for (const auto& id : composedIndex_.mappingIDs(ComposedPrimaryEvent::buttonClick(button), deviceID))
        if (composedApplies(id, deviceID)) return true;
    return false;
}

bool MouseHandlerRegistry::hasMappedHandler(std::int16_t button, const QString& deviceID) const {
    // Asks for a press without modifiers and without an observer. A button with nothing but a
    // Command click is therefore not mapped by this test.
    if (resolveRoute(button, 0, deviceID, false).shouldIntercept) return true;
    for (const auto& id : composedIndex_.mappingIDs(button, deviceID))
        if (composedApplies(id, deviceID)) return true;
    for (const auto& id : composedIndex_.mappingIDs(ComposedPrimaryEvent::buttonClick(button), deviceID))
        if (composedApplies(id, deviceID)) return true;
    return false;
}

bool MouseHandlerRegistry::composedApplies(const QUuid& id, const std::optional<QString>& deviceID) const {
    if (!context_.masterSwitchOn()) return false;
    const auto* handler = composed_.find(id);
    if (!handler) return false;
    if (handler->deviceID && handler->deviceID != deviceID) return false;
    const auto bundleID = context_.frontmostBundleID();
    // With no front application there can be no override, so a stub has nothing to run and only a
    // real handler applies.
    if (!bundleID) return !handler->isStub;
    const QString device = deviceID.value_or(QString());
    const auto* overrides = context_.appOverrides();
    // Passthrough is asked for the held button, even when the caller came from the button clicked
    // with it.
    if (overrides && overrides->isPassthrough(device, *bundleID, handler->heldButton)) return false;
    if (!handler->isStub) return true;
    return overrides && overrides->hasOverride(device, *bundleID, handler->triggerData);
}

MouseHandlerRegistry::RouteResolution
MouseHandlerRegistry::resolveRoute(std::int16_t button, std::uint32_t modifiers,
                                   const std::optional<QString>& deviceID, bool observe) const {
    const auto bundleID = context_.frontmostBundleID();
    const auto* overrides = context_.appOverrides();
    const auto device = deviceID ? deviceSlots_.find(*deviceID) : std::nullopt;
    RouteResolution r;
    // The first match decides: a button with both a click and a swipe resolves to click, and
    // passthrough beats every mapping. The override test comes late because it matters only where
    // no real click, swipe or long press matched, for instance where there are just stubs.
    if (!context_.masterSwitchOn()) {
        r.decision = RouteDecision::disabled;
    } else if (deviceID && bundleID && overrides && overrides->isPassthrough(*deviceID, *bundleID, button)) {
        r.decision = RouteDecision::passthrough;
        r.passthroughBundleID = bundleID;
    } else if (clickRouted(button, modifiers, device)) {
        r.decision = RouteDecision::click;
    } else if (swipeRoutes_.contains(registryButtonKey(button), device)) {
        r.decision = RouteDecision::swipe;
    } else if (longPressRoutes_.contains(registryButtonKey(button), device)) {
        r.decision = RouteDecision::longPress;
    } else if (deviceID && bundleID && overrides &&
               overrides->hasBaseOverride(*deviceID, *bundleID, button)) {
        r.decision = RouteDecision::appOverride;
    } else {
        r.decision = RouteDecision::miss;
    }
    const bool mapped = r.decision == RouteDecision::click || r.decision == RouteDecision::swipe ||
                        r.decision == RouteDecision::longPress || r.decision == RouteDecision::appOverride;
    // An observer makes the press handled without intercepting it. With the master switch off and
    // observe true, isHandled is true while shouldExecuteActions and shouldIntercept stay false.
    r.isHandled = mapped || observe;
    r.shouldExecuteActions = mapped;
    r.shouldIntercept = mapped;
    return r;
}

// --- Candidates.

const MouseClickHandler* MouseHandlerRegistry::click(std::int16_t button, std::uint32_t modifiers,
                                                     std::int16_t clickCount,
                                                     const std::optional<QString>& deviceID) const {
    // A press of a known device answers from the press table: a bound handler first, then one of any
    // device. Without a device, or for another click count, the candidates are weighed one by one.
    if (deviceID && (clickCount == 1 || clickCount == 2)) {
        // Must run before positions are read, since it brings them in line with the present layout
        // of clicks_.
        const ClickPressTable& presses = clickPresses();
        const std::uint64_t key = registryClickRouteKey(button, modifiers);
        const auto positionIn = [clickCount](const ClickPressEntry* entry) {
            return !entry ? ClickPressEntry::none : clickCount == 1 ? entry->single : entry->double_;
        };
        std::uint32_t position = ClickPressEntry::none;
        if (const auto slot = deviceSlots_.find(*deviceID)) position = positionIn(presses.find(key, *slot));
        // The fallback works per click count. If the device has only a double click bound, its
        // single field is none and the any-device single click is used. An unknown device comes
        // here directly.
        if (position == ClickPressEntry::none) position = positionIn(presses.find(key, 0));
        // The pointer leads into the table's storage, so it holds only until records are added or
        // gaps are closed.
        return position == ClickPressEntry::none ? nullptr : &clicks_.atPosition(position);
    }
    return registrySelect(clicks_, clickIDs_.ids(registryClickKey(button, modifiers, clickCount)), deviceID);
}

// Returns null when nothing fits. isStub is not looked at, so the result may be a stub, and a stub
// bound to the device comes before a real any-device handler.
const MouseSwipeHandler* MouseHandlerRegistry::swipe(std::int16_t button, SwipeDirection direction,
                                                     const std::optional<QString>& deviceID) const {
    return registrySelect(swipes_, swipeIDs_.ids(registrySwipeKey(button, direction)), deviceID);
}

const MouseLongPressHandler* MouseHandlerRegistry::longPress(std::int16_t button,
                                                             const std::optional<QString>& deviceID) const {
    return registrySelect(longPresses_, longPressIDs_.ids(registryButtonKey(button)), deviceID);
}

// Follows the same order as the other look-ups: bound to the device, then any device, then a sole
// candidate when the device is unknown.
const MouseModifierHoldHandler*
MouseHandlerRegistry::modifierHold(std::int16_t button, const std::optional<QString>& deviceID) const {
    return registrySelect(modifierHolds_, modifierHoldIDs_.ids(registryButtonKey(button)), deviceID);
}

} // namespace velmora
