/*
 * Reads window places out of Sway's get_tree answer and sends Sway the commands that float, size
 * and move this program's own windows. Queries take one path: tree() fetches a new answer over the
 * socket, then swayWindows or swayWorkArea turns the JSON into plain values, so nothing about
 * windows is kept between calls. An empty optional means that the answer could not be read or that
 * nothing in it matched. Placing a window first sends Sway rules for its title, then looks the
 * window up and addresses it by container id. The one state that changes is the set of titles
 * whose rules were sent.
 */
#include "platform/linux/SwayWindowPlacement.h"

#include "core/AppLog.h"
#include "platform/linux/WaylandSpaceSwitcher.h"

#include <QJsonArray>
#include <QRectF>

namespace velmora {

namespace {

// A missing or non-numeric member reads as 0, so an absent rectangle comes out empty rather than
// as an error.
QRect rectOf(const QJsonValue& value) {
    const QJsonObject rect = value.toObject();
    return {rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
            rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt()};
}

// Walks depth first and adds a container before its children, tiled children before floating ones.
// That order decides which window a search for the first match finds.
void collect(const QJsonObject& node, std::vector<SwayWindow>& into, int depth) {
    // A tree deeper than any layout Sway makes is not walked further.
    if (depth > 64) return;
    // Sway gives a pid to containers that hold a window; outputs, workspaces and split containers
    // have none and are just walked through.
    if (node.contains(QStringLiteral("pid"))) {
        const QRect outer = rectOf(node.value(QStringLiteral("rect")));
        // window_rect is relative to the container's rect, so it is moved by that corner: a
        // container at (100, 50) with a window_rect of 800x600 at (2, 20) gives content at (102,
        // 70), still 800x600.
        const QRect inner = rectOf(node.value(QStringLiteral("window_rect")));
        into.push_back(
            {node.value(QStringLiteral("id")).toInteger(), node.value(QStringLiteral("pid")).toInteger(),
             node.value(QStringLiteral("name")).toString(), node.value(QStringLiteral("focused")).toBool(),
             node.value(QStringLiteral("visible")).toBool(), inner.translated(outer.topLeft())});
    }
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(QLatin1String(key)).toArray())
            collect(child.toObject(), into, depth + 1);
}

} // namespace

std::vector<SwayWindow> swayWindows(const QJsonObject& tree) {
    std::vector<SwayWindow> windows;
    collect(tree, windows, 0);
    return windows;
}

std::optional<QRect> swayWorkArea(const QJsonObject& tree, QPointF point) {
    for (const QJsonValue& child : tree.value(QStringLiteral("nodes")).toArray()) {
        const QJsonObject output = child.toObject();
        // The scratchpad's output is on no screen.
        if (output.value(QStringLiteral("type")).toString() != QStringLiteral("output") ||
            output.value(QStringLiteral("name")).toString() == QStringLiteral("__i3"))
            continue;
        // QRectF counts its edges as inside, so for outputs spanning 0 to 1920 and 1920 to 3840 a
        // point at x = 1920 lies in both, and the first in the tree is taken.
        if (!QRectF(rectOf(output.value(QStringLiteral("rect")))).contains(point)) continue;
        const QString current = output.value(QStringLiteral("current_workspace")).toString();
        for (const QJsonValue& node : output.value(QStringLiteral("nodes")).toArray()) {
            const QJsonObject workspace = node.toObject();
            // An output lists its hidden workspaces too; the one named by current_workspace is the
            // one on screen.
            if (workspace.value(QStringLiteral("name")).toString() != current) continue;
            const QRect area = rectOf(workspace.value(QStringLiteral("rect")));
            if (area.isEmpty()) return std::nullopt;
            return area;
        }
        // The output with the point was found but not its current workspace: the search ends here,
        // as another output's area would be the wrong screen.
        return std::nullopt;
    }
    return std::nullopt;
}

SwayWindowPlacement::SwayWindowPlacement(QString socketPath, std::int64_t ownProcessID)
    : socketPath_(std::move(socketPath)), ownProcessID_(ownProcessID) {}

std::optional<QJsonObject> SwayWindowPlacement::tree() {
    QString error;
    const std::optional<QJsonDocument> tree = swayRequest(socketPath_, swayGetTree, {}, &error);
    // Two failures share this exit: no answer, where swayRequest filled in the error, and an
    // answer whose top level is not a JSON object.
    if (!tree || !tree->isObject()) {
        logError(
            QStringLiteral("sway_tree_unread error=%1").arg(tree ? QStringLiteral("not a tree") : error));
        return std::nullopt;
    }
    return tree->object();
}

