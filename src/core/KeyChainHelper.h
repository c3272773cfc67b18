#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace velmora {

class Keychain;

// Reads one text secret from the keychain. Every failure (no item, no keychain service, denied
// access, data that is not UTF-8) is the same absent result; nothing is thrown or logged.
class KeyChainHelper final {
public:
    explicit KeyChainHelper(Keychain& keychain);
    static KeyChainHelper& shared();

    QCoro::Task<std::optional<QString>> read(QString account, QString service,
                                             std::optional<QString> accessGroup, bool synchronizable);

    // UTF-8 text of the bytes, nothing when they are not valid UTF-8 (empty bytes give "").
    static std::optional<QString> decodeUtf8(const QByteArray& data);

private:
    Keychain& keychain_;
};

} // namespace velmora
