#include "platform/linux/PsiMemoryPressure.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace velmora {

namespace {

// One open trigger: the kernel flags the descriptor as exceptional (POLLPRI) when it fires.
class PsiTrigger {
public:
    PsiTrigger(int fd, MemoryPressureLevel level, const MemoryPressure::Handler& handler)
        : fd_(fd), notifier_(fd, QSocketNotifier::Exception) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_,
                         [level, handler] { handler(level); });
    }
    ~PsiTrigger() {
        notifier_.setEnabled(false);
        ::close(fd_);
    }

private:
    int fd_;
    QSocketNotifier notifier_;
};

class PsiSubscription final : public MemoryPressureSubscription {
public:
    std::vector<std::unique_ptr<PsiTrigger>> triggers;
};

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

PsiMemoryPressure::PsiMemoryPressure(QString pressureFile) : pressureFile_(std::move(pressureFile)) {}

QByteArray PsiMemoryPressure::triggerFor(MemoryPressureLevel level) {
    return level == MemoryPressureLevel::Warning ? QByteArrayLiteral("some 150000 2000000")
                                                 : QByteArrayLiteral("full 150000 2000000");
}

std::unique_ptr<MemoryPressureSubscription>
PsiMemoryPressure::watch(const std::set<MemoryPressureLevel>& levels, Handler handler, QString* reason) {
    auto subscription = std::make_unique<PsiSubscription>();
    const QByteArray path = QFile::encodeName(pressureFile_);
    for (const auto level : levels) {
        const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (reason) *reason = QStringLiteral("cannot open %1: %2").arg(pressureFile_, errnoText(errno));
            return nullptr;
        }
        const QByteArray trigger = triggerFor(level);
        // The kernel wants the terminating NUL written with the trigger.
        if (::write(fd, trigger.constData(), trigger.size() + 1) < 0) {
            const int error = errno;
            ::close(fd);
            if (reason)
                *reason = QStringLiteral("the kernel refused a pressure trigger on %1: %2")
                              .arg(pressureFile_, errnoText(error));
            return nullptr;
        }
        subscription->triggers.push_back(std::make_unique<PsiTrigger>(fd, level, handler));
    }
    return subscription;
}

// glibc keeps freed heap pages mapped until told otherwise.
void PsiMemoryPressure::returnFreedMemory() {
    ::malloc_trim(0);
}

} // namespace velmora
