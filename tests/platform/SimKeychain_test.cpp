/*
 * Checks the simulated keychain in two respects: items are kept apart by their whole address, and
 * a failure can be scripted for one operation while the others go on working. Besides the
 * asynchronous calls, the tests use direct accessors to place, inspect and count items.
 */
#include "platform/sim/SimKeychain.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(SimKeychain, WritesReplaceRemovesReportAndEachAttributeSeparatesItems) {
    SimKeychain keychain;
    const KeychainItemAddress synced{"svc", "acct", {}, true};
    const KeychainItemAddress local{"svc", "acct", {}, false};
    const KeychainItemAddress grouped{"svc", "acct", "G", true};

    ASSERT_TRUE(QCoro::waitFor(keychain.write(synced, "one")).ok());
    ASSERT_TRUE(QCoro::waitFor(keychain.write(synced, "two")).ok());
    ASSERT_TRUE(QCoro::waitFor(keychain.write(grouped, "g")).ok());
    // Three writes leave two items: "two" took the place of "one", and the grouped address is an
    // item of its own.
    EXPECT_EQ(keychain.itemCount(), 2u);
    EXPECT_EQ(QCoro::waitFor(keychain.read(synced)).data, "two");
    EXPECT_EQ(QCoro::waitFor(keychain.read(local)).status, KeychainStatus::NotFound);
    EXPECT_EQ(QCoro::waitFor(keychain.read(grouped)).data, "g");

    EXPECT_TRUE(QCoro::waitFor(keychain.remove(synced)).ok());
    // A second removal reports NotFound rather than success, and the grouped item is untouched by
    // both.
    EXPECT_EQ(QCoro::waitFor(keychain.remove(synced)).status, KeychainStatus::NotFound);
    EXPECT_EQ(keychain.item(grouped), std::optional<QByteArray>("g"));
}

TEST(SimKeychain, ScriptedFailuresApplyToTheirOperationUntilCleared) {
    SimKeychain keychain;
    const KeychainItemAddress address{"svc", "acct", {}, false};
    keychain.setItem(address, "kept");
    keychain.setFailure(SimKeychain::Operation::Write, KeychainStatus::ServiceUnavailable);
    EXPECT_EQ(QCoro::waitFor(keychain.write(address, "new")).status, KeychainStatus::ServiceUnavailable);
    EXPECT_EQ(QCoro::waitFor(keychain.read(address)).data, "kept");
    keychain.setFailure(SimKeychain::Operation::Write, std::nullopt);
    EXPECT_TRUE(QCoro::waitFor(keychain.write(address, "new")).ok());
    // The failed write, the read and the second write make three: a scripted failure still counts
    // as a call, while setItem() does not.
    EXPECT_EQ(keychain.calls().size(), 3u);
}

} // namespace
