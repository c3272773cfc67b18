/*
 * Checks how pointer speed, DPI and scroll feel travel from a control to the place that keeps
 * them. The first tests drive the two settings sections alone, with a recording writer or
 * callbacks and a settings file in a temporary directory. The later ones open the whole mouse page
 * over the fixture's services and look controls up by object name. In both, a test sets up stored
 * values or devices first, then builds the section or page, acts on a control, and compares what
 * is shown with what was stored or sent. Several tests check that showing a value does not write
 * it.
 */
#include "MousePageFixture.h"

#include "devices/MouseDeviceRepository.h"
#include "support/LogWatch.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/mouse/FeelAdjustmentSection.h"
#include "ui/mouse/MouseEnhancementSection.h"

#include "ui/kit/WheelFocusGuard.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

using namespace velmora;
using namespace velmora::mousepagetest;
using velmora::testing::LogWatch;

namespace {

// One row of the snapping table. A non-empty discrete list takes the place of the step: 1000 with
// step 50 is already a multiple, yet the list {800, 1200} turns it into 800.
struct DPISnapCase {
    const char* name;
    double proposed;
    std::pair<std::int64_t, std::int64_t> range;
    // Absent and zero mean different things here: no step rounds to multiples of 50, while zero or
    // a negative step rounds to whole numbers.
    std::optional<std::int64_t> step;
    std::vector<double> discrete; // ascending, as the section sorts them
    double expected;
};

// Snapping rounds first and the range has the last word. 1025 / 50 is 20.5, which goes up to 21
// and gives 1050; 3990 / 50 is 79.8, which gives 4000 and is then cut to 3980. The same holds for
// a list: 300 is nearest to 200, but the range starts at 400, so the result is 400 although the
// list does not contain it.
TEST(FeelAdjustmentSection, TheDPISnapsToAcceptedValuesAndStaysInTheRange) {
    const DPISnapCase cases[] = {
        {"step 50, below the half", 1024, {100, 4000}, 50, {}, 1000},
        {"step 50, the half goes up", 1025, {100, 4000}, 50, {}, 1050},
        {"no step moves in fifties", 1074, {100, 4000}, std::nullopt, {}, 1050},
        {"step 0 moves in ones", 1024.4, {100, 4000}, 0, {}, 1024},
        {"negative step moves in ones", 1023.6, {100, 4000}, -5, {}, 1024},
        {"a tie goes to the smaller value", 1000, {100, 4000}, 50, {800, 1200}, 800},
        {"just past the middle", 1001, {100, 4000}, 50, {800, 1200}, 1200},
        {"a value outside the range gives the bound", 300, {400, 1000}, std::nullopt, {200, 1600}, 400},
        {"the step's multiple past the top gives the top", 3990, {100, 3980}, 50, {}, 3980},
    };
    // The case name is streamed into the failure message, since one loop body serves all rows.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FeelAdjustmentSection::snapDPI(c.proposed, c.range, c.step, c.discrete), c.expected)
            << c.name;
}

// The section over a mouse with a DPI it can set, recording what it is told.
struct FeelRecorder final : FeelAdjustmentWriter {
    // speed and dpi play two parts: inputs() hands them to the section as starting values, and the
    // setters overwrite them with what the section writes back.
    double speed = 1.0;
    double dpi = 1600;
    // Holds the begin and end of an edit and the commits, in order. Plain setDPI() and
    // setPointerSpeed() calls are left out, so a comparison of this list is about the commit
    // protocol and not about how many values passed by on the way.
    QStringList calls;

