/*
 * Runs child processes and reports each outcome through its completion. start() files a Run under
 * a fresh id; the queued QProcess signals lead to complete(), which removes the entry, disposes of
 * the process and then calls the completion. terminate() and the destructor drop runs without
 * calling theirs.
 */
#include "platform/linux/QtProcessRunner.h"

namespace velmora {

namespace {
void killAndDispose(QProcess* process) {
    // Cut the signals first, so that the kill below is not reported as a crash of the run.
    QObject::disconnect(process, nullptr, nullptr, nullptr);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // Deleting a QProcess that still runs would block until the child ends, so deletion waits for
    // finished.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}
} // namespace

QtProcessRunner::~QtProcessRunner() {
    for (auto& [id, run] : runs_)
        if (run.process) killAndDispose(run.process);
}

ProcessId QtProcessRunner::start(const ProcessRequest& request, Completion done) {
    const ProcessId id = next_++;
    auto* process = new QProcess;
    process->setProgram(request.program);
    process->setArguments(request.arguments);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    process->setProcessChannelMode(request.captureStandardOutput ? QProcess::ForwardedErrorChannel
                                                                 : QProcess::ForwardedChannels);
    // Queued, so a start failure never completes inside start().
    QObject::connect(
        process, &QProcess::finished, process,
        [this, id, process](int exitCode, QProcess::ExitStatus status) {
            ProcessResult result;
            result.status = status == QProcess::NormalExit ? ProcessResult::Status::exited
                                                           : ProcessResult::Status::crashed;
            result.exitCode = exitCode;
            // The output must be read here, before complete() schedules the process for deletion.
            // It is empty when the output was forwarded.
            result.standardOutput = process->readAllStandardOutput();
            complete(id, result);
        },
        Qt::QueuedConnection);
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [this, id, process](QProcess::ProcessError error) {
            // A crash also emits finished, which handles it; only a failed start has no finished
            // signal to follow.
            if (error != QProcess::FailedToStart) return;
            ProcessResult result;
            result.status = ProcessResult::Status::failedToStart;
            result.errorDescription = process->errorString();
            complete(id, result);
        },
        Qt::QueuedConnection);
    runs_.emplace(id, Run{process, std::move(done)});
    process->start();
    return id;
}

void QtProcessRunner::complete(ProcessId id, const ProcessResult& result) {
    auto it = runs_.find(id);
    // A signal already queued when terminate() removed the run finds no entry and is ignored.
    if (it == runs_.end()) return;
    // The run leaves the map before its completion is called, so the completion may itself start
    // or terminate runs.
    Run run = std::move(it->second);
    runs_.erase(it);
    if (run.process) killAndDispose(run.process);
    if (run.done) run.done(result);
}

void QtProcessRunner::terminate(ProcessId id) {
    auto it = runs_.find(id);
    if (it == runs_.end()) return;
    if (it->second.process) killAndDispose(it->second.process);
    runs_.erase(it);
}

} // namespace velmora
