/*
 * Keeps observers in a map keyed by token and delivers each post to those whose name matches. A
 * post copies the matching observers under the lock, then calls them on the posting thread in the
 * order they were added. ScopedObserver holds one token and gives it back on reset, destruction or
 * reassignment.
 */
#include "core_kit/NotificationCenter.h"

#include <vector>

namespace velmora {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, Observer observer) {
    std::lock_guard lock(mutex_);
    const Token token = next_++;
    observers_[token] = Entry{name, std::make_shared<Observer>(std::move(observer))};
    return token;
}

void NotificationCenter::removeObserver(Token token) {
    std::lock_guard lock(mutex_);
    observers_.erase(token);
}

void NotificationCenter::post(const QString& name, const QVariantMap& userInfo) {
    // Observers run outside the lock so they may add or remove observers themselves.
    std::vector<std::shared_ptr<Observer>> targets;
    {
        std::lock_guard lock(mutex_);
        // The copied pointer keeps an observer alive if it is removed during the post, so it may
        // still be called once after its removal.
        for (const auto& [token, entry] : observers_)
            if (entry.name == name) targets.push_back(entry.observer);
    }
    const Notification notification{name, userInfo};
    for (const auto& target : targets)
        (*target)(notification);
}

ScopedObserver::ScopedObserver(NotificationCenter& center, const QString& name,
                               NotificationCenter::Observer observer)
    : center_(&center), token_(center.addObserver(name, std::move(observer))) {}

ScopedObserver::~ScopedObserver() {
    reset();
}

// The source is left with token 0, so its destructor removes nothing and the observation ends only
// once.
ScopedObserver::ScopedObserver(ScopedObserver&& other) noexcept
    : center_(std::exchange(other.center_, nullptr)), token_(std::exchange(other.token_, 0)) {}

ScopedObserver& ScopedObserver::operator=(ScopedObserver&& other) noexcept {
    if (this != &other) {
        // Ends the observation held so far, whose token would otherwise be overwritten and its
        // observer left registered.
        reset();
        center_ = std::exchange(other.center_, nullptr);
        token_ = std::exchange(other.token_, 0);
    }
    return *this;
}

void ScopedObserver::reset() {
    if (center_ && token_) center_->removeObserver(token_);
    center_ = nullptr;
    token_ = 0;
}

} // namespace velmora
