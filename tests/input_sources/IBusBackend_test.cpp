#include "AwaitNotices.h"
#include "FakeIBus.h"
#include "PrivateBus.h"
#include "SourceIds.h"

#include "core/PersistenceController.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "input_sources/ConfigurationService.h"
#include "input_sources/InputSourceService.h"
#include "platform/linux/IBusInputSourceSelector.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

class IBusDaemon : public ::testing::Test {
protected:
    PrivateBus bus;
    FakeIBus* fake = nullptr;

    void SetUp() override {
        if (!bus.ok()) FAIL() << bus.problem().toStdString();
    }
    void TearDown() override { delete fake; }
    // The user preloaded US English, Anthy and German, in that order; a fourth engine is only installed.
    void serve(bool preload = true) {
        fake =
            new FakeIBus({ibusEngine("xkb:us::eng", "English (US)", "en"), ibusEngine("anthy", "Anthy", "ja"),
                          ibusEngine("xkb:de::ger", "German", "de"), ibusEngine("pinyin", "Pinyin", "zh")},
                         preload ? QStringList{"xkb:us::eng", "anthy", "xkb:de::ger"} : QStringList{});
        ASSERT_TRUE(bus.serve(fake, IBusInputSourceSelector::service, "/org/freedesktop/IBus"));
    }
};

TEST_F(IBusDaemon, ListsThePreloadedEnginesCurrentSelectAndCycle) {
    serve();
    IBusInputSourceSelector selector(bus.connect("client"));
    ASSERT_TRUE(selector.isAvailable());

    const auto sources = selector.keyboardInputSources();
    EXPECT_EQ(sourceIds(sources), (QStringList{"xkb:us::eng", "ibus:anthy", "xkb:de::ger"}));
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].type, keyboardLayoutType);
    EXPECT_EQ(sources[1].type, keyboardInputModeType);
    EXPECT_EQ(sources[1].name, "Anthy");
    EXPECT_EQ(selector.currentSourceID(), "xkb:us::eng");

    EXPECT_EQ(selector.select("ibus:anthy"), 0);
    EXPECT_EQ(fake->global(), "anthy");
    EXPECT_EQ(selector.currentSourceID(), "ibus:anthy");
    EXPECT_EQ(selector.select("xkb:de::ger"), 0);
    EXPECT_EQ(fake->global(), "xkb:de::ger");

    // Not set up by the user, another backend's id, a stored macOS id: nothing is sent.
    const int calls = fake->setCalls();
    for (const char* id : {"ibus:pinyin", "fcitx:anthy", "com.apple.keylayout.US", ""})
        EXPECT_NE(selector.select(QString::fromLatin1(id)), 0) << id;
    EXPECT_EQ(fake->setCalls(), calls);
}

TEST_F(IBusDaemon, WithoutPreloadedNamesTheActiveEnginesServe) {
    serve(false);
    IBusInputSourceSelector selector(bus.connect("client"));
    EXPECT_EQ(sourceIds(selector.keyboardInputSources()),
              (QStringList{"xkb:us::eng", "ibus:anthy", "xkb:de::ger", "ibus:pinyin"}));
}

TEST_F(IBusDaemon, TheServiceCyclesThroughTheEngines) {
    serve();
    IBusInputSourceSelector selector(bus.connect("client"));
    QTemporaryDir dir;
    PersistenceController persistence(dir.path() + "/Velmora.sqlite");
    ConfigurationService config;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    InputSourceService service({selector, persistence.viewContext(), config, clock, scheduler, {}, {}, {}});
    EXPECT_TRUE(service.selectNextSource());
    const QString first = fake->global();
    EXPECT_TRUE(service.selectNextSource());
    EXPECT_NE(fake->global(), first);
    EXPECT_NE(fake->global(), "pinyin");
}

TEST_F(IBusDaemon, AnUndecodableGlobalEngineIsNotAvailable) {
    serve();
    fake->brokenGlobalEngine = true;
    IBusInputSourceSelector selector(bus.connect("client"));
    EXPECT_FALSE(selector.isAvailable());
    EXPECT_EQ(selector.currentSourceID(), std::nullopt);
}

TEST(IBusDaemonAddress, FromTheEnvironmentOrTheDaemonsFile) {
    QTemporaryDir config;
    const QString own = QString::number(QCoreApplication::applicationPid());
    const QString bus = config.filePath("ibus/bus");
    QDir().mkpath(bus);
    auto writeFile = [&](const QString& name, const QString& pid) {
        QFile file(bus + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral("# written by the daemon\nIBUS_ADDRESS=unix:path=/run/%1\nIBUS_DAEMON_PID=%2\n")
                .arg(name, pid)
                .toUtf8());
    };
    writeFile("m1-unix-1", own);
    writeFile("m1-localhost-10", own);
    writeFile("m1-unix-wayland-0", own);
    writeFile("m1-unix-2", "999999999"); // the daemon that wrote it is gone

    struct Case {
        QStringList environment;
        std::optional<QString> address;
    };
    const std::vector<Case> cases{
        {{"IBUS_ADDRESS=unix:path=/given", "DISPLAY=:1"}, "unix:path=/given"},
        {{"DISPLAY=:1"}, "unix:path=/run/m1-unix-1"},
        {{"DISPLAY=:1.0"}, "unix:path=/run/m1-unix-1"},
        {{"DISPLAY=localhost:10.0"}, "unix:path=/run/m1-localhost-10"},
        {{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0"}, "unix:path=/run/m1-unix-wayland-0"},
        {{"DISPLAY=:2"}, std::nullopt},
        {{"DISPLAY=:3"}, std::nullopt},
        {{"IBUS_ADDRESS_FILE=" + bus + "/m1-unix-1"}, "unix:path=/run/m1-unix-1"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        environment.insert("XDG_CONFIG_HOME", config.path());
        for (const QString& pair : c.environment)
            environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
        EXPECT_EQ(IBusInputSourceSelector::daemonAddress(environment, "m1"), c.address)
            << c.environment.join(' ').toStdString();
    }
    QProcessEnvironment noMachine;
    noMachine.insert("XDG_CONFIG_HOME", config.path());
    noMachine.insert("DISPLAY", ":1");
    EXPECT_EQ(IBusInputSourceSelector::daemonAddress(noMachine, ""), std::nullopt);
}

TEST(IBusDaemonAddress, TheSessionHandsInputMethodsToIBus) {
    const std::vector<std::pair<QStringList, bool>> cases{
        {{"GTK_IM_MODULE=ibus"}, true},
        {{"QT_IM_MODULE=ibus"}, true},
        {{"XMODIFIERS=@im=ibus"}, true},
        {{"GTK_IM_MODULE=fcitx", "XMODIFIERS=@im=fcitx"}, false},
        {{}, false},
    };
    for (const auto& [pairs, expected] : cases) {
        QProcessEnvironment environment;
        for (const QString& pair : pairs)
            environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
        EXPECT_EQ(IBusInputSourceSelector::isSessionInputMethod(environment), expected)
            << pairs.join(' ').toStdString();
    }
}

TEST_F(IBusDaemon, AnEngineSwitchByAnotherProgramIsAnnounced) {
    serve();
    IBusInputSourceSelector selector(bus.connect("client"));
    int notices = 0;
    selector.observeSourcesChanged([&] { ++notices; });
    IBusInputSourceSelector other(bus.connect("other"));
    ASSERT_EQ(other.select("ibus:anthy"), 0);
    awaitNotices(notices, 1);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(selector.currentSourceID(), "ibus:anthy");
}

} // namespace
