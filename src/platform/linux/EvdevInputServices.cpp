#include "platform/linux/EvdevInputServices.h"
#include "platform/linux/EvdevSpecialKeys.h"

#include "core/AppLog.h"

#include "core_kit/MainThread.h"
#include "platform/HotKeyRegistrar.h"
#include "platform/Platform.h"
#include "platform/linux/EvdevHIDManager.h"
#include "platform/linux/EvdevMouseEventTaps.h"
#include "platform/linux/EvdevPointerServices.h"
#include "platform/linux/EvdevScrollWheelTaps.h"
#include "platform/linux/InputRoadPermissions.h"
#include "platform/linux/LinuxDeviceFiles.h"
#include "platform/linux/LinuxPermissions.h"
#include "platform/linux/PortalHotKeyRegistrar.h"
#include "platform/linux/SessionBusKeeper.h"
#include "platform/linux/UdevEvdevMouseDirectory.h"
#include "platform/linux/UinputKeyEventPoster.h"
#include "platform/linux/UinputKeyboard.h"
#include "platform/linux/UinputMediaKeyPoster.h"
#include "platform/linux/UnsupportedDesktopCommands.h"
#include "platform/linux/UnsupportedHIDPointerServices.h"
#include "platform/linux/UnsupportedKeyEventPoster.h"
#include "platform/linux/UnsupportedMediaKeyPoster.h"
#include "platform/linux/WaylandSpaceSwitcher.h"
#include "platform/linux/WaylandWorkspace.h"
#include "platform/linux/X11ModifierFlags.h"
#include <QCoreApplication>

