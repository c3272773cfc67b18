#include "platform/linux/KWinWindowPlacement.h"

#include "platform_wayland/EditorSelectionSession.h"
#include "platform_wayland/Eventually.h"
#include "platform_wayland/HeadlessDesktop.h"
#include "support/LogWatch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

using namespace velmora;
using namespace velmora::testing;

namespace {

// What KWin wrote, printed as it goes where the test failed.
struct KWinLogOnFailure {
    HeadlessDesktop& desktop;
    ~KWinLogOnFailure() {
        if (::testing::Test::HasFailure())
            std::cerr << "KWin said:\n" << desktop.compositorLog().toStdString();
    }
};

TEST(KWinWindowPlacement, ReportsAreReadStrictly) {
    struct Case {
        const char* what;
        QString focused, own, areas;
        std::optional<KWinWindowPlaces> expected;
    };
    const auto places = [](std::optional<QRect> focused, std::vector<KWinOwnWindow> own,
                           std::vector<KWinScreenArea> areas = {}) {
        return std::optional(KWinWindowPlaces{focused, std::move(own), std::move(areas)});
    };
    const QString screen = QStringLiteral("[[[0,0,1280,800],[0,0,1280,760]]]");
    const Case cases[] = {
        {"a focused window and a panel", "[10,20,300,200]", R"([["Panel",[1,2,240,60]]])", screen,
         places(QRect(10, 20, 300, 200), {{"Panel", QRect(1, 2, 240, 60)}},
                {{QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 760)}})},
        {"nothing focused, no windows, no screens", "", "[]", "[]", places(std::nullopt, {})},
        {"two screens, struts on one", "", "[]",
         "[[[0,0,1280,800],[0,40,1280,760]],[[1280,0,800,600],[1280,0,800,600]]]",
         places(std::nullopt, {},
                {{QRect(0, 0, 1280, 800), QRect(0, 40, 1280, 760)},
                 {QRect(1280, 0, 800, 600), QRect(1280, 0, 800, 600)}})},
        {"a box of three numbers", "[10,20,300]", "[]", "[]", std::nullopt},
        {"a negative size", "[10,20,-3,4]", "[]", "[]", std::nullopt},
        {"a coordinate out of all reason", "[1e300,0,1,1]", "[]", "[]", std::nullopt},
        {"a number as a title", "", R"([[7,[1,2,3,4]]])", "[]", std::nullopt},
        {"an object, not a list", "", R"({"Panel":[1,2,3,4]})", "[]", std::nullopt},
        {"not JSON", "", "Panel", "[]", std::nullopt},
        {"text as a coordinate", "[\"10\",20,300,200]", "[]", "[]", std::nullopt},
        {"no areas at all", "", "[]", "", std::nullopt},
        {"a screen without its area", "", "[]", "[[[0,0,1280,800]]]", std::nullopt},
        {"an area beyond its screen", "", "[]", "[[[0,0,1280,800],[0,0,1280,900]]]", std::nullopt},
        {"an empty screen", "", "[]", "[[[0,0,0,0],[0,0,0,0]]]", std::nullopt},
        {"an area out of all reason", "", "[]", "[[[0,0,1280,800],[0,0,1e300,760]]]", std::nullopt},
        {"areas as an object", "", "[]", R"({"screen":[0,0,1280,800]})", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = readKWinWindowPlaces(c.focused, c.own, c.areas);
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.what;
        if (read) {
            EXPECT_EQ(read->focused, c.expected->focused) << c.what;
            EXPECT_EQ(read->own, c.expected->own) << c.what;
            EXPECT_EQ(read->areas, c.expected->areas) << c.what;
        }
    }
    QString many = QStringLiteral("[");
    for (int i = 0; i < 65; ++i)
        many += QStringLiteral("%1[\"w\",[0,0,1,1]]").arg(i ? "," : "");
    EXPECT_FALSE(readKWinWindowPlaces({}, many + u']', QStringLiteral("[]")))
        << "any number of windows taken";
    QString screens = QStringLiteral("[");
    for (int i = 0; i < 17; ++i)
        screens += QStringLiteral("%1[[0,0,10,10],[0,0,10,10]]").arg(i ? "," : "");
    EXPECT_FALSE(readKWinWindowPlaces({}, QStringLiteral("[]"), screens + u']'))
        << "any number of screens taken";
}

// A real KWin: the script reports the focused window and places a window of the given process (the
// stand-in for the program's panel) where asked; reports from anyone else change nothing.
TEST(KWinWindowPlacement, TheScriptReportsWindowsAndPlacesTheOwnOne) {
    HeadlessDesktop desktop(HeadlessDesktop::Kind::kwin);
    ASSERT_TRUE(desktop.ok()) << desktop.problem().toStdString();
    QTemporaryDir scripts;
    ASSERT_TRUE(desktop.handOver(scripts.path()));
    QDBusConnection bus = QDBusConnection::connectToBus(desktop.busAddress(), QStringLiteral("kwin-places"));
    ASSERT_TRUE(bus.isConnected());
    const QString title = QStringLiteral("Velmora test panel");
    desktop.startClient(QStringLiteral("app.velmora.Editor"));
    QProcess& panel = desktop.startClient(QStringLiteral("app.velmora.Panel"), {title});
    {
        // KWin takes its name on the bus a little before its scripting service answers.
        std::unique_ptr<KWinWindowPlacement> started;
        EVENTUALLY((started.reset(),
                    started = std::make_unique<KWinWindowPlacement>(bus, panel.processId(), scripts.path()))
                       ->isWorking());
        KWinWindowPlacement& placement = *started;
        const KWinLogOnFailure said{desktop};
        // The panel's window first: shown late, KWin would give it the focus the editor had been given.
        EVENTUALLY(placement.ownWindowFrames() && placement.ownWindowFrames()->size() == 1);
        EVENTUALLY(desktop.focus(QStringLiteral("app.velmora.Editor")) && placement.frontmostWindowFrame());
        const QRect editor = *placement.frontmostWindowFrame();
        EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(editor)) << "the editor is not on the screen";
        EXPECT_FALSE(editor.isEmpty());

        const QRect target(300, 200, 240, 60);
        EVENTUALLY(placement.placeOwnWindow(title, target));
        EXPECT_EQ(placement.ownWindowFrames(), std::vector<QRect>{target});
        EXPECT_FALSE(placement.placeOwnWindow(QStringLiteral("Another title"), target));

        LogWatch log;
        QDBusConnection stranger =
            QDBusConnection::connectToBus(desktop.busAddress(), QStringLiteral("kwin-places-stranger"));
        QDBusMessage forged = QDBusMessage::createMethodCall(
            bus.baseService(), QLatin1String(KWinWindowPlacement::objectPath),
            QLatin1String(KWinWindowPlacement::interfaceName), QStringLiteral("Frames"));
        forged << QStringLiteral("[0,0,10,10]") << QStringLiteral("[]") << QStringLiteral("[]");
        QDBusPendingCall answer = stranger.asyncCall(forged, 5000);
        EVENTUALLY(answer.isFinished());
        EXPECT_TRUE(answer.isError()) << "a stranger's report was taken";
        EXPECT_EQ(answer.error().type(), QDBusError::AccessDenied);
        EXPECT_EQ(placement.frontmostWindowFrame(), editor);
        EXPECT_TRUE(log.contains("kwin_places_refused"));
        QDBusConnection::disconnectFromBus(QStringLiteral("kwin-places-stranger"));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("kwin-places"));
}

