/*
 * Runs the KDE, Fcitx and GNOME input source selectors against fake desktop services on a private
 * bus, so no real desktop session is asked or changed. A typical test serves a fake under the
 * service's name, connects a selector as a separate client, and compares what the selector reports
 * with what the fake holds. Selection is checked from both ends: by the selector's status and by
 * the state the fake was left in. The later tests cover the other direction, in which signals from
 * the bus reach an observer registered on the selector, and an observer has to be registered
 * before the change it should hear.
 */
#include "AwaitNotices.h"
#include "DesktopServiceFakes.h"
#include "PrivateBus.h"
#include "SourceIds.h"

#include "core/PersistenceController.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "input_sources/ConfigurationService.h"
#include "input_sources/InputSourceService.h"
#include "platform/linux/FcitxInputSourceSelector.h"
#include "platform/linux/GnomeInputSourceSelector.h"
#include "platform/linux/KdeInputSourceSelector.h"
#include "support/LogWatch.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QEventLoop>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

using velmora::testing::sourceIds;

// The service's cycle over any selector: select the next source by name twice.
QStringList cycleTwice(InputSourceSelector& selector) {
    // Declared first and so destroyed last: the database file's directory outlives the persistence
    // controller that opened it.
    QTemporaryDir dir;
    PersistenceController persistence(dir.path() + "/Velmora.sqlite");
    ConfigurationService config;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    // Everything handed to the service is declared above it, so it is destroyed before any of
    // them.
    InputSourceService service({selector, persistence.viewContext(), config, clock, scheduler, {}, {}, {}});
    QStringList visited;
    for (int i = 0; i < 2; ++i) {
        service.selectNextSource();
        // A missing current source becomes the text "none", so it shows up as a mismatch in the
        // caller's comparison instead of an access to an empty optional.
        visited << service.currentSourceID().value_or("none");
    }
    return visited;
}

// Each test gets a bus of its own, so names registered by one test cannot be seen by the next. A
// fatal failure in SetUp keeps the test body from running, which is why the bodies use the bus
// without checking it again.
class DesktopServices : public ::testing::Test {
protected:
    PrivateBus bus;
    void SetUp() override {
        if (!bus.ok()) FAIL() << bus.problem().toStdString();
    }
};

TEST_F(DesktopServices, KdeLayoutsListCurrentSelectAndCycle) {
    // KDE addresses layouts by position: 0 is English (US), 1 German, 2 English (intl). The third
    // shares its short name "us" with the first and differs only in the display name.
    auto* fake = new FakeKdeLayouts(
        {{"us", "us", "English (US)"}, {"de", "de", "German"}, {"us", "intl", "English (intl)"}});
    ASSERT_TRUE(bus.serve(fake, KdeInputSourceSelector::service, "/Layouts"));
    KdeInputSourceSelector selector(bus.connect("client"));
    ASSERT_TRUE(selector.isAvailable());

    const auto sources = selector.keyboardInputSources();
    EXPECT_EQ(sourceIds(sources),
              (QStringList{"xkb:us", "xkb:de"})); // the second "us" is served by the first
    EXPECT_EQ(sources[1].name, "German");
    EXPECT_EQ(sources[1].type, keyboardLayoutType);
    EXPECT_EQ(selector.currentSourceID(), "xkb:us");
    // This also sets the starting point of the cycle at the end: from German, the last by name,
    // the next source wraps round to xkb:us, and the one after that is xkb:de again.
    EXPECT_EQ(selector.select("xkb:de"), 0);
    // The id has to be turned back into a position in the service's own list; "de" is the second
    // entry, hence 1.
    EXPECT_EQ(fake->current(), 1u);
    EXPECT_EQ(selector.currentSourceID(), "xkb:de");
    // No layout "fr" is in the fake's list, so there is no index to send and the status must be
    // non-zero.
    EXPECT_NE(selector.select("xkb:fr"), 0);
    // By name: English (US), German.
    EXPECT_EQ(cycleTwice(selector), (QStringList{"xkb:us", "xkb:de"}));
    delete fake;
}

