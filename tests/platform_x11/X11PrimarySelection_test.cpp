/*
 * Tests two ways of reading the X primary selection, through Qt and over a direct connection, and
 * the monitor that reports button and key releases, on an Xvfb server started here. The Qt reader
 * needs a process whose Qt runs on that server, so the test binary starts itself again with a
 * filter for one test and gets the text back through a file. For the direct reader, PrimaryOwner
 * plays the selecting program on its own thread, because the read blocks the test's thread. The
 * monitor's tests reuse the same server fixture and produce input with xdotool.
 */
#include "platform/linux/QtPrimarySelection.h"
#include "platform/linux/X11GlobalInputMonitor.h"
#include "platform/linux/X11PrimarySelection.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <poll.h>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace velmora;

namespace {

// Environment variable with the path of the file the child writes to; when it is unset, the child
// test skips itself.
const char* const selectionChildOutput = "VELMORA_PRIMARY_SELECTION_OUT";

// An X server of these tests' own, on the first free display of :180..:184.
class SelectionXServer {
public:
    // Does not throw on failure: name_ stays empty and problem_ says why, so ok() has to be
    // checked before the server is used.
    SelectionXServer() {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            problem_ = QStringLiteral("Xvfb is not installed");
            return;
        }
        for (int number = 180; number <= 184; ++number) {
            // The lock file only rules out numbers known to be taken. Another server may still
            // take a free one before Xvfb starts, so the number Xvfb reports below decides.
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) continue;
            process_ = std::make_unique<QProcess>();
            // With -displayfd 1 the server writes its display number to standard output once it is
            // ready. -noreset keeps it from resetting when its last client disconnects, as happens
            // between the clients of one test.
            process_->start(QStringLiteral("Xvfb"),
                            {QStringLiteral(":%1").arg(number), "-nolisten", "tcp", "-noreset", "-displayfd",
                             "1", "-screen", "0", "640x480x24"});
            process_->waitForStarted(10000);
            // Xvfb writes its number once it accepts connections, or exits when the number is taken.
            while (process_->state() == QProcess::Running && !process_->canReadLine() &&
                   process_->waitForReadyRead(10000)) {
            }
            // A server that exited or stayed silent gives an empty line, which matches no number,
            // so the next one is tried.
            if (process_->readLine().trimmed() == QByteArray::number(number)) {
                name_ = ":" + QByteArray::number(number);
                return;
            }
            // Ends a server that did not report in time before its QProcess is replaced in the
            // next round.
            process_->kill();
            process_->waitForFinished(5000);
        }
        problem_ = QStringLiteral("no free display among :180..:184");
    }
    ~SelectionXServer() {
        // With no name there is nothing left to stop: either no process was started, or the
        // constructor has already killed it.
        if (!process_ || name_.isEmpty()) return;
        // A terminated server can remove its lock file, which frees the number for the next test;
        // killing is the fallback.
        process_->terminate();
        if (!process_->waitForFinished(5000)) process_->kill();
        process_->waitForFinished(5000);
    }
    bool ok() const { return !name_.isEmpty(); }
    const QString& problem() const { return problem_; }
    const QByteArray& name() const { return name_; }
    // The Wayland variables are removed so that a child started from a Wayland session still goes
    // to this X server.
    QProcessEnvironment environment() const {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(name_));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
        return environment;
    }

private:
    std::unique_ptr<QProcess> process_;
    QByteArray name_;
    QString problem_;
};

