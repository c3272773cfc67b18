/*
 * Checks the shipped mouse database, first its entries against fixed rules and then the ways a
 * mouse reaches one of them. The fixture loads the shipped file for each test beside defaults kept
 * in a temporary directory, so no binding or receiver id is stored unless the test stores one. The
 * resolving tests go from a simulated HID device through admission, or from a name served over a
 * simulated HID++ link through the identity probe, to a profile. The last test goes on from a
 * profile to the button slots offered for it.
 */
#include "DeviceTestSupport.h"

#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
#include "devices/DeviceAdmission.h"
#include "devices/DeviceIdentityService.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/MouseProfileBindingStore.h"
#include "devices/MouseProfileSlots.h"
#include "devices/ReceiverIdentityStore.h"
#include "hidpp/HIDPPTestLink.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace velmora;
using namespace velmora::devicetest;

namespace {

// The reprogrammable control ids the gathered facts name, and the receivers' own product ids.
const std::set<std::int64_t> contentsKnownControls{0x0050, 0x0051, 0x0052, 0x0053, 0x0056,
                                                   0x005B, 0x005D, 0x00C3, 0x00C4, 0x00D0};
// A profile listed under one of these ids would be resolved for whatever mouse sits behind that
// receiver, unless a binding or an id read over HID++ came first, so the first test rejects such
// entries.
const std::set<std::int64_t> contentsReceiverIDs{
    0xC52B, 0xC532, 0xC548, 0xC52F, 0xC534, 0xC531, 0xC537, 0xC518, 0xC51A, 0xC51B, 0xC521, 0xC525, 0xC526,
    0xC52E, 0xC535, 0xC542, 0xC539, 0xC53A, 0xC53D, 0xC53F, 0xC541, 0xC545, 0xC547, 0xC54D, 0xC517};
// The button number of every slot code the database may use.
const std::map<QString, std::int64_t> contentsSlotNumbers{
    {"L", 0}, {"R", 1}, {"M", 2}, {"S1", 3}, {"S2", 4}, {"T", 5}, {"SM", 13}, {"WL", -2}, {"WR", -1}};

// The wheel-mode control 0x00C4 is really the wheel-mode button on these models only.
bool contentsHasWheelModeControl(const QString& model) {
    // The prefix lets in the whole family, such as "MX Master 3S", while the other two names must
    // match in full, so "MX Anywhere 2S" is refused.
    return model.startsWith("MX Master") || model == "MX Anywhere 3" || model == "MX Anywhere 3 for Business";
}

// A device answering getDeviceName 16 characters at a time, like hardware.
void contentsServeName(SimHIDPPDevice& device, const std::string& name) {
    // Function 0x00 answers the length in a single byte and 0x10 answers the text from a given
    // offset, so the reader learns from the first how many times to ask the second.
    device.addFeature(0x0005);
    device.setFunctionReply(0x0005, 0x00, {static_cast<std::uint8_t>(name.size())});
    // The lambda keeps its own copy of the name, because the device calls it after this function
    // has returned.
    device.setFunctionHandler(0x0005, 0x10, [name](const std::vector<std::uint8_t>& params) {
        std::vector<std::uint8_t> out;
        // The first parameter is the offset to read from, 0 if absent. "Wireless Mobile Mouse MX
        // Anywhere 2S" has 36 characters, so offsets 0, 16 and 32 give 16, 16 and 4 of them.
        for (std::size_t at = params.empty() ? 0 : params[0]; at < name.size() && out.size() < 16; ++at)
            out.push_back(static_cast<std::uint8_t>(name[at]));
        // A short last piece is filled up with zeros to the fixed 16 bytes, and an offset past the
        // end gives zeros alone.
        out.resize(16, 0);
        return out;
    });
}

class MouseDatabaseContentsTest : public ::testing::Test {
protected:
    // Loading waits for the constructor body, when the stores passed to the database have all been
    // built.
    MouseDatabaseContentsTest() { shipped.load(); }

    // Reads through the optional root without a check, so it may only be called once the file has
    // loaded; the first test asserts that before its first use.
    const std::vector<MouseProfile>& profiles() const { return shipped.databaseRoot()->devices; }

