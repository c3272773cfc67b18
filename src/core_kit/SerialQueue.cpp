#include "core_kit/SerialQueue.h"

#include <QThread>

#include <future>

namespace velmora {

SerialQueue::SerialQueue(QString label) : label_(std::move(label)) {}

// The caller waits until the new thread runs. A thread made by a busy one is queued behind it on its
// processor, and waited there for a millisecond or more before the kernel moved it to an idle one;
// the caller's wait leaves it the processor at once.
void SerialQueue::startWorker() {
    std::call_once(started_, [this] {
        thread_ = std::thread([this] { run(); });
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return workerID_.load() != std::thread::id(); });
    });
}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SerialQueue::async(std::function<void()> work) {
    startWorker();
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void SerialQueue::sync(const std::function<void()>& work) {
    if (isCurrent()) {
        work();
        return;
    }
    std::promise<void> done;
    async([&] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

void SerialQueue::waitUntilIdle() {
    if (isCurrent()) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return work_.empty() && !busy_; });
}

bool SerialQueue::isCurrent() const {
    return std::this_thread::get_id() == workerID_.load();
}

void SerialQueue::run() {
    {
        const std::lock_guard lock(mutex_);
        workerID_.store(std::this_thread::get_id()); // before any work, which may ask isCurrent()
    }
    idle_.notify_all();
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            if (work_.empty()) idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            if (work_.empty()) return; // stopping with nothing left
            next = std::move(work_.front());
            work_.pop_front();
            busy_ = true;
        }
        next();
    }
}

SerialQueue& startQueue() {
    // Qt takes the first thread that asks for its thread data as its main thread: the caller asks
    // before the queue's thread makes its first Qt object.
    QThread::currentThread();
    static SerialQueue queue(QStringLiteral("start"));
    return queue;
}

} // namespace velmora