// Checks the condition first, so one that already holds returns at once. Between checks it handles
// this thread's events, so work delivered through the event loop can make the condition true.
bool selectionWaitUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds bound = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct X11PrimarySelectionFixture : ::testing::Test {
    SelectionXServer server;
    Display* display = nullptr; // the test's own connection, for watching the selection's owner

    void SetUp() override {
        if (!server.ok()) FAIL() << server.problem().toStdString();
        // Opened by name, because DISPLAY of the test process itself is not changed.
        display = XOpenDisplay(server.name().constData());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when the display may still be null. The
        // connection closes here, before the server member is destroyed.
        if (display) XCloseDisplay(display);
    }
    bool primaryOwned() { return XGetSelectionOwner(display, XA_PRIMARY) != None; }

    // Reads the primary selection through QtPrimarySelection in a process of its own whose Qt runs on
    // the test's X server (this process's Qt runs offscreen); "<none>" when it read nothing.
    QString readThroughQt() {
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("read.txt"));
        QProcess child;
        auto environment = server.environment();
        // Replaces the platform the child would otherwise inherit, so that its Qt connects to the
        // DISPLAY set above.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QString::fromLatin1(selectionChildOutput), output);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=X11PrimarySelectionChild.ReadsThroughQt")});
        // Failures come back as text in angle brackets, which matches no expected selection, so
        // the caller's comparison fails and prints the reason.
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            return QStringLiteral("<child failed: %1>").arg(QString::fromUtf8(child.readAll()));
        QFile file(output);
        // A child that skipped its test also exits with 0 but leaves no file, and ends up here.
        if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no output>");
        return QString::fromUtf8(file.readAll());
    }
};

// A separate X client selects text: xclip owns PRIMARY and serves it until it is stopped.
TEST_F(X11PrimarySelectionFixture, TextSelectedInAnotherClientIsReadThroughQt) {
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) FAIL() << "needs xclip";
    EXPECT_EQ(readThroughQt(), QStringLiteral("<none>"));

    // The dash lies outside Latin-1 and the é takes two bytes in UTF-8, so a wrong encoding on the
    // way changes the text; the line break must survive too.
    const QString selected = QStringLiteral("Selected elsewhere \u2014 caf\u00e9\nsecond line");
    QProcess owner;
    owner.setProcessEnvironment(server.environment());
    // -quiet keeps xclip in the foreground. Otherwise it would move to the background, and
    // terminating this process would not end the selection.
    owner.start(QStringLiteral("xclip"),
                {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("primary"),
                 QStringLiteral("-target"), QStringLiteral("UTF8_STRING")});
    ASSERT_TRUE(owner.waitForStarted(5000));
    owner.write(selected.toUtf8());
    // xclip reads its input to the end before it takes the selection, so the channel must be
    // closed or the wait below runs out.
    owner.closeWriteChannel();
    ASSERT_TRUE(selectionWaitUntil([this] { return primaryOwned(); }));

    EXPECT_EQ(readThroughQt(), selected);

    // When the owner's connection closes, the server leaves PRIMARY without an owner, and the next
    // read must find nothing.
    owner.terminate();
    owner.waitForFinished(5000);
    ASSERT_TRUE(selectionWaitUntil([this] { return !primaryOwned(); }));
    EXPECT_EQ(readThroughQt(), QStringLiteral("<none>"));
}

// Runs only as the child of the test above.
TEST(X11PrimarySelectionChild, ReadsThroughQt) {
    const QString output = qEnvironmentVariable(selectionChildOutput);
    if (output.isEmpty()) GTEST_SKIP() << "runs as the child of TextSelectedInAnotherClientIsReadThroughQt";
    QtPrimarySelection selection;
    ASSERT_TRUE(selection.isSupported());
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(selection.text().value_or(QStringLiteral("<none>")).toUtf8());
}

