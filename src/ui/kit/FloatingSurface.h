#pragma once

#include <QPainterPath>
#include <QRegion>

#include <optional>

class QPainter;
class QWidget;

namespace velmora {

// Whether the desktop composites windows, so a floating window may be translucent and cast a soft
// shadow: always under Wayland; on X11 when a compositing manager owns the _NET_WM_CM_S<screen>
// selection. Without one, the X server shows what a window leaves transparent as black.
bool desktopComposites();
// Tests and screenshots: pretend there is a compositor, or none; nullopt asks the desktop again.
void setForcedCompositing(std::optional<bool> composites);

// Gives a floating window the look the desktop can show, before its first show: translucent where
// the desktop composites; otherwise opaque, its shape cut out by `maskFloatingWindow`. Returns
// whether it is translucent.
bool prepareFloatingWindow(QWidget& window);
// On an opaque floating window, limits what shows to `shape` (no black corners); a translucent one
// keeps no mask.
void maskFloatingWindow(QWidget& window, const QPainterPath& shape);

// A soft drop shadow under `shape`, drawn as widening rings: `opacity` of black spread over `blur`
// pixels, moved down by `offsetY`. For translucent windows only: an opaque one would show it as a
// dark rim.
void paintFloatingShadow(QPainter& painter, const QPainterPath& shape, double opacity, double blur,
                         double offsetY);

} // namespace velmora
