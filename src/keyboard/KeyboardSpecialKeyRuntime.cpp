#include "keyboard/KeyboardSpecialKeyRuntime.h"

#include "core_kit/MainThread.h"
#include "keyboard/KeyboardSpecialKeyCenter.h"

namespace velmora {

KeyboardSpecialKeyRuntime::KeyboardSpecialKeyRuntime(std::unique_ptr<KeyboardSpecialKeyBackend> backend,
                                                     std::shared_ptr<KeyboardSpecialKeyCenter> center)
    : backend_(std::move(backend)), center_(std::move(center)) {}

KeyboardSpecialKeyRuntime::~KeyboardSpecialKeyRuntime() {
    stop();
}

KeyboardSpecialKeyRuntime& KeyboardSpecialKeyRuntime::shared() {
    // The shared centre lives for the process; the pointer doesn't own it.
    static KeyboardSpecialKeyRuntime runtime(
        std::make_unique<LogiKeyboardSpecialKeyBackend>(HIDRawEventSource::shared()),
        std::shared_ptr<KeyboardSpecialKeyCenter>(&KeyboardSpecialKeyCenter::shared(), [](auto*) {}));
    return runtime;
}

void KeyboardSpecialKeyRuntime::start() {
    assertMainThread();
    if (started_) return;
    started_ = true;
    std::weak_ptr<KeyboardSpecialKeyCenter> weakCenter = center_;
    backend_->onEvent = [weakCenter](const KeyboardSpecialKeyEvent& event) {
        if (auto center = weakCenter.lock()) center->publish(event);
    };
    backend_->start();
}

void KeyboardSpecialKeyRuntime::stop() {
    if (!started_) return;
    started_ = false;
    // Cleared before the backend unsubscribes, so an event already on its way publishes nothing.
    backend_->onEvent = nullptr;
    backend_->stop();
}

} // namespace velmora
