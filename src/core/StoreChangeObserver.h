#pragma once

#include "core/StoreContext.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

// Watches the SQLite store's context and tells its owner that rows of one entity changed: saved by
// the context, or changed in the store from outside (which carries no row list, so it always calls
// back). One per owner; main thread.
class StoreChangeObserver final {
public:
    StoreChangeObserver();
    ~StoreChangeObserver(); // stops
    StoreChangeObserver(const StoreChangeObserver&) = delete;
    StoreChangeObserver& operator=(const StoreChangeObserver&) = delete;

    // Replaces any earlier observation.
    template <class T> void start(StoreContext& context, std::function<void()> onChange) {
        startObserving(context, T::kind, std::move(onChange));
    }
    void stop();
    bool isActive() const { return localObserver_.has_value() || remoteObserver_.has_value(); }

    // Whether a save inserted, updated or deleted a row of the entity.
    static bool notification(const StoreChanges& changes, EntityKind touches);

private:
    void startObserving(StoreContext& context, EntityKind kind, std::function<void()> onChange);

    std::unique_ptr<QObject> receiver_; // lives on the main thread, so callbacks run there
    std::optional<QMetaObject::Connection> localObserver_;
    std::optional<QMetaObject::Connection> remoteObserver_;
};

} // namespace velmora
