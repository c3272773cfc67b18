/*
 * Checks who lets go of a Shift that the program pressed: its next run after a hard kill, or the
 * program itself when the hold ends or it is asked to quit. SetUp stores the hold mapping before
 * the program starts, and startAndWaitForTheMapping waits for the button grab, so that a simulated
 * press is not sent too early. keyIsDown then reads the key's state from the X server, which does
 * not depend on what the program reports.
 */
#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QFileInfo>

#include <algorithm>

#include "E2eSupport.h"
#include "support/X11DeviceProperties.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// A modifier hold of Shift on the middle button of a mouse the program knows: the program presses
// Shift through XTest while the button is down. Killed during the hold, it must not leave Shift down
// for the whole desktop after its next start.
class HeldInputAfterCrash : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        if (!hasXdotool()) FAIL() << "needs xdotool to press keys and buttons";
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        xdotool({"mousemove", "50", "50"});
        pointer = dressXTestPointerAsMouse(client->display());
        keyboard = deviceIdNamed(client->display(), "Virtual core XTEST keyboard");
        ASSERT_NE(pointer, 0);
        ASSERT_NE(keyboard, 0);
        // Keycodes depend on the server's keymap, so they are looked up rather than written as
        // numbers.
        shift = XKeysymToKeycode(client->display(), XK_Shift_L);
        control = XKeysymToKeycode(client->display(), XK_Control_L);

        ActionMapping hold;
        hold.id = QUuid::createUuid();
        hold.name = QStringLiteral("e2e hold");
        // The ids are in decimal: 0x1234 is 4660 and 0x5678 is 22136.
        hold.deviceID = QStringLiteral("4660:22136:");
        hold.triggerType = QStringLiteral("mouse");
        hold.triggerData = QStringLiteral(R"({"gestureType":{"button":2,"type":"modifierHold"}})");
        hold.actionType = QStringLiteral("modifierHold");
        hold.actionData = QStringLiteral(R"({"modifier":"shift"})");
        // This controller is local to SetUp, so it is gone before a test starts the program on the
        // same store.
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        persistence.viewContext().insert(hold);
        persistence.viewContext().save();
    }
    // Runs even when a fatal assertion cut the test short, so the program is stopped in that case
    // too.
    void TearDown() override {
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    void startAndWaitForTheMapping() {
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
    }
    // Asks the XTest keyboard alone. Both the program's Shift and the Control pressed with xdotool
    // appear on that device, so the tests tell them apart by keycode.
    bool keyIsDown(unsigned keycode) {
        const auto down = keysDownOnDevice(client->display(), keyboard);
        return std::find(down.begin(), down.end(), keycode) != down.end();
    }

    // Declared first, so the private server is up before the program and the client, and goes away
    // after them.
    PrivateXServer xvfb;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
    int pointer = 0, keyboard = 0;
    unsigned shift = 0, control = 0;
};

TEST_F(HeldInputAfterCrash, ARestartReleasesTheShiftAKilledRunHeldAndLeavesOtherKeysAlone) {
    startAndWaitForTheMapping();
    xdotool({"mousedown", "2"});
    ASSERT_TRUE(waitUntil([&] { return keyIsDown(shift); }, 5000ms)) << "the hold never pressed Shift";

    // The X server drops the grabs of a client that dies, but a key pressed through XTest stays
    // down until something releases it. That is the state the next run has to find.
    program.killHard();
    EXPECT_TRUE(waitForButtonGrab(client->display(), 2, false)) << "the killed run's button grab stayed";
    xdotool({"mouseup", "2"});
    ASSERT_TRUE(keyIsDown(shift)) << "the killed run's Shift should still be down before the restart";
    xdotool({"keydown", "ctrl"}); // someone else's key, down across the restart

    // The first run already logged the "Loaded 1 mappings" line; without clearing it, the wait for
    // the second run would end at once.
    program.clearLog();
    startAndWaitForTheMapping();
    EXPECT_TRUE(program.waitForLog("Released input an earlier run left held: key " + QString::number(shift) +
                                   " (no longer down: none)"));
    EXPECT_FALSE(keyIsDown(shift)) << "Shift is still down on the XTest keyboard after the restart";
    EXPECT_TRUE(keyIsDown(control)) << "the restart released a key it never pressed";
    xdotool({"keyup", "ctrl"});
    EXPECT_TRUE(keysDownOnDevice(client->display(), keyboard).empty()) << "a key is still down";

    // The device's key list is empty by now; this also checks the modifier state that an
    // application sees with an ordinary key.
    xdotool({"key", "x"});
    const XEvent typed =
        client->waitFor([&](const XEvent& e) { return isKeyEvent(e, KeyPress, XK_x, *client); });
    ASSERT_EQ(typed.type, KeyPress) << "the typed key never arrived";
    EXPECT_EQ(typed.xkey.state & ShiftMask, 0u) << "the key typed after the restart carries Shift";
}

TEST_F(HeldInputAfterCrash, AHoldEndedNormallyOrByAQuitLeavesNothingHeldAndNoRecord) {
    startAndWaitForTheMapping();
    // The first character of DISPLAY is cut and an underscore stands before the rest: ":99" gives
    // a name ending in "x11-_99".
    const QString record =
        program.runtimePath() + "/velmora-held-x11-_" + qEnvironmentVariable("DISPLAY").mid(1);
    xdotool({"mousedown", "2"});
    ASSERT_TRUE(waitUntil([&] { return keyIsDown(shift); }, 5000ms)) << "the hold never pressed Shift";
    EXPECT_TRUE(QFileInfo(record).isFile()) << "no record of the held Shift at " << record.toStdString();
    // The mask keeps the read and write bits of group and others, and none may be set: mode 0600
    // passes, while 0640 fails on its group-read bit.
    EXPECT_EQ(QFileInfo(record).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    xdotool({"mouseup", "2"});
    ASSERT_TRUE(waitUntil([&] { return !keyIsDown(shift); }, 5000ms)) << "the hold never released Shift";
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(record); }, 3000ms))
        << "the record outlived the hold";

    // Asked to quit (SIGTERM) during a hold, it lets go of Shift itself and leaves no record.
    xdotool({"mousedown", "2"});
    ASSERT_TRUE(waitUntil([&] { return keyIsDown(shift); }, 5000ms)) << "the second hold never pressed Shift";
    program.stop();
    // Checked without a further wait: Shift must be up and the record gone by the time stop()
    // returns.
    EXPECT_FALSE(keyIsDown(shift)) << "a quit during the hold left Shift down";
    EXPECT_FALSE(QFileInfo::exists(record));
    xdotool({"mouseup", "2"});
}

} // namespace
