#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

class DesktopEntryIndex;

// Finds the installed application a stored Open Application value means, and how to start it. The
// stored path may be a desktop entry file, a desktop-file id (a bundle-id-like name such as
// "org.example.Editor"), the executable of an installed entry, or something whose name is an entry's
// Name (the appName, or a Mac bundle path such as "/Applications/Notes.app"). A file or folder that
// is none of these is not an application and is refused.
class ApplicationResolver {
public:
    struct Resolution {
        enum class Status { found, notFound, notAnApplication };
        Status status = Status::notFound;
        QString entryId; // the desktop entry found (its id, or its file when read directly)
        QString program; // absolute path of the executable
        QStringList arguments;
        QString workingDirectory;
        QString detail; // why, when not found
    };

    explicit ApplicationResolver(const DesktopEntryIndex& index) : index_(index) {}

    Resolution resolve(const QString& storedPath, const QString& storedName) const;

private:
    const DesktopEntryIndex& index_;
};

} // namespace velmora
