/*
 * Tests the Secret Service keychain in two ways. The mapping from an address to a storage key is
 * checked directly; the calls themselves are checked in child processes, because the session bus
 * has to be chosen before a process starts. For each case the parent sets up a private bus, with
 * or without a keyring daemon, and runs this same program again, filtered to one test. Those child
 * tests are marked DISABLED_ so that an ordinary run passes over them, and each first asserts
 * whether the service is available on its bus.
 */
#include "assistant/QyroProviderSettings.h"
#include "assistant_module/SecretServiceKeychain.h"
#include "core/UserDefaults.h"
#include "platform/HelperProcesses.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <QDirIterator>
#include <QStandardPaths>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <set>

using namespace velmora;

namespace {

// Gives paths, not contents; hidden files count too, and a folder that doesn't exist gives an
// empty list.
QStringList filesUnder(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

TEST(SecretServiceKeychain, EveryAddressHasItsOwnKey) {
    // Chosen to collide if parts were joined without escaping: the account
    // "noreg_token;synchronizable" looks like "noreg_token" with the flag set, and "a%3Bb" is what
    // "a;b" turns into if the semicolon is escaped but the percent sign isn't. An absent group and
    // an empty one must differ as well.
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
    // A set drops duplicates, so equal sizes mean that no two addresses share a key.
    EXPECT_EQ(keys.size(), addresses.size());
    // The service name isn't part of the key, so keys are distinct within one service.
    EXPECT_EQ(SecretServiceKeychain::keyFor({"user_auth_token", "noreg_token", {}, true}),
              "noreg_token;synchronizable");
    EXPECT_EQ(SecretServiceKeychain::keyFor({"s", "openai-compatible-api-key", {}, false}),
              "openai-compatible-api-key");
}

// The keychain tests run in a child of this test program whose session bus is a private one, set up
// by the parent: QtKeychain reaches the session bus that the process started with.

// A private session bus, with gnome-keyring's Secret Service on it when asked: its login keyring
// made and unlocked with a test password, or no keyring that could be unlocked without a prompt.
class PrivateSecretBus {
public:
    enum class Keyring { none, unlocked, locked };

    // Stops early when the bus didn't start; problem() then says why. The data and runtime folders
    // point into the temporary home, so the daemon keeps its keyrings there and starts without
    // existing ones.
    explicit PrivateSecretBus(Keyring keyring)
        : bus_(QStringLiteral("dbus-daemon"),
               {"--config-file=" + writeConfig(), "--nofork", "--print-address=1"}) {
        if (!bus_.ok()) return;
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("DBUS_SESSION_BUS_ADDRESS", bus_.line());
        environment_.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment_.insert("XDG_RUNTIME_DIR", home_.filePath("run"));
        QDir(home_.path()).mkpath("data");
        QDir(home_.path()).mkpath("run");
        QFile::setPermissions(home_.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Without a daemon its program name stays empty, which problem() takes to mean that none
        // was asked for.
        if (keyring == Keyring::none) return;
        keyringDaemon_.setProcessEnvironment(environment_);
        QStringList arguments{"--foreground", "--components=secrets"};
        if (keyring == Keyring::unlocked) arguments.prepend("--unlock");
        keyringDaemon_.start("gnome-keyring-daemon", arguments);
        // With --unlock the daemon reads the password from standard input up to its end, so the
        // channel has to be closed before it can go on.
        if (keyring == Keyring::unlocked) keyringDaemon_.write("test-password");
        keyringDaemon_.closeWriteChannel();
        // Ready once the daemon owns the Secret Service's name on the bus.
        const QString name = QStringLiteral("keyring-watch");
        QDBusConnection watch = QDBusConnection::connectToBus(bus_.line(), name);
        QDeadlineTimer deadline(20'000);
        // Ends when the name appears, the daemon exits or 20 seconds have passed, so the name is
        // looked up once more afterwards to tell success from the rest.
        while (!deadline.hasExpired() && keyringDaemon_.state() != QProcess::NotRunning &&
               !watch.interface()->isServiceRegistered("org.freedesktop.secrets").value())
            keyringDaemon_.waitForReadyRead(50); // its output, or a short wait for the name
        ready_ = watch.interface()->isServiceRegistered("org.freedesktop.secrets").value();
        // Qt hands back an existing connection when its name is reused; left registered, the next
        // keyring case would watch this case's bus.
        QDBusConnection::disconnectFromBus(name);
    }
    // Runs before the members are destroyed, so the daemon is stopped while its bus and home
    // folder still exist. It gets 5 seconds to end by itself before it is killed.
    ~PrivateSecretBus() {
        if (keyringDaemon_.state() == QProcess::NotRunning) return;
        keyringDaemon_.terminate();
        if (!keyringDaemon_.waitForFinished(5000)) keyringDaemon_.kill();
        keyringDaemon_.waitForFinished(5000);
    }
    // Why the bus could not be set up; empty when it is.
    QString problem() const {
        if (!bus_.ok()) return bus_.problem();
        if (keyringDaemon_.program().isEmpty() || ready_) return {};
        return "gnome-keyring-daemon did not register the Secret Service: " +
               QString::fromUtf8(const_cast<QProcess&>(keyringDaemon_).readAll());
    }
    // Runs one of the child tests below on this bus; its output when it failed.
    std::optional<QString> runChild(const QString& test) {
        QProcess child;
        child.setProcessEnvironment(environment_);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Without the first flag the filter would match the test but GoogleTest would still skip
        // it as disabled.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests",
                     "--gtest_filter=SecretServiceKeychainOnItsBus.DISABLED_" + test});
        if (!child.waitForFinished(120'000)) {
            child.kill();
            child.waitForFinished();
            return "the child did not finish: " + QString::fromUtf8(child.readAll());
        }
        const QString output = QString::fromUtf8(child.readAll());
        // The exit code alone isn't enough: GoogleTest by default also exits with 0 when the
        // filter matches nothing, so a misspelt name would pass. The output has to show that one
        // test ran and passed.
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
            !output.contains("[  PASSED  ] 1 test"))
            return output;
        return std::nullopt;
    }

private:
    // A session bus that activates nothing: no Secret Service appears unless the test starts one.
    QString writeConfig() {
        const QString path = home_.filePath("bus.conf");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
        return path;
    }

    // Must stay ahead of bus_: members are initialised in this order, and bus_ already needs
    // writeConfig() to put its file in here.
    QTemporaryDir home_;
    velmora::testing::HelperServer bus_;
    QProcess keyringDaemon_;
    QProcessEnvironment environment_;
    bool ready_ = false;
};

TEST(SecretServiceKeychain, OnPrivateBuses) {
    struct Case {
        const char* name;
        PrivateSecretBus::Keyring keyring;
        const char* childTest;
    };
    const Case cases[] = {
        {"no Secret Service", PrivateSecretBus::Keyring::none, "EveryCallFailsClearlyAndNothingIsWritten"},
        {"an unlocked keyring", PrivateSecretBus::Keyring::unlocked,
         "ItemsAreFoundOnlyByTheirExactAttributes"},
        {"no keyring that can be unlocked", PrivateSecretBus::Keyring::locked, "TheKeyIsNotStored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrivateSecretBus bus(c.keyring);
        // A bus that can't be set up ends the whole test, while a failing child lets the next case
        // run.
        ASSERT_TRUE(bus.problem().isEmpty()) << bus.problem().toStdString();
        const std::optional<QString> failure = bus.runChild(QString::fromLatin1(c.childTest));
        EXPECT_FALSE(failure) << failure.value_or(QString()).toStdString();
    }
}

TEST(SecretServiceKeychainOnItsBus, DISABLED_EveryCallFailsClearlyAndNothingIsWritten) {
    ASSERT_FALSE(SecretServiceKeychain::isServiceAvailable());
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The lists from before and after are compared, so a file created by a failed write shows up
    // by its path.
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

// Against gnome-keyring's Secret Service, under a service name of its own that it removes.
TEST(SecretServiceKeychainOnItsBus, DISABLED_ItemsAreFoundOnlyByTheirExactAttributes) {
    ASSERT_TRUE(SecretServiceKeychain::isServiceAvailable());
    SecretServiceKeychain keychain;
    const QString service = "com.harbex.Velmora.test." + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The other two differ from the first in one attribute each, the flag or the group, so a
    // lookup that ignored either would find "one" below.
    const KeychainItemAddress synced{service, "acct", {}, true};
    const KeychainItemAddress local{service, "acct", {}, false};
    const KeychainItemAddress grouped{service, "acct", "G", true};

    const KeychainResult first = QCoro::waitFor(keychain.write(synced, "one"));
    ASSERT_TRUE(first.ok()) << first.message.toStdString();
    EXPECT_EQ(QCoro::waitFor(keychain.read(synced)).data, "one");
    EXPECT_EQ(QCoro::waitFor(keychain.read(local)).status, KeychainStatus::NotFound);
    EXPECT_EQ(QCoro::waitFor(keychain.read(grouped)).status, KeychainStatus::NotFound);

    ASSERT_TRUE(QCoro::waitFor(keychain.write(synced, "two")).ok()); // replaces
    EXPECT_EQ(QCoro::waitFor(keychain.read(synced)).data, "two");
    // An empty secret is stored as an item of its own: reading it succeeds with no data, which is
    // different from NotFound.
    ASSERT_TRUE(QCoro::waitFor(keychain.write(local, "")).ok());
    const KeychainReadResult empty = QCoro::waitFor(keychain.read(local));
    EXPECT_EQ(empty.status, KeychainStatus::Success);
    EXPECT_TRUE(empty.data.isEmpty());

    EXPECT_TRUE(QCoro::waitFor(keychain.remove(synced)).ok());
    EXPECT_TRUE(QCoro::waitFor(keychain.remove(local)).ok());
    EXPECT_EQ(QCoro::waitFor(keychain.read(synced)).status, KeychainStatus::NotFound);
}

// A Secret Service whose keyring can't be unlocked (no prompt can be shown): saving the assistant's
// API key fails clearly and nothing counts as stored.
TEST(SecretServiceKeychainOnItsBus, DISABLED_TheKeyIsNotStored) {
    // The service is on the bus, so the failure has to come from the write itself, not from the
    // availability check.
    ASSERT_TRUE(SecretServiceKeychain::isServiceAvailable());
    SecretServiceKeychain keychain;
    const KeychainItemAddress address{"com.harbex.Velmora.test", "locked", {}, false};
    const KeychainResult written = QCoro::waitFor(keychain.write(address, "sk-secret"));
    EXPECT_FALSE(written.ok());
    EXPECT_FALSE(written.message.isEmpty());
    const KeychainReadResult read = QCoro::waitFor(keychain.read(address));
    EXPECT_NE(read.status, KeychainStatus::Success);
    EXPECT_TRUE(read.data.isEmpty());

    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.json"));
    // Same keychain underneath: the failed write must reach the caller as false and leave hasKey()
    // false.
    QyroProviderSettings settings(defaults, keychain, QyroKeychain::standard());
    EXPECT_FALSE(QCoro::waitFor(settings.saveAPIKey("sk-secret")));
    EXPECT_FALSE(settings.hasKey());
}

} // namespace
