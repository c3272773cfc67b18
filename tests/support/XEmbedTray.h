#pragma once

#include "support/X11TestClient.h"

#include <chrono>

namespace velmora::testing {

// What an XEmbed tray manager does on the X server (DISPLAY): owns the screen's tray selection,
// announces itself to the root window as the tray protocol says, and takes the dock requests icons
// send it. Gives the selection up when destroyed, as a panel that quits.
class XEmbedTray {
public:
    XEmbedTray();
    bool ok() const { return owner_; }
    // The window an icon asked to dock within the bound, or 0.
    Window waitForDockRequest(std::chrono::milliseconds bound);

private:
    X11TestClient window_{StructureNotifyMask};
    Atom opcode_ = 0;
    bool owner_ = false;
};

} // namespace velmora::testing
