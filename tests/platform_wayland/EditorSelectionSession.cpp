#include "platform_wayland/EditorSelectionSession.h"

#include "assistant/QyroSelectionService.h"
#include "platform/WindowPlacement.h"
#include "support/AccessibilityStatus.h"
#include "ui/assistant_panel/QyroSelectionPanel.h"

#include "platform_wayland/Eventually.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTextEdit>
#include <qcoro/qcorotask.h>

#include <iostream>

#include <unistd.h>

namespace velmora::testing {

// busName_ is built from the member helpers_, because the parameter has been moved from by then.
// That works as long as helpers_ is declared before busName_ in the class.
EditorSelectionSession::EditorSelectionSession(HeadlessDesktop::Kind kind, QString helpers)
    : desktop(kind), helpers_(std::move(helpers)), busName_(helpers_ + QStringLiteral("-test")) {}

void EditorSelectionSession::SetUp() {
    ASSERT_TRUE(desktop.ok()) << desktop.problem().toStdString();
    bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(desktop.busAddress(), busName_));
    ASSERT_TRUE(bus->isConnected());
    start(launcher, QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
          {QStringLiteral("--launch-immediately")});
    // A started process is not yet a reachable service. Accessibility is switched on once the
    // launcher owns its name on the bus.
    EVENTUALLY(bus->interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")).value());
    ASSERT_TRUE(switchAccessibilityOn(*bus));
    atspi = std::make_unique<AtspiAccessibility>(*bus);
}

// This also runs after a failed SetUp, so the pointers may be null and the processes never
// started; both are tolerated. The reader goes before the connection it was built on. Qt keeps
// connections by name, so without disconnectFromBus a later test with the same helpers would be
// handed this desktop's old connection.
void EditorSelectionSession::TearDown() {
    atspi.reset();
    endHelpers({&editor, &panel, &launcher});
    bus.reset();
    QDBusConnection::disconnectFromBus(busName_);
    if (HasFailure()) std::cerr << "The compositor said:\n" << desktop.compositorLog().toStdString();
}

void EditorSelectionSession::start(QProcess& process, const QString& program, const QStringList& arguments) {
    QProcessEnvironment env = desktop.clientEnvironment();
    // Qt then switches its accessibility bridge on without waiting for a screen reader to ask for
    // it.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    // Only the error channel goes to the test's own output. Standard output stays piped, since
    // askPanel reads the answers there.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The session user's prefix comes first, so its first word is what gets executed and the
    // program becomes an argument. With an empty prefix the program itself is the front.
    const QStringList command = desktop.asSessionUser() + QStringList{program} + arguments;
    process.start(command.front(), command.mid(1));
    ASSERT_TRUE(process.waitForStarted(10000)) << program.toStdString() << " did not start";
}

// Starts this same binary again, filtered to one test: helpers_ "Foo" and name "Editor" give the
// filter Foo.DISABLED_Editor. Without the first flag the framework would skip that test because of
// its DISABLED_ prefix.
void EditorSelectionSession::startHelper(QProcess& process, const char* name) {
    start(process, QCoreApplication::applicationFilePath(),
          {QStringLiteral("--gtest_also_run_disabled_tests"),
           QStringLiteral("--gtest_filter=%1.DISABLED_%2").arg(helpers_, QLatin1String(name))});
}

QString EditorSelectionSession::askPanel(const QString& command) {
    // The trailing space is part of the match: "1 " does not fit an answer that begins with "12 ".
    const QString number = QString::number(++questions) + u' ';
    panel.write((number + command).toUtf8() + '\n');
    QString line;
    [[maybe_unused]] const bool answered = QTest::qWaitFor(
        [&] {
            // The short wait hands control back to qWaitFor, which checks the 10 s limit between
            // rounds.
            if (!panel.canReadLine()) panel.waitForReadyRead(50);
            // Stops at the first matching line. Later lines stay buffered and are sorted out by
            // number at the next question.
            while (panel.canReadLine() && line.isEmpty()) {
                const QString read = QString::fromUtf8(panel.readLine().trimmed());
                if (read.startsWith(number)) line = read.mid(number.size());
            }
            // A panel that has ended can't answer, so the wait stops early and the result is an
            // empty string, as after a timeout.
            return !line.isEmpty() || panel.state() == QProcess::NotRunning;
        },
        10000);
    last = line;
    return line;
}

// The field that has the focus is asked again where the editor made a new object of it meanwhile.
void EditorSelectionSession::selectThroughAccessibility() {
    atspi->setTimeout({}, 5.0f);
    const AccessibilityElement app = atspi->applicationElement(qint32(editor.processId()));
    // The accessibility bus is separate from the session bus, and its address has to be asked for
    // on the latter.
    QDBusMessage ask =
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    const QString address = bus->call(ask, QDBus::Block, 5000).arguments().value(0).toString();
    const QString a11yName = busName_ + QStringLiteral("-a11y");
    QString said;
    {
        // The enclosing block destroys this handle before the connection's name is given up below.
        QDBusConnection a11y = QDBusConnection::connectToBus(address, a11yName);
        // Each question may take the editor seconds on a loaded machine.
        const bool selected = QTest::qWaitFor(
            [&] {
                const auto focused = atspi->attribute(app, QStringLiteral("AXFocusedUIElement"));
                const auto* field =
                    focused.value ? std::get_if<AccessibilityElement>(&*focused.value) : nullptr;
                if (!field) return false;
                // The address holds the bus name and the object path with a bar between them:
                // ":1.7|/a/b" gives the service ":1.7" and the path "/a/b".
                QDBusMessage select = QDBusMessage::createMethodCall(
                    field->address.section(QLatin1Char('|'), 0, 0),
                    field->address.section(QLatin1Char('|'), 1), QStringLiteral("org.a11y.atspi.Text"),
                    QStringLiteral("AddSelection"));
                // "quick brown" starts at offset 4 and is 11 characters long, so the range sent is
                // 4 to 15, the end not included. The casts keep both arguments 32-bit integers on
                // the bus, which the method's signature asks for.
                const int start = int(selectionEditorText.indexOf(QLatin1String("quick brown")));
                select << start << start + 11;
                const QDBusMessage reply = a11y.call(select, QDBus::Block, 30000);
                // An error leads to another try; the text of the last one is kept for the failure
                // message.
                said = reply.errorMessage();
                return reply.type() == QDBusMessage::ReplyMessage;
            },
            60000);
        EXPECT_TRUE(selected) << "nothing was selected: " << said.toStdString() << "; the desktop has "
                              << desktop.focusedAppId().toStdString() << " focused";
    }
    QDBusConnection::disconnectFromBus(a11yName);
}

// Takes a snapshot with exactly the selected words, so an answer from before the selection arrived
// is read again. The clock stands still at 0.
std::optional<QyroSelectionSnapshot> EditorSelectionSession::capture() {
    return captureSelection(
        *atspi, editor.processId(), [] { return 0.0; },
        [](const QyroSelectionSnapshot& snapshot) { return snapshot.text == QLatin1String("quick brown"); },
        60000);
}

std::optional<QyroSelectionSnapshot>
captureSelection(AtspiAccessibility& atspi, std::int64_t pid, std::function<double()> uptime,
                 const std::function<bool(const QyroSelectionSnapshot&)>& wanted, int timeoutMs) {
    QyroSelectionService service(atspi, std::move(uptime),
                                 static_cast<qint32>(QCoreApplication::applicationPid()));
    std::optional<QyroSelectionSnapshot> found;
    [[maybe_unused]] const bool read = QTest::qWaitFor(
        [&] {
            // waitFor runs an event loop until the capture has finished, so timeoutMs is checked
            // between captures and a slow one can run past it.
            const QyroSelectionCaptureResult result = QCoro::waitFor(service.capture(
                {static_cast<qint32>(pid), std::nullopt, std::nullopt}, QPointF(), QyroCancellation()));
            const auto* snapshot = std::get_if<QyroSelectionSnapshot>(&result);
            // Any other kind of result, or a snapshot that `wanted` turns down, leaves `found`
            // empty and leads to another capture.
            if (snapshot && wanted(*snapshot)) found = *snapshot;
            return found.has_value();
        },
        timeoutMs);
    return found;
}

// With the window at 100,50, a box at 10,20 must come out at 110,70 with its size unchanged. A
// missing box fails the test without ending it, so callers have to check the result.
std::optional<QRectF> EditorSelectionSession::selectionOnScreen(const QRect& window,
                                                                const QyroSelectionSnapshot& snapshot) {
    if (!snapshot.boundsInWindow) {
        ADD_FAILURE() << "the editor gave no box for its selection";
        return std::nullopt;
    }
    const QRectF box = *snapshot.boundsInWindow;
    EXPECT_TRUE(QRectF(QPointF(), window.size()).contains(box)) << "a box outside the window";
    const std::optional<QRectF> anchor = QyroSelectionPanel::selectionOnScreen(window, box);
    EXPECT_TRUE(anchor);
    if (anchor) {
        EXPECT_EQ(*anchor, box.translated(window.topLeft()));
    }
    return anchor;
}

// panelFrame places the visible panel; the window is larger by the margin on all four sides. With
// a margin of 10, 228x48 becomes 248x68, the same sum runStandInPanel uses for its fixed size.
QRect EditorSelectionSession::panelWindowFrame(const QRectF& anchor, const QRect& area) {
    return QyroSelectionPanel::panelFrame(standInPanelSize, anchor, area)
        .adjusted(-QyroSelectionPanel::margin, -QyroSelectionPanel::margin, QyroSelectionPanel::margin,
                  QyroSelectionPanel::margin);
}

void EditorSelectionSession::placePanel(const QRect& frame, const QRectF& anchor) {
    QElapsedTimer placing;
    placing.start();
    // Each round sends the request again under a new number. On a timeout the assertion leaves
    // this method but not the calling test.
    EVENTUALLY(askPanel(QStringLiteral("place ") + frameText(frame)) == QLatin1String("placed 1"))
        << "it said " << last.toStdString();
    std::cout << "placed at " << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
              << frame.height() << " after " << placing.elapsed() << " ms, beside the selection at "
              << anchor.x() << ',' << anchor.y() << ' ' << anchor.width() << 'x' << anchor.height()
              << std::endl;
}

void EditorSelectionSession::expectBeside(const QRect& frame, const QRectF& anchor) {
    // QRect's bottom() is one less than y plus height, while QRectF's is the exact sum. After the
    // conversion, a panel at y 20 with height 30 ends at 50 and may touch a selection that starts
    // at 50.
    const QRectF shown(frame);
    EXPECT_TRUE(shown.bottom() <= anchor.top() || shown.top() >= anchor.bottom())
        << "the panel covers the selection";
    EXPECT_TRUE(shown.left() <= anchor.center().x() && anchor.center().x() <= shown.right())
        << "not over the selection";
}

void endHelpers(std::initializer_list<QProcess*> helpers) {
    for (QProcess* process : helpers) {
        // Helpers that were never started or have already ended are passed over.
        if (process->state() == QProcess::NotRunning) continue;
        process->terminate();
        EXPECT_TRUE(process->waitForFinished(10000)) << "a helper did not end on SIGTERM";
    }
}

// "front 10,20,300,200" gives that frame, while "front none" has one part instead of four and
// gives an empty one. An answer listing several frames also comes out empty.
QRect frameInLine(const QString& line) {
    const QStringList numbers = line.section(u' ', 1).split(u',');
    return numbers.size() == 4
               ? QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt())
               : QRect();
}

