/*
 * Checks how probeIdentity finds the receiver slot a mouse sits on and names its model or product,
 * using a simulated receiver in place of hardware. A slot whose device answers gives a live
 * identity with a model name. A silent slot can still be identified by its pairing page, whose
 * wireless id is matched against the product ids the caller accepts. Tests that probe more than
 * once build a new backend for each probe, so a later result cannot rest on what an earlier
 * backend learned. The last tests hand raw reports straight to the pairing matchers, without any
 * link.
 */
#include "HIDPPTestLink.h"

#include "hidpp/HIDPPMessage.h"

#include <cstring>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A device answering getDeviceNameCount and getDeviceName like hardware: 16 characters per reply.
void identityServeName(SimHIDPPDevice& device, const std::string& name) {
    device.addFeature(0x0005);
    // The declared length tells the reader how many 16-byte replies it needs and where the name
    // ends inside the last one.
    device.setFunctionReply(0x0005, 0x00, {static_cast<std::uint8_t>(name.size())});
    // The name is captured by copy because the handler runs during later probes, when the caller's
    // string may already be gone.
    device.setFunctionHandler(0x0005, 0x10, [name](const Bytes& params) {
        Bytes out;
        // The first parameter is the character offset to start from, and a request without
        // parameters starts at 0. For a 29-character name, offset 0 yields characters 0 to 15,
        // offset 16 yields the remaining 13, and an offset at or past the end yields none.
        for (std::size_t at = params.empty() ? 0 : params[0]; at < name.size() && out.size() < 16; ++at)
            out.push_back(static_cast<std::uint8_t>(name[at]));
        // A reply is 16 bytes long whatever is left of the name, so the 13 characters of the
        // example are followed by three zeros.
        out.resize(16, 0);
        return out;
    });
}

// Pairing page bytes (value byte 5 onwards): destination, report interval, the wireless id at reply
// bytes 7-8, then reserved bytes that real receivers fill (0x02 0x02 at bytes 10-11).
Bytes identityPairingPage(std::uint8_t high, std::uint8_t low) {
    // Index 0 here is reply byte 5, so indexes 2 and 3 land on bytes 7 and 8, and the filler at
    // indexes 5 and 6 lands on bytes 10 and 11. A reader that took the id from the filler would
    // get 0x0202.
    Bytes value(15, 0);
    value[0] = 0x36;
    value[1] = 0x08;
    value[2] = high;
    value[3] = low;
    value[5] = 0x02;
    value[6] = 0x02;
    return value;
}

// The link is declared before the backend because the backend is built from the link's environment
// and members are constructed in order of declaration. Slot 1 is emptied so that a test finds only
// the devices it pairs itself.
struct IdentityFixture : ::testing::Test {
    SimLink link;
    LogitechHIDPPBackend backend{link.environment(), std::nullopt, std::make_shared<HIDPPUSBSessionDrain>()};

    IdentityFixture() { link.receiver->unpair(1); }
    std::shared_ptr<SimHIDPPDevice> pairNamed(std::uint8_t slot, const std::string& name) {
        auto device = std::make_shared<SimHIDPPDevice>();
        identityServeName(*device, name);
        link.receiver->pair(slot, device);
        return device;
    }
};

} // namespace

TEST_F(IdentityFixture, FindsTheAnsweringSlotAndReadsALongNameOnce) {
    pairNamed(3, "Logitech MX Master 3S for Mac"); // 29 characters: two replies
    const auto identity = backend.probeIdentity(link.path(), {}, {}, std::nullopt);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->receiverIndex, 3);
    EXPECT_TRUE(identity->liveSlotConfirmed);
    EXPECT_EQ(identity->modelHint, QStringLiteral("Logitech MX Master 3S for Mac")) << "no part read twice";
    // The caller passed no product ids, so none may be reported even though the device was found
    // and named.
    EXPECT_FALSE(identity->resolvedProductID);
}

