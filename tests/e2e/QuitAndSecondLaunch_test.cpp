#include "support/VelmoraProcess.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <atomic>
#include <thread>

#include "E2eSupport.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Whether a window titled `title` is mapped anywhere on the screen.
bool windowTitledIsMapped(Display* display, const char* title) {
    return countMappedWindows(display, [&](Window w) {
               char* name = nullptr;
               bool same = false;
               // XFetchName allocates the name, so it is freed here; a window without a name
               // leaves `same` false.
               if (XFetchName(display, w, &name) && name) {
                   same = qstrcmp(name, title) == 0;
                   XFree(name);
               }
               return same;
           }) > 0;
}

// The first-run window turns its close button into a dismissal; the program's quit must not ask it.
TEST(Quit, SigtermWithTheFirstRunWindowOpenEndsTheProgramCleanly) {
    PrivateXServer xvfb;
    ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
    X11TestClient client;
    ASSERT_TRUE(client.ok());
    VelmoraProcess program;
    // The window is looked up on the X server, so the program has to draw through xcb. No defaults
    // are written, so onboarding is not marked as done.
    program.setQtPlatform(QStringLiteral("xcb"));
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Velmora ready"))) << program.log().toStdString();
    ASSERT_TRUE(waitUntil([&] { return windowTitledIsMapped(client.display(), "Velmora Setup"); }, 15000ms))
        << "the first-run window did not open; log:\n"
        << program.log().toStdString();

    program.stop(); // fails the test unless SIGTERM ends it with status 0
    EXPECT_TRUE(program.log().contains(QStringLiteral("Velmora quitting"))) << program.log().toStdString();
}

// Holds the program's lock and socket as a running instance at its connection cap does: each
// connection is accepted and dropped unanswered. Serves on a thread of its own while the test waits.
class RefusingInstance {
public:
    explicit RefusingInstance(const QString& runtimeFolder)
        : lock_(runtimeFolder + QStringLiteral("/velmora.lock")) {
        // A zero timeout makes a lock held elsewhere show up at once as a failed ok() instead of a
        // wait.
        locked_ = lock_.tryLock(0);
        const QString socketPath = runtimeFolder + QStringLiteral("/velmora.sock");
        thread_ = std::thread([this, socketPath] {
            // The server is created in the thread that polls it, as Qt socket objects belong to
            // the thread that made them.
            QLocalServer server;
            listening_ = server.listen(socketPath);
            started_ = true;
            while (listening_ && !stopping_) {
                // The 50 ms bound lets the loop look at stopping_ again when nobody connects, so
                // the destructor's join soon returns.
                if (!server.waitForNewConnection(50)) continue;
                while (QLocalSocket* socket = server.nextPendingConnection()) {
                    socket->abort();
                    delete socket;
                    ++refused_;
                }
            }
        });
        // Waits for the result of listen(), not for its success: started_ is set after listening_,
        // so ok() never reads it too early.
        while (!started_)
            std::this_thread::yield();
    }
    ~RefusingInstance() {
        stopping_ = true;
        thread_.join();
    }
    bool ok() const { return locked_ && listening_; }
    int refused() const { return refused_; }

private:
    QLockFile lock_;
    bool locked_ = false;
    std::atomic<bool> listening_ = false;
    std::atomic<bool> started_ = false;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> refused_ = 0;
    std::thread thread_;
};

TEST(SecondLaunch, ALaunchTheRunningInstanceRefusesTriesOnceMoreThenExitsWithAFailure) {
    VelmoraProcess program;
    // Declared after `program`, so it is destroyed first and gives up the lock and socket while
    // the process helper still exists.
    RefusingInstance running(program.runtimePath());
    ASSERT_TRUE(running.ok());

    const auto second = program.launchAgain();
    ASSERT_TRUE(second.finished) << second.output.toStdString();
    EXPECT_EQ(second.exitCode, 1) << second.output.toStdString();
    EXPECT_TRUE(second.output.contains(QStringLiteral("did not take the request to open its settings")))
        << second.output.toStdString();
    EXPECT_FALSE(second.output.contains(QStringLiteral("asked it to open its settings")));
    EXPECT_EQ(running.refused(), 2) << "one request and one retry";
}

TEST(SecondLaunch, ALaunchTheRunningProgramTakesExitsCleanly) {
    VelmoraProcess program;
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Velmora ready"))) << program.log().toStdString();

    const auto second = program.launchAgain();
    ASSERT_TRUE(second.finished) << second.output.toStdString();
    EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
    EXPECT_TRUE(second.output.contains(QStringLiteral("asked it to open its settings")))
        << second.output.toStdString();
}

} // namespace
