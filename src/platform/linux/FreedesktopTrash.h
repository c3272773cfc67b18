#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace velmora {

// The user's freedesktop trash: the home trash and each mounted volume's ($topdir/.Trash/$uid with a
// sticky, non-link .Trash, and $topdir/.Trash-$uid). Emptying never follows a link: a link in the
// trash is removed, never what it points to.
class FreedesktopTrash {
public:
    struct Outcome {
        int removed = 0;      // entries of files/ and info/ deleted
        int failed = 0;       // entries left behind
        QStringList problems; // one line per entry left behind
    };

    FreedesktopTrash(QString homeTrash, QStringList mountPoints, uid_t uid);
    // $XDG_DATA_HOME/Trash (~/.local/share/Trash), the mounts of /proc/self/mountinfo, this user.
    static FreedesktopTrash forCurrentUser();

    // The trash directories that exist now.
    QStringList directories() const;
    Outcome empty() const;

private:
    QString homeTrash_;
    QStringList mountPoints_;
    uid_t uid_;
};

// The mount points listed in a mountinfo text, with the kernel's octal escapes undone; pseudo and
// automount file systems are left out (none holds a trash, and an automount may hang).
QStringList trashMountPoints(const QByteArray& mountinfo);

} // namespace velmora