TEST_F(IdentityFixture, TheNameIsCutToTheLengthTheDeviceDeclared) {
    // 18 characters declared; the last chunk is padded with a stray character instead of zeros.
    auto device = std::make_shared<SimHIDPPDevice>();
    device->addFeature(0x0005);
    device->setFunctionReply(0x0005, 0x00, {18});
    const std::string name = "MX Anywhere 3 Blue";
    device->setFunctionHandler(0x0005, 0x10, [name](const Bytes& params) {
        Bytes out;
        for (std::size_t at = params.empty() ? 0 : params[0]; at < name.size() && out.size() < 16; ++at)
            out.push_back(static_cast<std::uint8_t>(name[at]));
        // Offset 16 returns "ue" followed by fourteen 'S' characters. Trimming zeros would not
        // remove them, so only a cut at the declared 18 characters gives back the real name.
        out.resize(16, 'S');
        return out;
    });
    link.receiver->pair(2, device);
    const auto identity = backend.probeIdentity(link.path(), {}, {}, std::nullopt);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->modelHint, QString::fromStdString(name));
}

TEST_F(IdentityFixture, NameMatchingPassesAndTheirOrder) {
    struct Case {
        const char* name;
        std::string deviceName;
        QSet<QString> models;
        QString expected;
    };
    // In the first row "MX Master 3" is also contained in "MX Master 3S", so exact matches must be
    // tried over all models before looser ones. In the third row the name ends in "MX Anywhere 3"
    // but merely contains "Anywhere", so an ending beats containment. In the fourth the device's
    // name is the shorter text, contained in the model's. The last row shows that a name without a
    // match is passed on unchanged.
    const Case cases[] = {
        {"exact match on the shorter wins", "MX Master 3", {"MX Master 3", "MX Master 3S"}, "MX Master 3"},
        {"the longer is tried first", "MX Master 3S", {"MX Master 3", "MX Master 3S"}, "MX Master 3S"},
        {"maker prefix matches by ending",
         "Logitech MX Anywhere 3",
         {"MX Anywhere 3", "Anywhere"},
         "MX Anywhere 3"},
        {"containment", "M720", {"M720 Triathlon"}, "M720 Triathlon"},
        {"no candidate: the name itself", "Pebble", {"MX Master 3"}, "Pebble"},
    };
    for (const Case& c : cases) {
        // A receiver and backend of its own keep one case's device out of the next case's probe.
        SimLink fresh;
        fresh.receiver->unpair(1);
        auto device = std::make_shared<SimHIDPPDevice>();
        identityServeName(*device, c.deviceName);
        fresh.receiver->pair(1, device);
        LogitechHIDPPBackend own(fresh.environment(), std::nullopt, nullptr);
        EXPECT_EQ(own.probeIdentity(fresh.path(), {}, c.models, std::nullopt)->modelHint, c.expected)
            << c.name;
    }
}

