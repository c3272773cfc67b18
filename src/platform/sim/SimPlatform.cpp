/*
 * Builds one Platform filled with simulated services. Each service is default constructed and
 * stored in its own slot, and nothing here wires one to another, so a test that needs two of them
 * to agree has to script both. The returned Platform owns the services, so pointers a test keeps
 * to them must not outlive it. Calling the factory again makes new service objects.
 */
#include "platform/sim/SimPlatform.h"
#include "platform/Platform.h"

#include "platform/sim/SimAccessibility.h"
#include "platform/sim/SimAlertPresenter.h"
#include "platform/sim/SimAudioHardware.h"
#include "platform/sim/SimAudioOutput.h"
#include "platform/sim/SimBluetoothDeviceDirectory.h"
#include "platform/sim/SimBrowserAccessibility.h"
#include "platform/sim/SimBrowserScripting.h"
#include "platform/sim/SimClipboard.h"
#include "platform/sim/SimDesktopCommands.h"
#include "platform/sim/SimDisplayLink.h"
#include "platform/sim/SimDisplayPower.h"
#include "platform/sim/SimDockAndSpaces.h"
#include "platform/sim/SimGestureEventPoster.h"
#include "platform/sim/SimGlobalInputMonitor.h"
#include "platform/sim/SimHIDManager.h"
#include "platform/sim/SimHIDPPNode.h"
#include "platform/sim/SimHIDPointerServices.h"
#include "platform/sim/SimHostInfo.h"
#include "platform/sim/SimHotKeyRegistrar.h"
#include "platform/sim/SimInputSourceSelector.h"
#include "platform/sim/SimKeyEventPoster.h"
#include "platform/sim/SimKeyboardLayout.h"
#include "platform/sim/SimKeychain.h"
#include "platform/sim/SimLoginItem.h"
#include "platform/sim/SimMediaKeyPoster.h"
#include "platform/sim/SimMemoryPressure.h"
#include "platform/sim/SimMouseEventTaps.h"
#include "platform/sim/SimPermissions.h"
#include "platform/sim/SimPrimarySelection.h"
#include "platform/sim/SimProcessRunner.h"
#include "platform/sim/SimScriptRunner.h"
#include "platform/sim/SimScrollEventPoster.h"
#include "platform/sim/SimScrollWheelTaps.h"
#include "platform/sim/SimSystemSleep.h"
#include "platform/sim/SimSystemTrayWatch.h"
#include "platform/sim/SimUnifiedLog.h"
#include "platform/sim/SimUserNotifications.h"
#include "platform/sim/SimWorkspace.h"

namespace velmora {

std::unique_ptr<Platform> makeSimPlatform() {
    // The slots start as Platform's own constructor leaves them; a service added to Platform needs
    // a line here too, or its slot keeps that default.
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<SimUnifiedLog>();
    platform->keyEventPoster = std::make_unique<SimKeyEventPoster>();
    // Starts with an event source present and key-downs succeeding, so a failure has to be
    // scripted.
    platform->mediaKeyPoster = std::make_unique<SimMediaKeyPoster>();
    platform->audioOutput = std::make_unique<SimAudioOutput>();
    // Starts with no frontmost application and no scripted running list.
    platform->workspace = std::make_unique<SimWorkspace>();
    platform->clipboard = std::make_unique<SimClipboard>();
    platform->inputSourceSelector = std::make_unique<SimInputSourceSelector>();
    platform->hotKeyRegistrar = std::make_unique<SimHotKeyRegistrar>();
    platform->keyboardLayout = std::make_unique<SimKeyboardLayout>();
    platform->keychain = std::make_unique<SimKeychain>();
    platform->hostInfo = std::make_unique<SimHostInfo>();
    // Both permissions start refused, so a test of code that needs them has to grant them first.
    platform->permissions = std::make_unique<SimPermissions>();
    platform->displayPower = std::make_unique<SimDisplayPower>();
    // No tray is present until the test calls bringTray or sets present.
    platform->x11Tray = std::make_unique<SimSystemTrayWatch>();
    platform->memoryPressure = std::make_unique<SimMemoryPressure>();
    platform->systemSleep = std::make_unique<SimSystemSleep>();
    platform->hidPointerServices = std::make_unique<SimHIDPointerServices>();
    platform->loginItem = std::make_unique<SimLoginItem>();
    platform->userNotifications = std::make_unique<SimUserNotifications>();
    platform->gestureEvents = std::make_unique<SimGestureEventPoster>();
    platform->dockAndSpaces = std::make_unique<SimDockAndSpaces>();
    platform->alerts = std::make_unique<SimAlertPresenter>();
    // Not holding at first: a script run returns without waiting, with a default result until
    // setResult is called.
    platform->scriptRunner = std::make_unique<SimScriptRunner>();
    // A started process stays pending until the test finishes it or it is terminated, unless an
    // automatic result was set before the start.
    platform->processRunner = std::make_unique<SimProcessRunner>();
    platform->displayLinks = std::make_unique<SimDisplayLinkProvider>();
    platform->audioHardware = std::make_unique<SimAudioHardware>();
    // Grab semantics are off at first, so active taps are offered any button their event mask
    // allows.
    platform->mouseEventTaps = std::make_unique<SimMouseEventTaps>();
    platform->hidManager = std::make_unique<SimHIDManager>();
    platform->hidppNodes = std::make_unique<SimHIDPPNodeDirectory>();
    platform->bluetoothDevices = std::make_unique<SimBluetoothDeviceDirectory>();
    platform->browserAccessibility = std::make_unique<SimBrowserAccessibility>();
    platform->accessibility = std::make_unique<SimAccessibility>();
    // Supported but empty at first, so text() returns nothing until the test fills selected.
    platform->primarySelection = std::make_unique<SimPrimarySelection>();
    platform->globalInputMonitor = std::make_unique<SimGlobalInputMonitor>();
    platform->browserScripting = std::make_unique<SimBrowserScripting>();
    platform->desktopCommands = std::make_unique<SimDesktopCommands>();
    platform->scrollEventPoster = std::make_unique<SimScrollEventPoster>();
    // Taps can be created and attached by default; set attachable before a tap is created, because
    // createTap copies it.
    platform->scrollWheelTaps = std::make_unique<SimScrollWheelTaps>();
    return platform;
}

} // namespace velmora
