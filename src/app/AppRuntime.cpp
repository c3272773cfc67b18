/*
 * Passes the runtime's special-key and modifier calls on to shared objects and answers the
 * frontmost-application query from the platform workspace. The adapter keeps no state, so separate
 * instances act on the same runtime.
 */
#include "app/AppRuntime.h"

#include "keyboard/KeyboardSpecialKeyRuntime.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"

namespace velmora {

bool AvailableServices::isStarted() const {
    return KeyboardSpecialKeyRuntime::shared().isStarted();
}

void AvailableServices::start() {
    KeyboardSpecialKeyRuntime::shared().start();
}

void AvailableServices::stop() {
    KeyboardSpecialKeyRuntime::shared().stop();
}

void AvailableServices::forceReleaseAll(const QString& reason) {
    ModifierHoldController::shared().forceReleaseAll(reason);
}

std::optional<RunningApplication> AvailableServices::frontmostApplication() const {
    auto* workspace = Platform::current().workspace.get();
    if (!workspace) return std::nullopt;
    const auto bundleID = workspace->frontmostBundleID();
    if (!bundleID) return std::nullopt;
    // Only the bundle ID is known here, so pid stays 0 and identifies no process.
    return RunningApplication{bundleID, 0};
}

} // namespace velmora
