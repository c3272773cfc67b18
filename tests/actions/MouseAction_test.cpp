#include "actions/MouseAction.h"
#include "actions/MouseButtonConfig.h"
#include "actions/VirtualMouseView.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct StoredAction {
    const char* actionType;
    const char* actionData;
    bool reads;
    const char* writtenBack; // nullptr: same as actionData
};

class MouseActionFromRow : public ::testing::TestWithParam<StoredAction> {};

} // namespace

TEST_P(MouseActionFromRow, ReadsTheEightKindsAndWritesThemBack) {
    const StoredAction c = GetParam();
    const auto action =
        MouseAction::fromStored(QString::fromUtf8(c.actionType), QString::fromUtf8(c.actionData));
    ASSERT_EQ(action.has_value(), c.reads) << c.actionType << " " << c.actionData;
    if (!action) return;
    EXPECT_EQ(toString(action->actionType()), QString::fromUtf8(c.actionType));
    EXPECT_EQ(action->actionData(), QString::fromUtf8(c.writtenBack ? c.writtenBack : c.actionData));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MouseActionFromRow,
    ::testing::Values(
        StoredAction{"systemSetting", R"({"settingType":"missionControl"})", true, nullptr},
        StoredAction{"mediaControl", R"({"controlType":"mute"})", true, nullptr},
        StoredAction{"modifierHold", R"({"modifier":"option"})", true, nullptr},
        StoredAction{"openApplication", R"({"appName":"Notes","appPath":"/Applications/Notes.app"})", true,
                     nullptr},
        StoredAction{"openApplication", R"({"appPath":"/Applications/Notes.app"})", false, nullptr},
        StoredAction{"siriShortcut", R"({"shortcutName":"Log water"})", true, nullptr},
        StoredAction{"scrollWheelMode", R"({"targetDeviceID":"L1"})", true, "{}"},
        StoredAction{"scrollWheelMode", "{}", true, nullptr},
        StoredAction{"pastePresetText", R"({"text":"hello"})", false, nullptr},
        StoredAction{"switchInputSource", R"({"sourceID":"com.apple.keylayout.US"})", false, nullptr},
        StoredAction{"MediaControl", R"({"controlType":"mute"})", false, nullptr},
        StoredAction{"mediaControl", "not json", false, nullptr}));

TEST(MouseActionValue, KeystrokeAndScriptRoundTripThroughTheirRecords) {
    for (const char* type : {"keyboardShortcut", "customScript"}) {
        const MouseAction action =
            std::string(type) == "keyboardShortcut"
                ? MouseAction{MouseAction::KeyboardShortcut{KeystrokeSpec{40, {ModifierKey::command}}}}
                : MouseAction{MouseAction::CustomScript{QStringLiteral("Hi"), QStringLiteral("beep")}};
        const auto back = MouseAction::fromStored(toString(action.actionType()), action.actionData());
        ASSERT_TRUE(back) << type;
        EXPECT_EQ(*back, action);
    }
}

TEST(MouseButtonConfigValue, AnyGestureMakesTheButtonConfigured) {
    MouseButtonConfig config;
    EXPECT_FALSE(config.isConfigured());
    config.longPressAction = MouseAction{MouseAction::ScrollWheelMode{}};
    EXPECT_TRUE(config.isConfigured());
}

TEST(ExtraButtonAnchor, StandsInOneCentredColumn) {
    const QStringList three{QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("X3")};
    struct Case {
        const char* slot;
        double y;
    };
    for (const Case c : {Case{"X1", 0.38}, Case{"X2", 0.5}, Case{"X3", 0.62}}) {
        const auto p = VirtualMouseView::extraButtonAnchor(QString::fromUtf8(c.slot), three);
        ASSERT_TRUE(p);
        EXPECT_DOUBLE_EQ(p->x(), 0.94);
        EXPECT_NEAR(p->y(), c.y, 1e-12) << c.slot;
    }
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QStringLiteral("S%1").arg(i);
    EXPECT_NEAR(VirtualMouseView::extraButtonAnchor(QStringLiteral("S1"), ten)->y() -
                    VirtualMouseView::extraButtonAnchor(QStringLiteral("S0"), ten)->y(),
                0.08, 1e-12);
    EXPECT_FALSE(VirtualMouseView::extraButtonAnchor(QStringLiteral("X9"), three));
    EXPECT_FALSE(VirtualMouseView::extraButtonAnchor(QStringLiteral("X1"), {}));
}
