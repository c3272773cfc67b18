/*
 * Checks what the service offers and selects: the list of installed sources, switching by id,
 * stepping to the next source, the suggested default and the running applications. Tests edit the
 * fixture's scripted selector, language or application list directly and then call the service,
 * which reads them afresh on each call. What was asked of the system is read back from the
 * selector's selected id and its list of requests. The base list is English (US), German, French
 * and a disabled Russian, and several expected orders build on it.
 */
#include "InputSourceFixture.h"
#include "SourceIds.h"

#include "support/LogWatch.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using Catalogue = InputSourceFixture;

using velmora::testing::sourceIds;

TEST_F(Catalogue, InstalledSourcesAreEnabledKeyboardSourcesByNameStable) {
    selector.sources.push_back(
        {"ibus:anthy", keyboardInputModeType, "Anthy", "org.freedesktop.IBus", true, true});
    // Shares the name "German" with xkb:de and is added later, so a stable sort must keep it
    // behind xkb:de.
    selector.sources.push_back({"xkb:gb", keyboardLayoutType, "German", "xkb", true, true}); // same name
    // Left out for its type, although both of its flags are true.
    selector.sources.push_back({"palette", "characterPalette", "Emoji", "x", true, true});
    selector.sources.push_back({"xkb:nl", keyboardLayoutType, "Dutch", "xkb", true, false});
    // An entry without a name cannot be sorted or shown; it is skipped and accounts for the single
    // log line expected below.
    selector.sources.push_back({"xkb:xx", keyboardLayoutType, "", "xkb", true, true}); // no name
    LogWatch log;
    EXPECT_EQ(sourceIds(service.installedSources()),
              (QStringList{"ibus:anthy", "xkb:us", "xkb:fr", "xkb:de", "xkb:gb"}));
    EXPECT_EQ(log.matching("can not get input source property").size(), 1);
}

TEST_F(Catalogue, SwitchToSourceSelectsOnlyAnExactEnabledId) {
    struct Case {
        QString id;
        bool selected;
        QString logged;
    };
    const Case cases[] = {
        {"xkb:de", true, ""},
        {"xkb:us", true, ""}, // already current: the call is made anyway
        {"XKB:DE", false, "Input source not found: XKB:DE"},
        {"xkb:ru", false, "Input source not found: xkb:ru"}, // disabled
        {"com.apple.keylayout.ABC", false, "Input source not found: com.apple.keylayout.ABC"},
    };
    for (const auto& c : cases) {
        // Requests pile up in the selector, so each case starts from an empty list.
        selector.selectRequests.clear();
        LogWatch log;
        EXPECT_EQ(service.switchToSource(c.id), c.selected) << c.id.toStdString();
        EXPECT_EQ(selector.selectRequests, c.selected ? QStringList{c.id} : QStringList{});
        EXPECT_EQ(log.matching("Input source").size(), c.logged.isEmpty() ? 0 : 1);
        // When no message is expected, a text that no log line holds is searched for, so the count
        // of 0 still applies.
        EXPECT_EQ(log.matching(c.logged.isEmpty() ? "no such line" : c.logged).size(),
                  c.logged.isEmpty() ? 0 : 1);
    }
}

TEST_F(Catalogue, AFailedSelectionIsLoggedWithItsStatus) {
    // Any status other than 0 stands for a failed selection; it has to reach the log unchanged.
    selector.selectStatus = -50;
    LogWatch log;
    EXPECT_FALSE(service.switchToSource("xkb:de"));
    EXPECT_EQ(log.matching("Failed to switch input source: -50").size(), 1);
}

TEST_F(Catalogue, NextSourceFollowsTheNameOrderAndWraps) {
    struct Case {
        std::optional<QString> current;
        QString next;
    };
    // By name: English (US), French, German.
    const Case cases[] = {{"xkb:us", "xkb:fr"},
                          {"xkb:fr", "xkb:de"},
                          {"xkb:de", "xkb:us"},
                          {"ibus:unlisted", "xkb:us"},
                          {std::nullopt, "xkb:us"}};
    for (const auto& c : cases) {
        selector.current = c.current;
        EXPECT_TRUE(service.selectNextSource());
        EXPECT_EQ(selector.selected, c.next);
    }
    // With nothing installed the method reports false and must not send a request to the selector.
    selector.sources.clear();
    selector.selectRequests.clear();
    EXPECT_FALSE(service.selectNextSource());
    EXPECT_TRUE(selector.selectRequests.isEmpty());
}

TEST_F(Catalogue, SuggestedDefaultFollowsTheLanguageElseTheFirstByName) {
    // Also a German source, but its name sorts last, so "de" must still give xkb:de, the first
    // match by name.
    selector.sources.push_back({"xkb:de::ger", keyboardLayoutType, "Zz German (IBus)", "ibus", true, true});
    selector.sources.push_back({"ibus:anthy", keyboardInputModeType, "Japanese (Anthy)", "ibus", true, true});
    struct Case {
        QString language;
        QString suggested;
    };
    const Case cases[] = {{"de", "xkb:de"},
                          {"ja", "ibus:anthy"},
                          {"ru", "xkb:us"} /* disabled: first */,
                          {"pt", "xkb:us"} /* none installed */,
                          {"xx", "xkb:us"},
                          {"", "xkb:us"}};
    for (const auto& c : cases) {
        // The fixture's service reads this member through a callback, so a new value takes effect
        // without building a new service.
        language = c.language;
        EXPECT_EQ(service.suggestedDefaultSourceID(), c.suggested) << c.language.toStdString();
    }
    selector.sources.clear();
    EXPECT_EQ(service.suggestedDefaultSourceID(), "");
}

TEST_F(Catalogue, RunningApplicationsNeedAnIdAndANameAndSortByName) {
    // The entries lacking an id or a name drop out. "Files" comes before "Firefox" because "l"
    // sorts before "r" at the third letter.
    running = {{"org.gnome.Nautilus", "Files"}, {"", "No id"}, {"noname", ""}, {"firefox", "Firefox"}};
    EXPECT_EQ(service.runningApplications(),
              (std::vector<AppProperty>{{"org.gnome.Nautilus", "Files"}, {"firefox", "Firefox"}}));
}

} // namespace
