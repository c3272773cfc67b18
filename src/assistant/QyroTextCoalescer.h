#pragma once

#include "core_kit/Scheduler.h"

#include <QString>

#include <functional>
#include <memory>

namespace velmora {

// Batches streamed text for display: the first piece at once, later ones about every 40 ms.
// Main thread only.
class QyroTextCoalescer final {
public:
    static constexpr double batchDelaySeconds = 0.040;

    QyroTextCoalescer(std::function<void(const QString&)> publish, Scheduler& scheduler);
    ~QyroTextCoalescer();
    QyroTextCoalescer(const QyroTextCoalescer&) = delete;
    QyroTextCoalescer& operator=(const QyroTextCoalescer&) = delete;

    void push(const QString& piece);
    void flush();

    bool cancelled = false; // set by the owner: every later push is ignored

private:
    std::function<void(const QString&)> publish_;
    Scheduler& scheduler_;
    QString pending_;
    bool first_ = true;
    TimerId timer_ = 0;
};

} // namespace velmora
