#pragma once

#include "platform/DesktopCommands.h"
#include "platform/linux/DesktopColourScheme.h"
#include "platform/linux/DesktopShellBus.h"
#include "platform/linux/FreedesktopTrash.h"
#include "platform/linux/PortalScreenshot.h"

#include <QByteArray>
#include <QDBusConnection>

#include <functional>

namespace velmora {

class Clipboard;

// What the desktop commands reach: the buses, the X display, the trash and the tools; the session's
// own by default, private ones in tests.
struct LinuxDesktopSession {
    QDBusConnection sessionBus{QString()};
    QDBusConnection systemBus{QString()};
    bool wayland = false;   // a Wayland session: X11 window-manager hints reach no native window
    QByteArray x11Display;  // empty: DISPLAY
    QString currentDesktop; // XDG_CURRENT_DESKTOP
    quint32 pid = 0;        // whose login session to lock
    Clipboard* clipboard = nullptr;
    std::function<FreedesktopTrash()> trash = [] { return FreedesktopTrash::forCurrentUser(); };
    DesktopTool tool = processDesktopTool();
    DesktopToolFinder findTool;

    static LinuxDesktopSession current(Clipboard* clipboard);
};

// The desktop commands on Linux, each through the service the running desktop offers, else
// unsupported with the reason.
class LinuxDesktopCommands final : public DesktopCommands {
public:
    explicit LinuxDesktopCommands(LinuxDesktopSession session);

    DesktopCommandResult run(DesktopCommand command) override;
    std::optional<QString> unavailableReason(DesktopCommand command) override;
    PortalScreenshot& screenshots() { return screenshots_; }
    // Reaches the desktop's services on `sessionBus` from now on (the session bus connected again
    // after a loss).
    void useSessionBus(const QDBusConnection& sessionBus);

private:
    DesktopCommandResult showDesktop();
    DesktopCommandResult emptyTrash();

    LinuxDesktopSession session_;
    DesktopShellBus shell_;
    PortalScreenshot screenshots_;
    DesktopColourScheme colourScheme_;
};

} // namespace velmora
