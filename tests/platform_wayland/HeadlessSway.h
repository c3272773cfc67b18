#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "support/PrivateSessionBus.h"

#include <memory>
#include <vector>

#include <unistd.h>

namespace velmora::testing {

// A Sway compositor of the test's own: headless outputs, software rendering, no input devices, no
// Xwayland, in a runtime folder of its own, with a session bus of its own as every session has. Sway
// refuses to run as root, so a root test runs it (and its bus) as "nobody". Stopped (SIGTERM, then
// waited for) when destroyed.
class HeadlessSway {
public:
    // Whether the compositor reads the kernel's input devices, as a session on a seat does. Only a root
    // test can: a seatd of its own opens the devices for Sway.
    enum class Input { none, kernel };

    // `configLines`: more of the user's configuration, after the test's own.
    explicit HeadlessSway(const QByteArray& configLines = {}, Input input = Input::none) {
        if (!runtime_.isValid() || !clientRuntime_.isValid()) {
            problem_ = QStringLiteral("no temporary folder");
            return;
        }
        QFile config(runtime_.filePath(QStringLiteral("config")));
        config.open(QIODevice::WriteOnly);
        config.write("xwayland disable\noutput HEADLESS-1 resolution 800x600\n" + configLines);
        config.close();
        QStringList command{QStringLiteral("sway"), QStringLiteral("-c"), config.fileName()};
        QStringList asUser;
        if (::geteuid() == 0) {
            if (::chown(QFile::encodeName(runtime_.path()).constData(), 65534, 65534) != 0) {
                problem_ = QStringLiteral("could not hand the runtime folder to nobody");
                return;
            }
            asUser = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                 QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
        }
        if (!startBus(asUser)) return;
        if (input == Input::kernel && !startSeat()) return;
        command = asUser + command;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "I3SOCK"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_);
        if (input == Input::kernel) {
            env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless,libinput"));
            env.insert(QStringLiteral("LIBSEAT_BACKEND"), QStringLiteral("seatd"));
        } else {
            env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
            env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        }
        env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        sway_.setProcessEnvironment(env);
        sway_.setProcessChannelMode(QProcess::MergedChannels);
        sway_.start(command.front(), command.mid(1));
        if (!sway_.waitForStarted(5000)) {
            problem_ = QStringLiteral("sway did not start: ") + sway_.errorString();
            return;
        }
        // Sway makes both sockets before it serves either.
        const bool ready = QTest::qWaitFor(
            [this] {
                findSockets();
                return (!wayland_.isEmpty() && !ipc_.isEmpty()) || sway_.state() == QProcess::NotRunning;
            },
            20000);
        if (!ready || wayland_.isEmpty() || ipc_.isEmpty())
            problem_ =
                QStringLiteral("sway made no sockets; it said:\n") + QString::fromLocal8Bit(sway_.readAll());
    }
    ~HeadlessSway() {
        for (auto& client : clients_) {
            client->terminate();
            if (!client->waitForFinished(5000)) client->kill();
        }
        clients_.clear();
        stop();
        if (seat_.state() != QProcess::NotRunning) {
            seat_.terminate();
            if (!seat_.waitForFinished(5000)) {
                ADD_FAILURE() << "seatd did not end on SIGTERM";
                seat_.kill();
                seat_.waitForFinished(3000);
            }
        }
        if (busDaemon_.state() != QProcess::NotRunning) {
            busDaemon_.terminate();
            if (!busDaemon_.waitForFinished(5000)) {
                ADD_FAILURE() << "the session bus did not end on SIGTERM";
                busDaemon_.kill();
                busDaemon_.waitForFinished(3000);
            }
        }
    }

    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    QString waylandSocket() const { return wayland_; } // absolute: WAYLAND_DISPLAY may name it so
    QString ipcSocket() const { return ipc_; }
    QString busAddress() const { return bus_; }

    // A window of the test client with that application id (and title, where given).
    QProcess& startClient(const QString& appId, const QString& title = {},
                          const QProcessEnvironment& extra = {}) {
        QStringList arguments{appId};
        if (!title.isEmpty()) arguments << title;
        return startProgram(QStringLiteral(VELMORA_WAYLAND_TEST_CLIENT), arguments, extra);
    }
    // A Wayland client of this session (and of its bus), `extra` added to its environment; ended with it.
    QProcess& startProgram(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& extra = {}) {
        auto client = std::make_unique<QProcess>();
        QProcessEnvironment env = clientEnvironment();
        env.insert(extra);
        client->setProcessEnvironment(env);
        client->setProcessChannelMode(QProcess::ForwardedChannels);
        client->start(program, arguments);
        client->waitForStarted(5000);
        clients_.push_back(std::move(client));
        return *clients_.back();
    }

