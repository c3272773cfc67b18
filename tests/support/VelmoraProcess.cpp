/*
 * Runs the program binary as a child inside throwaway folders and judges how it ends. Arguments,
 * launcher and environment are read only at the moment of a launch, so a test sets them first;
 * start() then runs the long-lived child, while launchAgain() runs a second one with the same
 * settings. The long-lived child's output gathers in log_, which grows only through
 * readAvailable(), so the methods that wait or end the program call it before they answer. stop()
 * turns a bad ending into a test failure and looks at the threads while they still exist.
 */
#include "support/VelmoraProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace velmora::testing {

QString sessionRuntimeTemplate() {
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString folder = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    // QTemporaryDir replaces the XXXXXX with characters of its own, so tests running in parallel
    // get separate folders.
    return folder + QStringLiteral("/velmora-runtime-XXXXXX");
}

// The runtime folder is private, as a session's is: a temporary folder is made so.
VelmoraProcess::VelmoraProcess() {
    // These are the folders environment() hands out as XDG_DATA_HOME, XDG_CONFIG_HOME and HOME.
    for (const char* folder : {"data", "config", "home"})
        QDir(folders_.path()).mkpath(QString::fromLatin1(folder));
}

VelmoraProcess::~VelmoraProcess() {
    // This runs before the members are destroyed, so the program has ended before its temporary
    // folders are removed.
    stop();
}

QString VelmoraProcess::storePath() const {
    return folders_.filePath("data/velmora/Velmora.sqlite");
}

void VelmoraProcess::writeDefaults(const QJsonObject& values) const {
    // The constructor makes only "config", and the program may not have run yet, so the subfolder
    // may still be absent.
    QDir(folders_.path()).mkpath("config/velmora");
    QFile file(folders_.filePath("config/velmora/defaults.json"));
    if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(values).toJson());
}

