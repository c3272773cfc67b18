/*
 * Passes consumer-page HID values on as special-key events while started. start() and stop() pair
 * one retain with one release, and repeated calls do nothing, so the source's count stays
 * balanced.
 */
#include "keyboard/KeyboardSpecialKeyBackend.h"

#include "keyboard/LogiConsumerKeyCatalog.h"

namespace velmora {

namespace {
constexpr std::uint32_t consumerUsagePage = 0x0C;
}

LogiKeyboardSpecialKeyBackend::LogiKeyboardSpecialKeyBackend(HIDRawEventSource& source)
    : source_(source), self_(std::make_shared<LogiKeyboardSpecialKeyBackend*>(this)) {}

LogiKeyboardSpecialKeyBackend::~LogiKeyboardSpecialKeyBackend() {
    stop();
    *self_ = nullptr;
}

void LogiKeyboardSpecialKeyBackend::start() {
    if (started_) return;
    started_ = true;
    // Needed besides the subscription, which doesn't start monitoring by itself.
    source_.retainMonitoring();
    // The callback holds only a weak pointer, so a subscription that outlives the backend doesn't
    // keep the shared pointer alive.
    std::weak_ptr<LogiKeyboardSpecialKeyBackend*> weak = self_;
    subscriptionToken_ = source_.subscribeRawEvents([weak](const HIDRawEvent& event) {
        if (auto self = weak.lock(); self && *self) (*self)->handleRawEvent(event);
    });
}

void LogiKeyboardSpecialKeyBackend::stop() {
    if (!started_) return;
    started_ = false;
    if (subscriptionToken_) {
        source_.unsubscribeRawEvents(*subscriptionToken_);
        subscriptionToken_.reset();
    }
    source_.releaseMonitoring();
}

void LogiKeyboardSpecialKeyBackend::handleRawEvent(const HIDRawEvent& event) {
    if (event.usagePage != consumerUsagePage || (event.value != 0 && event.value != 1)) return;
    // The catalogue is keyed by 16 bits, so the upper half of the usage is cut off: 0x100CD is
    // looked up as 0x00CD.
    const auto* entry =
        LogiConsumerKeyCatalog::entryForUsage(static_cast<std::uint16_t>(event.usage & 0xFFFF));
    if (!entry || !onEvent) return;
    const auto phase =
        event.value == 1 ? KeyboardSpecialKeyEvent::Phase::Down : KeyboardSpecialKeyEvent::Phase::Up;
    onEvent(KeyboardSpecialKeyEvent{entry->keyID, phase, event.timestamp});
}

} // namespace velmora
