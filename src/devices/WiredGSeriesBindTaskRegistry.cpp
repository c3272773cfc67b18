/*
 * Tracks at most one pending bind task per device and holds the pure decisions used around it:
 * whether a bind has to start, and which HID++ path belongs to a USB device. Entries come and go
 * with their tasks, while the generation counters stay, so a late task can be told from the
 * current one.
 */
#include "devices/WiredGSeriesBindTaskRegistry.h"

#include <algorithm>

namespace velmora {

std::optional<std::uint64_t>
WiredGSeriesBindTaskRegistry::transportRegistryID(const QString& deviceID) const {
    const auto it = entries_.find(deviceID);
    if (it == entries_.end()) return std::nullopt;
    return it->second.transportRegistryID;
}

std::uint64_t WiredGSeriesBindTaskRegistry::start(const QString& deviceID, std::uint64_t transportRegistryID,
                                                  Cancel cancel) {
    // Counters are not erased with the entries, so a device's numbers keep rising across cancelled
    // and finished tasks.
    const std::uint64_t generation = ++generationByDeviceID_[deviceID];
    if (auto it = entries_.find(deviceID); it != entries_.end()) {
        // The callback is moved out and the entry erased before it is called, so a callback that
        // comes back into the registry does not find the task being cancelled.
        Cancel previous = std::move(it->second.cancel);
        entries_.erase(it);
        if (previous) previous();
    }
    entries_[deviceID] = Entry{generation, transportRegistryID, std::move(cancel)};
    return generation;
}

void WiredGSeriesBindTaskRegistry::insert(const QString& deviceID, std::uint64_t generation,
                                          std::uint64_t transportRegistryID, Cancel task) {
    cancel(deviceID);
    entries_[deviceID] = Entry{generation, transportRegistryID, std::move(task)};
    // The counter does not go backwards: inserting generation 3 when it stands at 5 leaves 5, and
    // the next start returns 6.
    generationByDeviceID_[deviceID] = std::max(generationByDeviceID_[deviceID], generation);
}

void WiredGSeriesBindTaskRegistry::cancel(const QString& deviceID) {
    const auto it = entries_.find(deviceID);
    if (it == entries_.end()) return;
    Cancel cancelTask = std::move(it->second.cancel);
    entries_.erase(it);
    if (cancelTask) cancelTask();
}

bool WiredGSeriesBindTaskRegistry::finish(const QString& deviceID, std::uint64_t generation) {
    const auto it = entries_.find(deviceID);
    // A task that was replaced gets false and leaves its successor's entry in place.
    if (it == entries_.end() || it->second.generation != generation) return false;
    entries_.erase(it);
    return true;
}

std::uint64_t WiredGSeriesBindTaskRegistry::generation(const QString& deviceID) const {
    const auto it = generationByDeviceID_.find(deviceID);
    // 0 means no task was ever started or inserted with a higher number, as start hands out
    // numbers from 1.
    return it == generationByDeviceID_.end() ? 0 : it->second;
}

WiredBindDecision wiredBindDecision(std::optional<std::uint64_t> bound, std::optional<std::uint64_t> pending,
                                    std::uint64_t current) {
    // Without a current USB id there is nothing to compare, so an existing binding or pending task
    // is kept rather than reported as changed.
    if (current == 0) {
        if (bound) return WiredBindDecision::alreadyBound;
        return pending ? WiredBindDecision::bindPending : WiredBindDecision::startBind;
    }
    // A binding outranks a pending task: bound to 7 with 9 current is transportChanged, whatever
    // is pending.
    if (bound)
        return *bound == current ? WiredBindDecision::alreadyBound : WiredBindDecision::transportChanged;
    if (pending)
        return *pending == current ? WiredBindDecision::bindPending : WiredBindDecision::transportChanged;
    return WiredBindDecision::startBind;
}

WiredPathSearch uniqueWiredHIDPPPath(const std::vector<LogitechHIDPPPathCandidate>& candidates,
                                     std::uint64_t transportRegistryID) {
    using Kind = WiredPathSearch::Kind;
    if (transportRegistryID == 0) return {Kind::ambiguous, {}};
    std::vector<LogitechHIDPPPathCandidate> same;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(same),
                 [&](const auto& c) { return c.transportRegistryID == transportRegistryID; });
    const bool anyMouse =
        std::any_of(same.begin(), same.end(), [](const auto& c) { return c.primaryUsage == 2; });
    // Other usages are dropped only if a mouse one exists. Usages 6 and 2 on one device leave a
    // single path, found; two paths of usage 2 stay ambiguous; a lone path of usage 6 is still
    // found.
    if (anyMouse) std::erase_if(same, [](const auto& c) { return c.primaryUsage != 2; });
    if (same.empty()) return {Kind::noneFound, {}};
    if (same.size() > 1) return {Kind::ambiguous, {}};
    return {Kind::found, same.front().path};
}

std::optional<QString> preferredWiredPath(const std::vector<LogitechHIDPPPathCandidate>& candidates,
                                          std::uint64_t transportRegistryID) {
    const WiredPathSearch search = uniqueWiredHIDPPPath(candidates, transportRegistryID);
    if (search.kind != WiredPathSearch::Kind::found) return std::nullopt;
    return search.path;
}

} // namespace velmora
