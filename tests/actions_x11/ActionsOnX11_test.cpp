/*
 * Runs system actions, a dispatched shortcut, a text paste, a composed zoom and script templates,
 * each test on a private X server, and checks what arrives there. Keys go out through an XTest
 * injector and poster, and a client window on the same server, or a text field in the paste test,
 * receives them. The server has to be up before a client or an injector is made, and the receiving
 * window needs the focus before keys are posted. The paste test starts this same binary again with
 * Qt on X11 and gets the result back through a file.
 */
#include "actions/AccessibilityGate.h"
#include "actions/ActionError.h"
#include "actions/CaughtActionError.h"
#include "actions/ControlWheelZoomTransport.h"
#include "actions/DispatcherFixture.h"
#include "actions/PastePresetTextAction.h"
#include "actions/ScriptExecutor.h"
#include "actions/ScriptTemplate.h"
#include "actions/ShellScriptRunner.h"
#include "actions/SpaceSwitcher.h"
#include "actions/SystemSettingPerformer.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitorFixture.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/X11OwnEventLedger.h"
#include "platform/linux/XTestKeyEventPoster.h"
#include "platform/linux/XTestKeyInjector.h"
#include "platform/linux/XTestScrollEventPoster.h"
#include "platform/sim/SimAlertPresenter.h"
#include "platform/sim/SimDesktopCommands.h"
#include "platform/sim/SimGestureEventPoster.h"
#include "platform/sim/SimScriptRunner.h"
#include "platform/sim/SimScrollEventPoster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

// Before Xlib, whose Status macro hides the result's enum.
inline bool scriptRunCompleted(const velmora::ScriptRunResult& result) {
    // Xlib defines Status as int, so the same expression placed below the X11 includes would
    // expand to ScriptRunResult::int and not compile.
    return result.status == velmora::ScriptRunResult::Status::completed;
}

#include "support/X11TestClient.h"
#include <X11/Xatom.h>
#include <X11/keysym.h>

using namespace velmora;
using namespace velmora::testing;
using velmora::test::caughtActionError;
using velmora::test::clickJson;
using velmora::test::DispatcherFixture;
using velmora::test::TaskOutcome;

namespace {

// A private X server, a focused window of the test's own, and the system actions posting through
// XTest into it.
class SystemActionsOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        // A missing server counts as a failure, not a skip. FAIL returns from SetUp, and
        // googletest then leaves out the test body, so the unset pointers below are not used.
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        // XTest keys go to whichever window has the focus, so without this the key events would
        // not reach the client.
        client->focus();
        injector = std::make_shared<XTestKeyInjector>(ledger);
        ASSERT_TRUE(injector->isAvailable());
        poster = std::make_unique<XTestKeyEventPoster>(injector);
        // Which modifier bit carries Super depends on the server's modifier map, so the masks are
        // read from the server and not hard-coded.
        masks = readModifierMasks(client->display());
        // The last service runs its work at once on the caller instead of queueing it. Keys go to
        // the real X server through the poster, while wheel steps, alerts, scripts and desktop
        // commands end in simulated parts.
        performer = std::make_unique<SystemSettingPerformer>(
            SystemSettingPerformer::Services{*poster, holds, gate, alerts, spaces, executor, desktop, scroll,
                                             [](std::function<void()> work) { work(); }});
    }

    // The tests compare the returned event's type before they trust its other fields, since the
    // wait can end without a match.
    XEvent waitKey(int type, KeySym keysym) {
        return client->waitFor([&](const XEvent& e) { return isKeyEvent(e, type, keysym, *client); });
    }
    // Blocks until the coroutine is done. An ActionError it throws comes back as a value, so
    // nullopt means that the action succeeded.
    std::optional<ActionError> perform(SystemSettingType type) {
        return QCoro::waitFor(caughtActionError(performer->perform(type)));
    }
    std::vector<XEvent> keyEventsArrived() {
        // Drained first, so that events still on their way in from the server are counted too.
        client->drain();
        std::vector<XEvent> keys;
        for (const XEvent& e : client->received())
            if (e.type == KeyPress || e.type == KeyRelease) keys.push_back(e);
        return keys;
    }

    // Declared first and so destroyed last: the server outlives the client, injector and poster
    // that talk to it. The same order keeps the ledger alive longer than the injector built on it,
    // and the services longer than the performer.
    PrivateXServer xvfb;
    X11OwnEventLedger ledger{Clock::system()};
    std::unique_ptr<X11TestClient> client;
    std::shared_ptr<XTestKeyInjector> injector;
    std::unique_ptr<XTestKeyEventPoster> poster;
    X11ModifierMasks masks;
    // Both callbacks are inert: one returns 0 and the other ignores its arguments, so no hold
    // reaches the X server through them.
    ModifierHoldController holds{[] { return std::uint64_t(0); }, [](ModifierKey, std::uint64_t) {}};
    AccessibilityGate gate;
    SimAlertPresenter alerts;
    SimGestureEventPoster gestures;
    SpaceSwitcher spaces{gestures};
    SimScriptRunner scripts;
    ScriptExecutor executor{scripts, Scheduler::main(), Clock::system()};
    SimDesktopCommands desktop;
    SimScrollEventPoster scroll;
    std::unique_ptr<SystemSettingPerformer> performer;
};

