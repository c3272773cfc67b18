#pragma once

#include "keyboard/KeyboardSpecialKeyBackend.h"

#include <memory>

namespace velmora {

class KeyboardSpecialKeyCenter;

// Binds a special-key backend to the centre while the program may read input devices
// (started with Input Monitoring granted). Main thread.
class KeyboardSpecialKeyRuntime {
public:
    KeyboardSpecialKeyRuntime(std::unique_ptr<KeyboardSpecialKeyBackend> backend,
                              std::shared_ptr<KeyboardSpecialKeyCenter> center);
    ~KeyboardSpecialKeyRuntime();
    // Its backend reads the shared raw HID source as it is when first used.
    static KeyboardSpecialKeyRuntime& shared();

    void start();
    void stop();
    bool isStarted() const { return started_; }
    KeyboardSpecialKeyBackend& backend() { return *backend_; }

private:
    std::unique_ptr<KeyboardSpecialKeyBackend> backend_;
    std::shared_ptr<KeyboardSpecialKeyCenter> center_;
    bool started_ = false;
};

} // namespace velmora
