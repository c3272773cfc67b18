/*
 * Runs LogitechHIDPPBackend against a simulated receiver and mouse, and checks battery, DPI, wheel
 * and online-monitor operations both by what they return and by the reports left in the receiver's
 * log. A test first scripts the device with features, canned replies, errors or registers, then
 * calls the backend, then counts or inspects what was written. The backend keeps state between
 * calls, such as cached feature indexes, failure counts and preferred paths, so the order of calls
 * inside a test matters. Tables whose rows must not affect each other build a new link and backend
 * for each row.
 */
#include "HIDPPTestLink.h"

#include "core/AppLog.h"
#include "core/DiagnosticStores.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Strategy = LogitechHIDPPBackend::BatteryStrategy;

// A backend on a simulated receiver with a mouse in slot 1.
struct FeatureOps {
    // Must stay above backend: the backend is built from link.environment(), and members are
    // initialized in declaration order and destroyed in reverse.
    SimLink link;
    std::unique_ptr<LogitechHIDPPBackend> backend = std::make_unique<LogitechHIDPPBackend>(
        link.environment(), std::nullopt, std::make_shared<HIDPPUSBSessionDrain>());

    QString path() const { return link.path(); }
    // Returns a copy of the log. Keep a report by value, as in `const Bytes request =
    // written().back()`; a reference taken from back() would dangle once the temporary is gone.
    std::vector<Bytes> written() const { return link.receiver->writtenReports(); }
    // Requests of one feature function to a slot (any software id).
    int requestsTo(std::uint8_t featureIndex, std::uint8_t function, std::uint8_t slot = 1) const {
        int count = 0;
        for (const Bytes& report : written()) {
            // Byte 3 holds the function in its high nibble and the software id in its low one, so
            // callers pass the function already shifted, such as 0x30 for function 3. The size
            // test comes first so that a shorter report is skipped and not read past its end.
            if (report.size() >= 4 && report[1] == slot && report[2] == featureIndex &&
                (report[3] & 0xF0) == function)
                ++count;
        }
        return count;
    }
    // Counts requests to the root feature (index 0x00) whose parameters spell featureID high byte
    // first: 0x1004 matches 0x10, 0x04. Unlike requestsTo it looks at neither the slot nor the
    // function, so lookups sent to other slots count too.
    int getFeatureLookups(std::uint16_t featureID) const {
        int count = 0;
        for (const Bytes& report : written()) {
            if (report.size() >= 6 && report[2] == 0x00 && report[4] == (featureID >> 8) &&
                report[5] == (featureID & 0xFF))
                ++count;
        }
        return count;
    }
};

// The helpers live in FeatureOps and not in the fixture, so that a plain TEST can create one for
// each table row.
struct FeatureOpsFixture : ::testing::Test, FeatureOps {};

} // namespace

// --- Battery ---

TEST(HIDPPBatteryTables, VoltageAndLevelBoundaries) {
    struct Case {
        int millivolts;
        int percent;
    };
    // Neighbouring values pin the thresholds: 4186 gives 100 while 4185 gives 90, and 4067 still
    // gives 90 while 4066 gives 80. The last two rows are the ends of a 16-bit reading, which must
    // stay within 0 to 100.
    for (const Case c : {Case{4186, 100}, Case{4185, 90}, Case{4067, 90}, Case{4066, 80}, Case{3811, 50},
                         Case{3646, 5}, Case{3645, 0}, Case{0, 0}, Case{65535, 100}})
        EXPECT_EQ(LogitechHIDPPBackend::hidpp2VoltagePercent(c.millivolts), c.percent) << c.millivolts;
    // Levels 1 to 7 have a percentage, with 3 and 4, for example, sharing 20. Levels 0 and 8 must
    // give no value, which is not the same as an empty battery at 0.
    const std::map<int, std::optional<int>> levels{
        {0, std::nullopt}, {1, 5}, {2, 5}, {3, 20}, {4, 20}, {5, 50}, {6, 50}, {7, 90}, {8, std::nullopt}};
    for (const auto& [level, percent] : levels)
        EXPECT_EQ(LogitechHIDPPBackend::hidpp10BatteryPercent(static_cast<std::uint8_t>(level)), percent)
            << level;
}

TEST_F(FeatureOpsFixture, UnifiedBatteryAcceptsUpToAHundred) {
    link.mouse->addFeature(0x1004);
    // The first reply byte is the percentage. 101 is out of range and is dropped, not clamped to
    // 100, and with no other battery feature on this mouse the probe ends with nothing.
    link.mouse->setFunctionReply(0x1004, 0x10, {101});
    EXPECT_FALSE(backend->probeBatteryPath(path(), 1));
    link.mouse->setFunctionReply(0x1004, 0x10, {100});
    EXPECT_EQ(backend->probeBatteryPath(path(), 1),
              (LogitechBatteryStatus{100, QStringLiteral("hidpp2_1004")}));
}

