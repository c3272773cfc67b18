#pragma once

#include <QImage>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

namespace velmora {

class AppIconThumbnailCache;

// An application's icon at a point size, loaded off the GUI thread; the fallback shows until (or
// unless) an icon arrives. The caller sets the frame.
class AppIconView : public QWidget {
    Q_OBJECT
public:
    AppIconView(std::optional<QString> path, std::optional<QString> bundleID, double pointSize,
                QWidget* fallback, AppIconThumbnailCache& cache, QWidget* parent = nullptr);
    ~AppIconView() override;

    // Starts a lookup for new inputs; an older lookup in flight is dropped.
    void load(std::optional<QString> path, std::optional<QString> bundleID, double pointSize);
    const std::optional<QImage>& image() const { return image_; }

signals:
    void imageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void publish(std::uint64_t generation, std::optional<QImage> image);

    AppIconThumbnailCache& cache_;
    QWidget* fallback_;
    std::optional<QImage> image_;
    std::shared_ptr<std::atomic<std::uint64_t>> generation_ = std::make_shared<std::atomic<std::uint64_t>>(0);
};

} // namespace velmora
