#pragma once

#include "platform/ProcessRunner.h"

#include <QPointer>
#include <QProcess>

#include <map>

namespace velmora {

// Child processes through QProcess with an argument list; completions arrive on the owning thread.
class QtProcessRunner final : public ProcessRunner {
public:
    ~QtProcessRunner() override;
    ProcessId start(const ProcessRequest& request, Completion done) override;
    void terminate(ProcessId id) override;

private:
    void complete(ProcessId id, const ProcessResult& result);

    struct Run {
        QPointer<QProcess> process;
        Completion done;
    };
    std::map<ProcessId, Run> runs_;
    ProcessId next_ = 1;
};

} // namespace velmora
