#include "KernelInput.h"
#include "StoredRows.h"
#include "UhidReceiver.h"

#include "support/VelmoraProcess.h"

#include <QElapsedTimer>

#include <iostream>
#include <random>
#include <thread>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

const QString kQuitLogicalID = QStringLiteral("receiver:1133:16514:") + UhidReceiver::mouseSerialText;
constexpr int kQuits = 50;

// The program quit (SIGTERM, as a session ends it) at a random moment of its first 2 s (from its first log
// line), fifty times, with the thumb and the wheel-mode button mapped: whatever it had diverted by then
// (nothing, one control, both, or a divert still queued), it ends cleanly and the mouse holds no diverted
// control once it has, as the receiver sees it. A control left diverted stays dead until the mouse loses
// power.
TEST(QuitGiveBackOnTheKernel, EveryControlIsGivenBackWhenTheProgramQuitsEarly) {
    UhidReceiver receiver(UhidReceiver::Mouse{QStringLiteral("MX Master 3"), 1600, 85},
                          UhidReceiver::Model::Unifying);
    ASSERT_TRUE(receiver.ok()) << receiver.problem().toStdString();
    ASSERT_TRUE(eventNodeNamed(QStringLiteral("Logitech MX Master 3"), 30s));
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> quitAfterMs(0, 1999);
    int givenBack = 0;
    int quitsAfterADivert = 0;
    QElapsedTimer all;
    all.start();
    for (int run = 0; run < kQuits; ++run) {
        VelmoraProcess program;
        ASSERT_TRUE(program.ok());
        ASSERT_TRUE(storeRows(program.storePath(), std::vector{clickTypesCopy(kQuitLogicalID, 5),
                                                               clickTypesCopy(kQuitLogicalID, 13)}));
        const int divertsBefore = receiver.mouse().divertsTaken();
        const int wait = quitAfterMs(random);
        ASSERT_TRUE(program.start());
        // From its first line: a signal that comes before the program runs any code of its own (while the
        // loader maps its libraries) ends any process.
        ASSERT_TRUE(program.waitForLog(QStringLiteral("Velmora starting"), 20s));
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        program.stop(kGuestStopBound);
        const bool diverted = receiver.mouse().divertsTaken() > divertsBefore;
        quitsAfterADivert += diverted ? 1 : 0;
        const auto left = receiver.mouse().divertedControls();
        if (left.empty()) {
            ++givenBack;
        } else {
            ADD_FAILURE() << "run " << run << ", quit " << wait << " ms after the start: " << left.size()
                          << " controls left diverted\nprogram log:\n"
                          << program.log().toStdString();
        }
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(givenBack, kQuits);
    std::cerr << "quits with every control given back: " << givenBack << " of " << kQuits << " ("
              << quitsAfterADivert << " after a divert reached the mouse), in " << all.elapsed() / 1000
              << " s" << std::endl;
}

} // namespace