TEST_F(SystemActionsOnX11, EditingShortcutsArriveWithControlNotSuper) {
    struct Case {
        SystemSettingType type;
        KeySym key;
        bool shift;
    };
    // Redo is expected as Control+Shift+Z, the one row with Shift; the other three must arrive
    // without it.
    for (const auto& c :
         {Case{SystemSettingType::copy, XK_c, false}, Case{SystemSettingType::paste, XK_v, false},
          Case{SystemSettingType::closeWindow, XK_w, false}, Case{SystemSettingType::redo, XK_z, true}}) {
        SCOPED_TRACE(toString(c.type).toStdString());
        ASSERT_EQ(perform(c.type), std::nullopt);
        const XEvent press = waitKey(KeyPress, c.key);
        ASSERT_EQ(press.type, KeyPress);
        // X reports in state the modifiers that were down just before the event, so this bit
        // proves that Control was pressed ahead of the letter.
        EXPECT_TRUE(press.xkey.state & masks.control);
        EXPECT_FALSE(press.xkey.state & masks.super);
        EXPECT_EQ(bool(press.xkey.state & masks.shift), c.shift);
        // Control has to come up again after the letter. Otherwise it would stay down on the
        // server and change the next row's keys.
        EXPECT_EQ(waitKey(KeyRelease, XK_Control_L).type, KeyRelease);
        EXPECT_EQ(poster->currentModifierFlags(), 0u) << "no modifier may stay down";
    }
}

TEST_F(SystemActionsOnX11, ControlCenterNeedsFnAndTypesNothing) {
    for (auto type : {SystemSettingType::controlCenter, SystemSettingType::notificationCenter}) {
        const auto error = perform(type);
        ASSERT_TRUE(error);
        // Failing is the expected result: the chord needs Fn, and the action must say that it was
        // not performed rather than send the letter without it.
        EXPECT_EQ(error->code(), ActionError::Code::notPerformed);
    }
    // Any press or release counts, modifiers included, so a chord abandoned halfway would be
    // caught as well.
    EXPECT_TRUE(keyEventsArrived().empty()) << "a bare c or n was typed";
}

TEST_F(SystemActionsOnX11, TrackpadZoomIsControlAroundTheWheel) {
    ASSERT_EQ(perform(SystemSettingType::trackpadZoomIn), std::nullopt);
    EXPECT_EQ(waitKey(KeyPress, XK_Control_L).type, KeyPress);
    EXPECT_EQ(waitKey(KeyRelease, XK_Control_L).type, KeyRelease);
    // The wheel goes to the simulated poster here, so the X client sees just the Control key and
    // the wheel step is read from the poster's record: a single post of {120, 0}. That the wheel
    // turns while Control is down is checked by the composed zoom test.
    EXPECT_EQ(scroll.posted, (std::vector<std::pair<int, int>>{{120, 0}}));
}

