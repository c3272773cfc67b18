/*
 * Keeps the provider choice and the own endpoint's configuration, and decides whether they are
 * usable. Mode, address and model are written to UserDefaults as they are set, while the key goes
 * to the keychain and only a flag for its presence is held here. That flag starts false, so
 * loadKeyState has to run before isOwnAPIConfigured can reflect a key stored earlier.
 */
#include "assistant/QyroProviderSettings.h"

#include "assistant/APIService.h"
#include "core/KeyChainHelper.h"
#include "core/UserDefaults.h"
#include "platform/Keychain.h"

#include <QHostAddress>
#include <QUrl>

namespace velmora {

// These names are what setMode stores and providerModeFromString reads back; with a changed
// "ownAPI", a choice saved earlier would be read as hosted.
QString toString(QyroProviderMode mode) {
    return mode == QyroProviderMode::ownAPI ? QStringLiteral("ownAPI") : QStringLiteral("hosted");
}

QyroProviderMode providerModeFromString(const QString& name) {
    return name == QLatin1String("ownAPI") ? QyroProviderMode::ownAPI : QyroProviderMode::hosted;
}

// QyroDirectClient::storedKey looks the key up under this same pair, so a change here leaves keys
// already saved out of reach.
QyroKeychain QyroKeychain::standard() {
    return {QStringLiteral("openai-compatible-api-key"), QStringLiteral("com.harbex.Velmora.Qyro")};
}

QCoro::Task<bool> QyroKeychain::saveKey(Keychain& keychain, QString key) const {
    KeychainItemAddress address{service, account, std::nullopt, false};
    QByteArray data = key.toUtf8();
    const KeychainResult result = co_await keychain.write(std::move(address), std::move(data));
    co_return result.ok();
}

QCoro::Task<bool> QyroKeychain::deleteKey(Keychain& keychain) const {
    KeychainItemAddress address{service, account, std::nullopt, false};
    const KeychainResult result = co_await keychain.remove(std::move(address));
    co_return result.ok();
}

QyroProviderSettings::QyroProviderSettings(UserDefaults& defaults, Keychain& keychain, QyroKeychain item,
                                           QObject* parent)
    : QObject(parent), defaults_(defaults), keychain_(keychain), item_(std::move(item)) {
    mode_ = providerModeFromString(defaults_.stringValue(modeKey).value_or(QString()));
    baseURL_ = defaults_.stringValue(baseURLKey).value_or(QString());
    model_ = defaults_.stringValue(modelKey).value_or(QString());
}

QCoro::Task<void> QyroProviderSettings::loadKeyState() {
    KeyChainHelper helper(keychain_);
    const std::optional<QString> noGroup;
    const std::optional<QString> key = co_await helper.read(item_.account, item_.service, noGroup, false);
    setHasKey(key.has_value());
}

void QyroProviderSettings::setMode(QyroProviderMode mode) {
    // Member and stored value are both set before the signal, so a slot can read the new mode from
    // here.
    mode_ = mode;
    defaults_.set(modeKey, toString(mode));
    emit modeChanged();
}

void QyroProviderSettings::setBaseURL(const QString& baseURL) {
    baseURL_ = baseURL;
    defaults_.set(baseURLKey, baseURL);
    emit baseURLChanged();
}

void QyroProviderSettings::setModel(const QString& model) {
    model_ = model;
    defaults_.set(modelKey, model);
    emit modelChanged();
}

void QyroProviderSettings::setHasKey(bool hasKey) {
    // Unlike the other setters, this one signals only a real change, so saving a second key emits
    // nothing.
    if (hasKey_ == hasKey) return;
    hasKey_ = hasKey;
    emit hasKeyChanged();
}

bool QyroProviderSettings::isUsableBaseURL(const QString& baseURL) {
    const QUrl url(baseURL, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    // QUrl lower-cases the scheme, so it is taken from the typed string: "HTTPS:" in capitals is
    // refused.
    const QString typedScheme = baseURL.section(u':', 0, 0);
    bool allowed = typedScheme == QLatin1String("https");
    if (typedScheme == QLatin1String("http")) {
        const QHostAddress address(url.host());
        allowed = url.host() == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
    }
    return allowed && url.userName().isEmpty() && url.password().isEmpty() && !url.hasQuery() &&
           !url.hasFragment();
}

// Only stored settings are read, so a missing key does not make this false; isOwnAPIConfigured
// also asks for the key.
bool QyroProviderSettings::isServiceSetUp(const UserDefaults& defaults) {
    const QString mode = defaults.stringValue(QLatin1String(modeKey)).value_or(QString());
    if (providerModeFromString(mode) == QyroProviderMode::ownAPI)
        return isUsableBaseURL(
                   defaults.stringValue(QLatin1String(baseURLKey)).value_or(QString()).trimmed()) &&
               !defaults.stringValue(QLatin1String(modelKey)).value_or(QString()).trimmed().isEmpty();
    const QString hosted =
        defaults.stringValue(QLatin1String(APIService::baseURLKey)).value_or(QString()).trimmed();
    return APIService::isAllowedServiceURL(QUrl(hosted));
}

bool QyroProviderSettings::isOwnAPIConfigured() const {
    return isUsableBaseURL(baseURL_) && hasKey_ && !model_.trimmed().isEmpty();
}

QCoro::Task<bool> QyroProviderSettings::saveAPIKey(QString key) {
    const QString trimmed = key.trimmed();
    // A blank key is refused before the keychain is touched, so it cannot replace a stored one.
    if (trimmed.isEmpty()) co_return false;
    const bool saved = co_await item_.saveKey(keychain_, trimmed);
    // A failed save leaves the flag alone, since an earlier key may still be stored.
    if (saved) setHasKey(true);
    co_return saved;
}

QCoro::Task<bool> QyroProviderSettings::deleteAPIKey() {
    const bool deleted = co_await item_.deleteKey(keychain_);
    // When nothing was deleted the flag keeps its value, even if the reason was that no item
    // existed.
    if (deleted) setHasKey(false);
    co_return deleted;
}

} // namespace velmora
