#pragma once

#include "platform/WindowPlacement.h"

#include <QJsonObject>
#include <QSet>

#include <cstdint>

namespace velmora {

// One window of Sway's tree: its container, process, title, and content area in layout coordinates.
struct SwayWindow {
    std::int64_t conId = 0;
    std::int64_t pid = 0;
    QString title;
    bool focused = false;
    bool visible = false;
    QRect content;
    bool operator==(const SwayWindow&) const = default;
};

// The windows of a get_tree answer, tiled and floating, in the tree's order.
std::vector<SwayWindow> swayWindows(const QJsonObject& tree);
// The area the output at `point` leaves to windows (less its bars): its current workspace's, from a
// get_tree answer; nothing where no output has the point.
std::optional<QRect> swayWorkArea(const QJsonObject& tree, QPointF point);
// A criteria pattern matching exactly that title.
QString swayTitlePattern(const QString& title);

// Window places from Sway's IPC (get_tree), and this program's windows placed by container id. The
// first placement of a title asks Sway to float such a window and not to focus it when it appears.
class SwayWindowPlacement final : public WindowPlacement {
public:
    // `ownProcessID`: whose windows are this program's.
    SwayWindowPlacement(QString socketPath, std::int64_t ownProcessID);

    QString name() const override { return QStringLiteral("Sway IPC"); }
    std::optional<QRect> frontmostWindowFrame() override;
    std::optional<QRect> workArea(QPointF point) override;
    std::optional<std::vector<QRect>> ownWindowFrames() override;
    bool placeOwnWindow(const QString& title, const QRect& frame) override;

private:
    std::optional<QJsonObject> tree();
    std::optional<std::vector<SwayWindow>> windows();
    void prepare(const QString& title);

    QString socketPath_;
    std::int64_t ownProcessID_;
    QSet<QString> prepared_;
};

} // namespace velmora
