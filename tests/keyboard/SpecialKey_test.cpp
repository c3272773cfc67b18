/*
 * Simulated raw HID events go in at one end and published key events and log lines are checked at
 * the other. An event passes from the source to the Logitech backend, which turns it into a key
 * event or drops it, then through the runtime to the center, which logs it and calls the matching
 * subscribers. The fixture wires these four together but leaves the runtime stopped, so a test
 * calls start() before it emits. The last test covers the JSON form alone.
 */
#include "core/DiagnosticStores.h"
#include "keyboard/KeyboardSpecialKeyBackend.h"
#include "keyboard/KeyboardSpecialKeyCenter.h"
#include "keyboard/KeyboardSpecialKeyRuntime.h"
#include "keyboard/LogiConsumerKeyCatalog.h"
#include "support/SimHIDRawEventSource.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace velmora;
using Phase = KeyboardSpecialKeyEvent::Phase;

namespace {

// Each event from consumer() carries this time, so a published event can be compared whole,
// timestamp included.
const QDateTime t0(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);

// A value of 1 is a press and 0 a release. The default page 0x0C is the HID consumer page; another
// page is passed to see the event dropped.
HIDRawEvent consumer(std::uint32_t usage, std::int64_t value, std::uint32_t page = 0x0C) {
    return HIDRawEvent{t0, QStringLiteral("MX Keys"), page, usage, value};
}

struct SpecialKeyRuntime : ::testing::Test {
    // The order of these members matters: the center is built from realtime, and the runtime from
    // source and center. Destruction runs the other way, so a runtime still started can release
    // the source while it exists.
    SimHIDRawEventSource source;
    RealtimeEventStore realtime;
    std::shared_ptr<KeyboardSpecialKeyCenter> center = std::make_shared<KeyboardSpecialKeyCenter>(realtime);
    KeyboardSpecialKeyRuntime runtime{std::make_unique<LogiKeyboardSpecialKeyBackend>(source), center};

    std::vector<QString> logLines() const {
        std::vector<QString> lines;
        for (const auto& [time, line] : realtime.timelineLines(100))
            lines.push_back(line);
        return lines;
    }
};

} // namespace

TEST(LogiConsumerKeyCatalog, NineKeysWithStableIds) {
    const auto& entries = LogiConsumerKeyCatalog::entries();
    ASSERT_EQ(entries.size(), 9u);
    // The order counts as well as the content, because entry i is compared with row i.
    const std::pair<std::uint32_t, const char*> expected[] = {
        {0x0192, "calculator"}, {0x0224, "back"},       {0x0225, "forward"},
        {0x00CD, "playPause"},  {0x00B5, "nextTrack"},  {0x00B6, "previousTrack"},
        {0x00E9, "volumeUp"},   {0x00EA, "volumeDown"}, {0x00E2, "mute"}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].usage, expected[i].first);
        EXPECT_EQ(entries[i].keyID, QStringLiteral("logi.consumer.") + expected[i].second);
        // Compares addresses: the lookup has to return the element inside entries(), not a copy of
        // it.
        EXPECT_EQ(LogiConsumerKeyCatalog::entryForUsage(std::uint16_t(expected[i].first)), &entries[i]);
    }
    EXPECT_EQ(LogiConsumerKeyCatalog::displayName("logi.consumer.playPause"), "Play/Pause");
    EXPECT_EQ(LogiConsumerKeyCatalog::displayName("logi.consumer.previousTrack"), "Previous Track");
    // An id outside the catalogue comes back unchanged as its own display name.
    EXPECT_EQ(LogiConsumerKeyCatalog::displayName("vendor.unknown"), "vendor.unknown");
    EXPECT_EQ(LogiConsumerKeyCatalog::entryForUsage(0x00E3), nullptr);
}

TEST_F(SpecialKeyRuntime, MuteDownAndUpArePublishedLoggedAndFilteredByPhase) {
    runtime.start();
    std::vector<KeyboardSpecialKeyEvent> upOnly;
    center->subscribe(QStringLiteral("logi.consumer.mute"), Phase::Up,
                      [&](const KeyboardSpecialKeyEvent& e) { upOnly.push_back(e); });
    source.emitEvent(consumer(0xE2, 1));
    source.emitEvent(consumer(0xE2, 0));
    // Both phases are logged although the one subscriber asked for Up: its filter does not limit
    // the log.
    EXPECT_EQ(logLines(), (std::vector<QString>{"[KEYBOARD_SPECIAL] logi.consumer.mute phase=down",
                                                "[KEYBOARD_SPECIAL] logi.consumer.mute phase=up"}));
    ASSERT_EQ(upOnly.size(), 1u);
    EXPECT_EQ(upOnly[0], (KeyboardSpecialKeyEvent{"logi.consumer.mute", Phase::Up, t0}));
}

