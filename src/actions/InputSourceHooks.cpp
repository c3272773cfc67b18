/*
 * Provides listing and switching of keyboard input sources as a replaceable pair of functions.
 * over() builds the pair around a given selector, shared() holds the pair in use, and install()
 * swaps it. The starting pair calls over() again on each use, so it follows the platform that is
 * current at that moment.
 */
#include "actions/InputSourceHooks.h"

#include "core/AppLog.h"
#include "platform/InputSourceSelector.h"
#include "platform/Platform.h"

#include <algorithm>

namespace velmora {

namespace {

bool isKeyboardSource(const InputSourceInfo& source) {
    return source.type == QLatin1String("keyboardLayout") ||
           source.type == QLatin1String("keyboardInputMode");
}

} // namespace

InputSourceHooks InputSourceHooks::over(InputSourceSelector& selector) {
    InputSourceHooks hooks;
    // Both functions hold the selector by reference, so it must outlive the hooks and every copy
    // of them.
    hooks.installedSources = [&selector] {
        std::vector<InstalledInputSource> sources;
        for (const auto& source : selector.keyboardInputSources())
            if (source.enabled && source.selectable && isKeyboardSource(source))
                sources.push_back({source.id, source.name});
        // A stable sort keeps the selector's order among sources that share a name.
        std::stable_sort(sources.begin(), sources.end(),
                         [](const auto& a, const auto& b) { return a.name < b.name; });
        return sources;
    };
    hooks.switchToSource = [&selector](const QString& id) {
        const auto sources = selector.keyboardInputSources();
        // Only the enabled flag and the id count here; the selectable and type filters of the list
        // are not applied.
        const auto it = std::find_if(sources.begin(), sources.end(),
                                     [&](const auto& source) { return source.enabled && source.id == id; });
        if (it == sources.end()) {
            logError(QStringLiteral("Input source not found: ") + id);
            return false;
        }
        if (const int status = selector.select(id); status != 0) {
            logError(QStringLiteral("Failed to switch input source: ") + QString::number(status));
            return false;
        }
        return true;
    };
    return hooks;
}

InputSourceHooks& InputSourceHooks::shared() {
    static InputSourceHooks hooks = [] {
        InputSourceHooks platformHooks;
        platformHooks.installedSources = [] {
            // The temporary pair lives until the end of this statement, long enough for the call,
            // and the list is returned by value.
            return over(*Platform::current().inputSourceSelector).installedSources();
        };
        platformHooks.switchToSource = [](const QString& id) {
            return over(*Platform::current().inputSourceSelector).switchToSource(id);
        };
        return platformHooks;
    }();
    return hooks;
}

void InputSourceHooks::install(InputSourceHooks hooks) {
    // Assigns into the shared object, so references obtained earlier from shared() see the new
    // functions. Both are replaced together, and one left empty would throw std::bad_function_call
    // when called.
    shared() = std::move(hooks);
}

} // namespace velmora
