#pragma once

#include "platform/GestureEventPoster.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QJsonDocument>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

// One message of `type` over Sway's IPC socket (the i3-compatible framing: magic, length, type, JSON);
// the reply, or nothing with `error` set when the socket failed or the reply is not JSON.
std::optional<QJsonDocument> swayRequest(const QString& socketPath, std::uint32_t type,
                                         const QByteArray& payload, QString* error = nullptr);
inline constexpr std::uint32_t swayGetTree = 4;

// One command over Sway's IPC socket (the i3-compatible framing: magic, length, type, JSON); the
// command's own success, or nothing with `error` set when the socket or the reply failed.
std::optional<bool> runSwayCommand(const QString& socketPath, const QByteArray& command,
                                   QString* error = nullptr);

// Spaces on Wayland desktops that let another program switch workspaces: the last frame of a Dock
// swipe asks for the workspace to the left or right. Pinch gestures have no equivalent.
class WaylandSpaceSwitcher : public GestureEventPoster {
public:
    bool postMagnify(GesturePhase, double) override { return false; }
    bool usesDockSwipeEvents() const override { return true; }
    DockSwipeResult postDockSwipe(GesturePhase phase, double progress,
                                  std::optional<double> velocity) override;
    bool postLegacySpaceSwipe(GesturePhase, double, double) override { return false; }

    // delta -1 left, +1 right; false when the desktop did not switch.
    virtual bool switchWorkspace(int delta) = 0;
};

// Sway: "workspace prev" / "workspace next" over $SWAYSOCK.
class SwaySpaceSwitcher final : public WaylandSpaceSwitcher {
public:
    explicit SwaySpaceSwitcher(QString socketPath) : socketPath_(std::move(socketPath)) {}
    bool resolveDockSwipeFunctions() override;
    bool switchWorkspace(int delta) override;

private:
    QString socketPath_;
};

// KWin: its "Switch One Desktop to the Left/Right" shortcuts through kglobalaccel.
class KWinSpaceSwitcher final : public WaylandSpaceSwitcher {
public:
    explicit KWinSpaceSwitcher(QDBusConnection bus) : bus_(std::move(bus)) {}
    bool resolveDockSwipeFunctions() override;
    bool switchWorkspace(int delta) override;
    // Reaches kglobalaccel on `bus` from now on (the session bus connected again after a loss).
    void useBus(QDBusConnection bus) { bus_ = std::move(bus); }

private:
    QDBusConnection bus_;
};

// Sway where $SWAYSOCK names its socket, KWin where kglobalaccel lists its desktop shortcuts, else the
// unsupported poster.
std::unique_ptr<GestureEventPoster> makeWaylandSpaceSwitcher(const QDBusConnection& sessionBus);
// Sends the bus question makeWaylandSpaceSwitcher() will ask, ahead (see askAhead()).
void askWaylandSpaceSwitcherAhead(const QDBusConnection& sessionBus);

} // namespace velmora
