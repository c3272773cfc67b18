/*
 * Runs a whole headless Wayland session for a test: temporary home and runtime folders, a private
 * D-Bus daemon, a compositor (Sway, KWin or GNOME Shell) and the clients started in it. The
 * constructor does the work in a fixed order and stops at the first failure, leaving the reason in
 * problem_. Programs started inside the session get their variables from sessionEnvironment(), and
 * asSessionUser() makes them run without root rights when the tests run as root. Focus, window
 * places and key presses then go through what each compositor offers: swaymsg, scripts loaded into
 * KWin, or D-Bus calls to an extension inside GNOME Shell. The destructor takes the session down
 * from the clients to the buses.
 */
#include "platform_wayland/HeadlessDesktop.h"

#include "support/PrivateSessionBus.h"
#include "support/VelmoraProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

namespace velmora::testing {

namespace {

// KWin and GNOME Shell are told to use this name, and compositorIsReady() looks for it in the
// runtime folder. Sway picks its own name, which is searched for there instead.
const QString socketName = QStringLiteral("wayland-velmora");
const QString gnomeExtension = QStringLiteral("velmora-focus@velmora.app");
// Also the name of the folder the extension is copied to: GNOME Shell loads an extension only from
// a folder named after its identifier.
const QString gnomeTestExtension = QStringLiteral("velmora-test-focus@velmora.app");

// Decides for the whole session whether programs are started under another user and files are
// handed over to that user. Without root both steps fall away.
bool runsAsRoot() {
    return ::geteuid() == 0;
}

// Runs a helper to its end; whether it ended with status 0.
bool run(const QStringList& command, const QProcessEnvironment& env, QString* output = nullptr) {
    // The process is local, so a helper still running after the 30 s is killed when it goes out of
    // scope.
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.front(), command.mid(1));
    const bool finished = process.waitForFinished(30000);
    if (output) *output = QString::fromLocal8Bit(process.readAll());
    // The exit code means nothing after a crash, so the exit status is asked first. A program that
    // could not be started fails already at waitForFinished().
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Asks over a connection made for this one question, under a random name, so that polling leaves
// no connection behind and never meets another's. A bus that cannot be reached counts as the name
// not being there.
bool nameOnBus(const QString& address, const QString& name) {
    const QString connection = QUuid::createUuid().toString();
    bool registered = false;
    {
        // The inner scope lets the handle go before the connection is closed by its name; a handle
        // still alive would keep the connection open.
        QDBusConnection bus = QDBusConnection::connectToBus(address, connection);
        registered = bus.isConnected() && bus.interface()->isServiceRegistered(name).value();
    }
    QDBusConnection::disconnectFromBus(connection);
    return registered;
}

// One blocking call of at most 10 s on a connection of its own. A failed call comes back as a
// message that is not a ReplyMessage, so callers check the type before they read arguments. Do not
// use it for anything the other side ties to the caller's connection: that is gone on return.
QDBusMessage callOnBus(const QString& address, const QDBusMessage& message) {
    const QString connection = QUuid::createUuid().toString();
    QDBusMessage reply;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, connection);
        reply = bus.call(message, QDBus::Block, 10000);
    }
    QDBusConnection::disconnectFromBus(connection);
    return reply;
}

// Takes what a script of the test's tells, from KWin only.
class KWinReport final : public QDBusVirtualObject {
public:
    // The path and the interface are written into the script's callDBus() by askKWin(), so the
    // script and this object cannot drift apart.
    static constexpr const char* path = "/app/velmora/TestScript";
    static constexpr const char* interface = "app.velmora.TestScript";

    // Takes the unique bus name of KWin, not org.kde.KWin: an incoming message carries its
    // sender's unique name, and handleMessage() compares the two.
    explicit KWinReport(const QString& kwin) : kwin_(kwin) {}
    // Unset until a Tell arrives, which is what askKWin() waits for. An empty text is an answer
    // too: focus() has its script tell one when no window matched.
    std::optional<QString> said;

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"%1\"><method name=\"Tell\"><arg name=\"text\" "
                              "type=\"s\" direction=\"in\"/></method></interface>")
            .arg(QLatin1String(interface));
    }
    // Returning false leaves the message unhandled, so a stranger's call or another method is not
    // taken as a report.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("Tell") || message.service() != kwin_) return false;
        said = message.arguments().value(0).toString();
        // A virtual object must send its reply itself; QtDBus makes none for it.
        connection.send(message.createReply());
        return true;
    }

private:
    const QString kwin_;
};