TEST_F(DesktopServices, FcitxGroupListCurrentSelectAndCycle) {
    // Three engines form the group and four are installed. Mozc is in the second list only, which
    // lets the test tell "installed" from "set up by the user". The group holds just names and
    // layouts, so display names such as "Pinyin" have to come from the list of installed methods.
    auto* fake = new FakeFcitxController({{"keyboard-us", ""}, {"pinyin", "us"}, {"keyboard-de", ""}},
                                         {{"keyboard-us", "English (US)", "", "", "En", "en", false},
                                          {"pinyin", "Pinyin", "拼音", "", "拼", "zh_CN", true},
                                          {"keyboard-de", "German", "", "", "De", "de", false},
                                          {"mozc", "Mozc", "", "", "", "ja", true}});
    ASSERT_TRUE(bus.serve(fake, FcitxInputSourceSelector::service, "/controller"));
    FcitxInputSourceSelector selector(bus.connect("client"));
    ASSERT_TRUE(selector.isAvailable());

    const auto sources = selector.keyboardInputSources();
    EXPECT_EQ(sourceIds(sources), (QStringList{"fcitx:keyboard-us", "fcitx:pinyin", "fcitx:keyboard-de"}));
    EXPECT_EQ(sources[1].name, "Pinyin");
    EXPECT_EQ(sources[1].type, keyboardInputModeType);
    EXPECT_EQ(sources[2].type, keyboardLayoutType);
    EXPECT_EQ(selector.currentSourceID(), "fcitx:keyboard-us");
    // Pinyin is last by name, so the later cycle wraps to English (US) and then goes on to German.
    EXPECT_EQ(selector.select("fcitx:pinyin"), 0);
    EXPECT_EQ(fake->current(), "pinyin");
    // The fake's SetCurrentIM stores whatever name it is given, so the refusal must come from the
    // selector itself. The check of the fake's current engine below shows that nothing got
    // through.
    EXPECT_NE(selector.select("fcitx:mozc"), 0) << "installed but not in the group";
    // An id without the "fcitx:" prefix is refused even though it is the bare name of a group
    // member.
    EXPECT_NE(selector.select("pinyin"), 0);
    EXPECT_EQ(fake->current(), "pinyin");
    // By name: English (US), German, Pinyin.
    EXPECT_EQ(cycleTwice(selector), (QStringList{"fcitx:keyboard-us", "fcitx:keyboard-de"}));
    delete fake;
}

