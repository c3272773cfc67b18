/*
 * Turns application paths into small square images and keeps them by path, size and scale, within
 * limits on count and bytes. A lookup tests the remembered failures, then the cache, and only then
 * asks the provider and renders its image. One mutex guards both stores; it is free while the
 * provider reads and the image is drawn, so slow file access does not hold up other threads. The
 * shared instance reads icons through desktop entries or straight from image files.
 */
#include "ui/kit/AppIconThumbnailCache.h"

#include "core/DesktopEntry.h"

#include "platform/MemoryPressure.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The Icon= value of a desktop entry's main group.
QString desktopIconName(const QString& path) {
    const auto entry = DesktopEntry::read(path);
    return entry ? entry->value(QStringLiteral("Icon")).trimmed() : QString();
}

// Bitmap icons of the theme folders, largest first; vector icons are not read here.
QString themeIconFile(const QString& name) {
    if (QFileInfo(name).isAbsolute()) return QFileInfo::exists(name) ? name : QString();
    QStringList roots = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                  QStringLiteral("icons"), QStandardPaths::LocateDirectory);
    roots << QStringLiteral("/usr/share/icons");
    // Size is the outer loop, so a 256x256 icon in the last root wins over a 48x48 one in the
    // first.
    for (const char* size : {"256x256", "128x128", "96x96", "64x64", "48x48", "32x32"})
        for (const QString& root : roots)
            for (const char* theme : {"hicolor", "Adwaita"}) {
                const QString file = QStringLiteral("%1/%2/%3/apps/%4.png").arg(root, theme, size, name);
                if (QFileInfo::exists(file)) return file;
            }
    const QString pixmap = QStringLiteral("/usr/share/pixmaps/%1.png").arg(name);
    return QFileInfo::exists(pixmap) ? pixmap : QString();
}

} // namespace

AppIconThumbnailCache::AppIconThumbnailCache(Provider provider) : provider_(std::move(provider)) {
    cache_.setMaxCost(costLimit);
}

// Defined here because the header only forward-declares MemoryPressureSubscription, and unique_ptr
// needs the full type to delete it.
AppIconThumbnailCache::~AppIconThumbnailCache() = default;

AppIconThumbnailCache& AppIconThumbnailCache::shared() {
    // Never deleted, so the raw pointers held by pool jobs and by the pressure callback stay valid
    // until the process ends.
    static AppIconThumbnailCache* cache = [] {
        auto* c = new AppIconThumbnailCache(&AppIconThumbnailCache::desktopIconProvider);
        if (MemoryPressure* pressure = Platform::current().memoryPressure.get()) {
            QString reason;
            c->pressure_ = pressure->watch(
                {MemoryPressureLevel::Warning, MemoryPressureLevel::Critical},
                [c](MemoryPressureLevel) { c->removeAll(); }, &reason);
        }
        return c;
    }();
    return *cache;
}

QString AppIconThumbnailCache::cacheKey(const QString& path, int pixelSize, int scale) {
    return path + QLatin1Char('#') + QString::number(pixelSize) + QLatin1Char('@') + QString::number(scale);
}

// Two threads may miss the same key together and both render it; the later insert replaces the
// earlier. The provider runs without the lock, so it must bear calls from several threads at once.
std::optional<QImage> AppIconThumbnailCache::thumbnail(const QString& path, int pixelSize, int scale) {
    const QString key = cacheKey(path, pixelSize, scale);
    {
        std::lock_guard lock(mutex_);
        // The negative test comes first, even over a thumbnail still cached at another size.
        if (std::find(negativePaths_.begin(), negativePaths_.end(), path) != negativePaths_.end())
            return std::nullopt;
        // Copied under the lock: the cache owns the object, and another thread may evict it as
        // soon as the lock is gone. object() also updates the recency order, so even a hit needs
        // the mutex.
        if (const QImage* hit = cache_.object(key)) return *hit;
    }
    const std::optional<QImage> source = provider_ ? provider_(path) : std::nullopt;
    const std::optional<QImage> rendered = source ? renderThumbnail(*source, pixelSize, scale) : std::nullopt;
    if (!rendered) {
        rememberNegative(path);
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    if (cache_.count() >= countLimit) cache_.remove(cache_.keys().constFirst());
    // The cost is four bytes a pixel: 32x32 costs 4096, so 128 of them stay far below the 4 MiB
    // limit and the count decides. From 91x91 up, the byte limit is reached before 128 images. The
    // cache owns the new copy.
    cache_.insert(key, new QImage(*rendered), pixelSize * pixelSize * 4);
    return rendered;
}

std::optional<QImage> AppIconThumbnailCache::renderThumbnail(const QImage& source, int pixelSize, int scale) {
    if (source.isNull() || pixelSize < 1) return std::nullopt;
    QImage bitmap(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull()) return std::nullopt;
    bitmap.fill(Qt::transparent);
    {
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, pixelSize, pixelSize), source);
    }
    // Set after drawing: with a ratio of 2 already in place, the painter would take the rectangle
    // in logical units and draw twice as large.
    bitmap.setDevicePixelRatio(std::max(1, scale));
    return bitmap;
}

void AppIconThumbnailCache::removeAll() {
    std::lock_guard lock(mutex_);
    cache_.clear();
    // Failed paths are forgotten too, so the next lookup asks the provider about them again.
    negativePaths_.clear();
}

bool AppIconThumbnailCache::isNegative(const QString& path) const {
    std::lock_guard lock(mutex_);
    return std::find(negativePaths_.begin(), negativePaths_.end(), path) != negativePaths_.end();
}

int AppIconThumbnailCache::cachedCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(cache_.count());
}

void AppIconThumbnailCache::rememberNegative(const QString& path) {
    std::lock_guard lock(mutex_);
    // Tested again under this lock, as two lookups of the same path can fail side by side. The
    // 129th distinct path pushes out the oldest, which may then be asked for again.
    if (std::find(negativePaths_.begin(), negativePaths_.end(), path) != negativePaths_.end()) return;
    negativePaths_.push_back(path);
    if (negativePaths_.size() > static_cast<std::size_t>(negativeLimit)) negativePaths_.pop_front();
}

std::optional<QImage> AppIconThumbnailCache::desktopIconProvider(const QString& path) {
    QString file = path;
    if (path.endsWith(QStringLiteral(".desktop"))) file = themeIconFile(desktopIconName(path));
    if (file.isEmpty()) return std::nullopt;
    QImage image(file);
    if (image.isNull()) return std::nullopt;
    return image;
}

IconPixelMetrics iconPixelMetrics(double pointSize, double displayScale) {
    // Halves round away from zero; both at least 1.
    const int scale = std::max(1, static_cast<int>(std::lround(displayScale)));
    // Taken from the unrounded display scale, so 16 points at 1.5 give 24 pixels with a scale of
    // 2.
    const int pixels = std::max(1, static_cast<int>(std::lround(pointSize * displayScale)));
    return {pixels, scale};
}

} // namespace velmora
