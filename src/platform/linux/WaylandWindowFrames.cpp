/*
 * Opens a short-lived connection of its own to the compositor, looks for the decoration protocol
 * among the globals it announces, and turns a yes into an environment variable for Qt. The
 * question can go out early on the start queue; its answer waits in one shared future until the
 * call that sets the variable takes it. Without an early question, that call asks and waits
 * itself.
 */
#include "platform/linux/WaylandWindowFrames.h"

#include "core_kit/SerialQueue.h"

#include <QtGlobal>

#include <wayland-client.h>

#include <cstring>
#include <future>

namespace velmora {

namespace {

struct RegistryScan {
    bool decorationManager = false;
};

void onGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        static_cast<RegistryScan*>(data)->decorationManager = true;
}
void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}
constexpr wl_registry_listener registryListener{onGlobal, onGlobalRemove};

} // namespace

bool compositorDecoratesWindows(const QByteArray& displayName) {
    wl_display* display = wl_display_connect(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display) return false;
    RegistryScan scan;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &scan);
    // The round trip returns once the compositor has handled the registry request, so each global
    // it had to announce has reached onGlobal() by then.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && scan.decorationManager;
}

namespace {

constexpr char decorationSwitch[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

// Only where Qt may take the Wayland road, and the user left the choice to us.
bool frameChoiceIsOurs() {
    // A switch set to an empty value still counts as the user's choice. For the platform,
    // "xcb;wayland" rules us out while "wayland;xcb" does not.
    return !qEnvironmentVariableIsSet(decorationSwitch) && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           !qgetenv("QT_QPA_PLATFORM").startsWith("xcb");
}

std::future<bool>& askedAhead() {
    static std::future<bool> answer;
    return answer;
}

} // namespace

void askCompositorAboutWindowFrames() {
    // A valid future means an answer is still to be taken; get() in preferCompositorWindowFrames()
    // makes it invalid again.
    if (!frameChoiceIsOurs() || askedAhead().valid()) return;
    askedAhead() = startQueue().submit([] { return compositorDecoratesWindows(); });
}

void preferCompositorWindowFrames() {
    auto& ahead = askedAhead();
    const bool decorates = ahead.valid() ? ahead.get() : frameChoiceIsOurs() && compositorDecoratesWindows();
    // Set here, on the thread that called: the environment is not for two threads to change at once.
    if (decorates && frameChoiceIsOurs()) qputenv(decorationSwitch, "1");
}

} // namespace velmora
