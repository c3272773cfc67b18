/*
 * Checks that the version is three dotted numbers, that the build identifier is not blank, and
 * that the same two values reach the places that show or export them. Each place is a callable
 * that gets its text through the real adapters, pages or application object, and the result is
 * compared with one built from buildVersion and buildIdentifier.
 */
#include "app/BuildVersion.h"
#include "app/MousePageServicesAdapter.h"
#include "app/SettingsServicesAdapter.h"
#include "ui/settings/GeneralPage.h"
#include "ui/settings/SettingsSidebar.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace velmora;

namespace {

TEST(BuildVersion, TheVersionIsTheProjectsAndTheBuildIsNeverEmpty) {
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(buildVersion()).hasMatch())
        << buildVersion().toStdString();
    EXPECT_FALSE(buildIdentifier().trimmed().isEmpty());
    EXPECT_EQ(versionLine(), QStringLiteral("Velmora %1 (%2)").arg(buildVersion(), buildIdentifier()));
}

struct VersionPlace {
    const char* name;
    // A callable, so that the place is built and read inside the loop, under the trace that names
    // it.
    std::function<QString()> shown;
    QString expected;
};

// The one version reaches every place that shows or writes it; none of them falls back to its
// "Unknown" or dash.
TEST(BuildVersion, ReachesEveryPlaceThatShowsIt) {
    SettingsServicesAdapter settings;
    MousePageServicesAdapter mousePage;
    const QString version = buildVersion();
    const QString build = buildIdentifier();
    const VersionPlace places[] = {
        {"sidebar footer",
         [&] {
             return SettingsSidebar(SettingsPage::general, {}, settings.appVersion(), settings.buildNumber())
                 .footerToolTip();
         },
         QStringLiteral("Version %1 (%2)").arg(version, build)},
        {"About and Support",
         [&] { return GeneralPage(settings).supportInformation().systemInformation().section('\n', 0, 1); },
         QStringLiteral("Velmora: %1\nBuild ID: %2").arg(version, build)},
        {"diagnostics export (version)", [&] { return settings.appVersion().value_or("Unknown"); }, version},
        {"diagnostics export (build)", [&] { return settings.buildNumber().value_or("Unknown"); }, build},
        {"exported mouse configuration", [&] { return mousePage.appVersion(); }, version},
        {"application object",
         [] {
             // The version is applied in the same callable that reads it, so the result does not
             // depend on another test having done so.
             applyBuildVersion();
             return QCoreApplication::applicationVersion();
         },
         version},
    };
    for (const VersionPlace& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(place.shown(), place.expected);
    }
}

} // namespace