TEST_F(SpecialKeyRuntime, OnlyKnownConsumerKeysWithValueZeroOrOneBecomeEvents) {
    runtime.start();
    std::vector<QString> seen;
    center->subscribe(std::nullopt, std::nullopt, [&](const auto& e) { seen.push_back(e.keyID); });
    struct Case {
        HIDRawEvent raw;
        const char* keyID; // nullptr: dropped
    };
    // 0x10192 without its bits above the low 16 is 0x0192, the calculator key.
    const Case cases[] = {
        {consumer(0x10192, 1), "logi.consumer.calculator"}, // only the low 16 bits count
        {consumer(0xE2, 1, 0x07), nullptr},                 // keyboard page
        {consumer(0xE2, 2), nullptr},
        {consumer(0xE2, -1), nullptr},
        {consumer(0xE3, 1), nullptr}, // not in the catalogue
        {consumer(0x224, 0), "logi.consumer.back"},
    };
    for (const auto& c : cases) {
        seen.clear();
        source.emitEvent(c.raw);
        EXPECT_EQ(seen, c.keyID ? std::vector<QString>{c.keyID} : std::vector<QString>{}) << c.raw.usage;
    }
    // One line each for the calculator press and the back release; dropped input leaves no log
    // line.
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(SpecialKeyRuntime, SubscriptionsFilterByKeyAndPhase) {
    runtime.start();
    std::map<QString, int> counts;
    auto count = [&](const char* tag) {
        // The tag is copied because count's parameter is gone once the handler is returned; counts
        // outlives the handler's calls and is shared.
        return [&counts, tag](const KeyboardSpecialKeyEvent&) { ++counts[tag]; };
    };
    center->subscribe(std::nullopt, std::nullopt, count("all"));
    center->subscribe(std::nullopt, Phase::Down, count("downs"));
    center->subscribe(QStringLiteral("logi.consumer.back"), std::nullopt, count("back"));
    const QUuid gone = center->subscribe(std::nullopt, std::nullopt, count("gone"));
    center->unsubscribe(gone);
    center->unsubscribe(QUuid::createUuid()); // unknown: ignored
    for (auto usage : {0x224u, 0x225u})
        for (auto value : {1, 0})
            source.emitEvent(consumer(usage, value));
    // Two keys with two phases make four events. "gone" must be absent altogether, since a single
    // call would have created its entry.
    EXPECT_EQ(counts, (std::map<QString, int>{{"all", 4}, {"downs", 2}, {"back", 2}}));
}

TEST_F(SpecialKeyRuntime, AHandlerMayUnsubscribeItselfWhileItRuns) {
    runtime.start();
    int calls = 0;
    QUuid token;
    // The token is captured by reference because it gets its value only after subscribe returns; a
    // copy would hold the null id.
    token = center->subscribe(std::nullopt, std::nullopt, [&](const auto&) {
        ++calls;
        center->unsubscribe(token);
    });
    source.emitEvent(consumer(0xCD, 1));
    source.emitEvent(consumer(0xCD, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(SpecialKeyRuntime, StartAndStopRetainAndSubscribeOnce) {
    runtime.start();
    // A second start must not add a retain or a subscription, or the single stop below would leave
    // one behind.
    runtime.start();
    EXPECT_EQ(source.retainCount(), 1);
    EXPECT_EQ(source.subscriberCount(), 1u);
    runtime.stop();
    EXPECT_EQ(source.retainCount(), 0);
    EXPECT_EQ(source.subscriberCount(), 0u);
    EXPECT_EQ(source.stopCount(), 1);
    runtime.stop();
    EXPECT_EQ(source.stopCount(), 1);
    source.emitEvent(consumer(0xE2, 1));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SpecialKeyRuntime, AfterStopAnEventAlreadyOnItsWayPublishesNothing) {
    runtime.start();
    // The cast holds because the fixture built the runtime with this backend type. The reference
    // is used after stop(), so stopping must leave the backend alive.
    auto& backend = static_cast<LogiKeyboardSpecialKeyBackend&>(runtime.backend());
    runtime.stop();
    backend.handleRawEvent(consumer(0xE2, 1)); // delivered late, straight to the backend
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SpecialKeyRuntime, DestroyingAStartedRuntimeReleasesTheSource) {
    {
        // The fixture's own runtime is not started here, so the counts below belong to this one
        // alone.
        KeyboardSpecialKeyRuntime local(std::make_unique<LogiKeyboardSpecialKeyBackend>(source), center);
        local.start();
        EXPECT_EQ(source.retainCount(), 1);
    }
    EXPECT_EQ(source.retainCount(), 0);
    EXPECT_EQ(source.subscriberCount(), 0u);
}

TEST(KeyboardSpecialKeyEvent, JsonRoundTripAndUnknownPhaseRejected) {
    // The extra 250 ms show that the time keeps its milliseconds through JSON.
    const KeyboardSpecialKeyEvent event{"logi.consumer.mute", Phase::Up, t0.addMSecs(250)};
    const QJsonObject json = event.toJson();
    EXPECT_EQ(json.value("phase").toString(), "up");
    EXPECT_EQ(KeyboardSpecialKeyEvent::fromJson(json), event);
    QJsonObject bad = json;
    bad["phase"] = "held";
    EXPECT_FALSE(KeyboardSpecialKeyEvent::fromJson(bad));
    // Starts again from the valid object, so that the absent keyID is the sole reason for the
    // rejection.
    bad = json;
    bad.remove("keyID");
    EXPECT_FALSE(KeyboardSpecialKeyEvent::fromJson(bad));
}
