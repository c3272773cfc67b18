#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace velmora {

// One button transition of a grabbed mouse, as its reader thread read it.
struct EvdevRawButton {
    std::string devnode;
    std::int16_t button = 0; // monitor numbering
    bool down = false;
    double timestamp = 0; // monotonic seconds
    double x = 0, y = 0;  // the pointer then, in the taps' pointer units
    // A press's modifier flags where the session shows them (an X11 server reads the keyboards).
    std::optional<std::uint64_t> flags;
};

// Carries button transitions from the button tap's reader to the main thread, where the HID input
// queues of the evdev HID manager subscribe by event node. The reader publishes a press before it
// asks the main thread about it, and posts run in order, so a queue (the raw press hint) sees the
// press before the monitor's question does.
class EvdevButtonRelay {
public:
    using Listener = std::function<void(const EvdevRawButton&)>;
    using Subscription = std::uint64_t;

    static EvdevButtonRelay& shared();

    // Listeners run on the main thread; an unsubscribed listener is never called again.
    Subscription subscribe(const std::string& devnode, Listener listener);
    // Every node's transitions.
    Subscription subscribeEveryNode(Listener listener);
    void unsubscribe(Subscription subscription);
    // Any thread; nothing is posted while nobody listens to the node.
    void publish(const EvdevRawButton& button);

private:
    struct Entry {
        std::string devnode; // empty: every node
        std::shared_ptr<Listener> listener;
    };
    void dispatch(const EvdevRawButton& button);
    static bool listens(const Entry& entry, const EvdevRawButton& button) {
        return entry.devnode.empty() || entry.devnode == button.devnode;
    }

    std::mutex mutex_;
    std::map<Subscription, Entry> entries_;
    Subscription next_ = 1;
};

} // namespace velmora
