/*
 * Hands button transitions from a reader thread to subscribers on the main thread. Publishing
 * checks under the mutex for a matching subscriber and posts a copy; dispatching then collects the
 * matching listeners afresh and calls them with the mutex released, so a listener may itself
 * subscribe or unsubscribe.
 */
#include "platform/linux/EvdevButtonRelay.h"

#include "core_kit/MainThread.h"

#include <vector>

namespace velmora {

EvdevButtonRelay& EvdevButtonRelay::shared() {
    static EvdevButtonRelay relay;
    return relay;
}

EvdevButtonRelay::Subscription EvdevButtonRelay::subscribe(const std::string& devnode, Listener listener) {
    std::lock_guard lock(mutex_);
    const Subscription id = next_++;
    // Shared ownership keeps the callable alive while it runs, even if it removes its own
    // subscription.
    entries_[id] = {devnode, std::make_shared<Listener>(std::move(listener))};
    return id;
}

EvdevButtonRelay::Subscription EvdevButtonRelay::subscribeEveryNode(Listener listener) {
    // The empty node name is what matches every node.
    return subscribe(std::string(), std::move(listener));
}

void EvdevButtonRelay::unsubscribe(Subscription subscription) {
    std::lock_guard lock(mutex_);
    entries_.erase(subscription);
}

void EvdevButtonRelay::publish(const EvdevRawButton& button) {
    {
        std::lock_guard lock(mutex_);
        bool listened = false;
        for (const auto& [id, entry] : entries_)
            listened = listened || listens(entry, button);
        if (!listened) return;
    }
    postToMain([this, button] { dispatch(button); });
}

void EvdevButtonRelay::dispatch(const EvdevRawButton& button) {
    // Listeners come in order of subscription, since ids only grow and the map is sorted by them.
    std::vector<std::pair<Subscription, std::shared_ptr<Listener>>> listeners;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, entry] : entries_)
            if (listens(entry, button)) listeners.emplace_back(id, entry.listener);
    }
    for (const auto& [id, listener] : listeners) {
        {
            std::lock_guard lock(mutex_);
            if (!entries_.contains(id)) continue; // an earlier listener closed this queue
        }
        (*listener)(button);
    }
}

} // namespace velmora
