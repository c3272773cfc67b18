#pragma once

#include "core/DesktopEntry.h"

#include <QStringList>

#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace velmora {

// The installed application entries of the XDG data folders ("applications" under each). An id is
// the file's path below "applications" with '/' read as '-'; the first folder that has an id wins.
// Entries marked Hidden, and those whose TryExec program is missing, are not installed. The folders are
// read at the first question, not when the index is made (most starts never ask); copies share that read.
class DesktopEntryIndex {
public:
    struct Installed {
        QString id; // e.g. "org.example.Editor.desktop"
        DesktopEntry entry;
    };

    explicit DesktopEntryIndex(const QStringList& dataDirs = standardDataDirs());
    // A move copies too: what is left behind still answers, from the one shared read.
    DesktopEntryIndex(const DesktopEntryIndex&) = default;
    DesktopEntryIndex& operator=(const DesktopEntryIndex&) = default;

    // $XDG_DATA_HOME (or ~/.local/share), then $XDG_DATA_DIRS (or /usr/local/share:/usr/share).
    static QStringList standardDataDirs();

    const std::vector<Installed>& applications() const { return scanned().applications; }
    // By desktop-file id, with or without ".desktop".
    const Installed* byId(const QString& id) const;
    // By Name, ignoring case.
    const Installed* byName(const QString& name) const;
    // The entry whose Exec program or TryExec is that executable file.
    const Installed* byExecutable(const QString& path) const;

private:
    struct Scan {
        std::once_flag once;
        std::vector<Installed> applications;
        std::set<QString> seen;
    };
    const Scan& scanned() const;
    static void scan(Scan& into, const QString& applicationsDir);

    QStringList dataDirs_;
    std::shared_ptr<Scan> scan_;
};

} // namespace velmora