TEST_F(DesktopServices, GnomeSourcesAndTheCurrentOneAreReadButSelectionIsUnsupported) {
    // The first list is the configured sources, the second the recently used ones. The current
    // source is read from the head of the second list: ibus:anthy here, although it is last in the
    // first.
    auto* fake = new FakeSettingsPortal({{"xkb", "us"}, {"xkb", "de+nodeadkeys"}, {"ibus", "anthy"}},
                                        {{"ibus", "anthy"}, {"xkb", "us"}});
    ASSERT_TRUE(bus.serve(fake, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop"));
    GnomeInputSourceSelector selector(bus.connect("client"));
    ASSERT_TRUE(selector.isAvailable());
    const auto sources = selector.keyboardInputSources();
    // GNOME writes a layout variant with a plus sign, and the id puts it in brackets:
    // "de+nodeadkeys" becomes "xkb:de(nodeadkeys)".
    EXPECT_EQ(sourceIds(sources), (QStringList{"xkb:us", "xkb:de(nodeadkeys)", "ibus:anthy"}));
    EXPECT_EQ(sources[2].type, keyboardInputModeType);
    // Layouts by xkeyboard-config's descriptions, in the program's language where the system translates
    // them; an input method as GNOME names it.
    EXPECT_EQ(sources[0].name, "English (US)");
    EXPECT_EQ(sources[1].name, "German (no dead keys)");
    EXPECT_EQ(sources[2].name, "anthy");
    {
        // The default locale is shared by the whole process. It is put back before the ASSERT
        // below, because a failing ASSERT returns at once and would leave later tests running in
        // Russian.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // The same selector listed these sources in English a moment ago, so names kept from the
        // first listing would fail here.
        const auto inRussian = selector.keyboardInputSources();
        QLocale::setDefault(before);
        ASSERT_EQ(inRussian.size(), 3u);
        EXPECT_EQ(inRussian[0].name, "Английская (США)");
    }
    EXPECT_EQ(selector.currentSourceID(), "ibus:anthy");
    LogWatch log;
    EXPECT_EQ(selector.select("xkb:us"), GnomeInputSourceSelector::statusUnsupported);
    EXPECT_EQ(selector.select("xkb:de(nodeadkeys)"), GnomeInputSourceSelector::statusUnsupported);
    // Two selections were refused, but one entry is expected: the explanation is not repeated for
    // every call.
    EXPECT_EQ(log.matching("GNOME Shell offers other programs no way").size(), 1);
    EXPECT_EQ(selector.currentSourceID(), "ibus:anthy");
    delete fake;
}

TEST_F(DesktopServices, AnAbsentServiceListsNothingAndSelectsNothing) {
    // Nothing is served on the bus in this test, so none of the three service names has an owner.
    // Each selector must then answer with an empty list, no current source and a failing status,
    // not with an error left for the caller to handle.
    KdeInputSourceSelector kde(bus.connect("client"));
    FcitxInputSourceSelector fcitx(bus.connect("client2"));
    GnomeInputSourceSelector gnome(bus.connect("client3"));
    EXPECT_FALSE(gnome.isAvailable());
    EXPECT_TRUE(gnome.keyboardInputSources().empty());
    EXPECT_EQ(gnome.currentSourceID(), std::nullopt);
    EXPECT_FALSE(kde.isAvailable());
    EXPECT_FALSE(fcitx.isAvailable());
    EXPECT_TRUE(kde.keyboardInputSources().empty());
    EXPECT_TRUE(fcitx.keyboardInputSources().empty());
    EXPECT_EQ(kde.currentSourceID(), std::nullopt);
    EXPECT_EQ(fcitx.currentSourceID(), std::nullopt);
    EXPECT_NE(kde.select("xkb:us"), 0);
    EXPECT_NE(fcitx.select("fcitx:pinyin"), 0);
}

// A change signal of other types from the service itself, or a well-formed one from another connection,
// is no change: each kind is logged once, and the service's next real change is still heard.
TEST_F(DesktopServices, MalformedOrForeignChangeSignalsAreNoChange) {
    // A connection with a bus name of its own. What it sends carries a different sender than the
    // service's signals, even when path, interface, member and arguments are all the same.
    QDBusConnection stranger = bus.connect("change-stranger");
    const QVariant setting = QVariant::fromValue(QDBusVariant(QStringLiteral("x")));
    const QString inputSources = QStringLiteral("org.gnome.desktop.input-sources");
    // One signal to try: `what` is the start of the log entry its refusal leaves, `copies` the
    // malformed argument lists, and `wellFormed` the arguments of a real change.
    struct Kind {
        const char* what;
        QString path, interface, member;
        std::vector<QVariantList> copies; // wrong types, one missing, one extra
        QVariantList wellFormed;
    };
    // layoutListChanged takes no arguments, so an extra one is the only way to malform it;
    // layoutChanged can also have a wrong type or lack its argument.
    const Kind kde[] = {
        {"org.kde.KeyboardLayouts.layoutChanged: a signal from",
         "/Layouts",
         "org.kde.KeyboardLayouts",
         "layoutChanged",
         {{QString("1")}, {}, {uint(1), uint(2)}},
         {uint(1)}},
        {"org.kde.KeyboardLayouts.layoutListChanged: a signal from",
         "/Layouts",
         "org.kde.KeyboardLayouts",
         "layoutListChanged",
         {{uint(1)}},
         {}},
    };
    // The copies break one thing at a time: first each of the three positions gets a wrong type,
    // then the value is left out, then a fourth argument is added.
    const Kind gnome[] = {
        {"org.freedesktop.portal.Settings.SettingChanged: a signal from",
         "/org/freedesktop/portal/desktop",
         "org.freedesktop.portal.Settings",
         "SettingChanged",
         {{7, "mru-sources", setting},
          {inputSources, 7, setting},
          {inputSources, "mru-sources", "not a variant"},
          {inputSources, "mru-sources"},
          {inputSources, "mru-sources", setting, 7}},
         {inputSources, "mru-sources", setting}},
    };
    // For each kind, sends the malformed copies from the service, then a well-formed signal from
    // the stranger, then the real one from the service. The real one goes last because its arrival
    // shows that the refusals did not stop the observer from listening.
    const auto sendAll = [&](const auto& kinds, QDBusConnection service, int& notices) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.what);
            const auto signal = [&](const QVariantList& arguments) {
                QDBusMessage message = QDBusMessage::createSignal(kind.path, kind.interface, kind.member);
                message.setArguments(arguments);
                return message;
            };
            for (const QVariantList& copy : kind.copies)
                ASSERT_TRUE(service.send(signal(copy)));
            ASSERT_TRUE(stranger.send(signal(kind.wellFormed)));
            // The bus handles one connection's messages in order, so once this call is answered
            // the stranger's signal has already been passed on. Without the round trip it could
            // still be on its way when the service's real signal is counted.
            stranger.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                         "org.freedesktop.DBus", "GetId"));
            // The counter runs on from one kind to the next, so the expected value is relative:
            // for the second KDE kind it starts from the notice that the first one left.
            const int before = notices;
            ASSERT_TRUE(service.send(signal(kind.wellFormed))); // after the malformed ones
            EXPECT_TRUE(awaitNotices(notices, before + 1)) << "the real change was not heard";
            EXPECT_EQ(notices, before + 1) << "a malformed or foreign signal counted as a change";
            // For layoutChanged, three malformed copies and one foreign signal are refused, yet
            // the log must hold one entry, not four.
            EXPECT_EQ(logCount(QString::fromLatin1(kind.what)), 1);
        }
    };
    {
        auto* fake = new FakeKdeLayouts({{"us", "us", "English (US)"}, {"de", "de", "German"}});
        ASSERT_TRUE(bus.serve(fake, KdeInputSourceSelector::service, "/Layouts"));
        KdeInputSourceSelector selector(bus.connect("kde-hostile-client"));
        int notices = 0;
        selector.observeSourcesChanged([&] { ++notices; });
        // The genuine signals must come from the connection that owns the service's name, or the
        // selector would take them for foreign ones too. The connection is therefore asked for by
        // the name "service-" followed by the service's name.
        sendAll(kde, bus.connect(QStringLiteral("service-") + KdeInputSourceSelector::service), notices);
        delete fake;
    }
    {
        auto* fake = new FakeSettingsPortal({{"xkb", "us"}}, {{"xkb", "us"}});
        ASSERT_TRUE(bus.serve(fake, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop"));
        GnomeInputSourceSelector selector(bus.connect("gnome-hostile-client"));
        int notices = 0;
        selector.observeSourcesChanged([&] { ++notices; });
        sendAll(gnome, bus.connect("service-org.freedesktop.portal.Desktop"), notices);
        delete fake;
    }
}

TEST_F(DesktopServices, EachDesktopsChangeSignalsReachTheObserver) {
    // KDE: a switched layout, from another program, and a changed list.
    {
        auto* fake = new FakeKdeLayouts({{"us", "us", "English (US)"}, {"de", "de", "German"}});
        ASSERT_TRUE(bus.serve(fake, KdeInputSourceSelector::service, "/Layouts"));
        KdeInputSourceSelector selector(bus.connect("kde-client"));
        int notices = 0;
        selector.observeSourcesChanged([&] { ++notices; });
        // A second selector on its own connection plays the other program. Its select makes the
        // fake emit layoutChanged, which the first selector must hear although it sent nothing
        // itself.
        KdeInputSourceSelector other(bus.connect("kde-other"));
        ASSERT_EQ(other.select("xkb:de"), 0);
        EXPECT_TRUE(awaitNotices(notices, 1)) << "KDE layoutChanged";
        // The count is cumulative: the switch above made it 1, so the new list must bring it to 2.
        bus.onServiceThread(fake, [fake] { fake->announceNewList(); });
        EXPECT_TRUE(awaitNotices(notices, 2)) << "KDE layoutListChanged";
        delete fake;
    }
    // GNOME: only the input-source settings count.
    {
        auto* fake = new FakeSettingsPortal({{"xkb", "us"}}, {{"xkb", "us"}});
        ASSERT_TRUE(bus.serve(fake, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop"));
        GnomeInputSourceSelector selector(bus.connect("gnome-client"));
        int notices = 0;
        selector.observeSourcesChanged([&] { ++notices; });
        // The unrelated setting is announced first on purpose. Signals from one sender arrive in
        // order, so once the second has been heard the first has been delivered as well, and a
        // count of 1 shows that it was ignored.
        bus.onServiceThread(fake, [fake] { fake->announce("org.gnome.desktop.interface", "color-scheme"); });
        bus.onServiceThread(fake,
                            [fake] { fake->announce("org.gnome.desktop.input-sources", "mru-sources"); });
        EXPECT_TRUE(awaitNotices(notices, 1)) << "GNOME SettingChanged";
        EXPECT_EQ(notices, 1); // the colour scheme was not one
        delete fake;
    }
    // Fcitx: its controller has no signals; its arrival on the bus is heard.
    {
        // The selector starts observing while nobody owns the Fcitx name. Serving the fake before
        // this point would leave no change of owner to hear.
        FcitxInputSourceSelector selector(bus.connect("fcitx-client"));
        int notices = 0;
        selector.observeSourcesChanged([&] { ++notices; });
        auto* fake = new FakeFcitxController({{"keyboard-us", "us"}}, {});
        ASSERT_TRUE(bus.serve(fake, FcitxInputSourceSelector::service, "/controller"));
        EXPECT_TRUE(awaitNotices(notices, 1)) << "Fcitx owner change";
        delete fake;
    }
}

} // namespace
