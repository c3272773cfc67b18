/*
 * Brings up dconf's service, the engine setting and ibus-daemon one after the other in the
 * constructor, which blocks until the daemon's address is known or a step fails. The order
 * matters: the setting can only be stored once the service owns its bus name, and it must be in
 * place before the daemon starts. A failure leaves its message in problem_, so ask ok() before
 * using address() or clientEnvironment(). The processes share environment_, which ties them to one
 * session bus and one configuration folder.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace velmora::testing {

// A user's IBus as Debian 12 runs it: dconf's service on the session bus, the engines set up in IBus's
// settings (gsettings org.freedesktop.ibus.general preload-engines), then ibus-daemon with XIM and,
// unless left out, its panel (which makes the first of those engines the current one). `environment`
// gives DISPLAY, DBUS_SESSION_BUS_ADDRESS, XDG_CONFIG_HOME, XDG_RUNTIME_DIR and HOME, the ones the
// program under test gets. Everything started here is stopped when this goes.
class IBusSession {
public:
    IBusSession(QProcessEnvironment environment, const QStringList& engines, bool panel = true)
        : environment_(std::move(environment)) {
        environment_.remove(QStringLiteral("XMODIFIERS"));
        environment_.remove(QStringLiteral("GTK_IM_MODULE"));
        environment_.remove(QStringLiteral("QT_IM_MODULE"));
        // With another backend named here, such as memory, gsettings would keep the value to
        // itself and the daemon would not see it.
        environment_.remove(QStringLiteral("GSETTINGS_BACKEND"));
        // Puts the cache beside the configuration: /tmp/t/config gives /tmp/t/config/../cache,
        // that is /tmp/t/cache.
        environment_.insert(QStringLiteral("XDG_CACHE_HOME"),
                            environment_.value(QStringLiteral("XDG_CONFIG_HOME")) +
                                QStringLiteral("/../cache"));
        for (const char* program : {"ibus-daemon", "gsettings"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
                problem_ =
                    QString::fromLatin1(program) + QStringLiteral(" is not installed (ibus, libglib2.0-bin)");
                return;
            }
        if (!QFile::exists(dconfService)) {
            problem_ = QStringLiteral("dconf-service is not installed");
            return;
        }
        dconf_ = start(QString::fromLatin1(dconfService), {});
        // gsettings hands its write to dconf's service and ends well even when no service took it.
        if (!waitForDconfService()) {
            problem_ = QStringLiteral("dconf-service did not take its name on the session bus");
            return;
        }
        QStringList quoted;
        // Builds the list as GVariant text: xkb:us::eng and anthy become ['xkb:us::eng', 'anthy'].
        // Nothing is escaped, so a name must not contain a quote.
        for (const QString& engine : engines)
            quoted << QLatin1Char('\'') + engine + QLatin1Char('\'');
        const QString value = QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
        if (!run({QStringLiteral("set"), schema, key, value})) return;
        // Compared as text, so the quotes and the ", " above must match what gsettings prints. At
        // least one engine is needed: an empty list is printed as @as [] and would not match.
        if (run({QStringLiteral("get"), schema, key}).value_or(QByteArray()).trimmed() != value.toUtf8()) {
            problem_ = QStringLiteral("gsettings did not keep ") + key;
            return;
        }
        QStringList arguments{QStringLiteral("--xim"), QStringLiteral("--replace")};
        if (!panel) arguments << QStringLiteral("--panel=disable");
        daemon_ = start(QStringLiteral("ibus-daemon"), arguments);
        // The daemon writes its bus address for the display once it listens.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Asks every 50 ms until an address is found or twenty seconds are over. A daemon that
        // failed to start is not running, so the loop is skipped and the message below is set.
        while (address_.isEmpty() && std::chrono::steady_clock::now() < deadline &&
               daemon_->state() == QProcess::Running) {
            address_ = writtenAddress();
            if (address_.isEmpty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (address_.isEmpty())
            problem_ = QStringLiteral("ibus-daemon wrote no bus address: ") +
                       QString::fromLocal8Bit(daemon_->readAllStandardError());
    }
    ~IBusSession() {
        // The daemon goes first, as it uses the settings dconf's service stores. Either pointer is
        // null when the constructor returned early.
        for (QProcess* process : {daemon_.get(), dconf_.get()}) {
            if (!process || process->state() == QProcess::NotRunning) continue;
            process->terminate();
            // Five seconds to end by itself, then killed; the second wait collects the killed
            // process before its QProcess is destroyed.
            if (!process->waitForFinished(5000)) process->kill();
            process->waitForFinished(3000);
        }
    }
    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    // The daemon's own bus.
    QString address() const { return address_; }
    // What the daemon's clients have in their environment in such a session.
    QProcessEnvironment clientEnvironment() const {
        // Clients need the same XDG_CONFIG_HOME to find the daemon's address file. The input
        // method variables taken out in the constructor come back here, now naming ibus.
        QProcessEnvironment environment = environment_;
        environment.insert(QStringLiteral("GTK_IM_MODULE"), QStringLiteral("ibus"));
        environment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("ibus"));
        environment.insert(QStringLiteral("XMODIFIERS"), QStringLiteral("@im=ibus"));
        return environment;
    }

private:
    static constexpr const char* dconfService = "/usr/libexec/dconf-service";
    inline static const QString schema = QStringLiteral("org.freedesktop.ibus.general");
    inline static const QString key = QStringLiteral("preload-engines");

    // Never returns null: a failed start shows only in problem_ and in the state of the process.
    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment_);
        process->start(program, arguments);
        if (!process->waitForStarted(5000)) problem_ = program + QStringLiteral(" did not start");
        return process;
    }
    bool waitForDconfService() {
        const QString name = QStringLiteral("dconf-wait");
        bool owned = false;
        {
            // A connection of its own, because the bus is the one environment_ names, which need
            // not be the test's.
            QDBusConnection bus = QDBusConnection::connectToBus(
                environment_.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")), name);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // The connection is checked first, since interface() is of use only on an open one. If
            // connecting failed, owned stays false and the wait ends at once.
            while (bus.isConnected() &&
                   !(owned = bus.interface()->isServiceRegistered(QStringLiteral("ca.desrt.dconf"))) &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Comes after the block, so that no QDBusConnection object still holds the connection when
        // its name is given up.
        QDBusConnection::disconnectFromBus(name);
        return owned;
    }
    // Returns what gsettings printed, or nullopt with problem_ set. A successful "set" prints
    // nothing, and that empty array still counts as success.
    std::optional<QByteArray> run(const QStringList& arguments) {
        QProcess gsettings;
        gsettings.setProcessEnvironment(environment_);
        gsettings.start(QStringLiteral("gsettings"), arguments);
        if (!gsettings.waitForFinished(10000) || gsettings.exitCode() != 0) {
            problem_ = QStringLiteral("gsettings ") + arguments.join(QLatin1Char(' ')) +
                       QStringLiteral(": ") + QString::fromLocal8Bit(gsettings.readAllStandardError());
            return std::nullopt;
        }
        return gsettings.readAllStandardOutput();
    }
    QString writtenAddress() const {
        const QDir folder(environment_.value(QStringLiteral("XDG_CONFIG_HOME")) +
                          QStringLiteral("/ibus/bus"));
        // Takes the first address in any file of the folder, whatever the file is called, so
        // XDG_CONFIG_HOME must hold none from an earlier daemon. Empty means not written yet, and
        // the constructor asks again.
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) continue;
            // "IBUS_ADDRESS=" is 13 bytes long, and later equal signs stay:
            // IBUS_ADDRESS=unix:path=/tmp/x gives unix:path=/tmp/x.
            for (const QByteArray& line : file.readAll().split('\n'))
                if (line.startsWith("IBUS_ADDRESS=")) return QString::fromUtf8(line.mid(13));
        }
        return {};
    }

    QProcessEnvironment environment_;
    std::unique_ptr<QProcess> dconf_;
    std::unique_ptr<QProcess> daemon_;
    QString problem_;
    QString address_;
};

} // namespace velmora::testing
