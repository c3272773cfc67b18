/*
 * Checks, across process boundaries, that a selection in a Qt editor can be read, that a panel
 * window lands beside it, and that its text can be replaced or is left alone when read-only. The
 * fixture starts an accessibility bus for a headless Sway session and runs this same test binary
 * again as the editor. A test waits until the editor has the focus, captures the selection as a
 * snapshot, and hands that snapshot on to placement and replacement. Results are read from
 * outside: frames and focus from Sway's tree, the edited text from lines the editor prints.
 */
#include "assistant/QyroSelectionService.h"
#include "assistant_module/SelectionReplacer.h"
#include "platform/linux/AtspiAccessibility.h"
#include "platform/linux/SwayWindowPlacement.h"
#include "support/AccessibilityStatus.h"
#include "ui/assistant_panel/QyroSelectionPanel.h"

#include "platform_wayland/EditorSelectionSession.h"
#include "platform_wayland/Eventually.h"
#include "platform_wayland/HeadlessSway.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTextEdit>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <iostream>

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString editorText = QStringLiteral("The quick brown fox jumps over the lazy dog.");

// A Qt editor as a native Wayland client of a headless Sway with the accessibility bus on, its words
// "quick brown" selected; what the program's capture, placement and Replace make of it.
class WaylandEditorSelection : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
        QProcessEnvironment env = sway.clientEnvironment();
        // An inherited address would send the toolkit to the accessibility bus of the surrounding
        // session instead of the one launched here.
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        launcher.setProcessEnvironment(env);
        launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                       {QStringLiteral("--launch-immediately")});
        ASSERT_TRUE(launcher.waitForStarted(5000)) << "at-spi-bus-launcher did not start";
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(sway.busAddress(), QStringLiteral("wayland-editor-session")));
        ASSERT_TRUE(bus->isConnected());
        // A started process has not yet claimed its bus name, so the name is waited for before
        // accessibility is switched on through it.
        EVENTUALLY(bus->interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")).value());
        ASSERT_TRUE(switchAccessibilityOn(*bus));
        atspi = std::make_unique<AtspiAccessibility>(*bus);
    }
    // Also runs when SetUp stopped at a failed assertion, so the pointers may be null and the
    // helpers not started. The accessibility object goes before the connection it was built on,
    // and the named connection is closed last so that the next test can open one under the same
    // name.
    void TearDown() override {
        atspi.reset();
        endHelpers({&editor, &panel, &launcher});
        bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("wayland-editor-session"));
    }

    void startEditor(bool readOnly) {
        QProcessEnvironment env = sway.clientEnvironment();
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        if (readOnly) env.insert(QStringLiteral("VELMORA_TEST_READ_ONLY"), QStringLiteral("1"));
        editor.setProcessEnvironment(env);
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The editor has to be a separate process, because its text is to be reached over the
        // accessibility bus and its window told apart by process id. The filter leaves the child
        // only the disabled helper test, which an ordinary run skips.
        editor.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_also_run_disabled_tests"),
                      QStringLiteral("--gtest_filter=WaylandEditorHelpers.DISABLED_Editor")});
        ASSERT_TRUE(editor.waitForStarted(10000));
    }
    // What the editor said its text became last.
    QString editorReport() {
        // Reading drains the pipe, so the output is collected: a later call without new output
        // still finds the last report. The search works because the sentences used here do not
        // contain "text " themselves. Without a line end yet, what has arrived so far is returned.
        output += editor.readAllStandardOutput();
        const qsizetype at = output.lastIndexOf("text ");
        if (at < 0) return {};
        const qsizetype end = output.indexOf('\n', at);
        return QString::fromUtf8(output.mid(at + 5, end < 0 ? -1 : end - at - 5));
    }
    // Asks Sway for a fresh tree on each call and gives nothing until the process has a window, so
    // callers wait for a value before they dereference it.
    std::optional<SwayWindow> windowOf(std::int64_t pid) {
        for (const SwayWindow& window : swayWindows(sway.tree()))
            if (window.pid == pid) return window;
        return std::nullopt;
    }
    // The editor's selection as the program's capture reads it; retried as the selection monitor
    // retries while an application answers late.
    std::optional<QyroSelectionSnapshot> capture() {
        QElapsedTimer uptime;
        uptime.start();
        // The clock is in seconds, so 2,500,000,000 ns reads as 2.5. The predicate accepts
        // whatever snapshot is read.
        return captureSelection(
            *atspi, editor.processId(), [&uptime] { return double(uptime.nsecsElapsed()) / 1e9; },
            [](const QyroSelectionSnapshot&) { return true; }, 20000);
    }

    // Declared first and so destroyed last: the processes and connections below depend on this
    // session.
    HeadlessSway sway;
    QProcess launcher;
    std::unique_ptr<QDBusConnection> bus;
    std::unique_ptr<AtspiAccessibility> atspi;
    QProcess editor;
    QProcess panel;
    QByteArray output;
};