// The dispatcher runs a recorded Fn shortcut on the XTest poster: nothing arrives, the run is traced as
// failed and no success feedback is shown.
class FnShortcutThroughTheDispatcher : public DispatcherFixture {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        injector = std::make_shared<XTestKeyInjector>(ledger);
        ASSERT_TRUE(injector->isAvailable());
        poster = std::make_unique<XTestKeyEventPoster>(injector);
        std::swap(Platform::current().keyEventPoster, poster); // `poster` now keeps the simulated one
        // Set only after the swap, because googletest calls TearDown even when SetUp failed.
        // Without the flag an early failure would put a null poster into the platform.
        swapped = true;
    }
    void TearDown() override {
        // Gives the simulated poster back to the platform, so later tests do not post through an
        // injector whose server is gone. The XTest poster returns to this fixture and is destroyed
        // with it.
        if (swapped) std::swap(Platform::current().keyEventPoster, poster);
    }

    PrivateXServer xvfb;
    X11OwnEventLedger ledger{Clock::system()};
    std::unique_ptr<X11TestClient> client;
    std::shared_ptr<XTestKeyInjector> injector;
    // Held as the base type, since std::swap needs the same pointer type as the platform's member.
    std::unique_ptr<KeyEventPoster> poster;
    bool swapped = false;
};

TEST_F(FnShortcutThroughTheDispatcher, PostsNothingAndTracesAFailure) {
    // Key code 8 is the C key, as the Control variant further down confirms by waiting for XK_c.
    const auto fnC = mouseMapping(clickJson(3), std::nullopt, QStringLiteral("keyboardShortcut"),
                                  QStringLiteral(R"({"keystroke":{"keyCode":8,"modifiers":["function"]}})"));
    dispatcher->registerMapping(fnC);
    const TaskOutcome outcome = run(*fnC.id);
    ASSERT_TRUE(outcome.finished);
    // The failure has to show in all its places: the error code here, an execute_failed trace, no
    // execute_done trace, and no feedback.
    EXPECT_EQ(outcome.actionErrorCode(), ActionError::Code::notPerformed);
    EXPECT_TRUE(traced("execute_failed id=")) << "traces: " << traces().size();
    EXPECT_FALSE(traced("execute_done"));
    EXPECT_TRUE(feedback.empty());
    client->drain();
    for (const XEvent& e : client->received())
        EXPECT_FALSE(e.type == KeyPress || e.type == KeyRelease) << "a key arrived: " << e.xkey.keycode;

    // The same mapping without Fn types its key: the server and the window were listening.
    const auto plainC =
        mouseMapping(clickJson(4), std::nullopt, QStringLiteral("keyboardShortcut"),
                     QStringLiteral(R"({"keystroke":{"keyCode":8,"modifiers":["control"]}})"));
    // This mapping has its own trigger, built with 4 instead of 3, so it stays distinct from the
    // Fn mapping that is still registered.
    dispatcher->registerMapping(plainC);
    EXPECT_FALSE(run(*plainC.id).error);
    EXPECT_EQ(client->waitFor([&](const XEvent& e) { return isKeyEvent(e, KeyPress, XK_c, *client); }).type,
              KeyPress);
}

// Names the environment variable that carries the output path. It also tells the two roles apart:
// the child test skips itself when the variable is not set.
const char* const pasteChildOutput = "VELMORA_PASTE_TEXT_OUT";
// The em dash and the accented e make a wrong encoding visible, whether it happens on the
// clipboard, in the field or in the result file.
const char* const pasteChildText = "Pasted by Velmora \u2014 caf\u00e9";