TEST_F(IdentityFixture, PairingRegisterWirelessIDsInBothByteOrders) {
    struct Case {
        const char* name;
        Bytes page;
        std::set<int> productIDs;
        std::optional<int> expected;
    };
    // Wireless id 0x4069 stands for product 0xB019, and the swapped page stores the same two bytes
    // as 69 40. A known id is still dropped unless the caller lists its product, so the same page
    // yields nothing for a caller that accepts only 0xB034 or passes an empty set.
    const Case cases[] = {
        {"big-endian", identityPairingPage(0x40, 0x69), {0xB019}, 0xB019},
        {"byte-swapped", identityPairingPage(0x69, 0x40), {0xB019}, 0xB019},
        {"not accepted by the caller", identityPairingPage(0x40, 0x69), {0xB034}, std::nullopt},
        {"no product ids: nothing from the table", identityPairingPage(0x40, 0x69), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SimLink fresh;
        fresh.receiver->unpair(1);
        fresh.receiver->setPairingInformation(0x22, c.page); // slot 3, first page
        LogitechHIDPPBackend own(fresh.environment(), std::nullopt, nullptr);
        const auto identity = own.probeIdentity(fresh.path(), c.productIDs, {}, std::nullopt);
        // No identity at all and an identity without a product id both count as "no product" here,
        // so the test does not fix which of the two the probe returns.
        EXPECT_EQ(identity ? identity->resolvedProductID : std::nullopt, c.expected) << c.name;
        if (c.expected) {
            EXPECT_EQ(identity->receiverIndex, 3) << c.name;
            // The id came from the receiver's stored pairing entry; no device in slot 3 answered,
            // so the slot must not be reported as live.
            EXPECT_FALSE(identity->liveSlotConfirmed) << c.name;
        }
    }
}

TEST_F(IdentityFixture, AnUnexpectedProductIsOnlyTheFallback) {
    link.receiver->setPairingInformation(0x21, identityPairingPage(0x40, 0x69)); // slot 2: 0xB019
    link.receiver->setPairingInformation(0x24, identityPairingPage(0x40, 0x90)); // slot 5: 0xB025
    // The last argument is the product the caller expects. Slot 2 comes first and holds an
    // accepted product, 0xB019, yet the probe must go on to slot 5, where 0xB025 is found.
    // Stopping at the first accepted id would return the wrong mouse.
    auto identity = backend.probeIdentity(link.path(), {0xB019, 0xB025}, {}, 0xB025);
    EXPECT_EQ(identity->resolvedProductID, 0xB025);
    EXPECT_EQ(identity->receiverIndex, 5);

    SimLink fresh;
    fresh.receiver->unpair(1);
    fresh.receiver->setPairingInformation(0x21, identityPairingPage(0x40, 0x69));
    LogitechHIDPPBackend own(fresh.environment(), std::nullopt, nullptr);
    // With slot 5 left out nothing matches the expected 0xB025, so the accepted 0xB019 from slot 2
    // is returned instead of an empty result.
    identity = own.probeIdentity(fresh.path(), {0xB019, 0xB025}, {}, 0xB025);
    EXPECT_EQ(identity->resolvedProductID, 0xB019) << "kept as fallback after all six slots";
    EXPECT_EQ(identity->receiverIndex, 2);
}

TEST_F(IdentityFixture, APairingEntryCountsOnlyForTheSlotThatAnswered) {
    auto device = std::make_shared<SimHIDPPDevice>();
    device->addFeature(0x0005); // answers the lookup, has no name
    device->setFunctionReply(0x0005, 0x10, {});
    device->setFunctionReply(0x0005, 0x20, {});
    link.receiver->pair(2, device);
    link.receiver->setPairingInformation(0x24, identityPairingPage(0xB6, 0x10)); // slot 5: 0xB034
    // Slot 2 is live but nameless, and the only accepted product is recorded for slot 5. Joining
    // the two would describe a mouse that does not exist, so the live slot is returned without a
    // product id.
    auto identity = backend.probeIdentity(link.path(), {0xB034}, {}, std::nullopt);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->receiverIndex, 2);
    EXPECT_TRUE(identity->liveSlotConfirmed);
    EXPECT_FALSE(identity->resolvedProductID) << "slot 5's entry is another device";

    link.receiver->setPairingInformation(0x21, identityPairingPage(0xB6, 0x10)); // slot 2's own entry
    // Once slot 2's own page carries the id, the live answer and the pairing entry speak of the
    // same slot and may be combined.
    LogitechHIDPPBackend own(link.environment(), std::nullopt, nullptr);
    identity = own.probeIdentity(link.path(), {0xB034}, {}, std::nullopt);
    EXPECT_EQ(identity->resolvedProductID, 0xB034);
    EXPECT_EQ(identity->receiverIndex, 2);
    EXPECT_TRUE(identity->liveSlotConfirmed);
}

