/*
 * Checks how button presses are turned into named slots or unknown buttons. Each press brings
 * control ids, a raw button number or both; the session looks up the ids in the mouse database and
 * the raw number through mouseButtonCode. It logs what it recognised and collects slot-to-button
 * mappings. These reach the persist callback when the session completes or idles out, but not when
 * it is cancelled, and all three end states are final.
 */
#include "devices/ButtonIdentificationSession.h"

#include "core_kit/Clock.h"
#include "ui/settings/MouseButtonNames.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmora;

namespace {

using Event = ButtonIdentificationSession::IdentificationEvent;
using Mappings = ButtonIdentificationSession::Mappings;

// An empty slot means that the profile lists the control without naming a slot for it.
MouseProfile::MouseButton identificationButton(std::int64_t cid, std::optional<QString> slot) {
    MouseProfile::MouseButton button;
    button.cid = cid;
    button.slot = std::move(slot);
    return button;
}

// 195 is a mode-switch control; 200 has no slot in the first profile, only in the second.
MouseDatabaseRoot identificationDatabase() {
    MouseProfile first;
    first.model = "First";
    first.buttons = {identificationButton(195, "SM"), identificationButton(83, "T"),
                     identificationButton(200, std::nullopt)};
    MouseProfile second;
    second.model = "Second";
    second.buttons = {identificationButton(200, "G1")};
    return MouseDatabaseRoot{{first, second}};
}

// rawButton is empty for a press known by its control id alone. The default pointer lies inside
// the 100 by 100 capture frame, so only a case about the frame needs to set it.
struct Press {
    std::set<std::uint16_t> controlIDs;
    std::optional<std::int16_t> rawButton;
    QPointF pointer{50, 50};
};

// events holds each slot or unknown button once, in the order first seen, however often it is
// pressed. An unknown button n is handed over under the name "B" followed by n.
struct IdentificationCase {
    const char* name;
    std::vector<Press> presses;
    std::vector<Event> events;
    std::vector<std::int16_t> unknown;
    Mappings committed; // what complete() hands over; empty = nothing
};

class IdentificationPresses : public ::testing::TestWithParam<IdentificationCase> {};

} // namespace

TEST_P(IdentificationPresses, PressesBecomeSlotsOrUnknownButtons) {
    const IdentificationCase& c = GetParam();
    ManualClock clock;
    QPointF pointer;
    ButtonIdentificationSession session(identificationDatabase(), mouseButtonCode, clock,
                                        [&] { return pointer; });
    session.setCaptureFrame(QRectF(0, 0, 100, 100));
    std::vector<Mappings> handed;
    session.setOnPersistMappings([&](const Mappings& m) { handed.push_back(m); });
    for (const Press& press : c.presses) {
        // The session reads the pointer through the callback, so it must be moved before the press
        // is handled.
        pointer = press.pointer;
        session.handlePress(press.controlIDs, press.rawButton);
    }
    EXPECT_EQ(session.identificationEvents(), c.events);
    EXPECT_EQ(session.unknownButtons(), c.unknown);
    session.complete();
    EXPECT_EQ(session.state(), ButtonIdentificationSession::State::completed);
    // With nothing learnt the callback is not called at all, rather than called with an empty map.
    if (c.committed.empty()) {
        EXPECT_TRUE(handed.empty());
    } else {
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0], c.committed);
    }
}

