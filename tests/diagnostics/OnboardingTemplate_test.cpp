/*
 * Checks how a finished scan result is turned into JSON and text, with no device involved. A scan
 * is built by hand, passed to buildPayload, and its three parts are read back: the template to be
 * completed, the raw data and the hints. Feature descriptions and template file names are checked
 * by direct calls. The tests share no state beyond two small helpers.
 */
#include "diagnostics/MouseOnboardingScanner.h"
#include "diagnostics/OnboardingTemplate.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace velmora;
using Scan = MouseOnboardingScanner::OnboardingScanResult;
using Control = MouseOnboardingScanner::ControlRecord;

namespace {

Scan templateScan(std::vector<Control> controls, std::optional<int> wpid = std::nullopt) {
    Scan scan;
    scan.vendorID = 0x046D;
    scan.productID = 0xC548;
    scan.deviceName = QStringLiteral("Receiver");
    scan.rawWPID = wpid;
    // An empty list leaves the optional unset, the same state a real scan leaves when it read no
    // controls.
    if (!controls.empty()) scan.controls = std::move(controls);
    return scan;
}

// "slot:id:cid" per button ("-" where the button has no control id).
QStringList templateButtons(const QJsonObject& payload) {
    QStringList out;
    for (const auto& value : payload["_template"].toObject()["buttons"].toArray()) {
        const QJsonObject button = value.toObject();
        // One string per button lets a whole layout be compared at once: the middle button with
        // control 0x52 reads "M:2:82". The key is tested with contains because toInt gives 0 for a
        // missing one, which would look like a real id.
        out << QStringLiteral("%1:%2:%3")
                   .arg(button["slot"].toString())
                   .arg(button["id"].toInt())
                   .arg(button.contains("cid") ? QString::number(button["cid"].toInt())
                                               : QStringLiteral("-"));
    }
    return out;
}

TEST(OnboardingTemplate, ButtonsFollowTheKnownSlotsAndTheDivertableExtras) {
    struct Case {
        const char* name;
        std::vector<Control> controls;
        QStringList buttons;
    };
    // Left and right come first with ids 0 and 1 and no control id, even when controls 0x50 and
    // 0x51 are reported. Later ids count up without gaps, so they depend on what is present: back
    // is 2 in the third row because there is no middle button. Known slots are kept when not
    // divertable, as 0x56 is, while an extra such as 0xC3 needs to be divertable to appear.
    const std::vector<Case> cases = {
        {"no controls", {}, {"L:0:-", "R:1:-"}},
        {"middle and forward only",
         {{0x52, 0, true}, {0x56, 0, false}},
         {"L:0:-", "R:1:-", "M:2:82", "S2:3:86"}},
        {"left, right, back and two extras",
         {{0x50, 0, false}, {0x51, 0, false}, {0x53, 0, true}, {0xC3, 0, true}, {0xC4, 0, true}},
         {"L:0:-", "R:1:-", "S1:2:83", "T:3:195", "X1:4:196"}},
        {"an extra that cannot be diverted", {{0xC3, 0, false}}, {"L:0:-", "R:1:-"}},
    };
    for (const auto& c : cases) {
        const QJsonObject payload = MouseOnboardingScanner::buildPayload(templateScan(c.controls));
        EXPECT_EQ(templateButtons(payload), c.buttons) << c.name;
        // The raw data keeps the controls that got no button, such as 0x50 or the extra that
        // cannot be diverted.
        EXPECT_EQ(payload["_rawData"].toObject()["controls"].toArray().size(),
                  static_cast<qsizetype>(c.controls.size()))
            << c.name;
    }
}

TEST(OnboardingTemplate, ExtraButtonsNeedAPositionAndKnownOnesDoNot) {
    const auto payload =
        MouseOnboardingScanner::buildPayload(templateScan({{0x52, 0, true}, {0xC3, 0, true}}));
    const QJsonArray buttons = payload["_template"].toObject()["buttons"].toArray();
    // Left, right, middle and one extra, so index 2 is the known button and index 3 the extra.
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_FALSE(buttons[2].toObject().contains("position"));
    // A missing key also reads as false here, so the known button may simply omit it.
    EXPECT_FALSE(buttons[2].toObject()["_needsPosition"].toBool());
    EXPECT_TRUE(buttons[2].toObject()["configurable"].toBool());
    const QJsonObject extra = buttons[3].toObject();
    EXPECT_EQ(extra["name"].toString(), QStringLiteral("特殊键"));
    EXPECT_EQ(extra["icon"].toString(), QStringLiteral("hand.point.up"));
    EXPECT_TRUE(extra["_needsPosition"].toBool());
    // The placeholders are text, not numbers, so an unedited position cannot pass for a
    // coordinate.
    EXPECT_EQ(extra["position"].toObject(), (QJsonObject{{"x", "FILL_IN"}, {"y", "FILL_IN"}}));
}

TEST(OnboardingTemplate, WirelessIdHexFormsAndHints) {
    const auto without = MouseOnboardingScanner::buildPayload(templateScan({}));
    EXPECT_FALSE(without["_rawData"].toObject().contains("rawWPID"));
    // A scan without a wireless id has two hints; with an id one more is added, and it goes to the
    // front of the list.
    EXPECT_EQ(without["_hints"].toArray().size(), 2);
    EXPECT_FALSE(without["_rawData"].toObject().contains("gseries"));

    auto scan = templateScan({}, 0x405E);
    // A probe that exists but holds no values gives an object without entries.
    scan.gseries = MouseOnboardingScanner::GSeriesProbe{};
    const auto with = MouseOnboardingScanner::buildPayload(scan);
    EXPECT_EQ(with["_rawData"].toObject()["rawWPID"].toString(), QStringLiteral("0x405E"));
    ASSERT_EQ(with["_hints"].toArray().size(), 3);
    EXPECT_EQ(with["_hints"].toArray()[0].toString(),
              QStringLiteral("Add rawWPID 0x405E to hidpp1WPIDToPIDMap in LogitechHIDPPBackend"));
    EXPECT_EQ(with["_rawData"].toObject()["gseries"].toObject(), QJsonObject());
    const QJsonObject templ = with["_template"].toObject();
    // The template writes hexadecimal in lower case with four digits, unlike the upper-case
    // wireless id, and repeats the numbers as decimals: 0x046d is 1133 and 0xc548 is 50504.
    EXPECT_EQ(templ["vendorIDHex"].toString(), QStringLiteral("0x046d"));
    EXPECT_EQ(templ["productIDHex"].toString(), QStringLiteral("0xc548"));
    EXPECT_EQ(templ["vendorID"].toInt(), 1133);
    EXPECT_EQ(templ["productID"].toInt(), 50504);
    EXPECT_EQ(templ["model"].toString(), QStringLiteral("FILL_IN"));
    EXPECT_FALSE(templ.contains("imageName"));
}

TEST(OnboardingTemplate, FeatureTextsAndFileNames) {
    EXPECT_EQ(MouseOnboardingScanner::describeFeature({0, 0x0000, 0}),
              QStringLiteral("0x0000 Root (idx=0, type=0x00)"));
    // The record is index, feature id, type: the index is printed in decimal, the type as two
    // hexadecimal digits.
    EXPECT_EQ(MouseOnboardingScanner::describeFeature({7, 0x1B04, 0x1F}),
              QStringLiteral("0x1B04 ReprogControlsV4 (idx=7, type=0x1F)"));
    EXPECT_EQ(MouseOnboardingScanner::featureName(0x4242), QStringLiteral("Unknown"));

    // A run of other characters becomes a single hyphen and none is left at the end: the space and
    // bracket before "Pro" give one, the closing bracket none. The product id is padded to four
    // digits, so 0x2A becomes 002A.
    EXPECT_EQ(onboardingTemplateBaseName(QStringLiteral("Mouse M2 (Pro)"), 0x2A),
              QStringLiteral("Mouse-M2-Pro-002A.json"));
    // Nothing usable remains of this name, so a fixed one takes its place and the file name does
    // not begin with a hyphen.
    EXPECT_EQ(onboardingTemplateBaseName(QStringLiteral("?!()"), 0xC548),
              QStringLiteral("unknown-device-C548.json"));
    // Letters outside ASCII are kept. The second word starts with a character that takes two
    // UTF-16 units in a QString, so a check of single units would break it.
    EXPECT_EQ(onboardingTemplateBaseName(QStringLiteral("Мышь 𝔸x"), 1), QStringLiteral("Мышь-𝔸x-0001.json"));
}

} // namespace