// Reads a box written as [x, y, width, height]: [10, 20, 240, 60] becomes QRect(10, 20, 240, 60).
// Something that is no array reads as an empty one and is refused by the size check.
std::optional<QRect> boxIn(const QJsonValue& value) {
    const QJsonArray box = value.toArray();
    if (box.size() != 4) return std::nullopt;
    return QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
}

} // namespace

// Xwayland is kept for KWin only, whatever the caller asks, so later code can test xwayland_
// alone. The random connection name keeps the remote input of two desktops in one test process
// apart.
HeadlessDesktop::HeadlessDesktop(Kind kind, bool xwayland, int outputs)
    : kind_(kind), xwayland_(xwayland && kind == Kind::kwin), outputs_(outputs),
      inputConnection_(QStringLiteral("remote-input-") + QUuid::createUuid().toString()) {
    if (!runtime_.isValid() || !home_.isValid()) {
        problem_ = QStringLiteral("no temporary folder");
        return;
    }
    // The runtime folder must be private, as a session's is.
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Comes after the permissions are set: they name the owner, and this changes who the owner is.
    if (!handOver(runtime_.path()) || !handOver(home_.path())) {
        problem_ = QStringLiteral("could not hand the session's folders to its user");
        return;
    }
    // Checked before anything is started, so that an unreadable build tree is named as such and
    // does not show up later as a bus or compositor that fails to run.
    if (!sessionUserReaches()) return;
    // The bus has to be up before the extensions are installed and before the compositor's
    // environment is made, as both take its address from sessionEnvironment(). Only GNOME Shell
    // gets a system bus as well.
    if (!startBus(bus_) || (kind_ == Kind::gnomeShell && !startBus(systemBus_))) return;
    if (kind_ == Kind::gnomeShell && !installExtensions()) return;
    const QStringList command = compositorCommand();
    // compositorCommand() tells of a failure through problem_ alone: for Sway it returns a full
    // command even when the configuration could not be written.
    if (!problem_.isEmpty()) return;
    QProcessEnvironment env = sessionEnvironment();
    // The WLR_ variables are settings of wlroots, which Sway is built on: outputs without a
    // screen, no input devices required, and drawing in software.
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    if (kind_ == Kind::kwin) {
        // Q selects KWin's QPainter compositing, which needs no OpenGL.
        env.insert(QStringLiteral("KWIN_COMPOSE"), QStringLiteral("Q"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    compositor_.setProcessEnvironment(env);
    // Into a file: a compositor says much, and a full pipe would stall it.
    compositor_.setProcessChannelMode(QProcess::MergedChannels);
    compositor_.setStandardOutputFile(runtime_.filePath(QStringLiteral("compositor.log")));
    const QStringList full = asSessionUser() + command;
    compositor_.start(full.front(), full.mid(1));
    if (!compositor_.waitForStarted(5000)) {
        problem_ = QStringLiteral("the compositor did not start: ") + compositor_.errorString();
        return;
    }
    // The wait also ends when the compositor dies, so that a crash at the start does not cost the
    // full 30 s. A true result therefore does not mean ready yet, and the state is looked at once
    // more below.
    const bool ready = QTest::qWaitFor(
        [this] { return compositorIsReady() || compositor_.state() == QProcess::NotRunning; }, 30000);
    if (!ready || compositor_.state() == QProcess::NotRunning)
        problem_ = QStringLiteral("the compositor was not ready in 30 s; it said:\n") + compositorLog();
}

// The order matters: clients end while the compositor still serves them, and the buses go last
// because clients and compositor are connected to them. It also holds after a constructor that
// stopped halfway: processes that never ran are skipped, and a bus that was never begun has no
// daemon.
HeadlessDesktop::~HeadlessDesktop() {
    QDBusConnection::disconnectFromBus(inputConnection_); // ends the remote-desktop session
    for (auto& client : clients_)
        end(*client, "a test client");
    clients_.clear();
    stop();
    for (Bus* bus : {&bus_, &systemBus_})
        if (bus->daemon) end(*bus->daemon, "dbus-daemon");
}

// Becomes XDG_CURRENT_DESKTOP, from which programs in the session tell which desktop they run on.
QByteArray HeadlessDesktop::desktopName() const {
    switch (kind_) {
    case Kind::sway:
        return QByteArrayLiteral("sway");
    case Kind::kwin:
        return QByteArrayLiteral("KDE");
    case Kind::gnomeShell:
        return QByteArrayLiteral("GNOME");
    }
    return {};
}

// A prefix for a command line, empty without root so that it can be added everywhere. setpriv
// replaces itself with the program it starts, so the process id and the signals of the QProcess
// are those of the program. Root's supplementary groups are dropped too, as they would otherwise
// stay with it.
QStringList HeadlessDesktop::asSessionUser() const {
    if (!runsAsRoot()) return {};
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
            QStringLiteral("--clear-groups")};
}

// Gives a file or a whole folder tree to the user that asSessionUser() switches to. Whatever this
// process writes as root for the session has to pass through here before the session may need to
// change it.
bool HeadlessDesktop::handOver(const QString& folder) const {
    if (!runsAsRoot()) return true;
    return run({QStringLiteral("chown"), QStringLiteral("-R"), QStringLiteral("65534:65534"), folder},
               QProcessEnvironment::systemEnvironment());
}

// Starts from the test's own environment and cuts its ties to the desktop the tests may be running
// on. Call it after startBus(), as the bus addresses are read at the time of the call.
QProcessEnvironment HeadlessDesktop::sessionEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the XDG folders unset, programs fall back to their defaults under HOME, which is the
    // temporary home. installExtensions() counts on this for .local/share.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "I3SOCK", "XDG_CONFIG_HOME",
                             "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "AT_SPI_BUS_ADDRESS"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QString::fromLatin1(desktopName()));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    // Settings in a file of the home folder: no settings service on a bus without services.
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address);
    // Without a system bus of its own the session gets the address of a socket that does not
    // exist. Left unset, programs would go to the machine's real system bus.
    if (systemBus_.daemon)
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), systemBus_.address);
    else
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + runtime_.filePath(QStringLiteral("no-system-bus")));
    return env;
}

