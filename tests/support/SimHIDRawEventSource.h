#pragma once

#include "keyboard/HIDRawEventSource.h"

#include <map>

namespace velmora {

// A raw HID source driven by tests: counts retains, keeps subscribers, emits what it is given.
class SimHIDRawEventSource final : public HIDRawEventSource {
public:
    void retainMonitoring() override;
    void releaseMonitoring() override;
    QUuid subscribeRawEvents(Subscriber subscriber) override;
    void unsubscribeRawEvents(const QUuid& token) override;

    // Hands the event to every subscriber on the calling thread.
    void emitEvent(const HIDRawEvent& event);

    int retainCount() const { return retainCount_; }
    bool isMonitoring() const { return retainCount_ > 0; }
    int startCount() const { return starts_; }
    int stopCount() const { return stops_; }
    std::size_t subscriberCount() const { return subscribers_.size(); }

private:
    int retainCount_ = 0;
    int starts_ = 0;
    int stops_ = 0;
    std::map<QUuid, Subscriber> subscribers_;
};

} // namespace velmora
