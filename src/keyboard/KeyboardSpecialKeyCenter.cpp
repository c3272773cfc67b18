/*
 * Delivers published key events to the handlers whose filters accept them, after writing the event
 * to the log. The subscription table is read and changed only in blocks run on the serial queue,
 * whereas handlers run after the block has returned, so they can subscribe or unsubscribe without
 * waiting on a queue that waits for them.
 */
#include "keyboard/KeyboardSpecialKeyCenter.h"

#include "core/DiagnosticStores.h"

#include <vector>

namespace velmora {

KeyboardSpecialKeyCenter::KeyboardSpecialKeyCenter(RealtimeEventStore& realtimeLog)
    : realtimeLog_(realtimeLog) {}

KeyboardSpecialKeyCenter& KeyboardSpecialKeyCenter::shared() {
    static KeyboardSpecialKeyCenter center(RealtimeEventStore::shared());
    return center;
}

QUuid KeyboardSpecialKeyCenter::subscribe(std::optional<QString> keyID, std::optional<Phase> phase,
                                          Handler handler) {
    const QUuid token = QUuid::createUuid();
    Subscription subscription{std::move(keyID), phase, std::make_shared<Handler>(std::move(handler))};
    queue_.sync([&] { subscriptions_[token] = std::move(subscription); });
    return token;
}

void KeyboardSpecialKeyCenter::unsubscribe(const QUuid& token) {
    queue_.sync([&] { subscriptions_.erase(token); });
}

void KeyboardSpecialKeyCenter::publish(const KeyboardSpecialKeyEvent& event) {
    realtimeLog_.append({event.timestamp, RealtimeEventCategory::KeyboardSpecial,
                         event.keyID + QStringLiteral(" phase=") + toString(event.phase)});
    // The shared pointers keep a matched handler alive if another one unsubscribes it meanwhile;
    // it still gets this event. Handlers run in the order of their random tokens, not of
    // subscribing.
    std::vector<std::shared_ptr<Handler>> matching;
    queue_.sync([&] {
        for (const auto& [token, subscription] : subscriptions_) {
            if (subscription.keyID && *subscription.keyID != event.keyID) continue;
            if (subscription.phase && *subscription.phase != event.phase) continue;
            matching.push_back(subscription.handler);
        }
    });
    for (const auto& handler : matching)
        (*handler)(event);
}

} // namespace velmora
