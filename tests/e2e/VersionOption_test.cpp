/*
 * Runs the built program as a plain child process with arguments that make it answer and end, then
 * checks its output, its exit code and what it left on disk. Each test strips the display and
 * session bus from the child's environment and points its home and XDG folders at one new, empty
 * folder. The runs of a test share that folder, so a file left by an early run fails the later
 * ones as well.
 */
#include "app/BuildVersion.h"
#include "support/VelmoraProcess.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// --version answers on standard output and ends at once: no display, settings, store or instance
// lock is touched, so it works in a package check, a chroot or over ssh.
TEST(VersionOption, PrintsTheVersionLineAndEndsWithoutADisplayOrFiles) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child starts from a copy of the tester's own environment; on a desktop these variables
    // would lead it to the real display and bus, and the test would no longer show that it manages
    // without them.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    // All five lead to the same folder, so one listing after the run covers settings, data, cache
    // and runtime files.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), home.path());

    // The second list shows that --version is also honoured when another option comes before it.
    for (const QStringList& arguments :
         {QStringList{"--version"}, QStringList{"--login-item", "--version"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(VelmoraProcess::programPath(), arguments);
        // waitForFinished() also returns false when the process could not be started, so a missing
        // binary fails here too.
        ASSERT_TRUE(program.waitForFinished(20000)) << "still running";
        // Checked beside the exit code because that code means nothing after a crash.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), (versionLine() + "\n").toStdString());
        EXPECT_EQ(program.readAllStandardError().toStdString(), "");
        // QDir::Hidden matters here: without it a dot folder such as .config would go unnoticed.
        EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList())
            << "the program wrote files";
    }
}

// --help is answered the same way: usage on standard output, no program started.
TEST(VersionOption, HelpPrintsTheUsageAndEndsWithoutStartingTheProgram) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), home.path());
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(VelmoraProcess::programPath(), arguments);
        ASSERT_TRUE(program.waitForFinished(20000)) << "still running: --help started the program";
        EXPECT_EQ(program.exitCode(), 0);
        const QString usage = QString::fromUtf8(program.readAllStandardOutput());
        // Asks for the usage at the very start, so anything printed before it on standard output
        // fails.
        EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: velmora"))) << usage.toStdString();
        for (const char* option : {"--login-item", "--version", "--help"})
            EXPECT_TRUE(usage.contains(QLatin1String(option))) << "the usage does not name " << option;
        EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList())
            << "the program wrote files";
    }
}

// A mistyped or unknown option starts nothing: the usage goes to standard error and the status is 2, as
// a command line program answers; the program's own options and Qt's are still taken.
TEST(VersionOption, AnUnknownArgumentPrintsTheUsageAndEndsWithStatusTwo) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), home.path());
    // The unknown argument stands last in each list, because the check of the message below takes
    // arguments.last(). In the third list the message must name "-x", which shows that "-platform"
    // was accepted together with its value "offscreen".
    for (const QStringList& arguments : {QStringList{"--bogus"}, QStringList{"--login-item", "settings"},
                                         QStringList{"-platform", "offscreen", "-x"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(VelmoraProcess::programPath(), arguments);
        ASSERT_TRUE(program.waitForFinished(20000)) << "still running: the unknown argument started it";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 2);
        const QString said = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("unknown argument \"%1\"").arg(arguments.last())))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("Usage: velmora"))) << said.toStdString();
        EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList())
            << "the program wrote files";
    }
}

} // namespace
