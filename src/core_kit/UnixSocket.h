#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <optional>
#include <utility>

#include <sys/un.h>

namespace velmora {

// A file descriptor closed when it goes out of scope.
class OwnedFd {
public:
    explicit OwnedFd(int fd) : fd_(fd) {}
    ~OwnedFd();
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Nothing when the path does not fit a socket address.
std::optional<sockaddr_un> unixSocketAddress(const QString& path);

// Whether the descriptor became ready for `events` (or failed, which the next call reports) in time.
bool waitForFd(int fd, short events, const QDeadlineTimer& deadline);

// A connected non-blocking, close-on-exec stream socket, or -1 with the errno value in `failure`
// (ETIMEDOUT when the deadline passed).
int connectUnixSocket(const sockaddr_un& address, const QDeadlineTimer& deadline, int* failure = nullptr);

// Writes all of `data` to a non-blocking socket, waiting while it is full; a closed peer raises no
// SIGPIPE. False when it failed or the deadline passed.
bool sendAll(int fd, const QByteArray& data, const QDeadlineTimer& deadline);

} // namespace velmora
