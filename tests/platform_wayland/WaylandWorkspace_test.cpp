/*
 * Drives a WaylandWorkspace through window sources and checks the frontmost application, the
 * running list, the status and the notices it gives in return. Some tests use a scripted source:
 * the workspace owns it while the test keeps a reference, changes it and compares what an observer
 * recorded. Others put the real GNOME Shell and KWin sources on a fake session bus. Desktop
 * entries written to a temporary data folder supply the application ids that window ids are
 * matched to. The last test checks which source is chosen for a desktop's name.
 */
#include "platform/linux/WaylandWorkspace.h"

#include "platform/Platform.h"
#include "platform/linux/GnomeShellFocusSource.h"
#include "platform/linux/KWinScriptSource.h"
#include "platform/sim/SimUserNotifications.h"

#include "platform_desktop/FakeDesktopBus.h"
#include "platform_wayland/Eventually.h"
#include "platform_wayland/ScopedEnvironment.h"
#include "support/LogWatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace velmora;
using namespace velmora::testing;

namespace {

using State = FrontmostWindowSource::State;

// A data folder with a few installed applications, named as their packages name them.
struct InstalledApplications {
    QTemporaryDir data;
    InstalledApplications() {
        // Comes before the writes because QFile creates a file but not the folders above it.
        QDir(data.path()).mkpath(QStringLiteral("applications"));
        write("org.gnome.TextEditor.desktop", "Name=Text Editor\nExec=gnome-text-editor\n");
        // The one entry whose StartupWMClass differs from its file name: a window "google-chrome"
        // is expected to be reported as "Google-chrome", so the tests can tell a looked-up id from
        // one passed straight through.
        write("google-chrome.desktop",
              "Name=Google Chrome\nExec=google-chrome\nStartupWMClass=Google-chrome\n");
        write("org.kde.konsole.desktop", "Name=Konsole\nExec=konsole\n");
    }
    // The group header and Type are put in front here, so a body holds just the remaining keys,
    // each ended by a newline.
    void write(const char* id, const char* body) const {
        QFile file(data.filePath(QStringLiteral("applications/") + QLatin1String(id)));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("[Desktop Entry]\nType=Application\n") + body);
    }
    // Takes the data folder itself, the parent of "applications", not the folder the entries are
    // in.
    DesktopEntryIndex index() const { return DesktopEntryIndex({data.path()}); }
};

// A source the test drives.
class ScriptedSource final : public FrontmostWindowSource {
public:
    QString name() const override { return QStringLiteral("scripted source"); }
    State state() const override { return state_; }
    QString problem() const override { return state_ == State::working ? QString() : QStringLiteral("gone"); }
    std::optional<FrontmostWindow> current() const override { return window_; }
    std::optional<std::vector<QString>> windowAppIds() const override { return windows_; }

    // The window is stored before the notice goes out, so a handler that calls current() from
    // within it reads the new one.
    void show(std::optional<FrontmostWindow> window) {
        window_ = std::move(window);
        notifyChanged();
    }
    // Notifies even when the state is the same as before; the first test relies on this to
    // announce one loss twice.
    void setState(State state) {
        state_ = state;
        notifyChanged();
    }
    // List changes go out through a notice of their own, apart from the one for the window in
    // front and the state.
    void list(std::optional<std::vector<QString>> windows) {
        windows_ = std::move(windows);
        notifyWindowsChanged();
    }
    // A broken source may keep its last window (and list) while it says it is lost.
    std::optional<FrontmostWindow> window_;
    // No value means the source cannot list windows, while an empty vector means that no window is
    // open. The running list falls back to the front application only for the former.
    std::optional<std::vector<QString>> windows_;
    State state_ = State::working;
};

// The notices are compared with no wait after the last change, so they have to arrive within
// show() and setState() themselves.
TEST(WaylandWorkspace, ReportsApplicationsOnlyWhileTheSourceWorks) {
    InstalledApplications installed;
    auto owned = std::make_unique<ScriptedSource>();
    // Taken before the pointer is moved into the workspace: the move hands over ownership and
    // leaves the object where it is.
    ScriptedSource& source = *owned;
    // Set directly, without a notice, since nothing listens yet; the workspace has to find this
    // window by itself.
    source.window_ = FrontmostWindow{"google-chrome", 10};
    LogWatch log;
    WaylandWorkspace workspace(std::move(owned), installed.index());
    std::vector<std::optional<QString>> seen;
    workspace.observeFrontmostChanges([&](const std::optional<QString>& id) { seen.push_back(id); });
    EXPECT_EQ(workspace.frontmostBundleID(), QStringLiteral("Google-chrome"));
    EXPECT_EQ(workspace.frontmostProcessID(), 10);
    EVENTUALLY(log.contains("Frontmost application on Wayland: scripted source")); // named once, at start

    source.show(FrontmostWindow{"org.gnome.TextEditor", 20});
    source.show(FrontmostWindow{"org.gnome.TextEditor", 21}); // another window of the same application
    source.setState(State::lost);
    source.setState(State::lost);
    EXPECT_EQ(workspace.frontmostBundleID(), std::nullopt) << "a lost source's last window was reported";
    // The source still holds process 21 here, so the 0 comes from its state and not from a missing
    // window.
    EXPECT_EQ(workspace.frontmostProcessID(), 0);
    source.setState(State::working);
    // Five changes give three notices: window 20 tells the editor, window 21 has the same id and
    // tells nothing, the first loss tells nullopt, the second nothing, and the recovery tells the
    // editor again from the window the source kept. Chrome, in front before the observation began,
    // is not told.
    EXPECT_EQ(seen, (std::vector<std::optional<QString>>{QStringLiteral("org.gnome.TextEditor"), std::nullopt,
                                                         QStringLiteral("org.gnome.TextEditor")}));
    EXPECT_EQ(log.matching("was lost").size(), 1) << "the loss was not said exactly once";
    ASSERT_TRUE(workspace.frontmostSourceStatus());
    EXPECT_TRUE(workspace.frontmostSourceStatus()->working);
    EXPECT_TRUE(workspace.frontmostSourceStatus()->detail.contains("scripted source"));
}

