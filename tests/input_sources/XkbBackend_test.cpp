/*
 * Runs the XKB selector, and the service on top of it, against a private X server whose keymap is
 * set with the setxkbmap program. Each test starts with the groups "us,de", changes the keymap or
 * the active window, and compares what the selector reports with the group read over a separate
 * connection. Group numbers are zero-based positions in the layout list, so in "us,de" German is
 * group 1. The longest test joins workspace, rule store, service and selector, and needs the Qt
 * event loop to run between the steps.
 */
#include "AwaitNotices.h"

#include "core/PersistenceController.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "input_sources/ConfigurationService.h"
#include "input_sources/InputSourceService.h"
#include "platform/linux/X11Workspace.h"
#include "platform/linux/XkbInputSourceSelector.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

// Xlib's macros last.
#include "support/X11TestClient.h"
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// A private X server whose keymap has the groups of `layouts` ("us,de").
class XkbServer : public ::testing::Test {
protected:
    // A server for each test, so layout changes never touch the desktop of whoever runs the tests.
    PrivateXServer xvfb;

    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        setLayouts("us,de");
    }

    void setLayouts(const QString& layouts, const QString& variants = {}, const QString& options = {}) {
        QStringList arguments{"-layout", layouts};
        // Null and empty differ here: a null string leaves the argument out, while an empty one
        // would be passed on to setxkbmap.
        if (!variants.isNull()) arguments << "-variant" << variants;
        if (!options.isNull()) arguments << "-option" << options;
        QProcess setxkbmap;
        setxkbmap.start("setxkbmap", arguments);
        if (!setxkbmap.waitForStarted(5000)) FAIL() << "needs setxkbmap (x11-xkb-utils)";
        ASSERT_TRUE(setxkbmap.waitForFinished(10000));
        ASSERT_EQ(setxkbmap.exitCode(), 0) << setxkbmap.readAllStandardError().toStdString();
    }

    // The group the server reports through a connection of the test's own.
    int serverGroup() {
        // A null name makes Xlib read the DISPLAY variable, as setxkbmap does too, so both reach
        // the same server. Opening a fresh connection keeps the selector's own view out of the
        // answer.
        Display* display = XOpenDisplay(nullptr);
        // No group has the number -1, so a failed connection cannot pass for a match.
        if (!display) return -1;
        XkbStateRec state{};
        XkbGetState(display, XkbUseCoreKbd, &state);
        XCloseDisplay(display);
        return state.group;
    }
};

TEST_F(XkbServer, ListsTheGroupsAndSelectsThem) {
    XkbInputSourceSelector selector;
    ASSERT_TRUE(selector.isAvailable());
    const auto sources = selector.keyboardInputSources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].id, "xkb:us");
    EXPECT_EQ(sources[1].id, "xkb:de");
    EXPECT_EQ(sources[1].name, "German");
    {
        // In the program's language, as xkeyboard-config's translation names it.
        const QLocale before;
        // The default locale belongs to the whole process, so it is put back right after the
        // listing.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto inGerman = selector.keyboardInputSources();
        QLocale::setDefault(before);
        ASSERT_EQ(inGerman.size(), 2u);
        EXPECT_EQ(inGerman[1].name, "Deutsch");
    }
    EXPECT_EQ(sources[0].type, keyboardLayoutType);
    EXPECT_TRUE(sources[0].enabled && sources[0].selectable);
    EXPECT_EQ(selector.currentSourceID(), "xkb:us");

    EXPECT_EQ(selector.select("xkb:de"), 0);
    EXPECT_EQ(serverGroup(), 1);
    EXPECT_EQ(selector.currentSourceID(), "xkb:de");
    // French is not in the keymap: the call must fail and leave the server on group 1.
    EXPECT_NE(selector.select("xkb:fr"), 0);
    EXPECT_EQ(serverGroup(), 1);
}

