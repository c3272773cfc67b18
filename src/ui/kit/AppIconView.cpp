/*
 * Shows an icon that a pool thread looks up, and a fallback widget while there is none. Each load
 * takes a new generation number, and its job compares that number before and after the lookup,
 * then once more on the GUI thread before publishing. An outdated job thus changes nothing, and
 * the previous image stays until the new result arrives.
 */
#include "ui/kit/AppIconView.h"

#include "ui/kit/AppIconThumbnailCache.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

namespace velmora {

AppIconView::AppIconView(std::optional<QString> path, std::optional<QString> bundleID, double pointSize,
                         QWidget* fallback, AppIconThumbnailCache& cache, QWidget* parent)
    : QWidget(parent), cache_(cache), fallback_(fallback) {
    if (fallback_) {
        fallback_->setParent(this);
        fallback_->setGeometry(rect());
    }
    load(std::move(path), std::move(bundleID), pointSize);
}

AppIconView::~AppIconView() {
    // Jobs still queued for this view see a newer number and stop before reading anything.
    ++*generation_;
}

void AppIconView::load(std::optional<QString> path, std::optional<QString> bundleID, double pointSize) {
    const std::uint64_t generation = ++*generation_;
    // Bundle identifiers name macOS applications; only file paths resolve to icons here.
    const std::optional<QString> resolved = path ? path : std::nullopt;
    (void)bundleID;
    const IconPixelMetrics metrics = iconPixelMetrics(pointSize, devicePixelRatioF());
    QPointer<AppIconView> self(this);
    // The counter is shared with the job, which can read it even after the view is gone. The cache
    // is held by plain pointer and must outlive the pending jobs. `self` is tested only on the GUI
    // thread, where the view is destroyed.
    auto generations = generation_;
    AppIconThumbnailCache* cache = &cache_;
    QThreadPool::globalInstance()->start([self, generations, generation, resolved, metrics, cache] {
        if (generations->load() != generation) return;
        if (!resolved) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [self, generation] {
                if (self) self->publish(generation, std::nullopt);
            });
            return;
        }
        std::optional<QImage> image = cache->thumbnail(*resolved, metrics.pixelSize, metrics.scale);
        if (generations->load() != generation) return; // cancelled after the lookup: leave the image
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, generation, image] {
            if (self) self->publish(generation, image);
        });
    });
}

void AppIconView::publish(std::uint64_t generation, std::optional<QImage> image) {
    // Another load may have run between posting and delivery: a result of generation 1 is dropped
    // once the counter stands at 2.
    if (generation_->load() != generation) return;
    image_ = std::move(image);
    if (fallback_) fallback_->setVisible(!image_);
    update();
    emit imageChanged();
}

void AppIconView::paintEvent(QPaintEvent*) {
    if (fallback_) fallback_->setGeometry(rect());
    if (!image_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), *image_);
}

} // namespace velmora