// The session's user runs the bus, the program and the clients from this build and source tree.
bool HeadlessDesktop::sessionUserReaches() {
    // Each file is tested by a program run as the session's user, since root could read it
    // regardless of its permissions. Without root the same check still finds a file that is
    // missing.
    for (const QString& file :
         {QStringLiteral(VELMORA_PRIVATE_BUS_CONFIG), VelmoraProcess::programPath(),
          QStringLiteral(VELMORA_WAYLAND_TEST_CLIENT), QStringLiteral(VELMORA_X11_DOCK),
          QStringLiteral(VELMORA_GNOME_EXTENSION_DIR "/install"), QStringLiteral(VELMORA_QT_WAYLAND_LSAN)})
        if (!run(asSessionUser() + QStringList{QStringLiteral("test"), QStringLiteral("-r"), file},
                 QProcessEnvironment::systemEnvironment())) {
            problem_ = QStringLiteral("the session's user (nobody) cannot read %1: the build and the sources "
                                      "must be where other users can read them")
                           .arg(file);
            return false;
        }
    return true;
}

// The daemon stays a child of the test and prints its address as a line on standard output; that
// line is the sign that it is up. False leaves the reason in problem_.
bool HeadlessDesktop::startBus(Bus& bus) {
    bus.daemon = std::make_unique<QProcess>();
    const QStringList command =
        asSessionUser() + QStringList{QStringLiteral("dbus-daemon")} + privateSessionBusArguments();
    bus.daemon->start(command.front(), command.mid(1));
    // Output may come in pieces, so this waits until a whole line is there. It gives up when the
    // daemon ends or when 5 s pass without anything new.
    while (bus.daemon->state() != QProcess::NotRunning && !bus.daemon->canReadLine() &&
           bus.daemon->waitForReadyRead(5000)) {
    }
    // The line break has to go: it is not part of the address that is handed on in the
    // environment.
    bus.address = QString::fromUtf8(bus.daemon->readLine().trimmed());
    if (bus.address.isEmpty())
        problem_ = QStringLiteral("dbus-daemon gave no address: ") +
                   QString::fromLocal8Bit(bus.daemon->readAllStandardError());
    return !bus.address.isEmpty();
}

// Returns the full path of the written file, or an empty string when writing or handing it over
// failed. Callers must check for the empty string before they use the path.
QString HeadlessDesktop::writeSessionFile(const QString& name, const QByteArray& content) const {
    const QString path = home_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return {};
    // Closing writes out what is still buffered, so the file is complete before its owner changes
    // and another program reads it.
    file.close();
    return handOver(path) ? path : QString();
}

