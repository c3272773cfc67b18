#pragma once

#include <QSet>
#include <QString>

namespace velmora {

// The update service as the application delegate drives it: created at launch with its updater
// started, automatic checks following the "checkUpdate" setting.
class Updater {
public:
    virtual ~Updater() = default;
    virtual void setAutomaticallyChecksForUpdates(bool enabled) = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    // The user-visible check that presents a found update.
    virtual void checkForUpdates() = 0;
};

// What the updater asks of the program and reports to it.
class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;
    virtual QSet<QString> allowedChannels() const { return {QStringLiteral("beta")}; }
    virtual bool supportsGentleScheduledUpdateReminders() const { return true; }
    virtual void updaterDidFindValidUpdate(const QString& displayVersion) = 0;
    virtual void updaterDidAbortWithError(const QString& localizedDescription) = 0;
};

// No update feed on this platform (the distribution's package manager updates the program): it
// keeps the automatic-check flag it is given and never finds an update.
class NullUpdater final : public Updater {
public:
    void setAutomaticallyChecksForUpdates(bool enabled) override { automaticChecks_ = enabled; }
    bool automaticallyChecksForUpdates() const override { return automaticChecks_; }
    void checkForUpdates() override { ++checkRequests_; }
    int checkRequests() const { return checkRequests_; }

private:
    bool automaticChecks_ = false;
    int checkRequests_ = 0;
};

} // namespace velmora
