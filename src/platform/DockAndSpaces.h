#pragma once

#include <QString>
#include <QVariant>

namespace velmora {

// The Dock's own notifications and the window manager's preferences (Stage Manager).
class DockAndSpaces {
public:
    virtual ~DockAndSpaces() = default;

    // Sends a Dock notification such as "com.apple.expose.awake"; false when the platform has no Dock.
    virtual bool sendDockNotification(const QString& name) = 0;

    // Preferences of the window manager's domain, current user and any host.
    virtual bool synchronizeWindowManagerPreferences() = 0;
    virtual QVariant windowManagerPreference(const QString& key) = 0; // invalid when absent
    virtual void setWindowManagerPreference(const QString& key, const QVariant& value) = 0;
};

} // namespace velmora
