/*
 * Picks the input-source service for this desktop by trying the candidates in order and returning
 * the first that says it is available. The order matters, because several can be present at once
 * and the more general ones would hide the one that really does the switching. The caller gets a
 * selector in any case, if need be one that supports nothing. A second function makes a lazy
 * selector repeat its search when the session bus returns.
 */
#include "platform/linux/LinuxInputSources.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "platform/LazyInputSourceSelector.h"
#include "platform/linux/FcitxInputSourceSelector.h"
#include "platform/linux/GnomeInputSourceSelector.h"
#include "platform/linux/IBusInputSourceSelector.h"
#include "platform/linux/KdeInputSourceSelector.h"
#include "platform/linux/SessionBusKeeper.h"
#include "platform/linux/UnsupportedInputSourceSelector.h"
#include "platform/linux/XkbInputSourceSelector.h"

namespace velmora {

namespace {

// The platform is still being built: say it once the program runs.
void announce(const QString& message) {
    // The message is captured by value, since the posted call runs after this function has
    // returned.
    postToMain([message] { logInfo(message); });
}

} // namespace

// The selector is captured by reference and the connection lasts as long as the shared keeper, so
// the selector must still exist whenever the bus returns.
void findInputSourcesAgainWithTheSessionBus(LazyInputSourceSelector& selector) {
    QObject::connect(&SessionBusKeeper::shared(), &SessionBusKeeper::returned, &SessionBusKeeper::shared(),
                     [&selector] {
                         logInfo(QStringLiteral("Input sources: the session bus came back; the input-source "
                                                "service is looked up again at its next use"));
                         selector.findAgain();
                     });
}

std::unique_ptr<InputSourceSelector> makeLinuxInputSourceSelector() {
    const QDBusConnection bus = SessionBusKeeper::shared().bus();
    // An input-method framework that runs owns the switching; the desktop's layouts come next.
    if (auto fcitx = std::make_unique<FcitxInputSourceSelector>(bus); fcitx->isAvailable()) {
        announce(QStringLiteral("Input sources: Fcitx 5 over D-Bus"));
        return fcitx;
    }
    // GNOME keeps IBus's engines in its own input-source settings and takes them back from anyone else.
    const bool gnome = qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME"));
    // The variable can list several names, such as "ubuntu:GNOME", hence the substring test above.
    // Without a reachable daemon or a usable engine service, the search goes on with the desktop's
    // own layouts.
    if (!gnome && IBusInputSourceSelector::isSessionInputMethod(QProcessEnvironment::systemEnvironment())) {
        if (const auto daemon = IBusInputSourceSelector::connectToDaemon()) {
            if (auto ibus = std::make_unique<IBusInputSourceSelector>(*daemon); ibus->isAvailable()) {
                announce(QStringLiteral("Input sources: IBus engines over its own bus"));
                return ibus;
            }
        }
    }
    if (auto kde = std::make_unique<KdeInputSourceSelector>(bus); kde->isAvailable()) {
        announce(QStringLiteral("Input sources: KDE keyboard layouts over D-Bus"));
        return kde;
    }
    // Tried only on GNOME, and before XKB, which would otherwise be chosen wherever an X display
    // is available.
    if (gnome) {
        if (auto settings = std::make_unique<GnomeInputSourceSelector>(bus); settings->isAvailable()) {
            announce(QStringLiteral("Input sources: GNOME input-source settings through the settings portal "
                                    "(listing only: GNOME Shell lets no other program select a source)"));
            return settings;
        }
    }
    if (auto xkb = std::make_unique<XkbInputSourceSelector>(); xkb->isAvailable()) {
        announce(QStringLiteral("Input sources: XKB groups of the X display"));
        return xkb;
    }
    announce(QStringLiteral("Input sources: unavailable (no desktop input-source service and no X display)"));
    // Returned instead of null, so callers can use the result without a check.
    return std::make_unique<UnsupportedInputSourceSelector>();
}

} // namespace velmora
