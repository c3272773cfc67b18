#pragma once

#include "platform/linux/X11Connection.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace velmora {

// Whether an X11 system tray (an XEmbed tray manager) owns the screen's tray selection, and a signal
// when one takes it. Sleeps on its own connection until the X server says something: no polling.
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
    void processPendingEvents();

    X11DisplayPtr display_;
    X11Atom selection_ = 0;
    X11Atom manager_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace velmora
