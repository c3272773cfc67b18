#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QDir>
#include <QJsonObject>

#include <random>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "MappedMouseOnX11.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The last processor this test may run on: the program and a busy loop share it.
int starvedCpu() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
    int last = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) last = cpu;
    return last;
}

// Every thread of the process on that processor at nice 19 (threads made later inherit it).
bool starve(qint64 pid, int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    const QStringList threads =
        QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        const pid_t tid = thread.toInt();
        if (sched_setaffinity(tid, sizeof set, &set) != 0) return false;
        if (::setpriority(PRIO_PROCESS, id_t(tid), 19) != 0) return false;
    }
    return !threads.isEmpty();
}

// Held while a run keeps the last processor busy: the runs take turns, or one's busy loop would starve
// the other's program once its own loop has stopped.
class StarvedProcessorTurn {
public:
    StarvedProcessorTurn()
        : fd_(::open("/tmp/velmora-starved-processor.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~StarvedProcessorTurn() {
        if (fd_ >= 0) ::close(fd_);
    }
    StarvedProcessorTurn(const StarvedProcessorTurn&) = delete;
    StarvedProcessorTurn& operator=(const StarvedProcessorTurn&) = delete;
    bool ok() const { return fd_ >= 0; }

private:
    int fd_;
};

// Run with VELMORA_DEBUG_LOG=1 for the monitor's decisions, press by press, in the log a failure prints
// (it slows the starved program much: more of its actions are then dropped as late).
// The program with a Command+C mapping on the middle button of a mouse it knows (the X server's XTest
// pointer dressed as one), pinned at nice 19 to a processor a busy loop keeps busy, while the user
// clicks the middle button (mapped) and the left and right ones (never grabbed) at random. Run as the
// program may run, and with no right to raise its priority (as most users run it): its button tap then
// starves with the rest.
class ClicksUnderStarvation : public ::testing::TestWithParam<bool> {
protected:
    static bool withoutPriority() { return GetParam(); }
    void SetUp() override {
        ASSERT_TRUE(turn.ok()) << "cannot take turns on the busy processor: " << std::strerror(errno);
        ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        // the middle button and X button 8 (back)
        storeMappingsForXTestMouse(program, client, {clickTrigger(2), clickTrigger(3)});
        if (HasFatalFailure()) return;
        // Only the superuser's capability lets a program raise its priority: dropped here.
        if (withoutPriority() && ::geteuid() == 0)
            program.setLauncher({QStringLiteral("setpriv"), QStringLiteral("--bounding-set=-sys_nice"),
                                 QStringLiteral("--")});
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 2 mappings for device: "));
        if (withoutPriority()) {
            ASSERT_TRUE(program.waitForLog(QStringLiteral("x11_button_tap_priority policy=normal")))
                << "the button tap raised its priority";
        }
        // The settings window's mouse page reloads the mappings, which starts the button tap anew.
        ASSERT_TRUE(program.waitForLog(QStringLiteral("加载了 2 个按键的配置")));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
        ASSERT_TRUE(waitForButtonGrab(client->display(), 8)) << "the back button was never grabbed";
    }
    void TearDown() override {
        stopBusyLoop();
        // Still at nice 19, which is the lowest disk priority too: its store's last write as it quits
        // can wait seconds behind a busy disk (seen right after the sanitizer build).
        program.stop(std::chrono::seconds(30));
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }
    void stopBusyLoop() {
        if (busy.state() == QProcess::NotRunning) return;
        busy.kill();
        busy.waitForFinished(5000);
    }

