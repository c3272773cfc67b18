/*
 * Runs the program beside a real fcitx5 daemon and checks that moving the focus between two xterms
 * moves the current input method with it. The fixture writes Fcitx's configuration, starts the
 * daemon, waits until a selector of its own sees both methods, and opens the terminals. The test
 * then stores a rule, starts the program and alternates the focus, reading the result from Fcitx
 * through that selector rather than from the program. The order matters: the configuration has to
 * exist before the daemon starts, and the keyboard method has to be current before the program
 * does.
 */
#include "support/AccessibleDesktop.h"
#include "support/VelmoraProcess.h"

#include "input_sources/PrivateBus.h"
#include "platform/linux/FcitxInputSourceSelector.h"

#include <QDBusConnection>
#include <QTemporaryDir>

#include "E2eSupport.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Fcitx's own files: one group of US English and Hangul, and the input state shared by every window
// (its "ShareInputState=All"), so a window that gets the focus keeps no method of its own and only the
// program's switch makes Hangul current there.
void writeFcitxConfiguration(const QString& configHome) {
    // QFile does not create missing folders, so without this both opens below would fail in a
    // fresh home.
    QDir().mkpath(configHome + "/fcitx5");
    QFile profile(configHome + "/fcitx5/profile");
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    // The two items are the two sources SetUp waits for; their names return in the IDs the test
    // compares, as "fcitx:keyboard-us" and "fcitx:hangul".
    profile.write("[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=keyboard-us\n\n"
                  "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                  "[Groups/0/Items/1]\nName=hangul\nLayout=\n\n[GroupOrder]\n0=Default\n");
    // Both files are flushed and closed as they go out of scope, so they are complete when the
    // caller starts the daemon.
    QFile config(configHome + "/fcitx5/config");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[Behavior]\nShareInputState=All\n");
}

// The program binary beside Debian 12's fcitx5 daemon (5.0.21, with fcitx5-hangul) on a private X server
// and session bus, with openbox; two xterms talk to Fcitx through XIM, as X programs do.
class InputSourcesOnFcitx : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        ASSERT_TRUE(bus.ok()) << bus.problem().toStdString();
        ASSERT_TRUE(program.ok() && home.isValid());
        for (const char* tool : {"fcitx5", "xterm"})
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is not installed";
        desktop = std::make_unique<AccessibleDesktop>(bus.address(), home.path());
        ASSERT_TRUE(desktop->ok()) << desktop->problem().toStdString();
        writeFcitxConfiguration(home.path() + "/.config");
        // A failed ASSERT in a helper only returns from that helper; this check is what ends SetUp
        // as well.
        ASSERT_FALSE(HasFatalFailure());
        fcitx = desktop->start("fcitx5", {"--disable=wayland,waylandim,kimpanel,notificationitem"});
        // The test's own named connection to the private bus; TearDown drops it by the same name.
        watcher = std::make_unique<FcitxInputSourceSelector>(
            QDBusConnection::connectToBus(bus.address(), "test-fcitx"));
        // The daemon needs time to appear on the bus and load its group. A count of 2 means
        // keyboard-us and hangul are both listed, so the rule's method exists before anything
        // tries to select it.
        ASSERT_TRUE(waitUntil(
            [&] { return watcher->isAvailable() && watcher->keyboardInputSources().size() == 2; }, 20s))
            << "fcitx5 did not list its group: " << fcitx->readAll().toStdString();
        writer = startXterm("org.example.Writer");
        terminal = startXterm("org.example.Terminal");
        ASSERT_FALSE(HasFatalFailure());
        // The session's focus is in the terminal when the program starts: its method is the default.
        activate(terminal.second);
        ASSERT_TRUE(waitUntil([&] { return current() == "fcitx:keyboard-us"; }, 10s));
    }
    void TearDown() override {
        // Stopped before its log is printed, so that the lines of its shutdown are included.
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
        for (auto* process : {writer.first.get(), terminal.first.get(), fcitx.get()})
            AccessibleDesktop::stop(process);
        // The selector goes before the connection's name is removed: Qt keeps a bus connection
        // open as long as some object still refers to it.
        watcher.reset();
        QDBusConnection::disconnectFromBus("test-fcitx");
    }
    // An empty optional is unequal to any ID, so while no source is known the waits built on this
    // simply go on.
    std::optional<QString> current() { return watcher->currentSourceID(); }
    // An xterm using Fcitx through XIM, its window named as a GTK application's.
    std::pair<std::unique_ptr<QProcess>, QString> startXterm(const char* applicationID) {
        QProcessEnvironment environment = desktop->environment();
        // Tells this xterm which XIM server to use; it is set for the child process only.
        environment.insert("XMODIFIERS", "@im=fcitx");
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start("xterm", {"-T", applicationID});
        QString window;
        // Each poll runs a new search, since the window appears some time after the process
        // starts. The anchored pattern keeps out windows that merely contain the ID in their
        // title.
        waitUntil(
            [&] {
                QProcess search;
                search.start("xdotool",
                             {"search", "--onlyvisible", "--name", QString("^") + applicationID + "$"});
                search.waitForFinished(5000);
                // The search prints one decimal window number per line and the first is taken:
                // "4194316\n" becomes "4194316". No match gives an empty string, and the polling
                // goes on.
                window = QString::fromUtf8(search.readAllStandardOutput()).section('\n', 0, 0).trimmed();
                return !window.isEmpty();
            },
            20s);
        EXPECT_FALSE(window.isEmpty()) << "xterm did not show its window";
        if (!window.isEmpty()) {
            Display* display = client->display();
            // Any X client may set a property on another's window, so the test's connection labels
            // the xterm. The format is 8 bits and the length leaves out the terminating zero: 18
            // bytes for "org.example.Writer".
            XChangeProperty(display, window.toULong(), XInternAtom(display, "_GTK_APPLICATION_ID", False),
                            XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(applicationID),
                            int(qstrlen(applicationID)));
            // Waits until the server has handled the request, so the window carries its ID before
            // it is ever activated.
            XSync(display, False);
        }
        return {std::move(process), window};
    }
    void activate(const QString& window) { xdotool({"windowactivate", "--sync", window}); }

    // Members are destroyed in reverse order, so the X server and the bus outlive the processes
    // and connections that use them. The client connects in its initializer, which therefore has
    // to come after the server.
    PrivateXServer xvfb;
    PrivateBus bus;
    QTemporaryDir home;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client = std::make_unique<X11TestClient>();
    std::unique_ptr<AccessibleDesktop> desktop;
    std::unique_ptr<QProcess> fcitx;
    std::unique_ptr<FcitxInputSourceSelector> watcher;
    std::pair<std::unique_ptr<QProcess>, QString> writer, terminal;
};

