/*
 * Stands in for a raw HID source by counting monitoring starts and stops and passing events to
 * subscribers synchronously.
 */
#include "support/SimHIDRawEventSource.h"

#include <vector>

namespace velmora {

void SimHIDRawEventSource::retainMonitoring() {
    // Only 0 to 1 counts as a start; nested retains do not.
    if (++retainCount_ == 1) ++starts_;
}

void SimHIDRawEventSource::releaseMonitoring() {
    if (retainCount_ < 1) return;
    if (--retainCount_ == 0) ++stops_;
}

QUuid SimHIDRawEventSource::subscribeRawEvents(Subscriber subscriber) {
    const QUuid token = QUuid::createUuid();
    subscribers_[token] = std::move(subscriber);
    return token;
}

void SimHIDRawEventSource::unsubscribeRawEvents(const QUuid& token) {
    subscribers_.erase(token);
}

void SimHIDRawEventSource::emitEvent(const HIDRawEvent& event) {
    // Calls go through a copy, so a subscriber may subscribe or unsubscribe while handling the
    // event.
    std::vector<Subscriber> targets;
    for (const auto& [token, subscriber] : subscribers_)
        targets.push_back(subscriber);
    for (const auto& subscriber : targets)
        subscriber(event);
}

} // namespace velmora
