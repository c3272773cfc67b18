#include "platform/linux/X11InputServices.h"
#include "platform/linux/EvdevSpecialKeys.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "platform/Platform.h"
#include "platform/linux/InputBackendChoice.h"
#include "platform/linux/LinuxDeviceFiles.h"
#include "platform/linux/RuntimeFileHeldInputLedger.h"
#include "platform/linux/UdevEvdevMouseDirectory.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11HIDManager.h"
#include "platform/linux/X11HeldInputRelease.h"
#include "platform/linux/X11HotKeyRegistrar.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11MouseEventTaps.h"
#include "platform/linux/X11OwnEventLedger.h"
#include "platform/linux/X11PointerServices.h"
#include "platform/linux/X11ScrollWheelTaps.h"
#include "platform/linux/X11SharedDisplay.h"
#include "platform/linux/X11SpaceSwitcher.h"
#include "platform/linux/X11Workspace.h"
#include "platform/linux/XTestKeyEventPoster.h"
#include "platform/linux/XTestKeyInjector.h"
#include "platform/linux/XTestMediaKeyPoster.h"
#include "platform/linux/XTestScrollEventPoster.h"

namespace velmora {

namespace {

// Logging now would ask for the platform being built; say it once the program runs.
void warnLater(const QString& message) {
    postToMain([message] { logWarning(message); });
}

} // namespace

void installX11InputServices(Platform& platform) {
    // Held open while the services connect: a server whose last client leaves resets itself, and a
    // connection made during that reset finds no extensions. The services share it.
    const auto probe = X11SharedDisplay::acquire();
    if (!probe) {
        // A Wayland session has its own frontmost-application source; only the X11 parts are missing.
        if (detectDesktopSession() == DesktopSessionKind::wayland)
            warnLater(QStringLiteral("X11 input is off: %1").arg(x11UnavailableReason()));
        else
            warnLater(QStringLiteral("X11 input is off: %1. Key posting, hot keys, mouse gestures, mouse "
                                     "discovery and the frontmost application are unavailable")
                          .arg(x11UnavailableReason()));
        return;
    }
    // Before anything is posted: what a run that died mid-hold left down is released first.
    const auto heldLedger = std::make_shared<RuntimeFileHeldInputLedger>(
        RuntimeFileHeldInputLedger::pathFor(heldInputDeviceName(probe->get())));
    if (const auto leftovers = heldLedger->takeLeftovers(); !leftovers.empty())
        warnLater(describe(releaseLeftoverX11Input(probe->get(), leftovers)));
    auto injector = std::make_shared<XTestKeyInjector>(X11OwnEventLedger::shared());
    injector->setHeldInputLedger(heldLedger);
    if (injector->isAvailable()) {
        platform.keyEventPoster = std::make_unique<XTestKeyEventPoster>(injector);
        platform.mediaKeyPoster = std::make_unique<XTestMediaKeyPoster>(injector);
    } else {
        warnLater(QStringLiteral("The X display has no XTest extension: key posting is off"));
    }
    platform.hotKeyRegistrar = std::make_unique<X11HotKeyRegistrar>();
    platform.keyboardLayout = std::make_unique<X11KeyboardLayout>();
    platform.workspace = std::make_unique<X11Workspace>();
    platform.gestureEvents = std::make_unique<X11SpaceSwitcher>();
    auto mouseTaps = std::make_unique<X11MouseEventTaps>();
    mouseTaps->setHeldInputLedger(heldLedger);
    const auto ownButtons = mouseTaps->ownButtons();
    platform.mouseEventTaps = std::move(mouseTaps);
    // Mice as the X server's pointers; special keys from their own nodes.
    platform.hidManager = std::make_unique<SpecialKeyHIDManager>(
        std::make_unique<X11HIDManager>(), LinuxDeviceFiles::shared(), &UdevEvdevMouseDirectory::shared());
    if (auto speeds = std::make_unique<X11PointerServices>(); speeds->isSupported())
        platform.hidPointerServices = std::move(speeds); // the evdev road replaces it where it runs
    if (auto scroll = std::make_unique<XTestScrollEventPoster>(ownButtons); scroll->isAvailable()) {
        platform.scrollEventPoster = std::move(scroll); // the evdev road replaces both where it runs
        // Only the tilt, for its mappings: the vertical wheel is never held back on this road.
        platform.scrollWheelTaps = std::make_unique<X11ScrollWheelTaps>(ownButtons);
        warnLater(QStringLiteral(
            "On the X11 road the wheel is not held back: smooth scrolling and reversed "
            "scrolling are unavailable (wheel-tilt mappings and hold-and-wheel gestures work)"));
    }
}

} // namespace velmora
