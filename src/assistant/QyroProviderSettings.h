#pragma once

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace velmora {

class Keychain;
class UserDefaults;

enum class QyroProviderMode { hosted, ownAPI };
QString toString(QyroProviderMode mode);
QyroProviderMode providerModeFromString(const QString& name); // anything but "ownAPI" is hosted

// The keychain item of the own endpoint's key.
struct QyroKeychain {
    QString account;
    QString service;

    static QyroKeychain standard(); // "openai-compatible-api-key" in "com.harbex.Velmora.Qyro"

    // One non-synchronizable item; saving replaces it. Without a secret service both answer false:
    // the key is never kept anywhere else.
    QCoro::Task<bool> saveKey(Keychain& keychain, QString key) const;
    QCoro::Task<bool> deleteKey(Keychain& keychain) const; // false when there was no item
};

// The chosen provider and the own endpoint's configuration, as the assistant page edits them.
class QyroProviderSettings final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* modeKey = "qyro.provider.mode";
    static constexpr const char* baseURLKey = "qyro.provider.baseURL";
    static constexpr const char* modelKey = "qyro.provider.model";

    QyroProviderSettings(UserDefaults& defaults, Keychain& keychain, QyroKeychain item,
                         QObject* parent = nullptr);
    // Reads whether the key item exists; call once after construction.
    QCoro::Task<void> loadKeyState();

    QyroProviderMode mode() const { return mode_; }
    const QString& baseURL() const { return baseURL_; }
    const QString& model() const { return model_; }
    bool hasKey() const { return hasKey_; }
    // Every set writes its key, also when the value did not change; strings are kept as typed.
    void setMode(QyroProviderMode mode);
    void setBaseURL(const QString& baseURL);
    void setModel(const QString& model);
    void setHasKey(bool hasKey);

    bool isOwnAPIConfigured() const;
    QCoro::Task<bool> saveAPIKey(QString key);
    QCoro::Task<bool> deleteAPIKey(); // sets hasKey false after a successful delete

    // https, or plain http to a loopback address (a local model server); a host; no user, password,
    // query or fragment. The scheme is compared as typed.
    static bool isUsableBaseURL(const QString& baseURL);
    // Whether the chosen provider has what it needs to answer, as stored: the hosted service an
    // address (none in a build without one), the own endpoint a usable address and a model. Until
    // then the selection bar is off unless the user turned it on.
    static bool isServiceSetUp(const UserDefaults& defaults);

signals:
    void modeChanged();
    void baseURLChanged();
    void modelChanged();
    void hasKeyChanged();

private:
    UserDefaults& defaults_;
    Keychain& keychain_;
    QyroKeychain item_;
    QyroProviderMode mode_ = QyroProviderMode::hosted;
    QString baseURL_;
    QString model_;
    bool hasKey_ = false;
};

} // namespace velmora