// An X client of the test's own holding PRIMARY, answering each request for it as told, on a thread of
// its own (the reader under test waits on the test's thread).
class PrimaryOwner {
public:
    enum class Way {
        utf8,       // answers UTF8_STRING at once
        latin1Only, // refuses UTF8_STRING, answers STRING
        inParts,    // answers UTF8_STRING incrementally, in parts of 4000 bytes
        never,      // never answers
        lateOnce,   // answers the first request 700 ms late with `late`, the others at once
    };
    PrimaryOwner(const QByteArray& display, QByteArray text, Way way, QByteArray late = {})
        : text_(std::move(text)), late_(std::move(late)), way_(way) {
        display_ = XOpenDisplay(display.constData());
        if (!display_) return;
        // The window is never mapped; a selection just needs some window as its owner.
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(display_, XA_PRIMARY, window_, CurrentTime);
        // Makes sure the server knows the new owner before the constructor returns, so a read
        // right after it finds this one.
        XSync(display_, False);
        // Started last: from here until the join, only this thread uses display_, so the
        // connection needs no lock.
        thread_ = std::thread([this] { serve(); });
    }
    // The thread has to be joined before the display it uses is closed. Closing also gives up
    // PRIMARY. The join can take as long as the answer in progress, up to 5 seconds for each part
    // awaited in deleted().
    ~PrimaryOwner() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (display_) XCloseDisplay(display_);
    }
    bool ok() const { return display_ && thread_.joinable(); }
    int requests() const { return requests_; }
    int answered() const { return answered_; }

private:
    void serve() {
        while (!stop_) {
            // Events may already sit in Xlib's own queue, where poll on the socket cannot see
            // them, so the queue is emptied before each poll.
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == SelectionRequest) answer(event.xselectionrequest);
            }
            pollfd ready{ConnectionNumber(display_), POLLIN, 0};
            // The 10 ms limit bounds how long an idle thread takes to notice stop_.
            poll(&ready, 1, 10);
        }
    }
    // Tells the requestor that its request is finished. A property of None means refusal;
    // selection, target and time are repeated from the request so that the requestor can match the
    // two. Refusals count as answers too.
    void notify(const XSelectionRequestEvent& request, Atom property) {
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = property;
        reply.xselection.time = request.time;
        XSendEvent(display_, request.requestor, False, 0, &reply);
        XFlush(display_);
        ++answered_;
    }
    // Writes the answer onto the requestor's window and does not flush it. It has to precede
    // notify(), since the requestor reads the property once it is notified. Format 8 makes the
    // length a count of bytes.
    void put(const XSelectionRequestEvent& request, const QByteArray& bytes, Atom type) {
        XChangeProperty(display_, request.requestor, request.property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
    }
    // Waits until the requestor deleted the property, as it does for each part it took.
    bool deleted(const XSelectionRequestEvent& request) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            XEvent event;
            // The owner's own writes raise PropertyNotify as well, with another state, so only
            // PropertyDelete means that the part was taken. Events of other kinds stay in the
            // queue for serve().
            while (XCheckTypedWindowEvent(display_, request.requestor, PropertyNotify, &event))
                if (event.xproperty.atom == request.property && event.xproperty.state == PropertyDelete)
                    return true;
            pollfd ready{ConnectionNumber(display_), POLLIN, 0};
            poll(&ready, 1, 10);
            // Flushes requests and reads what has arrived into Xlib's queue, ready for the next
            // check.
            XPending(display_);
        }
        return false;
    }
    void answer(const XSelectionRequestEvent& request) {
        // Counted before the way is looked at, so a request that is never answered still shows in
        // requests().
        const int number = ++requests_;
        const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
        if (way_ == Way::never) return;
        if (way_ == Way::lateOnce && number == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(700)); // the owner is busy
            // The late text goes out under the first request's property and time, when a reader
            // with a 300 ms bound has already given up.
            put(request, late_, utf8);
            notify(request, request.property);
            return;
        }
        // STRING is Latin-1 by convention while text_ holds UTF-8, so the bytes are converted
        // first.
        if (request.target == XA_STRING) {
            put(request, QString::fromUtf8(text_).toLatin1(), XA_STRING);
            notify(request, request.property);
            return;
        }
        // Other targets are refused openly rather than left unanswered, so the reader can go on to
        // STRING at once instead of waiting for its bound.
        if (request.target != utf8 || way_ == Way::latin1Only) {
            notify(request, None);
            return;
        }
        if (way_ != Way::inParts) {
            put(request, text_, utf8);
            notify(request, request.property);
            return;
        }
        // Must be selected before the transfer is announced, or the first deletion could pass
        // unseen and the loop below would wait in vain.
        XSelectInput(display_, request.requestor, PropertyChangeMask);
        // Xlib takes items of format 32 as long in memory, whatever the size of long, so the
        // variable must not be a 32-bit type.
        const long size = long(text_.size());
        XChangeProperty(display_, request.requestor, request.property, XInternAtom(display_, "INCR", False),
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(&size), 1);
        notify(request, request.property);
        // The first deletion is that of the INCR property itself; each later one asks for the next
        // part. A text of 9000 bytes goes out as 4000, 4000, 1000 and then 0 bytes, the empty part
        // marking the end.
        for (qsizetype at = 0;; at += 4000) {
            if (!deleted(request)) return;
            // Cuts at bytes, not characters, so a character of several bytes may be split between
            // two parts; the reader has to join them before decoding. Past the end, mid() returns
            // an empty array.
            const QByteArray part = text_.mid(at, 4000);
            put(request, part, utf8);
            XFlush(display_);
            if (part.isEmpty()) return; // the end
        }
    }

    Display* display_ = nullptr;
    Window window_ = 0;
    QByteArray text_;
    QByteArray late_;
    Way way_;
    // The flag and the counters are shared between the test's thread and the serving thread, hence
    // atomic.
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> answered_{0};
    std::thread thread_;
};

