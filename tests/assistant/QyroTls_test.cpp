/*
 * Checks that the direct client streams a reply over HTTPS when the server's certificate comes
 * from a known authority, and that it stops at the handshake when it does not. Each test makes its
 * own authority and server certificate, starts TLS on a loopback server and sends one generation
 * through a new network session. The tests differ in the process-wide default TLS configuration,
 * which has to be set before that session is created and is put back afterwards.
 */
#include "AssistantTestSupport.h"
#include "assistant/QyroDirectClient.h"
#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoopbackHttpServer;

namespace {

// A throwaway certificate authority and a server certificate for 127.0.0.1, made with openssl in a
// temporary folder for this test run only.
struct TestAuthority {
    // Holds the generated keys and certificates and deletes them when the fixture is destroyed, so
    // nothing is left over for the next test.
    QTemporaryDir dir;
    QSslCertificate ca;
    QSslCertificate server;
    QSslKey serverKey;
    // What openssl wrote to its error output when a step failed. It stays empty when the failure
    // was elsewhere, for example in opening the extension file.
    QString failure;

    bool run(const QStringList& arguments) {
        QProcess openssl;
        openssl.setWorkingDirectory(dir.path());
        openssl.start(QStringLiteral("openssl"), arguments);
        // waitForFinished is also false when openssl could not be started, so a machine without it
        // fails here and not later on a missing file.
        if (!openssl.waitForFinished(30'000) || openssl.exitCode() != 0) {
            failure = QString::fromUtf8(openssl.readAllStandardError());
            return false;
        }
        return true;
    }
    // A file that cannot be read gives empty bytes, from which a null certificate or key is built;
    // make checks for those at the end.
    QByteArray read(const QString& name) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool make() {
        QFile extensions(dir.filePath("san.ext"));
        if (!extensions.open(QIODevice::WriteOnly)) return false;
        // The client connects to an IP address, so the address has to be in the certificate as an
        // alternative name for the host check to pass.
        extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        // Closing writes the text out to disk; openssl reads this file in the third step below.
        extensions.close();
        // The order matters: the last step signs the request from the second with the key from the
        // first, and a failed step stops the rest. With -nodes the keys are stored without a
        // passphrase, so they can be loaded directly.
        const bool made = run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out",
                               "ca.pem", "-days", "1", "-subj", "/CN=Velmora Test CA"}) &&
                          run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out",
                               "server.csr", "-subj", "/CN=127.0.0.1"}) &&
                          run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                               "-CAcreateserial", "-out", "server.pem", "-days", "1", "-extfile", "san.ext"});
        if (!made) return false;
        ca = QSslCertificate(read("ca.pem"));
        server = QSslCertificate(read("server.pem"));
        serverKey = QSslKey(read("server.key"), QSsl::Rsa);
        return !ca.isNull() && !server.isNull() && !serverKey.isNull();
    }
};

// One event with the whole text and a finish reason, then the end marker; a blank line closes each
// event.
QByteArray tlsChatStream() {
    return "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"ok\"},\"finish_reason\":\"stop\"}]}\n\n"
           "data: [DONE]\n\n";
}

struct TlsFixture : ::testing::Test {
    TestAuthority authority;
    LoopbackHttpServer server;
    QSslConfiguration original = QSslConfiguration::defaultConfiguration();

    void SetUp() override {
        if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
        ASSERT_TRUE(authority.make()) << authority.failure.toStdString();
        server.enableTls(authority.server, authority.serverKey);
        server.setResponse("/v1/chat/completions",
                           {200, {{"Content-Type", "text/event-stream"}}, tlsChatStream()});
    }
    // The default configuration belongs to the whole process, so an added authority would
    // otherwise still be accepted in the next test.
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(original); }

    velmora::test::Outcome<QyroGeneration> generate() {
        QNetworkAccessManager session; // a fresh session picks up the current default configuration
        QyroDirectClient client(
            session, []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("sk-tls"); },
            [this] {
                return std::pair{server.baseUrl() + "/v1", QStringLiteral("m")};
            });
        // Awaited here because the client and its session are local and must outlive the request.
        return velmora::test::await(
            client.generate({"", "R", "polish", "text", "Be brief."}, [](const QString&) {}, {}));
    }
};

TEST_F(TlsFixture, StreamsOverHttpsFromATrustedAuthority) {
    QSslConfiguration trusting = original;
    trusting.addCaCertificate(authority.ca);
    QSslConfiguration::setDefaultConfiguration(trusting);
    const auto outcome = generate();
    ASSERT_TRUE(outcome.value) << outcome.errorText().toStdString();
    EXPECT_EQ(outcome.value->text, "ok");
    // The key did reach the server, which gives the empty request list in the next test its
    // meaning.
    EXPECT_EQ(server.requests().first().header("Authorization"), "Bearer sk-tls");
}

TEST_F(TlsFixture, AnUntrustedCertificateIsRefusedBeforeTheKeyIsSent) {
    const auto outcome = generate();
    const auto transport = outcome.errorAs<TransportError>();
    ASSERT_TRUE(transport) << outcome.errorText().toStdString();
    EXPECT_EQ(transport->code(), QNetworkReply::SslHandshakeFailedError);
    // The handshake fails before any HTTP is exchanged, so the server has recorded no request and
    // no Authorization header.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
