/*
 * Runs KWinScriptSource and KWinSpaceSwitcher against a fake desktop bus, so no compositor is
 * needed. The source hands KWin a script when it is constructed. From then on the data flows the
 * other way: reportFromKWin plays the script and calls the program's object, and the tests watch
 * what the source holds, tells its handlers and answers. Fake handlers run on a service thread, so
 * what a test shares with them is atomic, locked, or read only after a reply. Answers of the fake
 * that matter at construction have to be set before the source is built.
 */
#include "platform/linux/KWinScriptSource.h"
#include "platform/linux/WaylandSpaceSwitcher.h"

#include "platform_desktop/FakeDesktopBus.h"
#include "platform_wayland/Eventually.h"
#include "support/LogWatch.h"

#include <QDBusPendingCall>
#include <QFile>
#include <QTest>

#include <atomic>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString kwin = QStringLiteral("org.kde.KWin");
// The dot at the end lets a method name be appended, as in "org.kde.kwin.Scripting.start". The
// interface spells kwin in lower case, unlike the service name above, and D-Bus names are
// case-sensitive.
const QString scripting = QStringLiteral("org.kde.kwin.Scripting.");
using State = FrontmostWindowSource::State;

// KWin's scripting service as the fake answers it; remembers the script it was handed.
struct FakeKWin {
    // The number loadScript answers with. 0 counts as loaded; the refusal test sets -1, which
    // leaves the source waiting.
    std::atomic<int> loadResult{0};
    std::atomic<bool> leftoverLoaded{false};
    QString scriptPath; // written on the service thread before the reply; read after it
    void serve(FakeDesktopBus& fake) {
        fake.on(scripting + "isScriptLoaded", [this](const QDBusMessage& call, const auto&) {
            return call.createReply(QVariant(leftoverLoaded.load()));
        });
        fake.on(scripting + "loadScript", [this](const QDBusMessage& call, const auto&) {
            scriptPath = call.arguments().value(0).toString();
            return call.createReply(QVariant(loadResult.load()));
        });
        fake.on(scripting + "start",
                [](const QDBusMessage& call, const auto&) { return call.createReply(); });
        fake.on(scripting + "unloadScript",
                [](const QDBusMessage& call, const auto&) { return call.createReply(QVariant(true)); });
    }
};

// What the loaded script sends: a call from KWin's own connection to the program's object.
QDBusPendingCall reportFromKWin(const QString& program, const QVariantList& arguments,
                                const QString& from = QStringLiteral("desktop"),
                                const QString& member = QStringLiteral("Activated")) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(program, QLatin1String(KWinScriptSource::objectPath),
                                       QLatin1String(KWinScriptSource::interfaceName), member);
    call.setArguments(arguments);
    return QDBusConnection(from).asyncCall(call);
}

// Keeps the order of arrival, so comparing with a whole list also fails on an extra, repeated or
// misplaced call.
std::vector<QString> members(const FakeDesktopBus& fake) {
    std::vector<QString> names;
    for (const auto& call : fake.calls())
        names.push_back(call.member);
    return names;
}

struct KWinFixture : ::testing::Test {
    FakeDesktopSession session{{kwin}};
    FakeKWin kwinSide;
    void SetUp() override {
        ASSERT_TRUE(session.ok()) << session.bus.problem().toStdString();
        // The handlers have to be in place before a test builds its source, whose constructor
        // already calls them.
        kwinSide.serve(*session.fake);
    }
};