// Paste Text into a real text field whose Qt runs on the private X server (this process's Qt runs
// offscreen, so the field lives in a child run of this binary).
TEST(PasteTextOnX11, PastesTheTextIntoTheFocusedField) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("field.txt"));
    QProcess child;
    // Apart from the test filter, the child learns what it needs from its environment, the display
    // included, so the copy is taken once the private server is up.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QString::fromLatin1(pasteChildOutput), output);
    // The child's Qt on xcb loads libdbus, which keeps a process-lifetime buffer the leak checker of
    // sanitizer builds reports; only that library's allocations are let through.
    const QString suppressions = folder.filePath(QStringLiteral("lsan.supp"));
    QFile rules(suppressions);
    ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
    rules.write("leak:libdbus-1.so\n");
    // Closed before the child starts, so the rule is on disk when the leak checker reads it.
    rules.close();
    // This replaces any LSAN_OPTIONS inherited from the outer run instead of adding to it.
    environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions);
    child.setProcessEnvironment(environment);
    // Standard error is merged into the output, so one readAll shows all the child printed when it
    // fails.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter must match the name of the child test. After a rename googletest would run
    // nothing, and the missing output file would then fail this test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PasteTextOnX11Child.PastesIntoItsField")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    // Exit code 0 alone proves little, since a skipped child also ends with 0. The file is what
    // shows that the paste took place.
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << child.readAll().toStdString();
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QString::fromUtf8(pasteChildText));
}

// Takes the task by value, so the coroutine frame owns it, but the outcome by reference, so the
// outcome must outlive the run. A thrown error is stored instead of passed on, and finished is set
// last, so whoever polls it finds the error already in place.
QCoro::Task<void> pasteX11Observe(QCoro::Task<void> task, TaskOutcome& outcome) {
    try {
        co_await std::move(task);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    outcome.finished = true;
}

// Runs only as the child of the test above.
TEST(PasteTextOnX11Child, PastesIntoItsField) {
    const QString output = qEnvironmentVariable(pasteChildOutput);
    if (output.isEmpty())
        GTEST_SKIP() << "runs as the child of PasteTextOnX11.PastesTheTextIntoTheFocusedField";
    QLineEdit field;
    // "before " is seven characters and the cursor is put at 7, behind them. The paste thus lands
    // at the end, and mid(7) below cuts out the pasted part alone.
    field.setText(QStringLiteral("before "));
    field.setCursorPosition(7);
    field.show();
    field.activateWindow();
    field.setFocus();
    // Focus arrives as an event some time after show, and keys posted before that would miss the
    // field.
    ASSERT_TRUE(waitUntil([&] { return field.hasFocus() && QApplication::focusWidget() == &field; }));

    X11OwnEventLedger ledger{Clock::system()};
    auto injector = std::make_shared<XTestKeyInjector>(ledger);
    ASSERT_TRUE(injector->isAvailable());
    XTestKeyEventPoster poster(injector);
    LinuxClipboard clipboard;
    // Stands for what the user had copied earlier; the paste goes through the same clipboard and
    // has to put this text back.
    clipboard.setPlainText(QStringLiteral("the user's own clipboard"));
    AccessibilityGate gate;
    TaskOutcome outcome;
    auto run = pasteX11Observe(PastePresetTextAction::paste(QString::fromUtf8(pasteChildText),
                                                            {clipboard, poster, Scheduler::main(), gate}),
                               outcome);
    // The paste and the field share this thread, so the wait has to keep the event loop turning;
    // blocking would stop both.
    ASSERT_TRUE(waitUntil([&] { return outcome.finished; }, std::chrono::milliseconds(10000)));
    EXPECT_FALSE(outcome.error);
    // The field may take in the text a little after the action reports its end, so this is waited
    // for separately.
    ASSERT_TRUE(waitUntil([&] { return field.text().endsWith(QString::fromUtf8(pasteChildText)); }));
    EXPECT_EQ(clipboard.plainText(), QStringLiteral("the user's own clipboard"))
        << "restored after the paste";
    QFile file(output);
    // Reached only if the assertions above held, so a failed paste leaves no file for the parent
    // to open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(field.text().mid(7).toUtf8());
}

} // namespace

