/*
 * Builds the program's set of platform services for Linux in two steps that fill one Platform
 * object. The first step fills members with real or "unsupported" services and then lets the X11
 * input services replace some of them. The second step picks the input road, records it for
 * linuxInputRoad(), and adds the services that talk over D-Bus along with those whose kind depends
 * on the road or on Qt's platform plugin. Services that must outlive a lost session bus are wired
 * to SessionBusKeeper, which hands them the new connection when the bus returns.
 */
#include "platform/linux/LinuxPlatform.h"
#include "platform/Platform.h"

#include "core/AppLog.h"
#include "platform/BrowserAccessibility.h"
#include "platform/HotKeyRegistrar.h"
#include "platform/KeyboardLayout.h"
#include "platform/LazyInputSourceSelector.h"
#include "platform/WindowPlacement.h"
#include "platform/linux/AtspiAccessibility.h"
#include "platform/linux/AtspiBrowserAccessibility.h"
#include "platform/linux/BluezDeviceDirectory.h"
#include "platform/linux/DBusUserNotifications.h"
#include "platform/linux/DpmsDisplayPower.h"
#include "platform/linux/EvdevGlobalInputMonitor.h"
#include "platform/linux/EvdevInputServices.h"
#include "platform/linux/LibPulseServer.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/LinuxDesktopCommands.h"
#include "platform/linux/LinuxHostInfo.h"
#include "platform/linux/LinuxInputSources.h"
#include "platform/linux/LinuxPermissions.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/LogindSystemSleep.h"
#include "platform/linux/PsiMemoryPressure.h"
#include "platform/linux/PulseAudioHardware.h"
#include "platform/linux/PulseAudioOutput.h"
#include "platform/linux/QtPrimarySelection.h"
#include "platform/linux/QtProcessRunner.h"
#include "platform/linux/SessionBusKeeper.h"
#include "platform/linux/StderrUnifiedLog.h"
#include "platform/linux/UdevHIDPPNodeDirectory.h"
#include "platform/linux/UnsupportedAudioHardware.h"
#include "platform/linux/UnsupportedAudioOutput.h"
#include "platform/linux/UnsupportedBrowserScripting.h"
#include "platform/linux/UnsupportedDesktopCommands.h"
#include "platform/linux/UnsupportedDesktopServices.h"
#include "platform/linux/UnsupportedHIDPointerServices.h"
#include "platform/linux/UnsupportedInputSourceSelector.h"
#include "platform/linux/UnsupportedKeyEventPoster.h"
#include "platform/linux/UnsupportedMediaKeyPoster.h"
#include "platform/linux/WaylandWindowPlacement.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11GlobalInputMonitor.h"
#include "platform/linux/X11InputServices.h"
#include "platform/linux/X11PrimarySelection.h"
#include "platform/linux/X11SharedDisplay.h"
#include "platform/linux/X11TrayWatch.h"
#include "platform/linux/XdgAutostartLoginItem.h"

#include <QGuiApplication>

