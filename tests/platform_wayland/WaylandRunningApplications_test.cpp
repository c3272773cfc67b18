#include "platform/linux/GnomeShellFocusSource.h"
#include "platform/linux/KWinScriptSource.h"
#include "platform/linux/WaylandWorkspace.h"
#include "platform/linux/WlrForeignToplevelSource.h"

#include "platform_wayland/Eventually.h"
#include "platform_wayland/HeadlessDesktop.h"

#include <QDBusConnection>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString firstId = QStringLiteral("app.velmora.TestOne");
const QString secondId = QStringLiteral("app.velmora.TestTwo");

struct SessionKind {
    const char* name;
    HeadlessDesktop::Kind kind;
};

void PrintTo(const SessionKind& desktop, std::ostream* out) {
    *out << desktop.name;
}

std::vector<QString> inOrder(std::vector<QString> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The Running list of a real desktop session with secondId real clients: every application with a window,
// not just the one in front, followed as windows come and go.
class WaylandRunningApplications : public ::testing::TestWithParam<SessionKind> {
protected:
    void TearDown() override {
        if (HasFailure() && workspace) {
            std::cerr << "the list said:";
            if (const auto windows = workspace->source()->windowAppIds())
                for (const QString& id : *windows)
                    std::cerr << " '" << id.toStdString() << "'";
            else
                std::cerr << " nothing";
            std::cerr << std::endl;
        }
        if (HasFailure() && desktop)
            std::cerr << "the compositor said:\n" << desktop->compositorLog().toStdString() << std::endl;
        workspace.reset();
        QDBusConnection::disconnectFromBus(busName);
    }

    // The source the program takes on this desktop, once it works.
    std::unique_ptr<FrontmostWindowSource> source() {
        if (GetParam().kind == HeadlessDesktop::Kind::sway)
            return WlrForeignToplevelSource::connect(desktop->waylandSocket().toLocal8Bit());
        const QDBusConnection bus = QDBusConnection::connectToBus(desktop->busAddress(), busName);
        if (!desktop->handOver(scripts.path())) return nullptr;
        std::unique_ptr<FrontmostWindowSource> made;
        // KWin takes its name on the bus a little before its scripting service answers; the Shell
        // enables its extensions after it took its own.
        const bool working = QTest::qWaitFor(
            [&] {
                made.reset();
                if (GetParam().kind == HeadlessDesktop::Kind::kwin)
                    made = std::make_unique<KWinScriptSource>(bus, scripts.path());
                else
                    made = std::make_unique<GnomeShellFocusSource>(bus);
                return made->state() == FrontmostWindowSource::State::working;
            },
            30000);
        return working ? std::move(made) : nullptr;
    }

    const QString busName = QStringLiteral("running-applications");
    QTemporaryDir scripts; // where KWin, as the session's user, reads the script
    std::unique_ptr<HeadlessDesktop> desktop;
    std::unique_ptr<WaylandWorkspace> workspace;
};

TEST_P(WaylandRunningApplications, EveryWindowsApplicationIsListedAndFollowedWhileObserved) {
    desktop = std::make_unique<HeadlessDesktop>(GetParam().kind);
    ASSERT_TRUE(desktop->ok()) << desktop->problem().toStdString();
    auto found = source();
    ASSERT_TRUE(found) << "the desktop's window source did not start";
    workspace = std::make_unique<WaylandWorkspace>(std::move(found), DesktopEntryIndex(QStringList{}));
    EVENTUALLY(workspace->runningApplicationIDs().empty());

    // Each notice sees a list other than the one before (the desktop's order may change alone).
    std::vector<std::vector<QString>> seen;
    const int observation =
        workspace->observeRunningApplications([&] { seen.push_back(workspace->runningApplicationIDs()); });
    ASSERT_NE(observation, 0) << "the desktop's windows are not followed";

    QProcess& first = desktop->startClient(firstId);
    EVENTUALLY(workspace->runningApplicationIDs() == std::vector<QString>{firstId});
    QProcess& second = desktop->startClient(secondId);
    EVENTUALLY(inOrder(workspace->runningApplicationIDs()) == (std::vector<QString>{firstId, secondId}));
    // Two windows of one application: it is listed once.
    QProcess& third = desktop->startClient(firstId);
    EVENTUALLY(desktop->focus(firstId) && workspace->frontmostBundleID() == firstId);
    EXPECT_EQ(inOrder(workspace->runningApplicationIDs()), (std::vector<QString>{firstId, secondId}));

    second.terminate();
    ASSERT_TRUE(second.waitForFinished(10000));
    EVENTUALLY(workspace->runningApplicationIDs() == std::vector<QString>{firstId});
    ASSERT_FALSE(seen.empty()) << "no notice while windows came and went";
    EXPECT_EQ(seen.back(), std::vector<QString>{firstId});
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_NE(seen[i], seen[i - 1]) << "a notice without a change, at " << i;
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const auto& list) {
        return inOrder(list) == std::vector<QString>{firstId, secondId};
    })) << "the list with both applications was never told";

    // No longer observed: the windows that go are not told, but the list still says so.
    workspace->stopObservingRunningApplications(observation);
    const std::size_t told = seen.size();
    for (QProcess* client : {&first, &third}) {
        client->terminate();
        ASSERT_TRUE(client->waitForFinished(10000));
    }
    EVENTUALLY(workspace->runningApplicationIDs().empty());
    EXPECT_EQ(seen.size(), told) << "told after the observation stopped";
}

INSTANTIATE_TEST_SUITE_P(Desktops, WaylandRunningApplications,
                         ::testing::Values(SessionKind{"Sway", HeadlessDesktop::Kind::sway},
                                           SessionKind{"KWin", HeadlessDesktop::Kind::kwin},
                                           SessionKind{"GnomeShell", HeadlessDesktop::Kind::gnomeShell}),
                         [](const ::testing::TestParamInfo<SessionKind>& desktop) {
                             return std::string(desktop.param.name);
                         });

} // namespace
