/*
 * Checks how mouse button numbers turn into short codes and back, and which name is shown for a
 * button. The tests feed tables of inputs straight to the conversion functions, with 16-bit
 * limits, malformed codes and the empty string among them. Names come either from a code alone or
 * from a number with a device, whose profile can override the built-in name.
 */
#include "devices/MouseDevice.h"
#include "ui/settings/MouseButtonNames.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(MouseButtonNames, CodesAndNumbers) {
    // Numbers with no code of their own fall back to B and the number, sign included, right to
    // both ends of the 16-bit range.
    const std::vector<std::pair<std::int16_t, QString>> codes = {
        {0, "L"},   {3, "S1"},  {11, "S3"},  {13, "SM"},  {5, "T"},          {10, "X5"},
        {-2, "WL"}, {-1, "WR"}, {-3, "B-3"}, {20, "B20"}, {32767, "B32767"}, {-32768, "B-32768"}};
    for (const auto& [number, code] : codes)
        EXPECT_EQ(mouseButtonCode(number), code);
    // Every number round-trips through its code.
    for (int n = -32768; n <= 32767; n += 97)
        EXPECT_EQ(mouseButtonNumber(mouseButtonCode(static_cast<std::int16_t>(n))), n);

    // Parsing is looser than writing: a plus sign and leading zeros are accepted, so B+7 and B007
    // both give 7. B32768 is one past the largest value and is refused, not wrapped round to
    // -32768. Case counts, and a space or second sign after the B fails.
    const std::vector<std::pair<QString, std::optional<std::int16_t>>> numbers = {{"WL", -2},
                                                                                  {"B+7", 7},
                                                                                  {"B007", 7},
                                                                                  {"B3", 3},
                                                                                  {"B-", std::nullopt},
                                                                                  {"B", std::nullopt},
                                                                                  {"B40000", std::nullopt},
                                                                                  {"B32768", std::nullopt},
                                                                                  {"B-32768", -32768},
                                                                                  {"x1", std::nullopt},
                                                                                  {"b3", std::nullopt},
                                                                                  {"B 3", std::nullopt},
                                                                                  {"B+-3", std::nullopt},
                                                                                  {"", std::nullopt}};
    for (const auto& [code, number] : numbers)
        EXPECT_EQ(mouseButtonNumber(code), number) << code.toStdString();
}

TEST(MouseButtonNames, DisplayNames) {
    // S1 and B3 both parse to 3 yet keep different names, so the name follows the code as written.
    // A code that cannot be parsed comes back unchanged.
    const std::vector<std::pair<QString, QString>> byCode = {{"S1", "Side 1"},
                                                             {"WR", "Wheel Tilt Right"},
                                                             {"B20", "Button 20"},
                                                             {"B3", "Button 3"},
                                                             {"Bx", "Bx"},
                                                             {"B", "B"},
                                                             {"", ""}};
    for (const auto& [code, name] : byCode)
        EXPECT_EQ(mouseButtonDisplayName(code), name);

    MouseDevice device;
    MouseProfile profile;
    MouseProfile::MouseButton first, duplicate, noID;
    noID.name = QStringLiteral("Unnumbered");
    first.id = 3;
    first.name = QStringLiteral("Back");
    duplicate.id = 3;
    duplicate.name = QStringLiteral("Second back");
    // The unnumbered button stands first and must be passed over; of the two numbered 3, the
    // earlier one gives the name.
    profile.buttons = {noID, first, duplicate};
    device.profile = profile;
    EXPECT_EQ(mouseButtonDisplayName(3, &device), "Back");
    EXPECT_EQ(mouseButtonDisplayName(3, nullptr), "Side 1");
    // The profile has no button 4, so the built-in name is used; 99 has neither and gets the
    // generic one.
    EXPECT_EQ(mouseButtonDisplayName(4, &device), "Side 2");
    EXPECT_EQ(mouseButtonDisplayName(99, &device), "Button 99");
}

} // namespace
