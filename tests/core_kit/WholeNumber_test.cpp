/*
 * Checks how JSON values become integers of a chosen width or finite doubles, with std::nullopt
 * for whatever does not fit. Most inputs pass through Qt's parser first, because the form in which
 * it keeps a number decides whether large integers stay exact.
 */
#include "core_kit/WholeNumber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velmora;

namespace {

// The value of "v" in a document parsed from text, as stored data arrives.
QJsonValue parsed(const char* number) {
    // The text goes in unquoted, so a string case brings its own quotes. Text that the parser
    // refuses leaves an undefined value, not an error.
    return QJsonDocument::fromJson(QByteArray("{\"v\":") + number + "}").object().value("v");
}

TEST(JsonNumbers, WholeNumbersAreRangeCheckedBeforeConversion) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<std::uint8_t> asByte;
        std::optional<qint64> asWide;
    };
    // The rows sit on both sides of each type's limits. 9007199254740993 is 2^53 + 1 and would
    // come back as ...992 if it went through a double. 9223372036854775808 is 2^63, to which the
    // qint64 maximum rounds up as a double, so a "not above the maximum" test done in doubles
    // would let it pass.
    const Case cases[] = {
        {"0", 0, 0, 0},
        {"255", 255, 255, 255},
        {"256", 256, std::nullopt, 256},
        {"-1", -1, std::nullopt, -1},
        {"2147483647", 2147483647, std::nullopt, 2147483647},
        {"2147483648", std::nullopt, std::nullopt, 2147483648LL},
        {"-2147483648", -2147483647 - 1, std::nullopt, -2147483648LL},
        {"1e10", std::nullopt, std::nullopt, 10000000000LL},
        {"9007199254740993", std::nullopt, std::nullopt, 9007199254740993LL}, // beyond a double's precision
        {"9223372036854775807", std::nullopt, std::nullopt, 9223372036854775807LL},
        {"9223372036854775808", std::nullopt, std::nullopt, std::nullopt},
        {"1e300", std::nullopt, std::nullopt, std::nullopt},
        {"-1e300", std::nullopt, std::nullopt, std::nullopt},
        {"1e400", std::nullopt, std::nullopt, std::nullopt},
        {"2.5", std::nullopt, std::nullopt, std::nullopt},
        {"\"12\"", std::nullopt, std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const QJsonValue value = parsed(c.text);
        EXPECT_EQ(jsonWholeNumber<int>(value), c.asInt) << c.text;
        EXPECT_EQ(jsonWholeNumber<std::uint8_t>(value), c.asByte) << c.text;
        EXPECT_EQ(jsonWholeNumber<qint64>(value), c.asWide) << c.text;
    }
}

TEST(JsonNumbers, OnlyFiniteNumbersPassWhereAFiniteValueIsRequired) {
    EXPECT_EQ(jsonFiniteNumber(parsed("1.5")), 1.5);
    EXPECT_EQ(jsonFiniteNumber(parsed("1e300")), 1e300);
    EXPECT_EQ(jsonFiniteNumber(parsed("\"1\"")), std::nullopt);
    // Values made in the program (not parsed) can hold what JSON text cannot.
    for (const double odd :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(jsonFiniteNumber(QJsonValue(odd)), std::nullopt) << odd;
        // Casting an infinity or NaN to an integer is undefined in C++, so the refusal has to come
        // before the cast.
        EXPECT_EQ(jsonWholeNumber<qint64>(QJsonValue(odd)), std::nullopt) << odd;
    }
}

} // namespace
