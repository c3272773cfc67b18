#pragma once

#include "platform/Keychain.h"

#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

namespace velmora {

// In-memory keychain: items keyed by their full address; failures can be scripted per operation.
class SimKeychain final : public Keychain {
public:
    enum class Operation { Read, Write, Remove };
    struct Call {
        Operation operation;
        KeychainItemAddress address;
    };

    QCoro::Task<KeychainReadResult> read(KeychainItemAddress address) override;
    QCoro::Task<KeychainResult> write(KeychainItemAddress address, QByteArray data) override;
    QCoro::Task<KeychainResult> remove(KeychainItemAddress address) override;

    // Direct access for tests, bypassing scripted failures and the call record.
    void setItem(const KeychainItemAddress& address, const QByteArray& data);
    std::optional<QByteArray> item(const KeychainItemAddress& address) const;
    size_t itemCount() const;
    void clear();

    // Every later call of that operation fails with this status until cleared with nothing.
    void setFailure(Operation operation, std::optional<KeychainStatus> status);
    std::vector<Call> calls() const;

private:
    using Key = std::tuple<QString, QString, std::optional<QString>, bool>;
    static Key keyOf(const KeychainItemAddress& address);
    std::optional<KeychainResult> recordAndCheck(Operation operation, const KeychainItemAddress& address);

    mutable std::mutex mutex_;
    std::map<Key, QByteArray> items_;
    std::map<Operation, KeychainStatus> failures_;
    std::vector<Call> calls_;
};

} // namespace velmora
