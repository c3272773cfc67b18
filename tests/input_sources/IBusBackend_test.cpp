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

// What `gsettings get org.freedesktop.ibus.general preload-engines` printed (GLib 2.74, Debian 12), or
// how it failed; `calls` counts the runs.
struct SettingsTool {
    // An empty optional means that the tool failed, which is different from a run that printed an
    // empty array. The default leaves out Pinyin, which the daemon in these tests does have.
    std::optional<QByteArray> printed = QByteArray("['xkb:us::eng', 'anthy', 'xkb:de::ger']\n");
    int calls = 0;
    // The returned function refers back to this object, so the object must outlive every selector
    // that was given it. In return, a change to `printed` takes effect at the tool's next run,
    // without a new selector.
    DesktopTool tool() {
        return [this](const QString& program, const QStringList& arguments, QString* why) {
            ++calls;
            EXPECT_EQ(program, "gsettings");
            EXPECT_EQ(arguments, (QStringList{"get", "org.freedesktop.ibus.general", "preload-engines"}));
            // The reason is optional for the caller: a null pointer means it is not wanted.
            if (!printed && why) *why = "No such schema \u201corg.freedesktop.ibus.general\u201d";
            return printed;
        };
    }
};

// The selectors are locals of the test bodies and are gone before TearDown deletes the fake; the
// bus, a member, is destroyed after both.
class IBusDaemon : public ::testing::Test {
protected:
    PrivateBus bus;
    FakeIBus* fake = nullptr;
    SettingsTool settings;

    void SetUp() override {
        if (!bus.ok()) FAIL() << bus.problem().toStdString();
    }
    void TearDown() override { delete fake; }
    // US English, Anthy, German and Pinyin installed, US English the current engine; the user set up the
    // first three (in the settings tool's answer).
    void serve(const QString& global = "xkb:us::eng") {
        fake =
            new FakeIBus({ibusEngine("xkb:us::eng", "English (US)", "en"), ibusEngine("anthy", "Anthy", "ja"),
                          ibusEngine("xkb:de::ger", "German", "de"), ibusEngine("pinyin", "Pinyin", "zh")},
                         global);
        // The object is put on the bus before the name is claimed, so a client that sees the name
        // can already call it.
        QDBusConnection service = bus.serveTree(fake, "service-ibus", FakeIBus::path);
        ASSERT_TRUE(service.registerService(IBusInputSourceSelector::service));
    }
    // Every call builds a selector that remembers no earlier listing but shares this fixture's
    // settings. A second one in the same test passes another connection name to act as another
    // program.
    std::unique_ptr<IBusInputSourceSelector> selector(const QString& connection = "client") {
        return std::make_unique<IBusInputSourceSelector>(bus.connect(connection), settings.tool());
    }
};

TEST_F(IBusDaemon, ListsTheEnginesOfItsSettingsCurrentSelectAndCycle) {
    serve();
    auto ibus = selector();
    ASSERT_TRUE(ibus->isAvailable());

    const auto sources = ibus->keyboardInputSources();
    // An engine whose name already starts with "xkb:" keeps it as its id, and any other gets
    // "ibus:" in front. The order is that of the settings, and Pinyin is absent since the settings
    // do not name it.
    EXPECT_EQ(sourceIds(sources), (QStringList{"xkb:us::eng", "ibus:anthy", "xkb:de::ger"}));
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].type, keyboardLayoutType);
    EXPECT_EQ(sources[1].type, keyboardInputModeType);
    EXPECT_EQ(sources[1].name, "Anthy");
    EXPECT_EQ(ibus->sourcesUnavailableReason(), std::nullopt);
    EXPECT_EQ(ibus->currentSourceID(), "xkb:us::eng");

    EXPECT_EQ(ibus->select("ibus:anthy"), 0);
    // The daemon must receive the bare engine name; the "ibus:" prefix exists only in the ids.
    EXPECT_EQ(fake->global(), "anthy");
    EXPECT_EQ(ibus->currentSourceID(), "ibus:anthy");
    EXPECT_EQ(ibus->select("xkb:de::ger"), 0);
    EXPECT_EQ(fake->global(), "xkb:de::ger");

    // Not set up by the user, another backend's id, a stored macOS id: nothing is sent.
    const int calls = fake->setCalls();
    for (const char* id : {"ibus:pinyin", "fcitx:anthy", "com.apple.keylayout.US", ""})
        EXPECT_NE(ibus->select(QString::fromLatin1(id)), 0) << id;
    EXPECT_EQ(fake->setCalls(), calls);
}

