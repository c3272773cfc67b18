/*
 * Pins the byte layout of HID++ requests and the rules by which incoming reports are accepted,
 * without any device or link. The builders are checked byte by byte. The matchers decide whether a
 * report ends a pending request, while the decoders and parsers turn a report into a value, so
 * several tables run one report through both kinds. Reports of other devices, features, functions
 * or software ids share the same stream, and most rows differ from a valid reply in just one byte
 * to show which check refuses them.
 */
#include "hidpp/HIDPPMessage.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmora;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills a report with zeros up to the given size, so that the tables need to spell out only the
// bytes that matter.
Bytes padded(Bytes head, std::size_t size) {
    head.resize(size, 0);
    return head;
}

} // namespace

TEST(HIDPPMessage, LongReportKeepsSixteenParametersAndZeroFillsTheRest) {
    Bytes seventeen(17);
    for (std::size_t i = 0; i < seventeen.size(); ++i)
        seventeen[i] = static_cast<std::uint8_t>(i + 1);
    // Four header bytes leave room for 16 parameters in 20 bytes. Parameter i holds i + 1, so byte
    // 19 must be 16, and a 17 there would mean that the parameters had shifted. Byte 3 joins
    // function 0x20 with software id 2 to give 0x22.
    const HIDPPReport full = makeHIDPPLongReport(0x02, 0x09, 0x20, seventeen);
    ASSERT_EQ(full.size(), 20u);
    EXPECT_EQ(full[0], 0x11);
    EXPECT_EQ(full[1], 0x02);
    EXPECT_EQ(full[2], 0x09);
    EXPECT_EQ(full[3], 0x22);
    EXPECT_EQ(full[19], 16) << "the seventeenth parameter byte is dropped";

    const Bytes two{0xAB, 0xCD};
    // Function 0x2F is masked to 0x20 before the software id 2 is added. Left in, the low nibble
    // would pose as a software id and the reply would not be recognised as ours.
    const HIDPPReport shortParams = makeHIDPPLongReport(0xFF, 0x01, 0x2F, two);
    EXPECT_EQ(shortParams[3], 0x22) << "a low nibble in the function value never reaches the wire";
    EXPECT_EQ(shortParams[4], 0xAB);
    EXPECT_EQ(shortParams[5], 0xCD);
    for (int i = 6; i < 20; ++i)
        EXPECT_EQ(shortParams[i], 0) << i;
}

TEST(HIDPPMessage, FeatureRequestSizeFollowsTheDeviceIndex) {
    // Index 0xFF addresses the device directly and gets the 20-byte report 0x11, while a receiver
    // slot gets the 7-byte report 0x10, which has room for exactly three parameters.
    const HIDPPReport direct = makeFeatureRequest(0xFF, 0x05, 0x10, {1, 2, 3});
    EXPECT_EQ(direct.size(), 20u);
    EXPECT_EQ(direct[0], 0x11);
    const HIDPPReport slot = makeFeatureRequest(0x01, 0x05, 0x10, {1, 2, 3});
    EXPECT_EQ(slot.view().size(), 7u);
    EXPECT_EQ((Bytes(slot.view().begin(), slot.view().end())), (Bytes{0x10, 0x01, 0x05, 0x12, 1, 2, 3}));
    const HIDPPReport getFeature = makeGetFeatureRequest(0x02, 0x1B04);
    EXPECT_EQ((Bytes(getFeature.view().begin(), getFeature.view().end())),
              (Bytes{0x10, 0x02, 0x00, 0x02, 0x1B, 0x04, 0x00}));
    // The optional last argument replaces the default software id 2. The lookup is function 0, so
    // byte 3 is the bare id, 0x0C.
    const HIDPPReport rotated = makeGetFeatureRequest(0xFF, 0x0005, 0x0C);
    EXPECT_EQ(rotated.size(), 20u);
    EXPECT_EQ(rotated[3], 0x0C);
    // The control id 0x00C4 is written high byte first into bytes 4 and 5, and the flags follow in
    // byte 6, which a 7-byte report could still hold; the long form is a fixed rule of this
    // request.
    const HIDPPReport cid = makeSetCidReportingRequest(0x01, 0x07, 0x00C4, true);
    EXPECT_EQ(cid.size(), 20u) << "setCidReporting is long whatever the device index";
    EXPECT_EQ((Bytes(cid.view().begin(), cid.view().begin() + 8)),
              (Bytes{0x11, 0x01, 0x07, 0x32, 0x00, 0xC4, 0x03, 0x00}));
    // Turning diversion off sends 0x02 and not 0x00: bit 1 is set in both requests and only bit 0
    // carries on or off.
    EXPECT_EQ(makeSetCidReportingRequest(0x01, 0x07, 0x00C4, false)[6], 0x02);
}