// A hold-and-wheel zoom through the X11 road's posters: the application under the pointer sees the
// wheel turn with Control down, and Control let go when the held button comes up.
TEST(ComposedZoomOnX11, HoldAndWheelArrivesAsControlWheel) {
    PrivateXServer xvfb;
    ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11TestClient client;
    ASSERT_TRUE(client.ok());
    client.focus();
    // X delivers wheel events to the window under the pointer, not to the focused one, so the
    // pointer is moved to (10, 10) inside the client window.
    XWarpPointer(client.display(), None, client.window(), 0, 0, 0, 0, 10, 10);
    // Waits until the server has carried out the move, so that no wheel step is posted while the
    // pointer is still elsewhere.
    XSync(client.display(), False);
    const X11ModifierMasks masks = readModifierMasks(client.display());
    X11OwnEventLedger ledger{Clock::system()};
    XTestKeyEventPoster keys(std::make_shared<XTestKeyInjector>(ledger));
    XTestScrollEventPoster scroll;
    ASSERT_TRUE(scroll.isAvailable());
    // Built before the rig, which is handed its bare address, so the transport is still alive when
    // the rig is destroyed.
    ControlWheelZoomTransport transport(keys, scroll);

    MonitorRig rig;
    rig.monitor->setZoomTransport(&transport);
    // Both gestures hold the same button, 3, and differ in wheel direction, so a single hold can
    // zoom in and then out.
    rig.addComposed("zoom", 3, ComposedPrimaryEvent::wheelUp(), TrackpadZoomDirection::increase);
    rig.addComposed("zoomOut", 3, ComposedPrimaryEvent::wheelDown(), TrackpadZoomDirection::decrease);
    rig.monitor->start();
    rig.hint(3, QStringLiteral("A"));
    rig.taps.down(3);
    // Swallow means that the original wheel step is withheld; what the client sees must come from
    // the transport.
    EXPECT_EQ(rig.monitor->handleWheelStep({1, 0, 0}), WheelStepDisposition::swallow);
    EXPECT_EQ(rig.monitor->handleWheelStep({-1, 0, 0}), WheelStepDisposition::swallow);
    rig.taps.up(3);

    // X has no wheel event of its own: a step up arrives as a press of button 4, a step down as
    // button 5.
    const auto wheel = [&](unsigned button) {
        return client.waitFor(
            [&](const XEvent& e) { return e.type == ButtonPress && e.xbutton.button == button; });
    };
    const XEvent in = wheel(4);
    ASSERT_EQ(in.type, ButtonPress);
    EXPECT_TRUE(in.xbutton.state & masks.control);
    const XEvent out = wheel(5);
    ASSERT_EQ(out.type, ButtonPress);
    EXPECT_TRUE(out.xbutton.state & masks.control);
    client.drain();
    const auto& events = client.received();
    // Finds the first Control release and then requires that no button press follows it. Had
    // Control been let go between the two steps, the order would be button 4, release, button 5,
    // and the check would fail on button 5.
    const auto released = std::find_if(events.begin(), events.end(), [&](const XEvent& e) {
        return isKeyEvent(e, KeyRelease, XK_Control_L, client);
    });
    // Has to stop the test when nothing was found, since the next check starts its range at this
    // event.
    ASSERT_NE(released, events.end()) << "Control was never let go";
    EXPECT_TRUE(std::none_of(released, events.end(), [](const XEvent& e) { return e.type == ButtonPress; }))
        << "a wheel step came after Control was let go";
    EXPECT_EQ(keys.currentModifierFlags(), 0u) << "Control stayed down";
}

