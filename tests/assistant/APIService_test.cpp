/*
 * Checks the client of the account service against a loopback HTTP server and a simulated keychain
 * and host. The path under test has a fixed order: ensureAccount() obtains a token from the
 * keychain or the server, registerDevice() sends it and receives a device id, and makeRequest()
 * works once both are held. Tests prepare canned replies, run a call to its end through QCoro,
 * then look at the outcome, the requests the server recorded and what was stored. Further tests
 * cover address rules, language tags, transport errors, the device fingerprint and the test
 * server's own streaming.
 */
#include "assistant/APIService.h"
#include "core/DiagnosticStores.h"
#include "core/ErrCodes.h"
#include "core/QyroAPIError.h"
#include "core/UserDefaults.h"
#include "platform/sim/SimHostInfo.h"
#include "platform/sim/SimKeychain.h"
#include "support/LoopbackHttpServer.h"
#include "support/Outcome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LoopbackHttpServer;

namespace {

// The final true marks the item as synchronizable. That flag is part of the address, so the same
// names with false are another item.
const KeychainItemAddress tokenItem{"user_auth_token", "noreg_token", std::nullopt, true};
// Replies share one envelope of code, error and data; code 0 with data present is success.
const QByteArray accountOK = R"({"code":0,"error":"","data":{"authToken":"tok-123"}})";
const QByteArray deviceOK = R"({"code":0,"error":"","data":{"deviceID":"dev-from-server"}})";

using TokenOutcome = velmora::testing::Outcome<QString>;

// waitFor() never returns for a task that throws, so this coroutine reports what it caught.
QCoro::Task<TokenOutcome> capture(QCoro::Task<QString> task) {
    TokenOutcome outcome;
    try {
        outcome.value = co_await std::move(task);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

// Holds one service with its simulated surroundings and a running server. The service is declared
// last, so it is destroyed before the objects handed to it.
struct APIServiceFixture : ::testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    SimKeychain keychain;
    SimHostInfo host;
    LoopbackHttpServer server;
    std::unique_ptr<APIService> service;

    void SetUp() override {
        ASSERT_TRUE(server.isListening());
        // The address is read from defaults when a request is made, so tests can change it without
        // building a new service.
        defaults.set(APIService::baseURLKey, server.baseUrl());
        host.setHostName("studio-mac");
        host.setOsVersion("14.5.0");
        host.setHardwareModel("Mac14,13");
        host.setPlatformSerialNumber(QStringLiteral("abc"));
        // Must come before makeService(), which fixes the language for the service's lifetime.
        host.setPreferredLocalizations({"en"});
        makeService();
    }
    // Replaces the service, dropping what the old one held in memory, while keychain, host and
    // defaults carry over.
    void makeService() { service = std::make_unique<APIService>(keychain, host, defaults); }

    // waitFor() runs the event loop until the task is done; capture() turns an exception into a
    // value so that it does finish.
    TokenOutcome ensureAccount() { return QCoro::waitFor(capture(service->ensureAccount())); }
    TokenOutcome registerDevice() { return QCoro::waitFor(capture(service->registerDevice("TEAM.group"))); }
    void bootstrap() {
        server.setJsonResponse("/auth/noacct", 200, accountOK);
        server.setJsonResponse("/accounts/devices", 200, deviceOK);
        ASSERT_EQ(ensureAccount().value, std::optional<QString>("tok-123"));
        ASSERT_EQ(registerDevice().value, std::optional<QString>("dev-from-server"));
    }
    static QJsonObject bodyOf(const LoopbackHttpServer::Request& request) {
        return QJsonDocument::fromJson(request.body).object();
    }
};

TEST_F(APIServiceFixture, FirstRunCreatesTheAccountWithoutCredentialsAndKeepsTheTokenSynchronizable) {
    server.setJsonResponse("/auth/noacct", 200, accountOK);
    const TokenOutcome outcome = ensureAccount();
    ASSERT_EQ(outcome.value, std::optional<QString>("tok-123")) << outcome.errorText().toStdString();
    EXPECT_EQ(service->authToken(), std::optional<QString>("tok-123"));

    ASSERT_EQ(server.requests().size(), 1);
    const auto request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/auth/noacct");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("X-Harbex-App"), "com.harbex.Velmora");
    EXPECT_EQ(request.header("X-Harbex-Lang"), "en");
    EXPECT_FALSE(request.hasHeader("Authorization"));
    EXPECT_FALSE(request.hasHeader("X-Harbex-Device"));
    EXPECT_EQ(bodyOf(request), (QJsonObject{{"nickname", "studio-mac"}}));

    EXPECT_EQ(keychain.item(tokenItem), std::optional<QByteArray>("tok-123"));
    // The same names without the flag must find nothing, which shows under which address the token
    // was stored.
    KeychainItemAddress notSynchronized = tokenItem;
    notSynchronized.synchronizable = false;
    EXPECT_FALSE(keychain.item(notSynchronized).has_value());
}

TEST_F(APIServiceFixture, RegistrationCarriesTheTokenButNoDeviceIdAndKeepsTheServiceDeviceId) {
    server.setJsonResponse("/auth/noacct", 200, accountOK);
    server.setJsonResponse("/accounts/devices", 200, deviceOK);
    ASSERT_TRUE(ensureAccount().value);
    const TokenOutcome outcome = registerDevice();
    ASSERT_EQ(outcome.value, std::optional<QString>("dev-from-server")) << outcome.errorText().toStdString();
    EXPECT_EQ(service->deviceID(), std::optional<QString>("dev-from-server"));

    const auto requests = server.requestsTo("/accounts/devices");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer tok-123");
    // The header waits for the id this very request is to return, although the body already
    // carries the fingerprint.
    EXPECT_FALSE(requests[0].hasHeader("X-Harbex-Device"));
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].header("X-Harbex-App"), "com.harbex.Velmora");
    // deviceID here is the local fingerprint, hashed from the serial number set in SetUp(). The id
    // the service keeps is the different one in the server's reply.
    const QJsonObject expected{
        {"deviceID", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}, // SHA-256 of "abc"
        {"name", "studio-mac"},
        {"os", "macOS"},
        {"version", "14.5.0"},
        {"model", "Mac14,13"},
    };
    EXPECT_EQ(bodyOf(requests[0]), expected);
}

