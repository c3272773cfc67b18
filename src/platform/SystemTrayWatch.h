#pragma once

#include <QObject>

namespace velmora {

// Whether an X11 system tray (an XEmbed tray manager) is on the desktop, and a notice when one comes.
// The notice comes on the main thread.
class SystemTrayWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool trayPresent() = 0;

signals:
    // A tray manager took the tray selection.
    void trayCame();
};

} // namespace velmora