    // What a Qt client of this compositor and its session bus starts with.
    QProcessEnvironment clientEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), clientRuntime_.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
        return env;
    }
    QString clientRuntime() const { return clientRuntime_.path(); }

    // Runs swaymsg with `command`; whether it succeeded.
    bool swaymsg(const QString& command) {
        QProcess process;
        process.start(QStringLiteral("swaymsg"), {QStringLiteral("-s"), ipc_, command});
        return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    // The compositor's tree, as get_tree answers it.
    QJsonObject tree() {
        QProcess process;
        process.start(QStringLiteral("swaymsg"), {QStringLiteral("-s"), ipc_, QStringLiteral("-r"),
                                                  QStringLiteral("-t"), QStringLiteral("get_tree")});
        if (!process.waitForFinished(5000)) return {};
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    }

    // Whether a window of that application id is in the compositor's tree.
    bool hasWindowOf(const QString& appId) { return windowCountOf(appId) > 0; }
    // How many windows of that application id the compositor's tree holds.
    int windowCountOf(const QString& appId) {
        QProcess process;
        process.start(QStringLiteral("swaymsg"), {QStringLiteral("-s"), ipc_, QStringLiteral("-r"),
                                                  QStringLiteral("-t"), QStringLiteral("get_tree")});
        if (!process.waitForFinished(5000)) return 0;
        return windowsOf(QJsonDocument::fromJson(process.readAllStandardOutput()).object(), appId);
    }

    // The application id of the window that has the keyboard, as the compositor's tree says; empty when
    // none has it.
    QString focusedAppId() {
        QProcess process;
        process.start(QStringLiteral("swaymsg"), {QStringLiteral("-s"), ipc_, QStringLiteral("-r"),
                                                  QStringLiteral("-t"), QStringLiteral("get_tree")});
        if (!process.waitForFinished(5000)) return {};
        return focusedIn(QJsonDocument::fromJson(process.readAllStandardOutput()).object());
    }

    // An xdg-activation token the compositor made for a client that asked for one, as a launcher asks
    // before it starts a program; empty when none came.
    QString activationToken(const QString& appId) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), clientRuntime_.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(VELMORA_ACTIVATION_TOKEN_CLIENT), appId});
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            ADD_FAILURE() << "no activation token: " << process.readAllStandardError().toStdString();
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // The compositor's whole output as a PNG, through grim; whether it was written.
    bool grim(const QString& file) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), clientRuntime_.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("grim"), {file});
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    void stop() {
        if (sway_.state() == QProcess::NotRunning) return;
        sway_.terminate();
        if (!sway_.waitForFinished(5000)) {
            ADD_FAILURE() << "sway did not end on SIGTERM";
            sway_.kill();
            sway_.waitForFinished(3000);
        }
    }

private:
    static QString focusedIn(const QJsonObject& node) {
        if (node.value(QStringLiteral("focused")).toBool() && node.contains(QStringLiteral("app_id")))
            return node.value(QStringLiteral("app_id")).toString();
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue& child : node.value(QLatin1String(key)).toArray())
                if (const QString found = focusedIn(child.toObject()); !found.isEmpty()) return found;
        return {};
    }
    static int windowsOf(const QJsonObject& node, const QString& appId) {
        int count = node.value(QStringLiteral("app_id")).toString() == appId ? 1 : 0;
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue& child : node.value(QLatin1String(key)).toArray())
                count += windowsOf(child.toObject(), appId);
        return count;
    }

    bool startBus(const QStringList& asUser) {
        const QStringList command =
            asUser + QStringList{QStringLiteral("dbus-daemon")} + privateSessionBusArguments();
        busDaemon_.start(command.front(), command.mid(1));
        while (busDaemon_.state() != QProcess::NotRunning && !busDaemon_.canReadLine() &&
               busDaemon_.waitForReadyRead(5000)) {
        }
        bus_ = QString::fromUtf8(busDaemon_.readLine().trimmed());
        if (bus_.isEmpty()) problem_ = QStringLiteral("dbus-daemon gave no address");
        return !bus_.isEmpty();
    }

    // seatd at its standard socket, owned by the user Sway runs as; no virtual terminal is bound, as a
    // headless guest has none to switch.
    bool startSeat() {
        const QString socket = QStringLiteral("/run/seatd.sock");
        if (::geteuid() != 0 || QFile::exists(socket)) {
            problem_ = ::geteuid() != 0 ? QStringLiteral("only root can give Sway the kernel's input devices")
                                        : QStringLiteral("another seatd holds ") + socket;
            return false;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SEATD_VTBOUND"), QStringLiteral("0"));
        seat_.setProcessEnvironment(env);
        seat_.setProcessChannelMode(QProcess::MergedChannels);
        seat_.start(QStringLiteral("seatd"), {QStringLiteral("-u"), QStringLiteral("nobody"),
                                              QStringLiteral("-g"), QStringLiteral("nogroup")});
        const bool ready = QTest::qWaitFor(
            [&] { return QFile::exists(socket) || seat_.state() == QProcess::NotRunning; }, 10000);
        if (!ready || !QFile::exists(socket))
            problem_ =
                QStringLiteral("seatd made no socket; it said:\n") + QString::fromLocal8Bit(seat_.readAll());
        return problem_.isEmpty();
    }

    void findSockets() {
        const QDir dir(runtime_.path());
        for (const QString& name : dir.entryList(QDir::System | QDir::Files | QDir::Hidden)) {
            if (name.startsWith(QLatin1String("wayland-")) && !name.endsWith(QLatin1String(".lock")))
                wayland_ = dir.filePath(name);
            if (name.startsWith(QLatin1String("sway-ipc.")) && name.endsWith(QLatin1String(".sock")))
                ipc_ = dir.filePath(name);
        }
    }

    QTemporaryDir runtime_;
    QTemporaryDir clientRuntime_;
    QProcess busDaemon_;
    QString bus_;
    QProcess seat_;
    QProcess sway_;
    QString wayland_;
    QString ipc_;
    QString problem_;
    std::vector<std::unique_ptr<QProcess>> clients_;
};

} // namespace velmora::testing
