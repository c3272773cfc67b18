#pragma once

#include <QColor>
#include <QStringList>

class QImage;
class QWidget;

namespace velmora::testing {

// The contrast ratio of two opaque colours, 1 to 21, from their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

// Every visible, enabled text (labels) and symbol under `root` whose colour stands off the
// background it is drawn on in `picture` (the root's picture) by less than 4.5:1 for text or 3:1
// for a symbol. The background is measured: the colour most pixels of the item's rectangle show. A
// translucent colour is laid over it first, as it is drawn. One line each, naming the item.
QStringList lowContrastItems(const QWidget& root, const QImage& picture);

// Every visible, enabled control under `root` the keyboard reaches (Tab) whose accessible name, as a
// screen reader gets it, is empty. One line each, naming the control.
QStringList unnamedControls(const QWidget& root);

} // namespace velmora::testing
