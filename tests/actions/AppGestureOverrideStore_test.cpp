/*
 * Tests how per-application gesture overrides are stored, looked up and removed, and how
 * MasterSwitch mirrors a stored setting. The first tests need no store: they read a button out of
 * trigger JSON and normalize such JSON. The OverrideStore tests write rows through the fixture,
 * call load() where they ask lookup questions, and count the stored rows after a removal. The last
 * test uses a defaults file in a temporary directory instead of the fixture.
 */
#include "DispatcherFixture.h"

#include <QThread>

using namespace velmora;
using namespace velmora::test;

namespace {

// One trigger text and the button expected from it; nullopt means the text names no usable button.
struct ButtonCase {
    const char* text;
    std::optional<std::int16_t> button;
};

class ButtonOfTrigger : public ::testing::TestWithParam<ButtonCase> {};

// Builds the same swipe of button 3 with a chosen mode, so two results differ in nothing but the
// mode. Its keys are already in sorted order.
const QString swipe3(const char* mode) {
    return QStringLiteral(R"({"gestureType":{"button":3,"direction":"right","mode":"%1","type":"swipe"}})")
        .arg(QLatin1String(mode));
}

} // namespace

TEST_P(ButtonOfTrigger, ReadsTheButtonOfEveryForm) {
    EXPECT_EQ(AppGestureOverrideStore::button(QString::fromUtf8(GetParam().text)), GetParam().button)
        << GetParam().text;
}

// The fields may sit inside gestureType or at the top level. A horizontal scroll has no button of
// its own and is given -1 for right and -2 for left, and a composed gesture counts under its held
// button. 40000 does not fit in an int16_t, which ends at 32767, so it must give nothing rather
// than wrap around.
INSTANTIATE_TEST_SUITE_P(
    Forms, ButtonOfTrigger,
    ::testing::Values(
        ButtonCase{R"({"button":4})", 4},
        ButtonCase{R"({"gestureType":{"scrollDirection":"right","type":"horizontalScroll"}})", -1},
        ButtonCase{R"({"gestureType":{"scrollDirection":"left","type":"horizontalScroll"}})", -2},
        ButtonCase{R"({"gestureType":{"heldButton":2,"primaryEvent":{"type":"wheelUp"},"type":"composed"}})",
                   2},
        ButtonCase{R"({"gestureType":{"button":5,"clickCount":1,"modifiers":0,"type":"click"}})", 5},
        ButtonCase{R"({"scrollDirection":"left","type":"horizontalScroll"})", -2},
        ButtonCase{R"({"button":40000})", std::nullopt}, ButtonCase{R"({"button":"4"})", std::nullopt},
        ButtonCase{R"([4])", std::nullopt}, ButtonCase{"not json", std::nullopt}));

// Normalizing lets two spellings of one trigger compare equal: the space goes and "a" moves ahead
// of "b". Text that cannot be parsed comes back unchanged, so it can still be compared as it is.
TEST(NormalizedTriggerData, SortsKeysAndKeepsTextThatIsNotJson) {
    EXPECT_EQ(AppGestureOverrideStore::normalizedTriggerData(QStringLiteral(R"({"b":1, "a":2})")),
              QStringLiteral(R"({"a":2,"b":1})"));
    EXPECT_EQ(AppGestureOverrideStore::normalizedTriggerData(QStringLiteral("not json")),
              QStringLiteral("not json"));
}

class OverrideStore : public DispatcherFixture {};