// Builds the command line and, for Sway and KWin, first writes the files it refers to, so it is
// meant to be called once per desktop. Failures are put in problem_.
QStringList HeadlessDesktop::compositorCommand() {
    switch (kind_) {
    case Kind::sway: {
        // Sway's output is 800x600, while KWin and GNOME Shell get 1280x800: coordinates in a test
        // fit one kind of desktop and not the other.
        const QString config = writeSessionFile(QStringLiteral("sway-config"),
                                                "xwayland disable\noutput HEADLESS-1 resolution 800x600\n");
        if (config.isEmpty()) problem_ = QStringLiteral("could not write Sway's configuration");
        return {QStringLiteral("sway"), QStringLiteral("-c"), config};
    }
    case Kind::kwin: {
        // The installed binary carries a file capability an unprivileged session cannot have; a copy
        // does not.
        const QString installed = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
        const QString copy = home_.filePath(QStringLiteral("kwin_wayland"));
        // QFile::copy() does not overwrite, so a second call in the same home folder would fail
        // here.
        if (installed.isEmpty() || !QFile::copy(installed, copy)) {
            problem_ =
                QStringLiteral("kwin_wayland is not installed (scripts/install-deps --tests installs it)");
            return {};
        }
        QStringList command{copy,
                            QStringLiteral("--virtual"),
                            QStringLiteral("--width"),
                            QStringLiteral("1280"),
                            QStringLiteral("--height"),
                            QStringLiteral("800"),
                            QStringLiteral("--socket"),
                            socketName,
                            QStringLiteral("--no-lockscreen")};
        if (outputs_ > 1) command << QStringLiteral("--output-count") << QString::number(outputs_);
        if (xwayland_) {
            // KWin picks the X display itself and hands it only to the programs it starts: the first
            // says which it is, written whole before it is there to be read.
            const QString told = runtime_.filePath(QStringLiteral("x11-display"));
            // arg() replaces each %1, here four times with the same path, and leaves the %s of
            // printf alone. The file gets two lines, the display and the path of its authority
            // file, which x11Display() reads back.
            const QString tell = writeSessionFile(
                QStringLiteral("tell-x11-display"),
                QStringLiteral(
                    "printf '%s\\n%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" > '%1.part' && mv '%1.part' '%1'\n")
                    .arg(told)
                    .toUtf8());
            if (tell.isEmpty()) problem_ = QStringLiteral("could not write the X display's teller");
            // The shell and its script are one argument: KWin takes it as the command line of a
            // program to start in the session.
            command << QStringLiteral("--xwayland") << QStringLiteral("/bin/sh ") + tell;
        }
        return command;
    }
    case Kind::gnomeShell:
        return {QStringLiteral("gnome-shell"),       QStringLiteral("--wayland"),
                QStringLiteral("--headless"),        QStringLiteral("--virtual-monitor"),
                QStringLiteral("1280x800"),          QStringLiteral("--no-x11"),
                QStringLiteral("--wayland-display"), socketName};
    }
    return {};
}

// The project's extension as its install script installs it for a user, and the test's own, which
// gives windows the focus on request (GNOME Shell does not give a new window the focus by itself).
bool HeadlessDesktop::installExtensions() {
    if (QStandardPaths::findExecutable(QStringLiteral("gnome-shell")).isEmpty()) {
        problem_ = QStringLiteral("gnome-shell is not installed (scripts/install-deps --tests installs it)");
        return false;
    }
    // HOME in this environment is the temporary home, so the install script works there and leaves
    // the real user's extensions alone.
    const QProcessEnvironment env = sessionEnvironment();
    QString said;
    if (!run(asSessionUser() +
                 QStringList{QStringLiteral("bash"), QStringLiteral(VELMORA_GNOME_EXTENSION_DIR "/install")},
             env, &said)) {
        problem_ = QStringLiteral("the extension's install script failed:\n") + said;
        return false;
    }
    const QString extensions = home_.filePath(QStringLiteral(".local/share/gnome-shell/extensions/"));
    const QString testTarget = extensions + gnomeTestExtension;
    // This process makes the folder and the copies itself, so under root they belong to root until
    // handOver() below.
    QDir().mkpath(testTarget);
    for (const char* file : {"metadata.json", "extension.js"})
        QFile::copy(QStringLiteral(VELMORA_GNOME_TEST_EXTENSION "/") + QLatin1String(file),
                    testTarget + u'/' + QLatin1String(file));
    if (!handOver(home_.path())) {
        problem_ = QStringLiteral("could not hand the extensions to the session's user");
        return false;
    }
    // The setting is a list written as GVariant text, and setting it replaces the whole list, so
    // both extensions have to be named in the one call.
    const QString enabled = QStringLiteral("['%1', '%2']").arg(gnomeExtension, gnomeTestExtension);
    // Runs in the session's environment, so the value lands in the key file in the temporary home.
    // It is done before the compositor starts, and GNOME Shell finds both extensions enabled as it
    // comes up.
    if (!run(asSessionUser() + QStringList{QStringLiteral("gsettings"), QStringLiteral("set"),
                                           QStringLiteral("org.gnome.shell"),
                                           QStringLiteral("enabled-extensions"), enabled},
             env, &said)) {
        problem_ = QStringLiteral("gsettings could not enable the extensions:\n") + said;
        return false;
    }
    return true;
}

// Polled by the constructor. Besides answering, it fills in wayland_ and, for Sway, swayIpc_,
// which clientEnvironment(), activationToken() and focus() use later.
bool HeadlessDesktop::compositorIsReady() {
    if (kind_ == Kind::sway) {
        const QDir dir(runtime_.path());
        // Sockets are listed only with QDir::System; QDir::Files alone would pass them over.
        for (const QString& name : dir.entryList(QDir::System | QDir::Files | QDir::Hidden)) {
            // A lock file lies beside the socket, for example wayland-1.lock next to wayland-1,
            // and must not be taken for it.
            if (name.startsWith(QLatin1String("wayland-")) && !name.endsWith(QLatin1String(".lock")))
                wayland_ = dir.filePath(name);
            if (name.startsWith(QLatin1String("sway-ipc.")) && name.endsWith(QLatin1String(".sock")))
                swayIpc_ = dir.filePath(name);
        }
        // Sway makes both sockets before it serves either.
        return !wayland_.isEmpty() && !swayIpc_.isEmpty();
    }
    if (!QFile::exists(runtime_.filePath(socketName))) return false;
    const QString service =
        kind_ == Kind::kwin ? QStringLiteral("org.kde.KWin") : QStringLiteral("org.gnome.Shell");
    // The socket alone is not enough: later calls are addressed to the compositor's bus name, so
    // that has to be there too.
    if (!nameOnBus(bus_.address, service)) return false;
    // The display is known once the script started by KWin has written its file, so a ready
    // desktop with Xwayland always has an answer for startX11Dock().
    if (xwayland_ && !x11Display()) return false;
    wayland_ = runtime_.filePath(socketName);
    return true;
}

// Valid only once the compositor is ready, as wayland_ is empty before. It holds the full path of
// the socket, which Wayland clients accept in place of a name. Qt is told to draw no title bar or
// borders of its own.
QProcessEnvironment HeadlessDesktop::clientEnvironment() const {
    QProcessEnvironment env = sessionEnvironment();
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
    return env;
}

// The reference stays good until the desktop is destroyed: clients_ holds pointers, so adding
// another client does not move this one. On return the process has been started, but its window
// may not be shown yet; a test has to wait for that itself.
QProcess& HeadlessDesktop::startClient(const QString& appId, const QStringList& more) {
    auto client = std::make_unique<QProcess>();
    client->setProcessEnvironment(clientEnvironment());
    client->setProcessChannelMode(QProcess::ForwardedChannels);
    const QStringList command =
        asSessionUser() + QStringList{QStringLiteral(VELMORA_WAYLAND_TEST_CLIENT), appId} + more;
    client->start(command.front(), command.mid(1));
    client->waitForStarted(5000);
    clients_.push_back(std::move(client));
    return *clients_.back();
}

// Empty while the file is not there. The text ":1", a line break, a path and a line break splits
// into three parts, of which the first two are used. The second may be empty, meaning there is no
// authority file to pass on.
std::optional<std::pair<QString, QString>> HeadlessDesktop::x11Display() const {
    QFile told(runtime_.filePath(QStringLiteral("x11-display")));
    if (!told.open(QIODevice::ReadOnly)) return std::nullopt;
    const QStringList lines = QString::fromLocal8Bit(told.readAll()).split(u'\n');
    if (lines.size() < 2 || lines[0].isEmpty()) return std::nullopt;
    return std::pair(lines[0], lines[1]);
}

// Takes the plain session environment, without WAYLAND_DISPLAY, as the dock is an X11 program. The
// second number is the width of KWin's output. Only standard error is forwarded, so a test can
// read what the dock prints on standard output.
QProcess& HeadlessDesktop::startX11Dock(int height) {
    auto dock = std::make_unique<QProcess>();
    QProcessEnvironment env = sessionEnvironment();
    if (const auto display = x11Display()) {
        env.insert(QStringLiteral("DISPLAY"), display->first);
        if (!display->second.isEmpty()) env.insert(QStringLiteral("XAUTHORITY"), display->second);
    } else {
        ADD_FAILURE() << "the desktop has no X display";
    }
    dock->setProcessEnvironment(env);
    dock->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList command = asSessionUser() + QStringList{QStringLiteral(VELMORA_X11_DOCK),
                                                              QString::number(height), QString::number(1280)};
    dock->start(command.front(), command.mid(1));
    dock->waitForStarted(5000);
    clients_.push_back(std::move(dock));
    return *clients_.back();
}

// The ended process stays in clients_, so references to it remain valid; the destructor finds it
// not running and passes it over.
void HeadlessDesktop::endClient(QProcess& client) {
    end(client, "a test client");
}

// Asks the tests' extension inside the Shell. An empty string also stands for another kind of
// desktop or a call that failed, so compare the result with an expected id and repeat the call
// while the Shell is busy.
QString HeadlessDesktop::focusedAppId() {
    if (kind_ != Kind::gnomeShell) return {};
    const QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell"), QStringLiteral("/app/velmora/TestFocus"),
        QStringLiteral("app.velmora.TestFocus"), QStringLiteral("Focused"));
    const QDBusMessage reply = callOnBus(bus_.address, ask);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString() : QString();
}

