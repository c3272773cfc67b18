#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// An invisible widget that fills the identification capture zone and reports the zone's frame in
// screen coordinates (the pointer's space) whenever it can change: shown, moved or resized inside
// the window, scrolled, or the window moved or resized. Nothing while it is not on screen.
class IdentificationScreenFrameReporter final : public QWidget {
    Q_OBJECT
public:
    using FrameChange = std::function<void(std::optional<QRectF>)>;

    explicit IdentificationScreenFrameReporter(FrameChange onFrameChange, QWidget* parent = nullptr);
    ~IdentificationScreenFrameReporter() override;

    void setOnFrameChange(FrameChange onFrameChange) { onFrameChange_ = std::move(onFrameChange); }
    // The frame as it is now: nothing while the widget is not on screen.
    std::optional<QRectF> screenFrame() const;
    // The widgets whose moves are watched: every ancestor up to and including the window.
    std::vector<QWidget*> watchedWidgets() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void report();
    void watchAncestors();

    FrameChange onFrameChange_;
    std::vector<QPointer<QWidget>> watched_;
    bool hasReported_ = false;
    std::optional<QRectF> lastReport_;
};

} // namespace velmora
