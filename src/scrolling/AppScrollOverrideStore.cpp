/*
 * Keeps a mutex-guarded map from bundle ID to smooth-scroll flag in step with the stored rows, so
 * lookups by application do not query the store. Writes go to the context, are saved, and then
 * pass through handleStoreChange(), which reloads the map before it runs the change callback, so
 * the callback reads the new state. The observer set up by start() takes the same path. An
 * application without an entry falls back to the global value.
 */
#include "scrolling/AppScrollOverrideStore.h"

#include "core/AppLog.h"
#include "core/PersistenceController.h"
#include "core/SettingsStore.h"
#include "core/StoreContext.h"

#include <QUuid>

#include <algorithm>

namespace velmora {

namespace {

std::function<void()>& scrollOverrideSharedHandler() {
    static std::function<void()> handler;
    return handler;
}

StoreQuery scrollOverrideQuery(const QString& bundleID) {
    return StoreQuery().where(QStringLiteral("bundleID"), bundleID);
}

// Oldest first, and the sort is stable, so rows with equal dates keep their fetch order. Both
// users of this order let the last row win.
void sortByUpdatedAt(std::vector<AppScrollOverride>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.updatedAt.value_or(QDateTime()) < b.updatedAt.value_or(QDateTime());
    });
}

} // namespace

AppScrollOverrideStore::AppScrollOverrideStore(StoreContext& context,
                                               std::function<bool()> globalSmoothScroll,
                                               std::function<void()> onChanged)
    : context_(context), globalSmoothScroll_(std::move(globalSmoothScroll)),
      onChanged_(std::move(onChanged)) {}

AppScrollOverrideStore& AppScrollOverrideStore::shared() {
    static AppScrollOverrideStore store(
        PersistenceController::shared().viewContext(), [] { return SettingsStore::shared().smoothScroll(); },
        [] {
            // The handler is looked up on each change, so one installed after the store was built
            // still takes effect.
            if (const auto& handler = scrollOverrideSharedHandler()) handler();
        });
    return store;
}

void AppScrollOverrideStore::setSharedChangeHandler(std::function<void()> handler) {
    scrollOverrideSharedHandler() = std::move(handler);
}

void AppScrollOverrideStore::start() {
    reload();
    changeObserver_.start<AppScrollOverride>(context_, [this] { handleStoreChange(); });
}

void AppScrollOverrideStore::reload() {
    std::vector<AppScrollOverride> rows;
    try {
        rows = context_.fetch<AppScrollOverride>();
    } catch (const Error& e) {
        // The old cache stays in use when the fetch fails.
        logError(QStringLiteral("Failed to load app scroll overrides: ") + e.localizedDescription());
        return;
    }
    sortByUpdatedAt(rows);
    // Several rows may share a bundle ID: rows dated 10:00 with true and 10:05 with false leave
    // false, because the later assignment overwrites the earlier one.
    std::map<QString, bool> cache;
    for (const auto& row : rows)
        if (row.bundleID && !row.bundleID->isEmpty()) cache[*row.bundleID] = row.smoothScroll;
    {
        // Only the swap happens under the lock, so readers on other threads do not wait for the
        // fetch or the sort.
        std::lock_guard lock(cacheLock_);
        cache_ = std::move(cache);
    }
    logInfo(QStringLiteral("Loaded %1 app scroll overrides").arg(rows.size()));
}

void AppScrollOverrideStore::handleStoreChange() {
    reload();
    if (onChanged_) onChanged_();
}

bool AppScrollOverrideStore::isSmoothScrollEnabled(const std::optional<QString>& bundleID) const {
    if (!bundleID || bundleID->isEmpty()) return globalSmoothScroll_();
    std::optional<bool> cached;
    {
        std::lock_guard lock(cacheLock_);
        if (const auto it = cache_.find(*bundleID); it != cache_.end()) cached = it->second;
    }
    // The lock is already released here, so the global callback may call back into this store
    // without a deadlock.
    return cached ? *cached : globalSmoothScroll_();
}

std::optional<bool> AppScrollOverrideStore::override(const QString& bundleID) const {
    std::lock_guard lock(cacheLock_);
    const auto it = cache_.find(bundleID);
    return it == cache_.end() ? std::nullopt : std::optional<bool>(it->second);
}

bool AppScrollOverrideStore::hasEnabledOverride() const {
    std::lock_guard lock(cacheLock_);
    return std::any_of(cache_.begin(), cache_.end(), [](const auto& entry) { return entry.second; });
}

bool AppScrollOverrideStore::setSmoothScroll(bool value, const QString& bundleID) {
    // A value equal to the global one needs no row: with the global setting on, true deletes the
    // override and false writes one.
    if (value == globalSmoothScroll_()) return removeOverride(bundleID);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::optional<AppScrollOverride> row = fetchOverride(bundleID);
    try {
        if (!row) {
            row = AppScrollOverride{};
            row->id = QUuid::createUuid();
            row->bundleID = bundleID;
            row->createdAt = now;
            row->smoothScroll = value;
            row->updatedAt = now;
            context_.insert(*row);
        } else {
            row->smoothScroll = value;
            // The new date keeps this row last in the sort, so reload() picks it over an older
            // duplicate.
            row->updatedAt = now;
            context_.update(*row);
        }
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to save app scroll override: ") + e.localizedDescription());
        context_.rollback();
        return false;
    }
    if (!saveIfNeeded()) return false;
    handleStoreChange();
    return true;
}

// Deletes every row for the bundle ID, since a duplicate left behind would bring its value back on
// the next reload. Having none counts as success and skips the save and the callback.
bool AppScrollOverrideStore::removeOverride(const QString& bundleID) {
    std::vector<AppScrollOverride> rows;
    try {
        rows = context_.fetch<AppScrollOverride>(scrollOverrideQuery(bundleID));
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to delete app scroll override: ") + e.localizedDescription());
        return false;
    }
    if (rows.empty()) return true;
    try {
        for (const auto& row : rows)
            context_.remove(row);
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to delete app scroll override: ") + e.localizedDescription());
        context_.rollback();
        return false;
    }
    if (!saveIfNeeded()) return false;
    handleStoreChange();
    return true;
}

// Picks the newest duplicate, as reload() does; a failed fetch gives the same answer as no row.
std::optional<AppScrollOverride> AppScrollOverrideStore::fetchOverride(const QString& bundleID) {
    std::vector<AppScrollOverride> rows;
    try {
        rows = context_.fetch<AppScrollOverride>(scrollOverrideQuery(bundleID));
    } catch (const Error&) {
        return std::nullopt;
    }
    if (rows.empty()) return std::nullopt;
    sortByUpdatedAt(rows);
    return rows.back();
}

bool AppScrollOverrideStore::saveIfNeeded() {
    if (!context_.hasChanges()) return true;
    try {
        context_.save();
        return true;
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to save app scroll override: ") + e.localizedDescription());
        context_.rollback();
        return false;
    }
}

} // namespace velmora
