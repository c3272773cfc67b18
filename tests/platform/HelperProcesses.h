/*
 * Helpers that set up surroundings for a test and undo them on destruction. The server helper
 * starts a child process and keeps its first output line, the X server helper turns that line into
 * DISPLAY, and the environment helper changes one variable for a scope. Nested scopes must end in
 * reverse order, as each puts back the value it found.
 */
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace velmora::testing {

// A child server that prints one line (its address) when ready; stopped when destroyed.
class HelperServer {
public:
    // Failure does not throw but leaves a text in problem_, so callers check ok() before using
    // line().
    HelperServer(const QString& program, const QStringList& arguments) {
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            problem_ = program + " is not installed";
            return;
        }
        process_.start(program, arguments);
        if (!process_.waitForStarted(10000)) {
            problem_ = program + " did not start";
            return;
        }
        // Ends once a full line is there, or when 10 seconds pass without new output or the child
        // exits. An empty line then counts as failure.
        while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
        }
        line_ = QString::fromUtf8(process_.readLine()).trimmed();
        if (line_.isEmpty()) problem_ = program + " did not report its address";
    }
    ~HelperServer() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    QString line() const { return line_; }

private:
    QProcess process_;
    QString problem_;
    QString line_;
};

// A private X server; DISPLAY points at it while this lives.
class ScopedXvfb {
public:
    // With -displayfd 1 the server picks a free display and prints its number to standard output,
    // so 99 becomes ":99".
    explicit ScopedXvfb(QStringList extraArguments = {})
        : server_(QStringLiteral("Xvfb"), QStringList{"-displayfd", "1", "-nolisten", "tcp", "-noreset",
                                                      "-screen", "0", "640x480x24"} +
                                              extraArguments),
          previous_(qgetenv("DISPLAY")) {
        if (server_.ok()) qputenv("DISPLAY", (":" + server_.line()).toUtf8());
    }
    // Runs before server_ is destroyed, so DISPLAY no longer names the server when it stops.
    ~ScopedXvfb() { qputenv("DISPLAY", previous_); }
    bool ok() const { return server_.ok(); }
    QString problem() const { return server_.problem(); }

private:
    HelperServer server_;
    QByteArray previous_;
};

// Sets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), previous_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        // A null value unsets the variable, while an empty but non-null one sets it to empty.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray previous_;
    bool had_;
};

} // namespace velmora::testing
