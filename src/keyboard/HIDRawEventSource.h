#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>

namespace velmora {

// One input value of a HID device as the raw HID monitor reports it.
struct HIDRawEvent {
    QDateTime timestamp;
    QString deviceName;
    std::uint32_t usagePage = 0;
    std::uint32_t usage = 0;
    std::int64_t value = 0;
};

// The raw HID monitor in the role special keys need: a retain count that keeps it running and
// subscribers that get every value on the main thread. The raw HID monitor implements it.
class HIDRawEventSource {
public:
    using Subscriber = std::function<void(const HIDRawEvent&)>;

    virtual ~HIDRawEventSource() = default;
    // The first retain starts monitoring, the last release stops it; a release at 0 does nothing.
    virtual void retainMonitoring() = 0;
    virtual void releaseMonitoring() = 0;
    // Subscribing doesn't start monitoring; unknown tokens are ignored.
    virtual QUuid subscribeRawEvents(Subscriber subscriber) = 0;
    virtual void unsubscribeRawEvents(const QUuid& token) = 0;

    // The program's raw HID monitor; until one is installed, a source that never reports anything.
    static HIDRawEventSource& shared();
    static void installShared(HIDRawEventSource* source);
};

} // namespace velmora