TEST_F(FeatureOpsFixture, VoltageReadMapsMillivolts) {
    link.mouse->addFeature(0x1001);
    link.mouse->setFunctionReply(0x1001, 0x00, {0x0F, 0x5A}); // 3930 mV
    // Reads through an open session with a named strategy, so the fallback order that
    // probeBatteryPath applies plays no part here.
    auto io = backend->acquireSession(path())->ioSession;
    EXPECT_EQ(backend->readBatteryByStrategy(*io, path(), 1, Strategy::hidpp2Voltage),
              (LogitechBatteryStatus{70, QStringLiteral("hidpp2_1001")}));
}

TEST_F(FeatureOpsFixture, HIDPP10BatteryLevelMileageAndTheFlagWrite) {
    struct Case {
        Bytes level;
        // Without a value, register 0x0D is left unset and the result has to come from the level
        // in register 0x07.
        std::optional<Bytes> mileage;
        std::optional<int> percent;
    };
    // A valid mileage wins over the level: 64 is returned although level 1 alone would give 5. A
    // mileage of 101 is out of range, so level 7 decides and gives 90.
    const Case cases[] = {
        {{0x00, 0, 0}, std::nullopt, std::nullopt}, {{0x08, 0, 0}, std::nullopt, std::nullopt},
        {{0x07, 0, 0}, std::nullopt, 90},           {{0x01, 0, 0}, Bytes{64, 0, 0}, 64},
        {{0x07, 0, 0}, Bytes{101, 0, 0}, 90},
    };
    for (const Case& c : cases) {
        SimLink fresh;
        LogitechHIDPPBackend own(fresh.environment(), std::nullopt, nullptr);
        fresh.mouse->setRegister(0x00, {0x10, 0x00, 0x00}); // battery reporting already on
        fresh.mouse->setRegister(0x07, c.level);
        if (c.mileage) fresh.mouse->setRegister(0x0D, *c.mileage);
        auto io = own.acquireSession(fresh.path())->ioSession;
        EXPECT_EQ(own.readHIDPP10Battery(*io, 1), c.percent);
        int flagWrites = 0;
        // Each comparison chain adds 1 or 0, so the sum is the number of register writes (0x80) to
        // slot 1 that set register 0x00 to a value starting with 0x10.
        for (const Bytes& report : fresh.receiver->writtenReports())
            flagWrites += report[1] == 1 && report[2] == 0x80 && report[3] == 0x00 && report[4] == 0x10;
        EXPECT_EQ(flagWrites, 1) << "written even though the bit was set";
    }
}

// The mouse has only 0x1000 at first, yet 0x1004 is tried before it. Reads 1 and 2 fail on 0x1004
// and return nothing; read 3 fails there a third time and falls back to 0x1000 within the same
// call. Reads 4 to 7 go straight to 0x1000, and read 8 tries 0x1004 once more, fails, and still
// returns the 0x1000 value.
TEST_F(FeatureOpsFixture, StrategyRoundsFallBackAndRePromote) {
    const std::uint8_t level = link.mouse->addFeature(0x1000);
    link.mouse->setFunctionReply(0x1000, 0x00, {55});
    std::vector<std::optional<QString>> sources;
    std::vector<int> unifiedLookups;
    for (int read = 1; read <= 8; ++read) {
        // The log is not cleared between reads, so the difference from this count gives the
        // lookups of one read alone.
        const int before = getFeatureLookups(0x1004);
        const auto status = backend->probeBatteryPath(path(), 1);
        sources.push_back(status ? std::optional(status->source) : std::nullopt);
        unifiedLookups.push_back(getFeatureLookups(0x1004) - before);
    }
    const auto level1000 = std::optional(QStringLiteral("hidpp2_1000"));
    EXPECT_EQ(sources, (std::vector<std::optional<QString>>{std::nullopt, std::nullopt, level1000, level1000,
                                                            level1000, level1000, level1000, level1000}));
    EXPECT_EQ(unifiedLookups, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 1})) << "read 8 re-tries 0x1004 first";
    EXPECT_GT(requestsTo(level, 0x00), 0);

    // 0x1004 answers again: the next re-promotion stays on it and resets its failures.
    link.mouse->addFeature(0x1004);
    link.mouse->setFunctionReply(0x1004, 0x10, {80});
    // The new feature goes unnoticed until the next retry is due: the last one was read 8, so
    // reads 9 to 12 stay on 0x1000 and read 13 is the one that finds 0x1004.
    for (int read = 9; read <= 12; ++read)
        EXPECT_EQ(backend->probeBatteryPath(path(), 1)->source, QStringLiteral("hidpp2_1000")) << read;
    EXPECT_EQ(backend->probeBatteryPath(path(), 1)->source, QStringLiteral("hidpp2_1004"));
    // Failures are counted per path and slot, under a key made of the path, a bar and the slot
    // number. Were the count not reset, earlier failures would still weigh on a feature that works
    // again.
    EXPECT_EQ(backend->unifiedFailureCountByPathKey[path() + QStringLiteral("|1")], 0);
    EXPECT_EQ(backend->probeBatteryPath(path(), 1)->source, QStringLiteral("hidpp2_1004"));
}

