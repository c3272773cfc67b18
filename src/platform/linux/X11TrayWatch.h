#pragma once

#include "platform/SystemTrayWatch.h"
#include "platform/linux/X11SharedDisplay.h"

#include <memory>

namespace velmora {

// The X server's answer: who owns the screen's tray selection, and the MANAGER message a tray sends
// when it takes it. Listens on the main thread's shared connection: no polling.
class X11TrayWatch final : public SystemTrayWatch {
    Q_OBJECT
public:
    // Watches the default screen of DISPLAY; without an X display nothing is ever there.
    explicit X11TrayWatch(QObject* parent = nullptr);
    ~X11TrayWatch() override;

    bool trayPresent() override;

private:
    void handleEvent(const XEvent& event);

    std::shared_ptr<X11SharedDisplay> display_;
    X11Atom selection_ = 0;
    X11Atom manager_ = 0;
    std::unique_ptr<X11SharedDisplay::Listener> listener_;
};

} // namespace velmora