std::optional<std::vector<SwayWindow>> SwayWindowPlacement::windows() {
    const auto read = tree();
    if (!read) return std::nullopt;
    return swayWindows(*read);
}

std::optional<QRect> SwayWindowPlacement::workArea(QPointF point) {
    const auto read = tree();
    if (!read) return std::nullopt;
    return swayWorkArea(*read, point);
}

std::optional<QRect> SwayWindowPlacement::frontmostWindowFrame() {
    const auto all = windows();
    if (!all) return std::nullopt;
    // When one of this program's own windows has the focus the result is empty; no other window is
    // taken in its place.
    for (const SwayWindow& window : *all)
        if (window.focused && window.pid != ownProcessID_) return window.content;
    return std::nullopt;
}

std::optional<std::vector<QRect>> SwayWindowPlacement::ownWindowFrames() {
    const auto all = windows();
    if (!all) return std::nullopt;
    // An empty list means that no own window is visible, while an empty optional means that the
    // tree could not be read.
    std::vector<QRect> frames;
    for (const SwayWindow& window : *all)
        if (window.pid == ownProcessID_ && window.visible) frames.push_back(window.content);
    return frames;
}

// Sway's criteria are regular expressions in quotes: a character other than a letter, a digit or a
// space stands for itself as "any character", so no title can break out of them.
QString swayTitlePattern(const QString& title) {
    // The anchors keep longer titles from matching: "Zoom (2x)" becomes "^Zoom .2x.$", which does
    // not match "My Zoom (2x)". Quotes and brackets turn into dots, so the criteria around the
    // pattern stay whole.
    QString pattern = QStringLiteral("^");
    for (const QChar c : title)
        pattern += c.isLetterOrNumber() || c == u' ' ? c : u'.';
    return pattern + u'$';
}

void SwayWindowPlacement::prepare(const QString& title) {
    if (prepared_.contains(title)) return;
    // Noted before the rules are sent, so they go out once per title even if Sway refuses them;
    // sending them at each placement would pile up duplicates in Sway.
    prepared_.insert(title);
    const QString criteria =
        QStringLiteral("[pid=%1 title=\"%2\"]").arg(ownProcessID_).arg(swayTitlePattern(title));
    // Shown, it floats at once and leaves the keyboard with the window that has it.
    for (const QString& rule :
         {QStringLiteral("no_focus ") + criteria,
          QStringLiteral("for_window ") + criteria + QStringLiteral(" floating enable, border none")}) {
        QString error;
        const std::optional<bool> done = runSwayCommand(socketPath_, rule.toUtf8(), &error);
        if (!done || !*done)
            logError(QStringLiteral("sway_rule_failed rule=%1 error=%2")
                         .arg(rule, done ? QStringLiteral("refused") : error));
    }
}

bool SwayWindowPlacement::placeOwnWindow(const QString& title, const QRect& frame) {
    // Comes before the lookup, so that a window not yet shown already has its rules when it
    // appears; this call then returns false, and a later one can place it.
    prepare(title);
    const auto all = windows();
    if (!all) return false;
    const auto own = std::find_if(all->begin(), all->end(), [&](const SwayWindow& window) {
        return window.pid == ownProcessID_ && window.title == title;
    });
    if (own == all->end()) return false;
    // A window already in place gets no command, so repeated calls with the same frame cost one
    // read of the tree.
    if (own->content == frame) return true;
    // The container id ties the command to the window just found, even if others share its title.
    // A frame of 300x200 at (10, 20) gives "resize set 300 px 200 px, move absolute position 10 px
    // 20 px"; floating comes first because a tiled window has no position of its own.
    const QByteArray command =
        QStringLiteral("[con_id=%1] floating enable, border none, resize set %2 px %3 px, "
                       "move absolute position %4 px %5 px")
            .arg(own->conId)
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y())
            .toUtf8();
    QString error;
    const std::optional<bool> done = runSwayCommand(socketPath_, command, &error);
    // An empty result is a failed request with its text in error; false is a command that Sway
    // answered but refused. Both are logged and returned as false.
    if (!done || !*done)
        logError(QStringLiteral("sway_place_failed error=%1").arg(done ? QStringLiteral("refused") : error));
    return done.value_or(false);
}

} // namespace velmora
