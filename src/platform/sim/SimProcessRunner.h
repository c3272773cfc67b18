#pragma once

#include "platform/ProcessRunner.h"

#include <map>
#include <optional>
#include <vector>

namespace velmora {

// Records every start; each run stays pending until the test finishes it (or a scripted result
// finishes it on the next turn of the event loop).
class SimProcessRunner final : public ProcessRunner {
public:
    ProcessId start(const ProcessRequest& request, Completion done) override;
    void terminate(ProcessId id) override;

    // Finishes every later start with this result, posted to the event loop.
    void setAutomaticResult(std::optional<ProcessResult> result) { automatic_ = std::move(result); }
    // Finishes a pending run now; false when it is not pending.
    bool finish(ProcessId id, const ProcessResult& result);

    std::vector<ProcessRequest> requests;
    std::vector<ProcessId> terminated;
    std::vector<ProcessId> pending() const;
    ProcessId lastId() const { return next_ - 1; }

private:
    std::map<ProcessId, Completion> pending_;
    std::optional<ProcessResult> automatic_;
    ProcessId next_ = 1;
};

} // namespace velmora
