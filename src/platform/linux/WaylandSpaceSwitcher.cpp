/*
 * Switches workspaces under Wayland by turning the end of a dock swipe into a command for the
 * compositor. makeWaylandSpaceSwitcher() picks the road: Sway over its IPC socket, KWin through
 * the global shortcut service on D-Bus, or a poster that always fails. postDockSwipe() is common
 * to the first two and passes a direction of -1 or 1 to their switchWorkspace(). Both roads block
 * the calling thread while they wait for an answer.
 */
#include "platform/linux/WaylandSpaceSwitcher.h"

#include "core/AppLog.h"
#include "core_kit/UnixSocket.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/UnsupportedDesktopServices.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace velmora {

namespace {
constexpr char swayMagic[] = "i3-ipc";
constexpr std::size_t swayMagicSize = 6;
// The magic, then a 4-byte length and a 4-byte type: 6 + 8 = 14 bytes, the same for requests and
// replies.
constexpr std::size_t swayHeaderSize = swayMagicSize + 8;
constexpr std::uint32_t swayRunCommand = 0;
constexpr int swayTimeoutMs = 1000;
// 1048576 bytes. The length comes from the peer, so it is held against this before a buffer of
// that size is made.
constexpr std::uint32_t swayLargestReply = 1 << 20;

const QString kglobalaccel = QStringLiteral("org.kde.kglobalaccel");
const QString kwinComponent = QStringLiteral("/component/kwin");
const QString componentInterface = QStringLiteral("org.kde.kglobalaccel.Component");
// Shortcut names as KWin registers them. They are compared and sent as they stand, so they must
// not be translated.
const QString desktopLeft = QStringLiteral("Switch One Desktop to the Left");
const QString desktopRight = QStringLiteral("Switch One Desktop to the Right");

// A connected non-blocking socket, or -1 with `error` set.
int connectTo(const QString& path, QString* error) {
    const auto address = unixSocketAddress(path);
    if (!address) {
        *error = QStringLiteral("not a socket path: %1").arg(path);
        return -1;
    }
    int failure = 0;
    const int fd = connectUnixSocket(*address, QDeadlineTimer(swayTimeoutMs), &failure);
    if (fd < 0) *error = QStringLiteral("cannot connect to %1: %2").arg(path, qt_error_string(failure));
    return fd;
}

// False when the peer closed, failed or went quiet for the time-out before `size` bytes came.
bool readExactly(int fd, char* into, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        // A stream socket may hand over a message in pieces, so the loop goes on from `got` until
        // everything has come.
        const ssize_t n = ::recv(fd, into + got, size - got, 0);
        if (n > 0)
            got += std::size_t(n);
        else if (n == 0)
            return false;
        else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Each wait gets a new deadline, so the time-out bounds a silence and not the whole
            // read.
            if (!waitForFd(fd, POLLIN, QDeadlineTimer(swayTimeoutMs))) return false;
        } else if (errno != EINTR)
            return false;
    }
    return true;
}
} // namespace

// Sends one request on a connection of its own and reads one reply. Nothing on a failure, with
// `error` saying at which step; `error` may be null.
std::optional<QJsonDocument> swayRequest(const QString& socketPath, std::uint32_t type,
                                         const QByteArray& payload, QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<QJsonDocument> {
        if (error) *error = why;
        return std::nullopt;
    };
    QString connectError;
    const OwnedFd socket(connectTo(socketPath, &connectError));
    if (socket.get() < 0) return fail(connectError);
    QByteArray message(swayMagic, swayMagicSize);
    char numbers[8]; // length and type in the host's byte order
    const std::uint32_t length = std::uint32_t(payload.size());
    // For "workspace next" the length is 14 and the type 0, so the whole message is 14 + 14 = 28
    // bytes.
    std::memcpy(numbers, &length, 4);
    std::memcpy(numbers + 4, &type, 4);
    message.append(numbers, 8).append(payload);
    if (!sendAll(socket.get(), message, QDeadlineTimer(swayTimeoutMs)))
        return fail(QStringLiteral("the command could not be sent"));
    char header[swayHeaderSize];
    if (!readExactly(socket.get(), header, swayHeaderSize)) return fail(QStringLiteral("no reply"));
    if (std::memcmp(header, swayMagic, swayMagicSize) != 0)
        return fail(QStringLiteral("the reply is not Sway's"));
    std::uint32_t replyLength = 0;
    std::uint32_t replyType = 0;
    std::memcpy(&replyLength, header + swayMagicSize, 4);
    std::memcpy(&replyType, header + swayMagicSize + 4, 4);
    // The reply repeats the request's type. Another type, or a length over the limit, ends the
    // exchange before the body is read.
    if (replyType != type || replyLength > swayLargestReply)
        return fail(QStringLiteral("an unexpected reply"));
    QByteArray reply(qsizetype(replyLength), Qt::Uninitialized);
    // Fills the whole uninitialized buffer or fails, so the parser below never sees bytes that did
    // not come from the socket.
    if (!readExactly(socket.get(), reply.data(), replyLength))
        return fail(QStringLiteral("a truncated reply"));
    QJsonDocument document = QJsonDocument::fromJson(reply);
    if (document.isNull()) return fail(QStringLiteral("a reply that is not JSON"));
    return document;
}

