// GIO's headers first: they name a member "signals", which Qt's headers make a keyword.
#include <gio/gio.h>

#include "platform/linux/GioSessionBus.h"

#include "core/AppLog.h"
#include "core_kit/LoadedLibrary.h"

#include <utility>

namespace velmora {

namespace {

// GIO is loaded with the library that uses it (libsecret): never at start.
struct Gio {
    LoadedLibrary library{QStringLiteral("gio-2.0"), 0};
    decltype(&g_bus_get_sync) busGetSync = nullptr;
    decltype(&g_dbus_connection_set_exit_on_close) setExitOnClose = nullptr;
    decltype(&g_object_unref) unref = nullptr;
    decltype(&g_error_free) freeError = nullptr;

    Gio() {
        library.take(busGetSync, "g_bus_get_sync");
        library.take(setExitOnClose, "g_dbus_connection_set_exit_on_close");
        library.take(unref, "g_object_unref");
        library.take(freeError, "g_error_free");
    }
};

bool used = false;
GDBusConnection* held = nullptr;

} // namespace

void keepGioSessionBusFromEndingTheProgram(GioSessionBusUse use) {
    if (use == GioSessionBusUse::ifAlreadyUsed && !used) return;
    used = true;
    static Gio gio;
    if (!gio.library.problem().isEmpty()) {
        static bool reported = false;
        if (!std::exchange(reported, true))
            logWarning(QStringLiteral("Session bus: GIO could not be loaded (%1); a closing bus may end the "
                                      "program")
                           .arg(gio.library.problem()));
        return;
    }
    GError* error = nullptr;
    GDBusConnection* bus = gio.busGetSync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        if (error) gio.freeError(error); // no bus now: the library finds none either
        return;
    }
    gio.setExitOnClose(bus, FALSE);
    // GIO keeps its shared connection only as long as someone holds it.
    if (held) gio.unref(held);
    held = bus;
}

} // namespace velmora
