#include "app/AppDelegate.h"
#include "app/AppTranslations.h"
#include "app/BuildVersion.h"
#include "app/SettingsServicesAdapter.h"
#include "app/VelmoraApplication.h"
#include "core/AppLog.h"
#include "core/PersistenceConnection.h"
#include "core/PersistenceController.h"
#include "core/PersistenceStoreOpener.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/Scheduler.h"
#include "core_kit/SerialQueue.h"
#include "devices/MouseDeviceDatabase.h"
#include "input_sources/BrowserContextService.h"
#include "platform/Platform.h"
#include "platform/TerminationSignals.h"
#include "platform/linux/EvdevInputServices.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/SessionBusKeeper.h"
#include "platform/linux/StderrUnifiedLog.h"
#include "platform/linux/WaylandWindowFrames.h"
#include "platform/linux/WaylandWorkspace.h"
#include "platform/linux/X11Connection.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>

using namespace velmora;

namespace {

constexpr const char* usage =
    "Usage: velmora [--login-item]\n"
    "       velmora --version\n"
    "Runs Velmora in the tray and opens its settings window; a second start opens the\n"
    "window of the one that runs.\n"
    "  --login-item  start in the tray without opening a window (the autostart entry)\n"
    "  --version     print the version and the build, then exit\n"
    "  --help        print this help, then exit\n";

// The first argument neither the program nor Qt (which took its own out) knows; none when all are known.
std::optional<QString> unknownArgument(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1))
        if (argument != QLatin1String(AppDelegate::loginItemArgument) &&
            !argument.startsWith(QLatin1String(SettingsServicesAdapter::relaunchedFromArgument)))
            return argument;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    // Answered before any application object exists: no display, settings or second instance involved.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", versionLine().toUtf8().constData());
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    holdTerminationSignals(); // a quit asked for while the program starts comes once it can quit
    keepDBusRuleChecksFromEndingTheProgram();
    // A reader of stderr that stops reading must not stop the thread that says something: Qt's messages
    // too go through the log's writer.
    StderrUnifiedLog::routeQtMessages();
    // Without a display the program still runs (store, settings, services) with its input features off.
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") &&
                          qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                          qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The X connections, the compositor's answer about window frames, the store's driver and the mouse
    // database need neither the application object nor the event loop: the start's thread makes them
    // ready, in the order they are needed, while QApplication connects to the display.
    const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
    if (!headless &&
        (qpa.startsWith("xcb") || (qpa.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))))
        prepareX11Displays(2); // the platform's and the button tap's
    if (!headless) askCompositorAboutWindowFrames();
    PersistenceConnection::preloadDriver();
    // The store's integrity check reads the whole file: with many mappings it is the longest step of
    // the store's open, and it needs nothing the application object brings.
    SqliteStoreOpener::checkAhead(PersistenceController::defaultStorePath());
    MouseDeviceDatabase::preloadShared();
    QApplication app(argc, argv);
    // A mistyped option starts nothing: the usage says what there is, as a command line program does.
    if (const auto unknown = unknownArgument(QCoreApplication::arguments())) {
        std::fprintf(stderr, "velmora: unknown argument \"%s\"\n%s", unknown->toLocal8Bit().constData(),
                     usage);
        return 2;
    }
    if (!headless) preferCompositorWindowFrames();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        discardPreparedX11Displays();
    else {
        followQtX11ConnectionLoss();
        dropQtPointerButtonStates();
    }
    // Then the buses connect there while the platform's display services are made, the instance is
    // claimed and the store opens; the bus services after them find them connected, and the answers to
    // the questions the Wayland road asks the session bus on its way.
    startQueue().async([] {
        QDBusConnection::sessionBus();
        askInputRoadQuestionsAhead();
        QDBusConnection::systemBus();
    });
    // The focused window's list on wlroots compositors, read there too, once the buses are on their way.
    if (!headless) connectWaylandFrontmostSourceAhead();
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    applyBuildVersion();
    // The desktop matches the windows to the installed desktop entry (its icon and name) by this.
    QApplication::setDesktopFileName(QStringLiteral("app.velmora.Velmora"));
    QApplication::setQuitOnLastWindowClosed(false); // a tray agent keeps running without windows

    // Made before the platform so that it is destroyed after it at exit: the platform's services cancel
    // their timers on it as they go.
    Scheduler::main();
    Platform::install(makeLinuxPlatform());
    // The start takes the prepared connections it needs before the event loop first runs.
    QTimer::singleShot(0, [] { discardPreparedX11Displays(); });
    logInfo(QStringLiteral("Velmora starting"));
    // A busy disk holds up a settings write for seconds: never the window's thread.
    UserDefaults::standard().writeInBackground();
    // Debug lines asked for: the input traces (built only while diagnostics are on) are among them.
    if (qEnvironmentVariableIntValue("VELMORA_DEBUG_LOG") == 1)
        SettingsStore::shared().setSessionDiagnosticsEnabled(true);
    if (headless)
        logWarning(QStringLiteral("No display found (DISPLAY is not set): running without input features"));
    // The language is fixed for the whole run: every text below is built in it.
    AppTranslations translations;
    installAppLanguage(translations, UserDefaults::standard());

    VelmoraApplication velmora(app, [] { completeLinuxPlatform(Platform::current()); });
    const int status = velmora.run();
    // The start's thread may still be connecting the buses (a second launch hands over and ends at
    // once): its work uses the application object, which goes when this function returns.
    startQueue().waitUntilIdle();
    // A browser's address may still be being read; the accessibility it reads through goes at exit.
    BrowserContextService::waitForSharedReads();
    UserDefaults::standard().flush();
    logInfo(QStringLiteral("Velmora quitting"));
    return status;
}