// Pairs what the decoder makes of a report with whether the matcher lets it end the wait, because
// the two can differ for the same bytes.
struct FeatureIndexCase {
    const char* name;
    Bytes report;
    FeatureIndexReply expected;
    bool matcherAccepts;
};

TEST(HIDPPMessage, DecodesAndMatchesGetFeatureReplies) {
    // The same error number means different things in the two protocol versions: 9 is
    // "unsupported" after 0xFF but transient after 0x8F. Errors that name the lookup still match,
    // since they answer it. The "other function byte" row decodes to index 5 although the matcher
    // refuses it: the decoder does not check byte 3, so a report has to be matched before it is
    // decoded.
    const std::vector<FeatureIndexCase> cases{
        {"index", {0x10, 0x01, 0x00, 0x02, 0x05, 0x00, 0x00}, FeatureIndexFound{5}, true},
        {"index 0 is unsupported",
         {0x10, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00},
         FeatureIndexUnsupported{},
         true},
        {"index 0xFF is invalid", {0x10, 0x01, 0x00, 0x02, 0xFF, 0x00, 0x00}, FeatureIndexInvalid{}, false},
        {"2.0 error 9 is unsupported",
         {0x10, 0x01, 0xFF, 0x00, 0x02, 0x09, 0x00},
         FeatureIndexUnsupported{},
         true},
        {"2.0 error 8 is transient",
         {0x10, 0x01, 0xFF, 0x00, 0x02, 0x08, 0x00},
         FeatureIndexExplicitError{8, true},
         true},
        {"2.0 error 5 is lasting",
         {0x10, 0x01, 0xFF, 0x00, 0x02, 0x05, 0x00},
         FeatureIndexExplicitError{5, false},
         true},
        {"1.0 error 11 is transient",
         {0x10, 0x01, 0x8F, 0x00, 0x02, 0x0B, 0x00},
         FeatureIndexExplicitError{11, true},
         true},
        {"1.0 error 9 is transient",
         {0x10, 0x01, 0x8F, 0x00, 0x02, 0x09, 0x00},
         FeatureIndexExplicitError{9, true},
         true},
        {"1.0 error 10 is lasting",
         {0x10, 0x01, 0x8F, 0x00, 0x02, 0x0A, 0x00},
         FeatureIndexExplicitError{10, false},
         true},
        {"other device", {0x10, 0x02, 0x00, 0x02, 0x05, 0x00, 0x00}, FeatureIndexInvalid{}, false},
        {"too short", {0x10, 0x01, 0x00, 0x02, 0x05, 0x00}, FeatureIndexInvalid{}, false},
        {"wrong report id", {0x12, 0x01, 0x00, 0x02, 0x05, 0x00, 0x00}, FeatureIndexInvalid{}, false},
        {"other function byte", {0x10, 0x01, 0x00, 0x12, 0x05, 0x00, 0x00}, FeatureIndexFound{5}, false},
        {"feature report, not root",
         {0x10, 0x01, 0x03, 0x02, 0x05, 0x00, 0x00},
         FeatureIndexInvalid{},
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeFeatureIndexReply(c.report, 0x01), c.expected) << c.name;
        EXPECT_EQ(matchFeatureIndexReply(c.report, 0x01), c.matcherAccepts) << c.name;
    }
}