// Three rows go in: passthrough for button 4, a media action for button 3, and a passthrough whose
// button is a string. The last one counts as a loaded row but yields no button, hence 3 overrides
// and 1 passthrough button in the log.
TEST_F(OverrideStore, PassthroughIsAnsweredPerDeviceAndApplication) {
    storeOverride(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral(R"({"button":4})"),
                  QStringLiteral("passthrough"), QString());
    storeOverride(QStringLiteral("D"), QStringLiteral("B"), clickJson(3), QStringLiteral("mediaControl"),
                  playPause);
    storeOverride(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral(R"({"button":"x"})"),
                  QStringLiteral("passthrough"), QString());
    overrides.load();
    EXPECT_TRUE(overrides.isPassthrough(QStringLiteral("D"), QStringLiteral("B"), 4));
    // Changing only the application, or only the device on the next line, must turn the answer
    // around.
    EXPECT_FALSE(overrides.isPassthrough(QStringLiteral("D"), QStringLiteral("C"), 4));
    EXPECT_FALSE(overrides.isPassthrough(QStringLiteral("E"), QStringLiteral("B"), 4));
    EXPECT_TRUE(overrides.hasBaseOverride(QStringLiteral("D"), QStringLiteral("B"), 3));
    const auto pairs = overrides.appOnlyOverrides();
    ASSERT_EQ(pairs.size(), 1u); // passthrough rows are never among them
    EXPECT_EQ(pairs[0].triggerData, clickJson(3));
    EXPECT_TRUE(logged(QStringLiteral("Loaded 3 app gesture overrides (1 passthrough buttons)")));
}

// Joined with "|", the stored row and the failing lookup would both read "D|1|com.x|y|" followed
// by the trigger. The lookup must therefore keep the three parts apart.
TEST_F(OverrideStore, IdsWithSeparatorsOrEmptyPartsNeverShiftFields) {
    storeOverride(QStringLiteral("D|1"), QStringLiteral("com.x|y"), clickJson(3),
                  QStringLiteral("mediaControl"), playPause);
    storeOverride(QStringLiteral("D"), QString(), clickJson(4), QStringLiteral("mediaControl"), playPause);
    overrides.load();
    EXPECT_TRUE(overrides.override(QStringLiteral("D|1"), QStringLiteral("com.x|y"), clickJson(3)));
    EXPECT_FALSE(overrides.override(QStringLiteral("D"), QStringLiteral("1|com.x"),
                                    QStringLiteral("y|") + clickJson(3)));
    const auto pairs = overrides.appOnlyOverrides();
    ASSERT_EQ(pairs.size(), 1u); // the empty application can never be frontmost
    EXPECT_EQ(pairs[0].deviceID, QStringLiteral("D|1"));
    EXPECT_EQ(pairs[0].triggerData, clickJson(3));
}

// Swipes that differ only in mode are one gesture for removal, so naming onThreshold also deletes
// the onRelease row and leaves just the click.
TEST_F(OverrideStore, RemovingAnOverrideDeletesEveryModeOfTheSameSwipe) {
    const QString d = QStringLiteral("D"), b = QStringLiteral("B");
    storeOverride(d, b, swipe3("onRelease"), QStringLiteral("mediaControl"), playPause);
    storeOverride(d, b, swipe3("onThreshold"), QStringLiteral("mediaControl"), playPause);
    storeOverride(d, b, clickJson(3), QStringLiteral("mediaControl"), playPause);
    overrides.removeOverride(d, b, swipe3("onThreshold"));
    EXPECT_EQ(context.fetch<AppGestureOverride>().size(), 1u);
    storeOverride(d, b, QStringLiteral(R"({"keyCode":1,"modifiers":256})"), QStringLiteral("mediaControl"),
                  playPause);
    // The same keys in another order still hit the row, because both sides are normalized; the
    // count falls from 2 back to 1.
    overrides.removeOverride(d, b, QStringLiteral(R"({"modifiers":256,"keyCode":1})"));
    EXPECT_EQ(context.fetch<AppGestureOverride>().size(), 1u); // exact normalized match only
}

