/*
 * Checks how runSwayCommand reads replies, with a small server thread on a Unix socket in place of
 * sway. Each case builds the bytes of a reply with frame(), lets CannedIpcServer send them to the
 * one client it accepts, and compares the outcome: true, false, or no result with a reason. The
 * server listens before its constructor returns, so the client can connect at once.
 */
#include "platform/linux/WaylandSpaceSwitcher.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <thread>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// One connection on a socket of its own: reads a command, answers with `reply` as it stands. With
// `splitAt`, the reply goes in two writes, the second once the client has read the first.
class CannedIpcServer {
public:
    CannedIpcServer(const QString& path, QByteArray reply, qsizetype splitAt = 0)
        : reply_(std::move(reply)), splitAt_(splitAt) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // One byte less than the field holds: the zeroed structure then keeps its closing zero,
        // and a longer path is cut.
        std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path) - 1);
        bound_ =
            ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && ::listen(fd_, 1) == 0;
        if (bound_) thread_ = std::thread([this] { serveOne(); });
    }
    ~CannedIpcServer() {
        // The thread still uses the listening socket, so it is joined before the close. The join
        // waits for accept, so a test that starts a server has to connect to it.
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    bool ok() const { return bound_; }
    QByteArray received() { // once the connection is over
        // Joining makes the thread's write to received_ visible here; the destructor then finds
        // nothing left to join.
        if (thread_.joinable()) thread_.join();
        return received_;
    }

private:
    void serveOne() {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        char buffer[256];
        const ssize_t n = ::read(client, buffer, sizeof(buffer));
        if (n > 0) received_ = QByteArray(buffer, int(n));
        if (splitAt_ > 0) {
            send(client, reply_.left(splitAt_));
            // Without the wait both writes could sit in the socket together and reach the client
            // in one read, and the split would test nothing.
            waitUntilRead(client);
            send(client, reply_.mid(splitAt_));
        } else if (!reply_.isEmpty())
            send(client, reply_);
        ::close(client);
    }
    static void send(int client, const QByteArray& bytes) {
        // A client that gave up has closed: no SIGPIPE for the test.
        [[maybe_unused]] auto sent =
            ::send(client, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL);
    }
    static void waitUntilRead(int client) {
        const QDeadlineTimer giveUp(5000);
        int unread = 0;
        // SIOCOUTQ tells how much sent data the other end has not taken yet. The loop ends at 0,
        // on an error or after five seconds, so a stuck client can't hang the test.
        while (::ioctl(client, SIOCOUTQ, &unread) == 0 && unread > 0 && !giveUp.hasExpired())
            std::this_thread::yield();
    }

    QByteArray reply_;
    qsizetype splitAt_;
    QByteArray received_;
    int fd_ = -1;
    bool bound_ = false;
    std::thread thread_;
};

// Builds an i3 IPC message: 6 bytes of magic, then length and type of 4 bytes each in the
// machine's byte order, 14 in all before the payload. `declaredExtra` raises only the stated
// length, so the message promises more than it carries.
QByteArray frame(const char* magic, std::uint32_t type, const QByteArray& payload, int declaredExtra = 0) {
    QByteArray out(magic, 6);
    const std::uint32_t length = std::uint32_t(payload.size() + declaredExtra);
    out.append(reinterpret_cast<const char*>(&length), 4).append(reinterpret_cast<const char*>(&type), 4);
    return out + payload;
}

TEST(SwayIpc, RepliesAreReadCheckedAndBadOnesRefusedWithAReason) {
    struct Case {
        const char* what;
        QByteArray reply;
        std::optional<bool> result;
        qsizetype splitAt = 0;
    };
    // The payload [{"success":true}] has 18 bytes. Declaring 40 more promises 58, and the server
    // closes after 18. Cutting at 9 ends inside the length field. A split at 4 falls within the
    // magic, one at 20 falls 6 bytes into the payload.
    const Case cases[] = {
        {"success", frame("i3-ipc", 0, R"([{"success":true}])"), true},
        {"the command failed", frame("i3-ipc", 0, R"([{"success":false,"error":"no"}])"), false},
        {"no reply", {}, std::nullopt},
        {"another magic", frame("xx-ipc", 0, R"([{"success":true}])"), std::nullopt},
        {"another type", frame("i3-ipc", 4, R"([{"success":true}])"), std::nullopt},
        {"truncated payload", frame("i3-ipc", 0, R"([{"success":true}])", 40), std::nullopt},
        {"not JSON", frame("i3-ipc", 0, "success"), std::nullopt},
        {"an object, not a list", frame("i3-ipc", 0, R"({"success":true})"), std::nullopt},
        {"a result without success", frame("i3-ipc", 0, R"([{"error":"x"}])"), std::nullopt},
        {"a huge declared length", frame("i3-ipc", 0, "", 1 << 30), std::nullopt},
        {"a header cut short", frame("i3-ipc", 0, R"([{"success":true}])").left(9), std::nullopt},
        {"a header in two pieces", frame("i3-ipc", 0, R"([{"success":true}])"), true, 4},
        {"a payload in two pieces", frame("i3-ipc", 0, R"([{"success":true}])"), true, 20},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ipc.sock"));
        CannedIpcServer server(path, c.reply, c.splitAt);
        ASSERT_TRUE(server.ok()) << c.what;
        QString error;
        EXPECT_EQ(runSwayCommand(path, "workspace next", &error), c.result) << c.what;
        // A reason is given exactly when there is no result. A command that sway reports as failed
        // is a proper answer, false, and leaves the error empty.
        EXPECT_EQ(error.isEmpty(), c.result.has_value()) << c.what << ": " << error.toStdString();
        if (std::string(c.what) == "success") {
            EXPECT_EQ(server.received(), frame("i3-ipc", 0, "workspace next")) << "the command's frame";
        }
    }
    QString error;
    // No socket at that path: a failed connection has to end like a bad reply, with no result and
    // a reason.
    EXPECT_EQ(runSwayCommand(QStringLiteral("/nonexistent/sway.sock"), "workspace next", &error),
              std::nullopt);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
