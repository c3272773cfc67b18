#pragma once

#include "mouse_input/RawInputEvent.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace velmora {

struct VirtualButtonKey {
    QString deviceID;
    std::int16_t buttonID = 0;
    bool operator==(const VirtualButtonKey&) const = default;
    bool operator<(const VirtualButtonKey& o) const {
        return deviceID != o.deviceID ? deviceID < o.deviceID : buttonID < o.buttonID;
    }
};

struct VirtualButtonOutput {
    enum class Kind { virtualDown, virtualUp };
    Kind kind = Kind::virtualDown;
    QString deviceID;
    std::int16_t button = 0;
    static VirtualButtonOutput down(QString deviceID, std::int16_t button) {
        return {Kind::virtualDown, std::move(deviceID), button};
    }
    static VirtualButtonOutput up(QString deviceID, std::int16_t button) {
        return {Kind::virtualUp, std::move(deviceID), button};
    }
    bool operator==(const VirtualButtonOutput&) const = default;
};

// Which virtual buttons are down; repeated downs and ups without a down are dropped (streams repeat states).
class VirtualButtonStateEngine {
public:
    std::vector<VirtualButtonOutput> apply(const RawInputEvent& event);
    // Ups for every held button of the device, by button number.
    std::vector<VirtualButtonOutput> releaseAll(const QString& deviceID);
    // Ups for every held button, by device id then button number.
    std::vector<VirtualButtonOutput> releaseAll();

    const std::set<VirtualButtonKey>& activeButtons() const { return activeButtons_; }

private:
    std::set<VirtualButtonKey> activeButtons_; // ordered by (device, button), which is the release order
};

} // namespace velmora