TEST_F(APIServiceFixture, TokenAlreadyInTheKeychainIsUsedWithoutAnyRequest) {
    // The service already exists at this point, so finding the token shows that the keychain is
    // read by ensureAccount() and not settled at construction.
    keychain.setItem(tokenItem, "kept-token");
    const TokenOutcome outcome = ensureAccount();
    EXPECT_EQ(outcome.value, std::optional<QString>("kept-token"));
    EXPECT_EQ(service->authToken(), std::optional<QString>("kept-token"));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(APIServiceFixture, TokenStoredWithoutSynchronizationIsNotTheAccountToken) {
    KeychainItemAddress local = tokenItem;
    local.synchronizable = false;
    keychain.setItem(local, "local-token");
    server.setJsonResponse("/auth/noacct", 200, accountOK);
    EXPECT_EQ(ensureAccount().value, std::optional<QString>("tok-123"));
    EXPECT_EQ(server.requests().size(), 1);
}

// One server reply and the failure it must cause. When decodingError is set, expectedText is not
// compared.
struct ReplyCase {
    const char* name;
    int status;
    QByteArray contentType;
    QByteArray body;
    QString expectedText; // the error's description; empty for a decoding error
    bool decodingError = false;
};

TEST_F(APIServiceFixture, AccountRepliesThatAreNotSuccessFailAndStoreNothing) {
    // The 500 and 503 rows fail on the status alone, the first despite its valid envelope. For the
    // lower statuses the body is decoded: the 400 row yields the envelope's own error text, the
    // 404 row's HTML a decoding error. Code 0 with null data is also a failure, with the empty
    // error text after the prefix. A code of 0.5 must be a decoding error; cut down to 0 it would
    // pass as success.
    const std::vector<ReplyCase> cases = {
        {"code 0, null data", 200, "application/json", R"({"code":0,"error":"","data":null})",
         "Bad request: "},
        {"code 1001 with data", 200, "application/json",
         R"({"code":1001,"error":"quota reached","data":{"authToken":"leak"}})",
         "Bad request: quota reached"},
        {"4xx envelope is decoded", 400, "application/json",
         R"({"code":7,"error":"bad nickname","data":null})", "Bad request: bad nickname"},
        {"404 with HTML", 404, "text/html", "<html><body>Not Found</body></html>", "", true},
        {"503", 503, "text/html", "<html>down</html>", "Server response HTTP Code 503"},
        {"500 with an envelope", 500, "application/json", R"({"code":0,"error":"","data":{"authToken":"x"}})",
         "Server response HTTP Code 500"},
        {"missing data key", 200, "application/json", R"({"code":0,"error":""})", "", true},
        {"missing error key", 200, "application/json", R"({"code":0,"data":null})", "", true},
        {"code as text", 200, "application/json", R"({"code":"0","error":"","data":{"authToken":"x"}})", "",
         true},
        {"fractional code", 200, "application/json", R"({"code":0.5,"error":"","data":{"authToken":"x"}})",
         "", true},
        {"token of the wrong type", 200, "application/json",
         R"({"code":0,"error":"","data":{"authToken":5}})", "", true},
        {"truncated JSON", 200, "application/json", R"({"code":0,"error":"","da)", "", true},
        {"JSON array", 200, "application/json", "[]", "", true},
        {"empty body", 200, "application/json", "", "", true},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts afresh: a token left in the keychain or in the service would make
        // ensureAccount() succeed without a request.
        keychain.clear();
        makeService();
        server.setResponse("/auth/noacct", {c.status, {{"Content-Type", c.contentType}}, c.body});
        const TokenOutcome outcome = ensureAccount();
        EXPECT_FALSE(outcome.value.has_value());
        if (c.decodingError) {
            EXPECT_TRUE(outcome.errorAs<DecodingError>().has_value()) << outcome.errorText().toStdString();
        } else {
            EXPECT_TRUE(outcome.errorAs<ErrCodes>().has_value());
            EXPECT_EQ(outcome.errorText(), c.expectedText);
        }
        // Checked after each failure because some replies, such as the one with code 1001, do
        // contain a token that must not be kept.
        EXPECT_EQ(keychain.itemCount(), 0u);
        EXPECT_FALSE(service->authToken().has_value());
    }
}

TEST_F(APIServiceFixture, DeviceRegistrationFailureLeavesTheDeviceIdUnset) {
    server.setJsonResponse("/auth/noacct", 200, accountOK);
    // The refusal arrives with HTTP status 200; the non-zero code makes it a failure.
    server.setJsonResponse("/accounts/devices", 200, R"({"code":3,"error":"too many devices","data":null})");
    ASSERT_TRUE(ensureAccount().value);
    const TokenOutcome outcome = registerDevice();
    EXPECT_EQ(outcome.errorText(), "Bad request: too many devices");
    EXPECT_FALSE(service->deviceID().has_value());
    EXPECT_EQ(service->authToken(), std::optional<QString>("tok-123"));
}

TEST_F(APIServiceFixture, UnreachableServerIsErrorConnectNetwork) {
    // A server is opened just to get a port, and leaving the block destroys it, so the address is
    // well formed but nothing listens there.
    QString closedBase;
    {
        LoopbackHttpServer closed;
        closedBase = closed.baseUrl();
    }
    defaults.set(APIService::baseURLKey, closedBase);
    const TokenOutcome outcome = ensureAccount();
    ASSERT_TRUE(outcome.errorAs<ErrCodes>().has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(*outcome.errorAs<ErrCodes>(), ErrCodes::errorConnectNetwork());
    EXPECT_EQ(outcome.errorText(), "Server not reachable");
}

TEST(APIServiceTransportErrors, NotReachableKindsBecomeErrorConnectNetworkOthersPassUnchanged) {
    // The bool says whether the code counts as not reachable and becomes errorConnectNetwork.
    // OperationCanceledError is among these, as Qt can report a transfer timeout under that code.
    // Redirect, refused proxy, protocol and unknown errors must come through with code and text
    // intact.
    const std::vector<std::pair<QNetworkReply::NetworkError, bool>> cases = {
        {QNetworkReply::ConnectionRefusedError, true},
        {QNetworkReply::RemoteHostClosedError, true},
        {QNetworkReply::HostNotFoundError, true},
        {QNetworkReply::TimeoutError, true},
        {QNetworkReply::OperationCanceledError, true},
        {QNetworkReply::SslHandshakeFailedError, true},
        {QNetworkReply::TemporaryNetworkFailureError, true},
        {QNetworkReply::NetworkSessionFailedError, true},
        {QNetworkReply::TooManyRedirectsError, false},
        {QNetworkReply::InsecureRedirectError, false},
        {QNetworkReply::ProxyConnectionRefusedError, false},
        {QNetworkReply::UnknownNetworkError, false},
        {QNetworkReply::ProtocolFailure, false},
    };
    for (const auto& [code, notReachable] : cases) {
        SCOPED_TRACE(int(code));
        try {
            APIService::mapTransportError(TransportError(code, "transport says no"));
        } catch (const ErrCodes& error) {
            EXPECT_TRUE(notReachable);
            EXPECT_EQ(error, ErrCodes::errorConnectNetwork());
        } catch (const TransportError& error) {
            EXPECT_FALSE(notReachable);
            EXPECT_EQ(error.code(), code);
            EXPECT_EQ(error.localizedDescription(), "transport says no");
        }
    }
}

TEST(APIServiceLanguage, TagFollowsTheFirstPreferredLocalization) {
    // Only the first entry counts: ja before en gives JP, en before ja gives en. Traditional and
    // simplified Chinese map to zh-HK and zh-CN, fr and fr-CA pass through as they are, and an
    // empty list falls back to en-US.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"ja"}, "JP"},       {{"ja", "en"}, "JP"},   {{"zh-Hant"}, "zh-HK"},
        {{"zh-HK"}, "zh-HK"}, {{"zh-Hans"}, "zh-CN"}, {{"fr"}, "fr"},
        {{"fr-CA"}, "fr-CA"}, {{"en", "ja"}, "en"},   {{}, "en-US"},
    };
    for (const auto& [localizations, tag] : cases)
        EXPECT_EQ(APIService::languageTag(localizations), tag) << localizations.join(",").toStdString();
}

TEST_F(APIServiceFixture, LanguageHeaderIsFixedWhenTheServiceIsCreated) {
    host.setPreferredLocalizations({"ja"});
    makeService();
    // Changed after creation, so this must have no effect; a header of fr would mean the host is
    // asked per request.
    host.setPreferredLocalizations({"fr"});
    server.setJsonResponse("/auth/noacct", 200, accountOK);
    ASSERT_TRUE(ensureAccount().value);
    EXPECT_EQ(server.requests().first().header("X-Harbex-Lang"), "JP");
}

TEST_F(APIServiceFixture, MakeRequestNeedsTheWholeBootstrapThenCarriesEveryHeader) {
    // Gives the error makeRequest() threw, or an empty optional if a request was built. An empty
    // optional equals no error value, so the comparisons below also fail when nothing is thrown.
    const auto attempt = [&] {
        try {
            service->makeRequest("/velmora/ai/status", "{}");
            return std::optional<QyroAPIError>();
        } catch (const QyroAPIError& error) {
            return std::optional<QyroAPIError>(error);
        }
    };
    EXPECT_EQ(attempt(), QyroAPIError::notReady());

    server.setJsonResponse("/auth/noacct", 200, accountOK);
    ASSERT_TRUE(ensureAccount().value);
    EXPECT_EQ(attempt(), QyroAPIError::notReady()); // token but no device id yet

    server.setJsonResponse("/accounts/devices", 200, deviceOK);
    ASSERT_TRUE(registerDevice().value);
    const APIRequest built = service->makeRequest("/velmora/ai/status", R"({"credential":"c"})");
    EXPECT_EQ(built.request.url().toString(), server.baseUrl() + "/velmora/ai/status");
    EXPECT_EQ(built.body, R"({"credential":"c"})");
    // In milliseconds, so 70 seconds.
    EXPECT_EQ(built.request.transferTimeout(), 70'000);
    EXPECT_EQ(built.request.rawHeader("Content-Type"), "application/json");
    EXPECT_EQ(built.request.rawHeader("X-Harbex-App"), "com.harbex.Velmora");
    EXPECT_EQ(built.request.rawHeader("X-Harbex-Lang"), "en");
    EXPECT_EQ(built.request.rawHeader("Authorization"), "Bearer tok-123");
    EXPECT_EQ(built.request.rawHeader("X-Harbex-Device"), "dev-from-server");
    EXPECT_EQ(server.requests().size(), 2); // building sends nothing

    // The built request goes through the service's session as it is.
    server.setJsonResponse("/velmora/ai/status", 200, R"({"ok":true})");
    QNetworkReply* reply = service->session().post(built.request, built.body);
    QCoro::waitFor(qCoro(reply).waitForFinished());
    reply->deleteLater();
    const auto sent = server.requestsTo("/velmora/ai/status");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].header("X-Harbex-Device"), "dev-from-server");
    EXPECT_EQ(sent[0].body, R"({"credential":"c"})");
}

