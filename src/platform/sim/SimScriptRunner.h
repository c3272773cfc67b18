#pragma once

#include "platform/ScriptRunner.h"

#include <QStringList>

#include <condition_variable>
#include <mutex>

namespace velmora {

// Answers every script with a scripted result and records the sources it was given. In holding
// mode a run waits until release() or until its cancellation fires.
class SimScriptRunner final : public ScriptRunner {
public:
    ScriptRunResult run(const QString& source, const CancellationToken& cancel) override;

    void setResult(ScriptRunResult result);
    void setHolding(bool holding);
    void release();

    QStringList sources() const;
    int cancelledRuns() const;
    // Blocks until `count` runs have started (runs happen on worker threads).
    void waitForRuns(int count) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    ScriptRunResult result_;
    QStringList sources_;
    bool holding_ = false;
    int cancelled_ = 0;
};

} // namespace velmora
