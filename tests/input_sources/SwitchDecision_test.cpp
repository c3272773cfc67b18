/*
 * Checks the pure functions behind a switch, each as a table of inputs and expected results,
 * without a store or a display. A browser address is reduced to a host, the host is expanded into
 * the domains a rule may be filed under, and the rules found are ranked into one decision. The
 * known browser names are checked as well.
 */
#include "input_sources/BrowserContext.h"
#include "input_sources/InputSourceSwitchDecision.h"
#include "input_sources/KnownBrowsers.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

using D = InputSourceSwitchDecision;

// Each step drops the leftmost label and stops at two, so the most specific rule can be tried
// first.
TEST(DomainCandidates, LongestFirstDownToTwoLabels) {
    struct Case {
        QString host;
        QStringList candidates;
    };
    // The host is trimmed and lower-cased first. A single label stands for itself, an IP address
    // is split like a name, and an empty label anywhere, even from a leading or trailing dot,
    // yields no candidates.
    const Case cases[] = {
        {"a.b.c.d", {"a.b.c.d", "b.c.d", "c.d"}},
        {" Docs.Example.COM \n", {"docs.example.com", "example.com"}},
        {"example.com", {"example.com"}},
        {"localhost", {"localhost"}},
        {"10.0.0.1", {"10.0.0.1", "0.0.1", "0.1"}},
        {"", {}},
        {"   ", {}},
        {"a..b.com", {}},
        {".example.com", {}},
        {"example.com.", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(domainCandidates(c.host), c.candidates) << c.host.toStdString();
}

TEST(MakeSwitchDecision, WebsiteThenApplicationThenDefault) {
    const SourceRulePair web{"xkb:de", "example.com"};
    const SourceRulePair app{"xkb:fr", "Editor"};
    struct Case {
        std::optional<SourceRulePair> website;
        std::optional<SourceRulePair> application;
        QString defaultSource;
        std::optional<D> expected;
    };
    // A website rule beats an application rule, which beats the default. The decision keeps the
    // label of the rule that won, and an empty default with no rule gives no decision at all.
    const Case cases[] = {
        {web, app, "xkb:us", D{"xkb:de", D::Website{"example.com"}}},
        {std::nullopt, app, "xkb:us", D{"xkb:fr", D::Application{"Editor"}}},
        {std::nullopt, std::nullopt, "xkb:us", D{"xkb:us", D::DefaultSource{}}},
        {std::nullopt, std::nullopt, "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(makeSwitchDecision(c.website, c.application, c.defaultSource), c.expected);
}

TEST(BrowserAddress, WebTextAndHost) {
    struct Case {
        QString url;
        bool isWeb;
        std::optional<QString> host;
    };
    const Case cases[] = {
        {"HTTPS://www.Example.com/path", true, "example.com"}, // QUrl lower-cases the host
        {"http://www.example.com:8080/x", true, "example.com"},
        {"https://docs.example.com", true, "docs.example.com"},
        {"https://www.", true, ""},
        {"about:blank", false, std::nullopt},
        {"chrome://settings", false, "settings"}, // not web text, so readers never take it
        {"file:///home/user/page.html", false, std::nullopt},
        {"", false, std::nullopt},
        {"http://exa mple.com", true, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isWebURLText(c.url), c.isWeb) << c.url.toStdString();
        EXPECT_EQ(hostFromURL(c.url), c.host) << c.url.toStdString();
    }
}

TEST(KnownBrowsers, FamiliesByExactName) {
    EXPECT_EQ(KnownBrowsers::familyOf("firefox"), BrowserFamily::Firefox);
    EXPECT_EQ(KnownBrowsers::familyOf("chromium"), BrowserFamily::Chromium);
    EXPECT_EQ(KnownBrowsers::familyOf("google-chrome"), BrowserFamily::Chromium);
    // Names are matched with their case, so a differently cased name belongs to no family.
    EXPECT_EQ(KnownBrowsers::familyOf("FIREFOX"), std::nullopt);
    EXPECT_EQ(KnownBrowsers::familyOf("org.gnome.TextEditor"), std::nullopt);
    EXPECT_TRUE(KnownBrowsers::supportedBundleIDs().contains("firefox-esr"));
}

} // namespace
