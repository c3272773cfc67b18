/*
 * Reads reports from an open descriptor on a separate thread and writes reports from the caller's
 * thread. The reader sleeps in poll on two descriptors, the node and an eventfd that cancel()
 * signals, and passes what it reads to the input handler. Losing the node does not end the loop;
 * only a stop signal or a failed poll does, and the cancel handler runs then. Both sides hold the
 * state through a shared pointer, so the descriptors close when the last of them lets go.
 */
#include "platform/linux/HidrawHIDPPTransport.h"

#include "core/AppLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace velmora {

// Shared with the reader thread, which may outlive the transport by the end of its last loop.
struct HidrawHIDPPTransport::State {
    int fd = -1;
    int stopFd = -1;
    std::mutex mutex;
    InputHandler input;
    CancelHandler cancelled;

    ~State() {
        if (fd >= 0) ::close(fd);
        if (stopFd >= 0) ::close(stopFd);
    }
};

HidrawHIDPPTransport::HidrawHIDPPTransport(int fd) : state_(std::make_shared<State>()) {
    state_->fd = fd;
    state_->stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

std::unique_ptr<HidrawHIDPPTransport> HidrawHIDPPTransport::openNode(const QString& devnode) {
    const int fd = ::open(devnode.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        AppLog::shared().log(DiagnosticLogLevel::Warning, QStringLiteral("[HID++] cannot open ") + devnode +
                                                              QStringLiteral(": ") +
                                                              QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    return std::make_unique<HidrawHIDPPTransport>(fd);
}

HidrawHIDPPTransport::~HidrawHIDPPTransport() {
    cancel();
    if (!reader_.joinable()) return;
    // A thread cannot join itself. After the detach, the loop's own reference keeps the state
    // alive.
    if (reader_.get_id() == std::this_thread::get_id()) {
        reader_.detach(); // released from our own cancel handler; the thread ends right after
    } else {
        reader_.join();
    }
}

void HidrawHIDPPTransport::activate(InputHandler input, CancelHandler cancelled) {
    {
        std::lock_guard lock(state_->mutex);
        state_->input = std::move(input);
        state_->cancelled = std::move(cancelled);
    }
    // Call this once: assigning to a thread that is still joinable terminates the program. The
    // lambda captures the state, not the transport, which may be destroyed first.
    reader_ = std::thread([state = state_] { readLoop(state); });
}

std::int32_t HidrawHIDPPTransport::writeReport(const std::uint8_t* bytes, std::size_t length) {
    if (state_->fd < 0 || length == 0) return -1;
    ssize_t written;
    do {
        written = ::write(state_->fd, bytes, length);
    } while (written < 0 && errno == EINTR);
    return written < 0 ? -1 : static_cast<std::int32_t>(written);
}

void HidrawHIDPPTransport::cancel() {
    if (state_->stopFd < 0) return;
    const std::uint64_t one = 1;
    // The loop never reads the eventfd, so it stays readable: repeated calls are harmless, and a
    // cancel before activate() ends the loop on its first pass.
    [[maybe_unused]] const ssize_t ignored = ::write(state_->stopFd, &one, sizeof one);
}

void HidrawHIDPPTransport::readLoop(const std::shared_ptr<State>& state) {
    std::uint8_t buffer[256];
    bool nodeGone = state->fd < 0;
    for (;;) {
        // poll skips a negative descriptor. Without this a lost node would report its hang-up on
        // each pass and the loop would spin.
        pollfd fds[2] = {{state->stopFd, POLLIN, 0}, {nodeGone ? -1 : state->fd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[0].revents & POLLIN) break;
        if (fds[1].revents & (POLLERR | POLLHUP | POLLNVAL)) nodeGone = true; // unplugged: wait for cancel
        if (!(fds[1].revents & POLLIN)) continue;
        const ssize_t count = ::read(state->fd, buffer, sizeof buffer);
        if (count <= 0) {
            if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            nodeGone = true;
            continue;
        }
        // Copied under the lock but called outside it, so a slow handler does not hold the mutex.
        InputHandler input;
        {
            std::lock_guard lock(state->mutex);
            input = state->input;
        }
        if (input) input(buffer[0], buffer, static_cast<std::size_t>(count));
    }
    CancelHandler cancelled;
    {
        std::lock_guard lock(state->mutex);
        // Emptying both handlers drops whatever they captured, even if the transport lives on.
        cancelled.swap(state->cancelled);
        state->input = nullptr;
    }
    if (cancelled) cancelled();
}

} // namespace velmora
