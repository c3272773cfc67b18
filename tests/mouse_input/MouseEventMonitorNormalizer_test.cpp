/*
 * Checks how raw button hints, which name the device, are matched to the button events that follow
 * them. A hint is recorded with its button and direction, and resolve() takes it back out if it is
 * still young enough. The fixture acts as the normalizer's owner, answering which buttons are
 * mapped and collecting diagnostics, while a manual clock sets the age of the hints.
 */
#include "core/SettingsStore.h"
#include "core_kit/Clock.h"
#include "mouse_input/MouseInputNormalizer.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Button 4 is mapped; diagnostics are kept.
struct NormalizerFixture : ::testing::Test, MouseInputNormalizer::Owner {
    // The setting lives in a shared store that outlasts the fixture, so the destructor turns it
    // off again for the tests that follow.
    NormalizerFixture() { SettingsStore::shared().setSessionDiagnosticsEnabled(true); }
    ~NormalizerFixture() override { SettingsStore::shared().setSessionDiagnosticsEnabled(false); }
    bool hasMappedHandler(std::int16_t button, const QString&) const override { return button == 4; }
    void normalizerDiagnostic(const QString& message) override { diagnostics.push_back(message); }

    // Declared before the normalizer, which is constructed from it; members are built in this
    // order.
    ManualClock clock;
    MouseInputNormalizer normalizer{clock, *this};
    std::vector<QString> diagnostics;
};

TEST_F(NormalizerFixture, HintServesOneEventOfItsDirectionWithinItsLifetime) {
    struct Row {
        double age;
        std::optional<QString> expected;
    };
    // The lifetime includes its end: a hint aged 0.15 s still serves, one aged 0.2 s is gone.
    for (const Row& row :
         {Row{0.1, QStringLiteral("A")}, Row{0.15, QStringLiteral("A")}, Row{0.2, std::nullopt}}) {
        normalizer.recordRawHint(3, QStringLiteral("A"), true);
        clock.advance(row.age);
        EXPECT_EQ(normalizer.resolve(3, false), std::nullopt); // an up never takes a down hint
        EXPECT_EQ(normalizer.resolve(3, true), row.expected) << row.age;
        // The hint was used up by the call before, so asking again finds nothing.
        EXPECT_EQ(normalizer.resolve(3, true), std::nullopt);
        clock.advance(1);
    }
}

TEST_F(NormalizerFixture, NewestHintIsTakenFirst) {
    normalizer.recordRawHint(3, QStringLiteral("A"), true);
    normalizer.recordRawHint(3, QStringLiteral("B"), true);
    EXPECT_EQ(normalizer.resolve(3, true), QStringLiteral("B"));
    EXPECT_EQ(normalizer.resolve(3, true), QStringLiteral("A"));
}

TEST_F(NormalizerFixture, UnclaimedDownOfMappedButtonIsReportedOncePerCooldown) {
    normalizer.recordRawHint(4, QStringLiteral("A"), true);
    normalizer.recordRawHint(2, QStringLiteral("A"), true); // low buttons are never reported
    // At 160 ms the hint for button 4 is past its 150 ms. No timer runs here: recording a later
    // hint brings up the report.
    clock.advance(0.16);
    normalizer.recordRawHint(1, QStringLiteral("A"), false);
    normalizer.recordRawHint(4, QStringLiteral("A"), true);
    // The second hint for button 4 expires as well, at an age of 200 ms, but the cooldown keeps it
    // out of the count.
    clock.advance(0.2);
    normalizer.recordRawHint(1, QStringLiteral("A"), false); // within 1 s of the report: silent
    int reports = 0;
    for (const auto& line : diagnostics)
        if (line.startsWith(QStringLiteral("not_execute"))) {
            ++reports;
            EXPECT_EQ(line, QStringLiteral("not_execute button=4 device=A age_ms=160 ttl_ms=150 "
                                           "reason=raw_detected_but_no_followup_event"));
        }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(diagnostics.front(), QStringLiteral("raw_hint button=4 device=A down=true"));
}

} // namespace
} // namespace velmora