TEST_F(KWinFixture, LoadsAScriptThatReportsOnlyTheApplicationAndFollowsIt) {
    KWinScriptSource source(session.app);
    int changes = 0;
    source.setChangeHandler([&] { ++changes; });
    // Checked without waiting: the whole exchange with KWin has to be over when the constructor
    // returns.
    ASSERT_EQ(source.state(), State::working) << source.problem().toStdString();
    EXPECT_EQ(members(*session.fake), (std::vector<QString>{"isScriptLoaded", "loadScript", "start"}));
    // KWin is given a path and not the text, so the file has to exist while the source lives.
    QFile script(kwinSide.scriptPath);
    ASSERT_TRUE(script.open(QIODevice::ReadOnly)) << "the script handed to KWin is not there";
    const QString text = QString::fromUtf8(script.readAll());
    EXPECT_TRUE(text.contains(session.app.baseService())) << "the script does not call this program back";
    // Plasma 6 calls the signal windowActivated, Plasma 5 clientActivated; the one script has to
    // name both.
    EXPECT_TRUE(text.contains("windowActivated") && text.contains("clientActivated"))
        << "the script follows only one KWin generation";
    EXPECT_FALSE(text.contains("caption")) << "the script reads window titles";
    EXPECT_FALSE(source.current()) << "nothing is frontmost before KWin says so";

    // The pid travels as text: "4242" comes out as the number 4242.
    reportFromKWin(session.app.baseService(), {"org.kde.konsole", "4242"});
    EVENTUALLY(source.current().has_value());
    EXPECT_EQ(*source.current(), (FrontmostWindow{"org.kde.konsole", 4242}));
    reportFromKWin(session.app.baseService(), {"", "0"}); // the desktop itself: no window
    EVENTUALLY(!source.current().has_value());
    // One change for Konsole appearing and one for it giving way to no window.
    EXPECT_EQ(changes, 2);
}

TEST_F(KWinFixture, ReportsFromOthersOrOfOtherTypesChangeNothing) {
    KWinScriptSource source(session.app);
    ASSERT_EQ(source.state(), State::working);
    // A known window first, so that a wrongly accepted report below would show as a difference
    // from Dolphin with pid 77.
    reportFromKWin(session.app.baseService(), {"org.kde.dolphin", "77"});
    EVENTUALLY(source.current().has_value());

    LogWatch log;
    QDBusConnection stranger = session.bus.connect(QStringLiteral("stranger"));
    struct Case {
        const char* what;
        QVariantList arguments;
        QString from;
    };
    const Case cases[] = {
        {"another client claims a window", {"evil.app", "1"}, QStringLiteral("stranger")},
        {"KWin sends a number as pid", {"evil.app", 5}, QStringLiteral("desktop")},
        {"KWin sends one value", {"evil.app"}, QStringLiteral("desktop")},
    };
    for (const auto& c : cases) {
        QDBusPendingCall reply = reportFromKWin(session.app.baseService(), c.arguments, c.from);
        // The refused calls must leave the state alone, so there is no change to wait for; the
        // finished reply is the sign that the source has dealt with the call.
        EVENTUALLY(reply.isFinished());
        EXPECT_TRUE(reply.isError()) << c.what << ": taken without complaint";
        EXPECT_EQ(source.current(), (FrontmostWindow{"org.kde.dolphin", 77})) << c.what;
    }
    EXPECT_TRUE(log.contains("kwin_frontmost_refused")) << "the stranger's call was not logged";

    // Two strings are the right types, so this report is taken even though the pid can't be read.
    // The application stays and the pid goes from 77 to 0, which tells it apart from a refused
    // report.
    QDBusPendingCall reply = reportFromKWin(session.app.baseService(), {"org.kde.dolphin", "not-a-pid"});
    EVENTUALLY(reply.isFinished());
    EXPECT_EQ(source.current(), (FrontmostWindow{"org.kde.dolphin", 0})) << "an unreadable pid is not 0";
    EXPECT_TRUE(log.contains("kwin_frontmost_bad_pid")) << "the unreadable pid was not logged";
}

