#pragma once

#include "platform/Workspace.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

namespace velmora {

class SimWorkspace final : public Workspace {
public:
    std::optional<QString> frontmostBundleID() override { return frontmost; }
    std::int64_t frontmostProcessID() override { return frontmostPid; }
    void observeFrontmostChanges(std::function<void(const std::optional<QString>&)> observer) override {
        observer_ = std::move(observer);
    }
    // Makes an application frontmost and tells the observer, as a desktop's activation notice does.
    void activate(std::optional<QString> bundleID, std::int64_t pid = 0) {
        frontmost = std::move(bundleID);
        frontmostPid = pid;
        if (observer_) observer_(frontmost);
    }
    // The running applications as scripted; the frontmost one alone while none are.
    std::vector<QString> runningApplicationIDs() override {
        return running.empty() ? Workspace::runningApplicationIDs() : running;
    }
    std::vector<QString> running;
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
};

} // namespace velmora
