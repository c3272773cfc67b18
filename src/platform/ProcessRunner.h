#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace velmora {

struct ProcessRequest {
    QString program;                    // absolute path of the executable
    QStringList arguments;              // passed as they are: no shell, no quoting
    bool captureStandardOutput = false; // otherwise the child shares the program's output
};

struct ProcessResult {
    enum class Status { exited, crashed, failedToStart };
    Status status = Status::exited;
    int exitCode = 0;          // exit status, or the signal for a crash
    QString errorDescription;  // why it failed to start
    QByteArray standardOutput; // when captured
};

using ProcessId = std::uint64_t;

// Child processes started without a shell, completed asynchronously on the starting thread.
class ProcessRunner {
public:
    using Completion = std::function<void(const ProcessResult&)>;

    virtual ~ProcessRunner() = default;
    // `done` runs once on the calling thread, never inside start(), unless terminate() came first.
    virtual ProcessId start(const ProcessRequest& request, Completion done) = 0;
    // Kills a running process; its completion is not called. Unknown ids are ignored.
    virtual void terminate(ProcessId id) = 0;
};

} // namespace velmora
