/*
 * Builds the settings window on the first show, keeps it through a close and frees it later.
 * show() cancels a pending release; the window's close report clears the visible flag and starts
 * the delay. The delay and a memory-pressure event both end in releaseWindowIfHidden(), which does
 * nothing while the window counts as visible.
 */
#include "ui/settings/SettingsWindowCoordinator.h"

#include "core/AppLog.h"
#include "ui/kit/AppIconThumbnailCache.h"
#include "ui/settings/SettingsDraftCoordinator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPixmapCache>

namespace velmora {

SettingsWindowCoordinator::SettingsWindowCoordinator(Dependencies deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)) {
    watchMemoryPressure();
}

// A QPointer to the coordinator goes null only in ~QObject, after the members are gone, so the
// cleared flag and the emptied callback are what stop late calls. The window is destroyed after
// the releaser, and a close report at that point would reach for the releaser again.
SettingsWindowCoordinator::~SettingsWindowCoordinator() {
    *alive_ = false;
    pressureSubscription_.reset();
    if (window_) window_->setOnWillClose({});
}

void SettingsWindowCoordinator::watchMemoryPressure() {
    if (!deps_.memoryPressure) return;
    // Held weakly, so a queued turn that runs after the coordinator is gone finds no flag, or a
    // false one.
    std::weak_ptr<bool> alive = alive_;
    QPointer<SettingsWindowCoordinator> self(this);
    // The event may come on any thread; the release runs later, in a main-thread turn of its own.
    auto handler = [alive, self](MemoryPressureLevel) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, self] {
                const auto flag = alive.lock();
                if (flag && *flag && self) self->releaseWindowIfHidden();
            },
            Qt::QueuedConnection);
    };
    QString reason;
    pressureSubscription_ = deps_.memoryPressure->watch(
        {MemoryPressureLevel::Warning, MemoryPressureLevel::Critical}, std::move(handler), &reason);
    // Without a subscription the window still goes, but only through the delay.
    if (!pressureSubscription_)
        logInfo(QStringLiteral("Settings window: no memory-pressure events (%1)").arg(reason));
}

PopupContentReleaser& SettingsWindowCoordinator::releaser() {
    if (!releaser_) {
        QPointer<SettingsWindowCoordinator> self(this);
        releaser_ = std::make_unique<PopupContentReleaser>(deps_.releaseDelay, deps_.scheduler, [self] {
            if (self) self->releaseWindowIfHidden();
        });
    }
    return *releaser_;
}

void SettingsWindowCoordinator::show() {
    releaser().cancel();
    // Set before the host is called, so a release that runs in between leaves the window alone.
    windowIsVisible_ = true;
    deps_.host.activateApplication();
    if (window_) {
        window_->makeKeyAndOrderFront();
        return;
    }
    QElapsedTimer rebuild;
    rebuild.start();
    window_ = deps_.host.makeSettingsWindow();
    ++buildCount_;
    QPointer<SettingsWindowCoordinator> self(this);
    window_->setOnWillClose([self] {
        if (self) self->windowWillClose();
    });
    window_->makeKeyAndOrderFront();
    logDebug(QStringLiteral("SettingsWindow Rebuild: %1 ms").arg(rebuild.elapsed()));
}

void SettingsWindowCoordinator::close() {
    deps_.drafts.clear();
    if (window_) window_->close();
}

void SettingsWindowCoordinator::windowWillClose() {
    if (!window_) return;
    windowIsVisible_ = false;
    releaser().scheduleRelease();
}

void SettingsWindowCoordinator::releaseWindowIfHidden() {
    if (windowIsVisible_ || !window_) return;
    // Moving the window out first makes window_ null during its destruction, so windowWillClose()
    // would return early if it were reached.
    std::unique_ptr<SettingsWindowSurface> dropped = std::move(window_);
    dropped->setOnWillClose({});
    dropped.reset();
    // What the window's pages drew is cached apart from them; the heap keeps the freed pages otherwise.
    // The application icons its lists showed are decoded again, off the GUI thread, at the next open.
    QPixmapCache::clear();
    AppIconThumbnailCache::shared().removeAll();
    // Comes last, once the widget tree and both caches have been given up.
    if (deps_.memoryPressure) deps_.memoryPressure->returnWindowMemory();
}

} // namespace velmora