TEST_F(IBusDaemon, ADaemonWithoutACurrentEngineIsAvailableAndListsWhatItsSettingsName) {
    // An empty name matches none of the engines, so the fake answers requests for the global
    // engine with its "No global engine." error. That must not make the daemon look unavailable.
    serve(""); // started without its panel: no engine set yet
    auto ibus = selector();
    ASSERT_TRUE(ibus->isAvailable());
    EXPECT_EQ(ibus->currentSourceID(), std::nullopt);
    EXPECT_EQ(sourceIds(ibus->keyboardInputSources()),
              (QStringList{"xkb:us::eng", "ibus:anthy", "xkb:de::ger"}));
    EXPECT_EQ(ibus->select("ibus:anthy"), 0);
    EXPECT_EQ(ibus->currentSourceID(), "ibus:anthy");
}

TEST_F(IBusDaemon, SettingsThatNameNothingTheDaemonKnowsAreReportedNotListedAsNoSources) {
    serve();
    // No IBus schema (the tool fails), an empty list, names the daemon does not know, a value that is
    // not a list: the active engines are asked next, and they are empty.
    for (const std::optional<QByteArray>& printed :
         {std::optional<QByteArray>(), std::optional<QByteArray>("@as []\n"),
          std::optional<QByteArray>("['mozc-jp']\n"), std::optional<QByteArray>("uint32 5\n")}) {
        SCOPED_TRACE(printed.value_or("(failed)").toStdString());
        settings.printed = printed;
        // A new selector for each case, so that no list from the previous one can hide a failure.
        auto ibus = selector();
        EXPECT_TRUE(ibus->keyboardInputSources().empty());
        EXPECT_TRUE(ibus->sourcesUnavailableReason().has_value());
        // The daemon knows Anthy and the fake would accept it, but no listing contains it, so
        // nothing may be sent. The zero count after the loop confirms this for all four cases.
        EXPECT_NE(ibus->select("ibus:anthy"), 0);
    }
    EXPECT_EQ(fake->setCalls(), 0);
    // Once the settings name engines again, the next listing has them and the reason is gone.
    settings.printed = QByteArray("['anthy']\n");
    auto ibus = selector();
    // The first listing succeeds so that the next one goes from good to failed on the same
    // selector. The reason must follow the latest listing both ways: set by the failure, and
    // cleared by the success after it.
    ibus->keyboardInputSources();
    settings.printed = std::nullopt;
    ibus->keyboardInputSources();
    ASSERT_TRUE(ibus->sourcesUnavailableReason().has_value());
    settings.printed = QByteArray("['anthy']\n");
    EXPECT_EQ(sourceIds(ibus->keyboardInputSources()), QStringList{"ibus:anthy"});
    EXPECT_EQ(ibus->sourcesUnavailableReason(), std::nullopt);
}

TEST_F(IBusDaemon, WithoutNamesInItsSettingsTheActiveEnginesServe) {
    serve();
    settings.printed = QByteArray("@as []\n");
    auto ibus = selector();
    EXPECT_TRUE(ibus->keyboardInputSources().empty()); // 1.5.27's ActiveEngines: empty
    // The same selector is asked again after the daemon's answer changed, so the earlier empty
    // result must not have been kept. Pinyin may appear now, although the settings never named it.
    fake->activeEngines = {"xkb:us::eng", "pinyin"};
    EXPECT_EQ(sourceIds(ibus->keyboardInputSources()), (QStringList{"xkb:us::eng", "ibus:pinyin"}));
}

TEST(IBusSettingsText, TheNamesOfGsettingsPrintedArray) {
    // An empty list and no value are different results: "@as []" is a valid array without names,
    // while text that is not a complete array of quoted strings gives no value. The escapes are
    // doubled for C++ as well: 'a\\'b' is a\'b in the tool's output and must be read as a'b.
    const std::vector<std::pair<QByteArray, std::optional<QStringList>>> cases{
        {"['xkb:us::eng', 'hangul']\n", QStringList{"xkb:us::eng", "hangul"}},
        {"['xkb:us::eng','hangul']", QStringList{"xkb:us::eng", "hangul"}},
        {"@as []\n", QStringList{}},
        {"[]", QStringList{}},
        {"[\"it's\", 'a\\'b', 'back\\\\slash']", QStringList{"it's", "a'b", "back\\slash"}},
        {"['m17n:ja:anthy']", QStringList{"m17n:ja:anthy"}},
        {"", std::nullopt},
        {"['hangul'", std::nullopt},
        {"['hangul', ]", std::nullopt},
        {"['hangul' 'x']", std::nullopt},
        {"['unclosed]", std::nullopt},
        {"[hangul]", std::nullopt},
        {"uint32 5", std::nullopt},
    };
    for (const auto& [printed, names] : cases)
        EXPECT_EQ(IBusInputSourceSelector::parseSettingsStrings(printed), names) << printed.toStdString();
}

