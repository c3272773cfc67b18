/*
 * Keeps the set of held device and button pairs and reports only changes to it. A release through
 * releaseAll() also empties the matching entries, so a button's real up arriving later produces no
 * second output.
 */
#include "mouse_input/VirtualButtonStateEngine.h"

namespace velmora {

std::vector<VirtualButtonOutput> VirtualButtonStateEngine::apply(const RawInputEvent& event) {
    VirtualButtonKey key{event.logicalDeviceID, event.button};
    if (event.kind == RawInputEvent::Kind::buttonDown) {
        // insert() reports false for a pair already held, which drops the repeated down.
        if (!activeButtons_.insert(key).second) return {};
        return {VirtualButtonOutput::down(key.deviceID, key.buttonID)};
    }
    if (activeButtons_.erase(key) == 0) return {};
    return {VirtualButtonOutput::up(key.deviceID, key.buttonID)};
}

std::vector<VirtualButtonOutput> VirtualButtonStateEngine::releaseAll(const QString& deviceID) {
    std::vector<VirtualButtonOutput> outputs;
    for (auto it = activeButtons_.begin(); it != activeButtons_.end();) {
        if (it->deviceID != deviceID) {
            ++it;
            continue;
        }
        outputs.push_back(VirtualButtonOutput::up(it->deviceID, it->buttonID));
        // erase() invalidates the current iterator, so the loop continues from the one it returns.
        it = activeButtons_.erase(it);
    }
    return outputs;
}

std::vector<VirtualButtonOutput> VirtualButtonStateEngine::releaseAll() {
    std::vector<VirtualButtonOutput> outputs;
    for (const auto& key : activeButtons_)
        outputs.push_back(VirtualButtonOutput::up(key.deviceID, key.buttonID));
    activeButtons_.clear();
    return outputs;
}

} // namespace velmora
