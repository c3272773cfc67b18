#include <QFile>
#include <QJsonObject>
#include <QThread>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "MappedMouseOnX11.h"

#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The program binary on a private X server with a Command+C mapping on the middle button; the test's
// window has the focus and counts what arrives. Clicks are made through XTest from the test's own
// connection, as xdotool makes them. The program's output goes to a pipe that nobody reads once the
// program has started, as a launcher that never reads its pipe or a paused terminal leaves it: its log
// line of each keystroke fills the pipe within about a thousand clicks.
class ManyMappedClicks : public MappedMouseOnX11 {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(storeMapping(clickTrigger(2)));
        const QByteArray pipePath = QFile::encodeName(program.folder() + QStringLiteral("/log-pipe"));
        ASSERT_EQ(::mkfifo(pipePath.constData(), 0600), 0);
        logPipe = ::open(pipePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(logPipe, 0);
        program.setLauncher({"sh", "-c",
                             QStringLiteral("exec \"${VELMORA_SOAK_PROGRAM:-$0}\" \"$@\" >'%1' 2>&1")
                                 .arg(QFile::decodeName(pipePath))});
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(waitUntil([&] { return readLog().contains("Loaded 1 mappings for device: "); }, 20s))
            << "the program did not load its mapping: " << log.toStdString();
        // From here on nobody reads what it writes.
        ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
        settle(*client, 500ms);
        client->focus(); // the feedback overlay may have taken it
        XSync(client->display(), False);
    }
    void TearDown() override {
        readLog(); // room for the quit's lines
        program.stop();
        readLog();
        if (HasFailure()) std::cerr << "program log:\n" << log.right(4000).toStdString() << std::endl;
        if (logPipe >= 0) ::close(logPipe);
    }

    // Takes what the program wrote since the last call; everything so far.
    const QByteArray& readLog() {
        char buffer[65536];
        ssize_t n = 0;
        while ((n = ::read(logPipe, buffer, sizeof buffer)) > 0)
            log.append(buffer, qsizetype(n));
        return log;
    }

    void click() {
        Display* display = client->display();
        XTestFakeButtonEvent(display, 2, True, CurrentTime);
        XTestFakeButtonEvent(display, 2, False, CurrentTime);
        XFlush(display);
    }
    // Counts each event once as it is read; what was counted is forgotten now and then.
    int keysArrived() {
        client->drain(0ms);
        const auto& received = client->received();
        for (; counted < received.size(); ++counted) {
            if (received[counted].type == ButtonPress && received[counted].xbutton.button == 2)
                ++middlePresses;
            if (received[counted].type != KeyPress) continue;
            if (cKeycode == 0 && isKeyEvent(received[counted], KeyPress, XK_c, *client))
                cKeycode = received[counted].xkey.keycode;
            if (cKeycode != 0 && received[counted].xkey.keycode == cKeycode) ++keys;
        }
        if (counted > 2000) {
            client->clearReceived();
            counted = 0;
        }
        return keys;
    }

    int logPipe = -1;
    QByteArray log;
    std::size_t counted = 0;
    unsigned cKeycode = 0;
    int keys = 0;
    int middlePresses = 0;
};

// The program's anonymous memory, from /proc; -1 when it cannot be read.
long rssAnonKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:")) return line.mid(8).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

// Each click is made once the previous one's keystroke came, so a keystroke that stops arriving shows as
// the click it stopped at.
TEST_F(ManyMappedClicks, EveryOneOfFifteenHundredClicksTypesItsKeystrokeWhileNobodyReadsTheLog) {
    constexpr int clicks = 1500;
    for (int i = 1; i <= clicks; ++i) {
        click();
        ASSERT_TRUE(waitUntil([&] { return keysArrived() >= i; }, 5000ms))
            << "the keystroke of click " << i << " never arrived (" << keysArrived() << " arrived)";
    }
    settle(*client, 300ms);
    EXPECT_EQ(keysArrived(), clicks);
    EXPECT_EQ(middlePresses, 0) << "a mapped press reached the window";
    // What the pipe could not take meanwhile was kept, and comes once it is read again.
    EXPECT_TRUE(waitUntil([&] { return readLog().count("keyCode=8 flags=") >= clicks; }, 10s))
        << "the log of the keystrokes came short: " << log.count("keyCode=8 flags=") << " lines";
}

// Minutes long, so not run by default: VELMORA_SOAK_SECONDS=600 build/test/tests/test_e2e
// --gtest_also_run_disabled_tests --gtest_filter='ManyMappedClicks.DISABLED_*'. A click every 50 ms;
// prints the clicks made, the keystrokes arrived and the program's anonymous memory every 30 s.
// VELMORA_SOAK_PROGRAM runs another build of the program instead, to compare.
TEST_F(ManyMappedClicks, DISABLED_SoakOfAClickEvery50ms) {
    const char* seconds = std::getenv("VELMORA_SOAK_SECONDS");
    const int duration = seconds ? std::atoi(seconds) : 600;
    const qint64 pid = program.processId();
    std::cout << "t=0 RssAnon " << rssAnonKiB(pid) << " kB" << std::endl;
    QElapsedTimer clock;
    clock.start();
    int made = 0;
    qint64 nextReport = 30'000;
    while (clock.elapsed() < qint64(duration) * 1000) {
        click();
        ++made;
        const qint64 due = qint64(made) * 50;
        waitUntil([&] { return clock.elapsed() >= due; }, 1000ms);
        keysArrived();
        if (clock.elapsed() >= nextReport) {
            std::cout << "t=" << nextReport / 1000 << " clicks " << made << " keys " << keysArrived()
                      << " RssAnon " << rssAnonKiB(pid) << " kB" << std::endl;
            nextReport += 30'000;
        }
    }
    ASSERT_TRUE(waitUntil([&] { return keysArrived() >= made; }, 10'000ms));
    EXPECT_EQ(keysArrived(), made);
    std::cout << "end clicks " << made << " keys " << keysArrived() << " RssAnon " << rssAnonKiB(pid) << " kB"
              << std::endl;
}
