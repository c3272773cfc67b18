#pragma once

#include "platform/Workspace.h"

namespace velmora {

// Opens items with xdg-open and starts programs detached, without a shell. Frontmost application and
// bundle lookups are not supported yet.
class LinuxWorkspace final : public Workspace {
public:
    std::optional<QString> frontmostBundleID() override { return std::nullopt; }
    std::optional<QString> applicationPath(const QString&) override { return std::nullopt; }
    bool openPath(const QString& path) override;
    bool launchApplication(const QString& program, const QStringList& arguments,
                           const QString& workingDirectory) override;
};

} // namespace velmora
