/*
 * Checks that a read through the helper finds an item only under its full address, and that
 * whatever yields no readable text comes back as nullopt. Each test seeds a SimKeychain with one
 * item, some also script a failure, and the helper's read task is awaited to its end. Present but
 * empty is kept apart from absent throughout, so callers can tell a stored empty value from no
 * value.
 */
#include "core/KeyChainHelper.h"
#include "platform/sim/SimKeychain.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct StoredItem {
    KeychainItemAddress address;
    QByteArray data;
};

struct ReadCase {
    const char* name;
    StoredItem stored;
    KeychainItemAddress query;
    // nullopt stands for absent, while "" stands for an item that exists and holds no bytes.
    std::optional<QString> expected;
};

const QString account = QStringLiteral("noreg_token");
const QString service = QStringLiteral("user_auth_token");

// The address lists service before account, but read takes account first. Both are strings, so a
// swap would compile and simply find nothing; passing the fields by name keeps them straight.
std::optional<QString> readWith(SimKeychain& keychain, const KeychainItemAddress& query) {
    KeyChainHelper helper(keychain);
    return QCoro::waitFor(helper.read(query.account, query.service, query.accessGroup, query.synchronizable));
}

TEST(KeyChainHelper, ReadsOnlyItemsWhoseEveryAttributeMatches) {
    const std::optional<QString> none;
    const QString group = QStringLiteral("TEAM.com.harbex.shared");
    const QString other = QStringLiteral("TEAM.com.harbex.other");
    // No access group in a query does not mean any group: a read without one misses a grouped
    // item, and a read with one misses an ungrouped item. The synchronizable flag has to match in
    // the same way. Bytes that are not valid UTF-8 make the whole value absent, even when it
    // begins with readable text such as "ab"; no replacement characters are returned.
    const std::vector<ReadCase> cases = {
        {"sync item, sync read", {{service, account, {}, true}, "tok"}, {service, account, {}, true}, "tok"},
        {"sync item, non-sync read",
         {{service, account, {}, true}, "tok"},
         {service, account, {}, false},
         none},
        {"non-sync item, sync read",
         {{service, account, {}, false}, "tok"},
         {service, account, {}, true},
         none},
        {"non-sync item, non-sync read",
         {{service, account, {}, false}, "tok"},
         {service, account, {}, false},
         "tok"},
        {"same group", {{service, account, group, false}, "g"}, {service, account, group, false}, "g"},
        {"other group", {{service, account, group, false}, "g"}, {service, account, other, false}, none},
        {"grouped item, read without group",
         {{service, account, group, false}, "g"},
         {service, account, {}, false},
         none},
        {"ungrouped item, read with group",
         {{service, account, {}, false}, "g"},
         {service, account, group, false},
         none},
        {"other account", {{service, account, {}, true}, "tok"}, {service, "someone", {}, true}, none},
        {"other service", {{service, account, {}, true}, "tok"}, {"elsewhere", account, {}, true}, none},
        {"empty bytes are an empty string",
         {{service, account, {}, true}, ""},
         {service, account, {}, true},
         ""},
        {"multi-byte UTF-8",
         {{service, account, {}, true}, "\xe6\x97\xa5\xe6\x9c\xac"},
         {service, account, {}, true},
         QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac")},
        {"invalid UTF-8", {{service, account, {}, true}, "ab\xff\xfe"}, {service, account, {}, true}, none},
        {"truncated UTF-8 sequence",
         {{service, account, {}, true}, "ab\xe2\x82"},
         {service, account, {}, true},
         none},
        {"overlong UTF-8 encoding",
         {{service, account, {}, true}, "\xc0\xaf"},
         {service, account, {}, true},
         none},
    };
    for (const ReadCase& c : cases) {
        // A fresh keychain for each row, so an item left by an earlier row cannot answer a query
        // that should miss.
        SimKeychain keychain;
        keychain.setItem(c.stored.address, c.stored.data);
        const std::optional<QString> result = readWith(keychain, c.query);
        EXPECT_EQ(result.has_value(), c.expected.has_value()) << c.name;
        // Presence is compared above; the values are read only where both exist, since
        // dereferencing an empty optional is undefined.
        if (result && c.expected) {
            EXPECT_EQ(*result, *c.expected) << c.name;
        }
    }
}

TEST(KeyChainHelper, EmptyStringIsNotAbsent) {
    SimKeychain keychain;
    // A null QByteArray, unlike the empty literal in the table above, must also come back as a
    // present, empty string.
    keychain.setItem({service, account, {}, true}, QByteArray());
    const auto result = readWith(keychain, {service, account, {}, true});
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->isEmpty());
}

TEST(KeyChainHelper, EveryKeychainFailureIsAnAbsentResult) {
    for (KeychainStatus status :
         {KeychainStatus::ServiceUnavailable, KeychainStatus::OtherError, KeychainStatus::NotFound}) {
        SimKeychain keychain;
        // The item is there and the query matches it, so the absent result can come only from the
        // scripted status. NotFound and a real failure look the same to the caller.
        keychain.setItem({service, account, {}, true}, "tok");
        keychain.setFailure(SimKeychain::Operation::Read, status);
        EXPECT_FALSE(readWith(keychain, {service, account, {}, true}).has_value())
            << toString(status).toStdString();
    }
}

TEST(KeyChainHelper, AsksTheKeychainWithTheExactAddressAndChangesNothing) {
    SimKeychain keychain;
    keychain.setItem({"com.harbex.Velmora.Qyro", "openai-compatible-api-key", {}, false}, "sk-test");
    KeyChainHelper helper(keychain);
    EXPECT_EQ(QCoro::waitFor(helper.read("openai-compatible-api-key", "com.harbex.Velmora.Qyro", {}, false)),
              std::optional<QString>("sk-test"));
    // One recorded call shows that the helper does not retry under a looser address, and the item
    // count afterwards shows that the read neither added nor removed anything. The {} passed as
    // group arrives as nullopt.
    const auto calls = keychain.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, SimKeychain::Operation::Read);
    EXPECT_EQ(calls[0].address, (KeychainItemAddress{"com.harbex.Velmora.Qyro", "openai-compatible-api-key",
                                                     std::nullopt, false}));
    EXPECT_EQ(keychain.itemCount(), 1u);
}

} // namespace