// The Running list: each window's application once, named as the frontmost one is; the front
// application alone where the source lists no windows; nothing while the source is lost.
TEST(WaylandWorkspace, TheRunningListNamesEachWindowsApplicationOnceWhileTheSourceWorks) {
    InstalledApplications installed;
    auto owned = std::make_unique<ScriptedSource>();
    ScriptedSource& source = *owned;
    source.window_ = FrontmostWindow{"org.kde.konsole", 5};
    WaylandWorkspace workspace(std::move(owned), installed.index());
    std::vector<std::vector<QString>> seen;
    const int observation =
        workspace.observeRunningApplications([&] { seen.push_back(workspace.runningApplicationIDs()); });
    ASSERT_NE(observation, 0);
    // The steps run in order on one source, and each starts from what the one before left behind.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<QString> running;
    };
    const std::vector<QString> both{"Google-chrome", "org.kde.konsole"};
    // After the loss the source still has its list, so working again is enough to bring both back.
    // In the last step konsole is still the front window, yet an empty list has to win over it.
    const Step steps[] = {
        {"no list yet: the front application", [] {}, {"org.kde.konsole"}},
        {"two windows of one application, an unnamed one",
         [&] {
             // Four entries become two: the empty id is dropped, the second "google-chrome" is
             // merged with the first, and that id is reported as "Google-chrome".
             source.list(std::vector<QString>{"google-chrome", "", "org.kde.konsole", "google-chrome"});
         },
         both},
        {"the same list again", [&] { source.list(source.windows_); }, both},
        {"the source is lost", [&] { source.setState(State::lost); }, {}},
        {"it works again", [&] { source.setState(State::working); }, both},
        {"the last window closed", [&] { source.list(std::vector<QString>{}); }, {}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(workspace.runningApplicationIDs(), step.running) << step.what;
    }
    // Six steps, four notices: the first step changes nothing and the repeated list is no change,
    // which leaves the list, the loss, the recovery and the closing.
    EXPECT_EQ(seen, (std::vector<std::vector<QString>>{both, {}, both, {}}))
        << "not told exactly once per change";
    workspace.stopObservingRunningApplications(observation);
    // This does change the list, from empty to one application, so an observer still registered
    // would have been told a fifth time.
    source.list(std::vector<QString>{"org.kde.konsole"});
    EXPECT_EQ(seen.size(), 4u) << "told after the observation stopped";
}

TEST(WaylandWorkspace, WithoutASourceNothingIsFrontmostAndTheStatusSaysSo) {
    LogWatch log;
    // A null source is a valid argument: queries answer with nothing, and the status is still
    // present, with working false.
    WaylandWorkspace workspace(nullptr, DesktopEntryIndex(QStringList{}));
    EXPECT_EQ(workspace.frontmostBundleID(), std::nullopt);
    ASSERT_TRUE(workspace.frontmostSourceStatus());
    EXPECT_FALSE(workspace.frontmostSourceStatus()->working);
    EXPECT_TRUE(workspace.frontmostSourceStatus()->detail.contains("global ones"));
    EXPECT_TRUE(workspace.runningApplicationIDs().empty());
    EXPECT_EQ(workspace.observeRunningApplications([] {}), 0) << "an observation nothing will tell";
    EVENTUALLY(log.contains("offers no frontmost-application source"));
}

// The GNOME extension is the user's to turn on: while it is off the desktop says how, once a run. KWin's
// script needs nothing from the user, so it says nothing.
TEST(WaylandWorkspace, AnExtensionThatIsOffTellsTheUserOnceHowToTurnItOn) {
    // No service names are given, so neither the extension nor KWin is there to answer.
    FakeDesktopSession session({});
    ASSERT_TRUE(session.ok());
    auto& notifications = dynamic_cast<SimUserNotifications&>(*Platform::current().userNotifications);
    // The platform's notifications are shared by the whole process, so what was posted earlier
    // must not be counted here.
    notifications.posted.clear();
    {
        WaylandWorkspace gnome(std::make_unique<GnomeShellFocusSource>(session.app),
                               DesktopEntryIndex(QStringList{}));
        EVENTUALLY(notifications.posted.size() == 1);
        EXPECT_TRUE(notifications.posted[0].body.contains(QStringLiteral("Extensions")))
            << notifications.posted[0].body.toStdString();
        gnome.source()->setChangeHandler({}); // (a change of the source would say it again only as a log)
    }
    notifications.posted.clear();
    LogWatch log;
    WaylandWorkspace kwin(std::make_unique<KWinScriptSource>(session.app), DesktopEntryIndex(QStringList{}));
    // Waits until the KWin source is known to be unavailable; only then does an empty list of
    // notifications prove anything.
    EVENTUALLY(log.contains("KWin script is not available"));
    EXPECT_TRUE(notifications.posted.empty()) << "a source the user cannot turn on asked the user";
}

