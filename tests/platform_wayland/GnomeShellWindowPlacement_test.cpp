#include "platform/linux/GnomeShellWindowPlacement.h"

#include "platform/linux/GnomeShellFocusSource.h"
#include "ui/assistant_panel/QyroSelectionPanel.h"

#include "platform_desktop/FakeDesktopBus.h"
#include "platform_wayland/EditorSelectionSession.h"
#include "platform_wayland/Eventually.h"
#include "platform_wayland/HeadlessDesktop.h"
#include "support/LogWatch.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// One (iiii) frame as the extension sends it.
struct ShellBox {
    int x = 0, y = 0, width = 0, height = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ShellBox& box) {
    argument.beginStructure();
    argument << box.x << box.y << box.width << box.height;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ShellBox& box) {
    argument.beginStructure();
    argument >> box.x >> box.y >> box.width >> box.height;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(ShellBox)

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString extensionInterface = QLatin1String(GnomeShellFocusSource::interfaceName);
const QString shellName = QLatin1String(GnomeShellWindowPlacement::serviceName);
const QString extensionName = QLatin1String(GnomeShellFocusSource::serviceName);

QVariant shellFramesValue(const QList<ShellBox>& boxes) {
    qDBusRegisterMetaType<ShellBox>();
    qDBusRegisterMetaType<QList<ShellBox>>();
    return QVariant::fromValue(boxes);
}

// Without a Shell extension that tells window places there is no placement, and the log says why.
TEST(GnomeShellWindowPlacement, AnExtensionThatTellsNoPlacesGivesNoPlacementAndSaysWhy) {
    enum class Answer { none, frames, otherTypes, late };
    struct Case {
        const char* what;
        bool extensionEnabled;
        Answer answer;
        bool made;
        const char* said; // nothing: nothing is said
    };
    const Case cases[] = {
        {"the extension not enabled", false, Answer::none, false,
         "none: the program's GNOME Shell extension is not enabled"},
        {"an extension from before window places", true, Answer::none, false,
         "none: the program's GNOME Shell extension is older than the program"},
        {"another service's types", true, Answer::otherTypes, false,
         "none: the GNOME Shell extension's window list is unreadable"},
        {"an extension that tells them", true, Answer::frames, true, nullptr},
        {"a Shell too busy to answer at once", true, Answer::late, true,
         "the GNOME Shell extension did not answer yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDesktopSession session(c.extensionEnabled ? QStringList{shellName, extensionName}
                                                      : QStringList{shellName});
        ASSERT_TRUE(session.ok());
        if (c.answer != Answer::none)
            session.fake->on(extensionInterface + ".OwnFrames", [&c](const QDBusMessage& call, const auto&) {
                if (c.answer == Answer::late) QThread::msleep(700); // past the program's wait
                return call.createReply(c.answer == Answer::otherTypes ? QVariant::fromValue(QList<int>{1, 2})
                                                                       : shellFramesValue({}));
            });
        LogWatch log;
        const auto placement = GnomeShellWindowPlacement::make(session.app);
        EXPECT_EQ(placement != nullptr, c.made);
        const QStringList said = log.matching(QStringLiteral("window_placement"));
        EXPECT_EQ(said.size(), c.said ? 1 : 0) << said.join('\n').toStdString();
        if (c.said) {
            EXPECT_TRUE(said.value(0).contains(QString::fromUtf8(c.said))) << said.join('\n').toStdString();
        }
    }
}

// What the extension answers is taken in its own types and sound values only; the panel's place goes
// to it as asked; a Shell that goes is said once.
TEST(GnomeShellWindowPlacement, TakesSoundFramesAndAsksTheShellToPlaceTheOwnWindow) {
    FakeDesktopSession session({shellName, extensionName});
    ASSERT_TRUE(session.ok());
    QList<ShellBox> focused{{100, 50, 640, 480}};
    QList<ShellBox> own{{10, 20, 240, 60}, {0, 0, 1, 1}};
    session.fake->on(extensionInterface + ".FocusedFrame", [&](const QDBusMessage& call, const auto&) {
        return call.createReply(shellFramesValue(focused));
    });
    session.fake->on(extensionInterface + ".OwnFrames", [&](const QDBusMessage& call, const auto&) {
        return call.createReply(shellFramesValue(own));
    });
    session.fake->on(extensionInterface + ".WorkArea", [](const QDBusMessage& call, const auto&) {
        const bool onScreen = call.arguments().value(0).toInt() < 1280;
        return call.createReply(
            shellFramesValue(onScreen ? QList<ShellBox>{{0, 32, 1280, 768}} : QList<ShellBox>{}));
    });
    session.fake->on(extensionInterface + ".PlaceOwnWindow", [](const QDBusMessage& call, const auto&) {
        return call.createReply(QVariant(call.arguments().value(0).toString() == QLatin1String("Panel")));
    });
    GnomeShellWindowPlacement placement(session.app);
    EXPECT_EQ(placement.frontmostWindowFrame(), QRect(100, 50, 640, 480));
    EXPECT_EQ(placement.ownWindowFrames(), (std::vector<QRect>{{10, 20, 240, 60}, {0, 0, 1, 1}}));
    EXPECT_EQ(placement.workArea(QPointF(400.6, 300)), QRect(0, 32, 1280, 768));
    EXPECT_EQ(session.fake->calls(QStringLiteral("WorkArea")).back().arguments, (QVariantList{401, 300}));
    EXPECT_FALSE(placement.workArea(QPointF(5000, 300))) << "a work area off every screen";

    EXPECT_TRUE(placement.placeOwnWindow(QStringLiteral("Panel"), QRect(300, 200, 240, 60)));
    EXPECT_FALSE(placement.placeOwnWindow(QStringLiteral("Other"), QRect(300, 200, 240, 60)));
    const auto calls = session.fake->calls(QStringLiteral("PlaceOwnWindow"));
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(calls[0].arguments.size(), 2);
    EXPECT_EQ(calls[0].arguments[0].toString(), QStringLiteral("Panel"));
    const QDBusArgument sent = calls[0].arguments[1].value<QDBusArgument>();
    EXPECT_EQ(sent.currentSignature(), QStringLiteral("(iiii)"));
    ShellBox box;
    sent >> box;
    EXPECT_EQ(QRect(box.x, box.y, box.width, box.height), QRect(300, 200, 240, 60));

    struct Unsound {
        const char* what;
        QList<ShellBox> frames;
    };
    QList<ShellBox> many;
    for (int i = 0; i < 65; ++i)
        many.push_back({i, i, 10, 10});
    const Unsound unsound[] = {
        {"a negative width", {{0, 0, -5, 10}}},
        {"a place far off any screen", {{5000000, 0, 10, 10}}},
        {"more windows than a program shows", many},
    };
    for (const Unsound& u : unsound) {
        SCOPED_TRACE(u.what);
        own = u.frames;
        focused = u.frames;
        EXPECT_FALSE(placement.ownWindowFrames());
        EXPECT_FALSE(placement.frontmostWindowFrame());
    }
    own = {};
    focused = {}; // no window focused, or one of the program's
    EXPECT_EQ(placement.ownWindowFrames(), std::vector<QRect>{});
    EXPECT_FALSE(placement.frontmostWindowFrame());
    focused = {{0, 0, 10, 10}, {20, 20, 10, 10}};
    EXPECT_FALSE(placement.frontmostWindowFrame()) << "one of two focused windows taken";

    LogWatch log;
    ASSERT_TRUE(QDBusConnection(QStringLiteral("desktop")).unregisterService(shellName));
    EVENTUALLY(!session.app.interface()->isServiceRegistered(shellName).value());
    EXPECT_FALSE(placement.frontmostWindowFrame());
    EXPECT_FALSE(placement.ownWindowFrames());
    EXPECT_FALSE(placement.placeOwnWindow(QStringLiteral("Panel"), QRect(0, 0, 10, 10)));
    EXPECT_EQ(log.matching(QStringLiteral("the GNOME Shell extension did not answer")).size(), 1)
        << "a Shell that is gone is said each time, or never";
}

// A real GNOME Shell with the program's extension; the stand-in for the program's panel places its
// window through the extension.
class GnomeShellPlacement : public EditorSelectionSession {
protected:
    GnomeShellPlacement()
        : EditorSelectionSession(HeadlessDesktop::Kind::gnomeShell,
                                 QStringLiteral("GnomeShellPlacementHelpers")) {}
    void SetUp() override {
        EditorSelectionSession::SetUp();
        if (HasFatalFailure()) return;
        // The Shell has set itself up once its top bar is left out of the work area: windows shown
        // before that are moved down when it is. A call may time out while the Shell is busy.
        EVENTUALLY([&] {
            const auto area = GnomeShellWindowPlacement(*bus).workArea(QPointF(640, 400));
            return area && area->top() > 0;
        }());
    }

    // The frames of a process's shown windows as the Shell itself has them (through the tests'
    // extension).
    std::optional<std::vector<QRect>> shellFrames(std::int64_t pid) {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Shell"), QStringLiteral("/app/velmora/TestFocus"),
            QStringLiteral("app.velmora.TestFocus"), QStringLiteral("Frames"));
        ask << QVariant::fromValue(uint(pid));
        return GnomeShellWindowPlacement::readFrames(bus->call(ask, QDBus::Block, 5000));
    }
    std::optional<QRect> shellFrame(std::int64_t pid) {
        const auto frames = shellFrames(pid);
        return frames && frames->size() == 1 ? std::optional(frames->front()) : std::nullopt;
    }
};

