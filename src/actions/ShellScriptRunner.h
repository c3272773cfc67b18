#pragma once

#include "platform/ScriptRunner.h"

namespace velmora {

// Runs shell text with /bin/sh -c, the text as one argument (nothing of it is interpolated by us).
// Blocking: call it off the main thread. Exit status 0 completes with the standard output; any other
// ends as failed with the standard error (or the status); cancellation kills the shell.
class ShellScriptRunner final : public ScriptRunner {
public:
    ScriptRunResult run(const QString& source, const CancellationToken& cancel) override;
};

} // namespace velmora
