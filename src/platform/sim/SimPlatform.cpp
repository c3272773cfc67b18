#include "platform/Platform.h"

#include "platform/sim/SimUnifiedLog.h"
#include "platform/sim/SimKeyEventPoster.h"
#include "platform/sim/SimMediaKeyPoster.h"
#include "platform/sim/SimAudioOutput.h"
#include "platform/sim/SimWorkspace.h"
#include "platform/sim/SimClipboard.h"
#include "platform/sim/SimInputSourceSelector.h"
#include "platform/sim/SimAlertPresenter.h"
#include "platform/sim/SimDisplayLink.h"
#include "platform/sim/SimDockAndSpaces.h"
#include "platform/sim/SimGestureEventPoster.h"
#include "platform/sim/SimProcessRunner.h"
#include "platform/sim/SimScriptRunner.h"

namespace velmora {

std::unique_ptr<Platform> makeSimPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->unifiedLog = std::make_unique<SimUnifiedLog>();
    platform->keyEventPoster = std::make_unique<SimKeyEventPoster>();
    platform->mediaKeyPoster = std::make_unique<SimMediaKeyPoster>();
    platform->audioOutput = std::make_unique<SimAudioOutput>();
    platform->workspace = std::make_unique<SimWorkspace>();
    platform->clipboard = std::make_unique<SimClipboard>();
    platform->inputSourceSelector = std::make_unique<SimInputSourceSelector>();
    platform->gestureEvents = std::make_unique<SimGestureEventPoster>();
    platform->dockAndSpaces = std::make_unique<SimDockAndSpaces>();
    platform->alerts = std::make_unique<SimAlertPresenter>();
    platform->scriptRunner = std::make_unique<SimScriptRunner>();
    platform->processRunner = std::make_unique<SimProcessRunner>();
    platform->displayLinks = std::make_unique<SimDisplayLinkProvider>();
    return platform;
}

} // namespace velmora