TEST(HIDPPMessage, AGetFeatureReplyOfAnotherSoftwareIDIsNotOurs) {
    // A late answer to an earlier lookup (software id 0x0A) while this one asked with 0x0B.
    const Bytes late{0x10, 0x01, 0x00, 0x0A, 0x05, 0x00, 0x00};
    // Byte 3 is 0x0A, function 0 with software id 0x0A. Everything else fits the newer lookup, so
    // the id alone keeps the late index from being used for the wrong feature.
    EXPECT_FALSE(matchFeatureIndexReply(late, 0x01, 0x0B));
    EXPECT_TRUE(matchFeatureIndexReply(late, 0x01, 0x0A));
    // The kernel driver's requests use software id 1, common HID++ managers 4 and 8-15: their
    // answers never match any of ours.
    for (const std::uint8_t peer : {0x01, 0x04, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}) {
        const Bytes answer{0x10, 0x01, 0x00, peer, 0x05, 0x00, 0x00};
        // Holds for every id the program may use, so adding one that a peer also uses to
        // programSoftwareIDs makes this loop fail.
        for (const std::uint8_t id : hidpp::programSoftwareIDs)
            EXPECT_FALSE(matchFeatureIndexReply(answer, 0x01, id)) << int(peer) << " " << int(id);
        EXPECT_FALSE(matchFeatureIndexReply(answer, 0x01, hidpp::scannerSoftwareID)) << int(peer);
    }
    // Byte 3 is 0x21, the requested function 0x20 with the kernel's software id 1 in place of
    // 0x0A.
    const Bytes kernelFeature{0x11, 0xFF, 0x04, 0x21, 1, 2, 3};
    EXPECT_FALSE(matchFeatureReply(kernelFeature, 0xFF, 0x04, 0x20, 0x0A));
}

struct MatchCase {
    const char* name;
    Bytes report;
    bool expected;
};

