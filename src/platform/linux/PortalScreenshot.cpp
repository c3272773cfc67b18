/*
 * Asks the desktop portal for a screenshot over D-Bus and turns its later answer into a finished()
 * signal. A request is registered under its object path before the call goes out, and its entry
 * then stays in pending_ until the Response signal arrives, the call fails or the bus is replaced.
 * The response handler matches the signal's path and sender against that entry, removes it and
 * extracts a local file path. A plain screenshot is reported at once, while one for the clipboard
 * is first read on a pool thread and handed back to the application's thread.
 */
#include "platform/linux/PortalScreenshot.h"

#include "core/AppLog.h"
#include "platform/Clipboard.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/DesktopDBus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QThreadPool>
#include <QUrl>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {
const QString screenshotPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString screenshotRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
} // namespace

// The clipboard is kept as a plain pointer and not deleted here. Null is accepted: it makes only
// the requests for the clipboard unsupported.
PortalScreenshot::PortalScreenshot(QDBusConnection sessionBus, Clipboard* clipboard, QObject* parent)
    : QObject(parent), bus_(std::move(sessionBus)), clipboard_(clipboard) {}

void PortalScreenshot::useBus(QDBusConnection sessionBus) {
    if (!pending_.isEmpty())
        logWarning(
            QStringLiteral("Screenshot: %1 request(s) to the portal went with the session bus, unanswered")
                .arg(pending_.size()));
    // keys() returns a separate list, so unwatch() can remove entries from pending_ during the
    // loop.
    for (const QString& request : pending_.keys())
        unwatch(request);
    // Replaced only after the loop, because unwatch() disconnects on whatever connection bus_
    // holds at that moment.
    bus_ = std::move(sessionBus);
}

bool PortalScreenshot::watch(const QString& request) {
    return bus_.connect(screenshotPortalService, request, screenshotRequestInterface,
                        QStringLiteral("Response"), this, SLOT(portalResponse(QDBusMessage)));
}

// Drops the signal connection and the pending entry together, so a later Response on this path
// finds no entry and is ignored.
void PortalScreenshot::unwatch(const QString& request) {
    bus_.disconnect(screenshotPortalService, request, screenshotRequestInterface, QStringLiteral("Response"),
                    this, SLOT(portalResponse(QDBusMessage)));
    pending_.remove(request);
}

std::optional<QString> PortalScreenshot::unavailableReason(bool toClipboard) const {
    if (toClipboard && !clipboard_)
        return QCoreApplication::translate("velmora::DesktopCommands",
                                           "There is no clipboard to put the screenshot on.");
    if (!desktopServicePresent(bus_, screenshotPortalService))
        return QCoreApplication::translate("velmora::DesktopCommands",
                                           "There is no desktop portal to take screenshots.");
    return std::nullopt;
}

// Success here means only that the request was accepted; the picture or the refusal follows
// through finished(). Failures before that point are returned directly and emit no signal.
DesktopCommandResult PortalScreenshot::take(bool interactive, bool toClipboard) {
    if (const auto missing = unavailableReason(toClipboard))
        return DesktopCommandResult::unsupported(*missing);
    // The portal answers on a request object whose path it derives from our name and the token; watch
    // it before asking, so a fast answer is not missed.
    const QString token = QStringLiteral("velmora_screenshot_%1").arg(++tokens_);
    // The path uses the unique bus name without its colon and with dots as underscores: ":1.42"
    // becomes "1_42", so the first request is expected at
    // /org/freedesktop/portal/desktop/request/1_42/velmora_screenshot_1.
    QString sender = bus_.baseService().mid(1);
    sender.replace(u'.', u'_');
    const QString expected =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    watch(expected);
    // The portal's unique name is unknown until the call is answered, so the entry starts without
    // it and is inserted again below with the name filled in.
    pending_.insert(expected, {toClipboard, QString()});
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("modal"), true},
                              {QStringLiteral("interactive"), interactive}};
    const QDBusMessage reply =
        callDesktopService(bus_, screenshotPortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
                           QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"),
                           {QString(), options});
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // No request came of the call, so its entry must go, or useBus() would count it as
        // unanswered.
        unwatch(expected);
        return desktopCallError(reply, QCoreApplication::translate("velmora::DesktopCommands",
                                                                   "The desktop portal took no screenshot"));
    }
    const auto answered = checkedDBusReply(reply, "o", QStringLiteral("screenshot portal"));
    if (!answered) {
        unwatch(expected);
        return DesktopCommandResult::failed(QCoreApplication::translate(
            "velmora::DesktopCommands", "The desktop portal gave no screenshot request"));
    }
    // The answer is taken on the main thread, after this call: the portal is known by then.
    const Pending pending{toClipboard, reply.service()};
    const QString handle = answered->value<QDBusObjectPath>().path();
    if (!handle.isEmpty() && handle != expected) { // an older portal picks its own path
        unwatch(expected);
        watch(handle);
        pending_.insert(handle, pending);
    } else {
        // Inserting under the same key replaces the first entry, which adds the sender that
        // portalResponse() checks.
        pending_.insert(expected, pending);
    }
    return DesktopCommandResult::done();
}

