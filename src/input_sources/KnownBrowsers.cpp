/*
 * Holds the fixed name sets of the two browser families and answers which family an application
 * name belongs to. The lookup and the combined set both read bundleIDs(), so a name added there
 * reaches both.
 */
#include "input_sources/KnownBrowsers.h"

namespace velmora {

const QSet<QString>& KnownBrowsers::bundleIDs(BrowserFamily family) {
    // QSet<QString> compares case-sensitively, so names that occur in two spellings are listed in
    // both. The sets are static: they are built on the first call, and the returned reference
    // stays valid afterwards.
    static const QSet<QString> chromium{"chromium",
                                        "Chromium",
                                        "chromium-browser",
                                        "org.chromium.Chromium",
                                        "google-chrome",
                                        "Google-chrome",
                                        "com.google.Chrome",
                                        "microsoft-edge",
                                        "Microsoft-edge",
                                        "com.microsoft.Edge",
                                        "brave-browser",
                                        "Brave-browser",
                                        "com.brave.Browser",
                                        "vivaldi-stable",
                                        "Vivaldi-stable",
                                        "com.vivaldi.Vivaldi",
                                        "opera",
                                        "Opera",
                                        "com.opera.Opera"};
    static const QSet<QString> firefox{"firefox",
                                       "Firefox",
                                       "firefox-esr",
                                       "Firefox-esr",
                                       "org.mozilla.firefox",
                                       "firefox-developer-edition",
                                       "firefox-nightly",
                                       "librewolf",
                                       "LibreWolf"};
    // Every value but Chromium gets the Firefox set, so a further family needs its own branch
    // here.
    return family == BrowserFamily::Chromium ? chromium : firefox;
}

std::optional<BrowserFamily> KnownBrowsers::familyOf(const QString& bundleID) {
    // No name is in both sets, so the order of the families doesn't affect the answer.
    for (const BrowserFamily family : {BrowserFamily::Chromium, BrowserFamily::Firefox})
        if (bundleIDs(family).contains(bundleID)) return family;
    return std::nullopt;
}

QSet<QString> KnownBrowsers::supportedBundleIDs() {
    // The sum is a new set; the two static ones stay unchanged.
    return bundleIDs(BrowserFamily::Chromium) + bundleIDs(BrowserFamily::Firefox);
}

} // namespace velmora