    // Members are built from top to bottom and destroyed in reverse, so each store goes before the
    // defaults it writes to, and the directory goes last. Keep that order when adding one.
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    DeviceIdentityService identities{defaults};
    MouseProfileBindingStore bindings{defaults};
    ReceiverIdentityStore receivers{defaults};
    MouseDeviceDatabase shipped{MouseDeviceDatabase::resourcePath, bindings, receivers};
};

TEST_F(MouseDatabaseContentsTest, TheShippedFileDecodesWithOneProfilePerId) {
    ASSERT_TRUE(shipped.databaseRoot().has_value());
    EXPECT_GT(profiles().size(), 90u);
    // The count covers distinct ids, with a later entry replacing an earlier one, while the list
    // keeps them all. The two numbers therefore differ as soon as an id occurs twice.
    EXPECT_EQ(std::size_t(shipped.profileCount()), profiles().size()) << "two profiles claim one id";
    for (const MouseProfile& profile : profiles()) {
        const std::string what = profile.model.toStdString() + " " + profile.productIDHex.toStdString();
        EXPECT_EQ(profile.vendorID, 1133) << what;
        // The expected text has four padded digits, and only the digits are put in upper case:
        // 0x406B must be written "0x406B", not "0X406B" or "0x406b".
        EXPECT_EQ(profile.productIDHex,
                  QStringLiteral("0x") +
                      QStringLiteral("%1").arg(profile.productID, 4, 16, QChar('0')).toUpper())
            << what;
        EXPECT_FALSE(contentsReceiverIDs.count(profile.productID)) << what << " is a receiver";
        EXPECT_TRUE(profile.imageName && profile.imageName->startsWith("mouse-")) << what;
        for (const auto& button : profile.buttons) {
            // An assertion rather than an expectation, because the lines below dereference the
            // slot and look it up with at(), which throws on an unknown code.
            ASSERT_TRUE(button.slot && contentsSlotNumbers.count(*button.slot)) << what;
            const QString slot = *button.slot;
            EXPECT_EQ(button.id, contentsSlotNumbers.at(slot)) << what << " " << slot.toStdString();
            // A button may go without a control id here, but one that is given must be among the
            // known ones.
            EXPECT_TRUE(!button.cid || contentsKnownControls.count(*button.cid))
                << what << " cid " << button.cid.value_or(0);
            // Comparing the two conditions checks both directions at once. An empty cid equals no
            // number, so an SM button without one fails as well.
            EXPECT_EQ(slot == "SM", button.cid == 0x00C4) << what << ": SM goes with 0x00C4 and only with it";
            EXPECT_TRUE(slot != "SM" || contentsHasWheelModeControl(profile.model)) << what;
            // An empty cid matches neither value, so a T button must name its control, whereas S1
            // may leave it out.
            EXPECT_TRUE(slot != "T" || button.cid == 0x00C3 || button.cid == 0x00D0) << what;
            EXPECT_EQ(button.configurable, slot != "L" && slot != "R") << what;
            EXPECT_FALSE(button.position) << what << ": the family's drawing places the shipped buttons";
        }
        // These profiles must leave the list empty, because only then are the slots taken from the
        // buttons the device itself reports, as the last test shows.
        EXPECT_TRUE(profile.imageName != "mouse-gaming" || profile.buttons.empty()) << what;
    }
}

// With no binding and no receiver id stored, only the mouse's own ids can decide, so the source is
// "auto" where a profile exists and "generic" where none does.
TEST_F(MouseDatabaseContentsTest, AdmissionResolvesIdsOfEveryKindAndLeavesUnknownOnesGeneric) {
    struct Case {
        const char* name;
        int productID;
        QString serial;
        QString transport;
        QString expectedTransport;
        QString model; // empty = no profile
        QString source;
        bool hasWheelMode;
    };
    const Case cases[] = {
        {"cable", 0xC08A, "C08A1", "USB", "usbWired", "MX Vertical", "auto", false},
        {"receiver id with its own node", 0x4082, "", "USB", "usbReceiver", "MX Master 3", "auto", true},
        {"bluetooth", 0xB023, "aa:bb:cc:dd:ee:01", "Bluetooth Low Energy", "ble", "MX Master 3", "auto",
         true},
        {"bolt mouse over bluetooth", 0xB034, "aa:bb:cc:dd:ee:02", "Bluetooth", "ble", "MX Master 3S", "auto",
         true},
        {"shared id of two gaming mice", 0x4074, "", "USB", "usbReceiver", "G304 / G305", "auto", false},
        {"shared id of two mice", 0x406B, "", "USB", "usbReceiver", "M585 / M590", "auto", false},
        {"shared id of three mice", 0x4055, "", "USB", "usbReceiver", "M185 / M235 / M310", "auto", false},
        {"gaming mouse on its cable", 0xC095, "C0951", "USB", "usbWired", "G502 X PLUS", "auto", false},
        {"a bolt receiver shows only itself", 0xC548, "", "USB", "usbReceiver", "", "generic", false},
        {"unknown id", 0x1234, "", "USB", "usbReceiver", "", "generic", false},
    };
    // Gives each case a service id of its own, starting at 101, so that no two simulated mice
    // share one.
    std::uint64_t registry = 100;
    for (const Case& c : cases) {
        const auto hid = mouse(0x046D, c.productID, c.name, ++registry, c.serial, c.transport);
        const auto first = makeMouseDevice(*hid, identities, shipped);
        ASSERT_TRUE(first) << c.name;
        EXPECT_EQ(first->transportTypeRaw, c.expectedTransport) << c.name;
        // A missing profile is turned into an empty string, so one comparison covers both the
        // cases with a model and those without.
        EXPECT_EQ(first->profile ? first->profile->model : QString(), c.model) << c.name;
        EXPECT_EQ(first->profileSource, c.source) << c.name;
        const bool hasWheelMode =
            first->profile && std::any_of(first->profile->buttons.begin(), first->profile->buttons.end(),
                                          [](const auto& b) { return b.slot == "SM"; });
        EXPECT_EQ(hasWheelMode, c.hasWheelMode) << c.name;
        EXPECT_FALSE(first->logicalDeviceID.isEmpty()) << c.name;
        // Bindings and receiver ids are stored under the logical id, so one that changed between
        // two admissions would lose them.
        EXPECT_EQ(makeMouseDevice(*hid, identities, shipped)->logicalDeviceID, first->logicalDeviceID)
            << c.name << ": the same mouse keeps its logical id";
    }
}

TEST_F(MouseDatabaseContentsTest, AMouseBehindABoltReceiverResolvesByTheIdReadOverHIDPP) {
    const auto hid = mouse(0x046D, 0xC548, "USB Receiver", 7);
    const auto before = makeMouseDevice(*hid, identities, shipped);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->profileSource, "generic");
    // Plays the part of a finished probe. The id is filed under the logical id from the first
    // admission, which is why the mouse is admitted once before; the second admission then finds
    // 0xB034 there and prefers it to the receiver's own 0xC548.
    receivers.setProductID(0xB034, before->logicalDeviceID);
    const auto after = makeMouseDevice(*hid, identities, shipped);
    ASSERT_TRUE(after && after->profile);
    EXPECT_EQ(after->profile->model, "MX Master 3S");
    EXPECT_EQ(after->profileSource, "hidpp");
}

