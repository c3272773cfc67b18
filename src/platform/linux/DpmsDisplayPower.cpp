/*
 * Turns the X server's DPMS state into sleep and wake signals by polling it on a timer. The
 * constructor takes a shared display connection and starts the timer only if DPMS is usable;
 * otherwise it records a reason and leaves no display. Each poll compares a fresh reading with the
 * last known one and signals only a difference.
 */
#include "platform/linux/DpmsDisplayPower.h"

#include "platform/linux/X11SharedDisplay.h"

#include <QCoreApplication>

#include <X11/Xlib.h>
#include <X11/Xmd.h>
#include <X11/extensions/dpms.h>

#include "platform/linux/X11Extensions.h"

namespace velmora {

DpmsDisplayPower::DpmsDisplayPower(QObject* parent) : DisplayPower(parent) {
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty()) {
        unavailableReason_ = QStringLiteral("no X display (DISPLAY is not set)");
        return;
    }
    display_ = X11SharedDisplay::acquire(name);
    int event = 0, error = 0;
    if (!display_ || !X11Extensions::get().DPMSQueryExtension(display_->get(), &event, &error) ||
        !X11Extensions::get().DPMSCapable(display_->get())) {
        // Chosen before the reset below, while display_ still tells a failed open from a missing
        // DPMS.
        unavailableReason_ = display_ ? QStringLiteral("the X display has no DPMS")
                                      : QStringLiteral("cannot open the X display");
        display_.reset();
        return;
    }
    // The starting state is only a baseline: displays already asleep cause no sleep signal.
    lastAsleep_ = readAsleep().value_or(false);
    timer_.setInterval(pollIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &DpmsDisplayPower::poll);
    timer_.start();
    // The platform outlives the application object; its timer must not.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, &timer_, &QTimer::stop);
}

DpmsDisplayPower::~DpmsDisplayPower() = default;

// Asleep means DPMS is on and the monitors are in standby, suspend or off.
std::optional<bool> DpmsDisplayPower::readAsleep() {
    if (!display_) return std::nullopt;
    CARD16 level = 0;
    BOOL enabled = False;
    if (!X11Extensions::get().DPMSInfo(display_->get(), &level, &enabled)) return std::nullopt;
    // With DPMS disabled the level is ignored and the displays count as awake.
    return enabled && level != DPMSModeOn;
}

bool DpmsDisplayPower::allDisplaysAsleep() {
    return readAsleep().value_or(false);
}

void DpmsDisplayPower::poll() {
    const auto asleep = readAsleep();
    // A failed read keeps the last known state, so it cannot pass for a wake.
    if (!asleep || *asleep == lastAsleep_) return;
    lastAsleep_ = *asleep;
    if (*asleep)
        emit screensDidSleep();
    else
        emit screensDidWake();
}

} // namespace velmora