TEST(HIDPPMessage, FeatureReplyMatcher) {
    // The request is function 0x20 with software id 2, so byte 3 of its reply is 0x22. An error
    // moves the feature and function bytes one place on, to bytes 3 and 4, and needs a sixth byte
    // for its code; a plain reply is accepted from four bytes. The event has software id 0 in byte
    // 3, which marks a report that no request asked for.
    const std::vector<MatchCase> cases{
        {"reply", {0x11, 0xFF, 0x04, 0x22, 1, 2, 3}, true},
        {"short reply", {0x10, 0xFF, 0x04, 0x22}, true},
        {"other feature", {0x11, 0xFF, 0x05, 0x22, 1, 2, 3}, false},
        {"other function", {0x11, 0xFF, 0x04, 0x32, 1, 2, 3}, false},
        {"other device", {0x11, 0x01, 0x04, 0x22, 1, 2, 3}, false},
        {"2.0 error naming the request", {0x11, 0xFF, 0xFF, 0x04, 0x22, 0x05, 0}, true},
        {"1.0 error naming the request", {0x10, 0xFF, 0x8F, 0x04, 0x22, 0x05, 0}, true},
        {"error of another feature", {0x11, 0xFF, 0xFF, 0x05, 0x22, 0x05, 0}, false},
        {"error too short", {0x11, 0xFF, 0xFF, 0x04, 0x22}, false},
        {"three bytes", {0x11, 0xFF, 0x04}, false},
        {"event of the feature", {0x11, 0xFF, 0x04, 0x00, 1, 2, 3}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchFeatureReply(c.report, 0xFF, 0x04, 0x20), c.expected) << c.name;
}

TEST(HIDPPMessage, RegisterMatchersAndValue) {
    // A read is answered with 0x81 and the register number, in a short or a long report. An error
    // repeats the failed command in byte 3, so 0x81 there belongs to this read and 0x80 to a write
    // of the same register, which must not end the read's wait.
    const std::vector<MatchCase> getCases{
        {"reply", {0x10, 0x01, 0x81, 0x07, 0x50, 0x01, 0x00}, true},
        {"long reply form", {0x11, 0x01, 0x81, 0x07, 0x50, 0x01, 0x00}, true},
        {"other register", {0x10, 0x01, 0x81, 0x0D, 0x50, 0x01, 0x00}, false},
        {"other slot", {0x10, 0x02, 0x81, 0x07, 0x50, 0x01, 0x00}, false},
        {"error of the read", {0x10, 0x01, 0x8F, 0x81, 0x07, 0x02, 0x00}, true},
        {"error of a write", {0x10, 0x01, 0x8F, 0x80, 0x07, 0x02, 0x00}, false},
        {"error of the read, short", {0x10, 0x01, 0x8F, 0x81, 0x07}, false},
    };
    for (const auto& c : getCases)
        EXPECT_EQ(matchGetRegisterReply(c.report, 0x01, 0x07), c.expected) << c.name;

    // The flags live in register 0x00, so the error row has a zero in byte 4 that is a register
    // number and not padding.
    const std::vector<MatchCase> setCases{
        {"ack", {0x10, 0xFF, 0x80, 0x00, 0, 0, 0}, true},
        {"other register", {0x10, 0xFF, 0x80, 0x02, 0, 0, 0}, false},
        {"error", {0x10, 0xFF, 0x8F, 0x80, 0x00, 0x03, 0}, true},
        {"read reply", {0x10, 0xFF, 0x81, 0x00, 0, 0, 0}, false},
    };
    for (const auto& c : setCases)
        EXPECT_EQ(matchSetNotificationFlagsReply(c.report, 0xFF), c.expected) << c.name;

    // No page is given here, so any page is accepted. The index must still be the receiver's 0xFF,
    // for errors as well as for values.
    const std::vector<MatchCase> pairingCases{
        {"the receiver's", {0x11, 0xFF, 0x83, 0xB5, 0x20}, true},
        {"from a paired device's index", {0x11, 0x03, 0x83, 0xB5, 0x20}, false},
        {"error", {0x10, 0xFF, 0x8F, 0x83, 0xB5, 0x02}, true},
        {"error from a paired device's index", {0x10, 0x01, 0x8F, 0x83, 0xB5, 0x02}, false},
        {"other register", {0x11, 0xFF, 0x83, 0xB3, 0x20}, false},
        {"not HID++", {0x20, 0xFF, 0x83, 0xB5, 0x20}, false},
    };
    for (const auto& c : pairingCases)
        EXPECT_EQ(matchPairingInformationReply(c.report, 0xFF), c.expected) << c.name;

    // The value is what follows the four header bytes. A report that ends right after the header
    // has no value, and the result is empty rather than a value of length zero.
    const Bytes reply{0x10, 0x01, 0x81, 0x07, 0x50, 0x01, 0x02};
    const auto value = registerValue(reply, 0x07);
    ASSERT_TRUE(value);
    EXPECT_EQ((Bytes(value->begin(), value->end())), (Bytes{0x50, 0x01, 0x02}));
    EXPECT_FALSE(registerValue(reply, 0x0D));
    EXPECT_FALSE(registerValue(Bytes{0x10, 0x01, 0x81, 0x07}, 0x07));
}

TEST(HIDPPMessage, SetCidReportingMatchers) {
    const std::vector<std::tuple<const char*, Bytes, bool, bool>> cases{
        // name, report, reply accepted as success, response ends the wait
        {"echo", padded({0x11, 0xFF, 0x07, 0x32, 0x00, 0xC4, 0x03}, 20), true, true},
        {"all zero payload", padded({0x11, 0xFF, 0x07, 0x32}, 20), true, true},
        {"another cid", padded({0x11, 0xFF, 0x07, 0x32, 0x00, 0xC3, 0x03}, 20), false, false},
        {"2.0 error", padded({0x11, 0xFF, 0xFF, 0x07, 0x32, 0x05}, 20), false, true},
        {"error of another feature", padded({0x11, 0xFF, 0xFF, 0x08, 0x32, 0x05}, 20), false, false},
        {"other function", padded({0x11, 0xFF, 0x07, 0x22, 0x00, 0xC4}, 20), false, false},
        {"other device", padded({0x11, 0x01, 0x07, 0x32, 0x00, 0xC4}, 20), false, false},
        {"five bytes", {0x11, 0xFF, 0x07, 0x32, 0x00}, false, false},
    };
    // The two matchers differ only on an error that names this request: it is no success, but it
    // does end the wait, so the caller need not sit out the timeout. A reply that echoes another
    // control id, 0x00C3, does neither, while a zero id is accepted as a reply that echoes
    // nothing.
    for (const auto& [name, report, success, response] : cases) {
        EXPECT_EQ(matchSetCidReportingReply(report, 0xFF, 0x07, 0x00C4), success) << name;
        EXPECT_EQ(matchSetCidReportingResponse(report, 0xFF, 0x07, 0x00C4), response) << name;
    }
}

TEST(HIDPPMessage, DivertedButtonsEventParsers) {
    // Control ids are two bytes each from byte 4 on: 0x00C3 at 4-5, 0x00C4 at 8-9 and 0x0056 at
    // 12-13, with empty pairs between them. Zeros are skipped, not taken as the end of the list,
    // and the result comes out in ascending order.
    const Bytes longEvent =
        padded({0x11, 0xFF, 0x06, 0x00, 0x00, 0xC3, 0x00, 0x00, 0x00, 0xC4, 0x00, 0x00, 0x00, 0x56}, 20);
    const auto all = parseDivertedButtonsEvent(longEvent, 0xFF, 0x06, true);
    ASSERT_TRUE(all);
    EXPECT_EQ(std::vector<std::uint16_t>(all->begin(), all->end()),
              (std::vector<std::uint16_t>{0x56, 0xC3, 0xC4}));
    const auto four = parseDivertedButtonsEvent(longEvent, 0xFF, 0x06, false);
    ASSERT_TRUE(four);
    EXPECT_FALSE(four->contains(0x56)) << "the receiver-slot parser reads only bytes 4-11";

    const Bytes released = padded({0x11, 0x02, 0x06, 0x00}, 20);
    const auto empty = parseDivertedButtonsEvent(released, 0x02, 0x06, false);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty()) << "an all-zero event releases every control";

    // Eleven bytes break off in the middle of the fourth pair, so the whole event is refused
    // instead of reporting the pairs that did arrive; a partial list would look like a release.
    EXPECT_FALSE(
        parseDivertedButtonsEvent(Bytes(longEvent.begin(), longEvent.begin() + 11), 0xFF, 0x06, true));
    EXPECT_FALSE(parseDivertedButtonsEvent(longEvent, 0xFF, 0x07, true)) << "other feature";
    EXPECT_FALSE(parseDivertedButtonsEvent(longEvent, 0x01, 0x06, true)) << "other device";
    // The low nibble of byte 3 is now software id 0x0A, while an event has zero there.
    Bytes reply = longEvent;
    reply[3] = 0x0A;
    EXPECT_FALSE(parseDivertedButtonsEvent(reply, 0xFF, 0x06, true)) << "a reply is not an event";
}

