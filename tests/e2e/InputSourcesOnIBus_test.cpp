/*
 * Runs the program in a real IBus session and checks that the engine follows the focus between two
 * windows made by the test. The fixture starts IBus with a keyboard engine and a Hangul engine,
 * waits until the first is current, and hands the program the variables of an IBus client. The
 * test stores a rule for one window's application, starts the program and alternates the
 * activation, reading the engine from IBus itself. The keyboard engine has to be current before
 * the program starts, because the test expects it back as the default.
 */
#include "support/IBusSession.h"
#include "support/VelmoraProcess.h"

#include "input_sources/PrivateBus.h"
#include "platform/linux/IBusInputSourceSelector.h"

#include <QDBusConnection>

#include "E2eSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The program binary in an IBus session as Debian 12 makes one: ibus-daemon 1.5.27 with its panel and
// ibus-hangul, the engines set up in IBus's settings, a private X server and session bus.
class InputSourcesOnIBus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << xvfb.problem().toStdString();
        ASSERT_TRUE(bus.ok()) << bus.problem().toStdString();
        ASSERT_TRUE(program.ok());
        // Starts from the test's own environment and redirects the bus, configuration, runtime
        // folder and home, so the session works in the program's folders and not in those of the
        // user running the test.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        environment.insert("XDG_CONFIG_HOME", program.folder() + "/config");
        environment.insert("XDG_RUNTIME_DIR", program.runtimePath());
        environment.insert("HOME", program.folder() + "/home");
        ibus = std::make_unique<IBusSession>(environment, QStringList{"xkb:us::eng", "hangul"});
        ASSERT_TRUE(ibus->ok()) << ibus->problem().toStdString();
        // IBus serves its engines on a bus of its own, so this connects to the address of the IBus
        // session, while the program below is given the session bus.
        watcher = std::make_unique<IBusInputSourceSelector>(
            QDBusConnection::connectToBus(ibus->address(), "test-ibus"));
        // The panel makes the first engine the current one; the program takes that as its default.
        ASSERT_TRUE(waitUntil([&] { return current() == "xkb:us::eng"; }, std::chrono::milliseconds(10000)));
        program.setSessionBus(bus.address());
        const QProcessEnvironment client = ibus->clientEnvironment();
        for (const char* name : {"GTK_IM_MODULE", "QT_IM_MODULE", "XMODIFIERS"})
            program.setEnvironmentVariable(name, client.value(name));
        client_ = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client_->ok());
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
        // Released before its connection's name is removed, since Qt closes the connection only
        // once nothing refers to it.
        watcher.reset();
        QDBusConnection::disconnectFromBus("test-ibus");
    }
    // Empty when no engine is known, which equals none of the expected IDs, so a wait goes on.
    std::optional<QString> current() { return watcher->currentSourceID(); }
    // Destruction runs in reverse: the X client and IBus go before the bus and X server they
    // depend on.
    PrivateXServer xvfb;
    PrivateBus bus;
    VelmoraProcess program;
    std::unique_ptr<IBusSession> ibus;
    std::unique_ptr<IBusInputSourceSelector> watcher;
    std::unique_ptr<X11TestClient> client_;
};

TEST_F(InputSourcesOnIBus, AnApplicationRuleSwitchesTheEngineAtEveryFocusSwitchAndTheDefaultComesBack) {
    storeAppInputRule(program.storePath(), "org.example.Writer", "ibus:hangul");
    ASSERT_FALSE(HasFatalFailure());
    Display* display = client_->display();
    // Both windows belong to the test's own connection; only the application ID tells them apart
    // for the rule.
    const Window writer = applicationWindow(display, "org.example.Writer");
    const Window other = applicationWindow(display, "org.example.Terminal");

    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Input sources: IBus engines over its own bus"));
    ASSERT_TRUE(program.waitForLog("Loaded 0 keyboard mappings"));

    constexpr int switches = 20;
    // Only the Hangul ID carries the "ibus:" prefix; the keyboard engine is reported as plain
    // "xkb:us::eng", so the two checks differ in form.
    const auto rounds = switchFocusRounds(
        switches, [&] { activateWindow(display, writer); }, [&] { activateWindow(display, other); },
        [&] { return current() == "ibus:hangul"; }, [&] { return current() == "xkb:us::eng"; });
    EXPECT_EQ(rounds.followed, switches) << "the rule's engine was not selected every time";
    EXPECT_EQ(rounds.restored, switches) << "the default engine was not restored every time";
    std::cout << "focus switch to the rule's engine: median " << rounds.medianMilliseconds << " ms"
              << std::endl;
}

} // namespace
