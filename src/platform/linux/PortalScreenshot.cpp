#include "platform/linux/PortalScreenshot.h"

#include "core/AppLog.h"
#include "platform/Clipboard.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/DesktopDBus.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QFile>
#include <QUrl>

namespace velmora {

namespace {
const QString screenshotPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString screenshotRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
} // namespace

PortalScreenshot::PortalScreenshot(QDBusConnection sessionBus, Clipboard* clipboard, QObject* parent)
    : QObject(parent), bus_(std::move(sessionBus)), clipboard_(clipboard) {}

bool PortalScreenshot::watch(const QString& request) {
    return bus_.connect(QString(), request, screenshotRequestInterface, QStringLiteral("Response"), this,
                        SLOT(portalResponse(uint, QVariantMap, QDBusMessage)));
}

void PortalScreenshot::unwatch(const QString& request) {
    bus_.disconnect(QString(), request, screenshotRequestInterface, QStringLiteral("Response"), this,
                    SLOT(portalResponse(uint, QVariantMap, QDBusMessage)));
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

DesktopCommandResult PortalScreenshot::take(bool interactive, bool toClipboard) {
    if (const auto missing = unavailableReason(toClipboard))
        return DesktopCommandResult::unsupported(*missing);
    // The portal answers on a request object whose path it derives from our name and the token; watch
    // it before asking, so a fast answer is not missed.
    const QString token = QStringLiteral("velmora_screenshot_%1").arg(++tokens_);
    QString sender = bus_.baseService().mid(1);
    sender.replace(u'.', u'_');
    const QString expected =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    watch(expected);
    pending_.insert(expected, toClipboard);
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("modal"), true},
                              {QStringLiteral("interactive"), interactive}};
    const QDBusMessage reply =
        callDesktopService(bus_, screenshotPortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
                           QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"),
                           {QString(), options});
    if (reply.type() == QDBusMessage::ErrorMessage) {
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
    const QString handle = answered->value<QDBusObjectPath>().path();
    if (!handle.isEmpty() && handle != expected) { // an older portal picks its own path
        unwatch(expected);
        watch(handle);
        pending_.insert(handle, toClipboard);
    }
    return DesktopCommandResult::done();
}

void PortalScreenshot::portalResponse(uint response, const QVariantMap& results,
                                      const QDBusMessage& message) {
    const QString request = message.path();
    if (!pending_.contains(request)) return;
    const bool toClipboard = pending_.value(request);
    unwatch(request);
    if (response != 0) {
        const QString why = response == 1 ? QStringLiteral("cancelled") : QStringLiteral("the portal failed");
        logInfo(QStringLiteral("Screenshot not taken: ") + why);
        emit finished(false, why);
        return;
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    const QString path = uri.isLocalFile() ? uri.toLocalFile() : QString();
    if (path.isEmpty()) {
        logError(QStringLiteral("Screenshot portal answered without a local file: ") + uri.toString());
        emit finished(false, QStringLiteral("no local file"));
        return;
    }
    if (toClipboard) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            logError(QStringLiteral("Screenshot %1 unreadable: %2").arg(path, file.errorString()));
            emit finished(false, file.errorString());
            return;
        }
        clipboard_->restore({{{QStringLiteral("image/png"), file.readAll()}}});
    }
    emit finished(true, path);
}

} // namespace velmora
