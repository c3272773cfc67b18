#pragma once

#include "platform/DisplayPower.h"

namespace velmora {

// Scriptable displays: set what the displays report, and send the screens' notices.
class SimDisplayPower final : public DisplayPower {
    Q_OBJECT
public:
    using DisplayPower::DisplayPower;
    bool allDisplaysAsleep() override {
        ++queries;
        return asleep;
    }
    void sendScreensDidSleep() { emit screensDidSleep(); }
    void sendScreensDidWake() { emit screensDidWake(); }

    bool asleep = false;
    int queries = 0;
};

} // namespace velmora
