#pragma once

#include "assistant/QyroSelection.h"
#include "platform/linux/AtspiAccessibility.h"
#include "platform_wayland/HeadlessDesktop.h"

#include <QDBusConnection>
#include <QProcess>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace velmora {
class WindowPlacement;
}

namespace velmora::testing {

inline const QString selectionEditorText = QStringLiteral("The quick brown fox jumps over the lazy dog.");
inline const QString selectionEditorAppId = QStringLiteral("app.velmora.TestEditor");
inline const QSize standInPanelSize(228, 48);

// A headless desktop with a Qt editor as a native Wayland client and the accessibility bus on, its
// words "quick brown" selected through accessibility and read by the program's capture, and a stand-in
// for the program's panel: a process of its own with the panel's window and the desktop's placement,
// asked line by line. The helpers are this binary's disabled tests `helpers`.DISABLED_Editor and
// `helpers`.DISABLED_Panel (see runSelectionEditor and runStandInPanel).
class EditorSelectionSession : public ::testing::Test {
public:
    // The panel's window frame as the program makes it, beside `anchor` in `area`.
    static QRect panelWindowFrame(const QRectF& anchor, const QRect& area);
    // The panel's window beside the selection: above or below it, over its middle.
    static void expectBeside(const QRect& frame, const QRectF& anchor);

protected:
    EditorSelectionSession(HeadlessDesktop::Kind kind, QString helpers);
    void SetUp() override;
    void TearDown() override;

    // One of this binary's helpers (or another program) as the session's user.
    void start(QProcess& process, const QString& program, const QStringList& arguments);
    void startHelper(QProcess& process, const char* name);

    // Asks the panel's process; its answer line. Each question has its number, which its answer
    // repeats: the test framework's own lines and an answer that came too late are passed over.
    QString askPanel(const QString& command);

    // "quick brown" selected in the editor's text field through accessibility.
    void selectThroughAccessibility();
    // The selection as the program's capture reads it, once the editor answers with it.
    std::optional<QyroSelectionSnapshot> capture();
    // The selection on the screen as the program has it: its box in the editor's window (checked to
    // lie in the window) moved by the window's place on the desktop.
    std::optional<QRectF> selectionOnScreen(const QRect& window, const QyroSelectionSnapshot& snapshot);
    // Asks the panel's process to place its window at `frame` until it says the window is there;
    // prints how long that took.
    void placePanel(const QRect& frame, const QRectF& anchor);

    HeadlessDesktop desktop;
    std::unique_ptr<QDBusConnection> bus;
    std::unique_ptr<AtspiAccessibility> atspi;
    QProcess launcher;
    QProcess editor;
    QProcess panel;
    int questions = 0;
    QString last; // the panel's process's last answer

private:
    const QString helpers_;
    const QString busName_;
};

// The selection of the process `pid` as the program's capture (on the clock `uptime`) reads it, read
// again while the application answers late or with another, until `wanted` takes it or `timeoutMs` passed.
std::optional<QyroSelectionSnapshot>
captureSelection(AtspiAccessibility& atspi, std::int64_t pid, std::function<double()> uptime,
                 const std::function<bool(const QyroSelectionSnapshot&)>& wanted, int timeoutMs);
// Ends the helpers that still run (SIGTERM, then waited for).
void endHelpers(std::initializer_list<QProcess*> helpers);
// The frame in a "word x,y,width,height" answer; an empty one when there is none.
QRect frameInLine(const QString& line);
// A frame as the panel's process reads and writes it: "x,y,width,height".
QString frameText(const QRect& frame);

// The editor's body: a Qt text field with the test's text, nothing selected until accessibility selects it.
void runSelectionEditor();
// The stand-in panel's body: a window as the panel's and the placement `make` makes once it is shown,
// answering on standard output what it is asked on standard input: "place FRAME", "own", "over X,Y",
// "front", "area X,Y" (the screen's part Qt leaves to windows there).
void runStandInPanel(const std::function<std::unique_ptr<WindowPlacement>()>& make);

} // namespace velmora::testing