    StarvedProcessorTurn turn; // first made, last let go
    PrivateXServer xvfb;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
    QProcess busy;
};

TEST_P(ClicksUnderStarvation, EveryMappedClickRunsOnceAndEveryOtherClickReachesTheWindow) {
    const int cpu = starvedCpu();
    busy.start("taskset", {"-c", QString::number(cpu), "sh", "-c", "while :; do :; done"});
    ASSERT_TRUE(busy.waitForStarted(3000));
    ASSERT_TRUE(starve(program.processId(), cpu)) << "the program could not be pinned and reniced";

    // Clicks of random buttons, each press and release spaced by the server (the delay of a fake
    // event counts from the previous one), so the program sees them as fast as a user makes them. A
    // mapped button is pressed again right after itself only once 0.6 s passed: closer, the system
    // counts it as the second click of a double click, which a single-click mapping does not run. Nor
    // is it pressed again within 150 ms of its last press with other clicks between, as no hand can:
    // within 50 ms the second press counts as the switch bouncing and goes to the application.
    constexpr int clicks = 1000; // 2,000 events
    constexpr unsigned buttons[] = {1, 3, 2, 8};
    std::mt19937 random(35);
    std::map<unsigned, int> sent;
    Display* display = client->display();
    unsigned lastMapped = 0;
    unsigned long sinceMapped = 0;
    std::map<unsigned, unsigned long> sincePressed{{2, 1000}, {8, 1000}}; // of each mapped button
    for (int i = 0; i < clicks; ++i) {
        unsigned button = buttons[random() % 4];
        const bool mapped = button == 2 || button == 8;
        if (mapped && ((button == lastMapped && sinceMapped < 600) || sincePressed[button] < 150))
            button = 1 + 2 * (random() % 2);
        const unsigned long pressAfter = 5 + random() % 20, releaseAfter = 5 + random() % 20;
        sinceMapped += pressAfter + releaseAfter;
        for (auto& [mappedButton, since] : sincePressed)
            since += pressAfter + releaseAfter;
        if (button == 2 || button == 8) {
            lastMapped = button;
            sinceMapped = releaseAfter;
            sincePressed[button] = releaseAfter;
        }
        ++sent[button];
        XTestFakeButtonEvent(display, button, True, pressAfter);
        XTestFakeButtonEvent(display, button, False, releaseAfter);
    }
    XSync(display, False);
    stopBusyLoop(); // the program catches up; nothing may be lost meanwhile
    client->focus();

    const auto superCs = [&] {
        const unsigned super = superMask(display);
        int n = 0;
        for (const XEvent& e : client->received())
            n += isKeyEvent(e, KeyPress, XK_c, *client) && (e.xkey.state & super);
        return n;
    };
    // An action that could not start within 2 s of its click is dropped, with a log line, not run late.
    const auto dropped = [&] {
        return program.logCount(QStringLiteral("mapped_action_dropped reason=late"));
    };
    waitUntil(
        [&] {
            client->drain(0ms);
            return superCs() + dropped() >= sent[2] + sent[8] &&
                   countButton(*client, ButtonRelease, 1) >= sent[1] &&
                   countButton(*client, ButtonRelease, 3) >= sent[3];
        },
        30000ms);
    settle(*client, 1000ms);
    std::cerr << "sent left " << sent[1] << " right " << sent[3] << " middle " << sent[2] << " back "
              << sent[8] << "; the window got left " << countButton(*client, ButtonPress, 1) << " right "
              << countButton(*client, ButtonPress, 3) << " middle " << countButton(*client, ButtonPress, 2)
              << " back " << countButton(*client, ButtonPress, 8) << ", actions " << superCs()
              << " (dropped late " << dropped() << ")" << std::endl;
    EXPECT_EQ(superCs() + dropped(), sent[2] + sent[8]) << "a mapped click ran no action, or two";
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 0) << "a mapped press reached the window";
    EXPECT_EQ(countButton(*client, ButtonPress, 8), 0) << "a mapped press reached the window";
    EXPECT_EQ(countButton(*client, ButtonPress, 1), sent[1]) << "an unmapped left click was lost";
    EXPECT_EQ(countButton(*client, ButtonPress, 3), sent[3]) << "an unmapped right click was lost";
    EXPECT_EQ(countButton(*client, ButtonRelease, 1), sent[1]);
    EXPECT_EQ(countButton(*client, ButtonRelease, 3), sent[3]);
}

INSTANTIATE_TEST_SUITE_P(Priority, ClicksUnderStarvation, ::testing::Values(false, true),
                         [](const auto& param) {
                             return std::string(param.param ? "WithoutRaisedPriority" : "AsAllowed");
                         });

} // namespace
