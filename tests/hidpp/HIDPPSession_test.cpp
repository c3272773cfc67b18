/*
 * Drives one HID++ session against a simulated receiver and checks what it lets through in both
 * directions. Injected input reports pass a report id and length check, then reach both the
 * observer callback, which copies them into the fixture's list, and the frame router's queue.
 * Injection delivers synchronously, so the tests compare the list and the queue count straight
 * after it. The rest covers writes, the rotation of software ids and the order in which
 * invalidation completes.
 */
#include "HIDPPTestLink.h"

#include "hidpp/HIDPPSession.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

struct SessionFixture : ::testing::Test {
    // Declaration order matters: the session's initializer opens its transport through the link,
    // and its callback appends to the observed list, so both must exist before the session and
    // outlive it.
    SimLink link;
    std::vector<std::vector<std::uint8_t>> observed;
    std::shared_ptr<HIDPPSession> session = HIDPPSession::open(
        link.directory.open(link.path()), link.path(), 3, link.waitClock,
        [this](ReportBytes report) { observed.emplace_back(report.begin(), report.end()); });
};

} // namespace

TEST_F(SessionFixture, ReportsReachTheRouterWithTheirReportIDInFront) {
    std::vector<std::uint8_t> body{0x01, 0x06, 0x00, 0x00, 0xC4};
    // 19 bytes of body plus the id in front make 20, the length of a 0x11 report; a shorter body
    // would be refused instead of prefixed.
    body.resize(19);
    link.receiver->injectWithoutReportID(0x11, body);
    ASSERT_EQ(observed.size(), 1u);
    std::vector<std::uint8_t> expected{0x11};
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(observed[0], expected);

    link.receiver->inject({0x10, 0x01, 0x41, 0x04, 0x00, 0x00, 0x00});
    ASSERT_EQ(observed.size(), 2u);
    EXPECT_EQ(observed[1][0], 0x10) << "a report that starts with its id is not prefixed again";

    link.receiver->inject({0x20, 0x01, 0x02, 0x03});
    link.receiver->injectWithoutReportID(0x02, {0x01, 0x02});
    EXPECT_EQ(observed.size(), 2u) << "other report ids are neither routed nor observed";
    // The two reports accepted above are still queued because nothing has consumed them; 0x20 and
    // 0x02 added nothing.
    EXPECT_EQ(session->frameRouter().queuedCount(), 2);
}

TEST_F(SessionFixture, ThePlatformLengthIsClampedToTheBuffer) {
    std::vector<std::uint8_t> huge(300, 0x11);
    // The claimed 300 bytes already start with 0x11, so no id is put in front and the clamp alone
    // decides the observed size.
    session->handleInputReport(0x11, huge.data(), huge.size());
    ASSERT_EQ(observed.size(), 1u);
    EXPECT_EQ(observed[0].size(), hidpp::maxReportLength);
    session->handleInputReport(0x11, huge.data() + 1, 200); // without the id: prefix + 63 bytes
    EXPECT_EQ(observed[1].size(), hidpp::maxReportLength);
}

TEST_F(SessionFixture, AReportShorterThanItsReportIDsLengthIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> report;
        bool routed;
    };
    std::vector<std::uint8_t> longReport(20, 0x41);
    longReport[0] = 0x11;
    const std::vector<Case> cases{
        {"short report of 7 bytes", {0x10, 0x01, 0x00, 0x02, 0x05, 0x00, 0x00}, true},
        {"short report cut to 5 bytes", {0x10, 0x01, 0x00, 0x02, 0x05}, false},
        {"long report of 20 bytes", longReport, true},
        {"long report cut to 12 bytes", {longReport.begin(), longReport.begin() + 12}, false},
        {"long report cut to its id", {0x11}, false},
    };
    for (const auto& c : cases) {
        observed.clear();
        // The list is cleared for each case but the router's queue keeps growing, so the count is
        // compared with its value just before the injection.
        const int queued = session->frameRouter().queuedCount();
        link.receiver->inject(c.report);
        EXPECT_EQ(observed.size(), c.routed ? 1u : 0u) << c.name;
        EXPECT_EQ(session->frameRouter().queuedCount(), queued + (c.routed ? 1 : 0)) << c.name;
    }
}

TEST_F(SessionFixture, ACutReplyDoesNotEndTheWait) {
    // A name chunk cut after four characters must not be taken with zeros where the rest is missing.
    const std::uint8_t request[20]{0x11, 0xFF, 0x03, 0x12};
    // The matcher would accept the cut report, which has 8 bytes and 0x03 at index 2. An empty
    // result therefore shows that the report was refused before it could be matched.
    auto matcher = [](ReportBytes report) { return report.size() >= 4 && report[2] == 0x03; };
    auto send = [&] {
        // The reply is injected from inside the send step, so it arrives while the transaction is
        // already under way.
        link.receiver->inject({0x11, 0xFF, 0x03, 0x12, 'A', 'B', 'A', 'B'});
        return session->sendReport(request, sizeof request);
    };
    EXPECT_FALSE(session->frameRouter().transact(50, matcher, send).has_value());
}

TEST_F(SessionFixture, DoubleInvalidateCancelsOnceAndCompletesBothInOrder) {
    // Holding the cancellation keeps the first invalidation unfinished, so the second call meets a
    // session that is closing rather than closed.
    link.receiver->setHoldCancellations(true);
    std::vector<int> completions;
    session->invalidate([&] { completions.push_back(1); });
    session->invalidate([&] { completions.push_back(2); });
    EXPECT_EQ(link.receiver->cancelCount(), 1);
    EXPECT_TRUE(completions.empty()) << "completions wait for the node to be closed";
    EXPECT_TRUE(session->frameRouter().isClosed());
    link.receiver->completeCancellations();
    EXPECT_EQ(completions, (std::vector<int>{1, 2}));
    session->invalidate([&] { completions.push_back(3); });
    EXPECT_EQ(completions, (std::vector<int>{1, 2, 3})) << "after completion a new completion runs at once";
    EXPECT_EQ(link.receiver->cancelCount(), 1);
}

TEST_F(SessionFixture, WritesGoOutWholeAndARefusedWriteFails) {
    const std::uint8_t request[7]{0x10, 0xFF, 0x81, 0x02, 0, 0, 0};
    EXPECT_EQ(session->sendReport(request, 7), 7);
    EXPECT_EQ(session->sendReport(request, 0), -1);
    link.receiver->setRefuseWrites(true);
    EXPECT_EQ(session->sendReport(request, 7), -1);
    // One report is on record, from the first call; neither the empty write nor the refused one
    // reached the node.
    EXPECT_EQ(link.receiver->writtenReports().size(), 1u);
}

TEST_F(SessionFixture, SoftwareIDsRotateAndAvoidThoseOfOtherHIDPPSenders) {
    // 0 marks events, the kernel's driver uses 1, common HID++ managers 4 and 8-15.
    std::set<std::uint8_t> seen;
    // Twelve draws are three rounds of the four permitted ids, enough for a rotation to show each
    // of them.
    for (int i = 0; i < 12; ++i) {
        const std::uint8_t id = session->nextSoftwareID();
        EXPECT_TRUE(id == 0x02 || id == 0x03 || id == 0x05 || id == 0x06) << int(id);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen.count(hidpp::scannerSoftwareID)) << "the onboarding scanner's id stays its own";
}
