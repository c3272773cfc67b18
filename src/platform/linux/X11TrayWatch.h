#pragma once

#include "platform/linux/X11SharedDisplay.h"

#include <QObject>

#include <memory>

namespace velmora {

// Whether an X11 system tray (an XEmbed tray manager) owns the screen's tray selection, and a signal
// when one takes it. Listens on the main thread's shared connection: no polling.
class X11TrayWatch : public QObject {
    Q_OBJECT
public:
    // Watches the default screen of DISPLAY; without an X display nothing is ever there.
    explicit X11TrayWatch(QObject* parent = nullptr);
    ~X11TrayWatch() override;

    bool trayPresent();

signals:
    // A tray manager took the selection (it announces itself to the root window).
    void trayCame();

private:
    void handleEvent(const XEvent& event);

    std::shared_ptr<X11SharedDisplay> display_;
    X11Atom selection_ = 0;
    X11Atom manager_ = 0;
    std::unique_ptr<X11SharedDisplay::Listener> listener_;
};

} // namespace velmora
