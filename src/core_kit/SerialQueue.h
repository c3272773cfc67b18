#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora {

// A named FIFO queue served by one worker thread, like a serial dispatch queue. The thread starts with
// the first work queued: a queue the session never uses costs no thread.
class SerialQueue {
public:
    explicit SerialQueue(QString label);
    ~SerialQueue(); // runs what is queued, then joins
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    const QString& label() const { return label_; }
    void async(std::function<void()> work);
    // Runs `work` on the queue and waits for it; runs inline when called from the queue itself.
    void sync(const std::function<void()>& work);
    // Blocks until everything queued before this call has run.
    void waitUntilIdle();
    bool isCurrent() const;

private:
    void startWorker();
    void run();

    QString label_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> work_;
    bool busy_ = false;
    bool stopping_ = false;
    std::once_flag started_;
    std::atomic<std::thread::id> workerID_{};
    std::thread thread_;
};

} // namespace velmora