    // Without a list the section works on a grid of 100 from 400 to 4000; with one, the listed
    // values decide. It reads the recorder's current speed and dpi, so change those before calling
    // it.
    FeelAdjustmentSection::Inputs inputs(std::optional<std::vector<std::int64_t>> discrete = std::nullopt) {
        FeelAdjustmentSection::Inputs in;
        in.pointerSpeed = speed;
        in.dpi = dpi;
        in.dpiRange = std::pair<std::int64_t, std::int64_t>{400, 4000};
        in.dpiStep = 100;
        in.dpiDiscrete = std::move(discrete);
        return in;
    }
    void setPointerSpeed(double v) override { speed = v; }
    void setDPI(double v) override { dpi = v; }
    // The section reports the edges of an edit here; the tests expect "end" to come before the
    // commit that follows it.
    void setDPIEditing(bool on) override { calls << (on ? "begin" : "end"); }
    void commitDPI(std::int64_t v) override { calls << QString::number(v); }
};

// Follows one drag through the writer: each move calls setDPI() with a snapped value, and
// commitDPI() waits for the release. The list is passed unsorted on purpose of the check, so the
// section has to order it before it can find the nearest value.
TEST(FeelAdjustmentSection, ADragWritesSnappedValuesAndCommitsTheLastOneWhenItEnds) {
    FeelRecorder recorder;
    FeelAdjustmentSection section(recorder.inputs(std::vector<std::int64_t>{3200, 800, 1600}), recorder);
    ASSERT_TRUE(section.dpiSlider());
    EXPECT_EQ(section.dpiText(), "1600");

    QSlider* slider = section.dpiSlider();
    slider->setSliderDown(true); // what a press on the handle does
    // The middle between 1600 and 3200 is 2400, so 2300 falls back to 1600 and the 2500 below goes
    // on to 3200.
    slider->setValue(2300);      // nearer 1600 than 3200
    EXPECT_EQ(recorder.dpi, 1600);
    slider->setValue(2500);
    EXPECT_EQ(recorder.dpi, 3200);
    EXPECT_EQ(slider->value(), 3200) << "the handle shows the snapped value";
    EXPECT_EQ(section.dpiText(), "3200");
    EXPECT_EQ(recorder.calls, QStringList{"begin"}) << "nothing is committed during the drag";
    // The release closes the edit first and then commits the last snapped value, not the raw 2500
    // the slider was given.
    slider->setSliderDown(false);
    EXPECT_EQ(recorder.calls, (QStringList{"begin", "end", "3200"}));

    // A step from the keyboard has no drag around it: it is committed at once.
    recorder.calls.clear();
    // 700 is 100 away from 800 and 900 away from 1600, so 800 is written. With no press before it,
    // this single change has to produce the whole begin, end and commit sequence.
    slider->setValue(700);
    EXPECT_EQ(recorder.dpi, 800);
    EXPECT_EQ(recorder.calls, (QStringList{"begin", "end", "800"}));
}

// The DPI slider needs both a current value and a range. The list {800} is present in both rounds
// and does not bring the slider back by itself.
TEST(FeelAdjustmentSection, WithoutADPIOrItsRangeOnlyThePointerSpeedIsShown) {
    for (int missing = 0; missing < 2; ++missing) {
        FeelRecorder recorder;
        auto inputs = recorder.inputs(std::vector<std::int64_t>{800});
        if (missing == 0)
            inputs.dpi.reset();
        else
            inputs.dpiRange.reset();
        FeelAdjustmentSection section(inputs, recorder);
        EXPECT_FALSE(section.dpiSlider()) << "missing " << (missing == 0 ? "dpi" : "range");
        EXPECT_EQ(section.speedText(), "1.0");
        // QSlider clamps a value above its maximum, so asking for ten more still lands on the top
        // position, which stands for 5.0.
        section.speedSlider()->setValue(section.speedSlider()->maximum() + 10);
        EXPECT_DOUBLE_EQ(recorder.speed, 5.0) << "the speed cannot leave 0.1 to 5.0";
        EXPECT_EQ(section.speedText(), "5.0");
    }
}

// The enhancement section on a private settings file.
class EnhancementSection : public ::testing::Test {
protected:
    // Builds a section whose application callbacks report into setCalls and resets. The callbacks
    // capture the fixture, so the section must not be used after the fixture is gone; the tests
    // keep it in a local variable or a local scroll area.
    std::unique_ptr<MouseEnhancementSection> make(bool isAppScope, bool appValue, bool hasOverride) {
        MouseEnhancementSection::Inputs in;
        in.isAppScope = isAppScope;
        in.appSmoothScrollValue = appValue;
        in.hasAppSmoothScrollOverride = hasOverride;
        in.onSetAppSmoothScroll = [this](bool on) { setCalls.push_back(on); };
        in.onResetAppSmoothScroll = [this] { ++resets; };
        return std::make_unique<MouseEnhancementSection>(settings, in);
    }
    static QString labelNextTo(QSlider* slider) {
        // The value label is the last label of the slider's row.
        const auto labels = slider->parentWidget()->findChildren<QLabel*>();
        // A row without labels gives an empty string, so the caller's comparison fails with a
        // readable message instead of reading the last element of an empty list.
        return labels.isEmpty() ? QString() : labels.last()->text();
    }

