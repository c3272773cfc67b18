#include "platform_wayland/HeadlessDesktop.h"
#include "support/StatusNotifierHost.h"
#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"
#include "core/entities/AppScrollOverride.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <iostream>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

const QString firstApp = QStringLiteral("app.velmora.TestOne");
const QString secondApp = QStringLiteral("app.velmora.TestTwo");

struct Desktop {
    const char* name;
    HeadlessDesktop::Kind kind;
    // How the program names the source it follows the frontmost application through.
    const char* source;
};

void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.name;
}

// The program binary in a real desktop session, started as the session starts it: the same user, the
// session's bus, a native Wayland client, its tray's panel not up yet.
class DesktopSession : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override { clock.start(); }
    void TearDown() override {
        std::cout << GetParam().name << " session: " << clock.elapsed() << " ms" << std::endl;
        if (HasFailure() && desktop)
            std::cerr << "the compositor said:\n" << desktop->compositorLog().toStdString() << std::endl;
    }

    // Smooth scrolling on, but not in the first application: its own rule is chosen while it is in front.
    void prepareProgram() {
        program.writeDefaults(QJsonObject{{QStringLiteral("smoothScroll"), true},
                                          {QStringLiteral("onboardingCompleted"), true}});
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        AppScrollOverride rule;
        rule.id = QUuid::createUuid();
        rule.bundleID = firstApp;
        rule.smoothScroll = false;
        persistence.viewContext().insert(rule);
        persistence.viewContext().save();
    }

    // Puts the application's window in front, as a click on it would, until the program says it follows.
    bool bringToFront(const QString& appId, int times) {
        const QString said = QStringLiteral("wayland_frontmost app=") + appId;
        return QTest::qWaitFor(
            [&] {
                desktop->focus(appId);
                return program.waitForLogTimes(said, times, 1000ms);
            },
            30000);
    }

    QElapsedTimer clock;
    std::unique_ptr<HeadlessDesktop> desktop;
    VelmoraProcess program;
};

// Mesa's software driver, which EGL loads where the session has no GPU, leaves a block behind and is
// unloaded before the leak report, which then cannot name it. Held loaded in the sanitizer build, it is
// named and the suppressions leave it out; the program's own code is checked as before.
void holdMesaDriverLoaded(VelmoraProcess& program) {
#if defined(__SANITIZE_ADDRESS__)
    for (const QFileInfo& folder : QDir(QStringLiteral("/usr/lib")).entryInfoList(QDir::Dirs)) {
        const QString driver = folder.filePath() + QStringLiteral("/dri/swrast_dri.so");
        if (!QFileInfo::exists(driver)) continue;
        program.setEnvironmentVariable(QStringLiteral("LD_PRELOAD"), driver);
        program.setEnvironmentVariable(QStringLiteral("ASAN_OPTIONS"),
                                       qEnvironmentVariable("ASAN_OPTIONS") +
                                           QStringLiteral(":verify_asan_link_order=0"));
        return;
    }
#else
    (void)program;
#endif
}

TEST_P(DesktopSession, TheProgramShowsItsTrayItemFollowsTheFrontmostApplicationAndQuits) {
    desktop = std::make_unique<HeadlessDesktop>(GetParam().kind);
    ASSERT_TRUE(desktop->ok()) << desktop->problem().toStdString();
    prepareProgram();
    ASSERT_TRUE(desktop->handOver(program.folder()));
    ASSERT_TRUE(desktop->handOver(program.runtimePath()));
    program.setLauncher(desktop->asSessionUser());
    program.setSessionBus(desktop->busAddress());
    program.setQtPlatform(QStringLiteral("wayland"));
    program.setEnvironmentVariable(QStringLiteral("WAYLAND_DISPLAY"), desktop->waylandSocket());
    program.setEnvironmentVariable(QStringLiteral("XDG_CURRENT_DESKTOP"),
                                   QString::fromLatin1(desktop->desktopName()));
    program.setEnvironmentVariable(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    program.setEnvironmentVariable(QStringLiteral("LSAN_OPTIONS"),
                                   qEnvironmentVariable("LSAN_OPTIONS") +
                                       QStringLiteral(":suppressions=" VELMORA_QT_WAYLAND_LSAN));
    holdMesaDriverLoaded(program);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Frontmost application on Wayland: ") +
                                   QLatin1String(GetParam().source)))
        << program.log().toStdString();

    // The panel comes after the program, as it often does at login.
    StatusNotifierHost panel(desktop->busAddress());
    ASSERT_TRUE(panel.ok()) << panel.problem().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.registeredItems().isEmpty(); }, 20000))
        << "the program showed no tray item when the panel came:\n"
        << program.log().toStdString();

    desktop->startClient(firstApp);
    ASSERT_TRUE(bringToFront(firstApp, 1)) << program.log().toStdString();
    desktop->startClient(secondApp);
    ASSERT_TRUE(bringToFront(secondApp, 1)) << program.log().toStdString();
    ASSERT_TRUE(bringToFront(firstApp, 2)) << program.log().toStdString();
    EXPECT_TRUE(program.waitForLog(QStringLiteral("app_scroll_rule app=%1 smooth_scroll=off").arg(firstApp)))
        << "the first application's own scrolling rule was not chosen:\n"
        << program.log().toStdString();
    EXPECT_FALSE(program.log().contains(QStringLiteral("app_scroll_rule app=") + secondApp))
        << "a rule was chosen for an application that has none";
    EXPECT_FALSE(program.log().contains(QStringLiteral("wayland_frontmost app=none")))
        << "a switch between two windows passed through no window at all:\n"
        << program.log().toStdString();
    EXPECT_FALSE(program.log().contains(QStringLiteral("frontmost application are unavailable")))
        << "the log says the frontmost application is missing while it is followed";

    const auto quit = panel.menuEntry(QStringLiteral("Quit Velmora"));
    ASSERT_TRUE(quit) << "no Quit entry in the tray menu";
    ASSERT_TRUE(panel.click(*quit));
    EXPECT_TRUE(program.waitForExit()) << "the program did not quit cleanly from its tray menu:\n"
                                       << program.log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopSession,
    ::testing::Values(Desktop{"Sway", HeadlessDesktop::Kind::sway, "wlroots foreign-toplevel"},
                      Desktop{"KWin", HeadlessDesktop::Kind::kwin, "KWin script"},
                      Desktop{"GnomeShell", HeadlessDesktop::Kind::gnomeShell,
                              "Velmora GNOME Shell extension"}),
    [](const ::testing::TestParamInfo<Desktop>& desktop) { return std::string(desktop.param.name); });

