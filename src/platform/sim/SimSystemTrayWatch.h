#pragma once

#include "platform/SystemTrayWatch.h"

namespace velmora {

// A scriptable X11 tray: say whether one is there, and bring one.
class SimSystemTrayWatch final : public SystemTrayWatch {
    Q_OBJECT
public:
    using SystemTrayWatch::SystemTrayWatch;
    bool trayPresent() override { return present; }
    void bringTray() {
        present = true;
        emit trayCame();
    }

    bool present = false;
};

} // namespace velmora
