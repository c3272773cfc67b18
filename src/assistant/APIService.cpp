/*
 * Obtains an anonymous account token and a device id over HTTP, then signs later requests with
 * both. ensureAccount takes the token from the keychain or registers for one, registerDevice
 * trades a description of the machine for an id, and each leaves its result in a member that post
 * and makeRequest read. Callers therefore run ensureAccount, then registerDevice, before
 * makeRequest can succeed. The service address is read from the settings for each request, so a
 * changed setting applies from the next one. post sends the account calls itself, while
 * makeRequest only builds a request for its caller to send.
 */
#include "assistant/APIService.h"

#include "core/AppLog.h"
#include "core/ErrCodes.h"
#include "core/KeyChainHelper.h"
#include "core/QyroAPIError.h"
#include "core/UserDefaults.h"
#include "platform/HostInfo.h"
#include "platform/Keychain.h"
#include "platform/Platform.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace velmora {

// GCC 12 mishandles QStringLiteral, braced lists and temporaries inside coroutines: arguments are built
// as locals first and bodies outside.

namespace {

// Lets a unique_ptr own a reply. The coroutine may be resumed from a signal the reply is still
// emitting, so deletion is left to the event loop; a plain delete could destroy the object under
// its own emitter.
struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

// Network and proxy failures (codes below 200) end the exchange even after a status line arrived;
// content, protocol and server codes come with an HTTP status (Qt gives 400 a protocol code) and the
// reply is read as the status says.
bool isTransportFailure(QNetworkReply::NetworkError error) {
    // ContentAccessDenied is 201: a timeout (4) or a refused proxy (101) counts as a transport
    // failure, a 404 (ContentNotFoundError, 203) does not.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

QByteArray encodeBody(const QMap<QString, QString>& body) {
    QJsonObject object;
    for (auto it = body.begin(); it != body.end(); ++it)
        object.insert(it.key(), it.value());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Has to name the item ensureAccount reads: same service and account, no access group, the same
// final true. Otherwise the next launch would not find the token and would register another
// account.
KeychainItemAddress tokenAddress() {
    return {APIService::tokenService, APIService::tokenAccount, std::nullopt, true};
}

} // namespace

APIService::APIService(Keychain& keychain, HostInfo& hostInfo, UserDefaults& defaults)
    : keychain_(keychain), hostInfo_(hostInfo), defaults_(defaults) {
    // The language is read once here, so these headers stay the same for the object's whole life.
    sessionHeaders_ = {
        {"Content-Type", "application/json"},
        {"X-Harbex-Lang", languageTag(hostInfo_.preferredLocalizations()).toUtf8()},
        {"X-Harbex-App", appIdentifier},
    };
}

// The first call builds the client from the platform current at that moment and keeps references
// to its services, so Platform::install has to run before it.
APIService& APIService::shared() {
    static APIService service(*Platform::current().keychain, *Platform::current().hostInfo,
                              UserDefaults::standard());
    return service;
}

// Only the first preference counts: "zh-Hant" followed by "en" gives "zh-HK". The comparison is
// exact, so "fr" and "zh-Hans-CN" match no case and are passed on unchanged.
QString APIService::languageTag(const QStringList& preferredLocalizations) {
    if (preferredLocalizations.isEmpty()) return QStringLiteral("en-US");
    const QString& first = preferredLocalizations.first();
    if (first == QLatin1String("zh-Hans")) return QStringLiteral("zh-CN");
    if (first == QLatin1String("zh-HK") || first == QLatin1String("zh-Hant")) return QStringLiteral("zh-HK");
    if (first == QLatin1String("ja")) return QStringLiteral("JP");
    return first;
}

QCoro::Task<QString> APIService::ensureAccount() {
    KeyChainHelper helper(keychain_);
    const QString account = QString::fromLatin1(tokenAccount);
    const QString service = QString::fromLatin1(tokenService);
    const std::optional<QString> noGroup;
    const auto stored = co_await helper.read(account, service, noGroup, true);
    // A token found in the keychain is used as it is, without asking the service.
    if (stored) {
        authToken_ = *stored;
        co_return *stored;
    }
    const QString path = QString::fromLatin1("/auth/noacct");
    const QMap<QString, QString> body = accountBody();
    const auto response = co_await post<RegisterAccountResp>(path, body);
    // A refusal can arrive in a well-formed reply. A non-zero code, or a zero code without data,
    // has to throw here because data is dereferenced next.
    if (response.code != 0 || !response.data) throw ErrCodes::badRequest(response.error);
    const QString token = response.data->authToken;
    // storeToken logs a failed write result instead of throwing, so such a failure does not keep
    // the new token from being used below.
    co_await storeToken(token);
    authToken_ = token;
    co_return token;
}

// A failed store is logged; the token still serves this run and a new account is made next launch.
QCoro::Task<void> APIService::storeToken(QString token) {
    KeychainItemAddress address = tokenAddress();
    QByteArray data = token.toUtf8();
    const KeychainResult stored = co_await keychain_.write(std::move(address), std::move(data));
    if (!stored.ok())
        logError(
            QString::fromLatin1("[APIService] Could not store the account token in the keychain (%1): %2")
                .arg(toString(stored.status), stored.message));
}

// post adds the Authorization header only once authToken_ is set, so this belongs after
// ensureAccount. A repeated call sends the earlier id along and then replaces it.
QCoro::Task<QString> APIService::registerDevice(QString accessGroup) {
    Q_UNUSED(accessGroup) // held by the caller for its own use; GCC 12 coroutines need the name
    const QString path = QString::fromLatin1("/accounts/devices");
    const QMap<QString, QString> body = deviceBody();
    const auto response = co_await post<RegisterDeviceResp>(path, body);
    if (response.code != 0 || !response.data) throw ErrCodes::badRequest(response.error);
    const QString id = response.data->deviceID;
    deviceID_ = id;
    co_return id; // QCoro moves from what co_return names, so never name a member
}

QMap<QString, QString> APIService::accountBody() const {
    return {{QStringLiteral("nickname"), hostInfo_.hostName()}};
}

// Not const, unlike accountBody, because deviceIdentifier may create and save the fallback
// fingerprint.
QMap<QString, QString> APIService::deviceBody() {
    return {
        {QStringLiteral("deviceID"), deviceIdentifier()},
        {QStringLiteral("name"), hostInfo_.hostName()},
        {QStringLiteral("os"), QStringLiteral("macOS")},
        {QStringLiteral("version"), hostInfo_.osVersion()},
        {QStringLiteral("model"), hostInfo_.hardwareModel()},
    };
}

QString APIService::deviceIdentifier() {
    const std::optional<QString> serial = hostInfo_.platformSerialNumber();
    // An empty serial is treated like a missing one: its hash would be the same on every such
    // machine.
    if (serial && !serial->isEmpty())
        return QString::fromLatin1(
            QCryptographicHash::hash(serial->toUtf8(), QCryptographicHash::Sha256).toHex());
    // Held from the lookup to the save, so two threads that both find no fingerprint cannot each
    // generate one and return different values.
    std::lock_guard lock(fingerprintMutex_);
    const QString kept = defaults_.stringValue(fingerprintFallbackKey).value_or(QString());
    if (!kept.isEmpty()) return kept;
    const QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    defaults_.set(fingerprintFallbackKey, fresh);
    return fresh;
}

// The path and body are taken by value so that the coroutine frame owns them while it is
// suspended.
template <typename Payload>
QCoro::Task<Response<Payload>> APIService::post(QString path, QMap<QString, QString> body) {
    // A missing or unacceptable address throws here, before anything is sent.
    QNetworkRequest request(accountURL(path));
    request.setTransferTimeout(static_cast<int>(accountTimeout.count()));
    if (authToken_) request.setRawHeader("Authorization", "Bearer " + authToken_->toUtf8());
    if (deviceID_) request.setRawHeader("X-Harbex-Device", deviceID_->toUtf8());
    for (const auto& [name, value] : sessionHeaders_)
        request.setRawHeader(name, value);

    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(session_.post(request, encodeBody(body)));
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A transfer that times out after a 200 status line is a failure here, so its partial body is
    // never decoded. A 404 has an error too, but also a status and a code above 200, so it goes
    // on.
    if (isTransportFailure(reply->error()) || (!status.isValid() && reply->error() != QNetworkReply::NoError))
        mapTransportError(TransportError(reply->error(), reply->errorString()));
    if (!status.isValid()) throw ErrCodes::errorConnectNetwork(); // not an HTTP response
    // Server failures are thrown without reading the body. A 4xx reply is decoded like a success,
    // and its envelope's code tells the caller of the failure.
    if (status.toInt() >= 500 && status.toInt() <= 599) throw ErrCodes::invalidHTTPCode(status.toInt());
    co_return decodeResponse<Payload>(reply->readAll());
}

// Both branches throw; post relies on this to go no further after calling it.
void APIService::mapTransportError(const TransportError& error) {
    switch (error.code()) {
    case QNetworkReply::ConnectionRefusedError:       // cannot connect to host
    case QNetworkReply::RemoteHostClosedError:        // connection lost
    case QNetworkReply::HostNotFoundError:            // cannot find host, DNS failure
    case QNetworkReply::TimeoutError:                 // timed out
    case QNetworkReply::OperationCanceledError:       // the transfer timeout aborts the reply
    case QNetworkReply::SslHandshakeFailedError:      // secure connection failed
    case QNetworkReply::TemporaryNetworkFailureError: // not connected
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        throw ErrCodes::errorConnectNetwork();
    default:
        throw error;
    }
}

APIRequest APIService::makeRequest(const QString& path, const QByteArray& body) const {
    const std::optional<QUrl> url = serviceURL(path);
    // Unlike accountURL, this does not tell the causes apart: a missing token, a missing id and an
    // unusable address all end in notReady.
    if (!authToken_ || authToken_->isEmpty() || !deviceID_ || deviceID_->isEmpty() || !url)
        throw QyroAPIError::notReady();
    QNetworkRequest request(*url);
    request.setTransferTimeout(static_cast<int>(requestTimeout.count()));
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("X-Harbex-App", appIdentifier);
    const QByteArray language = sessionHeader("X-Harbex-Lang");
    // languageTag passes an empty first preference on as it is, so the stored header can be empty;
    // en-US stands in for it.
    request.setRawHeader("X-Harbex-Lang", language.isEmpty() ? QByteArray("en-US") : language);
    request.setRawHeader("Authorization", "Bearer " + authToken_->toUtf8());
    request.setRawHeader("X-Harbex-Device", deviceID_->toUtf8());
    return APIRequest{request, body};
}

QByteArray APIService::sessionHeader(const QByteArray& name) const {
    for (const auto& [header, value] : sessionHeaders_)
        if (header == name) return value;
    return {};
}

QString APIService::baseURL() const {
    // A setting of nothing but spaces becomes empty and so counts as not set.
    return defaults_.stringValue(baseURLKey).value_or(QString()).trimmed();
}

// QUrl lowercases the scheme and host, so capitals in the setting do not matter. The port is not
// looked at: plain http to localhost on port 8080 passes, while the IPv6 loopback address does
// not.
bool APIService::isAllowedServiceURL(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() == QLatin1String("https")) return true;
    return url.scheme() == QLatin1String("http") &&
           (url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost"));
}

std::optional<QUrl> APIService::serviceURL(const QString& path) const {
    const QString base = baseURL();
    if (base.isEmpty()) return std::nullopt;
    // The parts are joined as plain text and the paths begin with a slash, so a base ending in
    // "/v1" gives "/v1/auth/noacct" and one ending in "/v1/" a double slash. StrictMode makes a
    // malformed address invalid instead of repairing it.
    const QUrl url(base + path, QUrl::StrictMode);
    if (!isAllowedServiceURL(url)) return std::nullopt;
    return url;
}

QUrl APIService::accountURL(const QString& path) const {
    const QString base = baseURL();
    // The flag separates the two failures: true when no address is set, false when the one set is
    // refused.
    if (base.isEmpty()) throw ErrCodes::invalidBaseURL(true);
    const std::optional<QUrl> url = serviceURL(path);
    if (!url) throw ErrCodes::invalidBaseURL(false);
    return *url;
}

} // namespace velmora