    // The order of these three members matters: the directory must exist before defaults takes a
    // path in it, and defaults before settings is built on it. C++ initialises members in
    // declaration order and destroys them in reverse.
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.json"))};
    SettingsStore settings{defaults};
    // Values passed to the application callback, in order. An empty list after a click shows that
    // the switch took the global path.
    std::vector<bool> setCalls;
    int resets = 0;
};

// In the global scope the switch writes the settings store; in an application's scope it calls
// onSetAppSmoothScroll and leaves the store alone. The reversal rows can be changed in the global
// scope and are disabled for an application, with or without an override.
TEST_F(EnhancementSection, TheScopeDecidesTheBadgeTheResetButtonAndWhatTheSwitchWrites) {
    struct ScopeCase {
        const char* name;
        bool isAppScope;
        bool hasOverride;
        const char* badge;
        bool hasReset;
        bool reverseEnabled;
    };
    const ScopeCase cases[] = {
        {"global", false, false, "GLOBAL", false, true},
        {"application without override", true, false, "INHERITED", false, false},
        {"application with override", true, true, "APP OVERRIDE", true, false},
    };
    for (const auto& c : cases) {
        // The global case turns this setting off, and the store is shared by all cases, so it is
        // set again each time. It also has to be on for the check that an application's click did
        // not change it.
        settings.setSmoothScroll(true);
        setCalls.clear();
        auto section = make(c.isAppScope, /*appValue*/ true, c.hasOverride);
        EXPECT_EQ(MouseEnhancementSection::badgeText(c.isAppScope, c.hasOverride), c.badge) << c.name;
        EXPECT_EQ(section->resetButton() != nullptr, c.hasReset) << c.name;
        EXPECT_EQ(section->reverseVerticalRow()->isEnabled(), c.reverseEnabled) << c.name;
        EXPECT_EQ(section->reverseHorizontalRow()->isEnabled(), c.reverseEnabled) << c.name;

        section->enabledSwitch()->click(); // off
        if (c.isAppScope) {
            EXPECT_TRUE(settings.smoothScroll()) << c.name << ": an application's switch wrote the setting";
            EXPECT_EQ(setCalls, std::vector<bool>{false}) << c.name;
        } else {
            EXPECT_FALSE(settings.smoothScroll()) << c.name;
            EXPECT_TRUE(setCalls.empty()) << c.name;
        }
        // resetButton() is null where there is no override, and qobject_cast passes null through,
        // so the click is skipped and the expected count stays 0.
        if (auto* reset = qobject_cast<QAbstractButton*>(section->resetButton())) reset->click();
        EXPECT_EQ(resets, c.hasReset ? 1 : 0) << c.name;
        // The counter belongs to the fixture and would carry over into the next case.
        resets = 0;
    }
}

// The hint names the keys as a Linux keyboard labels them, in the order Super, Alt, Ctrl, Shift.
TEST_F(EnhancementSection, TheBypassHintNamesTheModifierKeysOfThisDesktop) {
    auto section = make(false, true, false);
    auto* hint = section->findChild<QLabel*>(QStringLiteral("bypassHint"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(), "Hold any modifier key (Super, Alt, Ctrl, Shift) to scroll without smoothing");
}

// Showing and editing follow different rules: a stored value off the slider's grid is displayed as
// it is, and a move of the slider stores a value on the grid.
TEST_F(EnhancementSection, SlidersShowStoredValuesAsTheyAreAndStoreValuesOfTheirGrid) {
    auto section = make(false, true, false);
    // The first-run defaults are off the grids; shown as stored, never written back by the showing.
    EXPECT_EQ(labelNextTo(section->minStepSlider()), "33.6");
    EXPECT_EQ(labelNextTo(section->speedGainSlider()), "2.7");
    // The stored duration is 4.35. The nearest double lies slightly below that, so one decimal
    // gives 4.3 and not 4.4.
    EXPECT_EQ(labelNextTo(section->durationSlider()), "4.3");
    EXPECT_DOUBLE_EQ(settings.scrollMinStep(), 33.6);
    EXPECT_DOUBLE_EQ(settings.scrollDuration(), 4.35);

    section->minStepSlider()->setValue(section->minStepSlider()->value() + 1);
    const double minStep = settings.scrollMinStep();
    // Taking 1 away must leave an even number: 33 and 35 pass, while 34 leaves a remainder of 1
    // and the untouched 33.6 leaves 0.6.
    EXPECT_DOUBLE_EQ(std::fmod(minStep - 1.0, 2.0), 0.0) << minStep << " is not on the 1 + 2k grid";
    // The slider's integer is a position on the grid and not the value itself: position 3 stands
    // for a gain of 1.6.
    section->speedGainSlider()->setValue(3);
    EXPECT_DOUBLE_EQ(settings.scrollSpeedGain(), 1.6);
    section->durationSlider()->setValue(section->durationSlider()->maximum());
    EXPECT_DOUBLE_EQ(settings.scrollDuration(), 5.0);
    EXPECT_EQ(labelNextTo(section->durationSlider()), "5.0");

    section->reverseVerticalRow()->toggle()->click();
    EXPECT_TRUE(settings.reverseScrollVertical());
    EXPECT_FALSE(settings.reverseScrollHorizontal());
}

// Ten notches of the wheel over the page scroll it; a slider under the pointer keeps its value (and
// the store its setting) until it is given the focus.
TEST_F(EnhancementSection, TheWheelMovesASliderOnlyWhileItHasTheFocus) {
    // The guard has to be in place before the wheel events below are sent, since it is what the
    // unfocused half of the test relies on.
    WheelFocusGuard::install();
    QScrollArea area;
    area.setWidgetResizable(true);
    // QScrollArea takes ownership of its widget, so the unique_ptr must release it; keeping both
    // owners would delete the section twice.
    area.setWidget(make(false, true, false).release());
    // The low height leaves the section taller than the view, so the page has something to scroll.
    area.resize(420, 160);
    area.show();
    QSlider* slider = static_cast<MouseEnhancementSection*>(area.widget())->durationSlider();
    area.ensureWidgetVisible(slider);
    const int before = slider->value();
    const int scrolled = area.verticalScrollBar()->value();
    // Picks a direction in which the page can still move. If bringing the slider into view
    // scrolled down, the wheel turns up (120); if the page is still at its top, it turns down
    // (-120). A fixed direction could meet the end of the scroll bar and look like a page that
    // does not scroll.
    const int delta = scrolled > area.verticalScrollBar()->minimum() ? 120 : -120;
    auto turnWheel = [slider, delta](int notches) {
        const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
        for (int i = 0; i < notches; ++i) {
            // An angle delta of 120 is one notch of an ordinary wheel. The event goes straight to
            // the slider through sendEvent(), which returns after delivery, so the values can be
            // compared right after the loop.
            QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(slider, &wheel);
        }
    };
    turnWheel(10);
    EXPECT_EQ(slider->value(), before);
    EXPECT_DOUBLE_EQ(settings.scrollDuration(), 4.35) << "the store was written";
    EXPECT_NE(area.verticalScrollBar()->value(), scrolled) << "the page did not scroll";
    // With Qt::WheelFocus the first notch would focus the slider, and the following ones would
    // then change it.
    EXPECT_NE(slider->focusPolicy(), Qt::WheelFocus);

    area.activateWindow();
    // A widget reports focus only in an active window, so the window is activated and waited for
    // before setFocus() is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    slider->setFocus();
    ASSERT_TRUE(slider->hasFocus()) << "this platform gives no focus";
    turnWheel(1);
    EXPECT_NE(slider->value(), before) << "a focused slider ignores the wheel";
}

// The sliders' enabled state follows the switch of the section's own scope and changes at once
// when that switch is clicked; their labels keep showing the stored values.
TEST_F(EnhancementSection, WithSmoothScrollingOffTheSlidersAreDimmedButStillShowTheirValues) {
    settings.setSmoothScroll(false);
    auto global = make(false, true, false);
    EXPECT_FALSE(global->feelSliders()->isEnabled());
    EXPECT_EQ(labelNextTo(global->minStepSlider()), "33.6");
    global->enabledSwitch()->click();
    EXPECT_TRUE(global->feelSliders()->isEnabled());

    // In an application's scope they follow that application's switch, yet edit the global values.
    settings.setSmoothScroll(true);
    // The global switch is on here while the application's value is off, so disabled sliders prove
    // that the application's value decides.
    auto app = make(true, /*appValue*/ false, true);
    EXPECT_FALSE(app->feelSliders()->isEnabled());
}

// The overview in the page's inspector while nothing is being edited.
class PointerAndScrollPage : public MousePageFixture {
protected:
    QAbstractButton* resetDefaults() { return find<QAbstractButton>(QStringLiteral("resetDefaults")); }
    // A mouse with a full set of DPI data: 1600 now, 200 to 8000 in steps of 50. The default is
    // left to the caller because it decides whether a reset has a DPI to go back to.
    MouseDevice dpiMouse(std::optional<std::int64_t> defaultDPI) {
        MouseDevice device = pageMouse();
        device.currentDPI = 1600;
        device.defaultDPI = defaultDPI;
        device.dpiRange = MouseDevice::DPIRange{200, 8000};
        device.dpiStep = 50;
        return device;
    }
};

// One click reaches three places: the settings store, the device record, and the mouse itself
// through an intent. Each starts at a value different from the reset's, so an untouched one shows
// up.
TEST_F(PointerAndScrollPage, ResetDefaultsSetsTheDocumentedValuesTheSpeedAndTheDefaultDPI) {
    services.devices = {dpiMouse(800)};
    SettingsStore& settings = services.settingsStore;
    settings.setReverseScrollVertical(true);
    settings.setReverseScrollHorizontal(true);
    // Set to off so that a reset which wrongly included the switch would turn it on and be seen.
    settings.setSmoothScroll(false);
    MouseDeviceRepository repository(context);
    // The record is created first, because the speed is then stored under its logical id.
    repository.ensureDevice("mouse:1", {"mouse:1"}, 1133, 49291, "", "Desk Mouse");
    repository.setPointerSpeed(3.0, "mouse:1");
    openPage();
    ASSERT_TRUE(find<QSlider>(QStringLiteral("dpiSlider")));

    click(resetDefaults());
    // The reset's values are not the first-run ones: a fresh store holds a minimum step of 33.6
    // and a duration of 4.35, and the reset gives 35.0 and 4.2.
    EXPECT_DOUBLE_EQ(settings.scrollMinStep(), 35.0);
    EXPECT_DOUBLE_EQ(settings.scrollSpeedGain(), 2.8);
    EXPECT_DOUBLE_EQ(settings.scrollDuration(), 4.2);
    EXPECT_FALSE(settings.reverseScrollVertical());
    EXPECT_FALSE(settings.reverseScrollHorizontal());
    EXPECT_FALSE(settings.smoothScroll()) << "the switch is not part of the reset";
    EXPECT_DOUBLE_EQ(repository.fetchDevice("mouse:1")->pointerSpeed, 1.0);
    EXPECT_EQ(services.pointerSpeedApplied, 1);
    EXPECT_DOUBLE_EQ(page->deviceDPI(), 800);
    // An ASSERT, since the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(services.dpiIntents.size(), 1u);
    EXPECT_EQ(services.dpiIntents[0], (std::pair<QString, std::int64_t>{"runtime:1", 800}))
        << "the DPI goes to the mouse by its id, not its logical id";
}

// A new record carries the normal speed. One that never had a speed (records made before they carried
// it hold 0) shows the normal speed too, and opening the page leaves the stored value alone.
TEST_F(PointerAndScrollPage, AMouseWhoseSpeedWasNeverSetShowsTheNormalSpeedWithoutRewritingIt) {
    services.devices = {dpiMouse(800)};
    MouseDeviceRepository repository(context);
    repository.ensureDevice("mouse:1", {"mouse:1"}, 1133, 49291, "", "Desk Mouse");
    EXPECT_DOUBLE_EQ(repository.fetchDevice("mouse:1")->pointerSpeed, 1.0) << "a new record";
    // Zero lies below the slider's lowest speed of 0.1, so it cannot be a speed someone chose
    // there.
    repository.setPointerSpeed(0, "mouse:1");
    openPage();
    EXPECT_DOUBLE_EQ(page->devicePointerSpeed(), 1.0);
    auto* slider = find<QSlider>(QStringLiteral("pointerSpeedSlider"));
    ASSERT_TRUE(slider);
    // The slider counts in tenths: position 10 is a speed of 1.0.
    EXPECT_EQ(slider->value(), 10) << "the slider stands at 1.0";
    EXPECT_EQ(repository.fetchDevice("mouse:1")->pointerSpeed, 0.0) << "nothing written by showing it";
    EXPECT_EQ(services.pointerSpeedApplied, 0);
}

// A damaged store may hold any double: it is shown as the normal speed, said in the log, and kept.
TEST_F(PointerAndScrollPage, AStoredSpeedOutsideTheSlidersRangeShowsTheNormalSpeedAndIsLogged) {
    services.devices = {dpiMouse(800)};
    MouseDeviceRepository repository(context);
    repository.ensureDevice("mouse:1", {"mouse:1"}, 1133, 49291, "", "Desk Mouse");
    // Covers both sides of 0.1 to 5.0: two values far above, one of them infinite, a negative one,
    // and 0.01, which is positive but still too small.
    for (const double stored : {1e300, -2.0, 0.01, std::numeric_limits<double>::infinity()}) {
        repository.setPointerSpeed(stored, "mouse:1");
        // Created anew for each value and before the page opens, because the message is expected
        // while the page reads the record.
        LogWatch log;
        openPage();
        EXPECT_DOUBLE_EQ(page->devicePointerSpeed(), 1.0) << stored;
        EXPECT_EQ(find<QSlider>(QStringLiteral("pointerSpeedSlider"))->value(), 10) << stored;
        EXPECT_TRUE(log.contains("Stored pointer speed")) << stored;
        EXPECT_EQ(repository.fetchDevice("mouse:1")->pointerSpeed, stored) << "left as it was";
    }
    EXPECT_EQ(services.pointerSpeedApplied, 0);
}

TEST_F(PointerAndScrollPage, AMouseUpdateDuringADPIDragLeavesTheDragAloneAndOneAfterItShowsTheNewDPI) {
    services.devices = {dpiMouse(800)};
    openPage();
    // QPointer turns null when the slider is deleted, so the later check can detect a replaced
    // slider without touching freed memory.
    QPointer<QSlider> slider = find<QSlider>(QStringLiteral("dpiSlider"));
    ASSERT_TRUE(slider);
    slider->setSliderDown(true);
    slider->setValue(2400);
    ASSERT_TRUE(page->isDPIEditing());
    MouseDevice reported = dpiMouse(800);
    reported.currentDPI = 3200;
    services.setDevices({reported});
    // Gives any refresh queued by the device update a chance to run before the drag is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(slider) << "the slider being dragged was replaced";
    // The dragged 2400 wins over the reported 3200 for as long as the slider is held down.
    EXPECT_DOUBLE_EQ(page->deviceDPI(), 2400);
    slider->setSliderDown(false);
    EXPECT_FALSE(page->isDPIEditing());
    ASSERT_EQ(services.dpiIntents.size(), 1u);
    EXPECT_EQ(services.dpiIntents[0].second, 2400);

    // Once the edit is over, the report wins again: the page takes 2450 although 2400 was asked
    // for.
    reported.currentDPI = 2450; // what the mouse reached
    services.setDevices({reported});
    EXPECT_DOUBLE_EQ(page->deviceDPI(), 2450);
}

// The missing default skips the DPI part alone; the scroll values are still reset, as the last
// check shows.
TEST_F(PointerAndScrollPage, WithoutADefaultDPITheResetLeavesTheDPIAlone) {
    services.devices = {dpiMouse(std::nullopt)};
    openPage();
    click(resetDefaults());
    EXPECT_TRUE(services.dpiIntents.empty());
    EXPECT_DOUBLE_EQ(page->deviceDPI(), 1600);
    EXPECT_DOUBLE_EQ(services.settingsStore.scrollMinStep(), 35.0);
}

TEST_F(PointerAndScrollPage, AChosenDPIGoesToTheMouseAndAMouseWithoutOneHasNoDPIControl) {
    services.devices = {dpiMouse(800)};
    openPage();
    auto* slider = find<QSlider>(QStringLiteral("dpiSlider"));
    ASSERT_TRUE(slider);
    // 2024 / 50 is 40.48, which rounds to 40 and gives 2000. No press surrounds this change, so
    // the edit has already ended and its intent is sent when setValue() returns.
    slider->setValue(2024);
    EXPECT_DOUBLE_EQ(page->deviceDPI(), 2000);
    EXPECT_FALSE(page->isDPIEditing());
    ASSERT_EQ(services.dpiIntents.size(), 1u);
    EXPECT_EQ(services.dpiIntents[0].second, 2000);

    // This mouse brings no DPI data, so the slider is looked up again by name; the pointer taken
    // earlier is not used past this point.
    services.setDevices({pageMouse("runtime:2", "mouse:2")});
    EXPECT_FALSE(find<QSlider>(QStringLiteral("dpiSlider")));
    EXPECT_TRUE(find<QSlider>(QStringLiteral("pointerSpeedSlider")));
}

// Goes through the override's life in order: inherited, set by the switch, removed by Reset, and
// finally a write that fails. Controls are looked up again after each change instead of reusing
// earlier pointers.
TEST_F(PointerAndScrollPage, AnApplicationsSwitchIsStoredForItAndARefusedWriteIsReported) {
    openPage();
    page->setConfigScope(ConfigScope{QStringLiteral("org.example.Editor")});
    auto* toggle = find<QAbstractButton>(QStringLiteral("smoothScrollSwitch"));
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->isChecked()) << "without an override the application inherits the global switch";
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("smoothScrollReset")));
    click(toggle);
    EXPECT_EQ(services.scrollSwitches, (std::map<QString, bool>{{"org.example.Editor", false}}));
    EXPECT_TRUE(services.settingsStore.smoothScroll()) << "the global switch was written";

    // The page shows the override now: the switch off and a Reset that removes it.
    toggle = find<QAbstractButton>(QStringLiteral("smoothScrollSwitch"));
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->isChecked());
    click(find<QAbstractButton>(QStringLiteral("smoothScrollReset")));
    EXPECT_TRUE(services.scrollSwitches.empty());
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("smoothScrollReset")));

    // After the reset the application inherits the global "on" again, so this click asks for
    // "off". The refusal must raise one alert and leave the switch checked.
    services.refuseScrollWrites = true;
    click(find<QAbstractButton>(QStringLiteral("smoothScrollSwitch")));
    ASSERT_EQ(services.alertPresenter.shown.size(), 1u);
    EXPECT_EQ(services.alertPresenter.shown[0].message, "Could not save the setting");
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("smoothScrollSwitch"))->isChecked())
        << "the switch shows what is stored, not the refused value";
}

} // namespace