// Read on a connection of its own: the text, whichever way the owner hands it over.
TEST_F(X11PrimarySelectionFixture, TheOwnersTextIsReadExactlyWhicheverWayItComes) {
    // Each line has 14 bytes besides its number, so the text comes to 368890 bytes: 93 parts of at
    // most 4000 bytes and the empty one.
    QByteArray large;
    for (int i = 0; i < 20000; ++i)
        large += "caf\xC3\xA9 \xE4\xB8\x96\xE7\x95\x8C " + QByteArray::number(i) + '\n';
    const struct {
        const char* name;
        PrimaryOwner::Way way;
        QByteArray text;
    } cases[] = {
        {"UTF-8", PrimaryOwner::Way::utf8,
         "Selected \xE2\x80\x94 caf\xC3\xA9 \xE4\xB8\x96\xE7\x95\x8C \xF0\x9F\x98\x80"},
        {"Latin-1 only", PrimaryOwner::Way::latin1Only, "caf\xC3\xA9 au lait"},
        {"in parts", PrimaryOwner::Way::inParts, large},
    };
    // One reader serves all the cases, so anything left over from one transfer would show in the
    // next.
    X11PrimarySelection selection(server.name());
    ASSERT_TRUE(selection.isSupported());
    EXPECT_EQ(selection.text(), std::nullopt) << "nothing is selected yet";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroyed at the end of each round, which releases PRIMARY before the next owner takes
        // it.
        PrimaryOwner owner(server.name(), c.text, c.way);
        ASSERT_TRUE(owner.ok());
        EXPECT_EQ(selection.text(), QString::fromUtf8(c.text));
    }
}

