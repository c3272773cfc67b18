#pragma once

#include "core_kit/Cancellation.h"

#include <QString>

#include <optional>

namespace velmora {

struct ScriptRunResult {
    enum class Status {
        completed,   // ran; resultText holds its result when it has a text value
        noScript,    // the source yields no script object; nothing ran
        failed,      // compile or run-time error; errorMessage absent when the system gave none
        unsupported, // this platform runs no AppleScript
    };
    Status status = Status::completed;
    std::optional<QString> resultText;
    std::optional<QString> errorMessage;
};

// Compiles and runs AppleScript source. Blocking: call it off the main thread. Implementations stop
// early when `cancel` fires, where the system allows.
class ScriptRunner {
public:
    virtual ~ScriptRunner() = default;
    virtual ScriptRunResult run(const QString& source, const CancellationToken& cancel) = 0;
};

} // namespace velmora