TEST(HIDPPMessage, DeviceConnectionNotification) {
    // Byte 1 is the slot and must be 1 to 6. Byte 4 tells the state: 0x00 reads as connected and
    // 0x40 as not. Five bytes are enough, so the two trailing bytes of the first report are not
    // needed for the result.
    EXPECT_EQ(parseDeviceConnectionNotification(Bytes{0x10, 0x03, 0x41, 0x04, 0x00, 0x10, 0x40}),
              (DeviceConnectionNotification{3, true}));
    EXPECT_EQ(parseDeviceConnectionNotification(Bytes{0x10, 0x03, 0x41, 0x04, 0x40}),
              (DeviceConnectionNotification{3, false}));
    EXPECT_FALSE(parseDeviceConnectionNotification(Bytes{0x10, 0x07, 0x41, 0x04, 0x00})) << "slot 7";
    EXPECT_FALSE(parseDeviceConnectionNotification(Bytes{0x10, 0x00, 0x41, 0x04, 0x00})) << "slot 0";
    EXPECT_FALSE(parseDeviceConnectionNotification(Bytes{0x10, 0x03, 0x41, 0x00, 0x00})) << "byte 3 zero";
    EXPECT_FALSE(parseDeviceConnectionNotification(Bytes{0x10, 0x03, 0x40, 0x04, 0x00})) << "other sub-ID";
    EXPECT_FALSE(parseDeviceConnectionNotification(Bytes{0x10, 0x03, 0x41, 0x04})) << "four bytes";
}

TEST(HIDPPMessage, HexDumpAndControlIDs) {
    EXPECT_EQ(hexDump(Bytes{0x10, 0xff, 0x0a}), QStringLiteral("10 FF 0A"));
    EXPECT_EQ(hexDump(Bytes{}), QString());
    // 0x00C4 goes in twice and comes out once, 0 does not appear, and the lower id is printed
    // first whatever the order of insertion.
    PressedControls controls;
    controls.insert(0x00C4);
    controls.insert(0x0053);
    controls.insert(0x00C4);
    controls.insert(0);
    EXPECT_EQ(formatControlIDs(controls), QStringLiteral("0x0053,0x00C4"));
}

TEST(HIDPPMessage, ReportCopiesAreCutToTheSessionBuffer) {
    // The input is larger than the fixed buffer, so the copy has to stop at the buffer's size
    // instead of running over it.
    const Bytes oversized(100, 0x11);
    EXPECT_EQ(HIDPPReport::from(oversized).size(), hidpp::maxReportLength);
}
