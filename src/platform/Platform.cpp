/*
 * Keeps the one process-wide set of platform services and hands it out by reference. install()
 * must run before the first current(), and both take the same mutex around the shared pointer. The
 * lock covers the lookup only, not the use of the services afterwards.
 */
#include "platform/Platform.h"

#include "platform/AccessibilityMessaging.h"
#include "platform/AlertPresenter.h"
#include "platform/AudioHardware.h"
#include "platform/AudioOutput.h"
#include "platform/BluetoothDeviceDirectory.h"
#include "platform/BrowserAccessibility.h"
#include "platform/BrowserScripting.h"
#include "platform/Clipboard.h"
#include "platform/DesktopCommands.h"
#include "platform/DisplayLink.h"
#include "platform/DisplayPower.h"
#include "platform/DockAndSpaces.h"
#include "platform/GestureEventPoster.h"
#include "platform/GlobalInputMonitor.h"
#include "platform/HIDManager.h"
#include "platform/HIDPPNodeDirectory.h"
#include "platform/HIDPointerServices.h"
#include "platform/HostInfo.h"
#include "platform/HotKeyRegistrar.h"
#include "platform/InputSourceSelector.h"
#include "platform/KeyEventPoster.h"
#include "platform/KeyboardLayout.h"
#include "platform/Keychain.h"
#include "platform/LoginItem.h"
#include "platform/MediaKeyPoster.h"
#include "platform/MemoryPressure.h"
#include "platform/MouseEventTap.h"
#include "platform/Permissions.h"
#include "platform/PrimarySelection.h"
#include "platform/ProcessRunner.h"
#include "platform/ScriptRunner.h"
#include "platform/ScrollEventPoster.h"
#include "platform/ScrollWheelTap.h"
#include "platform/SystemSleep.h"
#include "platform/SystemTrayWatch.h"
#include "platform/UnifiedLog.h"
#include "platform/UserNotifications.h"
#include "platform/WindowPlacement.h"
#include "platform/Workspace.h"

#include <QtGlobal>

#include <mutex>

namespace velmora {

namespace {
std::mutex installMutex;
// Created on first call; callers hold installMutex while they use the returned reference.
std::unique_ptr<Platform>& installed() {
    static std::unique_ptr<Platform> platform;
    return platform;
}
} // namespace

// Defined here because the header only forward-declares the services, and unique_ptr needs their
// complete types to delete them.
Platform::Platform() = default;
Platform::~Platform() = default;

Platform& Platform::current() {
    std::lock_guard lock(installMutex);
    // qFatal ends the process, so the dereference below never sees null.
    if (!installed()) qFatal("No platform is installed: install one before the first service is used");
    return *installed();
}

void Platform::install(std::unique_ptr<Platform> platform) {
    std::lock_guard lock(installMutex);
    // Destroys the previous set, ending references from current(), with the mutex still held: a
    // service's destructor must not call current().
    installed() = std::move(platform);
}

} // namespace velmora