// Three outcomes: true when each result succeeded, false when Sway refused at least one, and no
// value when there was no usable answer. `error` is set only for the last.
std::optional<bool> runSwayCommand(const QString& socketPath, const QByteArray& command, QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<bool> {
        if (error) *error = why;
        return std::nullopt;
    };
    const std::optional<QJsonDocument> reply = swayRequest(socketPath, swayRunCommand, command, error);
    if (!reply) return std::nullopt;
    // An empty list is turned away too, since the loop below would otherwise report success
    // without a single result.
    if (!reply->isArray() || reply->array().isEmpty())
        return fail(QStringLiteral("a reply that is not a result list"));
    bool success = true;
    for (const auto& result : reply->array()) {
        if (!result.isObject() || !result.toObject().value(QStringLiteral("success")).isBool())
            return fail(QStringLiteral("a result without success"));
        // Keeps going after a refusal, so a malformed result later in the list still gives no
        // value.
        success = success && result.toObject().value(QStringLiteral("success")).toBool();
    }
    return success;
}

GestureEventPoster::DockSwipeResult WaylandSpaceSwitcher::postDockSwipe(GesturePhase phase, double progress,
                                                                        std::optional<double>) {
    // Only the last frame decides; its progress is positive towards the left.
    if (phase != GesturePhase::ended || progress == 0) return DockSwipeResult::posted;
    // A final progress of 0.4 gives -1, the workspace to the left; -0.4 gives 1. Frames before the
    // end, and an end at 0, were reported as posted above although nothing was sent, so a swipe in
    // progress does not look like a failure.
    return switchWorkspace(progress > 0 ? -1 : 1) ? DockSwipeResult::posted
                                                  : DockSwipeResult::swipeEventCreateFailed;
}

// Only looks whether the path exists; a connection is first tried in switchWorkspace().
bool SwaySpaceSwitcher::resolveDockSwipeFunctions() {
    return !socketPath_.isEmpty() && QFileInfo::exists(socketPath_);
}

bool SwaySpaceSwitcher::switchWorkspace(int delta) {
    QString error;
    const QByteArray command = delta < 0 ? "workspace prev" : "workspace next";
    const auto result = runSwayCommand(socketPath_, command, &error);
    if (!result) {
        logError(QStringLiteral("sway_space_switch_failed error=%1").arg(error));
        return false;
    }
    // Sway answered but refused the command, so there is no error text to log, only the command.
    if (!*result)
        logError(QStringLiteral("sway_space_switch_refused command=%1").arg(QString::fromLatin1(command)));
    return *result;
}

// Asks KWin's component for its shortcut names and needs both directions among them. A failed
// call, or a reply that is not a string list, counts as unavailable.
bool KWinSpaceSwitcher::resolveDockSwipeFunctions() {
    QDBusMessage list = QDBusMessage::createMethodCall(kglobalaccel, kwinComponent, componentInterface,
                                                       QStringLiteral("shortcutNames"));
    const auto names = checkedDBusReply(bus_.call(list, QDBus::Block, swayTimeoutMs), "as",
                                        QStringLiteral("KWin shortcutNames"));
    if (!names) return false;
    const QStringList known = names->toStringList();
    return known.contains(desktopLeft) && known.contains(desktopRight);
}

bool KWinSpaceSwitcher::switchWorkspace(int delta) {
    QDBusMessage invoke = QDBusMessage::createMethodCall(kglobalaccel, kwinComponent, componentInterface,
                                                         QStringLiteral("invokeShortcut"));
    invoke.setArguments({delta < 0 ? desktopLeft : desktopRight});
    // Waits at most 1000 ms. Success means that the call was answered without an error; whether
    // the desktop changed is not looked at.
    const QDBusMessage reply = bus_.call(invoke, QDBus::Block, swayTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        logError(QStringLiteral("kwin_space_switch_failed error=%1").arg(reply.errorMessage()));
        return false;
    }
    return true;
}

// Puts the question that makeWaylandSpaceSwitcher() will ask about the service's owner. With
// SWAYSOCK set that function returns before asking, so the question is left out here too.
void askWaylandSpaceSwitcherAhead(const QDBusConnection& sessionBus) {
    if (qEnvironmentVariableIsEmpty("SWAYSOCK")) askAhead(sessionBus, ownerQuestion(kglobalaccel), -1);
}

std::unique_ptr<GestureEventPoster> makeWaylandSpaceSwitcher(const QDBusConnection& sessionBus) {
    // SWAYSOCK wins over the D-Bus service. The path is taken unchecked;
    // resolveDockSwipeFunctions() tells later whether it exists.
    if (const QString sway = qEnvironmentVariable("SWAYSOCK"); !sway.isEmpty())
        return std::make_unique<SwaySpaceSwitcher>(sway);
    if (hasOwner(sessionBus, kglobalaccel)) return std::make_unique<KWinSpaceSwitcher>(sessionBus);
    return std::make_unique<UnsupportedGestureEventPoster>();
}

} // namespace velmora