TEST_F(FeatureOpsFixture, ProbeBatteryPrefersTheLastWorkingPathAndWidensAfterFailures) {
    // With no paths to try, the probe returns nothing and sends nothing.
    EXPECT_FALSE(backend->probeBattery({}, 1, QStringLiteral("k")));
    EXPECT_TRUE(written().empty());

    // No device answers on this path, so a probe limited to it fails even though the second path
    // in the list works.
    const QString dead = QStringLiteral("DevSrvsID:dead");
    link.mouse->addFeature(0x1004);
    link.mouse->setFunctionReply(0x1004, 0x10, {42});
    // The first path alone is tried while the failure count is low.
    for (int probe = 0; probe < 3; ++probe)
        EXPECT_FALSE(backend->probeBattery({dead, path()}, 1, QStringLiteral("k"))) << probe;
    // The fourth call with the same key: three failures are on record, so the search goes past the
    // first path and reaches the working one.
    const auto status = backend->probeBattery({dead, path()}, 1, QStringLiteral("k"));
    ASSERT_TRUE(status) << "after three failed probes the other paths are tried too";
    // Success stores the working path under the caller's key and clears the failure count. The
    // next probe can then start from that path, although the dead one is still listed first.
    EXPECT_EQ(backend->preferredBatteryPathByReceiver[QStringLiteral("k")], path());
    EXPECT_EQ(backend->preferredBatteryPathFailureCountByReceiver[QStringLiteral("k")], 0);
    EXPECT_EQ(backend->probeBattery({dead, path()}, 1, QStringLiteral("k"))->percentage, 42);
}

// --- DPI ---

TEST(HIDPPDPIDecoding, SensorDpiListTable) {
    using List = LogitechHIDPPBackend::SensorDPIList;
    // Builds a list reply: four header bytes, a zero byte, then the words from offset 5, high byte
    // first. 0x0320 becomes 0x03, 0x20.
    auto reply = [](std::vector<int> words) {
        Bytes bytes{0x11, 0x01, 0x02, 0x1A, 0x00};
        for (int word : words) {
            bytes.push_back(static_cast<std::uint8_t>(word >> 8));
            bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
        }
        // Pads to the 20 bytes of a long report. The zeros also serve as the end marker for rows
        // that give none, and max keeps a longer list from being cut.
        bytes.resize(std::max<std::size_t>(bytes.size(), 20), 0);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<int> words;
        std::optional<List> expected;
    };
    // A word such as 0xE032 is a step marker: the low bits hold the step (0x32 = 50) between the
    // values on either side. One range needs no discrete list, but two ranges are expanded: 100 to
    // 400 by 100, then on to 800 by 200, gives 100, 200, 300, 400, 600, 800 with 100 as the step.
    // One reversed range rejects the whole list, even after a valid one.
    const Case cases[] = {
        {"range with step", {0x00C8, 0xE032, 0x1F40, 0x0000}, List{200, 8000, 50, std::nullopt}},
        {"discrete values",
         {0x0190, 0x0320, 0x0640, 0x0C80, 0x0000},
         List{400, 3200, 400, std::vector{400, 800, 1600, 3200}}},
        {"range whose low end is above its high end", {0x1F40, 0xE032, 0x00C8}, std::nullopt},
        {"second of two ranges reversed", {0x0064, 0xE064, 0x0320, 0xE0C8, 0x0190}, std::nullopt},
        {"step marker 0 counts as 1", {0x0064, 0xE000, 0x00C8}, List{100, 200, 1, std::nullopt}},
        {"single value", {0x0320}, std::nullopt},
        {"same value twice", {0x0320, 0x0320}, std::nullopt},
        {"starts with the end marker", {0x0000, 0x0320, 0x0640}, std::nullopt},
        {"two ranges with their own steps",
         {0x0064, 0xE064, 0x0190, 0xE0C8, 0x0320},
         List{100, 800, 100, std::vector{100, 200, 300, 400, 600, 800}}},
    };
    for (const Case& c : cases) {
        const Bytes bytes = reply(c.words);
        const auto decoded = LogitechHIDPPBackend::decodeSensorDpiList(bytes);
        // Ends the test on a mismatch, because the checks below dereference both optionals.
        ASSERT_EQ(decoded.has_value(), c.expected.has_value()) << c.name;
        if (!decoded) continue;
        EXPECT_EQ(decoded->low, c.expected->low) << c.name;
        EXPECT_EQ(decoded->high, c.expected->high) << c.name;
        EXPECT_EQ(decoded->step, c.expected->step) << c.name;
        EXPECT_EQ(decoded->discrete, c.expected->discrete) << c.name;
    }
    // Only one byte follows the five leading ones, which is less than a word, so there is nothing
    // to decode.
    EXPECT_FALSE(LogitechHIDPPBackend::decodeSensorDpiList(Bytes{0x10, 1, 2, 3, 0, 0x03}));
}