// Has a small client in the session ask for the token and print it. Failure is recorded in the
// running test and gives an empty string; so does a client that takes longer than 10 s.
QString HeadlessDesktop::activationToken(const QString& appId) {
    QProcess process;
    QProcessEnvironment env = sessionEnvironment();
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland_);
    process.setProcessEnvironment(env);
    const QStringList command =
        asSessionUser() + QStringList{QStringLiteral("/usr/bin/python3"),
                                      QStringLiteral(VELMORA_ACTIVATION_TOKEN_CLIENT), appId};
    process.start(command.front(), command.mid(1));
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        ADD_FAILURE() << "no activation token: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Unlike focusedAppId(), a failed call is recorded as a test failure here. On other desktops the
// result is empty without one.
QString HeadlessDesktop::launchStartupId(const QString& appId) {
    if (kind_ != Kind::gnomeShell) return {};
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell"), QStringLiteral("/app/velmora/TestFocus"),
        QStringLiteral("app.velmora.TestFocus"), QStringLiteral("StartupId"));
    ask << appId;
    const QDBusMessage reply = callOnBus(bus_.address, ask);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        ADD_FAILURE() << "the Shell made no startup id: " << reply.errorMessage().toStdString();
        return {};
    }
    return reply.arguments().value(0).toString();
}

