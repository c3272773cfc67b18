#include "ui/input_sources/InputSourcesVocabulary.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(WebRuleDomain, StoresTheBareLowerCaseHostOfWhatIsTyped) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"", ""},
        {" \n\t ", ""},
        {"  example.com\n", "example.com"},
        {"Example.COM", "example.com"},
        {"example.com/path?q=1#f", "example.com"},
        {"example.com:8080", "example.com"},
        {"HTTP://example.com", "example.com"},
        {"https://user:pw@example.com/x", "example.com"},
        {"ftp://example.com", ""},
        {"https://", ""},
        {"www.example.com", "example.com"},
        {"www.www.example.com", "www.example.com"},
        {"www.", "www"},
        {"example.com.", "example.com"},
        {"example.com..", ""}, // the URL parser refuses the empty last label
        {"a..b.com", ""},
        {"intranet", "intranet"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(normalizedWebRuleDomain(typed), stored) << typed.toStdString();
}

TEST(InputSourcesCategoryNames, RawValuesMatchExactly) {
    for (auto category : allInputSourcesCategories)
        EXPECT_EQ(inputSourcesCategoryFrom(toString(category)), category);
    EXPECT_FALSE(inputSourcesCategoryFrom("AppRules"));
    EXPECT_FALSE(inputSourcesCategoryFrom(""));
}

TEST(SourceShortcutTriggerText, StoredTriggersReadBackAndBadOnesGiveNone) {
    const SourceShortcutTrigger keys{GlobalShortcuts::Shortcut(2, 0x1000), {}, false};
    EXPECT_EQ(SourceShortcutTrigger::fromStored(keys.triggerType(), keys.triggerData()), keys);
    const SourceShortcutTrigger special{std::nullopt, "k3", true};
    EXPECT_EQ(SourceShortcutTrigger::fromStored(special.triggerType(), special.triggerData()), special);
    EXPECT_NE(keys.triggerData(),
              (SourceShortcutTrigger{GlobalShortcuts::Shortcut(2, 0x1200), {}, false}.triggerData()));
    EXPECT_NE(special.triggerData(), (SourceShortcutTrigger{std::nullopt, "k3", false}.triggerData()));
    EXPECT_FALSE(SourceShortcutTrigger::fromStored(QStringLiteral("keyboard"), QStringLiteral("{broken")));
    EXPECT_FALSE(SourceShortcutTrigger::fromStored(QStringLiteral("mouse"), QStringLiteral("{}")));
    EXPECT_FALSE(SourceShortcutTrigger::fromStored(std::nullopt, QStringLiteral("{}")));
}

} // namespace
} // namespace velmora
