/*
 * Links the mouse monitor to the gaming-mouse adapter while the adapter has layouts. Button calls
 * from the monitor pass straight through to the adapter; layout changes come back through a
 * callback that sets or clears this object on the monitor.
 */
#include "app/GamingButtonRouting.h"

#include "devices/GSeriesButtonSemanticAdapter.h"
#include "mouse_input/MouseEventMonitor.h"

namespace velmora {

GamingButtonRouting::GamingButtonRouting(GSeriesButtonSemanticAdapter& adapter, MouseEventMonitor& monitor)
    : adapter_(adapter), monitor_(monitor) {
    adapter_.setLayoutsChanged([this] { layoutsChanged(); });
    // Picks up layouts that the adapter already had before the callback was set.
    layoutsChanged();
}

GamingButtonRouting::~GamingButtonRouting() {
    // The callback holds `this`, so it is removed before the object goes.
    adapter_.setLayoutsChanged({});
    if (installed_) monitor_.setGamingButtonAdapter(nullptr);
}

bool GamingButtonRouting::handleButton(std::int16_t button, const QString& deviceID, bool isDown) {
    return adapter_.handleButton(button, deviceID, isDown);
}

bool GamingButtonRouting::isSilentButton(std::int16_t button, const QString& deviceID) const {
    return adapter_.isSilentButton(button, deviceID);
}

std::set<std::int16_t> GamingButtonRouting::claimedButtons() const {
    std::set<std::int16_t> out;
    for (const int button : adapter_.claimedButtons())
        out.insert(static_cast<std::int16_t>(button)); // layouts hold 0-15 only
    return out;
}

void GamingButtonRouting::stopAll() {
    adapter_.stopAll();
}

void GamingButtonRouting::layoutsChanged() {
    installed_ = adapter_.hasLayouts();
    // Setting it again also publishes the claimed buttons of the new layouts to the tap.
    monitor_.setGamingButtonAdapter(installed_ ? this : nullptr);
}

} // namespace velmora
