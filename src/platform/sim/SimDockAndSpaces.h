/*
 * Holds notifications, preferences and a synchronize counter as open fields that a test can
 * inspect or prefill. Two switches script the outcomes: one makes notifications be refused and
 * left unrecorded, the other only changes what synchronizing returns.
 */
#pragma once

#include "platform/DockAndSpaces.h"

#include <QMap>
#include <QStringList>

namespace velmora {

// Records Dock notifications; keeps the window manager's preferences in memory.
class SimDockAndSpaces final : public DockAndSpaces {
public:
    bool sendDockNotification(const QString& name) override;
    bool synchronizeWindowManagerPreferences() override;
    QVariant windowManagerPreference(const QString& key) override;
    void setWindowManagerPreference(const QString& key, const QVariant& value) override;

    void setSupportsDockNotifications(bool value) { supportsDock_ = value; }
    // Stored preferences are unaffected, and values set earlier can still be read after a failed
    // synchronization.
    void setSynchronizeSucceeds(bool value) { synchronizeSucceeds_ = value; }

    QStringList sentNotifications;
    QMap<QString, QVariant> preferences;
    int synchronizeCount = 0;

private:
    bool supportsDock_ = true;
    bool synchronizeSucceeds_ = true;
};

} // namespace velmora
