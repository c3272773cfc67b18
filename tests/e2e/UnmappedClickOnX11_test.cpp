#include <QDir>
#include <QFile>

#include <map>

#include "MappedMouseOnX11.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Times each thread of a process went to sleep and was woken again, by thread name (the main thread
// is "main"); threads of one name are added up.
std::map<QString, long long> wakeupsByThread(qint64 pid) {
    std::map<QString, long long> out;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly)) continue;
        const QString name = task == QString::number(pid) ? QStringLiteral("main")
                                                          : QString::fromUtf8(comm.readAll()).trimmed();
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                out[name] += line.mid(int(sizeof("voluntary_ctxt_switches:")) - 1).trimmed().toLongLong();
    }
    return out;
}

// The program binary on its X11 display connection (as on a desktop) with one click mapped on a side
// button of a mouse it knows (the X server's XTest pointer dressed as one), started as at login.
class UnmappedClickOnX11 : public MappedMouseOnX11 {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(storeMapping(clickTrigger(3)));
        program.setQtPlatform(QStringLiteral("xcb"));
        program.setArguments({QStringLiteral("--login-item")});
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 8)) << "the side button was never grabbed";
    }

    // Waits until the main thread has slept through a whole period (the start's work is done).
    bool waitForQuietMainThread() {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            const long long before = wakeupsByThread(program.processId())["main"];
            settle(*client, 300ms);
            if (wakeupsByThread(program.processId())["main"] - before <= 2) return true;
        }
        return false;
    }
};

// A click of a button nothing maps wakes neither the main thread nor Qt's reader of the display (before,
// each woke both twice per click: the tap's raw press and release, and Qt's keyboard state); the mapped
// side button still runs its mapping. The button tap's own thread still reads every button.
TEST_F(UnmappedClickOnX11, WakesNeitherTheMainThreadNorQtsReaderWhileTheMappedButtonStillWorks) {
    Display* display = client->display();
    ASSERT_TRUE(waitForQuietMainThread()) << "the main thread never came to rest";
    constexpr int clicks = 40;
    const auto before = wakeupsByThread(program.processId());
    for (int i = 0; i < clicks; ++i) {
        XTestFakeButtonEvent(display, 2, True, CurrentTime);
        XTestFakeButtonEvent(display, 2, False, CurrentTime);
        XSync(display, False);
        ASSERT_TRUE(waitUntil(
            [&] {
                client->drain(0ms);
                return countButton(*client, ButtonRelease, 2) > i;
            },
            5000ms))
            << "middle click " << i << " never reached the window";
    }
    auto after = wakeupsByThread(program.processId());
    EXPECT_EQ(countButton(*client, ButtonPress, 2), clicks);
    for (const char* thread : {"main", "QXcbEventQueue"}) {
        ASSERT_TRUE(after.contains(thread)) << thread;
        EXPECT_LE(after[thread] - before.at(thread), clicks / 4)
            << thread << " woke for the clicks of a button nothing maps";
    }

    XTestFakeButtonEvent(display, 8, True, CurrentTime);
    XTestFakeButtonEvent(display, 8, False, CurrentTime);
    XSync(display, False);
    EXPECT_TRUE(waitForSuperC(*client, 5000ms)) << "the mapped side button's click never ran its mapping";
    EXPECT_EQ(countButton(*client, ButtonPress, 8), 0) << "the mapped click reached the window";
}

} // namespace