TEST_F(IBusDaemon, TheServiceCyclesThroughTheEngines) {
    serve();
    auto ibus = selector();
    QTemporaryDir dir;
    PersistenceController persistence(dir.path() + "/Velmora.sqlite");
    ConfigurationService config;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    InputSourceService service({*ibus, persistence.viewContext(), config, clock, scheduler, {}, {}, {}});
    EXPECT_TRUE(service.selectNextSource());
    // The test does not fix which engine comes first. It asks only that the second step lands on a
    // different one and that Pinyin, which is installed but not set up, is not reached.
    const QString first = fake->global();
    EXPECT_TRUE(service.selectNextSource());
    EXPECT_NE(fake->global(), first);
    EXPECT_NE(fake->global(), "pinyin");
}

TEST_F(IBusDaemon, AnUndecodableGlobalEngineIsNoCurrentSource) {
    serve();
    // The global engine now arrives as a plain string. The selector is expected to treat this as
    // having no current source, the same result as for a daemon without an engine.
    fake->brokenGlobalEngine = true;
    auto ibus = selector();
    EXPECT_EQ(ibus->currentSourceID(), std::nullopt);
}

TEST(IBusDaemonAddress, FromTheEnvironmentOrTheDaemonsFile) {
    QTemporaryDir config;
    // The pid of the test process itself: one that surely belongs to a running process, so files
    // that carry it count as written by a live daemon.
    const QString own = QString::number(QCoreApplication::applicationPid());
    const QString bus = config.filePath("ibus/bus");
    QDir().mkpath(bus);
    // The address written into each file contains the file's own name, so the address a case
    // returns shows which file was picked.
    auto writeFile = [&](const QString& name, const QString& pid) {
        QFile file(bus + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral("# written by the daemon\nIBUS_ADDRESS=unix:path=/run/%1\nIBUS_DAEMON_PID=%2\n")
                .arg(name, pid)
                .toUtf8());
    };
    // The names consist of the machine id, the host and the display number: "m1", "unix" for a
    // local display, and "1" for DISPLAY=:1. The Wayland file has the value of WAYLAND_DISPLAY at
    // its end instead.
    writeFile("m1-unix-1", own);
    writeFile("m1-localhost-10", own);
    writeFile("m1-unix-wayland-0", own);
    writeFile("m1-unix-2", "999999999"); // the daemon that wrote it is gone

    struct Case {
        QStringList environment;
        std::optional<QString> address;
    };
    // In order: a given address wins over any file; the screen number in ":1.0" is dropped; a host
    // name takes the place of "unix"; Wayland goes before DISPLAY. Display 2 has a file whose
    // daemon is gone and display 3 has none, and both give no address. The last case names its
    // file directly and needs no display.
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
        // Points the lookup at the temporary directory, so the files of a daemon running for the
        // user play no part.
        environment.insert("XDG_CONFIG_HOME", config.path());
        // Splits at the first equals sign only, since values contain more of them:
        // "IBUS_ADDRESS=unix:path=/given" gives the key IBUS_ADDRESS and the value
        // "unix:path=/given".
        for (const QString& pair : c.environment)
            environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
        EXPECT_EQ(IBusInputSourceSelector::daemonAddress(environment, "m1"), c.address)
            << c.environment.join(' ').toStdString();
    }
    // The same display found m1-unix-1 above; here only the machine id is missing, and without it
    // no file name can be formed.
    QProcessEnvironment noMachine;
    noMachine.insert("XDG_CONFIG_HOME", config.path());
    noMachine.insert("DISPLAY", ":1");
    EXPECT_EQ(IBusInputSourceSelector::daemonAddress(noMachine, ""), std::nullopt);
}

TEST(IBusDaemonAddress, TheSessionHandsInputMethodsToIBus) {
    // One variable naming ibus is enough, whichever of the three it is. Variables that name
    // another input method count as no, and so does an environment with none of them.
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
    auto ibus = selector();
    int notices = 0;
    ibus->observeSourcesChanged([&] { ++notices; });
    // The switch comes from a second selector on its own connection, so the first can learn of it
    // only through the daemon's GlobalEngineChanged signal.
    auto other = selector("other");
    ASSERT_EQ(other->select("ibus:anthy"), 0);
    // The result is not checked here because the exact count below fails both when no notice came
    // and when one switch was announced twice.
    awaitNotices(notices, 1);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(ibus->currentSourceID(), "ibus:anthy");
}

} // namespace
