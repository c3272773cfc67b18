/*
 * Builds a hook table whose special-key, modifier and workspace entries are filled, while the rest
 * stay empty for the caller to wire. The lambdas capture nothing and look up the shared objects on
 * each call, so copies of the table stay valid and building it touches no service.
 */
#include "app/AppRuntimeHooks.h"

#include "keyboard/KeyboardSpecialKeyRuntime.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"

namespace velmora {

AppRuntimeHooks AppRuntimeHooks::withAvailableServices() {
    AppRuntimeHooks hooks;
    hooks.specialKeys.isStarted = [] { return KeyboardSpecialKeyRuntime::shared().isStarted(); };
    hooks.specialKeys.start = [] { KeyboardSpecialKeyRuntime::shared().start(); };
    hooks.specialKeys.stop = [] { KeyboardSpecialKeyRuntime::shared().stop(); };
    hooks.modifiers.forceReleaseAll = [](const QString& reason) {
        ModifierHoldController::shared().forceReleaseAll(reason);
    };
    hooks.workspace.frontmostApplication = []() -> std::optional<RunningApplication> {
        auto* workspace = Platform::current().workspace.get();
        if (!workspace) return std::nullopt;
        const auto bundleID = workspace->frontmostBundleID();
        if (!bundleID) return std::nullopt;
        // The pid is a placeholder: only the bundle ID is known.
        return RunningApplication{bundleID, 0};
    };
    return hooks;
}

} // namespace velmora
