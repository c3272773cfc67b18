#include "platform/linux/SwayWindowPlacement.h"

#include "platform_wayland/EditorSelectionSession.h"
#include "platform_wayland/Eventually.h"
#include "platform_wayland/HeadlessSway.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(SwayWindowPlacement, TheTreesWindowsAreReadWithTheirContentAreas) {
    // A workspace with a tiled window (a border of 2, a title bar of 20) and a floating one inside a
    // split; the output and workspace nodes are no windows.
    const QByteArray tree = R"({"id":1,"type":"root","rect":{"x":0,"y":0,"width":1600,"height":600},"nodes":[
      {"id":3,"type":"output","rect":{"x":800,"y":0,"width":800,"height":600},"nodes":[
        {"id":4,"type":"workspace","rect":{"x":800,"y":0,"width":800,"height":600},
         "nodes":[{"id":5,"type":"con","nodes":[
             {"id":7,"type":"con","pid":41,"name":"Editor","focused":true,"visible":true,
              "rect":{"x":800,"y":0,"width":400,"height":600},
              "window_rect":{"x":2,"y":20,"width":396,"height":578}}]}],
         "floating_nodes":[
             {"id":9,"type":"floating_con","pid":42,"name":"Panel","focused":false,"visible":false,
              "rect":{"x":1000,"y":300,"width":200,"height":40},
              "window_rect":{"x":0,"y":0,"width":200,"height":40}}]}]}]})";
    const std::vector<SwayWindow> expected{{7, 41, "Editor", true, true, QRect(802, 20, 396, 578)},
                                           {9, 42, "Panel", false, false, QRect(1000, 300, 200, 40)}};
    EXPECT_EQ(swayWindows(QJsonDocument::fromJson(tree).object()), expected);
    EXPECT_TRUE(swayWindows(QJsonObject()).empty());

    struct Case {
        QString title;
        QString pattern;
    };
    const Case cases[] = {
        {"Velmora writing assistant", "^Velmora writing assistant$"},
        {"Assistant \"x\"] kill", "^Assistant .x.. kill$"}, // quotes and brackets can't end the criteria
        {"助手 (Velmora)", "^助手 .Velmora.$"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(swayTitlePattern(c.title), c.pattern) << c.title.toStdString();
}

TEST(SwayWindowPlacement, TheWorkAreaIsTheCurrentWorkspaceOfTheOutputAtThePoint) {
    // Two outputs side by side; the left one has a bar on top and two workspaces, the second current;
    // the scratchpad's output covers everything and is on no screen; the right one names no workspace.
    const QByteArray tree = R"({"id":1,"type":"root","rect":{"x":0,"y":0,"width":1600,"height":600},"nodes":[
      {"id":2,"type":"output","name":"__i3","rect":{"x":0,"y":0,"width":1600,"height":600},"nodes":[
        {"id":6,"type":"workspace","name":"__i3_scratch","rect":{"x":0,"y":0,"width":1600,"height":600}}]},
      {"id":3,"type":"output","name":"A","current_workspace":"2","rect":{"x":0,"y":0,"width":800,"height":600},
       "nodes":[
        {"id":4,"type":"workspace","name":"1","rect":{"x":0,"y":0,"width":800,"height":600}},
        {"id":5,"type":"workspace","name":"2","rect":{"x":0,"y":24,"width":800,"height":576}}]},
      {"id":7,"type":"output","name":"B","rect":{"x":800,"y":0,"width":800,"height":600},"nodes":[
        {"id":8,"type":"workspace","name":"3","rect":{"x":800,"y":0,"width":800,"height":600}}]}]})";
    const QJsonObject root = QJsonDocument::fromJson(tree).object();
    struct Case {
        QPointF point;
        std::optional<QRect> area;
    };
    const Case cases[] = {
        {{400, 300}, QRect(0, 24, 800, 576)},
        {{400, 10}, QRect(0, 24, 800, 576)}, // on the bar: still that output's area
        {{1000, 300}, std::nullopt},         // an output whose workspace is not named
        {{2000, 300}, std::nullopt},         // off every output
    };
    for (const Case& c : cases)
        EXPECT_EQ(swayWorkArea(root, c.point), c.area) << c.point.x() << ',' << c.point.y();
    EXPECT_EQ(swayWorkArea(QJsonObject(), QPointF(1, 1)), std::nullopt);
}

