#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace velmora {

// Cancellation of one run, shared by copy: the owner cancels; awaiting code checks the flag and
// registers handlers that abort what is in flight (a network reply, a wait). Main thread only.
class QyroCancellation {
public:
    using HandlerId = std::uint64_t;

    QyroCancellation() : state_(std::make_shared<State>()) {}

    void cancel() const;
    bool isCancelled() const { return state_->cancelled; }
    // Runs at once when already cancelled (and then returns 0).
    HandlerId onCancel(std::function<void()> handler) const;
    void removeHandler(HandlerId id) const { state_->handlers.erase(id); }

private:
    struct State {
        bool cancelled = false;
        std::map<HandlerId, std::function<void()>> handlers;
        HandlerId next = 1;
    };
    std::shared_ptr<State> state_;
};

// Removes its handler when the scope ends.
class QyroCancelHandler {
public:
    QyroCancelHandler(const QyroCancellation& cancellation, std::function<void()> handler)
        : cancellation_(cancellation), id_(cancellation.onCancel(std::move(handler))) {}
    ~QyroCancelHandler() { cancellation_.removeHandler(id_); }
    QyroCancelHandler(const QyroCancelHandler&) = delete;
    QyroCancelHandler& operator=(const QyroCancelHandler&) = delete;

private:
    QyroCancellation cancellation_;
    QyroCancellation::HandlerId id_;
};

} // namespace velmora
