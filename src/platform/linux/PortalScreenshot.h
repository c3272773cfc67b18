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

signals:
    // The portal's answer to one request: the picture's local path, or why there is none.
    void finished(bool saved, const QString& pathOrReason);

private slots:
    void portalResponse(uint response, const QVariantMap& results, const QDBusMessage& message);

private:
    bool watch(const QString& request);
    void unwatch(const QString& request);

    QDBusConnection bus_;
    Clipboard* clipboard_;
    QHash<QString, bool> pending_; // request path -> the picture goes on the clipboard
    unsigned tokens_ = 0;
};

} // namespace velmora
