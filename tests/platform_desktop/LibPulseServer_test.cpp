/*
 * Runs the PulseAudio client against a real daemon that the test starts itself. The helper
 * launches it in a temporary home, waits for its log to report readiness and then points
 * PULSE_SERVER at its socket, so it has to exist before the client does. The test changes the
 * default sink through the client, stops the daemon and checks that the same objects now report
 * failure.
 */
#include "platform/linux/LibPulseServer.h"
#include "platform/linux/PulseAudioOutput.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A sound server of the test's own with one null sink, reachable only through $PULSE_SERVER while
// this lives; ready once it reports its start-up complete.
class PrivatePulseServer {
public:
    PrivatePulseServer() : previous_(qgetenv("PULSE_SERVER")) {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty()) {
            problem_ = "pulseaudio is not installed";
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A home and runtime directory of its own keep the daemon off the user's settings and
        // sockets; without the bus address it also stays off the session bus.
        environment.insert("HOME", home_.path());
        environment.insert("XDG_RUNTIME_DIR", home_.path());
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        process_.setProcessEnvironment(environment);
        // The log goes to stderr while the loop below reads stdout, so the two have to be merged.
        process_.setProcessChannelMode(QProcess::MergedChannels);
        socket_ = home_.filePath("native");
        process_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                      "--log-level=info", "--log-target=stderr", "-L",
                                      "module-null-sink sink_name=velmora_test", "-L",
                                      "module-native-protocol-unix auth-anonymous=1 socket=" + socket_});
        QByteArray log;
        // The ten seconds apply to each wait for output, not to the whole start. The loop also
        // ends when the process exits.
        while (!log.contains("startup complete") && process_.waitForReadyRead(10000))
            log += process_.readAll();
        if (!log.contains("startup complete")) {
            problem_ = "pulseaudio did not start: " + QString::fromLocal8Bit(log.right(400));
            return;
        }
        qputenv("PULSE_SERVER", ("unix:" + socket_).toUtf8());
    }
    ~PrivatePulseServer() {
        stop();
        // qgetenv gives a null array for an unset variable and an empty one for an empty variable,
        // so both states are restored exactly.
        if (previous_.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", previous_);
    }
    // Asks first and kills after five seconds. The early return lets the destructor call this
    // again after a test already has.
    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }

private:
    // Declared before the process, so the directory is removed after the process object is gone.
    QTemporaryDir home_;
    QProcess process_;
    QString socket_;
    QString problem_;
    QByteArray previous_;
};

TEST(LibPulseServer, ReadsAndChangesTheDefaultSinkOfARealServer) {
    PrivatePulseServer server;
    ASSERT_TRUE(server.ok()) << server.problem().toStdString();
    auto pulse = std::make_shared<LibPulseServer>();
    QString why;
    const auto sink = pulse->defaultSink(&why);
    ASSERT_TRUE(sink) << why.toStdString();
    EXPECT_EQ(sink->name, "velmora_test");
    EXPECT_EQ(sink->channelVolumes.size(), 2u);

    PulseAudioOutput output(pulse);
    ASSERT_TRUE(output.setVolume(0.25f));
    ASSERT_TRUE(output.currentVolume());
    // PulseAudio stores volumes as integers, hence the tolerance.
    EXPECT_NEAR(*output.currentVolume(), 0.25f, 0.001f);
    ASSERT_TRUE(output.writeMute(1));
    EXPECT_EQ(output.readMute(), 1u);
    ASSERT_TRUE(output.writeMute(0));
    EXPECT_EQ(output.readMute(), 0u);
    EXPECT_FALSE(pulse->setSinkVolume("no_such_sink", {pulseNormalVolume}, &why));

    server.stop();
    EXPECT_FALSE(pulse->defaultSink(&why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(output.hasDefaultOutputDevice());
    EXPECT_FALSE(output.setVolume(0.5f)) << "a write without a server reported success";
}

} // namespace
