#include "app/ProgramDelegateHost.h"

#include "app/FirstRunAndFeedback.h"
#include "app/GamingBluetoothWiring.h"
#include "ui/settings/SettingsWindowCoordinator.h"

#include <QCoreApplication>

namespace velmora {

void ProgramDelegateHost::showSettingsWindow() {
    settingsWindow_.show();
}

void ProgramDelegateHost::closeSettingsWindow() {
    settingsWindow_.close();
}

bool ProgramDelegateHost::presentOnboardingIfNeeded() {
    return firstRun_.presentOnboardingIfNeeded();
}

void ProgramDelegateHost::closeOnboardingIfPresented() {
    firstRun_.closeOnboardingIfPresented();
}

void ProgramDelegateHost::resetGamingMouseAdapter() {
    gaming_.resetGamingMouseAdapter();
}

void ProgramDelegateHost::restoreOnboardModes(std::function<void()> done) {
    gaming_.restoreOnboardModes(std::move(done));
}

// exit(), not quit(): Qt's quit first asks every window to close and gives up when one refuses (the
// first-run window turns its close button into a dismissal), which would leave the program running
// with its services stopped.
void ProgramDelegateHost::quitEventLoop() {
    QCoreApplication::exit(0);
}

} // namespace velmora