TEST_F(FeatureOpsFixture, DPIReadWidensTheRangeAndFallsBackForTheList) {
    link.mouse->addFeature(0x2201);
    link.mouse->setFunctionReply(0x2201, 0x20, {0x00, 0x2E, 0xE0, 0x03, 0x20}); // 12000, default 800
    link.mouse->setFunctionReply(0x2201, 0x10, {0x00, 0x00, 0xC8, 0xE0, 0x32, 0x1F, 0x40, 0x00, 0x00});
    auto result = backend->readDPIPath(path(), 1);
    ASSERT_TRUE(std::holds_alternative<DPICapabilityOK>(result));
    // The list ends at 8000 but the current value is 12000, so the upper end is raised to 12000.
    // Otherwise the current setting would lie outside its own range. The low end and the step stay
    // as listed.
    EXPECT_EQ(std::get<DPICapabilityOK>(result).info,
              (LogitechDPIInfo{12000, 800, 200, 12000, 50, std::nullopt}));

    link.mouse->setFunctionReply(0x2201, 0x10, {0x00, 0x00, 0x00});
    result = backend->readDPIPath(path(), 1);
    EXPECT_EQ(std::get<DPICapabilityOK>(result).info,
              (LogitechDPIInfo{12000, 800, 200, 12000, 50, std::nullopt}))
        << "an undecodable list gives the fallback 200...8000 step 50, widened";

    // The current value of 800 is fine here, but a default of 0 makes the whole reading unusable,
    // so no partial result comes back.
    link.mouse->setFunctionReply(0x2201, 0x20, {0x00, 0x03, 0x20, 0x00, 0x00}); // default 0
    EXPECT_TRUE(std::holds_alternative<DPICapabilityUnavailable>(backend->readDPIPath(path(), 1)));
    EXPECT_TRUE(std::holds_alternative<DPICapabilityUnavailable>(backend->readDPIPath(path(), 2)))
        << "an empty slot has no feature: unavailable, never unsupported on USB";
}

TEST_F(FeatureOpsFixture, DPIWriteClampsAndReportsWhatWasSent) {
    const std::uint8_t index = link.mouse->addFeature(0x2201);
    link.mouse->setFunctionReply(0x2201, 0x30, {0x00, 0x00, 0x00});
    // The request has 16 bits for the value. Without the clamp 70000 would wrap to 4464 and the
    // mouse would get a very different setting. A zero echo carries no applied value, so the sent
    // one is returned.
    EXPECT_EQ(backend->writeDPIPath(path(), 1, 70000), 65535) << "echo 0: the clamped value sent, not 70000";
    const Bytes request = written().back();
    EXPECT_EQ(request[2], index);
    // Byte 4 is the sensor and bytes 5 and 6 are the DPI, high byte first, so 65535 shows as two
    // 0xFF bytes.
    EXPECT_EQ(request[5], 0xFF);
    EXPECT_EQ(request[6], 0xFF);

    // 0x0640 is 1600. A nonzero echo takes precedence over the requested 1650.
    link.mouse->setFunctionReply(0x2201, 0x30, {0x00, 0x06, 0x40});
    EXPECT_EQ(backend->writeDPIPath(path(), 1, 1650), 1600) << "the device's applied value";
    link.mouse->setFunctionReply(0x2201, 0x30, {});
    link.mouse->setFunctionError(0x2201, 0x30, 0x02);
    EXPECT_FALSE(backend->writeDPIPath(path(), 1, 800));

    // The writes made above are still in the log, so its length is taken here to show that the
    // refused command adds nothing.
    const std::size_t before = written().size();
    EXPECT_FALSE(backend->withCommandValidation([] { return false; },
                                                [&] { return backend->writeDPIPath(path(), 1, 800); }));
    EXPECT_EQ(written().size(), before) << "a failed validation sends nothing";
}