// The road of a name: the identity probe reads it over HID++ and picks among the database's names,
// then the database matches the pick to a profile.
TEST_F(MouseDatabaseContentsTest, NamesTheMiceReportResolveToTheirModels) {
    struct Case {
        std::string reported;
        QString model; // empty = no profile: the id decides
    };
    const Case cases[] = {
        {"Wireless Mouse MX Master", "MX Master"},
        {"Wireless Mouse MX Master 2S", "MX Master 2S"},
        {"MX Master 3 for Business", "MX Master 3 for Business"},
        {"MX Master 3S", "MX Master 3S"},
        {"MX Master 4", "MX Master 4"},
        {"Wireless Mobile Mouse MX Anywhere 2S", "MX Anywhere 2S"},
        {"MX Anywhere 3 for Business", "MX Anywhere 3 for Business"},
        {"MX Ergo Multi-Device Trackball", "MX Ergo"},
        {"MX Vertical Advanced Ergonomic Mouse", "MX Vertical"},
        {"LIFT VERTICAL ERGONOMIC MOUSE", "Lift"},
        {"LIFT For Business", "Lift for Business"},
        {"Signature M650 L Mouse", "Signature M650 / M650 L"},
        {"ERGO M575 Trackball", "ERGO M575"},
        {"M720 Triathlon Multi-Device Mouse", "M720 Triathlon"},
        {"M585/M590 Multi-Device Mouse", "M585 / M590"},
        {"M350 Wireless Mouse", "Pebble M350"},
        {"Marathon Mouse/Performance Plus M705", "M705 Marathon"},
        {"G305 Lightspeed Wireless Gaming Mouse", "G304 / G305"},
        {"G304 Lightspeed Wireless Gaming Mouse", "G304 / G305"},
        {"G903 LIGHTSPEED Wireless Gaming Mouse w/ HERO", "G903 HERO"},
        {"PRO X Wireless", "PRO X Superlight"},
        {"PRO X 2", "PRO X Superlight 2"},
        {"PRO X2 SUPERSTRIKE", "PRO X 2 Superstrike"},
        {"Tunable FPS Gaming Mouse G502", "G502 Proteus Core"},
        {"G502 X", "G502 X"},
        {"G502 X PLUS", "G502 X PLUS"},
        {"Wireless Mouse", ""}, // the generic name of several small mice
    };
    for (const Case& c : cases) {
        test::SimLink link;
        // Empties the place first, so that the device serving this case's name is the one the
        // probe meets there.
        link.receiver->unpair(1);
        auto device = std::make_shared<SimHIDPPDevice>();
        contentsServeName(*device, c.reported);
        link.receiver->pair(1, device);
        LogitechHIDPPBackend backend{link.environment(), std::nullopt,
                                     std::make_shared<HIDPPUSBSessionDrain>()};
        // The probe receives the vendor's names with their aliases, and its hint goes back into
        // the same database, so a case passes only if both steps agree on the model.
        const auto identity =
            backend.probeIdentity(link.path(), shipped.productIDs(1133), shipped.models(1133), std::nullopt);
        // Even "Wireless Mouse" must produce a hint; its empty model is expected from the matching
        // below, not from a failed probe.
        ASSERT_TRUE(identity && identity->modelHint) << c.reported;
        const auto matched = shipped.matchProfile(1133, *identity->modelHint);
        EXPECT_EQ(matched ? matched->model : QString(), c.model)
            << c.reported << " read as " << identity->modelHint->toStdString();
    }
}