QString frameText(const QRect& frame) {
    return QStringLiteral("%1,%2,%3,%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

void runSelectionEditor() {
    // Qt hands this name to the compositor as the window's application id, so it is set before the
    // window is shown.
    QGuiApplication::setDesktopFileName(selectionEditorAppId);
    QTextEdit edit;
    edit.setAcceptRichText(false);
    edit.setPlainText(selectionEditorText);
    edit.resize(500, 300);
    edit.show();
    // selectThroughAccessibility looks for the element that has the focus, so the text field must
    // have it.
    edit.setFocus();
    QCoreApplication::exec();
}

void runStandInPanel(const std::function<std::unique_ptr<WindowPlacement>()>& make) {
    QGuiApplication::setDesktopFileName(QStringLiteral("app.velmora.Velmora"));
    // The window must not take the focus, or the editor would lose it.
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    window.setWindowTitle(QyroSelectionPanel::windowTitle());
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setFixedSize(standInPanelSize +
                        QSize(2 * QyroSelectionPanel::margin, 2 * QyroSelectionPanel::margin));
    window.show();
    const std::unique_ptr<WindowPlacement> placement = make();
    // Reading through the event loop keeps the window responsive between questions.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        // End of input means the test's side closed the pipe; quitting keeps this process from
        // outliving it.
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, got);
        // One read can bring several lines or part of one. Complete lines are answered in order
        // and the rest waits in `pending`.
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString asked = QString::fromUtf8(pending.left(end));
            // "7 place 10,20,248,68" splits into the number 7, the command "place" and four
            // numbers.
            const QString number = asked.section(u' ', 0, 0);
            const QString line = asked.section(u' ', 1);
            pending.remove(0, end + 1);
            const QString command = line.section(u' ', 0, 0);
            const QStringList numbers = line.section(u' ', 1).split(u',');
            QString answer;
            if (command == QLatin1String("place") && numbers.size() == 4) {
                const QRect frame(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(),
                                  numbers[3].toInt());
                answer = QStringLiteral("placed %1")
                             .arg(int(placement->placeOwnWindow(window.windowTitle(), frame)));
            } else if (command == QLatin1String("own")) {
                const auto frames = placement->ownWindowFrames();
                QStringList listed;
                for (const QRect& frame : frames.value_or(std::vector<QRect>{}))
                    listed << frameText(frame);
                // "own unknown" says the placement could not tell, which differs from an empty
                // list of windows.
                answer = frames ? QStringLiteral("own ") + listed.join(u' ') : QStringLiteral("own unknown");
            } else if (command == QLatin1String("over") && numbers.size() == 2) {
                const QPointF point(numbers[0].toDouble(), numbers[1].toDouble());
                const auto frames = placement->ownWindowFrames();
                const bool over =
                    frames && std::any_of(frames->begin(), frames->end(),
                                          [&](const QRect& frame) { return QRectF(frame).contains(point); });
                answer = frames ? QStringLiteral("over %1").arg(int(over)) : QStringLiteral("over unknown");
            } else if (command == QLatin1String("front")) {
                const auto front = placement->frontmostWindowFrame();
                answer = front ? QStringLiteral("front ") + frameText(*front) : QStringLiteral("front none");
            } else if (command == QLatin1String("area") && numbers.size() == 2) {
                const QScreen* screen =
                    QGuiApplication::screenAt(QPoint(numbers[0].toInt(), numbers[1].toInt()));
                // A point outside all screens falls back to the primary one.
                if (!screen) screen = QGuiApplication::primaryScreen();
                answer = screen ? QStringLiteral("area ") + frameText(screen->availableGeometry())
                                : QStringLiteral("area none");
            }
            // endl flushes; in a pipe the answer could otherwise sit in the buffer while askPanel
            // waits.
            std::cout << number.toStdString() << ' ' << answer.toStdString() << std::endl;
        }
    });
    QCoreApplication::exec();
}

} // namespace velmora::testing