// Presses and releases one key and returns true once the Shell has counted the press as user
// activity. The remote-desktop session is made on the first call and used again afterwards:
// connectToBus() with a name already in use returns the same connection, which the destructor
// closes.
bool HeadlessDesktop::pressKey() {
    if (kind_ != Kind::gnomeShell) return false;
    const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
    // The Shell ends a session once the connection that made it goes: this one lasts with the desktop.
    QDBusConnection bus = QDBusConnection::connectToBus(bus_.address, inputConnection_);
    // Records a refused call as a test failure and still returns the reply, so callers need only
    // look at its type and leave.
    const auto call = [&](const QString& path, const QString& interface, const QString& method,
                          const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = bus.call(message, QDBus::Block, 10000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            ADD_FAILURE() << "the Shell's remote desktop refused " << method.toStdString() << ": "
                          << reply.errorMessage().toStdString();
        return reply;
    };
    if (inputSession_.isEmpty()) {
        // The Shell takes the name a little after it is ready.
        if (!QTest::qWaitFor([&] { return nameOnBus(bus_.address, service); }, 20000)) {
            ADD_FAILURE() << "GNOME Shell offers no remote-desktop input";
            return false;
        }
        const QDBusMessage made =
            call(QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), service, QStringLiteral("CreateSession"));
        // The type is checked as well, so that reading the first argument as an object path cannot
        // miss.
        if (made.type() != QDBusMessage::ReplyMessage || made.signature() != QLatin1String("o")) return false;
        const QString session = made.arguments().at(0).value<QDBusObjectPath>().path();
        if (call(session, service + QStringLiteral(".Session"), QStringLiteral("Start")).type() !=
            QDBusMessage::ReplyMessage)
            return false;
        // Stored only after Start succeeded: after a failure the next call begins again with a new
        // session and does not use one that never started.
        inputSession_ = session;
    }
    // The Shell handles the key on its input thread after it answered: the press is taken once it
    // is the session's latest user activity.
    const auto lastUserTime = [this]() -> std::optional<uint> {
        const QDBusMessage reply =
            callOnBus(bus_.address, QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"),
                                                                   QStringLiteral("/app/velmora/TestFocus"),
                                                                   QStringLiteral("app.velmora.TestFocus"),
                                                                   QStringLiteral("LastUserTime")));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("u"))
            return std::nullopt;
        return reply.arguments().at(0).toUInt();
    };
    // Has to be read before the key goes down; read afterwards, it might already include the
    // press, and the wait below would never see it grow.
    const auto before = lastUserTime();
    if (!before) {
        ADD_FAILURE() << "the Shell did not say the time of the latest user activity";
        return false;
    }
    const QString session = service + QStringLiteral(".Session");
    constexpr uint leftShift = 42; // an evdev key code that types nothing
    // The list becomes a uint and a bool on the bus, so the constant's unsigned type matters: a
    // plain int would be sent as another D-Bus type.
    const auto key = [&](bool down) {
        return call(inputSession_, session, QStringLiteral("NotifyKeyboardKeycode"), {leftShift, down})
                   .type() == QDBusMessage::ReplyMessage;
    };
    if (!key(true)) return false;
    // An unanswered poll counts as 0 and so never as taken. With 5000 before the press, a poll
    // giving 5000 or no answer goes on waiting, and 5012 ends the wait.
    const bool taken = QTest::qWaitFor([&] { return lastUserTime().value_or(0) > *before; }, 20000);
    // The key is released even when the press was not seen in time; otherwise Shift would stay
    // down for everything that follows in the session.
    if (!key(false)) return false;
    if (!taken) ADD_FAILURE() << "the key press never became the session's latest user activity";
    return taken;
}

