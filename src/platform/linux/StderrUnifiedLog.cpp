#include "platform/linux/StderrUnifiedLog.h"

#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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
        shared->queuedBytes = 0;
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
        shared->writing = false;
        shared->progress.notify_all();
    }
    shared->writerDone = true;
    shared->progress.notify_all();
}

// A line that does not fit in the queue is counted as dropped.
void enqueue(StderrUnifiedLog::Shared& shared, QByteArray line, const QByteArray& droppedPrefix) {
    std::lock_guard lock(shared.mutex);
    if (shared.queuedBytes + std::size_t(line.size()) > shared.capacity) {
        ++shared.dropped;
        shared.droppedPrefix = droppedPrefix;
        return;
    }
    shared.queuedBytes += std::size_t(line.size());
    shared.lines.push_back(std::move(line));
    shared.wake.notify_one();
}

bool waitUntilWritten(StderrUnifiedLog::Shared& shared, std::chrono::milliseconds bound) {
    std::unique_lock lock(shared.mutex);
    return shared.progress.wait_for(lock, bound, [&] {
        return shared.writerDone || (shared.lines.empty() && !shared.dropped && !shared.writing);
    });
}

// Where Qt's own messages go once routed; never destroyed, as messages may come during the process's end.
std::shared_ptr<StderrUnifiedLog::Shared>* qtMessageLog = nullptr;
std::mutex qtMessageMutex;

void routeQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
    std::shared_ptr<StderrUnifiedLog::Shared> shared;
    {
        std::lock_guard lock(qtMessageMutex);
        if (qtMessageLog) shared = *qtMessageLog;
    }
    bool ended = !shared;
    if (shared) {
        std::lock_guard lock(shared->mutex);
        ended = shared->ending;
    }
    if (ended || type == QtFatalMsg) {
        // Nothing writes the queue any more, or the process ends after this: written here, after what
        // was queued before it.
        if (shared) waitUntilWritten(*shared, StderrUnifiedLog::endBound);
        writeWhole(2, line);
        return;
    }
    enqueue(*shared, line, QByteArrayLiteral("<3>qt"));
}

} // namespace

StderrUnifiedLog::StderrUnifiedLog(int fd, std::size_t queueBytes)
    : debugEnabled_(qEnvironmentVariableIntValue("VELMORA_DEBUG_LOG") == 1),
      shared_(std::make_shared<Shared>()) {
    shared_->fd = fd;
    shared_->capacity = queueBytes;
    // Detached: a writer stuck on a reader that never reads must not hold up the program's end.
    std::thread([shared = shared_] { runWriter(shared); }).detach();
}

StderrUnifiedLog::~StderrUnifiedLog() {
    flush(endBound);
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
    {
        std::lock_guard lock(qtMessageMutex);
        if (!qtMessageLog) qtMessageLog = new std::shared_ptr<Shared>;
        *qtMessageLog = shared_;
    }
    qInstallMessageHandler(routeQtMessage);
}

} // namespace velmora
