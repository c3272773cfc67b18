/*
 * Withdraws probes and decides whether a finished one may still deliver. A probe is current while
 * the generation stored for its key equals its own, so erasing or replacing that entry silences
 * its result even if the operation runs on.
 */
#include "devices/ProbeSessionCoordinator.h"

namespace velmora {

bool ProbeSessionCoordinator::State::deliverable(const ProbeSessionKey& key, const QUuid& generation) {
    auto current = generations.find(key);
    if (current == generations.end() || current->second != generation) return false;
    // Removing the entry also makes a second delivery of the same generation fail.
    generations.erase(current);
    tasks.erase(key);
    return true;
}

void ProbeSessionCoordinator::cancel(const QString& deviceID) {
    assertMainThread();
    for (auto it = state_->tasks.begin(); it != state_->tasks.end();) {
        if (it->first.deviceID != deviceID) {
            ++it;
            continue;
        }
        // Done first, while the iterator still holds the key.
        state_->generations.erase(it->first);
        it->second.cancel();
        it = state_->tasks.erase(it);
    }
}

void ProbeSessionCoordinator::cancelAll() {
    state_->generations.clear();
    for (auto& [key, cancellation] : state_->tasks)
        cancellation.cancel();
    state_->tasks.clear();
}

} // namespace velmora
