#pragma once

#include "keyboard/HIDRawEventSource.h"
#include "keyboard/KeyboardSpecialKeyEvent.h"

#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

// Where special-key events come from. Main thread.
class KeyboardSpecialKeyBackend {
public:
    using EventHandler = std::function<void(const KeyboardSpecialKeyEvent&)>;

    virtual ~KeyboardSpecialKeyBackend() = default;
    EventHandler onEvent;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// Never emits.
class NoopKeyboardSpecialKeyBackend final : public KeyboardSpecialKeyBackend {
public:
    void start() override {}
    void stop() override {}
};

// Turns consumer-page reports of the raw HID monitor into events of the catalogue's keys.
class LogiKeyboardSpecialKeyBackend final : public KeyboardSpecialKeyBackend {
public:
    explicit LogiKeyboardSpecialKeyBackend(HIDRawEventSource& source);
    ~LogiKeyboardSpecialKeyBackend() override;

    void start() override;
    void stop() override;
    bool isStarted() const { return started_; }

    // Consumer page, value 0 (up) or 1 (down), a known usage; everything else is dropped.
    void handleRawEvent(const HIDRawEvent& event);

private:
    HIDRawEventSource& source_;
    std::optional<QUuid> subscriptionToken_;
    bool started_ = false;
    // Lets a late raw callback see that this backend is gone.
    std::shared_ptr<LogiKeyboardSpecialKeyBackend*> self_;
};

} // namespace velmora