// The script's list of windows: taken from KWin alone, whole, one application a line; a list of
// another type or past all reason leaves the last one standing.
TEST_F(KWinFixture, TheWindowListIsTakenFromKWinAloneAndOnlyWithinReason) {
    KWinScriptSource source(session.app);
    ASSERT_EQ(source.state(), State::working);
    // No list yet is an empty optional, which differs from the empty list expected at the end of
    // this test.
    EXPECT_FALSE(source.windowAppIds()) << "a list before the script sent one";
    int changes = 0;
    source.setWindowsHandler([&] { ++changes; });
    const auto windows = [&](const QVariantList& arguments, const QString& from = QStringLiteral("desktop")) {
        return reportFromKWin(session.app.baseService(), arguments, from, QStringLiteral("Windows"));
    };
    windows({QStringLiteral("org.kde.dolphin\norg.kde.konsole\norg.kde.dolphin")});
    // Dolphin stays in twice: the list has an entry for each window, in the order sent, and is not
    // reduced to distinct applications.
    const std::vector<QString> listed{"org.kde.dolphin", "org.kde.konsole", "org.kde.dolphin"};
    EVENTUALLY(source.windowAppIds() == listed);
    QDBusPendingCall same = windows({QStringLiteral("org.kde.dolphin\norg.kde.konsole\norg.kde.dolphin")});
    // Without this wait the count below could be read before the second list arrived, and would be
    // 1 whatever the source did with it.
    EVENTUALLY(same.isFinished());
    EXPECT_EQ(changes, 1) << "the same list told as a change";

    LogWatch log;
    QDBusConnection stranger = session.bus.connect(QStringLiteral("stranger"));
    QStringList tooMany;
    // app0 to app1000 makes 1001 lines, which has to be refused as a whole and not cut down to a
    // permitted length.
    for (int i = 0; i < 1001; ++i)
        tooMany << QStringLiteral("app%1").arg(i);
    struct Case {
        const char* what;
        QVariantList arguments;
        QString from;
        const char* logged;
    };
    // The log names differ by reason: a wrong sender is refused under the same name as for the
    // frontmost window, a bad list from KWin under a name of its own.
    const Case cases[] = {
        {"another client lists windows", {"evil.app"}, QStringLiteral("stranger"), "kwin_frontmost_refused"},
        {"a list as a number", {5}, QStringLiteral("desktop"), "kwin_windows_refused"},
        {"two values", {"a", "b"}, QStringLiteral("desktop"), "kwin_windows_refused"},
        {"more windows than any desktop has",
         {tooMany.join(u'\n')},
         QStringLiteral("desktop"),
         "kwin_windows_refused"},
    };
    for (const auto& c : cases) {
        QDBusPendingCall reply = windows(c.arguments, c.from);
        EVENTUALLY(reply.isFinished());
        EXPECT_TRUE(reply.isError()) << c.what << ": taken without complaint";
        EXPECT_EQ(source.windowAppIds(), listed) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what << ": not logged";
    }

    windows({QString()}); // the last window closed
    EVENTUALLY(source.windowAppIds() == std::vector<QString>{});
    // The first list and the empty one; neither the repeated list nor the four refused ones
    // reached the handler.
    EXPECT_EQ(changes, 2);
}

TEST_F(KWinFixture, ALeftoverScriptIsReplacedAndTheScriptIsUnloadedAtTheEnd) {
    // Set before the source exists, because its constructor asks isScriptLoaded and acts on the
    // answer.
    kwinSide.leftoverLoaded = true;
    {
        KWinScriptSource source(session.app);
        EXPECT_EQ(members(*session.fake),
                  (std::vector<QString>{"isScriptLoaded", "unloadScript", "loadScript", "start"}));
    }
    // Read right after the scope ends, with no wait: the destructor's unload call has to have
    // reached the bus by the time it returns.
    EXPECT_EQ(members(*session.fake).back(), "unloadScript") << "the script stays in KWin after the program";
    // Unloading goes by the plugin name, not by the number loadScript answered with.
    EXPECT_EQ(session.fake->calls("unloadScript").back().arguments.value(0).toString(),
              QLatin1String(KWinScriptSource::pluginName));
}

TEST_F(KWinFixture, AKWinThatRefusesTheScriptLeavesTheSourceWaiting) {
    kwinSide.loadResult = -1;
    KWinScriptSource source(session.app);
    EXPECT_EQ(source.state(), State::waiting);
    EXPECT_FALSE(source.problem().isEmpty());
    QDBusPendingCall reply = reportFromKWin(session.app.baseService(), {"org.kde.konsole", "1"});
    // Waits for an answer of either kind; the test asks only that the report leaves no window
    // behind.
    EVENTUALLY(reply.isFinished());
    EXPECT_FALSE(source.current()) << "a source that is not working reported a window";
}

