#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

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
    // Queues `work`; what it returns (or throws) comes in the future.
    template <typename Work> auto submit(Work work) -> std::future<std::invoke_result_t<Work>> {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto result = task->get_future();
        async([task] { (*task)(); });
        return result;
    }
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

// What the start hands off while the application object connects to the display (the X connections,
// the store's driver, the mouse database): one thread, one stack and one heap arena for all of it, in
// the order asked. The first call comes from the main thread before the application object exists.
SerialQueue& startQueue();

} // namespace velmora
