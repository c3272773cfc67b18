/*
 * Hands raw button transitions from the publishing thread to listeners on the main thread.
 * publish() filters under the mutex and posts a copy of the button; dispatch() looks the listeners
 * up anew, so what counts is who is subscribed at delivery. The mutex is not held while a listener
 * runs, so a listener may subscribe or unsubscribe.
 */
#include "platform/linux/X11RawButtonRelay.h"

#include "core_kit/MainThread.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace velmora {

X11RawButtonRelay& X11RawButtonRelay::shared() {
    static X11RawButtonRelay relay;
    return relay;
}

X11RawButtonRelay::Subscription X11RawButtonRelay::subscribe(int deviceId, Listener listener) {
    std::lock_guard lock(mutex_);
    const Subscription id = next_++;
    entries_[id] = {deviceId, std::make_shared<Listener>(std::move(listener))};
    return id;
}

void X11RawButtonRelay::unsubscribe(Subscription subscription) {
    std::lock_guard lock(mutex_);
    entries_.erase(subscription);
}

bool X11RawButtonRelay::publish(const void* publisher, const X11RawButton& button) {
    {
        std::lock_guard lock(mutex_);
        // The claim comes before the check for listeners, so a publisher holds the relay even when
        // this call returns false for want of them.
        if (!publisher_) publisher_ = publisher;
        // Nobody listens to this device: the main thread is not woken for it.
        if (publisher_ != publisher || std::none_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
                return entry.second.deviceId == button.deviceId;
            }))
            return false;
    }
    postToMain([this, button] { dispatch(button); });
    return true;
}

void X11RawButtonRelay::releasePublisher(const void* publisher) {
    std::lock_guard lock(mutex_);
    if (publisher_ == publisher) publisher_ = nullptr;
}

void X11RawButtonRelay::dispatch(const X11RawButton& button) {
    std::vector<Subscription> targets;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, entry] : entries_)
            if (entry.deviceId == button.deviceId) targets.push_back(id);
    }
    for (Subscription id : targets) {
        std::shared_ptr<Listener> listener;
        {
            // A listener may end another's subscription (or its own) while we go.
            std::lock_guard lock(mutex_);
            const auto it = entries_.find(id);
            if (it == entries_.end()) continue;
            // The shared copy keeps the function alive while it runs, even if the listener erases
            // its own entry.
            listener = it->second.listener;
        }
        (*listener)(button);
    }
}

} // namespace velmora
