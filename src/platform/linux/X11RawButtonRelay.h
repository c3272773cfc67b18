#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace velmora {

// One raw button transition of an XInput2 slave device, as the button tap's thread read it.
struct X11RawButton {
    int deviceId = 0; // the XI id of the device that produced it
    unsigned xButton = 0;
    bool down = false;
    double timestamp = 0; // monotonic seconds, when it happened (the server's time)
};

// Carries raw button transitions from the button tap's thread to the main thread, where HID input
// queues subscribe by device. The tap publishes a press before it asks the main thread about it, and
// posts run in order, so a queue sees the press before the monitor's question does. Only one tap
// publishes at a time (the first to publish until it lets go), so two taps never double a value.
class X11RawButtonRelay {
public:
    using Listener = std::function<void(const X11RawButton&)>;
    using Subscription = std::uint64_t;

    static X11RawButtonRelay& shared();

    // Listeners run on the main thread; an unsubscribed listener is never called again.
    Subscription subscribe(int deviceId, Listener listener);
    void unsubscribe(Subscription subscription);

    // Any thread. False when another publisher holds the relay or nobody listens to the device.
    bool publish(const void* publisher, const X11RawButton& button);
    void releasePublisher(const void* publisher);

private:
    struct Entry {
        int deviceId;
        std::shared_ptr<Listener> listener;
    };
    void dispatch(const X11RawButton& button);

    std::mutex mutex_;
    std::map<Subscription, Entry> entries_;
    Subscription next_ = 1;
    const void* publisher_ = nullptr;
};

} // namespace velmora
