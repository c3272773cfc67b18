/*
 * Checks the adapter that stands between the mouse page and the rest of the program, for button
 * identification and for the list of applications offered as scopes. Identification hooks are set
 * and cleared through one call. The hook tests send one event from the main thread and one from
 * another thread, then run the event loop to receive the second. The monitor, the button demand,
 * the environment and the simulated workspace are shared by the process, so what a test changes
 * there is put back before it ends.
 */
#include "app/MousePageServicesAdapter.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/Platform.h"
#include "platform/sim/SimWorkspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace velmora;

// Button identification hears the monitor's raw presses on the main thread, wherever they come from,
// and only while its hooks are installed.
TEST(MousePageServicesAdapterHooks, RawPressesReachTheHookOnTheMainThreadUntilRemoved) {
    MousePageServicesAdapter adapter;
    std::vector<std::pair<std::int16_t, bool>> heard;
    std::vector<bool> onMainThread;
    IdentificationHooks hooks;
    hooks.button = [&](std::int16_t button, const QString& deviceID, bool isDown) {
        EXPECT_EQ(deviceID, "mouse:1");
        heard.emplace_back(button, isDown);
        onMainThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
    };
    adapter.setIdentificationHooks(hooks);
    EXPECT_TRUE(RawButtonDemand::shared().wantsEveryButton()) << "the button may be one nothing maps";
    // A reference to the monitor's own slot, so the calls below go through what the adapter has
    // placed there.
    auto& sink = MouseEventMonitor::shared().identificationButtonSink;
    ASSERT_TRUE(sink);
    sink(3, QStringLiteral("mouse:1"), true);
    EXPECT_EQ(heard.size(), 1u) << "on the main thread the press arrives at once";
    // The join makes sure that the sink has returned before the count is read. The press must
    // still be missing then, because a call from another thread is only queued until processEvents
    // runs on the main thread.
    std::thread([&] { sink(4, QStringLiteral("mouse:1"), false); }).join();
    EXPECT_EQ(heard.size(), 1u);
    QCoreApplication::processEvents();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], (std::pair<std::int16_t, bool>{4, false}));
    EXPECT_EQ(onMainThread, (std::vector<bool>{true, true}));

    // Empty hooks mean removal. The hook refers to local variables of this test, so it must be out
    // of the shared monitor before they are gone.
    adapter.setIdentificationHooks({});
    EXPECT_FALSE(MouseEventMonitor::shared().identificationButtonSink);
    EXPECT_FALSE(RawButtonDemand::shared().wantsEveryButton());
}

// Pressed diverted controls reach identification's hook on the main thread while it runs; removing the
// hooks takes the listener off the divert readers again.
TEST(MousePageServicesAdapterHooks, DivertedControlsReachTheHookOnTheMainThreadUntilRemoved) {
    // Takes the place of the divert readers' listener: the adapter's second argument stores here
    // whatever it is given. Both variables are declared before the adapter so that they outlive
    // the callback that refers to them.
    decltype(IdentificationHooks::controls) installed;
    int installs = 0;
    MousePageServicesAdapter adapter({}, [&](decltype(IdentificationHooks::controls) listener) {
        installed = std::move(listener);
        ++installs;
    });
    std::vector<std::pair<QString, std::set<std::uint16_t>>> heard;
    std::vector<bool> onMainThread;
    IdentificationHooks hooks;
    hooks.controls = [&](const QString& deviceID, const std::set<std::uint16_t>& controlIDs) {
        heard.emplace_back(deviceID, controlIDs);
        onMainThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
    };
    adapter.setIdentificationHooks(hooks);
    ASSERT_TRUE(installed);
    installed(QStringLiteral("mouse:1"), {0x00C3});
    std::thread([&] { installed(QStringLiteral("mouse:1"), {0x0053, 0x00C4}); }).join();
    // Only the call made on the main thread has arrived. The other waits for the event loop and
    // must then bring both of its control IDs in one call.
    EXPECT_EQ(heard.size(), 1u);
    QCoreApplication::processEvents();
    const std::vector<std::pair<QString, std::set<std::uint16_t>>> expected = {
        {QStringLiteral("mouse:1"), {0x00C3}}, {QStringLiteral("mouse:1"), {0x0053, 0x00C4}}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(onMainThread, (std::vector<bool>{true, true}));

    adapter.setIdentificationHooks({});
    // One install for the listener and one for the empty function that removes it; creating the
    // adapter and delivering events add none.
    EXPECT_EQ(installs, 2);
    EXPECT_FALSE(installed);
}

// The scope switcher offers what the Input Sources page offers: the running applications, then the
// installed ones, by name; not just the frontmost one, which is this program while its menu is open.
TEST(MousePageServicesAdapterScopes, RunningThenInstalledApplicationsAreOffered) {
    QTemporaryDir home;
    QDir(home.path()).mkpath("applications");
    auto write = [&](const QString& file, const QByteArray& text) {
        QFile entry(home.path() + "/applications/" + file);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nExec=run\n" + text);
    };
    write("org.example.Editor.desktop", "Name=Text Editor\n");
    write("org.example.Mail.desktop", "Name=Mail\n");
    // Whether a variable was set is kept apart from its value, because one that was not set must
    // be unset again and not left empty.
    const bool hadHome = qEnvironmentVariableIsSet("XDG_DATA_HOME"),
               hadDirs = qEnvironmentVariableIsSet("XDG_DATA_DIRS");
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME"), oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    // Names a directory that does not exist, so that applications installed on the machine stay
    // out of the list. An unset or empty variable would bring back the default directories of the
    // XDG standard.
    qputenv("XDG_DATA_DIRS", (home.path() + "/none").toUtf8());
    auto& workspace = dynamic_cast<SimWorkspace&>(*Platform::current().workspace);
    // XTerm is given first but expected second, as the running applications are sorted by name. It
    // has no desktop file, so its identifier also serves as its name. The editor is both running
    // and installed and must not take a second place before Mail.
    workspace.running = {"XTerm", "org.example.Editor"};

    MousePageServicesAdapter adapter;
    const auto offered = adapter.scopeApplications();
    // The workspace and the environment are put back before the result is checked, so a failed
    // expectation cannot leave them changed for later tests.
    workspace.running.clear();
    hadHome ? qputenv("XDG_DATA_HOME", oldHome) : qunsetenv("XDG_DATA_HOME");
    hadDirs ? qputenv("XDG_DATA_DIRS", oldDirs) : qunsetenv("XDG_DATA_DIRS");
    std::vector<std::pair<QString, QString>> front;
    // Takes at most three entries. A shorter list then fails in the comparison and is not read
    // past its end, and what follows the third entry is left open.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, offered.size()); ++i)
        front.emplace_back(offered[i].bundleID, offered[i].name);
    EXPECT_EQ(front,
              (std::vector<std::pair<QString, QString>>{
                  {"org.example.Editor", "Text Editor"}, {"XTerm", "XTerm"}, {"org.example.Mail", "Mail"}}));
}