TEST_F(WaylandEditorSelection, ThePanelGoesBesideTheSelectionAndReplaceEditsTheEditorsText) {
    startEditor(false);
    EVENTUALLY(windowOf(editor.processId()) && windowOf(editor.processId())->focused);
    const std::optional<QyroSelectionSnapshot> snapshot = capture();
    ASSERT_TRUE(snapshot) << "the editor's selection was never read";
    EXPECT_EQ(snapshot->text, QStringLiteral("quick brown"));
    EXPECT_TRUE(snapshot->textEditable);
    SwayWindowPlacement other(sway.ipcSocket(), 1);
    // The content area can still move just after the window shows, when Sway adds the title bar.
    // The frame is kept only once both readings agree.
    EVENTUALLY(other.frontmostWindowFrame() == windowOf(editor.processId())->content);
    const QRect editorFrame = windowOf(editor.processId())->content;
    ASSERT_TRUE(snapshot->boundsInWindow) << "the editor gave no box for its selection";
    const QRectF box = *snapshot->boundsInWindow;
    // The box is relative to the content area's corner, hence the comparison with a rectangle at
    // the origin. With content at (2, 20), a box at (30, 10) has its anchor at (32, 30).
    EXPECT_TRUE(QRectF(QPointF(), editorFrame.size()).contains(box)) << "a box outside the window";
    EXPECT_GT(box.width(), box.height()) << "not the box of two words";

    // The stand-in for the program's panel window, placed by Sway beside the selection.
    panel.setProcessEnvironment(sway.clientEnvironment());
    panel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    panel.start(
        QStringLiteral(VELMORA_WAYLAND_TEST_CLIENT),
        {QStringLiteral("app.velmora.Velmora"), QyroSelectionPanel::windowTitle(), QStringLiteral("wait")});
    ASSERT_TRUE(panel.waitForStarted(5000));
    SwayWindowPlacement desktop(sway.ipcSocket(), panel.processId());
    const std::optional<QRectF> anchor =
        QyroSelectionPanel::selectionOnScreen(desktop.frontmostWindowFrame(), snapshot->boundsInWindow);
    ASSERT_TRUE(anchor);
    EXPECT_EQ(*anchor, box.translated(editorFrame.topLeft()));
    // The window is larger than the panel by the margin on all four sides, so the frame asked of
    // Sway is 228 + 2 × margin wide and 48 + 2 × margin high.
    const QRect frame = QyroSelectionPanel::panelFrame({228, 48}, *anchor, QRect(0, 0, 800, 600))
                            .adjusted(-QyroSelectionPanel::margin, -QyroSelectionPanel::margin,
                                      QyroSelectionPanel::margin, QyroSelectionPanel::margin);
    // The client holds its window back until it reads "show", so there is nothing to place yet and
    // the call must say so.
    EXPECT_FALSE(desktop.placeOwnWindow(QyroSelectionPanel::windowTitle(), frame));
    panel.write("show\n");
    EVENTUALLY(desktop.placeOwnWindow(QyroSelectionPanel::windowTitle(), frame));
    EVENTUALLY(windowOf(panel.processId()) && windowOf(panel.processId())->content == frame);
    // QRect's bottom is one less than top plus height, QRectF's is the true edge: for top 100 and
    // height 60, 159 against 160. The comparisons below need the true edge.
    const QRectF shown = QRectF(windowOf(panel.processId())->content);
    EXPECT_TRUE(shown.bottom() <= anchor->top() || shown.top() >= anchor->bottom())
        << "the panel covers the selection";
    EXPECT_TRUE(shown.left() <= anchor->center().x() && anchor->center().x() <= shown.right())
        << "not over the selection";
    EXPECT_TRUE(windowOf(editor.processId())->focused) << "the panel took the focus";
    const auto own = desktop.ownWindowFrames();
    ASSERT_TRUE(own);
    EXPECT_EQ(*own, std::vector<QRect>{frame});

    // Replace, as in this session: the paste road is closed, accessibility edits the text.
    SelectionReplacer replacer({atspi.get(),
                                [] { return std::optional(SelectionReplacer::noEditableTextReason()); },
                                [](QString, QString) -> QCoro::Task<std::optional<QString>> {
                                    // A non-fatal failure, since the fatal assertions use a plain
                                    // return, which a coroutine does not allow.
                                    ADD_FAILURE() << "a paste was tried";
                                    co_return std::nullopt;
                                }});
    EXPECT_EQ(replacer.unavailableReason(*snapshot), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(replacer.replace(*snapshot, QStringLiteral("slow red"), QString())),
              std::nullopt);
    // The edit happens in the other process and its report comes back through a pipe, so it is
    // polled for.
    EVENTUALLY(editorReport() == QStringLiteral("The slow red fox jumps over the lazy dog."));
    // The same selection again: its text is gone, so nothing is touched and that is said.
    EXPECT_EQ(QCoro::waitFor(replacer.replace(*snapshot, QStringLiteral("grey"), QString())),
              QStringLiteral("the text changed after it was selected"));
    // Leaves time for an unwanted edit to be reported; checking at once could pass before it
    // arrived.
    QTest::qWait(300);
    EXPECT_EQ(editorReport(), QStringLiteral("The slow red fox jumps over the lazy dog."));
}

