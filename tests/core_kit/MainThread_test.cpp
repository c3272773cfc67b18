#include "core_kit/MainThread.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace velmora;

namespace {

// A batch of events asks for one notice; the notice comes on the loop's next turn, again for the next
// batch, and never for an owner that has gone.
TEST(OncePerTurn, ABatchOfRequestsRunsTheWorkOnceAndNeverAfterTheOwnerWent) {
    int runs = 0;
    auto notice = std::make_unique<OncePerTurn>([&] { ++runs; });
    notice->request();
    notice->request();
    notice->request();
    EXPECT_EQ(runs, 0) << "the work ran inline";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);

    notice->request();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);

    notice->request();
    notice.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
}

} // namespace
