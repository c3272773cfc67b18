#pragma once

#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

namespace velmora::testing {

// Where a private XDG_RUNTIME_DIR is made: in /dev/shm, a memory file system as a session's runtime
// folder is; elsewhere in the temporary folder.
QString sessionRuntimeTemplate();

// The program binary run as a child on the current DISPLAY, with its own data, config and runtime
// folders (nothing of the user's is read or written). Stopped when destroyed; a program that does not end
// cleanly on SIGTERM fails the running test.
class VelmoraProcess {
public:
    VelmoraProcess();
    ~VelmoraProcess();
    VelmoraProcess(const VelmoraProcess&) = delete;
    VelmoraProcess& operator=(const VelmoraProcess&) = delete;

    // The program binary of this build.
    static QString programPath();

    bool ok() const { return folders_.isValid() && runtime_.isValid(); }
    // Where the program opens its store: $XDG_DATA_HOME/velmora/Velmora.sqlite.
    QString storePath() const;
    // The folder that holds the program's folders but its runtime folder.
    QString folder() const { return folders_.path(); }
    // The program's XDG_RUNTIME_DIR: in memory, as a session's is (/run/user/<uid>), so what the program
    // keeps there (its lock, its sockets) goes to no disk.
    QString runtimePath() const { return runtime_.path(); }
    // Writes the program's defaults file before it starts.
    void writeDefaults(const QJsonObject& values) const;
    // The program's defaults file as it is now; empty when there is none.
    QJsonObject readDefaults() const;

    bool start();
    // Reads the program's log until a line holds the text or the bound passes; whether it came. The
    // bound is generous: a sanitizer build among parallel tests can take seconds to start.
    bool waitForLog(const QString& text, std::chrono::milliseconds bound = std::chrono::milliseconds(20000));
    // Waits until the log holds the text at least that many times.
    bool waitForLogTimes(const QString& text, int times,
                         std::chrono::milliseconds bound = std::chrono::milliseconds(20000));
    // The session bus the program gets; by default none, so bus services take their failure paths.
    void setSessionBus(const QString& address) { sessionBus_ = address; }
    // The Qt platform plugin; offscreen by default (input goes through X directly, no window is needed).
    void setQtPlatform(const QString& name) { qtPlatform_ = name; }
    // An environment variable of the next start, over the test's own environment.
    void setEnvironmentVariable(const QString& name, const QString& value) {
        extraEnvironment_[name] = value;
    }
    // Command-line arguments of the next start (none by default).
    void setArguments(const QStringList& arguments) { arguments_ = arguments; }
    // A command the next start runs the program through, one that execs it in its own process (taskset,
    // nice), so the process stopped and signalled is still the program's; none by default.
    void setLauncher(const QStringList& command) { launcher_ = command; }
    qint64 processId() const { return process_.processId(); }
    // Everything logged so far.
    const QString& log() const { return log_; }
    // How often the text is in the log so far, reading what the program wrote meanwhile.
    int logCount(const QString& text) {
        readAvailable();
        return int(log_.count(text));
    }
    // Ends it as the session does (SIGTERM): a program still running after the bound, or ending with a
    // signal or a non-zero status, fails the running test (then it is killed, so nothing lingers).
    void stop(std::chrono::milliseconds bound = std::chrono::milliseconds(5000));
    // Waits until the program ends by itself; whether it did, with status 0, within the bound.
    bool waitForExit(std::chrono::milliseconds bound = std::chrono::milliseconds(10000));
    // Waits until the program ends by itself; its exit status, or none when it did not end within the
    // bound or a signal ended it.
    std::optional<int> waitForExitStatus(std::chrono::milliseconds bound = std::chrono::milliseconds(10000));
    // Launches the program binary once more in the same folders and waits for it to end.
    struct SecondLaunch {
        bool finished = false;
        int exitCode = -1;
        QString output;
    };
    SecondLaunch launchAgain(std::chrono::milliseconds bound = std::chrono::milliseconds(20000)) const;
    // Ends it as a crash would: SIGKILL, no clean-up of its own runs.
    void killHard();
    // Forgets what was logged so far, so a restarted run's lines are told apart.
    void clearLog() { log_.clear(); }

private:
    static QString threadStacks(qint64 pid);
    static QString threadStates(qint64 pid);

    void readAvailable();
    QProcessEnvironment environment() const;
    // Starts the program binary with its arguments in the process, behind the launcher if one is set.
    void startIn(QProcess& process) const;

    QTemporaryDir folders_;
    QTemporaryDir runtime_{sessionRuntimeTemplate()};
    QProcess process_;
    QString log_;
    QString sessionBus_;
    QString qtPlatform_ = QStringLiteral("offscreen");
    QStringList arguments_;
    QStringList launcher_;
    QMap<QString, QString> extraEnvironment_;
};

} // namespace velmora::testing
