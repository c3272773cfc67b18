#pragma once

#include "core/Response.h"
#include "core_kit/Error.h"

#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class HostInfo;
class Keychain;
class UserDefaults;

// A network failure that is not one of the "not reachable" kinds, passed on as it came.
class TransportError final : public Error {
public:
    TransportError(QNetworkReply::NetworkError code, QString message)
        : code_(code), message_(std::move(message)) {}
    QNetworkReply::NetworkError code() const { return code_; }
    QString localizedDescription() const override { return message_; }

private:
    QNetworkReply::NetworkError code_;
    QString message_;
};

// A POST ready to send through APIService::session(): session.post(request, body).
struct APIRequest {
    QNetworkRequest request;
    QByteArray body;
};

// Client of the maker's hosted service: the installation's anonymous account token (kept in the
// keychain), this device's registration, and the authenticated requests of the writing assistant.
// The service address comes from the "harbex.api.baseURL" setting; only https is accepted, and plain
// http to 127.0.0.1 or localhost. TLS certificates are always verified.
class APIService final {
public:
    static constexpr const char* appIdentifier = "com.harbex.Velmora";
    static constexpr const char* baseURLKey = "harbex.api.baseURL";
    // Fingerprint used when the machine has no serial number, generated once and kept.
    static constexpr const char* fingerprintFallbackKey = "harbex.api.deviceFingerprintFallback";
    static constexpr const char* tokenAccount = "noreg_token";
    static constexpr const char* tokenService = "user_auth_token";
    static constexpr std::chrono::milliseconds accountTimeout{30'000};
    static constexpr std::chrono::milliseconds requestTimeout{70'000};

    APIService(Keychain& keychain, HostInfo& hostInfo, UserDefaults& defaults);
    static APIService& shared();

    // The account token: from the keychain, else a new anonymous account (stored in the keychain).
    QCoro::Task<QString> ensureAccount();
    // Registers this device; the access group is not used. Returns the service's device id.
    QCoro::Task<QString> registerDevice(QString accessGroup = {});
    // Throws QyroAPIError::notReady before the bootstrap succeeded or without a usable address.
    APIRequest makeRequest(const QString& path, const QByteArray& body) const;
    // SHA-256 hex of the machine's serial number, else the kept random fallback.
    QString deviceIdentifier();

    QNetworkAccessManager& session() { return session_; }
    std::optional<QString> authToken() const { return authToken_; }
    std::optional<QString> deviceID() const { return deviceID_; }
    // Headers every account request carries: Content-Type, X-Harbex-Lang, X-Harbex-App.
    const std::vector<std::pair<QByteArray, QByteArray>>& sessionHeaders() const { return sessionHeaders_; }

    static QString languageTag(const QStringList& preferredLocalizations);
    // Not-reachable kinds become ErrCodes::errorConnectNetwork; the rest is rethrown unchanged.
    [[noreturn]] static void mapTransportError(const TransportError& error);
    static bool isAllowedServiceURL(const QUrl& url);

private:
    template <typename Payload>
    QCoro::Task<Response<Payload>> post(QString path, QMap<QString, QString> body);
    QMap<QString, QString> accountBody() const;
    QMap<QString, QString> deviceBody();
    QUrl accountURL(const QString& path) const; // throws ErrCodes::invalidBaseURL
    std::optional<QUrl> serviceURL(const QString& path) const;
    QString baseURL() const;
    QByteArray sessionHeader(const QByteArray& name) const;
    QCoro::Task<void> storeToken(QString token);

    Keychain& keychain_;
    HostInfo& hostInfo_;
    UserDefaults& defaults_;
    QNetworkAccessManager session_;
    std::vector<std::pair<QByteArray, QByteArray>> sessionHeaders_;
    std::optional<QString> authToken_;
    std::optional<QString> deviceID_;
    std::mutex fingerprintMutex_;
};

} // namespace velmora
