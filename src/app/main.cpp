#include "core/AppLog.h"
#include "platform/Platform.h"
#include "platform/TerminationSignals.h"

#include <QApplication>

using namespace velmora;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setQuitOnLastWindowClosed(false); // a tray agent keeps running without windows

    Platform::install(makeLinuxPlatform());
    quitOnTerminationSignals();

    logInfo(QStringLiteral("Velmora starting"));
    const int status = QApplication::exec();
    logInfo(QStringLiteral("Velmora quitting"));
    return status;
}