TEST_F(APIServiceFixture, MakeRequestIsNotReadyWithAnEmptyDeviceIdOrNoUsableAddress) {
    server.setJsonResponse("/auth/noacct", 200, accountOK);
    // An empty id is a well-formed answer, so registration succeeds with an empty string, but
    // makeRequest() must treat it as no id.
    server.setJsonResponse("/accounts/devices", 200, R"({"code":0,"error":"","data":{"deviceID":""}})");
    ASSERT_TRUE(ensureAccount().value);
    ASSERT_EQ(registerDevice().value, std::optional<QString>(""));
    EXPECT_THROW(service->makeRequest("/velmora/ai/status", "{}"), QyroAPIError);

    makeService();
    // With token and device id in place, a refusal in the loop can come from the address alone.
    bootstrap();
    for (const QString& base :
         {QString(), QStringLiteral("http://example.com"), QStringLiteral("not a url")}) {
        defaults.set(APIService::baseURLKey, base);
        EXPECT_THROW(service->makeRequest("/velmora/ai/status", "{}"), QyroAPIError) << base.toStdString();
    }
}

TEST_F(APIServiceFixture, WithoutAUsableServiceAddressNothingIsSent) {
    // The bool is what invalidBaseURL() must be given: true for an empty or blank address, false
    // for one that is present but unusable. The last row has an allowed scheme and no host.
    const std::vector<std::pair<QString, bool>> cases = {{"", true},
                                                         {"   ", true},
                                                         {"http://example.com", false},
                                                         {"ftp://127.0.0.1", false},
                                                         {"https://", false}};
    for (const auto& [base, empty] : cases) {
        SCOPED_TRACE(base.toStdString());
        defaults.set(APIService::baseURLKey, base);
        const TokenOutcome outcome = ensureAccount();
        ASSERT_TRUE(outcome.errorAs<ErrCodes>().has_value()) << outcome.errorText().toStdString();
        EXPECT_EQ(*outcome.errorAs<ErrCodes>(), ErrCodes::invalidBaseURL(empty));
        EXPECT_TRUE(outcome.errorText().contains("harbex.api.baseURL"));
    }
    defaults.remove(APIService::baseURLKey);
    EXPECT_EQ(*ensureAccount().errorAs<ErrCodes>(), ErrCodes::invalidBaseURL(true));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(APIServiceAddress, OnlyHttpsOrLoopbackHttpIsAccepted) {
    // Plain http passes for the two loopback hosts marked true, with a port. The neighbouring
    // loopback address is refused, so it is the exact host that counts and not the range. https
    // works for another host but not without one.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"https://api.example.com/auth/noacct", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost:9/x", true},
        {"http://example.com/x", false},
        {"http://127.0.0.2/x", false},
        {"ftp://127.0.0.1/x", false},
        {"https:///x", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& [text, allowed] : cases)
        EXPECT_EQ(APIService::isAllowedServiceURL(QUrl(QString::fromLatin1(text))), allowed) << text;
}

TEST_F(APIServiceFixture, FingerprintIsTheSerialNumberHashOrOneKeptFallback) {
    EXPECT_EQ(service->deviceIdentifier(),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // With a serial number present no fallback may be written.
    EXPECT_FALSE(defaults.contains(APIService::fingerprintFallbackKey));

    // A missing serial number and an empty one are treated alike. The stored fallback is removed
    // first, so each round has to create its own.
    for (const std::optional<QString>& missing : {std::optional<QString>(), std::optional<QString>("")}) {
        defaults.remove(APIService::fingerprintFallbackKey);
        host.setPlatformSerialNumber(missing);
        const QString first = service->deviceIdentifier();
        EXPECT_FALSE(QUuid::fromString(first).isNull()) << first.toStdString();
        EXPECT_EQ(service->deviceIdentifier(), first);
        EXPECT_EQ(defaults.stringValue(APIService::fingerprintFallbackKey), std::optional<QString>(first));

        // Reading the same file again shows that the fallback had already reached the disk and not
        // just the first object's memory.
        UserDefaults reopened(defaults.filePath()); // a later launch
        APIService later(keychain, host, reopened);
        EXPECT_EQ(later.deviceIdentifier(), first);
    }
}

TEST_F(APIServiceFixture, FailedTokenStoreIsLoggedWithoutTheTokenAndTheTokenServesThisRun) {
    // Just the store step fails, and that must not fail the call.
    keychain.setFailure(SimKeychain::Operation::Write, KeychainStatus::ServiceUnavailable);
    server.setJsonResponse("/auth/noacct", 200, accountOK);
    EXPECT_EQ(ensureAccount().value, std::optional<QString>("tok-123"));
    EXPECT_EQ(service->authToken(), std::optional<QString>("tok-123"));
    EXPECT_EQ(keychain.itemCount(), 0u);

    // The log store is shared by the process, so the line is searched for among the latest 20
    // instead of expected at a fixed place.
    const QStringList lines = DiagnosticLogStore::shared().lines(20);
    const auto logged = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.contains("[ERROR]") && line.contains("Could not store the account token");
    });
    ASSERT_NE(logged, lines.end()) << lines.join("\n").toStdString();
    EXPECT_TRUE(logged->contains("serviceUnavailable"));
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains("tok-123")) << line.toStdString();
}

