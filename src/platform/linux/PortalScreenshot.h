#pragma once

#include "platform/DesktopCommands.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QVariantMap>

namespace velmora {

class Clipboard;

// Screenshots through the desktop portal (org.freedesktop.portal.Screenshot). The portal saves the
// picture where the desktop keeps screenshots; for the clipboard rows the picture then goes on the
// clipboard as PNG when the portal answers. take() returns once the portal has accepted the request:
// the user may still be choosing the area.
class PortalScreenshot final : public QObject {
    Q_OBJECT
public:
    PortalScreenshot(QDBusConnection sessionBus, Clipboard* clipboard, QObject* parent = nullptr);

    DesktopCommandResult take(bool interactive, bool toClipboard);
    // Why take() cannot work now (no portal, no clipboard); nothing when it may.
    std::optional<QString> unavailableReason(bool toClipboard) const;
    // Asks the portal on `sessionBus` from now on; the requests made on the old one get no answer.
    void useBus(QDBusConnection sessionBus);

    // The picture file a clipboard row reads, or why it is refused: only a regular file (not a device,
    // a pipe or a link to one) of at most `maxBytes`. Blocks on the file system: not for the UI thread.
    struct Picture {
        QByteArray bytes;
        QString refusal; // empty when read
    };
    static Picture readPicture(const QString& path, qint64 maxBytes);
    // Screenshots are PNG files of a few megabytes; the PNG of the raw pixels of three 4K screens side
    // by side is about 100 MB. More is no screenshot, and it is held in memory for the clipboard.
    static constexpr qint64 maxPictureBytes = qint64(128) << 20;

signals:
    // The portal's answer to one request: the picture's local path, or why there is none.
    void finished(bool saved, const QString& pathOrReason);

private slots:
    void portalResponse(const QDBusMessage& message);

private:
    struct Pending {
        bool toClipboard = false;
        QString portal; // the unique name that answered the call: only it answers on the request
    };
    bool watch(const QString& request);
    void unwatch(const QString& request);
    void putOnClipboard(const QString& path);

    QDBusConnection bus_;
    Clipboard* clipboard_;
    QHash<QString, Pending> pending_; // by request path
    unsigned tokens_ = 0;
};

} // namespace velmora
