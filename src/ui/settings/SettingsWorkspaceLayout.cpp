/*
 * Lays a page out in three columns and swaps the view inside the inspector.
 * SettingsWorkspaceLayout wraps the widgets it is handed in filled areas and gives the spare width
 * to the middle one. InspectorPresentation builds a new view for each changed selection and passes
 * it to present(), which makes it current at once and removes the old one, immediately or when the
 * slide ends.
 */
#include "ui/settings/SettingsWorkspaceLayout.h"

#include "ui/kit/KitBasics.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>

namespace velmora {

namespace {

// A width of 0 leaves that limit unset. At a page width of 1000 the fixed columns take 224 and
// 280, so the content gets 496 less the two dividers.
QWidget* column(QWidget* child, ColorRef fill, int fixedWidth, int minimumWidth) {
    auto* area = new FilledArea(fill);
    auto* layout = vbox(area, 0);
    layout->addWidget(child, 1);
    if (fixedWidth > 0) area->setFixedWidth(fixedWidth);
    if (minimumWidth > 0) area->setMinimumWidth(minimumWidth);
    area->setSizePolicy(fixedWidth > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Expanding);
    return area;
}

} // namespace

SettingsWorkspaceLayout::SettingsWorkspaceLayout(QWidget* context, QWidget* content, QWidget* inspector,
                                                 QWidget* parent)
    : QWidget(parent) {
    auto* layout = hbox(this, 0);
    context_ = column(context, PaletteColor::pageBackground, contextWidth, 0);
    content_ = column(content, PaletteColor::windowBackground, 0, contentMinimumWidth);
    inspector_ = column(inspector, PaletteColor::pageBackground, inspectorWidth, 0);
    layout->addWidget(context_);
    layout->addWidget(new HairlineDivider(Qt::Vertical));
    layout->addWidget(content_, 1);
    layout->addWidget(new HairlineDivider(Qt::Vertical));
    layout->addWidget(inspector_);
}

InspectorPresentation::InspectorPresentation(Builder overview, DetailBuilder detail, QWidget* parent)
    : QWidget(parent), overview_(std::move(overview)), detail_(std::move(detail)) {
    present(overview_ ? overview_() : new QWidget(), false, false);
    // present() has counted the first view, which replaces nothing, so the count starts over.
    transitions_ = 0;
}

void InspectorPresentation::setSelection(std::optional<QString> selection, bool animate) {
    if (selection == selection_) return;
    // Stored before the builder runs, so a builder that asks for selection() gets the new value.
    selection_ = std::move(selection);
    QWidget* next = selection_ ? (detail_ ? detail_(*selection_) : new QWidget())
                               : (overview_ ? overview_() : new QWidget());
    present(next, selection_.has_value(), animate);
}

void InspectorPresentation::present(QWidget* next, bool slide, bool animate) {
    ++transitions_;
    QWidget* previous = current_;
    current_ = next;
    // No layout manages these views, so parent, size and visibility are set by hand; resizeEvent()
    // keeps only the current one in step.
    next->setParent(this);
    next->setGeometry(rect());
    next->show();
    const bool reduce = SettingsTheme::shared().reduceMotion();
    if (!previous || !animate || reduce || !isVisible()) {
        // Reduced motion: a cross-fade would be 0.12 s; the change is shown at once.
        delete previous;
        return;
    }
    auto* group = new QParallelAnimationGroup(this);
    if (slide) {
        // In a column 280 wide the new detail travels from x = 280 to 0 and covers the old view.
        auto* in = new QPropertyAnimation(next, "pos");
        in->setStartValue(QPoint(width(), 0));
        in->setEndValue(QPoint(0, 0));
        in->setDuration(slideMilliseconds);
        in->setEasingCurve(QEasingCurve::InOutQuad);
        group->addAnimation(in);
    }
    if (selection_ || previous) {
        auto* out = new QPropertyAnimation(previous, "pos");
        out->setStartValue(previous->pos());
        // Beneath an incoming detail the old view ends at 0; on the way back to the overview it
        // leaves to x = width() and uncovers the new one.
        out->setEndValue(QPoint(slide ? 0 : width(), 0));
        out->setDuration(slideMilliseconds);
        out->setEasingCurve(QEasingCurve::InOutQuad);
        group->addAnimation(out);
    }
    // The view that moves stays on top: the new detail sliding in, or the old one sliding out.
    (slide ? next : previous)->raise();
    // The old view must live as long as it is animated, so it goes only when the group has
    // finished.
    connect(group, &QAbstractAnimation::finished, previous, &QObject::deleteLater);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void InspectorPresentation::resizeEvent(QResizeEvent* event) {
    if (current_) current_->setGeometry(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}

} // namespace velmora
