#pragma once

#include "platform/Workspace.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace velmora {

class SimWorkspace final : public Workspace {
public:
    std::optional<QString> frontmostBundleID() override { return frontmost; }
    std::optional<QString> applicationPath(const QString& bundleID) override {
        if (!applications.contains(bundleID)) return std::nullopt;
        return applications.value(bundleID);
    }
    bool openPath(const QString& path) override {
        openRequests << path;
        return !unopenablePaths.contains(path);
    }

    std::optional<QString> frontmost;
    QHash<QString, QString> applications; // bundle id -> path
    QSet<QString> unopenablePaths;
    QStringList openRequests;
};

} // namespace velmora