// A second launch from GNOME's dash hands the running program the Shell's startup id as
// DESKTOP_STARTUP_ID, and the settings window comes forward, as GNOME Shell itself says which window
// has the keyboard. The id is made as the dash makes it at a click: by the Shell's launch context, at
// the time of the user's input, which comes after the other window took the focus (mutter keeps a
// window back whose launch is older than the latest activity).
TEST(GnomeShellSecondLaunch, TheDashsStartupIdBringsTheSettingsWindowForward) {
    HeadlessDesktop desktop(HeadlessDesktop::Kind::gnomeShell);
    ASSERT_TRUE(desktop.ok()) << desktop.problem().toStdString();
    VelmoraProcess program;
    program.writeDefaults(QJsonObject{{QStringLiteral("onboardingCompleted"), true}});
    program.setArguments({QStringLiteral("--login-item")});
    ASSERT_TRUE(desktop.handOver(program.folder()));
    ASSERT_TRUE(desktop.handOver(program.runtimePath()));
    program.setLauncher(desktop.asSessionUser());
    program.setSessionBus(desktop.busAddress());
    program.setQtPlatform(QStringLiteral("wayland"));
    program.setEnvironmentVariable(QStringLiteral("WAYLAND_DISPLAY"), desktop.waylandSocket());
    program.setEnvironmentVariable(QStringLiteral("XDG_CURRENT_DESKTOP"),
                                   QString::fromLatin1(desktop.desktopName()));
    program.setEnvironmentVariable(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    program.setEnvironmentVariable(QStringLiteral("LSAN_OPTIONS"),
                                   qEnvironmentVariable("LSAN_OPTIONS") +
                                       QStringLiteral(":suppressions=" VELMORA_QT_WAYLAND_LSAN));
    holdMesaDriverLoaded(program);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Velmora ready"))) << program.log().toStdString();
    const QString settings = QStringLiteral("app.velmora.Velmora");
    auto launchAgain = [&](const QString& token) {
        program.setEnvironmentVariable(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString());
        program.setEnvironmentVariable(QStringLiteral("DESKTOP_STARTUP_ID"), token);
        const VelmoraProcess::SecondLaunch again = program.launchAgain();
        EXPECT_TRUE(again.finished && again.exitCode == 0) << again.output.toStdString();
    };
    launchAgain(QString()); // the settings window opens
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return desktop.focus(settings) && desktop.focusedAppId() == settings; }, 20000))
        << "the settings window never reached the Shell:\n"
        << program.log().toStdString();
    desktop.startClient(firstApp);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            desktop.focus(firstApp);
            return desktop.focusedAppId() == firstApp;
        },
        20000))
        << "in front: " << desktop.focusedAppId().toStdString();

    ASSERT_TRUE(desktop.pressKey()); // the user's click on the dash
    const QString startupId = desktop.launchStartupId(settings);
    ASSERT_FALSE(startupId.isEmpty());
    launchAgain(startupId);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.focusedAppId() == settings; }, 20000))
        << "in front: " << desktop.focusedAppId().toStdString() << "\n"
        << program.log().toStdString() << "\nthe Shell said:\n"
        << desktop.compositorLog().toStdString();
    program.stop();
}

} // namespace
