/*
 * Connects one callback to a store context's two change signals. Saves are filtered by entity
 * through notification(), while remote changes go straight to the callback. Both connections hang
 * on receiver_, so destroying it also ends them.
 */
#include "core/StoreChangeObserver.h"

#include "core_kit/MainThread.h"

#include <QCoreApplication>

namespace velmora {

StoreChangeObserver::StoreChangeObserver() : receiver_(std::make_unique<QObject>()) {
    // Without an application object the receiver stays in the thread that created it.
    if (auto* app = QCoreApplication::instance()) receiver_->moveToThread(app->thread());
}

StoreChangeObserver::~StoreChangeObserver() {
    stop();
}

void StoreChangeObserver::startObserving(StoreContext& context, EntityKind kind,
                                         std::function<void()> onChange) {
    assertMainThread();
    // Dropping the old connections first keeps a second start from calling back twice for one
    // save.
    stop();
    // Shared by both lambdas, which keep it alive as long as either connection exists.
    auto callback = std::make_shared<std::function<void()>>(std::move(onChange));
    localObserver_ = QObject::connect(&context, &StoreContext::didSave, receiver_.get(),
                                      [callback, kind](const StoreChanges& changes) {
                                          if (notification(changes, kind) && *callback) (*callback)();
                                      });
    remoteObserver_ = QObject::connect(&context, &StoreContext::remoteChange, receiver_.get(), [callback] {
        if (*callback) (*callback)();
    });
}

void StoreChangeObserver::stop() {
    if (localObserver_) QObject::disconnect(*localObserver_);
    if (remoteObserver_) QObject::disconnect(*remoteObserver_);
    localObserver_.reset();
    remoteObserver_.reset();
}

bool StoreChangeObserver::notification(const StoreChanges& changes, EntityKind touches) {
    for (const auto* set : {&changes.inserted, &changes.updated, &changes.deleted})
        for (const ObjectID& id : *set)
            if (id.entity == touches) return true;
    return false;
}

} // namespace velmora
