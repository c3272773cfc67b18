/*
 * Checks input-source switching by XKB groups, with no input method daemon involved. The fixture
 * gives a private X server a two-group keymap and opens a client that makes application windows,
 * announces their activation and reads the server's current group. One test follows the group
 * through a rule and back to the default; the other turns automatic switching off and expects no
 * move. Rules and settings are written before the program starts, and windows are activated only
 * after its log shows it has loaded.
 */
#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QJsonObject>
#include <QProcess>

#include "E2eSupport.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The program binary on a private X server whose keymap has two groups, with an input-source rule for
// one application: the desktop's activation notices alone move the group.
class InputSourcesRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        // Group numbers follow this list: us is group 0 and de is group 1, the numbers the tests
        // compare with.
        setKeyboardLayouts(QStringLiteral("us,de"));
        // The helper's fatal failure returns only from the helper, so SetUp has to stop here by
        // itself.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    void storeRule(const QString& bundleID, const QString& sourceID) {
        storeAppInputRule(program.storePath(), bundleID, sourceID);
    }

    // The qualified name is needed: inside the class, the unqualified one finds this method and
    // hides the function that takes a display.
    int serverGroup() const { return velmora::testing::serverGroup(client->display()); }
    Window window(const char* gtkApplicationID) const {
        return applicationWindow(client->display(), gtkApplicationID);
    }
    void activate(Window w) const { activateWindow(client->display(), w); }

    PrivateXServer xvfb;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
};

TEST_F(InputSourcesRun, ActivatingAnApplicationWithARuleSwitchesTheGroupAndAnotherRestoresTheDefault) {
    storeRule("org.example.Writer", "xkb:de");
    const Window writer = window("org.example.Writer");
    const Window other = window("org.example.Terminal");

    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Input sources: XKB groups of the X display"));
    ASSERT_TRUE(program.waitForLog("CoreData store load outcome=loaded"));
    // Loaded after the runtime started; the default source was seeded with the current one before.
    ASSERT_TRUE(program.waitForLog("Loaded 0 keyboard mappings"));
    // Makes sure the start is from us; if de were already current, the first wait below would pass
    // without any switch.
    ASSERT_EQ(serverGroup(), 0);

    activate(writer);
    EXPECT_TRUE(waitUntil([&] { return serverGroup() == 1; }, std::chrono::milliseconds(5000)))
        << "the rule's source was not selected";
    // This application has no rule, so the group should return from 1 to the default 0.
    activate(other);
    EXPECT_TRUE(waitUntil([&] { return serverGroup() == 0; }, std::chrono::milliseconds(5000)))
        << "the default source was not restored";
    // A second activation shows that the rule still applies after the default was restored.
    activate(writer);
    EXPECT_TRUE(waitUntil([&] { return serverGroup() == 1; }, std::chrono::milliseconds(5000)));
}

TEST_F(InputSourcesRun, WithAutomaticSwitchingOffTheGroupStays) {
    // Written before the start, so the program runs with the setting from the beginning.
    program.writeDefaults(QJsonObject{{"automaticInputSourceSwitching", false}});
    storeRule("org.example.Writer", "xkb:de");
    const Window writer = window("org.example.Writer");

    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Input sources: XKB groups of the X display"));
    ASSERT_TRUE(program.waitForLog("Loaded 0 keyboard mappings"));
    activate(writer);
    // A switch that must not happen cannot be awaited, so the test allows 800 ms for one and then
    // expects group 0; a switch to de would show as 1.
    settle(*client, std::chrono::milliseconds(800));
    EXPECT_EQ(serverGroup(), 0);
}

} // namespace