// A real KWin with Xwayland, two screens and an X11 dock reserving the first one's top strip as a panel
// does: the work area KWin reports there is the screen less that strip while the dock is there, the
// whole screen before and after, the other screen's its whole all along; and the program's panel beside
// a selection in a window's first lines stays clear of the dock.
TEST(KWinWindowPlacement, TheWorkAreaLeavesOutThePanelsStrip) {
    HeadlessDesktop desktop(HeadlessDesktop::Kind::kwin, true, 2);
    ASSERT_TRUE(desktop.ok()) << desktop.problem().toStdString();
    QTemporaryDir scripts;
    ASSERT_TRUE(desktop.handOver(scripts.path()));
    QDBusConnection bus = QDBusConnection::connectToBus(desktop.busAddress(), QStringLiteral("kwin-area"));
    ASSERT_TRUE(bus.isConnected());
    {
        const KWinLogOnFailure said{desktop};
        std::unique_ptr<KWinWindowPlacement> started;
        EVENTUALLY((started.reset(), started = std::make_unique<KWinWindowPlacement>(
                                         bus, QCoreApplication::applicationPid(), scripts.path()))
                       ->isWorking());
        KWinWindowPlacement& placement = *started;
        const QRect screen(0, 0, 1280, 800);
        const QPointF middle(640, 400);
        const QRect right(1280, 0, 1280, 800);
        const QPointF onTheRight(1900, 10);
        EVENTUALLY(placement.workArea(middle) == screen);
        EXPECT_EQ(placement.workArea(onTheRight), right);
        for (const QPointF off : {QPointF(2561, 400), QPointF(-1, -1), QPointF(640, 1e300)})
            EXPECT_EQ(placement.workArea(off), std::nullopt) << "a point on no screen has an area";

        constexpr int strip = 48;
        QProcess& dock = desktop.startX11Dock(strip);
        EVENTUALLY(dock.canReadLine() || dock.state() == QProcess::NotRunning);
        ASSERT_EQ(dock.readLine(), "shown\n") << "the dock was not shown";
        const QRect area(0, strip, 1280, 800 - strip);
        EVENTUALLY(placement.workArea(middle) == area);

        // A script of anyone's in KWin calls as KWin does: one with fewer places is refused.
        LogWatch log;
        ASSERT_TRUE(
            desktop.loadKWinScript(QStringLiteral(R"JS(callDBus("%1", "%2", "%3", "Frames", "", "[]");)JS")
                                       .arg(bus.baseService(), QLatin1String(KWinWindowPlacement::objectPath),
                                            QLatin1String(KWinWindowPlacement::interfaceName)),
                                   [&] { return log.contains("kwin_places_refused"); }));
        EVENTUALLY(log.contains("kwin_places_refused"));
        EXPECT_TRUE(log.contains("types (ss)")) << log.lines().join(u'\n').toStdString();
        EXPECT_EQ(placement.workArea(middle), area);
        EXPECT_EQ(placement.workArea(QPointF(640, 2)), area) << "a point on the dock is on the same screen";
        EXPECT_EQ(placement.workArea(onTheRight), right) << "the dock took room on the other screen";

        // A selection in a window's first lines, as high as the panel still fits above it on the whole
        // screen: there it would go under the dock; within the work area it goes below.
        QRectF anchor(600, 0, 90, 16);
        while (EditorSelectionSession::panelWindowFrame(anchor, screen).top() > anchor.top() &&
               anchor.top() < 800)
            anchor.moveTop(anchor.top() + 1);
        ASSERT_GE(anchor.top(), area.top());
        EXPECT_LT(EditorSelectionSession::panelWindowFrame(anchor, screen).top(), area.top());
        const QRect frame = EditorSelectionSession::panelWindowFrame(anchor, area);
        EXPECT_TRUE(area.contains(frame)) << frame.x() << ',' << frame.y();
        EditorSelectionSession::expectBeside(frame, anchor);
        EXPECT_GE(frame.top(), anchor.bottom());

        desktop.endClient(dock);
        EVENTUALLY(placement.workArea(middle) == screen) << "the strip stays taken once the dock is gone";
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("kwin-area"));
}

