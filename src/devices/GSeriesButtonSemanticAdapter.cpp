/*
 * Turns presses of tilt buttons on devices with a registered layout into sideways pans, with one
 * chain of timers per held button. A press emits a pan and arms a timer; each live step emits
 * another and arms the next, until a release, a layout change or a failed pan ends the chain.
 * Layouts are shared by a set of owners and go away with the last one. A generation number ties
 * each timer to the press that started it.
 */
#include "devices/GSeriesButtonSemanticAdapter.h"

namespace velmora {

std::optional<GSeriesHostButtonLayout> gSeriesHostButtonLayout(const MouseProfile& profile) {
    std::vector<GSeriesProfileButton> buttons;
    for (const auto& button : profile.buttons)
        buttons.push_back({button.id, button.slot});
    return GSeriesHostButtonLayout::fromButtons(buttons);
}

GSeriesButtonSemanticAdapter::GSeriesButtonSemanticAdapter(Scheduler& scheduler, EmitPan emitPan,
                                                           double initialDelay, double repeatInterval)
    : scheduler_(scheduler), emitPan_(std::move(emitPan)), initialDelay_(initialDelay),
      repeatInterval_(repeatInterval) {}

GSeriesButtonSemanticAdapter::~GSeriesButtonSemanticAdapter() {
    stopAll();
}

void GSeriesButtonSemanticAdapter::registerLayout(const GSeriesHostButtonLayout& layout,
                                                  const QString& deviceID,
                                                  const std::optional<QString>& ownerID) {
    // Without an owner id the device owns its own layout, so the matching unregister call must
    // leave the owner out too.
    const QString owner = ownerID.value_or(deviceID);
    auto it = layouts_.find(deviceID);
    if (it == layouts_.end()) {
        layouts_[deviceID] = Registration{layout, {owner}};
        if (layoutsChanged_) layoutsChanged_();
        return;
    }
    // Owners form a set: one that registers twice is still removed by a single unregister.
    it->second.ownerIDs.insert(owner);
    if (!(it->second.layout == layout)) {
        // A running chain holds the direction fixed at its press, which the new layout may no
        // longer give that button.
        stopRepeats(deviceID);
        it->second.layout = layout;
        if (layoutsChanged_) layoutsChanged_();
    }
}

void GSeriesButtonSemanticAdapter::unregisterLayout(const QString& deviceID,
                                                    const std::optional<QString>& ownerID) {
    const QString owner = ownerID.value_or(deviceID);
    auto it = layouts_.find(deviceID);
    // An owner that is not registered returns here, before it could stop another owner's repeats.
    if (it == layouts_.end() || it->second.ownerIDs.erase(owner) == 0) return;
    // Repeats end even if other owners keep the layout; a button still held pans again from its
    // next press.
    stopRepeats(deviceID);
    if (!it->second.ownerIDs.empty()) return;
    layouts_.erase(it);
    if (layoutsChanged_) layoutsChanged_();
}

std::set<int> GSeriesButtonSemanticAdapter::claimedButtons() const {
    std::set<int> out;
    for (const auto& [deviceID, registration] : layouts_)
        for (const auto& [button, semantic] : registration.layout.semanticsByButtonID)
            if (semantic != GSeriesHostButtonSemantic::systemButton) out.insert(button);
    return out;
}

void GSeriesButtonSemanticAdapter::stopRepeats(const QString& deviceID) {
    for (auto it = activeRepeats_.begin(); it != activeRepeats_.end();) {
        if (it->first.first != deviceID) {
            ++it;
            continue;
        }
        scheduler_.cancel(it->second.token);
        // erase returns the next entry, so the loop advances by itself only past entries it keeps.
        it = activeRepeats_.erase(it);
    }
}

void GSeriesButtonSemanticAdapter::stopAll() {
    for (const auto& [key, repeat] : activeRepeats_)
        scheduler_.cancel(repeat.token);
    activeRepeats_.clear();
}

std::optional<GSeriesHostButtonSemantic>
GSeriesButtonSemanticAdapter::semantic(int button, const QString& deviceID) const {
    const auto it = layouts_.find(deviceID);
    if (it == layouts_.end()) return std::nullopt;
    const auto found = it->second.layout.semanticsByButtonID.find(button);
    if (found == it->second.layout.semanticsByButtonID.end()) return std::nullopt;
    return found->second;
}

bool GSeriesButtonSemanticAdapter::isSilentButton(int button, const QString& deviceID) const {
    // An unknown device or button gives an empty optional, which compares unequal and so is not
    // silent.
    return semantic(button, deviceID) == GSeriesHostButtonSemantic::silentButton;
}

TimerId GSeriesButtonSemanticAdapter::scheduleStep(const Key& key, std::uint64_t generation,
                                                   GSeriesPanDirection direction, double delay) {
    // The weak pointer expires with the adapter, so a step that still runs later returns without
    // touching it.
    return scheduler_.schedule(delay,
                               [this, alive = std::weak_ptr<bool>(alive_), key, generation, direction] {
                                   if (alive.lock()) repeatStep(key, generation, direction);
                               });
}

bool GSeriesButtonSemanticAdapter::handleButton(int button, const QString& deviceID, bool isDown) {
    const auto meaning = semantic(button, deviceID);
    if (!meaning || *meaning == GSeriesHostButtonSemantic::systemButton ||
        *meaning == GSeriesHostButtonSemantic::silentButton)
        return false;
    const auto direction = *meaning == GSeriesHostButtonSemantic::tiltLeft ? GSeriesPanDirection::left
                                                                           : GSeriesPanDirection::right;
    const Key key{deviceID, button};
    // A release is consumed even when no repeat is left, for example after the first pan failed.
    if (!isDown) {
        if (auto it = activeRepeats_.find(key); it != activeRepeats_.end()) {
            scheduler_.cancel(it->second.token);
            activeRepeats_.erase(it);
        }
        return true;
    }
    if (activeRepeats_.count(key)) return true; // a repeated press without release
    const std::uint64_t generation = nextGeneration_++;
    // The pan goes out before anything is stored: if it fails, the press is consumed but no repeat
    // exists.
    if (!emitPan_ || !emitPan_(deviceID, direction)) return true;
    activeRepeats_[key] = ActiveRepeat{generation, scheduleStep(key, generation, direction, initialDelay_)};
    return true;
}

void GSeriesButtonSemanticAdapter::repeatStep(const Key& key, std::uint64_t generation,
                                              GSeriesPanDirection direction) {
    const auto it = activeRepeats_.find(key);
    // Press, release and press again gives generations 1 and 2; a late timer of the first finds 2
    // stored and stops.
    if (it == activeRepeats_.end() || it->second.generation != generation) return; // a stale timer
    it->second.token = 0;                                                          // this timer has run
    const bool posted = emitPan_(key.first, direction);
    // The pan may have stopped the repeat meanwhile: look it up again.
    const auto still = activeRepeats_.find(key);
    // If the button was released and pressed again during the pan, the new entry has its own
    // timer, which must not be overwritten.
    if (still == activeRepeats_.end() || still->second.generation != generation) return;
    if (!posted) {
        activeRepeats_.erase(still);
        return;
    }
    // Armed only after the pan returned, so the steps of one chain do not overlap.
    still->second.token = scheduleStep(key, generation, direction, repeatInterval_);
}

} // namespace velmora
