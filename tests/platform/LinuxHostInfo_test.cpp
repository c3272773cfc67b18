/*
 * Checks how version strings and UI language tags are normalised, and what is read from the
 * running machine. The two conversions are static and run over fixed tables, so their results
 * don't depend on the host. The other tests read the real system, so they check shapes or compare
 * with uname and os-release read separately.
 */
#include "platform/linux/LinuxHostInfo.h"

#include <QRegularExpression>
#include <QSettings>

#include <sys/utsname.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Each part is read as a number, so the 04 of 22.04 becomes 4; missing parts are filled with 0, a
// fourth is cut, and text without a leading number gives nullopt.
TEST(LinuxHostInfo, VersionsBecomeThreeDecimalParts) {
    const std::vector<std::pair<QString, std::optional<QString>>> cases = {
        {"12", "12.0.0"},     {"22.04", "22.4.0"}, {"6.1.0-18-amd64", "6.1.0"},
        {"1.2.3.4", "1.2.3"}, {"bookworm", {}},    {"", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LinuxHostInfo::threePartVersion(text), expected) << text.toStdString();
}

// Chinese is mapped by script, taken from the region if need be (zh-TW gives zh-Hant), while zh-HK
// stays whole.
TEST(LinuxHostInfo, UiLanguagesBecomeLocalizationNames) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"ja-JP", "ja"},      {"ja", "ja"},
        {"fr-CA", "fr"},      {"en-US", "en"},
        {"zh-CN", "zh-Hans"}, {"zh-Hans-CN", "zh-Hans"},
        {"zh-TW", "zh-Hant"}, {"zh-Hant-TW", "zh-Hant"},
        {"zh-HK", "zh-HK"},   {"C", ""},
    };
    for (const auto& [language, localization] : cases)
        EXPECT_EQ(LinuxHostInfo::localizationFor(language), localization) << language.toStdString();
}

// Support reads which system this is: the distribution os-release names and the running kernel.
TEST(LinuxHostInfo, TheSystemIsNamedByItsDistributionAndKernel) {
    const QString system = LinuxHostInfo().systemDescription();
    struct utsname names {};
    ASSERT_EQ(uname(&names), 0);
    EXPECT_TRUE(system.endsWith(QStringLiteral("Linux ") + QString::fromUtf8(names.release)))
        << system.toStdString();
    QSettings release(QStringLiteral("/etc/os-release"), QSettings::IniFormat);
    const QString pretty = release.value(QStringLiteral("PRETTY_NAME")).toString();
    if (!pretty.isEmpty()) {
        EXPECT_TRUE(system.startsWith(pretty + ", ")) << system.toStdString();
    }
    EXPECT_NE(system, LinuxHostInfo().osVersion());
}

TEST(LinuxHostInfo, ReportsThisMachineInTheExpectedShapes) {
    LinuxHostInfo host;
    EXPECT_FALSE(host.hostName().isEmpty());
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(host.osVersion()).hasMatch())
        << host.osVersion().toStdString();
    EXPECT_FALSE(host.hardwareModel().isEmpty());
    // A missing serial number is allowed, but it must come as an empty optional and not as an
    // empty string.
    const auto serial = host.platformSerialNumber();
    EXPECT_TRUE(!serial || !serial->isEmpty());
    EXPECT_FALSE(host.preferredLocalizations().contains(QString()));
}

} // namespace
