#include "platform/Platform.h"

#include "platform/linux/StderrUnifiedLog.h"
#include "platform/linux/UnsupportedKeyEventPoster.h"
#include "platform/linux/UnsupportedMediaKeyPoster.h"
#include "platform/linux/UnsupportedAudioOutput.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/UnsupportedInputSourceSelector.h"
#include "platform/linux/QtProcessRunner.h"
#include "platform/linux/UnsupportedDesktopServices.h"

namespace velmora {

std::unique_ptr<Platform> makeLinuxPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<StderrUnifiedLog>();
    platform->keyEventPoster = std::make_unique<UnsupportedKeyEventPoster>();
    platform->mediaKeyPoster = std::make_unique<UnsupportedMediaKeyPoster>();
    platform->audioOutput = std::make_unique<UnsupportedAudioOutput>();
    platform->workspace = std::make_unique<LinuxWorkspace>();
    platform->clipboard = std::make_unique<LinuxClipboard>();
    platform->inputSourceSelector = std::make_unique<UnsupportedInputSourceSelector>();
    platform->gestureEvents = std::make_unique<UnsupportedGestureEventPoster>();
    platform->dockAndSpaces = std::make_unique<UnsupportedDockAndSpaces>();
    platform->alerts = std::make_unique<UnsupportedAlertPresenter>();
    platform->scriptRunner = std::make_unique<UnsupportedScriptRunner>();
    platform->processRunner = std::make_unique<QtProcessRunner>();
    platform->displayLinks = std::make_unique<UnsupportedDisplayLinkProvider>();
    return platform;
}

} // namespace velmora
