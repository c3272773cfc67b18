#include "hidpp/HIDPPUSBPathWorker.h"

#include "hidpp/HIDPPTrace.h"

namespace velmora {

HIDPPUSBPathWorker::HIDPPUSBPathWorker(QString path, std::uint64_t generation,
                                       std::unique_ptr<LogitechHIDPPBackend> backend)
    : id_(QUuid::createUuid()), path_(std::move(path)), generation_(generation), backend_(std::move(backend)),
      queue_(std::make_unique<SerialQueue>(QStringLiteral("com.harbex.Velmora.HIDPPUSBPathWorker.") +
                                           QString::number(generation))) {}

namespace {
// Joins the queue of a worker whose last reference went on that queue's own thread.
SerialQueue& reaper() {
    static SerialQueue queue(QStringLiteral("com.harbex.Velmora.HIDPPUSBPathWorker.reaper"));
    return queue;
}
} // namespace

HIDPPUSBPathWorker::~HIDPPUSBPathWorker() {
    if (queue_->isCurrent()) {
        // Released from a block of our own queue: the thread cannot join itself.
        std::shared_ptr<SerialQueue> queue(queue_.release());
        reaper().async([queue = std::move(queue)] {});
        return;
    }
    queue_.reset(); // finishes queued work (it may still use the backend) before the backend goes
}

void HIDPPUSBPathWorker::enqueue(std::uint64_t generation, std::function<void()> work) {
    std::weak_ptr<HIDPPUSBPathWorker> weak = weak_from_this();
    queue_->async([weak, generation, work = std::move(work)] {
        auto worker = weak.lock();
        if (worker && worker->isCurrent(generation)) work();
    });
}

bool HIDPPUSBPathWorker::isValid() const {
    std::lock_guard lock(stateLock_);
    return isValid_;
}

bool HIDPPUSBPathWorker::isCurrent(std::uint64_t generation) const {
    std::lock_guard lock(stateLock_);
    return isValid_ && generation_ == generation;
}

std::function<bool()> HIDPPUSBPathWorker::validation(const std::weak_ptr<HIDPPUSBPathWorker>& worker,
                                                     std::uint64_t generation,
                                                     std::shared_ptr<HIDPPUSBCancellationGate> gate) {
    return [worker, generation, gate] {
        auto strong = worker.lock();
        if (!strong) return false;
        if (gate && gate->isCancelled()) return false;
        return strong->isCurrent(generation);
    };
}

void HIDPPUSBPathWorker::invalidate(std::uint64_t generation, std::function<void()> completion) {
    {
        std::lock_guard lock(stateLock_);
        if (generation_ == generation) isValid_ = false;
    }
    closeSessions(std::move(completion));
}

void HIDPPUSBPathWorker::retire(std::function<void()> completion) {
    {
        std::lock_guard lock(stateLock_);
        isValid_ = false;
    }
    closeSessions(std::move(completion));
}

void HIDPPUSBPathWorker::closeSessions(std::function<void()> completion) {
    // The block holds the worker: its sessions close even when the registry has already let go.
    queue_->async([self = shared_from_this(), completion = std::move(completion)] {
        self->backend_->resetSessions(completion);
        traceHIDPP([] { return QStringLiteral("USB sessions invalidated on wake"); });
    });
}

} // namespace velmora
