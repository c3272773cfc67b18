#pragma once

#include <QObject>

namespace velmora {

// Power state of the displays. The signals are the system's own "screens slept/woke" notices; they
// come on the main thread and may repeat without a change.
class DisplayPower : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // True only when every display is known to be asleep; unknown reads as awake.
    virtual bool allDisplaysAsleep() = 0;

signals:
    void screensDidSleep();
    void screensDidWake();
};

} // namespace velmora