namespace velmora {

namespace {
// Written by completeLinuxPlatform() and read through linuxInputRoad(). It is a plain variable
// without a lock, so a reader on another thread needs its own ordering after the second step.
InputBackendKind chosenInputRoad = InputBackendKind::off;
} // namespace

InputBackendKind linuxInputRoad() {
    return chosenInputRoad;
}

// Later assignments win: a member set here holds its service until something below, or
// completeLinuxPlatform(), assigns another. Keep that in mind when moving lines, since the order
// decides which service remains.
std::unique_ptr<Platform> makeLinuxPlatform() {
    // The X11 services made below share one connection: held here so that none closes it before the
    // next one comes.
    const auto x11 = X11SharedDisplay::acquire();
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<StderrUnifiedLog>();
    platform->keyEventPoster = std::make_unique<UnsupportedKeyEventPoster>();
    platform->mediaKeyPoster = std::make_unique<UnsupportedMediaKeyPoster>();
    // Audio output and audio hardware share this one server object. Each holds a shared pointer to
    // it, so it lasts until the later of the two is gone.
    const auto pulse = std::make_shared<LibPulseServer>();
    platform->audioOutput = std::make_unique<PulseAudioOutput>(pulse);
    platform->workspace = std::make_unique<LinuxWorkspace>();
    platform->clipboard = std::make_unique<LinuxClipboard>();
    // Stands in until completeLinuxPlatform() puts the lazy selector in its place, so code that
    // runs between the two steps finds a selector here.
    platform->inputSourceSelector = std::make_unique<UnsupportedInputSourceSelector>();
    platform->hotKeyRegistrar = std::make_unique<UnsupportedHotKeyRegistrar>();
    platform->keyboardLayout = std::make_unique<UnsupportedKeyboardLayout>();
    // The keychain is the writing assistant's alone: its module, loaded after ready, brings it.
    platform->hostInfo = std::make_unique<LinuxHostInfo>();
    platform->permissions = std::make_unique<LinuxPermissions>();
    platform->displayPower = std::make_unique<DpmsDisplayPower>();
    // Asks which Qt platform plugin is running, not whether an X display can be reached: under the
    // wayland plugin no tray watch is made, even with DISPLAY set.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        platform->x11Tray = std::make_unique<X11TrayWatch>();
    platform->memoryPressure = std::make_unique<PsiMemoryPressure>();
    platform->hidPointerServices = std::make_unique<UnsupportedHIDPointerServices>();
    platform->loginItem = std::make_unique<XdgAutostartLoginItem>();
    platform->gestureEvents = std::make_unique<UnsupportedGestureEventPoster>();
    platform->dockAndSpaces = std::make_unique<UnsupportedDockAndSpaces>();
    platform->alerts = std::make_unique<UnsupportedAlertPresenter>();
    platform->scriptRunner = std::make_unique<UnsupportedScriptRunner>();
    platform->processRunner = std::make_unique<QtProcessRunner>();
    platform->displayLinks = std::make_unique<UnsupportedDisplayLinkProvider>();
    platform->audioHardware = std::make_unique<PulseAudioHardware>(pulse);
    platform->hidppNodes = std::make_unique<UdevHIDPPNodeDirectory>();
    platform->scrollEventPoster =
        std::make_unique<UnsupportedScrollEventPoster>(); // the input road may set one
    // Comes after the assignments above because it replaces some of them. Called earlier, its
    // services would be overwritten by the unsupported ones.
    installX11InputServices(*platform); // keeps the unsupported services above without an X display
    return platform;
}

// Needs the object that makeLinuxPlatform() returned, as it uses the clipboard made there. The
// input road is chosen first because the choice of global input monitor further down depends on
// it: evdev in a Wayland session reads the devices, and every other combination gets the X11
// monitor.
void completeLinuxPlatform(Platform& platform) {
    // The input road: evdev/uinput, else X11 in an X11 session, else off. On Wayland its choice asks the
    // session bus too.
    chosenInputRoad = installEvdevInputServices(platform);
    // The session gets a bare pointer to the clipboard; the platform keeps owning it.
    auto desktopCommands =
        std::make_unique<LinuxDesktopCommands>(LinuxDesktopSession::current(platform.clipboard.get()));
    // The platform lasts as long as the program.
    QObject::connect(&SessionBusKeeper::shared(), &SessionBusKeeper::returned, &SessionBusKeeper::shared(),
                     [commands = desktopCommands.get()] {
                         logInfo(QStringLiteral("Desktop commands: the desktop's services are reached on the "
                                                "session bus that came back"));
                         // The captured pointer stays good after the unique_ptr is moved into the
                         // platform, since a move does not relocate the object. The connection's
                         // context is the keeper, not the commands, so it would not end by itself
                         // if platform.desktopCommands were replaced later; the pointer would then
                         // dangle.
                         commands->useSessionBus(SessionBusKeeper::shared().bus());
                     });
    platform.desktopCommands = std::move(desktopCommands);
    platform.systemSleep = std::make_unique<LogindSystemSleep>();
    platform.userNotifications = std::make_unique<DBusUserNotifications>();
    platform.bluetoothDevices = std::make_unique<BluezDeviceDirectory>(QDBusConnection::systemBus());
    // Takes the factory function itself, not a selector already made by it.
    auto inputSources = std::make_unique<LazyInputSourceSelector>(makeLinuxInputSourceSelector);
    // Done before the move below, while the variable still has the concrete lazy type that this
    // function is given.
    findInputSourcesAgainWithTheSessionBus(*inputSources);
    platform.inputSourceSelector = std::move(inputSources);
    // This service and the next start on the bus the keeper holds now. The connection below moves
    // both to the new bus when it returns, under the same lifetime rule as the desktop commands
    // above.
    auto browserAccessibility = std::make_unique<AtspiBrowserAccessibility>(SessionBusKeeper::shared().bus());
    auto accessibility = std::make_unique<AtspiAccessibility>(SessionBusKeeper::shared().bus());
    // The platform lasts as long as the program.
    QObject::connect(&SessionBusKeeper::shared(), &SessionBusKeeper::returned, &SessionBusKeeper::shared(),
                     [browser = browserAccessibility.get(), reader = accessibility.get()] {
                         logInfo(QStringLiteral("Accessibility: the accessibility bus is looked up again "
                                                "through the session bus that came back"));
                         reader->useSessionBus(SessionBusKeeper::shared().bus());
                         browser->useSessionBus(SessionBusKeeper::shared().bus());
                     });
    platform.browserAccessibility = std::move(browserAccessibility);
    platform.accessibility = std::move(accessibility);
    // Follows Qt's plugin, not the session type: a program running through xcb inside a Wayland
    // session takes the X11 selection.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        platform.primarySelection = std::make_unique<X11PrimarySelection>();
    else
        platform.primarySelection = std::make_unique<QtPrimarySelection>();
    // A Wayland session shows no client other applications' input; the evdev road reads the mice itself.
    if (chosenInputRoad == InputBackendKind::evdev && X11GlobalInputMonitor::isWaylandSession())
        platform.globalInputMonitor = std::make_unique<EvdevGlobalInputMonitor>();
    else
        platform.globalInputMonitor = std::make_unique<X11GlobalInputMonitor>();
    platform.browserScripting = std::make_unique<UnsupportedBrowserScripting>();
    // Under other plugins windowPlacement is left as it was, so code that uses it must allow for
    // that.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        platform.windowPlacement = makeWaylandWindowPlacement(QDBusConnection::sessionBus());
    // The X11 services act as if the server lacked an extension whose library is missing; say why.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // An empty text means that no library is missing, and nothing is logged.
        if (const QString& problem = x11ExtensionLibraryProblem(); !problem.isEmpty())
            logError(QStringLiteral("X extension libraries are missing: ") + problem);
    }
}

} // namespace velmora
