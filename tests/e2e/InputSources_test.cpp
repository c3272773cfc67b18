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
        QProcess setxkbmap;
        setxkbmap.start("setxkbmap", {"-layout", "us,de"});
        if (!setxkbmap.waitForStarted(5000)) FAIL() << "needs setxkbmap (x11-xkb-utils)";
        ASSERT_TRUE(setxkbmap.waitForFinished(10000));
        ASSERT_EQ(setxkbmap.exitCode(), 0) << setxkbmap.readAllStandardError().toStdString();
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    void storeRule(const QString& bundleID, const QString& sourceID) {
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        AppInputMapping rule;
        rule.bundleID = bundleID;
        rule.sourceID = sourceID;
        persistence.viewContext().insert(rule);
        persistence.viewContext().save();
    }

    int serverGroup() const {
        XkbStateRec state{};
        XkbGetState(client->display(), XkbUseCoreKbd, &state);
        return state.group;
    }

    Window window(const char* gtkApplicationID) const {
        Display* d = client->display();
        const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 50, 50, 0, 0, 0);
        XChangeProperty(d, w, XInternAtom(d, "_GTK_APPLICATION_ID", False),
                        XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(gtkApplicationID),
                        int(qstrlen(gtkApplicationID)));
        return w;
    }

    // What a window manager does when the user switches windows.
    void activate(Window w) const {
        Display* d = client->display();
        unsigned long value = w;
        XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
        XSync(d, False);
    }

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
    ASSERT_EQ(serverGroup(), 0);

    activate(writer);
    EXPECT_TRUE(waitUntil([&] { return serverGroup() == 1; }, std::chrono::milliseconds(5000)))
        << "the rule's source was not selected";
    activate(other);
    EXPECT_TRUE(waitUntil([&] { return serverGroup() == 0; }, std::chrono::milliseconds(5000)))
        << "the default source was not restored";
    activate(writer);
    EXPECT_TRUE(waitUntil([&] { return serverGroup() == 1; }, std::chrono::milliseconds(5000)));
}

TEST_F(InputSourcesRun, WithAutomaticSwitchingOffTheGroupStays) {
    program.writeDefaults(QJsonObject{{"automaticInputSourceSwitching", false}});
    storeRule("org.example.Writer", "xkb:de");
    const Window writer = window("org.example.Writer");

    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog("Input sources: XKB groups of the X display"));
    ASSERT_TRUE(program.waitForLog("Loaded 0 keyboard mappings"));
    activate(writer);
    settle(*client, std::chrono::milliseconds(800));
    EXPECT_EQ(serverGroup(), 0);
}

} // namespace
