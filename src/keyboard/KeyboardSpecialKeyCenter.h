#pragma once

#include "core_kit/SerialQueue.h"
#include "keyboard/KeyboardSpecialKeyEvent.h"

#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velmora {

class RealtimeEventStore;

// Publish/subscribe of special-key events, filtered by key id and phase. Every published event is
// also written to the realtime event log. Handlers run on the publishing thread (the main thread).
class KeyboardSpecialKeyCenter {
public:
    using Handler = std::function<void(const KeyboardSpecialKeyEvent&)>;
    using Phase = KeyboardSpecialKeyEvent::Phase;

    explicit KeyboardSpecialKeyCenter(RealtimeEventStore& realtimeLog);
    static KeyboardSpecialKeyCenter& shared();

    // Empty filters match everything. In place when the call returns; not from a handler's own queue.
    QUuid subscribe(std::optional<QString> keyID, std::optional<Phase> phase, Handler handler);
    void unsubscribe(const QUuid& token);
    // Handlers may subscribe and unsubscribe while they run.
    void publish(const KeyboardSpecialKeyEvent& event);

private:
    struct Subscription {
        std::optional<QString> keyID;
        std::optional<Phase> phase;
        std::shared_ptr<Handler> handler;
    };

    RealtimeEventStore& realtimeLog_;
    SerialQueue queue_{QStringLiteral("com.harbex.Velmora.KeyboardSpecialKeyCenter")};
    std::map<QUuid, Subscription> subscriptions_; // touched only on queue_
};

} // namespace velmora