void PortalScreenshot::portalResponse(const QDBusMessage& message) {
    const QString request = message.path();
    const auto found = pending_.constFind(request);
    // Covers a request already answered or dropped, such as a second Response on the same path.
    if (found == pending_.constEnd()) return;
    const QString what = QStringLiteral("screenshot portal Response");
    // The request's path is predictable: anyone could answer on it but the portal that was asked.
    if (!checkedDBusSender(message, found->portal, what)) return;
    // Copied before unwatch(), which removes the entry that `found` points to.
    const bool toClipboard = found->toClipboard;
    unwatch(request);
    const auto arguments = checkedDBusArguments(message, "ua{sv}", what);
    if (!arguments) {
        emit finished(false, QStringLiteral("the portal's answer is malformed"));
        return;
    }
    const uint response = arguments->at(0).toUInt();
    // Zero is success and 1 is the user's cancellation; other codes are reported as a portal
    // failure. Each of these outcomes still emits finished(), so the caller is not left waiting.
    if (response != 0) {
        const QString why = response == 1 ? QStringLiteral("cancelled") : QStringLiteral("the portal failed");
        logInfo(QStringLiteral("Screenshot not taken: ") + why);
        emit finished(false, why);
        return;
    }
    const QVariantMap results = qdbus_cast<QVariantMap>(arguments->at(1));
    const auto uri = checkedDBusValue(results.value(QStringLiteral("uri")), "s",
                                      QStringLiteral("screenshot portal Response uri"));
    // A missing or wrongly typed uri gives an empty URL, which is not a local file and so ends in
    // the same refusal as a remote address.
    const QUrl url(uri ? uri->toString() : QString());
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (path.isEmpty()) {
        logError(QStringLiteral("Screenshot portal answered without a local file: ") +
                 url.toString().left(300));
        emit finished(false, QStringLiteral("no local file"));
        return;
    }
    if (toClipboard)
        putOnClipboard(path);
    else
        emit finished(true, path);
}

// Read on a pool thread: a slow or huge file never holds the UI.
void PortalScreenshot::putOnClipboard(const QString& path) {
    // The screenshot object may be destroyed while the file is being read. The worker therefore
    // calls only the static readPicture(), and the pointer is tested back on the application's
    // thread before any member is used.
    QPointer<PortalScreenshot> self(this);
    QThreadPool::globalInstance()->start([self, path] {
        Picture picture = readPicture(path, maxPictureBytes);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, path, picture = std::move(picture)] {
            if (!self) return;
            if (!picture.refusal.isEmpty()) {
                logError(
                    QStringLiteral("Screenshot %1 not put on the clipboard: %2").arg(path, picture.refusal));
                emit self->finished(false, picture.refusal);
                return;
            }
            // clipboard_ is not null here: take() turns down a clipboard request without one, and
            // only such requests reach this function.
            self->clipboard_->restore({{{QStringLiteral("image/png"), picture.bytes}}});
            emit self->finished(true, path);
        });
    });
}

PortalScreenshot::Picture PortalScreenshot::readPicture(const QString& path, qint64 maxBytes) {
    // Not blocking at the open: a pipe would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return {{}, QString::fromLocal8Bit(std::strerror(errno))};
    // The guard is the descriptor's one owner and closes it on every return below; DontCloseHandle
    // keeps QFile from closing it a second time.
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat status {};
    // Checks the open descriptor rather than the path, so the type and size belong to the very
    // file that is read, even if the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0) return {{}, QString::fromLocal8Bit(std::strerror(errno))};
    if (!S_ISREG(status.st_mode)) return {{}, QStringLiteral("not a regular file")};
    // A file of exactly maxBytes is accepted. Testing the size before reading also bounds the
    // memory the read can take.
    if (status.st_size > maxBytes)
        return {{},
                QStringLiteral("%1 bytes, more than the %2 a screenshot may have")
                    .arg(status.st_size)
                    .arg(maxBytes)};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return {{}, file.errorString()};
    // One byte past the size: a file that grows meanwhile is no finished screenshot.
    QByteArray bytes = file.read(status.st_size + 1);
    if (file.error() != QFileDevice::NoError) return {{}, file.errorString()};
    // With a size of 5000 the read asks for 5001 bytes, and getting all of them proves that the
    // file has grown.
    if (bytes.size() > status.st_size) return {{}, QStringLiteral("the file grew while it was read")};
    // An empty file passes the size checks, so it is refused here, before it could replace what
    // the clipboard holds.
    if (bytes.isEmpty()) return {{}, QStringLiteral("an empty file")};
    return {std::move(bytes), {}};
}

} // namespace velmora
