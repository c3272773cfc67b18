/*
 * Tells a callback where this widget sits in global screen coordinates. The widget's own show,
 * hide, move, resize and reparent events, and the moves, resizes and reparents of its ancestors
 * seen through an event filter, end in report(), which works out the frame afresh and passes it on
 * only if it differs from the last one. The set of filtered ancestors is rebuilt when the parent
 * chain changes.
 */
#include "ui/mouse/IdentificationScreenFrameReporter.h"

#include <QEvent>

namespace velmora {

IdentificationScreenFrameReporter::IdentificationScreenFrameReporter(FrameChange onFrameChange,
                                                                     QWidget* parent)
    : QWidget(parent), onFrameChange_(std::move(onFrameChange)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    watchAncestors();
}

IdentificationScreenFrameReporter::~IdentificationScreenFrameReporter() {
    for (const auto& widget : watched_)
        if (widget) widget->removeEventFilter(this);
}

std::optional<QRectF> IdentificationScreenFrameReporter::screenFrame() const {
    // Hiding is reported through this empty result, so a listener learns that the last frame no
    // longer holds.
    if (!isVisible()) return std::nullopt;
    return QRectF(QPointF(mapToGlobal(QPoint(0, 0))), QSizeF(size()));
}

std::vector<QWidget*> IdentificationScreenFrameReporter::watchedWidgets() const {
    std::vector<QWidget*> widgets;
    for (const auto& widget : watched_)
        if (widget) widgets.push_back(widget);
    return widgets;
}

// The old chain is released first, otherwise a window the widget has left would go on triggering
// reports. Entries whose widget has been destroyed read as null and are skipped.
void IdentificationScreenFrameReporter::watchAncestors() {
    for (const auto& widget : watched_)
        if (widget) widget->removeEventFilter(this);
    watched_.clear();
    // A scroll area moves the zone's ancestors, not the zone: every ancestor's move counts.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        watched_.emplace_back(ancestor);
    }
}

bool IdentificationScreenFrameReporter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        report();
        break;
    case QEvent::ParentChange:
        watchAncestors(); // an ancestor went into another window
        report();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void IdentificationScreenFrameReporter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    report();
}

void IdentificationScreenFrameReporter::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    report();
}

void IdentificationScreenFrameReporter::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    report();
}

void IdentificationScreenFrameReporter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    report();
}

void IdentificationScreenFrameReporter::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        watchAncestors();
        report();
    }
}

void IdentificationScreenFrameReporter::report() {
    // The flag is needed because lastReport_ starts out empty: a first report of a hidden widget
    // would otherwise pass for a repeat and be dropped.
    const auto frame = screenFrame();
    // Layout passes repeat the same frame many times; the session needs each change once.
    if (hasReported_ && frame == lastReport_) return;
    hasReported_ = true;
    lastReport_ = frame;
    if (onFrameChange_) onFrameChange_(frame);
}

} // namespace velmora
