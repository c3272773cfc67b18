#pragma once

#include "platform/HIDPointerServices.h"
#include "platform/linux/X11Connection.h"

#include <QString>

#include <map>
#include <mutex>
#include <utility>

namespace velmora {

// Per-mouse pointer speed on the X11 road: libinput's own per-device "libinput Accel Speed" (an
// XInput2 device property, -1 slowest to 1 fastest, 0 the driver's default). A service is a slave
// pointer that carries it; its vendor and product come from "Device Product ID". The value a device
// had before our first write is what the stored 1.0, a pause and quitting give back: the desktop's
// choice, not ours. It is kept in a file until given back, so a program that ended without giving it
// back (a crash, a power cut) does not take its own value for the desktop's at the next start.
class X11PointerServices final : public HIDPointerServices {
public:
    // `originalsFile`: where the desktop's values wait to be given back; empty: the standard place.
    explicit X11PointerServices(const QByteArray& displayName = {}, QString originalsFile = {});

    bool isSupported() const override;
    std::unique_ptr<HIDEventSystemClient> createClient() override;
    void giveBackDesktopSpeeds() override;

    // The stored speed (0.1 to 5.0 on the Mouse page, 1.0 normal) as libinput's acceleration: the
    // page's two halves each stretched over one half of libinput's range, 0.1 to -1, 5.0 to 1, clamped.
    static float accelSpeedFor(double speed);

    // Device (name, with its vendor and product where known) -> its value before we first wrote it.
    // Shared with the clients; every change is written to the file at once.
    struct Originals {
        QString file;
        std::mutex mutex;
        std::map<QString, float> values;
        void load();
        void save() const;
    };

private:
    QByteArray displayName_;
    bool xinput2_ = false;
    std::shared_ptr<Originals> originals_ = std::make_shared<Originals>();
};

} // namespace velmora