// What the device reads back is the result; an echo alone never counts as the write having taken.
TEST(HIDPPConfirmedDPIWrite, TheResultIsTheResolutionReadBack) {
    struct Case {
        const char* name;
        std::optional<Bytes> echo; // nothing: the write is refused
        std::optional<Bytes> read; // nothing: the read-back is refused
        std::optional<int> expected;
        // How many reads must follow the write: none if it was refused, since there is nothing to
        // confirm, and otherwise exactly one, even if that read fails.
        int readBacks;
    };
    // Each row asks for 2400, which is 0x0960. In "no echo" writeDPIPath would report the 2400 it
    // sent, but here the 3200 (0x0C80) read back decides. The unreadable row has the right current
    // value with a default of 0, which voids the reading.
    const Case cases[] = {
        {"taken", Bytes{0x00, 0x09, 0x60}, Bytes{0x00, 0x09, 0x60, 0x03, 0x20}, 2400, 1},
        {"echoed but not taken", Bytes{0x00, 0x09, 0x60}, Bytes{0x00, 0x06, 0x40, 0x03, 0x20}, 1600, 1},
        {"no echo", Bytes{0x00, 0x00, 0x00}, Bytes{0x00, 0x0C, 0x80, 0x03, 0x20}, 3200, 1},
        {"write refused", std::nullopt, Bytes{0x00, 0x06, 0x40, 0x03, 0x20}, std::nullopt, 0},
        {"read-back refused", Bytes{0x00, 0x09, 0x60}, std::nullopt, std::nullopt, 1},
        {"read-back unreadable", Bytes{0x00, 0x09, 0x60}, Bytes{0x00, 0x09, 0x60, 0x00, 0x00}, std::nullopt,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new link and backend for each row start with an empty log and no cached index, so the
        // exact counts below hold.
        FeatureOps f;
        const std::uint8_t index = f.link.mouse->addFeature(0x2201);
        if (c.echo)
            f.link.mouse->setFunctionReply(0x2201, 0x30, *c.echo);
        else
            f.link.mouse->setFunctionError(0x2201, 0x30, 0x02);
        if (c.read)
            f.link.mouse->setFunctionReply(0x2201, 0x20, *c.read);
        else
            f.link.mouse->setFunctionError(0x2201, 0x20, 0x05);
        EXPECT_EQ(f.backend->writeDPIConfirmedPath(f.path(), 1, 2400), c.expected);
        EXPECT_EQ(f.requestsTo(index, 0x30), 1);
        EXPECT_EQ(f.requestsTo(index, 0x20), c.readBacks);
    }
}

// --- Feature lookups ---

TEST_F(FeatureOpsFixture, APeersReplyToItsOwnLookupIsNeverTakenForOurs) {
    // Another HID++ program on the node asks for the controls feature with a software id of its own;
    // its answer reaches every reader right before the answer to our DPI lookup.
    const std::uint8_t controls = link.mouse->addFeature(0x1B04);
    // The two features get separate indexes, so a write sent to the wrong one shows up in the log
    // by its index.
    const std::uint8_t dpi = link.mouse->addFeature(0x2201);
    link.mouse->setFunctionReply(0x2201, 0x30, {0x00, 0x06, 0x40});
    for (const std::uint8_t peerID : {0x01, 0x04, 0x08, 0x0B, 0x0F}) {
        SCOPED_TRACE(peerID);
        // A backend with an empty index cache has to do the DPI lookup itself; one that already
        // knew the index would never meet the peer's reply.
        auto fresh = std::make_unique<LogitechHIDPPBackend>(link.environment(), std::nullopt,
                                                            std::make_shared<HIDPPUSBSessionDrain>());
        auto peer = link.receiver->open();
        peer->activate([](std::uint8_t, const std::uint8_t*, std::size_t) {}, [] {});
        // The order matters: the hold is set before the peer writes so that its answer is kept
        // back, and the release is armed before our backend sends so that the answer arrives just
        // ahead of ours.
        link.receiver->holdNextReplies(1);
        // Asks the root feature of slot 1 for 0x1B04. The function is 0, so byte 3 is simply the
        // peer's software id.
        const std::uint8_t lookup[7]{0x10, 0x01, 0x00, peerID, 0x1B, 0x04, 0x00};
        ASSERT_GE(peer->writeReport(lookup, sizeof lookup), 1);
        link.receiver->releaseHeldBeforeNextReply();
        // Drops the peer's lookup and the traffic of earlier rounds, so that the exact write count
        // below covers this backend alone.
        link.receiver->clearWrittenReports();
        EXPECT_EQ(fresh->writeDPIPath(path(), 1, 1600), 1600);
        EXPECT_EQ(requestsTo(dpi, 0x30), 1) << "the write went to the DPI feature";
        EXPECT_EQ(requestsTo(controls, 0x30), 0) << "never to the index the peer was told";
        // The cache is checked as well as the write, since a wrong index stored here would
        // misdirect later writes.
        EXPECT_EQ(
            fresh->cachedHIDPP20FeatureIndex[LogitechHIDPPBackend::featureIndexCacheKey(path(), 1, 0x2201)],
            dpi);
        peer->cancel();
    }
}

// A lookup's answer is cross-checked: FEATURE_SET (0x0001) is asked which feature sits at the
// returned index, and the index is dropped if that is another one. Here it names 0x1B04 where
// 0x2201 was wanted, so the write fails before it is sent.
TEST_F(FeatureOpsFixture, AnIndexFeatureSetContradictsIsNeitherUsedNorCached) {
    const std::uint8_t controls = link.mouse->addFeature(0x1B04);
    const std::uint8_t dpi = link.mouse->addFeature(0x2201);
    // The lookup answers the controls feature's index, as a misread reply would.
    link.mouse->setGetFeatureIndexOverride(0x2201, controls);
    EXPECT_FALSE(backend->writeDPIPath(path(), 1, 1600));
    EXPECT_EQ(requestsTo(controls, 0x30), 0) << "no DPI write reaches the controls feature";
    EXPECT_FALSE(backend->cachedHIDPP20FeatureIndex.count(
        LogitechHIDPPBackend::featureIndexCacheKey(path(), 1, 0x2201)));

    // Once the lookup answers right, the index is confirmed once and then taken from the cache.
    link.mouse->setGetFeatureIndexOverride(0x2201, dpi);
    link.mouse->setFunctionReply(0x2201, 0x30, {0x00, 0x06, 0x40});
    EXPECT_EQ(backend->writeDPIPath(path(), 1, 1600), 1600);
    // Clears the first write's lookup and check from the log, leaving only what the second write
    // sends.
    link.receiver->clearWrittenReports();
    EXPECT_EQ(backend->writeDPIPath(path(), 1, 1600), 1600);
    EXPECT_EQ(getFeatureLookups(0x2201) + getFeatureLookups(0x0001), 0);
    EXPECT_EQ(written().size(), 1u) << "only the write itself";
}

// FEATURE_SET that cannot be asked leaves a lookup's answer unchecked: a wrong answer (a stray reply
// carrying our software id) would send the write to whatever feature sits there.
TEST(HIDPPFeatureLookups, AnIndexFeatureSetCannotConfirmIsNeverWrittenTo) {
    struct Case {
        const char* name;
        // Makes the check through FEATURE_SET impossible in one particular way, while the DPI
        // feature itself keeps working.
        std::function<void(SimHIDPPDevice&)> silence;
    };
    // The rows break the check at successive points: the lookup of 0x0001 fails, it answers index
    // 0, which means the feature is absent, or the index is found but the question about a
    // feature's id is refused.
    const Case cases[] = {
        {"FEATURE_SET's own lookup refused",
         [](SimHIDPPDevice& mouse) { mouse.setGetFeatureError(0x0001, 0x05); }},
        {"FEATURE_SET not in the table",
         [](SimHIDPPDevice& mouse) { mouse.setGetFeatureIndexOverride(0x0001, 0); }},
        {"FEATURE_SET's getFeatureID refused",
         [](SimHIDPPDevice& mouse) { mouse.setFunctionError(0x0001, 0x10, 0x05); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeatureOps f;
        const std::uint8_t controls = f.link.mouse->addFeature(0x1B04);
        const std::uint8_t dpi = f.link.mouse->addFeature(0x2201);
        f.link.mouse->setFunctionReply(0x2201, 0x30, {0x00, 0x06, 0x40});
        f.link.mouse->setFunctionReply(0x2201, 0x20, {0x00, 0x06, 0x40, 0x03, 0x20});
        c.silence(*f.link.mouse);

        f.link.mouse->setGetFeatureIndexOverride(0x2201, controls);
        EXPECT_FALSE(f.backend->writeDPIPath(f.path(), 1, 1600));
        EXPECT_EQ(f.requestsTo(controls, 0x30), 0) << "no DPI write reaches the controls feature";

        // Even a right answer is not written to while it cannot be checked; a read may use it.
        f.link.mouse->setGetFeatureIndexOverride(0x2201, dpi);
        f.link.receiver->clearWrittenReports();
        EXPECT_FALSE(f.backend->writeDPIPath(f.path(), 1, 1600));
        EXPECT_EQ(f.requestsTo(dpi, 0x30), 0);
        // The read gets its value through the same unconfirmed index that the write has just
        // refused.
        const auto read = f.backend->readDPIPath(f.path(), 1);
        ASSERT_TRUE(std::holds_alternative<DPICapabilityOK>(read));
        EXPECT_EQ(std::get<DPICapabilityOK>(read).info.current, 1600);
        // The index must stay out of the cache although the read used it. If it were stored, a
        // later write would find it there and skip the check.
        EXPECT_FALSE(f.backend->cachedHIDPP20FeatureIndex.count(
            LogitechHIDPPBackend::featureIndexCacheKey(f.path(), 1, 0x2201)));
    }
}

// --- SmartShift ---

TEST_F(FeatureOpsFixture, WheelReadRepairsAutoDisengageZero) {
    struct Case {
        const char* name;
        std::uint16_t feature;
        // The bytes are the mode, the auto-disengage value and a third value, in the order of the
        // fields in the expected status.
        Bytes read;
        // Used for 0x2111 only; without a value the capabilities request is refused.
        std::optional<Bytes> capabilities;
        std::optional<LogitechWheelStatus> expected;
    };
    // An auto-disengage of 0 is replaced. On 0x2110 the third byte stands in if it is nonzero (8
    // in the first row), else 16. On 0x2111 the second capabilities byte is used (0x0A = 10), or
    // 16 if capabilities cannot be read. A zero third value on 0x2111 becomes the capabilities' 5
    // only in the row whose first byte is 0x01, and a nonzero 7 is kept. Modes other than 1 and 2
    // reject the reading.
    const Case cases[] = {
        {"2110 takes the third byte", 0x2110, {0x02, 0x00, 0x08}, std::nullopt, LogitechWheelStatus{2, 8, 8}},
        {"2110 without a third byte",
         0x2110,
         {0x01, 0x00, 0x00},
         std::nullopt,
         LogitechWheelStatus{1, 16, 0}},
        {"2110 valid", 0x2110, {0x02, 0x0A, 0x03}, std::nullopt, LogitechWheelStatus{2, 10, 3}},
        {"2111 default third",
         0x2111,
         {0x01, 0x00, 0x00},
         Bytes{0x01, 0x0A, 0x05},
         LogitechWheelStatus{1, 10, 5}},
        {"2111 no usable third",
         0x2111,
         {0x01, 0x00, 0x00},
         Bytes{0x00, 0x0A, 0x05},
         LogitechWheelStatus{1, 10, 0}},
        {"2111 no capabilities", 0x2111, {0x01, 0x00, 0x00}, std::nullopt, LogitechWheelStatus{1, 16, 0}},
        {"2111 keeps its third",
         0x2111,
         {0x02, 0x00, 0x07},
         Bytes{0x01, 0x0A, 0x05},
         LogitechWheelStatus{2, 10, 7}},
        {"mode 0", 0x2110, {0x00, 0x0A, 0x00}, std::nullopt, std::nullopt},
        {"mode 3", 0x2110, {0x03, 0x0A, 0x00}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SimLink fresh;
        LogitechHIDPPBackend own(fresh.environment(), std::nullopt, nullptr);
        fresh.mouse->addFeature(c.feature);
        // The status is function 0x00 on 0x2110 but 0x10 on 0x2111, where 0x00 returns the
        // capabilities.
        fresh.mouse->setFunctionReply(c.feature, c.feature == 0x2110 ? 0x00 : 0x10, c.read);
        if (c.feature == 0x2111) {
            if (c.capabilities)
                fresh.mouse->setFunctionReply(0x2111, 0x00, *c.capabilities);
            else
                fresh.mouse->setFunctionError(0x2111, 0x00, 0x02);
        }
        EXPECT_EQ(own.readWheelPath(fresh.path(), 1), c.expected) << c.name;
    }
}

TEST_F(FeatureOpsFixture, WheelWritesPreferSmartShiftAndRefuseInvalidModes) {
    // 0x2111 is added first, so the choice of 0x2110 below cannot come from the order in which the
    // features were added.
    link.mouse->addFeature(0x2111);
    const std::uint8_t smartShift = link.mouse->addFeature(0x2110);
    for (int mode : {0, 3, -1}) {
        EXPECT_FALSE(backend->writeWheelPath(path(), 1, mode, 10, 0)) << mode;
        // This entry point takes ids in place of a path and has to refuse the same modes.
        EXPECT_FALSE(backend->writeWheel(0x046D, 0xC52B, 1, mode, 10, 0)) << mode;
    }
    EXPECT_TRUE(written().empty()) << "invalid modes send nothing";
    EXPECT_TRUE(backend->writeWheelPath(path(), 1, 2, 10, 4));
    const Bytes request = written().back();
    EXPECT_EQ(request[2], smartShift);
    // The low nibble is the software id, which may differ between requests, so only the function
    // is compared.
    EXPECT_EQ(request[3] & 0xF0, 0x10);
    EXPECT_EQ((Bytes{request[4], request[5], request[6]}), (Bytes{2, 10, 4}));
    EXPECT_TRUE(backend->writeWheel(0x046D, 0xC52B, 1, 1, 10, 4));
    EXPECT_EQ(backend->supportsWheelPath(path(), 1), WheelModeSupport::supported);
    // An empty slot and an unknown path both give unavailable: no device was there to answer.
    EXPECT_EQ(backend->supportsWheelPath(path(), 4), WheelModeSupport::unavailable);
    EXPECT_EQ(backend->supportsWheelPath(QStringLiteral("DevSrvsID:none"), 1), WheelModeSupport::unavailable);
}

// --- Receiver online monitor ---

TEST_F(FeatureOpsFixture, OnlineMonitorSetsTheConnectionFlagOnlyWhenMissing) {
    struct Case {
        const char* name;
        Bytes flags;
        std::optional<Bytes> writes;
    };
    // The flag is bit 0x01 of the second byte. Setting it rewrites the whole register, so the bits
    // already there must go back with it: 10 00 00 becomes 10 01 00. A one-byte answer is filled
    // up with zeros first.
    const Case cases[] = {
        {"already set", {0x00, 0x01, 0x00}, std::nullopt},
        {"other bits kept", {0x10, 0x00, 0x00}, Bytes{0x10, 0x01, 0x00}},
        {"one byte padded", {0x10}, Bytes{0x10, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SimLink fresh;
        LogitechHIDPPBackend own(fresh.environment(), std::nullopt, nullptr);
        fresh.receiver->setReceiverRegister(0x00, c.flags);
        const LogitechUSBEndpoint endpoint{77, fresh.path(), 1};
        EXPECT_TRUE(own.startReceiverOnlineMonitor(endpoint)) << c.name;
        std::optional<Bytes> wrote;
        for (const Bytes& report : fresh.receiver->writtenReports()) {
            // Device index 0xFF addresses the receiver itself and 0x80 is a register write. If
            // there were several, the last one would be compared.
            if (report[1] == 0xFF && report[2] == 0x80 && report[3] == 0x00)
                wrote = Bytes{report[4], report[5], report[6]};
        }
        EXPECT_EQ(wrote, c.writes) << c.name;
        // A token pairs an endpoint with a session generation, and it is valid here because the
        // start registered that endpoint for the current generation.
        EXPECT_TRUE(own.isSessionTokenValid({endpoint, *own.sessionGeneration(fresh.path())})) << c.name;
    }
}

TEST_F(FeatureOpsFixture, OnlineMonitorRegistrationsAndSetupFailure) {
    link.receiver->setReceiverRegister(0x00, {0x00, 0x00, 0x00});
    const LogitechUSBEndpoint slot1{77, path(), 1};
    const LogitechUSBEndpoint slot2{77, path(), 2};
    const auto generation = backend->startReceiverOnlineMonitor(slot1);
    ASSERT_TRUE(generation);
    const std::size_t after = written().size();
    EXPECT_EQ(backend->startReceiverOnlineMonitor(slot1), generation);
    EXPECT_EQ(written().size(), after) << "a registered endpoint asks the device nothing";
    // Another slot on the same path joins the existing session, so it gets the same generation.
    EXPECT_EQ(backend->startReceiverOnlineMonitor(slot2), generation);
    EXPECT_TRUE(backend->isSessionTokenValid({slot1, *generation}));
    EXPECT_TRUE(backend->isSessionTokenValid({slot2, *generation}));

    // Differs from slot1 in the first field only, which is enough to make it another endpoint.
    backend->unregisterReceiverOnlineMonitor(LogitechUSBEndpoint{78, path(), 1});
    EXPECT_TRUE(backend->isSessionTokenValid({slot1, *generation})) << "another endpoint does not unregister";
    backend->unregisterReceiverOnlineMonitor(slot1);
    backend->unregisterReceiverOnlineMonitor(slot2);
    EXPECT_FALSE(backend->isSessionTokenValid({slot2, *generation}));
    EXPECT_TRUE(backend->hasSession(path())) << "unregistering leaves the session";

    // Unreadable flags fail the start and recycle that generation's session.
    SimLink fresh;
    LogitechHIDPPBackend own(fresh.environment(), std::nullopt, nullptr);
    fresh.receiver->setReceiverRegister(0x00, {0x00, 0x00, 0x00});
    // Opens the session beforehand, so that the generation the failed start will recycle is known.
    const auto failed = own.acquireSession(fresh.path())->generation;
    fresh.receiver->loseNextReplies(1);
    EXPECT_FALSE(own.startReceiverOnlineMonitor({77, fresh.path(), 1}));
    EXPECT_FALSE(own.hasSession(fresh.path())) << "the failed generation is recycled";
    const auto next = own.startReceiverOnlineMonitor({77, fresh.path(), 1});
    ASSERT_TRUE(next) << "the next start opens a fresh session";
    // The generations must differ, or a token from the recycled session could pass for one of the
    // new session.
    EXPECT_NE(*next, failed);
}
