#include "support/VelmoraProcess.h"

#include "actions/AppGestureOverrideStore.h"
#include "app/AppDelegate.h"
#include "core/ApplicationChoices.h"
#include "core/PersistenceController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "E2eSupport.h"
#include "support/X11DeviceProperties.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// An installed application whose windows carry another name than its desktop-file id, as xterm's
// "debian-xterm" entry names its windows "XTerm".
const char* const writerEntry = "org.example.Writer.desktop";
const char* const writerClass = "WriterWindow";

// The program binary on a private X server with a session bus of its own, started at login, with the
// application installed in its data folder. The test does the window manager's part (it names the
// active window). Rules are keyed by what the settings' application chooser gives for the entry.
class ApplicationIdentityRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        if (!hasXdotool()) FAIL() << "needs xdotool to press keys and buttons";
        ASSERT_TRUE(program.ok());
        bus.setProcessChannelMode(QProcess::SeparateChannels);
        bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(bus.waitForReadyRead(10'000)) << "no session bus";
        program.setSessionBus(QString::fromUtf8(bus.readLine()).trimmed());
        program.setQtPlatform(QStringLiteral("xcb"));
        program.setArguments({QString::fromLatin1(AppDelegate::loginItemArgument)});
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        const QString applications = dataHome() + QStringLiteral("/applications");
        ASSERT_TRUE(QDir().mkpath(applications));
        QFile entry(applications + QLatin1Char('/') + QLatin1String(writerEntry));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(
            QByteArray("[Desktop Entry]\nType=Application\nName=Writer\nExec=writer\nStartupWMClass=") +
            writerClass + "\n");
    }
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
        bus.terminate();
        bus.waitForFinished(5000);
    }

    // $XDG_DATA_HOME of the program: its store is velmora/Velmora.sqlite there.
    QString dataHome() const {
        return QFileInfo(QFileInfo(program.storePath()).absolutePath()).absolutePath();
    }
    // The id the chooser keys a rule by when the user picks the installed Writer.
    QString chosenWriterID() const {
        const ApplicationIdentity identity(DesktopEntryIndex({dataHome()}), {});
        for (const ApplicationChoice& choice : applicationChoices({}, identity))
            if (choice.entryPath.endsWith(QLatin1String(writerEntry))) return choice.bundleID;
        ADD_FAILURE() << "the chooser does not offer the installed Writer";
        return {};
    }
    // A window as the application shows it: only its WM_CLASS names it.
    void nameWindow(Window w, const char* instance, const char* className) const {
        QByteArray name(instance), klass(className);
        XClassHint hint{name.data(), klass.data()};
        XSetClassHint(client->display(), w, &hint);
        XSync(client->display(), False);
    }
    void start() {
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("CoreData store load outcome=loaded"));
        ASSERT_TRUE(program.waitForLog("Velmora ready"));
    }

    PrivateXServer xvfb;
    QProcess bus;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
};

// The Mouse page's scope: a middle click mapped globally passes through to the Writer only.
TEST_F(ApplicationIdentityRun, AMouseScopeChosenFromTheInstalledEntryAppliesToItsWindows) {
    const QString writer = chosenWriterID();
    EXPECT_NE(writer, QStringLiteral("org.example.Writer")) << "the entry's id is not what X11 reports";
    ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";
    {
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        ActionMapping row = shortcutMapping("mouse", clickTrigger(2));
        row.deviceID = QStringLiteral("4660:22136:");
        persistence.viewContext().insert(row);
        persistence.viewContext().save();
        // Keyed as the Mouse page keys it: by the mouse's logical id.
        AppGestureOverrideStore(persistence.viewContext())
            .setPassthrough(QStringLiteral("mouse:4660:22136:virtual core xtest pointer"), writer, 2);
    }
    nameWindow(client->window(), "writer", writerClass);
    const Window other =
        XCreateSimpleWindow(client->display(), DefaultRootWindow(client->display()), 0, 0, 9, 9, 0, 0, 0);
    nameWindow(other, "other", "OtherApp");
    client->focus();
    xdotool({"mousemove", "50", "50"});
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
    ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";

    activateWindow(client->display(), client->window());
    settle(*client, 400ms);
    client->focus();
    xdotool({"click", "2"});
    EXPECT_TRUE(waitForRelease(*client, 2)) << "in the Writer the middle click must pass through";
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 0);

    activateWindow(client->display(), other);
    settle(*client, 400ms);
    client->focus();
    xdotool({"click", "2"});
    EXPECT_TRUE(waitForSuperC(*client)) << "elsewhere the global mapping runs";
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 1);
}

// The Input Sources page's application rule: the Writer's windows select the rule's source.
TEST_F(ApplicationIdentityRun, AnInputSourceRuleChosenFromTheInstalledEntrySwitchesForItsWindows) {
    setKeyboardLayouts(QStringLiteral("us,de"));
    if (HasFatalFailure()) return;
    const QString writer = chosenWriterID();
    {
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        AppInputMapping rule;
        rule.bundleID = writer;
        rule.name = QStringLiteral("Writer");
        rule.sourceID = QStringLiteral("xkb:de");
        persistence.viewContext().insert(rule);
        persistence.viewContext().save();
    }
    const Window writerWindow =
        XCreateSimpleWindow(client->display(), DefaultRootWindow(client->display()), 0, 0, 9, 9, 0, 0, 0);
    nameWindow(writerWindow, "writer", writerClass);
    const Window other =
        XCreateSimpleWindow(client->display(), DefaultRootWindow(client->display()), 0, 0, 9, 9, 0, 0, 0);
    nameWindow(other, "other", "OtherApp");
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(program.waitForLog("Input sources: XKB groups of the X display"));
    ASSERT_EQ(serverGroup(client->display()), 0);

    activateWindow(client->display(), writerWindow);
    EXPECT_TRUE(waitUntil([&] { return serverGroup(client->display()) == 1; }, 5000ms))
        << "the Writer's rule did not select its source";
    activateWindow(client->display(), other);
    EXPECT_TRUE(waitUntil([&] { return serverGroup(client->display()) == 0; }, 5000ms))
        << "the default source was not restored";
}

} // namespace
