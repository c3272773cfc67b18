/*
 * Lists the keyboard input sources and switches between them through an InputSourceSelector.
 * shared() returns the installed catalog or, when there is none, the platform one. That one wraps
 * the current platform's selector anew on each call, so it holds no selector that could go stale
 * when the platform is replaced.
 */
#include "actions/InputSourceCatalog.h"

#include "core/AppLog.h"
#include "platform/InputSourceSelector.h"
#include "platform/Platform.h"

#include <algorithm>
#include <atomic>

namespace velmora {

namespace {

bool isKeyboardSource(const InputSourceInfo& source) {
    return source.type == QLatin1String("keyboardLayout") ||
           source.type == QLatin1String("keyboardInputMode");
}

class PlatformInputSourceCatalog final : public InputSourceCatalog {
public:
    std::vector<InstalledInputSource> installedSources() const override {
        return SelectorInputSourceCatalog(*Platform::current().inputSourceSelector).installedSources();
    }
    bool switchToSource(const QString& id) override {
        return SelectorInputSourceCatalog(*Platform::current().inputSourceSelector).switchToSource(id);
    }
};

// Not owned: an installed catalog must stay alive until another one, or null, is installed.
std::atomic<InputSourceCatalog*> installedInputSourceCatalog{nullptr};

} // namespace

std::vector<InstalledInputSource> SelectorInputSourceCatalog::installedSources() const {
    std::vector<InstalledInputSource> sources;
    for (const auto& source : selector_.keyboardInputSources())
        if (source.enabled && source.selectable && isKeyboardSource(source))
            sources.push_back({source.id, source.name});
    // Sources with equal names keep the selector's order. Names compare by character code, so
    // "Zulu" sorts before "arabic".
    std::stable_sort(sources.begin(), sources.end(),
                     [](const auto& a, const auto& b) { return a.name < b.name; });
    return sources;
}

// The source is looked up afresh and has to be enabled, but neither selectable nor of a keyboard
// type, so this accepts ids that installedSources() leaves out.
bool SelectorInputSourceCatalog::switchToSource(const QString& id) {
    const auto sources = selector_.keyboardInputSources();
    const auto it = std::find_if(sources.begin(), sources.end(),
                                 [&](const auto& source) { return source.enabled && source.id == id; });
    if (it == sources.end()) {
        logError(QStringLiteral("Input source not found: ") + id);
        return false;
    }
    // The selector reports success as 0; any other status is logged and becomes false.
    if (const int status = selector_.select(id); status != 0) {
        logError(QStringLiteral("Failed to switch input source: ") + QString::number(status));
        return false;
    }
    return true;
}

InputSourceCatalog& InputSourceCatalog::platformSelector() {
    static PlatformInputSourceCatalog catalog;
    return catalog;
}

InputSourceCatalog& InputSourceCatalog::shared() {
    // Loaded once, so the null test and the dereference see the same pointer even if
    // installShared() runs in between.
    InputSourceCatalog* catalog = installedInputSourceCatalog.load();
    return catalog ? *catalog : platformSelector();
}

void InputSourceCatalog::installShared(InputSourceCatalog* catalog) {
    installedInputSourceCatalog.store(catalog);
}

} // namespace velmora
