#include "HIDPPTestLink.h"

#include "hidpp/HIDPPSession.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

struct SessionFixture : ::testing::Test {
    SimLink link;
    std::vector<std::vector<std::uint8_t>> observed;
    std::shared_ptr<HIDPPSession> session = HIDPPSession::open(
        link.directory.open(link.path()), link.path(), 3, link.waitClock,
        [this](ReportBytes report) { observed.emplace_back(report.begin(), report.end()); });
};

} // namespace

TEST_F(SessionFixture, ReportsReachTheRouterWithTheirReportIDInFront) {
    link.receiver->injectWithoutReportID(0x11, {0x01, 0x06, 0x00, 0x00, 0xC4});
    ASSERT_EQ(observed.size(), 1u);
    EXPECT_EQ(observed[0], (std::vector<std::uint8_t>{0x11, 0x01, 0x06, 0x00, 0x00, 0xC4}));

    link.receiver->inject({0x10, 0x01, 0x41, 0x04, 0x00, 0x00, 0x00});
    ASSERT_EQ(observed.size(), 2u);
    EXPECT_EQ(observed[1][0], 0x10) << "a report that starts with its id is not prefixed again";

    link.receiver->inject({0x20, 0x01, 0x02, 0x03});
    link.receiver->injectWithoutReportID(0x02, {0x01, 0x02});
    EXPECT_EQ(observed.size(), 2u) << "other report ids are neither routed nor observed";
    EXPECT_EQ(session->frameRouter().queuedCount(), 2);
}

TEST_F(SessionFixture, ThePlatformLengthIsClampedToTheBuffer) {
    std::vector<std::uint8_t> huge(300, 0x11);
    session->handleInputReport(0x11, huge.data(), huge.size());
    ASSERT_EQ(observed.size(), 1u);
    EXPECT_EQ(observed[0].size(), hidpp::maxReportLength);
    session->handleInputReport(0x11, huge.data() + 1, 200); // without the id: prefix + 63 bytes
    EXPECT_EQ(observed[1].size(), hidpp::maxReportLength);
}

TEST_F(SessionFixture, DoubleInvalidateCancelsOnceAndCompletesBothInOrder) {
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
    EXPECT_EQ(link.receiver->writtenReports().size(), 1u);
}

TEST_F(SessionFixture, SoftwareIDsRotateAndAvoidTheKernelDriversID) {
    std::set<std::uint8_t> seen;
    for (int i = 0; i < 12; ++i) {
        const std::uint8_t id = session->nextSoftwareID();
        EXPECT_NE(id, 0x00);
        EXPECT_NE(id, 0x01);
        EXPECT_LE(id, 0x0F);
        seen.insert(id);
    }
    EXPECT_GE(seen.size(), 2u);
    EXPECT_TRUE(seen.count(0x0A));
}
