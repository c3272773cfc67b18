#pragma once

#include "platform/Keychain.h"

namespace velmora {

// Keychain items in the Secret Service through QtKeychain. The item's service is QtKeychain's
// service; account, access group and the synchronizable flag are encoded together into its key, so
// each address is one distinct secret. No plaintext fallback: without a Secret Service every call
// fails with ServiceUnavailable.
class SecretServiceKeychain final : public Keychain {
public:
    QCoro::Task<KeychainReadResult> read(KeychainItemAddress address) override;
    QCoro::Task<KeychainResult> write(KeychainItemAddress address, QByteArray data) override;
    QCoro::Task<KeychainResult> remove(KeychainItemAddress address) override;

    // Whether a Secret Service is registered or can be activated on the session bus.
    static bool isServiceAvailable();
    // The QtKeychain key of an address: percent-encoded account, then ";group=" and the
    // percent-encoded group when there is one, then ";synchronizable" when set.
    static QString keyFor(const KeychainItemAddress& address);
};

} // namespace velmora