TEST_F(MouseDatabaseContentsTest, AProfileWithoutButtonsLeavesTheButtonsToTheDevice) {
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    MouseDeviceRepository repository{persistence.viewContext()};
    MouseDevice gaming;
    gaming.id = gaming.logicalDeviceID = "gaming";
    gaming.profile = shipped.profile(1133, 0xC095);
    ASSERT_TRUE(gaming.profile && gaming.profile->buttons.empty());
    // Buttons 0 to 4 have slot codes, but 7 has none and so must not appear in the map below.
    gaming.detectedButtons = std::vector<std::int64_t>{0, 1, 2, 3, 4, 7};
    using SlotMap = std::map<QString, std::int16_t>;
    EXPECT_EQ(MouseProfileSlots::buttonIDsBySlot(&gaming, repository),
              (SlotMap{{"L", 0}, {"R", 1}, {"M", 2}, {"S1", 3}, {"S2", 4}}));
    // A profile is set here, yet it counts as missing because its button list is empty.
    EXPECT_TRUE(MouseProfileSlots::isProfileMissing(&gaming)) << "button identification is offered";
    EXPECT_TRUE(MouseProfileSlots::slotLayout(&gaming, repository).configurableButtonIDs.contains(3));

    // The copy keeps the detected buttons, so the difference comes from the profile alone: T at 5
    // and SM at 13 appear although the device reported neither number.
    MouseDevice master = gaming;
    master.profile = shipped.profile(1133, 0xB034);
    EXPECT_EQ(MouseProfileSlots::buttonIDsBySlot(&master, repository),
              (SlotMap{{"L", 0}, {"R", 1}, {"M", 2}, {"S1", 3}, {"S2", 4}, {"T", 5}, {"SM", 13}}));
    EXPECT_FALSE(MouseProfileSlots::isProfileMissing(&master));
}

} // namespace