QJsonObject VelmoraProcess::readDefaults() const {
    QFile file(folders_.filePath("config/velmora/defaults.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Text that is not valid JSON gives a null document, whose object is empty too: the caller
    // sees the same result as for an absent file.
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString VelmoraProcess::programPath() {
    return QString::fromUtf8(VELMORA_PROGRAM_PATH);
}

QProcessEnvironment VelmoraProcess::environment() const {
    // The test's own environment is the base and each insert replaces an inherited value, so the
    // order decides who wins.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
    env.insert("QT_QPA_PLATFORM", qtPlatform_);
    env.insert("XDG_DATA_HOME", folders_.filePath("data"));
    env.insert("XDG_CONFIG_HOME", folders_.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", runtimePath());
    env.insert("HOME", folders_.filePath("home"));
    // No session bus unless the test gives one: bus services take their failure paths at once.
    env.insert("DBUS_SESSION_BUS_ADDRESS",
               sessionBus_.isEmpty() ? "unix:path=" + runtime_.filePath("no-bus") : sessionBus_);
    // A socket path nothing here creates: the program cannot reach the machine's real system bus.
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + runtime_.filePath("no-system-bus"));
    // Last, so a variable set by the test beats even the folders and bus addresses above.
    for (auto it = extraEnvironment_.cbegin(); it != extraEnvironment_.cend(); ++it)
        env.insert(it.key(), it.value());
    return env;
}

void VelmoraProcess::startIn(QProcess& process) const {
    process.setProcessEnvironment(environment());
    // Standard output and error become one stream, so one readAll() returns both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // With the launcher {"taskset", "-c", "0"} and the argument "--x", the command is: taskset -c
    // 0 <program> --x.
    if (launcher_.isEmpty())
        process.start(programPath(), arguments_);
    else
        process.start(launcher_.first(), launcher_.mid(1) + QStringList{programPath()} + arguments_);
}

bool VelmoraProcess::start() {
    startIn(process_);
    // True means only that the process runs; waitForLog() tells when it has got as far as a given
    // line.
    return process_.waitForStarted(5000);
}

VelmoraProcess::SecondLaunch VelmoraProcess::launchAgain(std::chrono::milliseconds bound) const {
    QProcess second;
    startIn(second);
    SecondLaunch outcome;
    outcome.finished = second.waitForFinished(int(bound.count()));
    if (!outcome.finished) {
        second.kill();
        second.waitForFinished(3000);
    }
    // A death by signal, the kill above included, gives -1, which no normal exit status (0 to 255)
    // equals.
    outcome.exitCode = second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    outcome.output = QString::fromUtf8(second.readAll());
    return outcome;
}

void VelmoraProcess::readAvailable() {
    log_ += QString::fromUtf8(process_.readAll());
}

bool VelmoraProcess::waitForLog(const QString& text, std::chrono::milliseconds bound) {
    return waitForLogTimes(text, 1, bound);
}

bool VelmoraProcess::waitForLogTimes(const QString& text, int times, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    readAvailable();
    // Counts over the whole log since the last clearLog(), not since this call: with one match
    // already there, times = 2 needs just one more.
    while (log_.count(text) < times) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // An ended program writes nothing more, so waiting out the bound would be pointless; one
        // last read picks up what it left in the pipe.
        if (left.count() <= 0 || process_.state() == QProcess::NotRunning) {
            readAvailable();
            return log_.count(text) >= times;
        }
        // Slices of at most 200 ms: with 450 ms left and no output, the waits are 200, 200 and
        // about 50.
        process_.waitForReadyRead(int(std::min<long long>(left.count(), 200)));
        readAvailable();
    }
    return true;
}

void VelmoraProcess::stop(std::chrono::milliseconds bound) {
    // A program that has already ended gets no verdict here; waitForExit() and waitForExitStatus()
    // are the ones to judge that.
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(int(bound.count()))) {
        // Still a failure; but where its threads are, and whether and when it ends by itself, say why.
        const qint64 pid = process_.processId();
        // Taken before the longer wait, as /proc and gdb can show nothing once the process is
        // gone. The /proc files come first because gdb pauses the program while attached.
        const QString threads = threadStates(pid);
        const QString stacks = threadStacks(pid);
        QElapsedTimer more;
        // Started after both dumps, so the reported time leaves out the bound and the time gdb
        // took.
        more.start();
        const bool endedLater = process_.waitForFinished(20'000);
        readAvailable();
        ADD_FAILURE() << "the program did not end within " << bound.count() << " ms of SIGTERM ("
                      << (endedLater ? "it ended " + std::to_string(more.elapsed()) + " ms later"
                                     : std::string("nor 20 s later"))
                      << "); log:\n"
                      << log_.toStdString()
                      << "\nits threads then (name, state, wait channel, system call):\n"
                      << threads.toStdString() << "\nstacks:\n"
                      << stacks.toStdString();
        if (!endedLater) {
            process_.kill();
            process_.waitForFinished(3000);
        }
        // The checks below judge a program that ended in time; this one has its failure already.
        return;
    }
    readAvailable();
    // The program has to handle SIGTERM itself: dying of the signal is a CrashExit and fails here,
    // as a non-zero status does.
    EXPECT_TRUE(process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0)
        << "the program did not end cleanly on SIGTERM (status " << process_.exitCode() << "); log:\n"
        << log_.toStdString();
    // Qt takes the first thread that asks for its thread data as the main one: a helper thread of the
    // start that asked first would leave the application object on a thread Qt calls foreign.
    EXPECT_FALSE(log_.contains(QStringLiteral("QApplication was not created in the main() thread")))
        << "a start thread came before the main one; log:\n"
        << log_.toStdString();
}

bool VelmoraProcess::waitForExit(std::chrono::milliseconds bound) {
    const bool ended = process_.waitForFinished(int(bound.count()));
    readAvailable();
    return ended && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

std::optional<int> VelmoraProcess::waitForExitStatus(std::chrono::milliseconds bound) {
    const bool ended = process_.waitForFinished(int(bound.count()));
    readAvailable();
    if (!ended || process_.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return process_.exitCode();
}

// Each thread's name, state, wait channel and system call, as /proc shows them without a debugger
// (which a container may not allow).
QString VelmoraProcess::threadStates(qint64 pid) {
    if (pid <= 0) return {};
    // A thread can end between the listing and the read, or the kernel may refuse a file; "?"
    // keeps the other columns in place.
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString("?");
    };
    QString text;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString task = tasks + '/' + tid;
        const QString stat = read(task + "/stat");
        // The thread name stands in parentheses and may itself hold spaces or ")", so only the
        // last ")" is sure to close it. In "12 (a) b) S 1" the state S is two characters after it.
        const qsizetype close = stat.lastIndexOf(')');
        const QString state = close < 0 ? QString("?") : stat.mid(close + 2, 1);
        // One arg() call with all the values fills the places in a single pass, so a "%1" inside a
        // thread name is not replaced again.
        text += QStringLiteral("%1 %2 %3 %4 [%5]\n")
                    .arg(tid, read(task + "/comm"), state, read(task + "/wchan"),
                         read(task + "/syscall").section(' ', 0, 0));
    }
    return text;
}

// Where a program that would not stop is stuck: every thread's stack, when a debugger is there.
QString VelmoraProcess::threadStacks(qint64 pid) {
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (gdb.isEmpty() || pid <= 0) return QStringLiteral("(no gdb to show them)");
    QProcess debugger;
    debugger.setProcessChannelMode(QProcess::MergedChannels);
    // -batch makes gdb detach and quit after the backtrace, so the program runs on and may still
    // end by itself; -nx keeps the user's gdb start-up files out.
    debugger.start(gdb,
                   {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"),
                    QStringLiteral("-nx"), QStringLiteral("-ex"), QStringLiteral("thread apply all bt")});
    if (!debugger.waitForFinished(60000)) {
        debugger.kill();
        debugger.waitForFinished(3000);
    }
    return QString::fromUtf8(debugger.readAll());
}

void VelmoraProcess::killHard() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill(); // SIGKILL on Unix
    // Waiting lets QProcess notice the end, so start() can be used again and a later stop()
    // returns at once instead of failing on the signal.
    process_.waitForFinished(3000);
    readAvailable();
}

} // namespace velmora::testing
