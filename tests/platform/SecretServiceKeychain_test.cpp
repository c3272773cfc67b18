/*
 * Checks a keychain that keeps its items in the session bus's Secret Service. The key derivation
 * test needs no service at all. The other two ask isServiceAvailable() first and want opposite
 * answers, so with a given session bus one runs and the other is skipped. The asynchronous calls
 * are run to their end with QCoro::waitFor, so each step sees what the step before it stored or
 * removed.
 */
#include "platform/linux/SecretServiceKeychain.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <set>

using namespace velmora;

namespace {

// QDir::Hidden is needed because QDir::Files alone leaves out dot files, and a fallback file could
// well be one. The paths come in the iterator's order, unsorted.
QStringList filesUnder(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

TEST(SecretServiceKeychain, EveryAddressHasItsOwnKey) {
    // The addresses are paired so that a careless join of their parts would make two of them
    // equal: an account ending in ";synchronizable" against the flag itself, or "a%3Bb" against
    // "a;b", which collide if the semicolon is escaped but the percent sign is not. A group left
    // out and an empty group must differ too.
    const std::vector<KeychainItemAddress> addresses = {
        {"svc", "noreg_token", {}, false},
        {"svc", "noreg_token", {}, true},
        {"svc", "noreg_token", QString(), false},
        {"svc", "noreg_token", "G", false},
        {"svc", "noreg_token", "G", true},
        {"svc", "noreg_token;synchronizable", {}, false},
        {"svc", "noreg_token;group=G", {}, false},
        {"svc", "noreg_token", "G;synchronizable", false},
        {"svc", "a%3Bb", {}, false},
        {"svc", "a;b", {}, false},
    };
    std::set<QString> keys;
    for (const auto& address : addresses)
        keys.insert(SecretServiceKeychain::keyFor(address));
    // The set drops duplicates, so equal sizes mean that no two of the ten keys are the same.
    EXPECT_EQ(keys.size(), addresses.size());
    // The service name does not appear in the key, and an account without group or flag is its own
    // key.
    EXPECT_EQ(SecretServiceKeychain::keyFor({"user_auth_token", "noreg_token", {}, true}),
              "noreg_token;synchronizable");
    EXPECT_EQ(SecretServiceKeychain::keyFor({"s", "openai-compatible-api-key", {}, false}),
              "openai-compatible-api-key");
}

TEST(SecretServiceKeychain, WithoutASecretServiceEveryCallFailsClearlyAndNothingIsWritten) {
    if (SecretServiceKeychain::isServiceAvailable())
        GTEST_SKIP()
            << "A Secret Service is running on the session bus; the unavailable path is not reachable";
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Listed before the keychain is constructed, so that a file made by its constructor would show
    // up as well.
    const QStringList before = filesUnder(configHome) + filesUnder(dataHome);

    SecretServiceKeychain keychain;
    const KeychainItemAddress address{"com.harbex.Velmora.test", "someone", {}, true};
    const KeychainResult written = QCoro::waitFor(keychain.write(address, "secret-bytes"));
    EXPECT_EQ(written.status, KeychainStatus::ServiceUnavailable);
    EXPECT_TRUE(written.message.contains("Secret Service")) << written.message.toStdString();
    const KeychainReadResult read = QCoro::waitFor(keychain.read(address));
    EXPECT_EQ(read.status, KeychainStatus::ServiceUnavailable);
    EXPECT_TRUE(read.data.isEmpty());
    EXPECT_EQ(QCoro::waitFor(keychain.remove(address)).status, KeychainStatus::ServiceUnavailable);

    EXPECT_EQ(filesUnder(configHome) + filesUnder(dataHome), before); // no plaintext fallback file
}

// Runs against the session's real Secret Service, under a service name of its own that it removes.
TEST(SecretServiceKeychain, ItemsAreFoundOnlyByTheirExactAttributes) {
    if (!SecretServiceKeychain::isServiceAvailable())
        GTEST_SKIP() << "No Secret Service (org.freedesktop.secrets) on the session bus; start gnome-keyring "
                        "or KeePassXC's Secret Service integration to run this test";
    SecretServiceKeychain keychain;
    // A new UUID for each run keeps items left by an interrupted run from answering this run's
    // reads.
    const QString service = "com.harbex.Velmora.test." + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const KeychainItemAddress synced{service, "acct", {}, true};
    const KeychainItemAddress local{service, "acct", {}, false};
    const KeychainItemAddress grouped{service, "acct", "G", true};

    ASSERT_TRUE(QCoro::waitFor(keychain.write(synced, "one")).ok());
    EXPECT_EQ(QCoro::waitFor(keychain.read(synced)).data, "one");
    // These two addresses differ from the stored one only in the flag or only in the group, so a
    // search that ignored either attribute would wrongly return "one".
    EXPECT_EQ(QCoro::waitFor(keychain.read(local)).status, KeychainStatus::NotFound);
    EXPECT_EQ(QCoro::waitFor(keychain.read(grouped)).status, KeychainStatus::NotFound);

    ASSERT_TRUE(QCoro::waitFor(keychain.write(synced, "two")).ok()); // replaces
    EXPECT_EQ(QCoro::waitFor(keychain.read(synced)).data, "two");
    // An empty secret is still an item: only the status tells it from a missing one, since the
    // data is empty in both cases.
    ASSERT_TRUE(QCoro::waitFor(keychain.write(local, "")).ok());
    const KeychainReadResult empty = QCoro::waitFor(keychain.read(local));
    EXPECT_EQ(empty.status, KeychainStatus::Success);
    EXPECT_TRUE(empty.data.isEmpty());

    EXPECT_TRUE(QCoro::waitFor(keychain.remove(synced)).ok());
    EXPECT_TRUE(QCoro::waitFor(keychain.remove(local)).ok());
    EXPECT_EQ(QCoro::waitFor(keychain.read(synced)).status, KeychainStatus::NotFound);
}

} // namespace
