#include "platform/linux/StderrUnifiedLog.h"

#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <unistd.h>

namespace velmora {

struct StderrUnifiedLog::Shared {
    int fd;
    std::size_t capacity;
    std::mutex mutex;
    std::condition_variable wake;     // lines queued, or the end
    std::condition_variable progress; // lines written
    std::deque<QByteArray> lines;
    std::size_t queuedBytes = 0;
    std::size_t dropped = 0;
    QByteArray droppedPrefix; // "<3>subsystem" of the last line dropped
    bool writing = false;
    bool ending = false;
    bool writerDone = false;
};

namespace {

// The whole line or nothing more of it (a reader that went away); retries what a signal cut short.
void writeWhole(int fd, const QByteArray& line) {
    const char* data = line.constData();
    std::size_t left = std::size_t(line.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        left -= std::size_t(n);
    }
}

void runWriter(const std::shared_ptr<StderrUnifiedLog::Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->ending || !shared->lines.empty() || shared->dropped; });
        if (shared->lines.empty() && !shared->dropped) break; // ending, nothing left
        std::deque<QByteArray> batch;
        batch.swap(shared->lines);
        // Counted until written: a batch held up by the reader is still memory.
        const std::size_t batchBytes = shared->queuedBytes;
        const std::size_t dropped = std::exchange(shared->dropped, 0);
        const QByteArray prefix = shared->droppedPrefix;
        shared->writing = true;
        lock.unlock();
        for (const QByteArray& line : batch)
            writeWhole(shared->fd, line);
        if (dropped)
            writeWhole(shared->fd, prefix + "[log] " + QByteArray::number(qulonglong(dropped)) +
                                       " log lines were dropped: the log's reader did not take them\n");
        lock.lock();
        shared->queuedBytes -= batchBytes;
        shared->writing = false;
        shared->progress.notify_all();
    }
    shared->writerDone = true;
    shared->progress.notify_all();
}

// A line that does not fit in the queue is counted as dropped.
void enqueue(StderrUnifiedLog::Shared& shared, QByteArray line, const QByteArray& droppedPrefix) {
    // What a queued line costs beyond its text: its array's header and the queue's slot.
    constexpr std::size_t lineOverhead = 64;
    const std::size_t cost = std::size_t(line.size()) + lineOverhead;
    std::lock_guard lock(shared.mutex);
    if (shared.queuedBytes + cost > shared.capacity) {
        ++shared.dropped;
        shared.droppedPrefix = droppedPrefix;
        return;
    }
    shared.queuedBytes += cost;
    shared.lines.push_back(std::move(line));
    shared.wake.notify_one();
}

bool waitUntilWritten(StderrUnifiedLog::Shared& shared, std::chrono::milliseconds bound) {
    std::unique_lock lock(shared.mutex);
    return shared.progress.wait_for(lock, bound, [&] {
        return shared.writerDone || (shared.lines.empty() && !shared.dropped && !shared.writing);
    });
}

std::shared_ptr<StderrUnifiedLog::Shared> startWriter(int fd, std::size_t capacity) {
    auto shared = std::make_shared<StderrUnifiedLog::Shared>();
    shared->fd = fd;
    shared->capacity = capacity;
    // Detached: a writer stuck on a reader that never reads must not hold up the program's end.
    std::thread([shared] { runWriter(shared); }).detach();
    return shared;
}

// The process's stderr, shared by the program's log and Qt's messages; never destroyed, as messages may
// come during the process's end.
const std::shared_ptr<StderrUnifiedLog::Shared>& processStderr() {
    static const auto* shared =
        new std::shared_ptr<StderrUnifiedLog::Shared>(startWriter(2, StderrUnifiedLog::defaultQueueBytes));
    return *shared;
}

void routeQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
    StderrUnifiedLog::Shared& shared = *processStderr();
    if (type == QtFatalMsg) {
        // The process ends after this: written here, after what was queued before it.
        waitUntilWritten(shared, StderrUnifiedLog::endBound);
        writeWhole(shared.fd, line);
        return;
    }
    enqueue(shared, line, QByteArrayLiteral("<3>qt"));
}

} // namespace

StderrUnifiedLog::StderrUnifiedLog()
    : debugEnabled_(qEnvironmentVariableIntValue("VELMORA_DEBUG_LOG") == 1), shared_(processStderr()),
      ownsWriter_(false) {}

StderrUnifiedLog::StderrUnifiedLog(int fd, std::size_t queueBytes)
    : debugEnabled_(qEnvironmentVariableIntValue("VELMORA_DEBUG_LOG") == 1),
      shared_(startWriter(fd, queueBytes)), ownsWriter_(true) {}

StderrUnifiedLog::~StderrUnifiedLog() {
    flush(endBound);
    if (!ownsWriter_) return; // Qt's messages still go through it
    std::lock_guard lock(shared_->mutex);
    shared_->ending = true;
    shared_->wake.notify_all();
}

bool StderrUnifiedLog::isEnabled(UnifiedLogType type) const {
    return type != UnifiedLogType::Debug || debugEnabled_;
}

void StderrUnifiedLog::write(UnifiedLogType type, const QString& subsystem, const QString& category,
                             const QString& message) {
    // "<N>" is the syslog priority prefix that journald reads from stderr lines.
    const char* priority = type == UnifiedLogType::Error  ? "<3>"
                           : type == UnifiedLogType::Info ? "<6>"
                                                          : "<7>";
    QByteArray line =
        QStringLiteral("%1%2[%3] %4\n").arg(QLatin1String(priority), subsystem, category, message).toUtf8();
    enqueue(*shared_, std::move(line), "<3>" + subsystem.toUtf8());
}

bool StderrUnifiedLog::flush(std::chrono::milliseconds bound) {
    return waitUntilWritten(*shared_, bound);
}

void StderrUnifiedLog::routeQtMessages() {
    qInstallMessageHandler(routeQtMessage);
    // What is said as the process ends (after the platform's log went) is written too, within the bound.
    std::atexit([] { waitUntilWritten(*processStderr(), endBound); });
}

} // namespace velmora
