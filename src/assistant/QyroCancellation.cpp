/*
 * Runs the registered abort handlers at the first cancel, through state shared by all copies.
 */
#include "assistant/QyroCancellation.h"

namespace velmora {

void QyroCancellation::cancel() const {
    if (state_->cancelled) return;
    state_->cancelled = true;
    // The map is emptied before the loop, so a handler that calls removeHandler does not edit the
    // container being iterated.
    auto handlers = std::move(state_->handlers);
    state_->handlers.clear();
    for (auto& [id, handler] : handlers)
        handler();
}

QyroCancellation::HandlerId QyroCancellation::onCancel(std::function<void()> handler) const {
    if (state_->cancelled) {
        handler();
        return 0;
    }
    const HandlerId id = state_->next++;
    state_->handlers.emplace(id, std::move(handler));
    return id;
}

} // namespace velmora