// True means that the compositor accepted the request, not that the window has the focus already,
// so tests wait for the result separately. On KWin all windows with this id are activated in turn,
// and the last one stays active.
bool HeadlessDesktop::focus(const QString& appId) {
    switch (kind_) {
    case Kind::sway:
        return run({QStringLiteral("swaymsg"), QStringLiteral("-s"), swayIpc_,
                    QStringLiteral("[app_id=\"%1\"] focus").arg(appId)},
                   QProcessEnvironment::systemEnvironment());
    case Kind::kwin:
        // KWin 6 names them windowList and activeWindow, KWin 5 clientList and activeClient.
        return askKWin(QStringLiteral(R"JS(
    var list = workspace.windowList !== undefined ? workspace.windowList() : workspace.clientList();
    var found = false;
    for (var i = 0; i < list.length; ++i) {
        if (list[i].desktopFileName !== "%1") continue;
        if (workspace.activeWindow !== undefined) workspace.activeWindow = list[i];
        else workspace.activeClient = list[i];
        found = true;
    }
    tell(found ? "found" : "");
)JS")
                           .arg(appId)) == QLatin1String("found");
    // Both are needed: a reply at all, and the extension's own yes in it.
    case Kind::gnomeShell: {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Shell"), QStringLiteral("/app/velmora/TestFocus"),
            QStringLiteral("app.velmora.TestFocus"), QStringLiteral("Focus"));
        ask << appId;
        const QDBusMessage reply = callOnBus(bus_.address, ask);
        return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    }
    }
    return false;
}

// Loads a script into KWin through its scripting service, runs it and unloads it again (once `ran`
// holds, where given: KWin reads and runs a started script a moment later, and not once it is unloaded).
bool HeadlessDesktop::loadKWinScript(const QString& text, const std::function<bool()>& ran) {
    // The counter gives every script its own name and file, velmora-test-1, velmora-test-2 and so
    // on, since KWin does not load a second script under a name still in use.
    const QString name = QStringLiteral("velmora-test-%1").arg(++scripts_);
    const QString file = writeSessionFile(name + QStringLiteral(".js"), text.toUtf8());
    if (file.isEmpty()) return false;
    const auto scripting = [this](const QString& method, const QVariantList& arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                           QStringLiteral("org.kde.kwin.Scripting"), method);
        call.setArguments(arguments);
        return callOnBus(bus_.address, call);
    };
    const QDBusMessage loaded = scripting(QStringLiteral("loadScript"), {file, name});
    // KWin answers with the script's number, and a negative one means it was not loaded. Zero is a
    // valid number.
    if (loaded.type() != QDBusMessage::ReplyMessage || loaded.arguments().value(0).toInt() < 0) return false;
    const bool started = scripting(QStringLiteral("start"), {}).type() == QDBusMessage::ReplyMessage;
    // The wait is skipped when the start failed or nothing was given to wait for. Running out of
    // time does not change the return value, which tells only whether the script was started;
    // askKWin() sees a missing answer by its empty report.
    [[maybe_unused]] const bool done = !started || !ran || QTest::qWaitFor(ran, 10000);
    scripting(QStringLiteral("unloadScript"), {name});
    return started;
}