TEST_F(WaylandEditorSelection, AReadOnlyEditorKeepsItsTextAndReplaceSaysWhy) {
    startEditor(true);
    EVENTUALLY(windowOf(editor.processId()) && windowOf(editor.processId())->focused);
    const std::optional<QyroSelectionSnapshot> snapshot = capture();
    ASSERT_TRUE(snapshot) << "the editor's selection was never read";
    EXPECT_EQ(snapshot->text, QStringLiteral("quick brown"));
    EXPECT_FALSE(snapshot->textEditable);
    SelectionReplacer replacer(
        {atspi.get(), [] { return std::optional(SelectionReplacer::noEditableTextReason()); },
         [](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }});
    // Neither road is open here: the text is not editable and the paste callback gives this same
    // reason.
    EXPECT_EQ(replacer.unavailableReason(*snapshot), SelectionReplacer::noEditableTextReason());
    EXPECT_EQ(QCoro::waitFor(replacer.replace(*snapshot, QStringLiteral("slow red"), QString())),
              SelectionReplacer::noEditableTextReason());
    // Asked directly, accessibility refuses too: the text stays.
    ASSERT_TRUE(snapshot->element && snapshot->range);
    EXPECT_EQ(
        atspi->replaceText(*snapshot->element, *snapshot->range, snapshot->text, QStringLiteral("slow red")),
        AccessibilityTextEdit::notEditable);
    QTest::qWait(300);
    // Empty, not the original sentence, because the editor prints only on a change made after its
    // text was first set.
    EXPECT_EQ(editorReport(), QString()) << "the read-only text changed";
}

// Not a check but the body of the editor process: it stays in the event loop until the fixture
// ends it.
TEST(WaylandEditorHelpers, DISABLED_Editor) {
    QTextEdit edit;
    edit.setAcceptRichText(false);
    edit.setPlainText(editorText);
    edit.setReadOnly(qEnvironmentVariableIsSet("VELMORA_TEST_READ_ONLY"));
    edit.resize(500, 300);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(4);
    // Positions lie between characters: "The " takes 0 to 4 and "quick brown" has 11 characters,
    // so 4 to 15 selects just those two words.
    cursor.setPosition(15, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    // Connected after the text is set, so the initial text is not reported. The flush matters
    // because output to a pipe is otherwise held back in a buffer.
    QObject::connect(&edit, &QTextEdit::textChanged,
                     [&] { std::cout << "text " << edit.toPlainText().toStdString() << std::endl; });
    edit.show();
    edit.setFocus();
    QCoreApplication::exec();
}

} // namespace