// What another program reads from the clipboard.
QString x11ClipboardText() {
    QProcess reader;
    reader.start(QStringLiteral("xclip"),
                 {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    reader.waitForFinished(5000);
    // Just standard output is read, so a complaint xclip prints about an empty selection does not
    // end up in the text.
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The templates run through the shell runner on an X11 session's own tools: the folder the file
// manager window in front names goes to the clipboard, and the clipboard is emptied again.
TEST(ScriptTemplatesOnX11, CopyTheFrontFoldersPathThenClearTheClipboard) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    X11TestClient client;
    ASSERT_TRUE(client.ok());
    Display* d = client.display();
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    const QString documents = home.filePath(QStringLiteral("Documents"));
    struct HomeFor {
        // The initializer runs before the constructor body, so the old HOME is saved before it is
        // overwritten. The destructor puts it back even when an assertion leaves the test early.
        QByteArray previous = qgetenv("HOME");
        explicit HomeFor(const QString& path) { qputenv("HOME", path.toUtf8()); }
        ~HomeFor() { qputenv("HOME", previous); }
    } homeFor(home.path());
    // Asked for after the private server and the temporary home are in place; the next assertion
    // confirms that the session is not taken for Wayland.
    const ScriptTemplateSession session = ScriptTemplateSession::current();
    const auto copy = scriptText(ScriptTemplate::copyCurrentPath, session);
    const auto clear = scriptText(ScriptTemplate::clearClipboard, session);
    ASSERT_FALSE(session.wayland);
    ASSERT_TRUE(copy && clear) << "needs xdotool and xclip";

    // The window manager's part: it says it names the active window, and names it.
    const Window root = DefaultRootWindow(d);
    Atom supported = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    // Scripts can look here to learn whether the active window is published at all, so the claim
    // is set along with the property itself.
    XChangeProperty(d, root, XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&supported), 1);
    // The window is never mapped. It serves as a carrier for the title properties that the script
    // reads.
    const Window files = XCreateSimpleWindow(d, root, 0, 0, 50, 50, 0, 0, 0);
    // Xlib expects 32-bit format property data as an array of long, which is eight bytes on 64-bit
    // Linux, so the window id is kept in an unsigned long.
    unsigned long active = files;
    XChangeProperty(d, root, XInternAtom(d, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&active), 1);
    auto showTitle = [&](const QString& title) {
        const QByteArray utf8 = title.toUtf8();
        // Sets both the newer and the older title property, so a tool finds the same title
        // whichever one it reads.
        for (const char* property : {"_NET_WM_NAME", "WM_NAME"})
            XChangeProperty(d, files, XInternAtom(d, property, False), XInternAtom(d, "UTF8_STRING", False),
                            8, PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.constData()),
                            int(utf8.size()));
        // The script reads the title over its own connection, so the server must have stored the
        // new one before the script starts.
        XSync(d, False);
    };

    ShellScriptRunner runner;
    struct Case {
        QString title;
        std::optional<QString> copied; // nothing: the script fails and the clipboard keeps its text
    };
    const Case cases[] = {
        {documents, documents},                                  // the whole path (PCManFM)
        {QStringLiteral("Documents - File Manager"), documents}, // a name in the home folder
        {QStringLiteral("Documents \u2014 Dolphin"), documents}, // KDE's dash
        {QStringLiteral("~/Documents - Thunar"), documents},
        {QStringLiteral("Notes.txt - Text Editor"), std::nullopt}, // not a file manager
    };
    for (const Case& c : cases) {
        showTitle(c.title);
        // Taken before the run, because the failing case must leave this text in place. By then it
        // is the path copied by the case before it.
        const QString before = x11ClipboardText();
        const ScriptRunResult result = runner.run(*copy, {});
        // The outcome must match in both directions: a title with a folder completes, and the text
        // editor's title must make the script fail rather than copy a guess.
        EXPECT_EQ(scriptRunCompleted(result), c.copied.has_value())
            << c.title.toStdString() << ": " << result.errorMessage.value_or(QString()).toStdString();
        // xclip serves the selection from a child it forks: it may own it a moment after the script ends.
        if (c.copied) waitUntil([&] { return x11ClipboardText() == *c.copied; });
        // Read once more after the wait, whose result is not checked, so a timeout shows up here
        // with the text that was actually found.
        EXPECT_EQ(x11ClipboardText(), c.copied.value_or(before)) << c.title.toStdString();
    }

    // Starts with the path from the cases above still on the clipboard, so an empty read
    // afterwards is the script's doing.
    EXPECT_TRUE(scriptRunCompleted(runner.run(*clear, {})));
    waitUntil([&] { return x11ClipboardText().isEmpty(); });
    EXPECT_EQ(x11ClipboardText(), QString());
}