// A real KWin; the stand-in for the program's panel has the program's places script and places its
// window through it.
class KWinPlacement : public EditorSelectionSession {
protected:
    KWinPlacement()
        : EditorSelectionSession(HeadlessDesktop::Kind::kwin, QStringLiteral("KWinPlacementHelpers")) {}

    // The one window of a process as KWin itself has it.
    std::optional<HeadlessDesktop::KWinWindow> kwinWindow(std::int64_t pid) {
        const auto windows = desktop.kwinWindows(pid);
        return windows && windows->size() == 1 ? std::optional(windows->front()) : std::nullopt;
    }
    std::optional<QRect> kwinContent(std::int64_t pid) {
        const auto window = kwinWindow(pid);
        return window ? std::optional(window->content) : std::nullopt;
    }
};

TEST_F(KWinPlacement, ThePanelGoesBesideTheSelectionWhereKWinHasTheEditor) {
    startHelper(editor, "Editor");
    EVENTUALLY(kwinWindow(editor.processId()));
    startHelper(panel, "Panel");
    EVENTUALLY(kwinWindow(panel.processId()));
    // The focused window's place as the program's script reports it is KWin's own place of the editor.
    QRect front;
    EVENTUALLY(desktop.focus(selectionEditorAppId) &&
               (front = frameInLine(askPanel(QStringLiteral("front")))) == kwinContent(editor.processId()))
        << "the program has the focused window at " << front.x() << ',' << front.y() << "; it said "
        << last.toStdString();
    selectThroughAccessibility();
    const std::optional<QyroSelectionSnapshot> snapshot = capture();
    ASSERT_TRUE(snapshot) << "the editor's selection was never read";
    const std::optional<QRectF> anchor = selectionOnScreen(front, *snapshot);
    ASSERT_TRUE(anchor);
    // No panel in this session: Qt's screen is the whole of it, as is KWin's work area.
    const QRect area = frameInLine(askPanel(
        QStringLiteral("area %1,%2").arg(qRound(anchor->center().x())).arg(qRound(anchor->center().y()))));
    EXPECT_EQ(area, QRect(0, 0, 1280, 800)) << "it said " << last.toStdString();
    const QRect frame = panelWindowFrame(*anchor, area);

    ASSERT_NO_FATAL_FAILURE(placePanel(frame, *anchor));
    EXPECT_EQ(askPanel(QStringLiteral("own")), QStringLiteral("own ") + frameText(frame));
    std::optional<HeadlessDesktop::KWinWindow> shown;
    EVENTUALLY((shown = kwinWindow(panel.processId())) && shown->frame == frame)
        << "KWin has the panel at " << (shown ? frameText(shown->frame).toStdString() : "no place");
    expectBeside(frame, *anchor);
    // The editor keeps its place and the focus.
    EXPECT_EQ(kwinContent(editor.processId()), front) << "the editor was moved";
    EVENTUALLY(frameInLine(askPanel(QStringLiteral("front"))) == front) << "it said " << last.toStdString();
}

TEST(KWinPlacementHelpers, DISABLED_Editor) {
    runSelectionEditor();
}

TEST(KWinPlacementHelpers, DISABLED_Panel) {
    runStandInPanel([] {
        // KWin's scripting service may be busy a moment.
        std::unique_ptr<KWinWindowPlacement> placement;
        [[maybe_unused]] const bool working = QTest::qWaitFor(
            [&] {
                placement.reset();
                placement = std::make_unique<KWinWindowPlacement>(QDBusConnection::sessionBus(),
                                                                  QCoreApplication::applicationPid());
                return placement->isWorking();
            },
            10000);
        return placement;
    });
}

} // namespace
