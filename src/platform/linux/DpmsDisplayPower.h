#pragma once

#include "platform/DisplayPower.h"

#include <QTimer>

#include <memory>
#include <optional>

namespace velmora {

class X11SharedDisplay;

// Display power from the X server's DPMS state. The DPMS extension sends no events we can select
// here, so while a display is connected its state is read every few seconds and a change becomes a
// sleep or wake notice. Without an X display (or without DPMS) the displays read as awake.
// Logs nothing itself: it is made while the platform is set up, before the logger exists.
class DpmsDisplayPower final : public DisplayPower {
    Q_OBJECT
public:
    static constexpr int pollIntervalMs = 2000;

    explicit DpmsDisplayPower(QObject* parent = nullptr);
    ~DpmsDisplayPower() override;

    bool allDisplaysAsleep() override;
    bool isConnected() const { return display_ != nullptr; }
    // Why the displays are taken as awake; empty while connected.
    QString unavailableReason() const { return unavailableReason_; }
    // Reads the state now and sends a notice when it changed.
    void poll();

private:
    std::optional<bool> readAsleep();

    std::shared_ptr<X11SharedDisplay> display_;
    QTimer timer_;
    bool lastAsleep_ = false;
    QString unavailableReason_;
};

} // namespace velmora
