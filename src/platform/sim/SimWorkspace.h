/*
 * Simulates the desktop's applications from public fields a test fills in. Changes made through
 * activate and setRunning also call the observers, whereas writing frontmost or running directly
 * changes only the answers. Requests to open paths or launch programs are recorded first and then
 * answered from the scripted results, so failed ones appear in the records too.
 */
#pragma once

#include "platform/Workspace.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <map>
#include <vector>

namespace velmora {

class SimWorkspace final : public Workspace {
public:
    std::optional<QString> frontmostBundleID() override { return frontmost; }
    std::int64_t frontmostProcessID() override { return frontmostPid; }
    // Holds one observer: a second call replaces the first.
    void observeFrontmostChanges(std::function<void(const std::optional<QString>&)> observer) override {
        observer_ = std::move(observer);
    }
    // Makes an application frontmost and tells the observer, as a desktop's activation notice does.
    void activate(std::optional<QString> bundleID, std::int64_t pid = 0) {
        frontmost = std::move(bundleID);
        frontmostPid = pid;
        // Both fields are set first, so an observer that asks for frontmostProcessID gets the
        // matching pid.
        if (observer_) observer_(frontmost);
    }
    // The running applications as scripted; the frontmost one alone while none are.
    std::vector<QString> runningApplicationIDs() override {
        return running.empty() ? Workspace::runningApplicationIDs() : running;
    }
    std::vector<QString> running;
    int observeRunningApplications(std::function<void()> observer) override {
        // Ids count up from 1 and are not reused, so a late stop with an old id cannot remove a
        // newer observer.
        runningObservers_[++lastObservation_] = std::move(observer);
        return lastObservation_;
    }
    void stopObservingRunningApplications(int observation) override { runningObservers_.erase(observation); }
    // Applications start or end, and the observers hear it as a desktop's window-list notice.
    void setRunning(std::vector<QString> ids) {
        running = std::move(ids);
        const auto observers = runningObservers_; // one may stop another's observation from its call
        // Walking the copy keeps the loop valid while observers come and go, and the lookup skips
        // those removed since. With observers 1 and 2, if 1 stops 2, then 2 is not called; one
        // added meanwhile waits for the next change.
        for (const auto& [id, observer] : observers)
            if (runningObservers_.count(id)) observer();
    }
    std::size_t runningObserverCount() const { return runningObservers_.size(); }
    std::optional<QString> applicationPath(const QString& bundleID) override {
        if (!applications.contains(bundleID)) return std::nullopt;
        return applications.value(bundleID);
    }
    bool openPath(const QString& path) override {
        openRequests << path;
        return !unopenablePaths.contains(path);
    }

    struct Launch {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        bool operator==(const Launch&) const = default;
    };
    bool launchApplication(const QString& program, const QStringList& arguments,
                           const QString& workingDirectory) override {
        launches.push_back({program, arguments, workingDirectory});
        return launchSucceeds;
    }

    std::optional<QString> frontmost;
    std::int64_t frontmostPid = 0;
    QHash<QString, QString> applications; // bundle id -> path
    QSet<QString> unopenablePaths;
    QStringList openRequests;
    std::vector<Launch> launches;
    bool launchSucceeds = true;

private:
    std::function<void(const std::optional<QString>&)> observer_;
    std::map<int, std::function<void()>> runningObservers_;
    int lastObservation_ = 0;
};

} // namespace velmora
