/*
 * Connects and writes to Unix stream sockets without blocking past a deadline. Both operations try
 * the system call first and fall back to waitForFd when the socket is not ready. One deadline
 * covers the whole operation, however many waits it takes.
 */
#include "core_kit/UnixSocket.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {

OwnedFd::~OwnedFd() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<sockaddr_un> unixSocketAddress(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    // The comparison leaves at least one byte of the zeroed sun_path after the name as its
    // terminator.
    if (encoded.isEmpty() || std::size_t(encoded.size()) >= sizeof(address.sun_path)) return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
    return address;
}

bool waitForFd(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd watched{fd, events, 0};
        // Worked out anew on each pass, so a wait interrupted by a signal goes on with only the
        // time left; a passed deadline gives 0, which polls once without blocking.
        const int timeout = deadline.isForever() ? -1 : int(std::max<qint64>(0, deadline.remainingTime()));
        const int ready = ::poll(&watched, 1, timeout);
        if (ready >= 0) return ready > 0;
        if (errno != EINTR) return false;
    }
}

int connectUnixSocket(const sockaddr_un& address, const QDeadlineTimer& deadline, int* failure) {
    int error = 0;
    OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.get() < 0)
        error = errno;
    else if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        error = errno;
        if (error == EINPROGRESS || error == EINTR) {
            socklen_t size = sizeof(error);
            // The connection attempt goes on in the background, and writability marks its end, not
            // its success. SO_ERROR then replaces error with the outcome, 0 when connected.
            if (!waitForFd(fd.get(), POLLOUT, deadline))
                error = ETIMEDOUT;
            else if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                error = errno;
        }
    }
    if (failure) *failure = error;
    // Release hands the descriptor to the caller; on failure the OwnedFd closes it.
    return error == 0 ? fd.release() : -1;
}

bool sendAll(int fd, const QByteArray& data, const QDeadlineTimer& deadline) {
    for (qsizetype sent = 0; sent < data.size();) {
        const ssize_t n = ::send(fd, data.constData() + sent, std::size_t(data.size() - sent), MSG_NOSIGNAL);
        // A send may take only part of the data: if 300 of 1000 bytes go, the next pass offers the
        // remaining 700.
        if (n >= 0)
            sent += n;
        else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitForFd(fd, POLLOUT, deadline)) return false;
        } else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace velmora