TEST(LoopbackHttpServer, StreamsChunksOnCommand) {
    LoopbackHttpServer server;
    server.setStreamedResponse("/stream", 200, {{"Content-Type", "text/event-stream"}});
    QNetworkAccessManager manager;
    // The query is not part of the path that replies are matched by, so this reaches the reply set
    // for /stream.
    QNetworkReply* reply = manager.post(QNetworkRequest(QUrl(server.baseUrl() + "/stream?x=1")), "{}");
    QByteArray received;
    QObject::connect(reply, &QIODevice::readyRead, [&] { received += reply->readAll(); });

    // A chunk needs an open stream to go to, and that exists once the request has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasOpenStream(); }));
    EXPECT_EQ(server.requestsTo("/stream").size(), 1);
    ASSERT_TRUE(server.sendChunk("event: start\n\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == "event: start\n\n"; }));
    // Still unfinished, so the first chunk came on its own and was not held back until the end.
    EXPECT_FALSE(reply->isFinished());
    ASSERT_TRUE(server.sendChunk("data: hi\n\n"));
    server.finishStream();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }));
    // Takes what may have arrived without a readyRead being handled.
    received += reply->readAll();
    EXPECT_EQ(received, "event: start\n\ndata: hi\n\n");
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->header(QNetworkRequest::ContentTypeHeader).toString(), "text/event-stream");
    reply->deleteLater();
}

} // namespace