namespace {

// Adds nothing to the fixture; it gives the binding test a suite name of its own.
class ModelBindingOnThePage : public MousePageFixture {};

TEST_F(ModelBindingOnThePage, ClearModelBindingShowsOnlyForABoundMouseAndClearsItsBinding) {
    openPage();
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("clearModelBinding"))) << "no binding, no button";
    // Closes the first page so that the second one is built with the binding already present.
    page.reset();

    // The binding is stored under the logical id "mouse:1", while the request to clear it carries
    // "runtime:1".
    services.manualBindings["mouse:1"] = "Pro";
    openPage();
    chooseSlot("M");
    openGestureRow(GestureType::click);
    // Makes sure an edit is really open; otherwise the later check that it was discarded would
    // pass without proving anything.
    ASSERT_TRUE(drafts.isEditing());
    click(find<QAbstractButton>(QStringLiteral("clearModelBinding")));
    EXPECT_EQ(services.clearedBindings, QStringList{"runtime:1"})
        << "the binding is cleared by the mouse's id";
    EXPECT_FALSE(drafts.isEditing()) << "the open edit was not discarded";
    EXPECT_EQ(page->selectedDeviceID(), "runtime:1");
    EXPECT_FALSE(find<QAbstractButton>(QStringLiteral("clearModelBinding")));
}

} // namespace