// The session bus connected again after a loss: a source on the session bus is made again on the new
// connection and followed from there (the old one is let go), one that is not is kept.
TEST(WaylandWorkspace, ASourceOnTheSessionBusIsFollowedOnTheConnectionThatCameBack) {
    FakeDesktopSession session({QLatin1String(GnomeShellFocusSource::serviceName)});
    ASSERT_TRUE(session.ok());
    const QString focusInterface = QLatin1String(GnomeShellFocusSource::interfaceName);
    // Set before the source is made, because the frontmost application is asserted below without a
    // wait. The reply holds the application id and then the process id.
    session.fake->on(focusInterface + ".Get", [](const QDBusMessage& call, const auto&) {
        return call.createReply(
            QVariantList{QStringLiteral("org.gnome.TextEditor"), QVariant::fromValue(12u)});
    });
    InstalledApplications installed;
    WaylandWorkspace workspace(std::make_unique<GnomeShellFocusSource>(session.app), installed.index());
    ASSERT_EQ(workspace.frontmostBundleID(), QStringLiteral("org.gnome.TextEditor"));
    std::vector<std::optional<QString>> seen;
    workspace.observeFrontmostChanges([&](const std::optional<QString>& id) { seen.push_back(id); });

    LogWatch log;
    workspace.useSessionBus(session.bus.connect(QStringLiteral("app-again")));
    // Checked without a wait: the source has to be made again before useSessionBus() returns.
    EXPECT_TRUE(log.contains("GNOME Shell extension is followed again on the session bus"));
    ASSERT_NE(workspace.source(), nullptr);
    EXPECT_EQ(workspace.source()->state(), State::working);
    EXPECT_GE(session.fake->calls(QStringLiteral("Get")).size(), 2u) << "not asked again on the new bus";

    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(GnomeShellFocusSource::objectPath),
                                                     focusInterface, QStringLiteral("Changed"));
    signal.setArguments({QStringLiteral("org.kde.konsole"), QVariant::fromValue(30u)});
    // QDBusConnection with only a name looks up the connection already open under it and does not
    // make a new one.
    QDBusConnection(QStringLiteral("desktop")).send(signal);
    EVENTUALLY(workspace.frontmostBundleID() == QStringLiteral("org.kde.konsole"));
    EXPECT_EQ(workspace.frontmostProcessID(), 30);
    // One notice in all: the new source first reports the same editor as the old one, which is no
    // change.
    EXPECT_EQ(seen, (std::vector<std::optional<QString>>{QStringLiteral("org.kde.konsole")}));

    // A source of the compositor's own (not on the session bus) stays as it is.
    auto owned = std::make_unique<ScriptedSource>();
    ScriptedSource* scripted = owned.get();
    WaylandWorkspace compositor(std::move(owned), installed.index());
    compositor.useSessionBus(session.bus.connect(QStringLiteral("app-again-2")));
    // Compares addresses, since a source made again could have the same name and state.
    EXPECT_EQ(compositor.source(), scripted);
}

// Where the compositor offers no toplevel list, the desktop named in XDG_CURRENT_DESKTOP decides.
TEST(WaylandFrontmostSourceChoice, FollowsTheDesktopWhereNoToplevelListIsOffered) {
    FakeDesktopSession session({});
    ASSERT_TRUE(session.ok());
    // No socket exists at this path, so no compositor on the machine running the test can offer a
    // toplevel list and decide the choice.
    ScopedEnvironment environment({{"WAYLAND_DISPLAY", "/nonexistent/wayland-0"}});
    struct Case {
        const char* desktop;
        std::optional<QString> source;
    };
    // The variable may hold several names parted by colons, and case does not matter:
    // "ubuntu:GNOME" and "gnome" lead to the same source. An unlisted desktop and an empty name
    // give none.
    const Case cases[] = {
        {"KDE", QStringLiteral("KWin script")},
        {"ubuntu:GNOME", QStringLiteral("Velmora GNOME Shell extension")},
        {"gnome", QStringLiteral("Velmora GNOME Shell extension")},
        {"XFCE", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        ScopedEnvironment desktop({{"XDG_CURRENT_DESKTOP", c.desktop}});
        const auto source = chooseWaylandFrontmostSource(session.app);
        EXPECT_EQ(source ? std::optional(source->name()) : std::nullopt, c.source) << c.desktop;
    }
}

} // namespace
