/*
 * Runs a private dbus-daemon and the input-remapper service on it, and drives the service with
 * blocking bus calls. The constructor works in steps, each needing the one before: bus
 * configuration, bus, address, daemon, connection, then the wait for the service name. The first
 * failure is put in problem_ and ends the sequence, and ok() is simply that text being empty.
 * start() writes the preset files and asks for the injection; the destructor takes things down in
 * the opposite order, the bus last.
 */
#include "support/InputRemapper.h"

#include "vm/KernelInput.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace velmora::bench {

namespace {

const QString kService = QStringLiteral("inputremapper.Control");
const QString kPath = QStringLiteral("/inputremapper/Control");
// Qt keeps connections by name, so the destructor can drop this one without touching others in the
// process.
const QString kConnectionName = QStringLiteral("velmora-bench-input-remapper");

// Under emulation its Python start alone takes tens of seconds.
constexpr testing::Milliseconds kDaemonStartBound{120000};
// The longest one blocking call may hold up the caller: 60 s.
constexpr int kCallBoundMs = 60000;

// Replaces an existing file. A short write counts as a failure, so the length written is compared
// with the whole content.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Its own process group, so its helper processes end with it.
void ownProcessGroup(QProcess& process) {
    // Runs in the child between fork and exec. The child's process id becomes its group id, which
    // is why endProcessGroup can signal the group as the negated id.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

} // namespace

InputRemapper::InputRemapper() {
    if (!folder_.isValid()) {
        problem_ = QStringLiteral("no temporary folder");
        return;
    }
    // A bus that lets everyone own and call anything: nothing else is on it.
    const QString config = folder_.filePath(QStringLiteral("bus.conf"));
    const QByteArray busConfig =
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n"
        "  <type>system</type>\n"
        "  <listen>unix:path=" +
        folder_.filePath(QStringLiteral("bus")).toUtf8() +
        "</listen>\n"
        "  <auth>EXTERNAL</auth>\n"
        "  <policy context=\"default\">\n"
        "    <allow user=\"*\"/>\n"
        "    <allow own=\"*\"/>\n"
        "    <allow send_destination=\"*\"/>\n"
        "    <allow receive_sender=\"*\"/>\n"
        "  </policy>\n"
        "</busconfig>\n";
    if (!writeFile(config, busConfig)) {
        problem_ = QStringLiteral("cannot write ") + config;
        return;
    }
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    // The address is one line on standard output. The loop ends when that line is complete, the
    // bus has exited, or 10 s pass without new output; in the last two cases the address normally
    // stays empty and is reported below.
    while (bus_.state() != QProcess::NotRunning && !bus_.canReadLine() && bus_.waitForReadyRead(10000)) {
    }
    address_ = QString::fromUtf8(bus_.readLine().trimmed());
    if (address_.isEmpty()) {
        problem_ = QStringLiteral("dbus-daemon gave no address: ") + bus_.errorString() +
                   QString::fromUtf8(bus_.readAllStandardError());
        return;
    }

    const QString home = folder_.filePath(QStringLiteral("home"));
    QDir(home).mkpath(QStringLiteral(".config/input-remapper/presets"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Makes the daemon take the private bus for the system bus; without it, it would look for the
    // machine's own.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address_);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    daemon_.setProcessEnvironment(env);
    // Both output streams arrive in one channel, so the readAll() in log() misses neither.
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    ownProcessGroup(daemon_);
    daemon_.start(QStringLiteral("input-remapper-service"), {});
    if (!daemon_.waitForStarted(10000)) {
        problem_ = QStringLiteral("input-remapper-service did not start: ") + daemon_.errorString();
        return;
    }

    connection_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, kConnectionName));
    if (!connection_->isConnected()) {
        problem_ = QStringLiteral("cannot reach the private bus: ") + connection_->lastError().message();
        return;
    }
    const bool answered = testing::pollUntil(
        [&] {
            // A daemon that has exited ends the wait at once instead of using up the whole 120 s.
            return daemon_.state() == QProcess::NotRunning ||
                   connection_->interface()->isServiceRegistered(kService).value();
        },
        kDaemonStartBound);
    // The wait also succeeds when the daemon died, so its state is checked again before the start
    // counts as good.
    if (!answered || daemon_.state() == QProcess::NotRunning)
        problem_ = QStringLiteral("input-remapper-service did not take its name on the bus: ") + log();
}

InputRemapper::~InputRemapper() {
    // Ungrabs the device and removes its output devices before the daemon goes.
    if (connection_ && connection_->isConnected() && ok()) call(QStringLiteral("stop_all"), {});
    // Our handle goes before the named connection is closed, as a remaining copy would keep the
    // connection alive.
    connection_.reset();
    QDBusConnection::disconnectFromBus(kConnectionName);
    // The daemon ends before the bus, so it still has its bus while it shuts down.
    endProcessGroup(daemon_, "input-remapper-service");
    if (bus_.state() != QProcess::NotRunning) {
        bus_.terminate();
        if (!bus_.waitForFinished(5000)) {
            std::fprintf(stderr, "dbus-daemon did not end on SIGTERM; killed\n");
            bus_.kill();
            bus_.waitForFinished(3000);
        }
    }
}

void InputRemapper::endProcessGroup(QProcess& process, const char* what) {
    if (process.state() == QProcess::NotRunning) return;
    // Read before waiting: once the process has finished, processId() is 0, and a kill on group 0
    // would signal the benchmark's own group.
    const auto group = pid_t(process.processId());
    ::kill(-group, SIGTERM);
    if (process.waitForFinished(15000)) {
        ::kill(-group, SIGTERM); // a helper that outlived it
        return;
    }
    std::fprintf(stderr, "%s did not end on SIGTERM within 15 s; killed. It said:\n%s\n", what,
                 qPrintable(log()));
    ::kill(-group, SIGKILL);
    // Lets QProcess collect the killed process, so that it is not destroyed while still running.
    process.waitForFinished(3000);
}

QString InputRemapper::log() {
    // readAll() empties the process's buffer, so the text is gathered in log_ and each call
    // returns everything since the start.
    log_ += QString::fromUtf8(daemon_.readAll());
    return log_;
}

// Sends one method call and waits for the reply. On failure problem_ is set and not cleared again,
// so ok() stays false, later start() calls return at once and the destructor leaves out stop_all.
bool InputRemapper::call(const QString& method, const QVariantList& arguments, QVariant* answer) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kService, method);
    message.setArguments(arguments);
    const QDBusMessage reply = connection_->call(message, QDBus::Block, kCallBoundMs);
    // Covers an error reply from the service as well as a call that timed out or could not be
    // sent.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        problem_ =
            method + QStringLiteral(": ") + reply.errorName() + QStringLiteral(" ") + reply.errorMessage();
        return false;
    }
    if (answer) {
        // An empty reply is a failure only for a caller that wants a value; set_config_dir passes
        // no answer pointer and accepts it.
        if (reply.arguments().isEmpty()) {
            problem_ = method + QStringLiteral(": no answer in the reply");
            return false;
        }
        *answer = reply.arguments().constFirst();
    }
    return true;
}