// A real bar: the panel beside a selection at the top of a window stays clear of it.
TEST(SwayWindowPlacement, TheWorkAreaLeavesOutTheBar) {
    {
        HeadlessSway sway;
        ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
        EXPECT_EQ(SwayWindowPlacement(sway.ipcSocket(), 1).workArea(QPointF(400, 300)),
                  QRect(0, 0, 800, 600));
    }
    HeadlessSway sway("bar {\n    position top\n}\n");
    ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
    SwayWindowPlacement placement(sway.ipcSocket(), 1);
    std::optional<QRect> area;
    EVENTUALLY((area = placement.workArea(QPointF(400, 300))) && area->top() > 0)
        << "the bar took no room: " << (area ? area->top() : -1);
    EXPECT_EQ(*area, QRect(0, area->top(), 800, 600 - area->top()));
    EXPECT_EQ(placement.workArea(QPointF(400, 2)), area) << "a point on the bar is on the same output";
    EXPECT_EQ(placement.workArea(QPointF(900, 300)), std::nullopt);

    // A selection in the window's first lines, as high as the panel still fits above it on the whole
    // screen: there it would go under the bar; within the work area it goes below.
    const QRect screen(0, 0, 800, 600);
    QRectF anchor(300, 0, 60, 14);
    while (EditorSelectionSession::panelWindowFrame(anchor, screen).top() > anchor.top() &&
           anchor.top() < 600)
        anchor.moveTop(anchor.top() + 1);
    ASSERT_GE(anchor.top(), area->top());
    EXPECT_LT(EditorSelectionSession::panelWindowFrame(anchor, screen).top(), area->top());
    const QRect frame = EditorSelectionSession::panelWindowFrame(anchor, *area);
    EXPECT_TRUE(area->contains(frame)) << frame.x() << ',' << frame.y();
    EditorSelectionSession::expectBeside(frame, anchor);
    EXPECT_GE(frame.top(), anchor.bottom());
}

std::optional<SwayWindow> windowOf(HeadlessSway& sway, std::int64_t pid) {
    for (const SwayWindow& window : swayWindows(sway.tree()))
        if (window.pid == pid) return window;
    return std::nullopt;
}

bool isFloating(const QJsonObject& node, std::int64_t pid, bool inFloating = false) {
    if (node.value(QStringLiteral("pid")).toInteger() == pid) return inFloating;
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(QLatin1String(key)).toArray())
            if (isFloating(child.toObject(), pid, std::string(key) == "floating_nodes")) return true;
    return false;
}

// A stand-in for the program's panel: the window with that title of a process placed by Sway beside
// the focused window, which keeps the focus.
TEST(SwayWindowPlacement, AWindowIsPlacedWhereAskedAndTheFocusStaysWithTheEditor) {
    HeadlessSway sway;
    ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
    const QString title = QStringLiteral("Velmora test panel");
    QProcess& editor = sway.startClient(QStringLiteral("app.velmora.Editor"));
    EVENTUALLY(windowOf(sway, editor.processId()) && windowOf(sway, editor.processId())->focused);

    // Another process's windows are none of the placement's own. (Sway gives a new window its title
    // bar a moment after it shows.)
    SwayWindowPlacement other(sway.ipcSocket(), 1);
    EVENTUALLY(other.frontmostWindowFrame() == windowOf(sway, editor.processId())->content);
    const QRect editorFrame = windowOf(sway, editor.processId())->content;
    EXPECT_EQ(other.ownWindowFrames(), std::vector<QRect>{});
    EXPECT_FALSE(other.placeOwnWindow(title, QRect(10, 10, 200, 40))) << "placed a window it does not own";

    // The panel's process: its first placement, before its window shows, is refused and sets the rules;
    // once the window is listed it is placed.
    QProcess panel;
    panel.setProcessEnvironment(editor.processEnvironment());
    panel.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    panel.start(QStringLiteral(VELMORA_WAYLAND_TEST_CLIENT),
                {QStringLiteral("app.velmora.Panel"), title, QStringLiteral("wait")});
    ASSERT_TRUE(panel.waitForStarted(5000));
    SwayWindowPlacement own(sway.ipcSocket(), panel.processId());
    // Sway makes no floating window smaller than 75 x 50.
    const QRect target(editorFrame.x() + 30, editorFrame.y() + 50, 220, 60);
    EXPECT_FALSE(own.placeOwnWindow(title, target)) << "placed a window not shown yet";
    panel.write("show\n");
    EVENTUALLY(own.placeOwnWindow(title, target));
    EVENTUALLY(windowOf(sway, panel.processId()) && windowOf(sway, panel.processId())->content == target);
    EXPECT_TRUE(isFloating(sway.tree(), panel.processId()));
    EXPECT_FALSE(windowOf(sway, panel.processId())->focused);
    EXPECT_TRUE(windowOf(sway, editor.processId())->focused) << "the editor lost the focus";
    EXPECT_EQ(own.frontmostWindowFrame(), windowOf(sway, editor.processId())->content);
    EXPECT_EQ(own.ownWindowFrames(), std::vector<QRect>{target});
    EXPECT_FALSE(own.placeOwnWindow(QStringLiteral("Another title"), target)) << "no window has that title";
    panel.terminate();
    EXPECT_TRUE(panel.waitForFinished(5000));
}

} // namespace
