/*
 * Hands out process ids from a counter and holds each completion until finish calls it or
 * terminate discards it.
 */
#include "platform/sim/SimProcessRunner.h"

#include "core_kit/MainThread.h"

namespace velmora {

ProcessId SimProcessRunner::start(const ProcessRequest& request, Completion done) {
    const ProcessId id = next_++;
    requests.push_back(request);
    pending_.emplace(id, std::move(done));
    // The posted call goes through finish, so a run terminated before that turn gets no
    // completion.
    if (automatic_) postToMain([this, id, result = *automatic_] { finish(id, result); });
    return id;
}

void SimProcessRunner::terminate(ProcessId id) {
    if (pending_.erase(id) > 0) terminated.push_back(id);
}

bool SimProcessRunner::finish(ProcessId id, const ProcessResult& result) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return false;
    // Moved out and erased before the call, so the callback may itself start or terminate runs.
    auto done = std::move(it->second);
    pending_.erase(it);
    done(result);
    return true;
}

std::vector<ProcessId> SimProcessRunner::pending() const {
    std::vector<ProcessId> ids;
    for (const auto& [id, done] : pending_)
        ids.push_back(id);
    return ids;
}

} // namespace velmora
