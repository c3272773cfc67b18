/*
 * Tests the pure helpers that pick out HID++ devices and put names to them: usage filtering,
 * removal of duplicates, text found in raw replies, product id lookup and name ordering. They work
 * on plain values and need no simulated device. Matching a model builds on the printable runs, so
 * the limit of four characters shows up in both tests.
 */
#include "hidpp/HIDPPDiscovery.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {
using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
using Bytes = std::vector<std::uint8_t>;
} // namespace

TEST(HIDPPDiscovery, HIDPPUsagesFromPairsOrPrimaryUsage) {
    struct Case {
        const char* name;
        Pairs pairs;
        std::optional<std::uint32_t> page;
        std::optional<std::uint32_t> usage;
        std::optional<std::vector<int>> expected;
    };
    // Pairs and primary usage are two sources for the same answer. In the first row the pairs
    // decide, although the primary page 0x0001 is no HID++ page, and the pair on 0x0001 is
    // filtered out. A HID++ primary page without a usage gives 0, whereas no match gives no list
    // at all rather than an empty one.
    const std::vector<Case> cases{
        {"pairs on 0xFF00",
         {{0x0001, 0x0002}, {0xFF00, 0x0001}, {0xFF00, 0x0002}},
         0x0001,
         0x0002,
         std::vector<int>{1, 2}},
        {"pair on 0xFF43", {{0xFF43, 0x0202}}, std::nullopt, std::nullopt, std::vector<int>{0x0202}},
        {"primary page without usage", {}, 0xFF00, std::nullopt, std::vector<int>{0}},
        {"primary page 0xFF43", {}, 0xFF43, 0x0202, std::vector<int>{0x0202}},
        {"other pages", {{0x0001, 0x0002}}, 0x0001, 0x0002, std::nullopt},
        {"nothing", {}, std::nullopt, std::nullopt, std::nullopt},
        {"vendor page that is not HID++", {{0xFF01, 0x0001}}, 0xFF01, 0x0001, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hidppUsages(c.pairs, c.page, c.usage), c.expected) << c.name;
}

TEST(HIDPPDiscovery, UniqueListsKeepFirstOccurrences) {
    const LogitechHIDPPPathCandidate a{1, QStringLiteral("DevSrvsID:1"), 2};
    const LogitechHIDPPPathCandidate b{1, QStringLiteral("DevSrvsID:2"), 1};
    // Differs from the first candidate only in the last field, so it must be kept: the whole
    // candidate is compared, not just its path.
    const LogitechHIDPPPathCandidate aOtherUsage{1, QStringLiteral("DevSrvsID:1"), 1};
    EXPECT_EQ(uniquePathCandidates({a, b, a, aOtherUsage}),
              (std::vector<LogitechHIDPPPathCandidate>{a, b, aOtherUsage}));
    EXPECT_EQ(uniquePaths({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("x")}),
              (std::vector<QString>{QStringLiteral("x"), QStringLiteral("y")}));
}

TEST(HIDPPDiscovery, PrintableRunsOfFourOrMore) {
    // Runs of two on both sides of the name must be dropped, while the name keeps its trailing
    // space, as nothing is trimmed at this stage.
    Bytes bytes{'a', 'b', 0};
    for (char c : std::string("MX Master "))
        bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
    bytes.push_back('c');
    bytes.push_back('d');
    EXPECT_EQ(printableASCIIRuns(bytes), QStringList{QStringLiteral("MX Master ")});
    EXPECT_EQ(printableASCIIRuns(Bytes{0, 'W', 'X', 'Y', 'Z'}), QStringList{QStringLiteral("WXYZ")})
        << "run at the end";
    // 0x7F splits the bytes into runs of three and one. If it counted as printable, this would be
    // one run of five.
    EXPECT_TRUE(printableASCIIRuns(Bytes{'a', 'b', 'c', 0x7F, 'd'}).isEmpty());
}

TEST(HIDPPDiscovery, ModelCandidateMatching) {
    auto reply = [](const std::string& text) {
        // The four header bytes are not printable, so the text forms a run of its own. Short
        // replies are filled with zeros to 20 bytes; a longer one, such as 4 + 18 = 22 bytes for
        // the first name below, keeps its length.
        Bytes bytes{0x11, 0x01, 0x05, 0x1A};
        for (char c : text)
            bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.resize(std::max<std::size_t>(bytes.size(), 20), 0);
        return bytes;
    };
    const QSet<QString> known{QStringLiteral("MX Master 3S")};
    EXPECT_EQ(matchModelCandidate(reply("MX Master 3S Mouse"), known), QStringLiteral("MX Master 3S Mouse"))
        << "the run contains the model";
    EXPECT_EQ(matchModelCandidate(reply("  mx master "), known), QStringLiteral("mx master"))
        << "a part of the name, any letter case, trimmed";
    // Neither name contains the other, which is what a match needs once models are known.
    EXPECT_FALSE(matchModelCandidate(reply("MX Anywhere 3"), known)) << "sharing only the first word";
    EXPECT_EQ(matchModelCandidate(reply("Lift Mouse"), {}), QStringLiteral("Lift Mouse"))
        << "no known models";
    // Five letters would be a long enough run, so only the length of the reply rejects them.
    EXPECT_FALSE(matchModelCandidate(Bytes{'a', 'b', 'c', 'd', 'e'}, {})) << "fewer than 6 bytes";
    EXPECT_FALSE(matchModelCandidate(reply("abc"), {})) << "runs of three characters do not count";
}

TEST(HIDPPDiscovery, KnownProductIDInEitherByteOrder) {
    EXPECT_EQ(findKnownProductID(Bytes{0x40, 0xB0}, {0xB040}), 0xB040) << "little-endian reading";
    // The match lies at offset 1, read with the high byte first: 0xB0, 0x34 gives 0xB034. The
    // search therefore has to try odd offsets too.
    EXPECT_EQ(findKnownProductID(Bytes{0x00, 0xB0, 0x34, 0x00}, {0xB034}), 0xB034);
    EXPECT_FALSE(findKnownProductID(Bytes{0x40}, {0x0040}));
    // Unlike the model match, an empty set of known ids accepts nothing.
    EXPECT_FALSE(findKnownProductID(Bytes{0x40, 0xB0}, {}));
}

TEST(HIDPPDiscovery, NormalisedNamesAndTheirOrder) {
    // Punctuation turns into a space, repeated spaces become one and the ends are trimmed, so
    // different spellings of a name compare equal.
    EXPECT_EQ(normalizedModelName(QStringLiteral("MX-Master  3S!")), QStringLiteral("mx master 3s"));
    EXPECT_EQ(normalizedModelName(QStringLiteral("  Alpha-Pro_3s ")), QStringLiteral("alpha pro 3s"));
    // The longer name comes before its own beginning, the reverse of plain string order.
    EXPECT_TRUE(modelNameOrdering(QStringLiteral("MX Master 3"), QStringLiteral("MX Master")));
    EXPECT_FALSE(modelNameOrdering(QStringLiteral("MX Master"), QStringLiteral("MX Master 3")));
    // Equal names must give false, as std::sort requires of a comparison.
    EXPECT_FALSE(modelNameOrdering(QStringLiteral("mx-master"), QStringLiteral("MX Master")))
        << "equal forms";
    EXPECT_TRUE(modelNameOrdering(QStringLiteral("abc"), QStringLiteral("abd")));
}
