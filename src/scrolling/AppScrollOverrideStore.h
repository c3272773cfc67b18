#pragma once

#include "core/StoreChangeObserver.h"
#include "core/entities/AppScrollOverride.h"

#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace velmora {

class StoreContext;

// Per-application smooth-scrolling switches against the global "smoothScroll" setting. Rows are kept
// only where an application differs from the global value at the time of writing; reads come from a
// cache that any thread may query (the scroll tap asks on every event). Writers run on the main thread.
class AppScrollOverrideStore {
public:
    AppScrollOverrideStore(StoreContext& context, std::function<bool()> globalSmoothScroll,
                           std::function<void()> onChanged);
    static AppScrollOverrideStore& shared();
    // Where the shared store's change callback goes (the program wires the coordinator's decision).
    static void setSharedChangeHandler(std::function<void()> handler);

    void start();
    void stopObserving() { changeObserver_.stop(); }
    void reload();
    void handleStoreChange();

    // Thread-safe readers.
    bool isSmoothScrollEnabled(const std::optional<QString>& bundleID) const;
    std::optional<bool> override(const QString& bundleID) const;
    bool hasEnabledOverride() const;

    // False when the change could not be saved; nothing is left pending in the shared context then.
    bool setSmoothScroll(bool value, const QString& bundleID);
    bool removeOverride(const QString& bundleID);
    std::optional<AppScrollOverride> fetchOverride(const QString& bundleID);
    bool saveIfNeeded();

private:
    StoreContext& context_;
    std::function<bool()> globalSmoothScroll_;
    std::function<void()> onChanged_;
    mutable std::mutex cacheLock_;
    std::map<QString, bool> cache_;
    StoreChangeObserver changeObserver_;
};

} // namespace velmora