TEST_F(KWinFixture, KWinLeavingLosesTheSourceAndItsReturnLoadsTheScriptAgain) {
    KWinScriptSource source(session.app);
    reportFromKWin(session.app.baseService(), {"org.kde.konsole", "1"});
    EVENTUALLY(source.current().has_value());

    QDBusConnection desktop(QStringLiteral("desktop"));
    // Gives up only the name. The connection stays open, so the same fake can answer again once
    // the name is back.
    ASSERT_TRUE(desktop.unregisterService(kwin));
    EVENTUALLY(source.state() == State::lost);
    EXPECT_FALSE(source.current()) << "a lost source still reports the last window";

    ASSERT_TRUE(desktop.registerService(kwin));
    EVENTUALLY(source.state() == State::working);
    // One load at construction and one after the name returned: a KWin that comes back is treated
    // as having no script.
    EXPECT_EQ(session.fake->calls("loadScript").size(), 2u);
    EXPECT_FALSE(source.current()) << "the window from before KWin left came back";
}

TEST(KWinScriptSourceWithoutKWin, WaitsAndSaysWhy) {
    FakeDesktopSession session({});
    ASSERT_TRUE(session.ok());
    KWinScriptSource source(session.app);
    EXPECT_EQ(source.state(), State::waiting);
    EXPECT_TRUE(source.problem().contains("KWin")) << source.problem().toStdString();
    // With nobody owning KWin's name the source must not send a single call, not even the question
    // whether a script is loaded.
    EXPECT_TRUE(session.fake->calls().empty());
}

TEST(KWinSpaceSwitcher, InvokesKWinsDesktopShortcutsOnlyWhereKWinListsThem) {
    FakeDesktopSession session({QStringLiteral("org.kde.kglobalaccel")});
    ASSERT_TRUE(session.ok());
    QStringList listed{QStringLiteral("Switch One Desktop to the Left")};
    // The handler reads the list on the service thread while the test adds to it.
    QMutex listedLock;
    session.fake->on("org.kde.kglobalaccel.Component.shortcutNames",
                     [&](const QDBusMessage& call, const auto&) {
                         QMutexLocker lock(&listedLock);
                         return call.createReply(QVariant::fromValue(listed));
                     });
    session.fake->on("org.kde.kglobalaccel.Component.invokeShortcut",
                     [](const QDBusMessage& call, const auto&) { return call.createReply(); });
    KWinSpaceSwitcher switcher(session.app);
    // Both directions have to be listed before switching counts as available; here only the left
    // one is.
    EXPECT_FALSE(switcher.resolveDockSwipeFunctions()) << "half the shortcuts count as switching";
    {
        // The inner scope frees the lock before the next question. Held any longer, it would block
        // the handler whose answer the switcher is waiting for.
        QMutexLocker lock(&listedLock);
        listed << QStringLiteral("Switch One Desktop to the Right");
    }
    // The shortcuts are asked for anew on this call, so an earlier no is not kept.
    EXPECT_TRUE(switcher.resolveDockSwipeFunctions());
    // The sign picks the direction: -1 invokes the shortcut to the left, +1 the one to the right.
    EXPECT_TRUE(switcher.switchWorkspace(-1));
    EXPECT_TRUE(switcher.switchWorkspace(+1));
    const auto invoked = session.fake->calls("invokeShortcut");
    ASSERT_EQ(invoked.size(), 2u);
    EXPECT_EQ(invoked[0].arguments.value(0).toString(), "Switch One Desktop to the Left");
    EXPECT_EQ(invoked[1].arguments.value(0).toString(), "Switch One Desktop to the Right");
    // Takes the place of the earlier handler, so the same switch that just succeeded is now
    // answered with an error.
    session.fake->on("org.kde.kglobalaccel.Component.invokeShortcut",
                     [](const QDBusMessage& call, const auto&) {
                         return call.createErrorReply(QDBusError::AccessDenied, QStringLiteral("no"));
                     });
    EXPECT_FALSE(switcher.switchWorkspace(+1)) << "a refused switch reported success";
}

} // namespace
