#pragma once

#include <QStringList>

class QWidget;

namespace velmora::testing {

// Every visible text under `root` (labels, buttons, check boxes, combo boxes' current text, menu
// fields) that does not fit the rectangle it is drawn in, one line each naming the widget and the
// text. A text elided on purpose passes when its full text is the widget's tooltip.
QStringList clippedTexts(const QWidget& root);

// The run's font: the kit's pinned one, or with VELMORA_SCREENSHOT_FONT=desktop a plain desktop's
// default (DejaVu Sans, 10 pt), as a new user meets the window.
void useScreenshotFont();
bool usesDesktopFont();

} // namespace velmora::testing
