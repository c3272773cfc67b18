#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::testing {

// A Wayland desktop session of the test's own, as a user has one: the compositor, the session bus and
// the programs of the session run as one user ("nobody" when the test runs as root: compositors refuse
// root), with a runtime folder and a home folder of their own. Headless output, software rendering, no
// input devices. The compositor and the buses are stopped (SIGTERM, then waited for) when destroyed.
class HeadlessDesktop {
public:
    enum class Kind { sway, kwin, gnomeShell };

    // `xwayland`: KWin runs Xwayland too, for X11 clients of the session; `outputs`: KWin's screens, side
    // by side from the left.
    explicit HeadlessDesktop(Kind kind, bool xwayland = false, int outputs = 1);
    ~HeadlessDesktop();
    HeadlessDesktop(const HeadlessDesktop&) = delete;
    HeadlessDesktop& operator=(const HeadlessDesktop&) = delete;

    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    // Absolute: WAYLAND_DISPLAY may name it so.
    QString waylandSocket() const { return wayland_; }
    QString busAddress() const { return bus_.address; }
    // What the session sets as XDG_CURRENT_DESKTOP.
    QByteArray desktopName() const;
    // The command that runs a program as the session's user (nothing when the test is not root).
    QStringList asSessionUser() const;
    // Hands a folder and all it holds to the session's user; whether that worked.
    bool handOver(const QString& folder) const;

    // What a native Wayland Qt client of the session is started with (to be run asSessionUser()).
    QProcessEnvironment clientEnvironment() const;
    // A window of the test client with that application id (and the client's further arguments: a
    // title, "wait").
    QProcess& startClient(const QString& appId, const QStringList& more = {});
    // An X11 dock along the top of the first screen that reserves `height` pixels as a panel does
    // (KWin with Xwayland only); it has said "shown" once mapped.
    QProcess& startX11Dock(int height);
    // Ends a client as a user closes it; one that does not end fails the running test.
    void endClient(QProcess& client);
    // Asks the desktop to give that application's window the focus; whether it found the window.
    bool focus(const QString& appId);
    // The application id of the window that has the keyboard, as GNOME Shell itself says (through the
    // tests' extension); empty when none has it or on another desktop.
    QString focusedAppId();
    // An xdg-activation token the compositor made for a client that asked for one, as a launcher asks
    // before it starts a program; empty when none came.
    QString activationToken(const QString& appId);
    // A key pressed and let go on the session's keyboard, as a user's is: through GNOME Shell's own
    // remote-desktop input, which makes real input events of it in a session with no input device.
    // Whether the Shell took it (false on the other desktops).
    bool pressKey();
    // The startup id GNOME Shell's dash hands a program it launches (DESKTOP_STARTUP_ID): made by the
    // Shell's launch context at the time of the user's last input; empty on the other desktops.
    QString launchStartupId(const QString& appId);
    // A window of a process as KWin itself has it: its frame and its client area.
    struct KWinWindow {
        QRect frame, content;
        bool operator==(const KWinWindow&) const = default;
    };
    // The windows of that process as KWin itself has them (read by a script of the test's); nothing
    // when KWin did not tell within seconds, or on another desktop.
    std::optional<std::vector<KWinWindow>> kwinWindows(std::int64_t pid);
    // Loads a script into KWin through its scripting service, runs it and unloads it again (once `ran`
    // holds, where given); whether KWin started it.
    bool loadKWinScript(const QString& text, const std::function<bool()>& ran = {});
    // What the compositor wrote so far.
    QString compositorLog() const;
    // Ends the compositor as a logout does; a compositor that does not end fails the running test.
    void stop();

private:
    struct Bus {
        std::unique_ptr<QProcess> daemon;
        QString address;
    };

    QProcessEnvironment sessionEnvironment() const;
    bool sessionUserReaches();
    bool startBus(Bus& bus);
    QStringList compositorCommand();
    bool installExtensions();
    bool compositorIsReady();
    // Runs `body` in KWin, which tells its answer through tell(text); the answer, nothing when KWin did
    // not tell within seconds.
    std::optional<QString> askKWin(const QString& body);
    QString writeSessionFile(const QString& name, const QByteArray& content) const;
    static void end(QProcess& process, const char* what);

    // The X display and its authority file KWin handed its Xwayland's clients; nothing until it did.
    std::optional<std::pair<QString, QString>> x11Display() const;

    Kind kind_;
    bool xwayland_;
    int outputs_;
    QTemporaryDir runtime_;
    QTemporaryDir home_;
    Bus bus_;
    Bus systemBus_; // GNOME Shell asks the system bus for logind
    QProcess compositor_;
    QString wayland_;
    QString swayIpc_;
    QString problem_;
    int scripts_ = 0;
    std::vector<std::unique_ptr<QProcess>> clients_;
    QString inputSession_; // the remote-desktop session's object, on the connection named below
    const QString inputConnection_;
};

} // namespace velmora::testing
