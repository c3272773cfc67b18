#pragma once

#include <QString>

#include <optional>

namespace velmora {

// Applications and documents of the desktop session.
class Workspace {
public:
    virtual ~Workspace() = default;
    // Bundle identifier of the frontmost application; nothing when unknown.
    virtual std::optional<QString> frontmostBundleID() = 0;
    // Path of the application with that bundle identifier; nothing when not installed.
    virtual std::optional<QString> applicationPath(const QString& bundleID) = 0;
    // Opens a file-system item (an application, a folder, a document) with its default handler;
    // false when it could not be opened.
    virtual bool openPath(const QString& path) = 0;
};

} // namespace velmora