namespace velmora {

namespace {

std::optional<bool> waylandPortalHotKeys;

EvdevMouseDirectory& evdevInputDirectory() {
    return UdevEvdevMouseDirectory::shared();
}

QCoro::Task<void> evdevInputNotice(UserNotificationRequest request) {
    UserNotifications* notifications = Platform::current().userNotifications.get();
    if (!notifications) co_return;
    const UserNotificationResult result = co_await notifications->post(request);
    if (!result.ok) logWarning(QStringLiteral("input_road_notice_failed error=%1").arg(result.error));
}

// Said once the program runs: logging now would ask for the platform being built.
void stateInputChoice(const InputBackendChoice& choice, DesktopSessionKind session, bool portalHotKeys) {
    postToMain([choice, session, portalHotKeys] {
        if (choice.kind == InputBackendKind::evdev)
            logInfo(choice.logLine);
        else
            logWarning(choice.logLine);
        if (choice.notice) evdevInputNotice(*choice.notice);
        if (session == DesktopSessionKind::wayland && !portalHotKeys)
            logWarning(QStringLiteral("This Wayland session offers no GlobalShortcuts portal to Velmora: hot "
                                      "keys are unavailable"));
    });
}

void installEvdevRoad(Platform& platform, DeviceFiles& files, EvdevMouseDirectory& directory,
                      DesktopSessionKind session) {
    auto keyboard = std::make_shared<UinputKeyboard>(files);
    postToMain([keyboard] { keyboard->prepare(); }); // once the program runs: a failure is logged
    platform.keyEventPoster = std::make_unique<UinputKeyEventPoster>(keyboard);
    platform.mediaKeyPoster = std::make_unique<UinputMediaKeyPoster>(keyboard);
    auto mouseTaps = std::make_unique<EvdevMouseEventTaps>(files, directory);
    auto scrollDevice = std::make_shared<UinputScrollDevice>(files); // glides, passed steps, synthetic steps
    auto wheelTaps = std::make_unique<EvdevScrollWheelTaps>(scrollDevice);
    if (session == DesktopSessionKind::x11) { // the server reads the keyboards we never read
        auto modifiers = std::make_shared<X11ModifierFlags>();
        mouseTaps->setModifierFlags([modifiers] { return modifiers->current(); });
        wheelTaps->setModifierFlags([modifiers] { return modifiers->current(); });
    }
    platform.mouseEventTaps = std::move(mouseTaps);
    platform.hidManager = std::make_unique<SpecialKeyHIDManager>(std::make_unique<EvdevHIDManager>(directory),
                                                                 files, &directory);
    platform.scrollEventPoster = std::make_unique<UinputScrollEventPoster>(scrollDevice);
    platform.scrollWheelTaps = std::move(wheelTaps);
    platform.hidPointerServices = std::make_unique<EvdevPointerServices>(directory);
}

void removeInputRoad(Platform& platform) {
    platform.keyEventPoster = std::make_unique<UnsupportedKeyEventPoster>();
    platform.mediaKeyPoster = std::make_unique<UnsupportedMediaKeyPoster>();
    platform.mouseEventTaps = nullptr;
    platform.hidManager = nullptr;
    platform.scrollEventPoster = std::make_unique<UnsupportedScrollEventPoster>();
    platform.scrollWheelTaps = nullptr;
    platform.hidPointerServices = std::make_unique<UnsupportedHIDPointerServices>();
}

} // namespace

std::optional<bool> waylandGlobalShortcutsPortal() {
    return waylandPortalHotKeys;
}

void askInputRoadQuestionsAhead() {
    if (detectDesktopSession() != DesktopSessionKind::wayland) return;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    PortalHotKeyRegistrar::askAhead(bus);
    askWaylandSpaceSwitcherAhead(bus);
}

InputBackendKind installEvdevInputServices(Platform& platform) {
    DeviceFiles& files = LinuxDeviceFiles::shared();
    EvdevMouseDirectory& directory = evdevInputDirectory();
    const DesktopSessionKind session = detectDesktopSession();
    LinuxPermissions x11Permissions;
    const bool x11Session = session == DesktopSessionKind::x11;
    const PermissionStatus notX11{
        false, QCoreApplication::translate("velmora::EvdevInputServices", "not an X11 session")};
    const InputBackendChoice choice = chooseInputBackend(
        session, probeInputAccess(files, directory), x11Session ? x11Permissions.accessibility() : notX11,
        x11Session ? x11Permissions.inputMonitoring() : notX11);
    switch (choice.kind) {
    case InputBackendKind::evdev:
        installEvdevRoad(platform, files, directory, session);
        break;
    case InputBackendKind::x11:
        break; // the X11 services are in already
    case InputBackendKind::off:
        removeInputRoad(platform);
        break;
    }
    bool portalHotKeys = false;
    if (session == DesktopSessionKind::wayland) { // Xwayland's grabs and windows are not the desktop's
        portalHotKeys = PortalHotKeyRegistrar::isOffered();
        if (portalHotKeys) {
            auto registrar = std::make_unique<PortalHotKeyRegistrar>();
            PortalHotKeyRegistrar* portal = registrar.get();
            QObject::connect(&SessionBusKeeper::shared(), &SessionBusKeeper::returned, portal,
                             [portal] { portal->useBus(SessionBusKeeper::shared().bus()); });
            platform.hotKeyRegistrar = std::move(registrar);
        } else
            platform.hotKeyRegistrar = std::make_unique<UnsupportedHotKeyRegistrar>();
        auto spaces = makeWaylandSpaceSwitcher(SessionBusKeeper::shared().bus());
        if (auto* kwin = dynamic_cast<KWinSpaceSwitcher*>(spaces.get()))
            // The platform lasts as long as the program.
            QObject::connect(&SessionBusKeeper::shared(), &SessionBusKeeper::returned,
                             &SessionBusKeeper::shared(), [kwin] {
                                 logInfo(QStringLiteral("Spaces: KWin's desktop switching is reached on the "
                                                        "session bus that came back"));
                                 kwin->useBus(SessionBusKeeper::shared().bus());
                             });
        platform.gestureEvents = std::move(spaces);
        auto workspace = std::make_unique<WaylandWorkspace>(
            chooseWaylandFrontmostSource(SessionBusKeeper::shared().bus()), DesktopEntryIndex());
        // The platform lasts as long as the program.
        QObject::connect(
            &SessionBusKeeper::shared(), &SessionBusKeeper::returned, &SessionBusKeeper::shared(),
            [front = workspace.get()] { front->useSessionBus(SessionBusKeeper::shared().bus()); });
        platform.workspace = std::move(workspace);
    }
    waylandPortalHotKeys =
        session == DesktopSessionKind::wayland ? std::optional<bool>(portalHotKeys) : std::nullopt;
    platform.permissions = std::make_unique<InputRoadPermissions>(choice.kind, files, directory,
                                                                  std::make_unique<LinuxPermissions>());
    stateInputChoice(choice, session, portalHotKeys);
    return choice.kind;
}

} // namespace velmora
