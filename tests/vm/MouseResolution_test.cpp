#include "KernelInput.h"
#include "StoredRows.h"

#include "core/PersistenceController.h"
#include "core/entities/ActionMapping.h"
#include "support/VelmoraProcess.h"

#include <QJsonObject>
#include <QProcess>
#include <QUuid>

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// Mice whose udev MOUSE_DPI comes from the guest's rule (tests/vm/guest-run), matched by name.
struct ResolutionMouse {
    const char* label;
    const char* name;
    int countsPerInch;
    const char* deviceID;
};
const ResolutionMouse kSlowMouse{"Dpi400", "Acme 400 DPI Mouse", 400, "mouse:4660:22136:acme 400 dpi mouse"};
const ResolutionMouse kFastMouse{"Dpi4000", "Acme 4000 DPI Mouse", 4000,
                                 "mouse:4660:22136:acme 4000 dpi mouse"};

void PrintTo(const ResolutionMouse& m, std::ostream* out) {
    *out << m.label;
}

// The counts a mouse of this resolution reports over a distance in thousandths of an inch.
int countsOver(int thousandths, const ResolutionMouse& m) {
    return int(std::lround(double(thousandths) * m.countsPerInch / 1000.0));
}

QString udevProperty(const QString& node, const QString& key) {
    // A new node exists before udev has run its rules over it: wait for them.
    QProcess settle;
    settle.start(QStringLiteral("udevadm"), {QStringLiteral("settle"), QStringLiteral("--timeout=30")});
    settle.waitForFinished(35000);
    QProcess udevadm;
    udevadm.start(QStringLiteral("udevadm"), {QStringLiteral("info"), QStringLiteral("--query=property"),
                                              QStringLiteral("--name=") + node});
    if (!udevadm.waitForFinished(10000)) return {};
    for (const QString& line : QString::fromUtf8(udevadm.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char('='))) return line.mid(key.size() + 1);
    return {};
}

// Gesture distances are in thousandths of an inch whatever the mouse's resolution: a right-button drag
// to the right of a tenth of an inch swipes (the threshold is 50), one of two hundredths does not.
class ResolutionOnTheKernel : public ::testing::TestWithParam<ResolutionMouse> {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.ok());
        mouse = std::make_unique<UinputMouse>(QString::fromLatin1(GetParam().name), 0x1234, 0x5678);
        ASSERT_TRUE(mouse->ok()) << mouse->problem().toStdString();
        ASSERT_EQ(udevProperty(mouse->node(), QStringLiteral("MOUSE_DPI")).section(QLatin1Char('@'), 0, 0),
                  QString::number(GetParam().countsPerInch))
            << "the guest's udev rule gave the mouse no resolution";
    }
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG"))
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    void storeSwipe() {
        ASSERT_TRUE(storeRows(
            program.storePath(),
            std::vector{storedMapping(
                QString::fromLatin1(GetParam().deviceID),
                QStringLiteral(
                    R"({"gestureType":{"button":1,"direction":"right","mode":"onRelease","type":"swipe"}})"),
                QStringLiteral("keyboardShortcut"), kTypesCopy)}));
    }

    // Holds the right button, moves right by the counts in even steps, lets go.
    void drag(int counts, int steps) {
        mouse->button(BTN_RIGHT, true);
        for (int i = 0; i < steps; ++i)
            mouse->move(counts / steps + (i < counts % steps ? 1 : 0), 0);
        mouse->button(BTN_RIGHT, false);
    }

    VelmoraProcess program;
    std::unique_ptr<UinputMouse> mouse;
};

TEST_P(ResolutionOnTheKernel, TheSameDistanceSwipesAtAnyResolutionAndASmallMovementDoesNot) {
    storeSwipe();
    program.writeDefaults(QJsonObject{{QStringLiteral("smoothScroll"), false}});
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_grabbed node=") + mouse->node()));
    ASSERT_TRUE(program.waitForLog(QStringLiteral("Loaded 1 mappings for device: ") +
                                   QString::fromLatin1(GetParam().deviceID)));
    // Until then a press can go unanswered past the tap's bound and pass.
    ASSERT_TRUE(waitForBothMice(program, 5000ms));
    const auto keyboardNode = eventNodeNamed(QStringLiteral("Velmora virtual keyboard"));
    ASSERT_TRUE(keyboardNode) << "no virtual keyboard once the program runs with a shortcut mapped";
    EventNodeReader keyboard(*keyboardNode);

    // At 1000 counts per inch the small drag's counts at 4000 would swipe and the long one's at 400 not.
    const int small = countsOver(20, GetParam());
    const int tenth = countsOver(100, GetParam());
    // A press the busy main thread answers past the tap's bound passes unmapped and the log says so:
    // such a drag proves nothing and is made again.
    const QString late = QStringLiteral("evdev_button_tap_answer_late");
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int lateBefore = program.logCount(late);
        drag(small, 4);
        keyboard.settle(700ms);
        if (program.logCount(late) == lateBefore) break;
    }
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_C, 1), 0)
        << "a drag of " << small << " counts (two hundredths of an inch) swiped";

    bool swiped = false;
    for (int attempt = 0; attempt < 3 && !swiped; ++attempt) {
        const int lateBefore = program.logCount(late);
        drag(tenth, 10);
        swiped = keyboard.readUntil([](const input_event& e) { return e.type == EV_KEY && e.code == KEY_C; });
        if (program.logCount(late) == lateBefore) break;
    }
    EXPECT_TRUE(swiped) << "a drag of " << tenth << " counts (a tenth of an inch) did not swipe";
    keyboard.settle(300ms);
    EXPECT_EQ(keyboard.count(EV_KEY, KEY_C, 1), 1);
}

INSTANTIATE_TEST_SUITE_P(Mice, ResolutionOnTheKernel, ::testing::Values(kSlowMouse, kFastMouse),
                         [](const auto& instance) { return std::string(instance.param.label); });

} // namespace