TEST_F(GnomeShellPlacement, ThePanelGoesBesideTheSelectionAndOnlyItsOwnProcessMovesIt) {
    // Another program's window with the panel's very title: no call of the panel's process moves it.
    // Shown first: the Shell gives a window the focus as it shows it, which would take it from the
    // editor later (the decoy shown late on a busy machine did).
    const QString decoyAppId = QStringLiteral("app.velmora.Decoy");
    QProcess& decoy = desktop.startClient(decoyAppId, {QyroSelectionPanel::windowTitle()});
    EVENTUALLY(shellFrame(decoy.processId()));
    startHelper(editor, "Editor");
    EVENTUALLY(shellFrame(editor.processId()));
    EVENTUALLY(desktop.focus(selectionEditorAppId) && desktop.focusedAppId() == selectionEditorAppId);
    const QRect decoyFrame = *shellFrame(decoy.processId());
    selectThroughAccessibility();
    const std::optional<QyroSelectionSnapshot> snapshot = capture();
    ASSERT_TRUE(snapshot) << "the editor's selection was never read";
    ASSERT_TRUE(snapshot->boundsInWindow) << "the editor gave no box for its selection";

    // The focused window's place as the extension tells it to any caller is the Shell's own.
    GnomeShellWindowPlacement stranger(*bus);
    // A busy Shell may answer a call too late: read again until it answers.
    std::optional<QRect> front;
    EVENTUALLY((front = stranger.frontmostWindowFrame()) && front == shellFrame(editor.processId()))
        << "the focused window is at " << (front ? front->x() : -1) << ',' << (front ? front->y() : -1)
        << " and is " << desktop.focusedAppId().toStdString();
    const QRect editorFrame = *front;
    const std::optional<QRectF> anchor = selectionOnScreen(editorFrame, *snapshot);
    ASSERT_TRUE(anchor);
    // The Shell's top bar is not the panel's to take.
    std::optional<QRect> area;
    EVENTUALLY((area = stranger.workArea(anchor->center())));
    EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(*area) && area->top() > 0) << "no room left for the top bar";
    const QRect frame = panelWindowFrame(*anchor, *area);

    startHelper(panel, "Panel");
    EVENTUALLY(shellFrame(panel.processId()));
    ASSERT_NO_FATAL_FAILURE(placePanel(frame, *anchor));
    EXPECT_EQ(shellFrame(panel.processId()), frame) << "the Shell has the panel elsewhere";
    expectBeside(frame, *anchor);
    // The Shell gives the panel the focus as it shows it; the extension gives it back.
    EVENTUALLY(desktop.focusedAppId() == selectionEditorAppId);
    EXPECT_EQ(shellFrame(decoy.processId()), decoyFrame) << "another program's window was moved";

    // The own-window check, from the panel's process: over the panel, and not over the selection
    // (asked again where the busy Shell answered too late).
    const QString own = QStringLiteral("own %1,%2,%3,%4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height());
    EVENTUALLY(askPanel(QStringLiteral("own")) == own) << "it said " << last.toStdString();
    const auto over = [&](QPointF point) {
        return askPanel(QStringLiteral("over %1,%2").arg(point.x()).arg(point.y()));
    };
    EVENTUALLY(over(QRectF(frame).center()) == QLatin1String("over 1"));
    EVENTUALLY(over(anchor->center()) == QLatin1String("over 0"));
    EVENTUALLY(over(QPointF(1279, 799)) == QLatin1String("over 0"));
    // The panel's process has the focused window's place too, though its own window is in front.
    EVENTUALLY(frameInLine(askPanel(QStringLiteral("front"))) == editorFrame);

    // Another process asking to move the panel, by its title: nothing moves, and it has no windows.
    const QRect elsewhere(20, 20, frame.width(), frame.height());
    QDBusMessage move = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"),
                                                       QLatin1String(GnomeShellFocusSource::objectPath),
                                                       extensionInterface, QStringLiteral("PlaceOwnWindow"));
    QDBusArgument asked;
    asked << ShellBox{elsewhere.x(), elsewhere.y(), elsewhere.width(), elsewhere.height()};
    move << QyroSelectionPanel::windowTitle() << QVariant::fromValue(asked);
    const QDBusMessage refused = bus->call(move, QDBus::Block, 10000);
    ASSERT_EQ(refused.signature(), QStringLiteral("b")) << refused.errorMessage().toStdString();
    EXPECT_FALSE(refused.arguments().at(0).toBool());
    EVENTUALLY(stranger.ownWindowFrames() == std::vector<QRect>{});
    EXPECT_EQ(shellFrame(panel.processId()), frame) << "a stranger moved the program's panel";
    EXPECT_EQ(shellFrame(decoy.processId()), decoyFrame);
    EXPECT_EQ(desktop.focusedAppId(), selectionEditorAppId) << "the panel took the focus";
}

TEST(GnomeShellPlacementHelpers, DISABLED_Editor) {
    runSelectionEditor();
}

TEST(GnomeShellPlacementHelpers, DISABLED_Panel) {
    runStandInPanel(
        [] { return std::make_unique<GnomeShellWindowPlacement>(QDBusConnection::sessionBus()); });
}

} // namespace
