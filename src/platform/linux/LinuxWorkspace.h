#pragma once

#include "platform/Workspace.h"

namespace velmora {

// Opens items with xdg-open. Frontmost application and bundle lookups are not supported yet.
class LinuxWorkspace final : public Workspace {
public:
    std::optional<QString> frontmostBundleID() override { return std::nullopt; }
    std::optional<QString> applicationPath(const QString&) override { return std::nullopt; }
    bool openPath(const QString& path) override;
};

} // namespace velmora
