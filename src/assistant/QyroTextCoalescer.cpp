#include "assistant/QyroTextCoalescer.h"

namespace velmora {

QyroTextCoalescer::QyroTextCoalescer(std::function<void(const QString&)> publish, Scheduler& scheduler)
    : publish_(std::move(publish)), scheduler_(scheduler) {}

QyroTextCoalescer::~QyroTextCoalescer() {
    if (timer_ != 0) scheduler_.cancel(timer_);
}

void QyroTextCoalescer::push(const QString& piece) {
    if (cancelled || piece.isEmpty()) return;
    if (first_) {
        first_ = false;
        publish_(piece);
        return;
    }
    pending_ += piece;
    if (timer_ == 0)
        timer_ = scheduler_.schedule(batchDelaySeconds, [this] {
            timer_ = 0;
            flush();
        });
}

void QyroTextCoalescer::flush() {
    if (timer_ != 0) {
        scheduler_.cancel(timer_);
        timer_ = 0;
    }
    if (pending_.isEmpty()) return;
    const QString text = std::exchange(pending_, QString());
    publish_(text);
}

} // namespace velmora
