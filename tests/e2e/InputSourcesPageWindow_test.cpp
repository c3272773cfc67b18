#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QRect>

#include "SettingsWindowFixture.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Where a person clicks in the settings window (880x544 at its first opening, a 44 px toolbar above
// the pages), in window coordinates, and the part of the window each click changes.
struct InputSourcesWindowPoints {
    QPoint sidebarInputSources{28, 209}; // the third icon of the sidebar
    QRect contextColumn{60, 50, 210, 300};
    QPoint appRulesCategory{150, 261};
    QRect contentColumn{285, 114, 300, 200};
    QPoint addButton{567, 74};
    QRect inspector{605, 104, 270, 200};
    QPoint applicationField{760, 150};
    QPoint sourceField{740, 205};
    QPoint saveButton{691, 522}; // the footer's buttons sit at its leading end
};

// The program binary on a private X server whose keymap has two groups, its settings window open; an
// application window the desktop lists as running.
class InputSourcesPageWindow : public SettingsWindowFixture {
protected:
    InputSourcesPageWindow() : SettingsWindowFixture(QStringLiteral("input-sources-page-e2e")) {}

    void prepareServer() override { setKeyboardLayouts(QStringLiteral("us,de")); }

    int serverGroup() const { return velmora::testing::serverGroup(client->display()); }
    // A window of the application, listed in the client list a window manager keeps.
    Window applicationWindow(const char* gtkApplicationID) const {
        Display* d = client->display();
        const Window w = velmora::testing::applicationWindow(d, gtkApplicationID);
        unsigned long list = w;
        XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_CLIENT_LIST", False), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&list), 1);
        XSync(d, False);
        return w;
    }
    void activate(Window w) const { activateWindow(client->display(), w); }

    InputSourcesWindowPoints points;
};

TEST_F(InputSourcesPageWindow,
       AnApplicationRuleMadeInTheWindowSwitchesTheGroupWhenThatApplicationIsActivated) {
    const Window writer = applicationWindow("org.example.Writer");
    program.setQtPlatform(QStringLiteral("xcb"));                      // a real window to click in
    program.writeDefaults(QJsonObject{{"onboardingCompleted", true}}); // straight to the settings
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Input sources: XKB groups of the X display"));
    const Window window = waitForSettingsWindow();
    ASSERT_NE(window, 0u) << "the settings window was not shown";
    xdotool({"windowfocus", "--sync", QString::number(window)});

    // Input Sources, App Rules, Add; the running application; German (the second source by name); Save.
    // Each step waits for the window to show its effect; a step that shows none ends the test.
    actAndWaitForChange(window, points.contextColumn, [&] { clickAt(window, points.sidebarInputSources); });
    ASSERT_FALSE(HasFailure());
    actAndWaitForChange(window, points.contentColumn, [&] { clickAt(window, points.appRulesCategory); });
    ASSERT_FALSE(HasFailure());
    actAndWaitForChange(window, points.inspector, [&] { clickAt(window, points.addButton); });
    ASSERT_FALSE(HasFailure());
    actAndWaitForChange(window, points.inspector, [&] {
        clickAt(window, points.applicationField);
        xdotool({"key", "Down", "Return"}); // the first running application
    });
    ASSERT_FALSE(HasFailure());
    actAndWaitForChange(window, points.inspector, [&] {
        clickAt(window, points.sourceField);
        xdotool({"key", "Down", "Down", "Return"});
    });
    ASSERT_FALSE(HasFailure());
    actAndWaitForChange(window, points.inspector, [&] { clickAt(window, points.saveButton); });
    ASSERT_FALSE(HasFailure());

    ASSERT_EQ(serverGroup(), 0);
    activate(writer);
    EXPECT_TRUE(waitUntil([&] { return serverGroup() == 1; }, 5000ms))
        << "the new rule's source was not selected";

    program.stop();
    PersistenceController persistence(program.storePath());
    const auto rules = persistence.viewContext().fetch<AppInputMapping>();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].bundleID, "org.example.Writer");
    EXPECT_EQ(rules[0].sourceID, "xkb:de");
}

} // namespace