namespace {

// On a road that cannot hold wheel events back, or a session without per-mouse speed, the control
// is shown disabled with the reason beside it instead of moving a value nothing reads.
TEST_F(PointerAndScrollPage, ControlsWhoseServiceIsMissingAreDisabledWithTheReason) {
    // An empty optional means the service is available; a text means it is missing and is the
    // reason the page has to show.
    struct Case {
        const char* name;
        std::optional<QString> smoothScroll;
        std::optional<QString> pointerSpeed;
    };
    const Case cases[] = {
        {"everything offered", std::nullopt, std::nullopt},
        {"no smoothing", QStringLiteral("smoothing needs the evdev input road."), std::nullopt},
        {"no pointer speed", std::nullopt, QStringLiteral("no speed for each mouse here.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.smoothScrollUnavailable = c.smoothScroll;
        services.pointerSpeedUnavailable = c.pointerSpeed;
        openPage();
        auto* smoothSwitch = find<QAbstractButton>(QStringLiteral("smoothScrollSwitch"));
        auto* speed = find<QSlider>(QStringLiteral("pointerSpeedSlider"));
        ASSERT_TRUE(smoothSwitch);
        ASSERT_TRUE(speed);
        // Each control follows its own reason, so a missing pointer speed leaves the smoothing
        // switch enabled and the other way round.
        EXPECT_EQ(smoothSwitch->isEnabled(), !c.smoothScroll);
        EXPECT_EQ(speed->isEnabled(), !c.pointerSpeed);
        auto* smoothReason = find<QLabel>(QStringLiteral("smoothScrollUnavailable"));
        auto* speedReason = find<QLabel>(QStringLiteral("pointerSpeedUnavailable"));
        EXPECT_EQ(smoothReason != nullptr, c.smoothScroll.has_value());
        EXPECT_EQ(speedReason != nullptr, c.pointerSpeed.has_value());
        if (smoothReason) {
            EXPECT_TRUE(smoothReason->text().contains(*c.smoothScroll));
        }
        if (speedReason) {
            EXPECT_TRUE(speedReason->text().contains(*c.pointerSpeed));
        }
        if (c.smoothScroll) {
            EXPECT_FALSE(smoothSwitch->isChecked()) << "a switch that cannot work is not on";
        }
        // Reversal turns the wheel where smoothing holds it back: without that, both are disabled.
        auto* reversalReason = find<QLabel>(QStringLiteral("scrollReversalUnavailable"));
        // Reversal has no reason of its own in the table: it is tied to smoothScroll, and its
        // label must carry that same text.
        EXPECT_EQ(reversalReason != nullptr, c.smoothScroll.has_value());
        if (reversalReason) {
            EXPECT_TRUE(reversalReason->text().contains(*c.smoothScroll));
        }
        for (const char* name : {"reverseVertical", "reverseHorizontal"}) {
            auto* row = find(QString::fromLatin1(name));
            ASSERT_TRUE(row) << name;
            EXPECT_EQ(row->isEnabled(), !c.smoothScroll) << name;
            if (c.smoothScroll) {
                // The reason is also in the row's accessible description, so a screen reader can
                // give it without finding the separate label.
                EXPECT_TRUE(row->accessibleDescription().contains(*c.smoothScroll)) << name;
            }
        }
    }
}

} // namespace