// Runs the body as a KWin script and returns the text it passes to tell(). As KWin's scripting
// calls give no result back, the script calls a D-Bus object set up here for the duration. Nothing
// is returned when KWin is not on the bus, the script failed or it told nothing in time.
std::optional<QString> HeadlessDesktop::askKWin(const QString& body) {
    const QString name = QStringLiteral("kwin-report-") + QUuid::createUuid().toString();
    std::optional<QString> said;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(bus_.address, name);
        // The owner is the unique name that KWinReport compares senders with. It is empty when
        // KWin is not on the bus, and then no script is loaded.
        const QString kwin = bus.interface()->serviceOwner(QStringLiteral("org.kde.KWin")).value();
        KWinReport report(kwin);
        if (!kwin.isEmpty() && bus.registerVirtualObject(QLatin1String(KWinReport::path), &report,
                                                         QDBusConnection::SingleNode)) {
            // The call goes to this connection's unique name, so no service name has to be
            // registered. The script's text is made after connecting because that name is not
            // known earlier.
            const QString tell =
                QStringLiteral(
                    "function tell(text) { callDBus(\"%1\", \"%2\", \"%3\", \"Tell\", String(text)); }")
                    .arg(bus.baseService(), QLatin1String(KWinReport::path),
                         QLatin1String(KWinReport::interface));
            // The enclosing function keeps the script's variables and tell() to itself. The wait
            // inside loadKWinScript() runs the event loop, in which the report can come in while
            // this call is still going on.
            loadKWinScript(QStringLiteral("(function () {\n") + tell + body + QStringLiteral("})();\n"),
                           [&] { return report.said.has_value(); });
            // The report is a local object, so the connection has to let go of it before it is
            // destroyed.
            bus.unregisterObject(QLatin1String(KWinReport::path));
            said = report.said;
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return said;
}

// An empty list means that KWin answered and the process has no windows; no value means another
// kind of desktop, no answer or an unreadable one. Each window has the frame first and then the
// content: [[0,0,800,600],[0,28,800,572]] is a window with 28 pixels of title bar.
std::optional<std::vector<HeadlessDesktop::KWinWindow>> HeadlessDesktop::kwinWindows(std::int64_t pid) {
    if (kind_ != Kind::kwin) return std::nullopt;
    // KWin 6 names it windowList, KWin 5 clientList.
    const std::optional<QString> said = askKWin(QStringLiteral(R"JS(
    function box(g) { return [Math.round(g.x), Math.round(g.y), Math.round(g.width), Math.round(g.height)]; }
    var list = workspace.windowList !== undefined ? workspace.windowList() : workspace.clientList();
    var found = [];
    for (var i = 0; i < list.length; ++i) {
        if (list[i].pid !== %1) continue;
        var frame = list[i].frameGeometry || list[i].geometry;
        found.push([box(frame), box(list[i].clientGeometry || frame)]);
    }
    tell(JSON.stringify(found));
)JS")
                                                    .arg(pid));
    if (!said) return std::nullopt;
    std::vector<KWinWindow> windows;
    for (const QJsonValue& window : QJsonDocument::fromJson(said->toUtf8()).array()) {
        const auto frame = boxIn(window.toArray().at(0));
        const auto content = boxIn(window.toArray().at(1));
        // One unreadable box discards the whole answer, so a caller never gets a list with a
        // window silently left out.
        if (!frame || !content) return std::nullopt;
        windows.push_back({*frame, *content});
    }
    return windows;
}

// Read from the file the compositor writes to, so it also works after the compositor has died,
// when the constructor needs it for its message. Empty when there is no such file.
QString HeadlessDesktop::compositorLog() const {
    QFile log(runtime_.filePath(QStringLiteral("compositor.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

// Asks the compositor to end and kills it only when it does not, which counts as a test failure.
// Returns at once if it never started or has already gone.
void HeadlessDesktop::stop() {
    if (compositor_.state() == QProcess::NotRunning) return;
    compositor_.terminate();
    // KWin with Xwayland at times takes 5 s to end: its Xwayland lingers that long.
    if (!compositor_.waitForFinished(xwayland_ ? 20000 : 10000)) {
        ADD_FAILURE() << "the compositor did not end on SIGTERM";
        compositor_.kill();
        compositor_.waitForFinished(3000);
    }
}

// The same for clients and bus daemons, with a shorter wait. A process that a test has already
// ended is left alone, so it can be called twice; the second argument only names the process in
// the failure message.
void HeadlessDesktop::end(QProcess& process, const char* what) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        ADD_FAILURE() << what << " did not end on SIGTERM";
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace velmora::testing