TEST_F(InputSourcesOnFcitx, AnApplicationRuleSwitchesTheInputMethodAtEveryFocusSwitchAndTheDefaultComesBack) {
    // Stored before the program starts, so the rule is already there when it loads its store.
    storeAppInputRule(program.storePath(), "org.example.Writer", "fcitx:hangul");
    ASSERT_FALSE(HasFatalFailure());
    program.setSessionBus(bus.address());
    program.setEnvironmentVariable("XMODIFIERS", "@im=fcitx");
    program.setEnvironmentVariable("HOME", home.path());
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Input sources: Fcitx 5 over D-Bus"));
    ASSERT_TRUE(program.waitForLog("Loaded 0 keyboard mappings"));

    // Repeated so that a switch that works only sometimes shows up: a single missed round leaves a
    // count below 20 and fails the test.
    constexpr int switches = 20;
    const auto rounds = switchFocusRounds(
        switches, [&] { activate(writer.second); }, [&] { activate(terminal.second); },
        [&] { return current() == "fcitx:hangul"; }, [&] { return current() == "fcitx:keyboard-us"; });
    EXPECT_EQ(rounds.followed, switches) << "Hangul was not selected every time";
    EXPECT_EQ(rounds.restored, switches) << "the default method was not restored every time";
    // The median is printed for information only; no limit is checked.
    std::cout << "focus switch to the rule's method: median " << rounds.medianMilliseconds << " ms"
              << std::endl;
}

} // namespace
