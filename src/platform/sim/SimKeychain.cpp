/*
 * Stores items in a map and answers each request from it within the call, under one mutex. The
 * three coroutines first pass through recordAndCheck(), which logs the call and may substitute a
 * scripted failure; only then do they touch the items. The direct accessors skip that step.
 */
#include "platform/sim/SimKeychain.h"

namespace velmora {

SimKeychain::Key SimKeychain::keyOf(const KeychainItemAddress& address) {
    // All four parts take part in the comparison, so the same service and account with another
    // access group or synchronizable flag is a separate item.
    return {address.service, address.account, address.accessGroup, address.synchronizable};
}

// The caller must already hold the mutex; it is not recursive, so locking again here would
// deadlock. An empty result means the operation should go ahead.
std::optional<KeychainResult> SimKeychain::recordAndCheck(Operation operation,
                                                          const KeychainItemAddress& address) {
    calls_.push_back({operation, address});
    auto failure = failures_.find(operation);
    if (failure == failures_.end()) return std::nullopt;
    return KeychainResult{failure->second, QStringLiteral("scripted failure")};
}

QCoro::Task<KeychainReadResult> SimKeychain::read(KeychainItemAddress address) {
    // The coroutine never awaits while holding this lock, so it is released on the thread that
    // took it.
    std::lock_guard lock(mutex_);
    // A scripted failure wins over the lookup, so even a missing item reports the scripted status.
    if (auto failure = recordAndCheck(Operation::Read, address))
        co_return KeychainReadResult{failure->status, {}, failure->message};
    auto found = items_.find(keyOf(address));
    if (found == items_.end()) co_return KeychainReadResult{KeychainStatus::NotFound, {}, {}};
    co_return KeychainReadResult{KeychainStatus::Success, found->second, {}};
}

QCoro::Task<KeychainResult> SimKeychain::write(KeychainItemAddress address, QByteArray data) {
    std::lock_guard lock(mutex_);
    if (auto failure = recordAndCheck(Operation::Write, address)) co_return *failure;
    // Creates the item or overwrites an existing one; there is no duplicate error.
    items_[keyOf(address)] = data;
    co_return KeychainResult{KeychainStatus::Success, {}};
}

QCoro::Task<KeychainResult> SimKeychain::remove(KeychainItemAddress address) {
    std::lock_guard lock(mutex_);
    if (auto failure = recordAndCheck(Operation::Remove, address)) co_return *failure;
    if (items_.erase(keyOf(address)) == 0) co_return KeychainResult{KeychainStatus::NotFound, {}};
    co_return KeychainResult{KeychainStatus::Success, {}};
}

void SimKeychain::setItem(const KeychainItemAddress& address, const QByteArray& data) {
    std::lock_guard lock(mutex_);
    items_[keyOf(address)] = data;
}

std::optional<QByteArray> SimKeychain::item(const KeychainItemAddress& address) const {
    std::lock_guard lock(mutex_);
    auto found = items_.find(keyOf(address));
    if (found == items_.end()) return std::nullopt;
    return found->second;
}

size_t SimKeychain::itemCount() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void SimKeychain::clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
    calls_.clear();
    // Scripted failures go as well, so a test has to set them again after clearing.
    failures_.clear();
}

void SimKeychain::setFailure(Operation operation, std::optional<KeychainStatus> status) {
    std::lock_guard lock(mutex_);
    if (status)
        failures_[operation] = *status;
    else
        failures_.erase(operation);
}

std::vector<SimKeychain::Call> SimKeychain::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

} // namespace velmora
