#pragma once

#include "platform/HIDManager.h"

#include <QByteArray>
#include <QString>

namespace velmora {

// The HID manager over XInput2: a session matching mice lists the X server's slave pointers (the
// devices the button tap's events name as their source), follows hot plug through hierarchy events
// read on the main thread, and reads vendor and product from "Device Product ID" and serial number,
// transport and USB host from sysfs above the "Device Node". Consumer-control matching finds nothing.
// Queue values come from the button tap's raw events: without a running button tap they stay silent.
class X11HIDManager final : public HIDManager {
public:
    static constexpr int openFailedReturnCode = -1; // no X display, or no XInput 2.2 on it

    explicit X11HIDManager(QByteArray displayName = {}, QString sysfsRoot = QStringLiteral("/sys"));

    std::unique_ptr<HIDManagerSession> open(const std::vector<HIDDeviceMatching>& matching,
                                            Callbacks callbacks, int* returnCode) override;

private:
    QByteArray displayName_;
    QString sysfsRoot_;
};

} // namespace velmora
