#pragma once

#include <memory>

namespace velmora {

class UnifiedLog;
class KeyEventPoster;
class MediaKeyPoster;
class AudioOutput;
class Workspace;
class Clipboard;
class InputSourceSelector;
class HotKeyRegistrar;
class KeyboardLayout;
class Keychain;
class HostInfo;
class Permissions;
class DisplayPower;
class MemoryPressure;
class SystemSleep;
class SystemTrayWatch;
class HIDPointerServices;
class LoginItem;
class UserNotifications;
class GestureEventPoster;
class DockAndSpaces;
class AlertPresenter;
class ScriptRunner;
class ProcessRunner;
class DisplayLinkProvider;
class AudioHardware;
class MouseEventTaps;
class HIDManager;
class HIDPPNodeDirectory;
class BrowserAccessibility;
class AccessibilityMessaging;
class PrimarySelection;
class GlobalInputMonitor;
class BrowserScripting;
class DesktopCommands;
class ScrollEventPoster;
class ScrollWheelTaps;
class BluetoothDeviceDirectory;
class WindowPlacement;

// One implementation of each platform service. The program installs the Linux set at start-up;
// tests install the simulated set (or build services with sim parts directly).
class Platform {
public:
    Platform();
    ~Platform();

    std::unique_ptr<UnifiedLog> unifiedLog;
    std::unique_ptr<KeyEventPoster> keyEventPoster;
    std::unique_ptr<MediaKeyPoster> mediaKeyPoster;
    std::unique_ptr<AudioOutput> audioOutput;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<InputSourceSelector> inputSourceSelector;
    std::unique_ptr<HotKeyRegistrar> hotKeyRegistrar;
    std::unique_ptr<KeyboardLayout> keyboardLayout;
    std::unique_ptr<Keychain> keychain;
    std::unique_ptr<HostInfo> hostInfo;
    std::unique_ptr<Permissions> permissions;
    std::unique_ptr<DisplayPower> displayPower;
    std::unique_ptr<SystemTrayWatch> x11Tray; // null: Qt does not run on X11
    std::unique_ptr<MemoryPressure> memoryPressure;
    std::unique_ptr<SystemSleep> systemSleep;
    std::unique_ptr<HIDPointerServices> hidPointerServices;
    std::unique_ptr<LoginItem> loginItem;
    std::unique_ptr<UserNotifications> userNotifications;
    std::unique_ptr<GestureEventPoster> gestureEvents;
    std::unique_ptr<DockAndSpaces> dockAndSpaces;
    std::unique_ptr<AlertPresenter> alerts;
    std::unique_ptr<ScriptRunner> scriptRunner;
    std::unique_ptr<ProcessRunner> processRunner;
    std::unique_ptr<DisplayLinkProvider> displayLinks;
    std::unique_ptr<AudioHardware> audioHardware;
    std::unique_ptr<MouseEventTaps> mouseEventTaps; // null: no input backend could start
    std::unique_ptr<HIDManager> hidManager;         // null: no device discovery
    std::unique_ptr<HIDPPNodeDirectory> hidppNodes; // HID++ nodes (hidraw); never null once installed
    std::unique_ptr<BrowserAccessibility> browserAccessibility;
    std::unique_ptr<AccessibilityMessaging> accessibility; // other applications' accessibility (AT-SPI)
    std::unique_ptr<PrimarySelection> primarySelection;
    std::unique_ptr<GlobalInputMonitor> globalInputMonitor; // button and key releases anywhere
    std::unique_ptr<BrowserScripting> browserScripting;     // running browsers' scripting events
    std::unique_ptr<DesktopCommands> desktopCommands;       // show desktop, lock, screenshots, trash...
    std::unique_ptr<ScrollEventPoster> scrollEventPoster;   // synthetic wheel steps
    std::unique_ptr<ScrollWheelTaps> scrollWheelTaps;       // null: wheel events cannot be held back
    // Null: no Bluetooth service.
    std::unique_ptr<BluetoothDeviceDirectory> bluetoothDevices;
    // Null: the program places its own windows (X11), or the desktop offers no means to.
    std::unique_ptr<WindowPlacement> windowPlacement;

    // The installed set: the program installs the Linux set first thing, tests the simulated one.
    static Platform& current();
    static void install(std::unique_ptr<Platform> platform);
};

} // namespace velmora
