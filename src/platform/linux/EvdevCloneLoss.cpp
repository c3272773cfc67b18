#include "platform/linux/EvdevCloneLoss.h"

#include <QStringList>

namespace velmora {

std::optional<QString> EvdevCloneLoss::lost(Cause cause, int reports, TimePoint now) {
    if (reports <= 0) return std::nullopt;
    if (burst_ == 0) burstStart_ = now;
    burst_ += reports;
    total_ += std::uint64_t(reports);
    causes_ |= unsigned(cause);
    if (now - burstStart_ < longestBurst) return std::nullopt;
    return delivered();
}

std::optional<QString> EvdevCloneLoss::delivered() {
    if (burst_ == 0) return std::nullopt;
    QStringList causes;
    if (causes_ & unsigned(Cause::kernelQueueOverflow)) causes << QStringLiteral("kernel_queue_overflow");
    if (causes_ & unsigned(Cause::cloneWriteFailed)) causes << QStringLiteral("clone_write_failed");
    if (causes_ & unsigned(Cause::frameTooLong)) causes << QStringLiteral("frame_too_long");
    const QString line = QStringLiteral("evdev_clone_reports_lost node=%1 reports=%2 cause=%3 total=%4")
                             .arg(devnode_)
                             .arg(burst_)
                             .arg(causes.join(QLatin1Char(',')))
                             .arg(total_);
    burst_ = 0;
    causes_ = 0;
    return line;
}

} // namespace velmora
