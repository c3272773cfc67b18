#pragma once

#include "ui/kit/KitText.h"

#include <QWidget>

class QBoxLayout;

namespace velmora {

// The platform's hairline divider: 1 px in the separator colour, horizontal or vertical.
class HairlineDivider : public QWidget {
    Q_OBJECT
public:
    explicit HairlineDivider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A plain area filled with one kit colour (column and window backgrounds).
class FilledArea : public QWidget {
    Q_OBJECT
public:
    explicit FilledArea(ColorRef fill, QWidget* parent = nullptr);
    void setFill(ColorRef fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRef fill_;
};

// Puts a dialog window in the middle of the window its parent belongs to (kept on that window's
// screen); without a parent it stays where the desktop put it.
void centreOnParentWindow(QWidget* dialog);

// Layout helpers: a box with the given spacing and no margins of its own.
QBoxLayout* vbox(QWidget* owner, int spacing);
QBoxLayout* hbox(QWidget* owner, int spacing);

} // namespace velmora
