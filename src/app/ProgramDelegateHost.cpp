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

void ProgramDelegateHost::quitEventLoop() {
    QCoreApplication::quit();
}

} // namespace velmora