// Click, swipe and composed gesture all belong to button 3, the last through heldButton, and all
// three go. What stays is the click of button 4 plus the new passthrough row, which makes 2.
TEST_F(OverrideStore, SettingPassthroughDeletesTheButtonsOverridesOnly) {
    const QString d = QStringLiteral("D"), b = QStringLiteral("B");
    storeOverride(d, b, clickJson(3), QStringLiteral("mediaControl"), playPause);
    storeOverride(d, b, swipe3("onRelease"), QStringLiteral("mediaControl"), playPause);
    storeOverride(
        d, b,
        QStringLiteral(
            R"({"gestureType":{"heldButton":3,"primaryEvent":{"type":"wheelUp"},"type":"composed"}})"),
        QStringLiteral("mediaControl"), playPause);
    storeOverride(d, b, clickJson(4), QStringLiteral("mediaControl"), playPause);
    overrides.setPassthrough(d, b, 3);
    overrides.load();
    const auto rows = context.fetch<AppGestureOverride>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(overrides.isPassthrough(d, b, 3));
    // The cast names the form of hasOverride() that takes a button; the composed test below uses
    // the one that takes trigger text.
    EXPECT_TRUE(overrides.hasOverride(d, b, std::int16_t(4)));
    // A passthrough row does not count as an override of its button.
    EXPECT_FALSE(overrides.hasOverride(d, b, std::int16_t(3)));
    // Taking the passthrough away does not bring the deleted overrides back, so only the row of
    // button 4 is left.
    overrides.removePassthrough(d, b, 3);
    EXPECT_EQ(context.fetch<AppGestureOverride>().size(), 1u);
}

// A composed trigger is looked up by its whole text, and the stored system setting is turned into
// what the output needs: trackpadZoomIn becomes the direction increase.
TEST_F(OverrideStore, ComposedOutputOfAnOverrideForTheMonitor) {
    const QString composed = QStringLiteral(
        R"({"gestureType":{"heldButton":1,"primaryEvent":{"type":"wheelUp"},"type":"composed"}})");
    storeOverride(QStringLiteral("D"), QStringLiteral("B"), composed, QStringLiteral("systemSetting"),
                  QStringLiteral(R"({"settingType":"trackpadZoomIn"})"));
    overrides.load();
    const auto output = overrides.composedOutput(QStringLiteral("D"), QStringLiteral("B"), composed);
    ASSERT_TRUE(output);
    EXPECT_TRUE(output->isSystemSetting);
    EXPECT_EQ(output->zoomDirection, TrackpadZoomDirection::increase);
    EXPECT_TRUE(overrides.hasOverride(QStringLiteral("D"), QStringLiteral("B"), composed));
}

TEST(MasterSwitchMirror, FollowsTheDefaultsOnAnyThread) {
    // Declared first and so destroyed last, which keeps the directory in place for as long as the
    // defaults exist.
    QTemporaryDir dir;
    UserDefaults defaults(dir.path() + QStringLiteral("/defaults.json"));
    MasterSwitch master(defaults);
    int changes = 0;
    QObject::connect(&master, &MasterSwitch::isOnChanged, [&](bool) { ++changes; });
    // Nothing has been stored yet, so the switch is on by default.
    EXPECT_TRUE(master.isOn());
    defaults.set(QStringLiteral("appSwitchOn"), false);
    // No event loop runs in this test, so the change has to arrive within the call to set().
    EXPECT_FALSE(master.isOn());
    // Starts as true, so the check fails if the thread never writes its answer. wait() returns
    // after the thread has ended, which makes reading the variable here sound.
    bool seenOnOtherThread = true;
    std::unique_ptr<QThread> reader(QThread::create([&] { seenOnOtherThread = master.isOn(); }));
    reader->start();
    reader->wait();
    EXPECT_FALSE(seenOnOtherThread);
    defaults.set(QStringLiteral("appSwitchOn"), false); // no change
    defaults.remove(QStringLiteral("appSwitchOn"));     // back to the default
    EXPECT_TRUE(master.isOn());
    // Turning off and going back to the default are the two changes; storing false a second time
    // reports nothing.
    EXPECT_EQ(changes, 2);
    // Two switches over the same defaults must agree: setOn() on one reaches the other through the
    // stored value.
    MasterSwitch reopened(defaults);
    master.setOn(false);
    EXPECT_FALSE(reopened.isOn());
}
