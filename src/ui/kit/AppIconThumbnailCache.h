#pragma once

#include <QCache>
#include <QImage>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace velmora {

class MemoryPressureSubscription;

// Small square icons of applications, as images of exactly the drawn pixel size. Lookups run on any
// thread; paths that gave no icon are remembered (at most 128) so a list redraw does not ask again.
class AppIconThumbnailCache {
public:
    using Provider = std::function<std::optional<QImage>(const QString& path)>;
    static constexpr int countLimit = 128;
    static constexpr int costLimit = 4 * 1024 * 1024; // bytes of RGBA pixels
    static constexpr int negativeLimit = 128;

    // `provider` reads a path's icon (desktopIconProvider in the program); empty: no path has one.
    explicit AppIconThumbnailCache(Provider provider);
    ~AppIconThumbnailCache();
    // Over the desktop's application icons; forgets everything on memory pressure.
    static AppIconThumbnailCache& shared();

    static QString cacheKey(const QString& path, int pixelSize, int scale);
    // A pixelSize x pixelSize image whose device pixel ratio is `scale`; nothing when there is no icon.
    std::optional<QImage> thumbnail(const QString& path, int pixelSize, int scale);
    static std::optional<QImage> renderThumbnail(const QImage& source, int pixelSize, int scale);
    void removeAll();

    bool isNegative(const QString& path) const;
    int cachedCount() const;

    // The icon of a desktop entry (its Icon= key through the icon theme's folders) or of an image file.
    static std::optional<QImage> desktopIconProvider(const QString& path);

private:
    void rememberNegative(const QString& path);

    Provider provider_;
    mutable std::mutex mutex_;
    QCache<QString, QImage> cache_;
    std::deque<QString> negativePaths_; // oldest first
    std::unique_ptr<MemoryPressureSubscription> pressure_;
};

// Pixel size and integer scale of an icon drawn at `pointSize` on a display of `displayScale`.
struct IconPixelMetrics {
    int pixelSize;
    int scale;
};
IconPixelMetrics iconPixelMetrics(double pointSize, double displayScale);

} // namespace velmora