bool InputRemapper::start(const QString& device, const QString& preset, const QJsonObject& content) {
    if (!ok()) return false;
    // The same folder as the daemon's XDG_CONFIG_HOME plus input-remapper. Device "Mouse A" with
    // preset "fast" gives presets/Mouse A/fast.json below it.
    const QString configDir = folder_.filePath(QStringLiteral("home/.config/input-remapper"));
    const QString presetDir = configDir + QStringLiteral("/presets/") + device;
    if (!QDir().mkpath(presetDir) ||
        !writeFile(configDir + QStringLiteral("/config.json"), QByteArrayLiteral("{\"autoload\": {}}\n")) ||
        !writeFile(presetDir + QLatin1Char('/') + preset + QStringLiteral(".json"),
                   QJsonDocument(content).toJson())) {
        problem_ = QStringLiteral("cannot write the preset under ") + configDir;
        return false;
    }
    // The daemon runs as root for no user's session: it refuses to inject until told where the
    // config is.
    QVariant started;
    if (!call(QStringLiteral("set_config_dir"), {configDir}) ||
        !call(QStringLiteral("start_injecting"), {device, preset}, &started))
        return false;
    // The call itself can succeed while the daemon declines, so the returned value is checked
    // apart from the reply.
    if (!started.toBool()) {
        problem_ = QStringLiteral("start_injecting answered false: ") + log();
        return false;
    }
    return true;
}

} // namespace velmora::bench