TEST_F(XkbServer, ANewKeymapShowsAtOnceWithItsVariants) {
    XkbInputSourceSelector selector;
    // Variants pair up with layouts by position: the empty first and last entries leave fr and us
    // plain, and only de gets nodeadkeys. The selector already exists, so it has to notice the new
    // keymap without an event loop run.
    setLayouts("fr,de,us", ",nodeadkeys,");
    QStringList ids;
    for (const auto& source : selector.keyboardInputSources())
        ids << source.id;
    EXPECT_EQ(ids, (QStringList{"xkb:fr", "xkb:de(nodeadkeys)", "xkb:us"}));
    EXPECT_EQ(selector.select("xkb:us"), 0);
    // "us" is now the third layout, hence group 2 and not 0 as in the initial keymap.
    EXPECT_EQ(serverGroup(), 2);
}

// setxkbmap writes the rule names with the variants left empty before the options: the options are
// no variant of any layout.
TEST_F(XkbServer, AnOptionOfTheKeymapIsNoPartOfTheIds) {
    // The `{}` is a null string, so no variant argument is given at all.
    setLayouts("us,de", {}, "grp:alt_shift_toggle");
    XkbInputSourceSelector selector;
    QStringList ids;
    for (const auto& source : selector.keyboardInputSources())
        ids << source.id;
    EXPECT_EQ(ids, (QStringList{"xkb:us", "xkb:de"}));
    EXPECT_EQ(selector.currentSourceID(), "xkb:us");
    EXPECT_EQ(selector.select("xkb:de"), 0);
    EXPECT_EQ(serverGroup(), 1);
}

TEST_F(XkbServer, TheServiceCyclesThroughTheGroupsByName) {
    QTemporaryDir dir;
    PersistenceController persistence(dir.path() + "/Velmora.sqlite");
    XkbInputSourceSelector selector;
    ConfigurationService config;
    ManualClock clock;
    // Never advanced in this test: the group has to move within the call itself, not in deferred
    // work.
    ManualScheduler scheduler(clock);
    InputSourceService service({selector, persistence.viewContext(), config, clock, scheduler, {}, {}, {}});
    // By name: English (US), German.
    EXPECT_TRUE(service.selectNextSource());
    EXPECT_EQ(serverGroup(), 1);
    EXPECT_TRUE(service.selectNextSource());
    // With two sources the second step wraps from German back to English (US).
    EXPECT_EQ(serverGroup(), 0);
    // No language callback was given, so the suggestion falls back to the first source by name.
    EXPECT_EQ(service.suggestedDefaultSourceID(), "xkb:us");
}

