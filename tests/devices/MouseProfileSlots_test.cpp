/*
 * Checks which button id each slot gets and which slots can be configured. The source is picked in
 * a fixed order: the device's profile, then the assignment stored for it, then its detected
 * buttons, and finally a default table. Tests build a device with just the sources they need and
 * ask MouseProfileSlots, which reads stored assignments through the repository.
 */
#include "core/PersistenceController.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/MouseProfileSlots.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::MouseProfileSlots;

namespace {

class MouseProfileSlotsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    MouseDeviceRepository repository{persistence.viewContext()};

    // Id and slot are both optional, since a profile may list a button without one or the other.
    static MouseProfile::MouseButton button(std::optional<std::int64_t> id, std::optional<QString> slot,
                                            bool configurable = true) {
        MouseProfile::MouseButton b;
        b.id = id;
        b.slot = slot;
        b.configurable = configurable;
        return b;
    }
    static MouseDevice device(const QString& id = "m") {
        MouseDevice d;
        d.id = id;
        d.logicalDeviceID = id;
        return d;
    }
};

using SlotMap = std::map<QString, std::int16_t>;
using Names = std::vector<QString>;

TEST_F(MouseProfileSlotsTest, AProfileDecidesAndWheelTiltsAndMissingIdsGetTheirMarks) {
    MouseDevice d = device();
    d.profile = MouseProfile{};
    // Buttons without an id get marks: WL becomes -2, WR becomes -1 and any other slot, here X1,
    // becomes -99. Button 5 has no slot and is left out. T cannot be configured but still appears
    // in the slot map.
    d.profile->buttons = {button(0, "L", false), button(1, "R", false), button(3, "S1"),
                          button({}, "WL"),      button({}, "WR"),      button({}, "X1"),
                          button(5, {}),         button(6, "T", false)};
    EXPECT_EQ(buttonIDsBySlot(&d, repository),
              (SlotMap{{"L", 0}, {"R", 1}, {"S1", 3}, {"WL", -2}, {"WR", -1}, {"X1", -99}, {"T", 6}}));
    const SlotLayout layout = slotLayout(&d, repository);
    EXPECT_TRUE(layout.configurableButtonIDs.contains(3));
    EXPECT_TRUE(layout.configurableButtonIDs.contains(-2));
    EXPECT_FALSE(layout.configurableButtonIDs.contains(6));
    EXPECT_FALSE(layout.configurableButtonIDs.contains(0));
    EXPECT_TRUE(layout.extraSlots.empty()); // a profile shows no extra slots
    EXPECT_FALSE(isProfileMissing(&d));
}

TEST_F(MouseProfileSlotsTest, WithoutProfileTheStoredAssignmentThenTheDetectedButtonsThenTheDefaults) {
    MouseDevice stored = device("stored");
    repository.ensureDevice("stored", {"stored"}, 1, 2, "", "Mouse");
    // No profile is set, so these rows decide. The names come back sorted as text, B7 before S1,
    // not by button id.
    repository.saveMappings({{3, "S1"}, {7, "B7"}}, "stored");
    EXPECT_EQ(buttonIDsBySlot(&stored, repository), (SlotMap{{"S1", 3}, {"B7", 7}}));
    EXPECT_EQ(configurableSlots(&stored, repository), (Names{"B7", "S1"}));

    MouseDevice detected = device("detected");
    // Seven buttons are detected but only 0 to 4 get a slot; 5 and 6 are left out.
    detected.detectedButtons = std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(buttonIDsBySlot(&detected, repository),
              (SlotMap{{"L", 0}, {"R", 1}, {"M", 2}, {"S1", 3}, {"S2", 4}}));
    EXPECT_EQ(configurableSlots(&detected, repository), (Names{"L", "M", "R", "S1", "S2"}));

    MouseDevice none = device("none");
    // An empty list is still a detection result, so it yields no slots instead of falling through
    // to the defaults.
    none.detectedButtons = std::vector<std::int64_t>{};
    EXPECT_TRUE(buttonIDsBySlot(&none, repository).empty());
    EXPECT_TRUE(configurableSlots(&none, repository).empty());

    EXPECT_EQ(buttonIDsBySlot(nullptr, repository).size(), 8u);
    EXPECT_EQ(configurableSlots(nullptr, repository).front(), "WL"); // the table's order, not sorted
    const SlotLayout layout = slotLayout(nullptr, repository);
    // Of the eight default slots six can be configured; 0 and 1, the left and right buttons,
    // cannot.
    EXPECT_EQ(layout.configurableButtonIDs, (std::set<std::int16_t>{-2, -1, 2, 3, 4, 5}));
    EXPECT_TRUE(isProfileMissing(nullptr));
}

TEST_F(MouseProfileSlotsTest, ExtraSlotsAreTheXButtonsPresentWithoutProfile) {
    // L is no X slot and is filtered out, and X1 comes before X3 although it was given last.
    EXPECT_EQ(extraButtonSlots({"L", "X3", "X1"}, false), (Names{"X1", "X3"}));
    EXPECT_TRUE(extraButtonSlots({"X1"}, true).empty());
}

} // namespace
