#pragma once

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace velmora {

// Where a generic-password item lives. All four members are part of the address: an item stored
// synchronizable is not found by a non-synchronizable query and vice versa, and a query without an
// access group addresses only items stored without one.
struct KeychainItemAddress {
    QString service;
    QString account;
    std::optional<QString> accessGroup;
    bool synchronizable = false;

    bool operator==(const KeychainItemAddress&) const = default;
};

enum class KeychainStatus {
    Success,            // read: the item was found; write/remove: done
    NotFound,           // no item at that address
    ServiceUnavailable, // no keychain service answers (e.g. no Secret Service on the session bus)
    OtherError,         // access denied, locked collection, bus errors, ...
};

inline QString toString(KeychainStatus status) {
    switch (status) {
    case KeychainStatus::Success:
        return QStringLiteral("success");
    case KeychainStatus::NotFound:
        return QStringLiteral("notFound");
    case KeychainStatus::ServiceUnavailable:
        return QStringLiteral("serviceUnavailable");
    case KeychainStatus::OtherError:
        return QStringLiteral("otherError");
    }
    return QStringLiteral("otherError");
}

struct KeychainResult {
    KeychainStatus status = KeychainStatus::OtherError;
    QString message; // why it failed, for logs; never holds secret data

    bool ok() const { return status == KeychainStatus::Success; }
};

struct KeychainReadResult {
    KeychainStatus status = KeychainStatus::OtherError;
    QByteArray data; // the item's bytes when status is Success
    QString message;

    bool found() const { return status == KeychainStatus::Success; }
};

// The platform store of secrets, generic-password items only. Calls are started on the main thread.
class Keychain {
public:
    virtual ~Keychain() = default;
    virtual QCoro::Task<KeychainReadResult> read(KeychainItemAddress address) = 0;
    // Replaces any item at the same address.
    virtual QCoro::Task<KeychainResult> write(KeychainItemAddress address, QByteArray data) = 0;
    virtual QCoro::Task<KeychainResult> remove(KeychainItemAddress address) = 0;
};

} // namespace velmora