// Two devices on one receiver: the slot the kernel gave a mouse's node is the only one asked, live or
// through its pairing entry; another slot's answer is another device's.
TEST_F(IdentityFixture, OnlyTheSlotOfTheMousesOwnNodeIsAsked) {
    pairNamed(1, "MX Master 3");
    pairNamed(2, "MX Anywhere 3");
    link.receiver->setPairingInformation(0x22, identityPairingPage(0x40, 0x69)); // slot 3: 0xB019, asleep
    struct Case {
        const char* name;
        std::optional<std::uint8_t> onlySlot;
        std::optional<std::uint8_t> slot;
        bool live;
        std::optional<QString> model;
        std::optional<int> productID;
    };
    // The slot column is empty when no identity is expected. Slots 1 and 2 answer live, slot 3 has
    // just a pairing entry and slot 4 has neither, so a probe limited to slot 4 that still
    // returned something must have asked a neighbour.
    const Case cases[] = {
        {"no slot known: the first that answers", std::nullopt, 1, true, "MX Master 3", std::nullopt},
        {"slot 2 though slot 1 answers", 2, 2, true, "MX Anywhere 3", std::nullopt},
        {"slot 3 asleep: its own pairing entry only", 3, 3, false, std::nullopt, 0xB019},
        {"an empty slot: nothing, not a neighbour", 4, std::nullopt, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        LogitechHIDPPBackend own(link.environment(), std::nullopt, nullptr);
        const auto identity = own.probeIdentity(link.path(), {0xB019}, {}, std::nullopt, c.onlySlot);
        // Both sides must agree on presence before the identity is dereferenced below; a row that
        // expects nothing ends at the continue.
        ASSERT_EQ(identity.has_value(), c.slot.has_value()) << c.name;
        if (!identity) continue;
        EXPECT_EQ(identity->receiverIndex, c.slot) << c.name;
        EXPECT_EQ(identity->liveSlotConfirmed, c.live) << c.name;
        EXPECT_EQ(identity->modelHint, c.model) << c.name;
        EXPECT_EQ(identity->resolvedProductID, c.productID) << c.name;
    }
}

TEST_F(IdentityFixture, ProductIDScanSkipsTheReplyHeader) {
    // The header of a pairing reply is 11 FF 83 B5 <page>: a caller accepting 0x83B5 must not match it.
    link.receiver->setPairingInformation(0x20, Bytes(15, 0));
    // Read as big-endian pairs, the header holds 0xFF83 at bytes 1-2 and 0x83B5 at bytes 2-3. The
    // payload is all zeros, so a match could only come from the header.
    EXPECT_FALSE(backend.probeIdentity(link.path(), {0x83B5, 0xFF83}, {}, std::nullopt));
    Bytes value(15, 0);
    // Indexes 8 and 9 are reply bytes 13 and 14. On page 0x30 the product id 0xC07D stands there
    // as it is, and the scan must find it past the header, although 0x83B5 is accepted too.
    value[8] = 0xC0;
    value[9] = 0x7D;
    link.receiver->setPairingInformation(0x30, value);
    LogitechHIDPPBackend own(link.environment(), std::nullopt, nullptr);
    EXPECT_EQ(own.probeIdentity(link.path(), {0x83B5, 0xC07D}, {}, std::nullopt)->resolvedProductID, 0xC07D);
}

TEST(HIDPPPairingMatcher, TheWirelessIDSitsAtBytesSevenAndEightOfThePairingPageOnly) {
    struct Case {
        const char* name;
        Bytes reply;
        std::optional<std::pair<std::uint8_t, std::uint8_t>> expected;
    };
    // Puts the five header bytes in front, so the first byte of rest is reply byte 5 and its third
    // and fourth are the id at bytes 7 and 8. Padding brings the reply to the 20 bytes of a long
    // report.
    const auto page = [](std::uint8_t subPage, Bytes rest) {
        Bytes reply{0x11, 0xFF, 0x83, 0xB5, subPage};
        reply.insert(reply.end(), rest.begin(), rest.end());
        reply.resize(20, 0);
        return reply;
    };
    // The extended page has nonzero bytes at positions 7 and 8 as well, so the page number must
    // decide and not the content. The cut reply ends after byte 7, with half an id, and must yield
    // nothing rather than be read past its end.
    const std::vector<Case> cases{
        {"MX Master 3: 0x4082, bytes 10-11 read 0x0202",
         page(0x20, {0x36, 0x08, 0x40, 0x82, 0x00, 0x02, 0x02, 0x07}),
         std::pair<std::uint8_t, std::uint8_t>{0x40, 0x82}},
        {"slot 6", page(0x25, {0x11, 0x08, 0x40, 0x69, 0x00, 0x02, 0x02, 0x04}),
         std::pair<std::uint8_t, std::uint8_t>{0x40, 0x69}},
        {"extended pairing page", page(0x30, {0x12, 0x34, 0x56, 0x78}), std::nullopt},
        {"name page", page(0x40, {0x04, 'M', 'X', ' '}), std::nullopt},
        {"error reply", {0x10, 0xFF, 0x8F, 0x83, 0xB5, 0x03, 0x00}, std::nullopt},
        {"cut reply", {0x11, 0xFF, 0x83, 0xB5, 0x20, 0x36, 0x08, 0x40}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pairingWirelessIDBytes(c.reply), c.expected) << c.name;
}

TEST(HIDPPPairingMatcher, AValueReplyMustCarryTheRequestedPage) {
    Bytes reply(20, 0);
    reply[0] = 0x11;
    reply[1] = 0xFF;
    reply[2] = 0x83;
    reply[3] = 0xB5;
    reply[4] = 0x21;
    EXPECT_TRUE(matchPairingInformationReply(reply, 0xFF, 0x21));
    EXPECT_FALSE(matchPairingInformationReply(reply, 0xFF, 0x31)) << "a late reply for another page";
    // An error names the register but not the page, so it has to be accepted for whichever page
    // was requested; otherwise the reader would wait on for an answer that has already come.
    const Bytes error{0x10, 0xFF, 0x8F, 0x83, 0xB5, 0x02, 0x00};
    EXPECT_TRUE(matchPairingInformationReply(error, 0xFF, 0x31));
}

// Reports read from a receiver's node while its pairing register was read for slot 3, recorded with
// a keyboard in slot 1 that answers register reads itself: only the receiver's own are its answers.
TEST(HIDPPPairingMatcher, TakesOnlyTheReceiversOwnAnswerForItsRegisters) {
    // Byte 5 holds the text length and the text starts at byte 6, which leaves room for 14
    // characters in a 20-byte report.
    const auto name = [](std::uint8_t index, const char* text) {
        Bytes reply{0x11, index, 0x83, 0xB5, 0x42, static_cast<std::uint8_t>(std::strlen(text))};
        reply.insert(reply.end(), text, text + std::strlen(text));
        reply.resize(20, 0);
        return reply;
    };
    struct Recorded {
        const char* what;
        Bytes report;
        bool receivers;
    };
    // The reports of slot 1 and of the receiver have the same register, page and error layout.
    // Only byte 1 tells them apart: 0x01 for the keyboard, 0xFF for the receiver. Without that
    // check the keyboard's name "Craft" would be taken for the name stored for slot 3.
    const std::vector<Recorded> recorded{
        {"slot 1's name page, from index 0x01", name(0x01, "Craft"), false},
        {"slot 1's error, from index 0x01", {0x10, 0x01, 0x8F, 0x83, 0xB5, 0x02, 0x00}, false},
        {"slot 1's key report", {0x11, 0x01, 0x05, 0x00, 0x04, 0x00, 0x00}, false},
        {"the receiver's name page", name(0xFF, "MX Master 3"), true},
        {"the receiver's error", {0x10, 0xFF, 0x8F, 0x83, 0xB5, 0x02, 0x00}, true},
    };
    for (const auto& r : recorded)
        EXPECT_EQ(matchPairingInformationReply(r.report, 0xFF, 0x42), r.receivers) << r.what;
    // The same rule holds for plain register reads: both reports differ in the index byte alone.
    EXPECT_FALSE(matchGetRegisterReply(Bytes{0x10, 0x01, 0x81, 0x02, 0x00, 0x01, 0x00}, 0xFF, 0x02))
        << "a connection-state answer from index 0x01";
    EXPECT_TRUE(matchGetRegisterReply(Bytes{0x10, 0xFF, 0x81, 0x02, 0x00, 0x01, 0x00}, 0xFF, 0x02));
}
