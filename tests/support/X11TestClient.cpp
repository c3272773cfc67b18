/*
 * Gives a test its own Xvfb server and a window on it that records events. PrivateXServer sets
 * DISPLAY once its server is ready and X11TestClient connects through DISPLAY, so the server has
 * to be created first and outlive the client. Both waitFor() and drain() go through readOne(),
 * which adds each event to received_ before anyone looks at it, so events that did not match are
 * kept.
 */
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "support/X11TestClient.h"

#include <poll.h>
#include <unistd.h>

namespace velmora::testing {

PrivateXServer::PrivateXServer(const QString& screen, const QStringList& arguments)
    : previous_(qgetenv("DISPLAY")) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) {
        problem_ = "Xvfb is not installed";
        return;
    }
    // VELMORA_TEST_DISPLAYS="first-last" keeps the servers to a range given to this run.
    int first = 300, span = 600;
    // "400-419" gives first = 400 and span = 20. Text that is no number reads as 0, so a malformed
    // range leaves the defaults.
    if (const QStringList range = qEnvironmentVariable("VELMORA_TEST_DISPLAYS").split(QLatin1Char('-'));
        range.size() == 2 && range[0].toInt() > 0 && range[1].toInt() >= range[0].toInt()) {
        first = range[0].toInt();
        span = range[1].toInt() - first + 1;
    }
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The process id spreads parallel tests apart and each retry moves on by 31: with the
        // default range, process 1000 tries 700 (300 + 7000 % 600), then 731.
        const int number = first + int((::getpid() * 7 + attempt * 31) % span);
        // A lock file means the number is probably taken; a server that takes it after this check
        // is caught by the number comparison below.
        if (QFile::exists(QString("/tmp/.X%1-lock").arg(number))) continue;
        process_ = std::make_unique<QProcess>();
        const QStringList options = QStringList{QString(":%1").arg(number),
                                                "-nolisten",
                                                "tcp",
                                                "-noreset",
                                                "-displayfd",
                                                "1",
                                                "-screen",
                                                "0",
                                                screen} +
                                    arguments;
        process_->start("Xvfb", options);
        process_->waitForStarted(10000);
        // Xvfb writes its number once it accepts connections, or exits when the number is taken.
        while (process_->state() == QProcess::Running && !process_->canReadLine() &&
               process_->waitForReadyRead(10000)) {
        }
        // Because of "-displayfd 1" the number comes on standard output. A server that exited or
        // stayed silent gives an empty line, which does not match, so the next number is tried.
        if (process_->readLine().trimmed() == QByteArray::number(number)) {
            qputenv("DISPLAY", ":" + QByteArray::number(number));
            return;
        }
        process_->kill();
        process_->waitForFinished(5000);
    }
    problem_ = "Xvfb found no free display number";
}

QString PrivateXServer::takeErrorOutput() {
    if (!process_) return {};
    // Waiting on the process reads both of its pipes; its standard output says nothing more.
    for (int i = 0; i < 3; ++i)
        process_->waitForReadyRead(20);
    return QString::fromLocal8Bit(process_->readAllStandardError());
}

qint64 PrivateXServer::processId() const {
    return process_ ? process_->processId() : 0;
}

PrivateXServer::~PrivateXServer() {
    // With a problem DISPLAY was never changed, and each server tried has been killed already.
    if (!ok()) return;
    qputenv("DISPLAY", previous_);
    process_->terminate();
    if (!process_->waitForFinished(5000)) process_->kill();
    process_->waitForFinished(5000);
}

X11TestClient::X11TestClient(long eventMask) {
    display_ = XOpenDisplay(nullptr);
    if (!display_) return;
    const Window root = DefaultRootWindow(display_);
    window_ = XCreateSimpleWindow(display_, root, 10, 10, 200, 200, 0, 0, 0);
    XSelectInput(display_, window_, eventMask);
    XMapRaised(display_, window_);
    // MapNotify comes only with StructureNotifyMask, so a mask without it makes the constructor
    // wait out the whole default bound. The wait also serves focus(): X refuses the focus to a
    // window that is not viewable.
    waitFor([](const XEvent& e) { return e.type == MapNotify; });
}

X11TestClient::~X11TestClient() {
    if (display_) XCloseDisplay(display_);
}

void X11TestClient::focus() {
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
}

bool X11TestClient::readOne(std::chrono::steady_clock::time_point deadline) {
    // XPending also flushes the requests still buffered, so the server can answer them. The poll
    // may wake before a whole event is there, so the loop asks again.
    while (!XPending(display_)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        ::poll(&fd, 1, int(left.count()));
    }
    XEvent event;
    XNextEvent(display_, &event);
    // Xlib keeps its own copy of the keyboard mapping, which would stay old without this.
    if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
    received_.push_back(event);
    return true;
}

XEvent X11TestClient::waitFor(const std::function<bool(const XEvent&)>& matches,
                              std::chrono::milliseconds bound) {
    // One deadline for all reads, so a stream of other events cannot extend the wait. Events
    // received before the call are not looked at again.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (readOne(deadline))
        if (matches(received_.back())) return received_.back();
    XEvent none{};
    return none;
}

void X11TestClient::drain(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // Quiet does not end this early: it takes at least the whole bound, and goes on while events
    // are still pending.
    while (readOne(deadline)) {
    }
}

KeySym X11TestClient::keysymOf(unsigned keycode) {
    int perCode = 0;
    KeySym* syms = XGetKeyboardMapping(display_, KeyCode(keycode), 1, &perCode);
    const KeySym sym = syms && perCode > 0 ? syms[0] : NoSymbol;
    if (syms) XFree(syms);
    return sym;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // The condition is tested before the deadline, so one that already holds gives true even with
    // a bound of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

bool isKeyEvent(const XEvent& event, int type, KeySym keysym, X11TestClient& client) {
    // The type goes first: `xkey` is meaningful only for key events, and others are spared the
    // round trip to the server.
    return event.type == type && client.keysymOf(event.xkey.keycode) == keysym;
}

} // namespace velmora::testing