// An owner that does not answer holds the read up to its bound only; its late answer is never taken
// for the next read's.
TEST_F(X11PrimarySelectionFixture, AnOwnerThatAnswersLateIsGivenUpAtTheBoundAndItsAnswerNeverTaken) {
    X11PrimarySelection selection(server.name(), std::chrono::milliseconds(300));
    {
        PrimaryOwner silent(server.name(), "never sent", PrimaryOwner::Way::never);
        ASSERT_TRUE(silent.ok());
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(selection.text(), std::nullopt);
        const auto took = std::chrono::steady_clock::now() - started;
        // The lower limit shows that the read did wait for an answer, the upper one that it did
        // not go on far beyond its bound.
        EXPECT_GE(took, std::chrono::milliseconds(300));
        EXPECT_LT(took, std::chrono::milliseconds(2000));
        // After a timeout the reader does not ask again for another target, which would wait a
        // second time.
        EXPECT_EQ(silent.requests(), 1);
    }
    PrimaryOwner late(server.name(), "the new text", PrimaryOwner::Way::lateOnce, "the old text");
    ASSERT_TRUE(late.ok());
    // The reader gives up after 300 ms while the owner still sleeps for 700 ms.
    EXPECT_EQ(selection.text(), std::nullopt);
    // The second read may begin only after the old answer has been sent; otherwise the test would
    // not show that a stale answer is passed over.
    ASSERT_TRUE(selectionWaitUntil([&] { return late.answered() == 1; }));
    EXPECT_EQ(selection.text(), QStringLiteral("the new text"));
}

struct X11GlobalInputFixture : X11PrimarySelectionFixture {
    // Returns after xdotool has exited; what the monitor saw is counted later, during
    // selectionWaitUntil. A failed ASSERT ends this helper only, not the calling test.
    void run(const QStringList& arguments) {
        QProcess tool;
        tool.setProcessEnvironment(server.environment());
        tool.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(tool.waitForFinished(10000));
        ASSERT_EQ(tool.exitCode(), 0) << arguments.join(' ').toStdString();
    }
};

TEST_F(X11GlobalInputFixture, LeftAndRightButtonAndKeyReleasesReachTheHandlers) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) FAIL() << "needs xdotool";
    X11GlobalInputMonitor monitor(server.name());
    ASSERT_TRUE(monitor.isAvailable());
    int first = 0, second = 0;
    const auto token = monitor.addMonitor([&first] { ++first; });
    const auto other = monitor.addMonitor([&second] { ++second; });
    ASSERT_NE(token, 0u);

    // --sync makes xdotool wait until the pointer has moved, so the location can be compared
    // straight away.
    run({"mousemove", "--sync", "123", "45"});
    EXPECT_EQ(monitor.pointerLocation(), QPointF(123, 45));

    // Events come in order: once the left release is counted, the middle one before it would have been.
    run({"click", "2"});
    run({"click", "1"});
    ASSERT_TRUE(selectionWaitUntil([&] { return first >= 1; }));
    // The wait accepts one or more, so the exact comparison is what catches a counted middle
    // button.
    EXPECT_EQ(first, 1);
    run({"click", "3"});
    ASSERT_TRUE(selectionWaitUntil([&] { return first >= 2; }));
    run({"key", "a"});
    ASSERT_TRUE(selectionWaitUntil([&] { return first >= 3; }));
    EXPECT_EQ(first, 3);

    monitor.removeMonitor(other);
    run({"click", "1"});
    ASSERT_TRUE(selectionWaitUntil([&] { return first >= 4; }));
    // The second handler saw the left, right and key releases, three in all; the fourth came after
    // its removal and reached the first handler alone.
    EXPECT_EQ(second, 3); // nothing after it was removed
    monitor.removeMonitor(token);
}

TEST_F(X11GlobalInputFixture, UnderWaylandTheMonitorIsUnavailable) {
    const QByteArray previous = qgetenv("WAYLAND_DISPLAY");
    // The server is still reachable by name, so it is this variable alone that makes the monitor
    // unavailable.
    qputenv("WAYLAND_DISPLAY", "wayland-180");
    X11GlobalInputMonitor monitor(server.name());
    EXPECT_FALSE(monitor.isAvailable());
    // A token of 0 means that no handler was added.
    EXPECT_EQ(monitor.addMonitor([] {}), 0u);
    EXPECT_FALSE(monitor.pointerLocation());
    // A null value means the variable was unset, which differs from set but empty, and each is
    // restored as it was. The checks above are EXPECT, so a failing one still reaches this and
    // later tests keep their environment.
    if (previous.isNull())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", previous);
}

} // namespace
