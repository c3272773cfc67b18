#include "core/AppLog.h"
#include "core/PersistenceController.h"
#include "platform/Platform.h"
#include "platform/TerminationSignals.h"

#include <QApplication>

using namespace velmora;

int main(int argc, char** argv) {
    // Without a display the program still runs (store, settings, services) with its input features off.
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                          qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setQuitOnLastWindowClosed(false); // a tray agent keeps running without windows

    Platform::install(makeLinuxPlatform());
    quitOnTerminationSignals();

    logInfo(QStringLiteral("Velmora starting"));
    if (headless) logWarning(QStringLiteral("No display found (DISPLAY is not set): running without input features"));
    PersistenceController::shared(); // opens the store and logs its outcome
    const int status = QApplication::exec();
    logInfo(QStringLiteral("Velmora quitting"));
    return status;
}
