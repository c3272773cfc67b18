/*
 * Supplies small parts for the kit: two widgets that paint a flat colour, two functions that make
 * a layout without margins, and one that centres a dialog. The colours are looked up in paintEvent
 * and not stored as resolved values, so on a scheme change a plain update() is enough.
 */
#include "ui/kit/KitBasics.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace velmora {

HairlineDivider::HairlineDivider(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
    // The thin side is fixed at 1 px; the other expands with the layout.
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void HairlineDivider::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), SettingsPalette::system(SystemColor::separator));
}

FilledArea::FilledArea(ColorRef fill, QWidget* parent) : QWidget(parent), fill_(fill) {
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void FilledArea::setFill(ColorRef fill) {
    fill_ = fill;
    update();
}

void FilledArea::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), fill_.resolve());
}

void centreOnParentWindow(QWidget* dialog) {
    const QWidget* anchor = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!anchor || !anchor->isVisible()) return;
    // The frame includes the title bar and borders, and QWidget::move places that frame, so both
    // work on the same rectangle.
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(anchor->frameGeometry().center());
    if (const QScreen* screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        // The inner max keeps the range valid, since std::clamp needs its low bound not above its
        // high one. In a room from 0 to 1919, a frame 500 wide may start between 0 and 1419; for
        // one 2200 wide the upper bound would be -281, so it is raised to 0 and the frame starts
        // at the left edge.
        frame.moveLeft(
            std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width())));
        frame.moveTop(
            std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height())));
    }
    dialog->move(frame.topLeft());
}

QBoxLayout* vbox(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QBoxLayout* hbox(QWidget* owner, int spacing) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace velmora
