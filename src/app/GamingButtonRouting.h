#pragma once

#include "mouse_input/MouseEventMonitorHooks.h"

#include <QString>

#include <cstdint>
#include <set>

namespace velmora {

class GSeriesButtonSemanticAdapter;
class MouseEventMonitor;

// The mouse monitor's view of captured gaming mice: their tilt buttons pan and their silent buttons are
// kept from the system. It is set on the monitor only while some mouse has a host layout, so the button
// tap keeps its fast path for clicks otherwise, and it publishes the claimed buttons anew on every change.
class GamingButtonRouting final : public GamingButtonAdapter {
public:
    GamingButtonRouting(GSeriesButtonSemanticAdapter& adapter, MouseEventMonitor& monitor);
    ~GamingButtonRouting() override;
    GamingButtonRouting(const GamingButtonRouting&) = delete;
    GamingButtonRouting& operator=(const GamingButtonRouting&) = delete;

    bool handleButton(std::int16_t button, const QString& deviceID, bool isDown) override;
    bool isSilentButton(std::int16_t button, const QString& deviceID) const override;
    std::set<std::int16_t> claimedButtons() const override;
    void stopAll() override;

private:
    void layoutsChanged();

    GSeriesButtonSemanticAdapter& adapter_;
    MouseEventMonitor& monitor_;
    bool installed_ = false;
};

} // namespace velmora
