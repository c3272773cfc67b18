/*
 * Pins down the in-memory log stores and the logger that feeds them: what is kept, in which order
 * it is read back, and how a line is written. A log call puts a line into the DiagnosticLogStore
 * and a message into the unified log, while a trace goes to the InputTraceStore and to the unified
 * log as Debug. The fixture's stores share a ManualClock that is not advanced, so the expected
 * timestamps are fixed strings.
 */
#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "platform/sim/SimUnifiedLog.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Members are built in the order they are declared: the clock before the stores that take it, and
// the log last, since it is handed both stores and the address of unified.
struct LogFixture : ::testing::Test {
    ManualClock clock{QDateTime(QDate(2024, 5, 1), QTime(8, 30, 12, 345), Qt::UTC)};
    DiagnosticLogStore store{clock};
    InputTraceStore traces{clock};
    SimUnifiedLog unified;
    AppLog log{store, traces, &unified, QString()};
};

TEST(BoundedEntryBuffer, WrapsAndReadsNewestOldestFirst) {
    // With three slots, appending 1 to 5 overwrites 1 and 2. A smaller limit picks the newest
    // entries but still lists the older of them first, so recent(2) is 4, 5.
    BoundedEntryBuffer<int> ring(3);
    for (int i = 1; i <= 5; ++i)
        ring.append(i);
    EXPECT_EQ(ring.count(), 3);
    EXPECT_EQ(ring.recent(10), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(ring.recent(2), (std::vector<int>{4, 5}));
    ring.append(6);
    EXPECT_EQ(ring.recent(3), (std::vector<int>{4, 5, 6}));
    // A capacity of 0 is raised to 1, so there is a slot to write into.
    BoundedEntryBuffer<int> clamped(0);
    EXPECT_EQ(clamped.capacity(), 1);
}

TEST_F(LogFixture, KeepsTheNewest2000LinesInOrder) {
    for (int i = 1; i <= 2001; ++i)
        log.log(DiagnosticLogLevel::Info, QString::number(i));
    const auto lines = store.lines(2000);
    ASSERT_EQ(lines.size(), 2000);
    EXPECT_TRUE(lines.first().endsWith(" [INFO] 2"));
    EXPECT_TRUE(lines.last().endsWith(" [INFO] 2001"));
}

TEST_F(LogFixture, LimitsAreClampedToWhatIsHeld) {
    for (int i = 0; i < 3; ++i)
        log.log(DiagnosticLogLevel::Debug, "x");
    struct Case {
        std::int64_t limit;
        qsizetype expected;
    };
    // Zero and negative limits give nothing rather than everything, and 10 gives the 3 lines held.
    for (auto c : {Case{0, 0}, Case{-5, 0}, Case{10, 3}, Case{2, 2}})
        EXPECT_EQ(store.lines(c.limit).size(), c.expected) << "limit " << c.limit;
}

TEST_F(LogFixture, LineFormatAndUnifiedLogTypePerLevel) {
    struct Case {
        DiagnosticLogLevel level;
        const char* tag;
        UnifiedLogType type;
    };
    // Warning goes out under the unified log's Error type, so four levels share three types; the
    // stored line still tells them apart by tag.
    const Case cases[] = {{DiagnosticLogLevel::Debug, "DEBUG", UnifiedLogType::Debug},
                          {DiagnosticLogLevel::Info, "INFO", UnifiedLogType::Info},
                          {DiagnosticLogLevel::Warning, "WARN", UnifiedLogType::Error},
                          {DiagnosticLogLevel::Error, "ERROR", UnifiedLogType::Error}};
    for (const auto& c : cases) {
        // Cleared so that the count of one below covers this row's write alone. The store is not
        // cleared, and lines(1) picks its newest line.
        unified.clear();
        log.log(c.level, "disk full");
        EXPECT_EQ(store.lines(1).value(0), QString("2024-05-01T08:30:12.345Z [%1] disk full").arg(c.tag));
        ASSERT_EQ(unified.lines().size(), 1u);
        EXPECT_EQ(unified.lines()[0].type, c.type);
        EXPECT_EQ(unified.lines()[0].subsystem, "com.harbex.Velmora");
        EXPECT_EQ(unified.lines()[0].category, "app");
        EXPECT_EQ(unified.lines()[0].message, "disk full");
    }
}

TEST_F(LogFixture, DisabledUnifiedTypeSkipsOnlyThePlatformWrite) {
    unified.setEnabled(UnifiedLogType::Info, false);
    log.log(DiagnosticLogLevel::Info, "quiet");
    EXPECT_TRUE(unified.lines().empty());
    EXPECT_EQ(store.lines(5).size(), 1);
}

TEST_F(LogFixture, TraceReadsBackWithSourceTagAndTimestamp) {
    log.trace("Monitor", "down_intercept reason=no_handler");
    const auto lines = traces.timelineLines(10);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, clock.now());
    EXPECT_EQ(lines[0].second, "[Monitor] down_intercept reason=no_handler");
    ASSERT_EQ(unified.lines().size(), 1u);
    EXPECT_EQ(unified.lines()[0].type, UnifiedLogType::Debug);
    EXPECT_EQ(unified.lines()[0].message, "[Monitor] down_intercept reason=no_handler");
}

TEST(RealtimeEventStore, CategoryTagsAndCapacity) {
    RealtimeEventStore store;
    const QDateTime at = QDateTime(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC);
    // Numbers 0 to 400 and one keyboard event make 402 entries; the newest 400 start at "2".
    for (int i = 0; i < 401; ++i)
        store.append({at, RealtimeEventCategory::RawHID, QString::number(i)});
    store.append({at, RealtimeEventCategory::KeyboardSpecial, "logi.consumer.calculator phase=down"});
    const auto lines = store.timelineLines(400);
    ASSERT_EQ(lines.size(), 400u);
    EXPECT_EQ(lines.front().second, "[RAW_HID] 2");
    EXPECT_EQ(lines.back().second, "[KEYBOARD_SPECIAL] logi.consumer.calculator phase=down");
    EXPECT_EQ(lines.back().first, at);
}

TEST(AppLogSubsystem, FallsBackToTheDefaultIdentifier) {
    EXPECT_EQ(AppLog::subsystemFor(QString()), "com.harbex.Velmora");
    EXPECT_EQ(AppLog::subsystemFor("org.example.Other"), "org.example.Other");
}

TEST(DiagnosticLogLevel, RawValuesRoundTripAndUnknownIsNone) {
    for (auto level : {DiagnosticLogLevel::Debug, DiagnosticLogLevel::Info, DiagnosticLogLevel::Warning,
                       DiagnosticLogLevel::Error})
        EXPECT_EQ(diagnosticLogLevelFromString(toString(level)), level);
    // The stored tag is "WARN", so the longer word is unknown and gives nullopt instead of a near
    // match.
    EXPECT_EQ(diagnosticLogLevelFromString("WARNING"), std::nullopt);
    const DiagnosticLogStore::Entry entry{QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC),
                                          DiagnosticLogLevel::Warning, "m"};
    EXPECT_EQ(entry.toJson().value("level").toString(), "WARN");
    EXPECT_EQ(DiagnosticLogStore::Entry::fromJson(entry.toJson()), entry);
}

} // namespace
