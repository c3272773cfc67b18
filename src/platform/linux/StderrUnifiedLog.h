#pragma once

#include "platform/UnifiedLog.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace velmora {

// journald keeps a service's stderr, so one line per entry there serves as the system log.
// Debug lines are written only when VELMORA_DEBUG_LOG=1.
// A writer thread of its own does the writing: a reader that stops reading (a paused terminal, a
// launcher that never reads its pipe) must not stop the thread that logs, which may be the one that
// handles the mouse. Lines that do not fit in the queue meanwhile are dropped whole and counted; the
// count is written once the reader takes lines again.
class StderrUnifiedLog final : public UnifiedLog {
public:
    static constexpr std::size_t defaultQueueBytes = 256 * 1024;

    // On the process's stderr.
    StderrUnifiedLog();
    // On a writer of its own for `fd`; `queueBytes`: the memory the lines waiting to be written may take.
    explicit StderrUnifiedLog(int fd, std::size_t queueBytes = defaultQueueBytes);
    // Waits at most the bound for what is queued to be written.
    ~StderrUnifiedLog() override;
    StderrUnifiedLog(const StderrUnifiedLog&) = delete;
    StderrUnifiedLog& operator=(const StderrUnifiedLog&) = delete;

    bool isEnabled(UnifiedLogType type) const override;
    void write(UnifiedLogType type, const QString& subsystem, const QString& category,
               const QString& message) override;
    // Waits until every line queued so far was written (or dropped); whether that came within the bound.
    bool flush(std::chrono::milliseconds bound);
    // Qt's own messages (which its default handler writes to stderr from the thread that says them) go
    // through the queue of the process's stderr too. Before any other message handler is installed: one
    // installed later hands the messages on to it.
    static void routeQtMessages();

    static constexpr std::chrono::milliseconds endBound{2000};

    struct Shared;

private:
    bool debugEnabled_;
    std::shared_ptr<Shared> shared_;
    bool ownsWriter_;
};

} // namespace velmora
