#pragma once

#include <QPointF>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// Window places as the desktop itself knows them, and its means to put this program's own windows
// somewhere: where programs can't place their top-level windows or learn where they are (Wayland).
// Screen coordinates, as Qt's screens give them. Main thread only.
class WindowPlacement {
public:
    virtual ~WindowPlacement() = default;
    // Short name for the log, e.g. "Sway IPC".
    virtual QString name() const = 0;
    // The content area of the focused window; nothing where the desktop doesn't tell.
    virtual std::optional<QRect> frontmostWindowFrame() = 0;
    // The part of the screen at `point` the desktop leaves to windows (less its own bars); nothing
    // where the desktop doesn't tell.
    virtual std::optional<QRect> workArea(QPointF point) {
        static_cast<void>(point);
        return std::nullopt;
    }
    // The frames of this program's shown windows; nothing where the desktop doesn't tell.
    virtual std::optional<std::vector<QRect>> ownWindowFrames() = 0;
    // Floats this program's shown window titled `title` over the others at `frame`, without a border.
    // False while the desktop does not list that window (yet) or refused.
    virtual bool placeOwnWindow(const QString& title, const QRect& frame) = 0;
};

} // namespace velmora
