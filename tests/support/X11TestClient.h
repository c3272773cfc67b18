#pragma once

#include "platform/HelperProcesses.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <X11/Xlib.h>

namespace velmora::testing {

// A private X server on a free display number of its own (from 300 up, away from the low numbers
// other tests' servers take), ready when Xvfb reports its number; DISPLAY points at it while it lives.
// The screen is 640x480 unless a test needs room for one of the program's windows.
class PrivateXServer {
public:
    // `arguments`: more of Xvfb's options (-audit 2 has it log each client's connection with its pid).
    explicit PrivateXServer(const QString& screen = QStringLiteral("640x480x24"),
                            const QStringList& arguments = {});
    ~PrivateXServer();
    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    // What Xvfb wrote to its error output since the last call.
    QString takeErrorOutput();
    // The server's process (0 when it did not start), so a benchmark can read what it costs.
    qint64 processId() const;
    // Ends the server as a crash does (SIGKILL): its clients' connections break under them.
    void kill();

private:
    std::unique_ptr<QProcess> process_;
    QString problem_;
    QByteArray previous_;
};

// A window of the test's own on the private X server that records every event it receives.
class X11TestClient {
public:
    explicit X11TestClient(long eventMask = KeyPressMask | KeyReleaseMask | ButtonPressMask |
                                            ButtonReleaseMask | PointerMotionMask | StructureNotifyMask);
    ~X11TestClient();

    bool ok() const { return display_ && window_; }
    Display* display() const { return display_; }
    Window window() const { return window_; }
    // Gives the window the keyboard focus and waits until the server has done it.
    void focus();

    // Reads events until one matches or the bound passes; the matching event, or type 0.
    XEvent waitFor(const std::function<bool(const XEvent&)>& matches,
                   std::chrono::milliseconds bound = std::chrono::milliseconds(3000));
    // Everything received so far, in order.
    const std::vector<XEvent>& received() const { return received_; }
    // Reads what has arrived within the bound without waiting for anything in particular.
    void drain(std::chrono::milliseconds bound = std::chrono::milliseconds(200));
    // Forgets what was received so far (a long run's window would keep every event).
    void clearReceived() { received_.clear(); }

    // The keysym at level 0 of a keycode, read from the server (not from a cache).
    KeySym keysymOf(unsigned keycode);

private:
    bool readOne(std::chrono::steady_clock::time_point deadline);

    Display* display_ = nullptr;
    Window window_ = 0;
    std::vector<XEvent> received_;
};

// Runs the Qt event loop until the condition holds or the bound passes; whether it holds.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds bound = std::chrono::milliseconds(3000));

bool isKeyEvent(const XEvent& event, int type, KeySym keysym, X11TestClient& client);

} // namespace velmora::testing
