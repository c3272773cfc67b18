/*
 * Gives the program one shared access point to the HID monitor, with a silent stand-by that
 * accepts every call and reports nothing.
 */
#include "keyboard/HIDRawEventSource.h"

#include <atomic>

namespace velmora {

namespace {

class SilentHIDRawEventSource final : public HIDRawEventSource {
public:
    void retainMonitoring() override {}
    void releaseMonitoring() override {}
    QUuid subscribeRawEvents(Subscriber) override { return QUuid::createUuid(); }
    void unsubscribeRawEvents(const QUuid&) override {}
};

std::atomic<HIDRawEventSource*> installedSource{nullptr};

} // namespace

HIDRawEventSource& HIDRawEventSource::shared() {
    static SilentHIDRawEventSource silent;
    HIDRawEventSource* source = installedSource.load();
    return source ? *source : silent;
}

// The pointer is not owned and must outlive its use; null brings the silent source back.
void HIDRawEventSource::installShared(HIDRawEventSource* source) {
    installedSource.store(source);
}

} // namespace velmora
