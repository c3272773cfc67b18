/*
 * Decides between two looks for a floating window and draws the soft shadow of the translucent
 * one. prepareFloatingWindow records the desktop's answer in the window's WA_TranslucentBackground
 * attribute, and maskFloatingWindow reads that attribute instead of asking again, so prepare has
 * to come first. A forced answer, held in one process-wide value, comes before the platform check.
 */
#include "ui/kit/FloatingSurface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <X11/Xlib.h>

#include <cmath>

namespace velmora {

namespace {
std::optional<bool> forcedCompositing;
} // namespace

void setForcedCompositing(std::optional<bool> composites) {
    forcedCompositing = composites;
}

bool desktopComposites() {
    if (forcedCompositing) return *forcedCompositing;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb")) return true; // Wayland composites; offscreen draws images
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != None;
}

bool prepareFloatingWindow(QWidget& window) {
    const bool translucent = desktopComposites();
    window.setAttribute(Qt::WA_TranslucentBackground, translucent);
    return translucent;
}

void maskFloatingWindow(QWidget& window, const QPainterPath& shape) {
    if (window.testAttribute(Qt::WA_TranslucentBackground)) return;
    // A mask has no partial coverage, so this edge stays hard.
    window.setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void paintFloatingShadow(QPainter& painter, const QPainterPath& shape, double opacity, double blur,
                         double offsetY) {
    const int rings = std::max(1, static_cast<int>(std::ceil(blur)));
    painter.save();
    painter.setPen(Qt::NoPen);
    // The stroke is centred on the outline, so a width of 2 * grow reaches grow pixels outwards.
    // Blur 8 gives 8 rings, reaching 8 px down to 1 px, each at an eighth of the opacity; they
    // overlap near the shape, so the shadow is darkest there and fades outwards.
    for (int i = rings; i >= 1; --i) {
        const double grow = blur * i / rings;
        QPainterPathStroker stroker;
        stroker.setWidth(2 * grow);
        stroker.setJoinStyle(Qt::RoundJoin);
        const QPainterPath ring = stroker.createStroke(shape).united(shape).translated(0, offsetY);
        painter.fillPath(ring, QColor::fromRgbF(0, 0, 0, opacity / rings));
    }
    painter.restore();
}

} // namespace velmora