void setText(Display* display, Window window, const char* name, const QByteArray& value) {
    XChangeProperty(display, window, XInternAtom(display, name, False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(value.constData()), int(value.size()));
}

// Plays the window manager's part: it names the active window on the root window, which is where
// the EWMH standard puts it.
void activate(Display* display, Window window) {
    // Xlib takes 32-bit property data as an array of longs, even where a long has 64 bits, so a
    // narrower variable would be read past its end.
    unsigned long value = window;
    XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_ACTIVE_WINDOW", False),
                    XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
    // Sends the buffered request and waits until the server has handled it.
    XSync(display, False);
}

// The whole road on a real X server: the frontmost application changes, the rule decides, the group moves.
TEST_F(XkbServer, ActivatingAnApplicationWithARuleSwitchesTheGroupAndAnotherRestoresTheDefault) {
    QTemporaryDir dir;
    PersistenceController persistence(dir.path() + "/Velmora.sqlite");
    AppInputMapping rule;
    rule.bundleID = "org.example.Writer";
    rule.sourceID = "xkb:de";
    persistence.viewContext().insert(rule);
    persistence.viewContext().save();

    XkbInputSourceSelector selector;
    ConfigurationService config;
    // Real clock and main scheduler here, so the bookkeeping after a switch needs the event loop;
    // that is why the counts below are awaited.
    InputSourceService service(
        {selector, persistence.viewContext(), config, Clock::system(), Scheduler::main(), {}, {}, {}});
    X11Workspace workspace;
    ASSERT_TRUE(workspace.isConnected());
    // The callback refers to the service, which is declared earlier and therefore outlives the
    // workspace.
    workspace.observeFrontmostChanges([&](const std::optional<QString>& bundleID) {
        // Having no frontmost application is ignored and leaves the group as it is.
        if (bundleID) service.applyAutomaticSwitch(*bundleID, "xkb:us", false, std::nullopt);
    });

    X11TestClient client;
    Display* d = client.display();
    QTimer ticker; // the server's group changes without an event of ours: keep the loop polling
    ticker.start(10);
    // Neither window is ever mapped; only the properties matter to this test.
    const Window writer = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 50, 50, 0, 0, 0);
    const Window terminal = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 50, 50, 0, 0, 0);
    // This property gives the window the application id that the stored rule names. The other
    // window gets just a class hint and matches no rule.
    setText(d, writer, "_GTK_APPLICATION_ID", "org.example.Writer");
    // XClassHint holds non-const pointers, so writable arrays are used instead of literals.
    char name[] = "xterm", klass[] = "XTerm";
    XClassHint hint{name, klass};
    XSetClassHint(d, terminal, &hint);

    activate(d, writer);
    EXPECT_TRUE(waitUntil([&] { return serverGroup() == 1; })) << "the rule's group was not selected";
    EXPECT_TRUE(waitUntil([&] { return service.sessionAutoCount() == 1; }));
    ASSERT_FALSE(service.recentAutomaticSwitches().empty());
    EXPECT_EQ(
        service.recentAutomaticSwitches().front().decision,
        (InputSourceSwitchDecision{"xkb:de", InputSourceSwitchDecision::Application{"org.example.Writer"}}));

    // No rule applies to this window, so the default "xkb:us" is chosen, which is group 0. It
    // counts as a second automatic switch.
    activate(d, terminal);
    EXPECT_TRUE(waitUntil([&] { return serverGroup() == 0; })) << "the default group was not restored";
    EXPECT_TRUE(waitUntil([&] { return service.sessionAutoCount() == 2; }));
}

// Waits on the event loop for the selector's next notice; false when none comes within the bound.
bool awaitNotice(const int& notices, int before) {
    // Passing `before + 1` asks for at least one notice beyond those already counted.
    return awaitNotices(notices, before + 1);
}

TEST_F(XkbServer, AnotherProgramsLayoutChangesAreAnnounced) {
    XkbInputSourceSelector selector;
    int notices = 0;
    selector.observeSourcesChanged([&] { ++notices; });
    // Handles events left from the server's set-up, so they are not taken for the change made
    // below.
    QCoreApplication::processEvents();
    const int start = notices;

    setLayouts("us,de,fr");
    ASSERT_TRUE(awaitNotice(notices, start)) << "no notice for a new keymap";
    EXPECT_EQ(selector.keyboardInputSources().size(), 3u);

    // Another client locks the second group.
    const int beforeLock = notices;
    // A connection apart from the selector's, so the lock arrives as another program's change.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_TRUE(display);
    XkbLockGroup(display, XkbUseCoreKbd, 1);
    XSync(display, False);
    XCloseDisplay(display);
    ASSERT_TRUE(awaitNotice(notices, beforeLock)) << "no notice for a locked group";
    EXPECT_EQ(selector.currentSourceID(), "xkb:de");

    // An empty function removes the observer. The layout change that follows is of the kind that
    // was announced above, so an unchanged count shows the removal worked.
    selector.observeSourcesChanged({});
    const int beforeSilence = notices;
    setLayouts("us");
    QCoreApplication::processEvents();
    EXPECT_EQ(notices, beforeSilence); // no observer, nothing called
}

} // namespace