// In "lowestControlIDIsTriedFirst" the set orders 83 before 195, so the press becomes T and button
// 12 is stored for it. In "laterButtonReplacesTheSlotsID" T is logged once, its number goes from 5
// to 6, and 18, which has no slot, becomes B18.
INSTANTIATE_TEST_SUITE_P(
    ButtonIdentification, IdentificationPresses,
    ::testing::Values(
        IdentificationCase{"noPress", {}, {}, {}, {}},
        IdentificationCase{
            "unknownTwiceIsRecordedOnce", {{{}, 17}, {{}, 17}}, {Event::ofUnknown(17)}, {17}, {{"B17", 17}}},
        IdentificationCase{
            "rawSideButtonIsAKnownSlot", {{{}, 3}, {{}, 3}}, {Event::ofSlot("S1")}, {}, {{"S1", 3}}},
        IdentificationCase{"wheelTiltRight", {{{}, -1}}, {Event::ofSlot("WR")}, {}, {{"WR", -1}}},
        // A slot known only through a control id carries no button id: it is logged, not handed over.
        IdentificationCase{"controlOnlyMarksTheSlot", {{{195}, std::nullopt}}, {Event::ofSlot("SM")}, {}, {}},
        IdentificationCase{
            "controlWithoutSlotLooksInTheNextProfile", {{{200}, 9}}, {Event::ofSlot("G1")}, {}, {{"G1", 9}}},
        IdentificationCase{
            "lowestControlIDIsTriedFirst", {{{195, 83}, 12}}, {Event::ofSlot("T")}, {}, {{"T", 12}}},
        IdentificationCase{"controlFoundNowhereIsIgnored", {{{999}, std::nullopt}}, {}, {}, {}},
        IdentificationCase{"outsideTheCaptureFrameCountsNothing", {{{}, 17, QPointF(150, 50)}}, {}, {}, {}},
        // A later raw press replaces the slot's button id.
        IdentificationCase{"laterButtonReplacesTheSlotsID",
                           {{{83}, 5}, {{83}, 6}, {{}, 18}},
                           {Event::ofSlot("T"), Event::ofUnknown(18)},
                           {18},
                           {{"T", 6}, {"B18", 18}}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(ButtonIdentificationSession, IdlesOutAfterThirtySecondsOfCountedSilenceKeepingWhatWasLearned) {
    ManualClock clock;
    QPointF pointer(500, 500);
    ButtonIdentificationSession session(identificationDatabase(), mouseButtonCode, clock,
                                        [&] { return pointer; });
    std::vector<Mappings> handed;
    session.setOnPersistMappings([&](const Mappings& m) { handed.push_back(m); });
    // No capture frame is set yet, so this press counts although the pointer is at 500, 500. It
    // teaches S1 as button 3.
    session.handlePress({}, 3);
    session.setCaptureFrame(QRectF(0, 0, 100, 100));
    clock.advance(20);
    session.handlePress({}, 4); // outside the frame: does not restart the idle time
    // That makes 29.9 seconds since the press that counted, just short of the limit.
    clock.advance(9.9);
    session.expireIfIdle();
    EXPECT_EQ(session.state(), ButtonIdentificationSession::State::listening);
    pointer = QPointF(10, 10);
    session.handlePress({999}, std::nullopt); // ignored, but restarts the idle time
    // Measured from the restart this is 29.9 seconds again, although 59.8 have passed since the
    // first press.
    clock.advance(29.9);
    session.expireIfIdle();
    EXPECT_EQ(session.state(), ButtonIdentificationSession::State::listening);
    // Reaching 30 seconds is enough; the limit need not be exceeded.
    clock.advance(0.1);
    session.expireIfIdle();
    EXPECT_EQ(session.state(), ButtonIdentificationSession::State::timedOut);
    // Idling out hands over the mappings as complete() does. Button 4, pressed outside the frame,
    // is not among them.
    EXPECT_EQ(handed, (std::vector<Mappings>{{{"S1", 3}}}));
    // Final: presses and transitions change nothing.
    session.handlePress({}, 17);
    session.complete();
    session.cancel();
    EXPECT_EQ(session.state(), ButtonIdentificationSession::State::timedOut);
    EXPECT_TRUE(session.unknownButtons().empty());
    EXPECT_EQ(handed.size(), 1u);
}

TEST(ButtonIdentificationSession, CancelHandsNothingOverAndIsFinal) {
    ManualClock clock;
    ButtonIdentificationSession session(identificationDatabase(), mouseButtonCode, clock,
                                        [] { return QPointF(); });
    int handed = 0;
    session.setOnPersistMappings([&](const Mappings&) { ++handed; });
    session.handlePress({}, 3);
    session.handlePress({}, 7);
    // Mappings have been learnt by now, so the count of 0 below comes from cancelling and not from
    // having nothing to hand over.
    session.cancel();
    session.complete();
    // Twice the idle limit, to show that a cancelled session does not turn into a timed-out one.
    clock.advance(60);
    session.expireIfIdle();
    EXPECT_EQ(session.state(), ButtonIdentificationSession::State::cancelled);
    EXPECT_EQ(handed, 0);
}
