/*
 * Empties a user's trash: the home trash and the per-user trash directories at the top of mounted
 * file systems. For the current user, mount points are parsed from the kernel's mountinfo once,
 * when the object is built; each emptying then checks afresh which trash directories exist and
 * belong to the user. Their subfolders are cleared entry by entry through directory descriptors,
 * and links among the entries are deleted rather than followed. Entries that cannot be deleted do
 * not stop the run; they are counted and described in the returned outcome.
 */
#include "platform/linux/FreedesktopTrash.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// Closes a descriptor on every return path.
struct TrashFd {
    int fd = -1;
    ~TrashFd() {
        if (fd >= 0) ::close(fd);
    }
};

bool trashIsRealDirectory(const QString& path, struct stat* info = nullptr) {
    struct stat local {};
    struct stat* out = info ? info : &local;
    return ::lstat(QFile::encodeName(path).constData(), out) == 0 && S_ISDIR(out->st_mode);
}

// Removes `name` in the directory `parent` and everything below it; descends only into real
// directories, opened without following links. errno of the first failure, or 0.
int removeTrashEntry(int parent, const char* name) {
    struct stat info {};
    // An entry that is already gone counts as removed.
    if (::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 0 : errno;
    // For a symbolic link this removes the link itself, not its target.
    if (!S_ISDIR(info.st_mode)) return ::unlinkat(parent, name, 0) == 0 ? 0 : errno;
    // A directory the user made unreadable or read-only still empties: it is the user's own. The
    // change never follows a link that might have replaced the directory since.
    if ((info.st_mode & S_IRWXU) != S_IRWXU) { // a failure shows when it is opened below
        // Mode 0555 becomes 0755, for instance; the mask drops the file-type bits that st_mode
        // also carries.
        [[maybe_unused]] const int changed =
            ::fchmodat(parent, name, (info.st_mode | S_IRWXU) & 07777, AT_SYMLINK_NOFOLLOW);
    }
    int first = 0;
    {
        // If a link took the directory's place after the check above, O_NOFOLLOW with O_DIRECTORY
        // makes this open fail instead of leading elsewhere.
        TrashFd directory{::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        if (directory.fd < 0) return errno;
        // closedir closes the descriptor given to fdopendir, so the listing gets a duplicate and
        // directory.fd stays valid for the recursive calls.
        const int listing = ::dup(directory.fd);
        DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
        if (!entries) {
            if (listing >= 0) ::close(listing);
            return errno;
        }
        while (const dirent* entry = ::readdir(entries)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
            const int error = removeTrashEntry(directory.fd, entry->d_name);
            // One stubborn entry does not spare its siblings: the loop goes on and keeps the first
            // error.
            if (error && !first) first = error;
        }
        ::closedir(entries);
    }
    // Something is left inside, so removing the directory would fail too and hide the first cause
    // behind "not empty".
    if (first) return first;
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0 ? 0 : errno;
}

// Empties one folder of a trash (files/, info/ or expunged/), keeping the folder itself.
void emptyTrashFolder(const QString& folder, FreedesktopTrash::Outcome& outcome) {
    // A trash without this folder, or with a link in its place, is passed over and not counted as
    // a failure.
    if (!trashIsRealDirectory(folder)) return;
    TrashFd directory{
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (directory.fd < 0) {
        ++outcome.failed;
        outcome.problems << QStringLiteral("%1: %2").arg(folder,
                                                         QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    const int listing = ::dup(directory.fd);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0) ::close(listing);
        ++outcome.failed;
        outcome.problems << QStringLiteral("%1: %2").arg(folder,
                                                         QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Names are gathered before any deletion, so the listing is not read while this loop changes
    // the folder.
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(entries))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << entry->d_name;
    ::closedir(entries);
    for (const QByteArray& name : names) {
        if (const int error = removeTrashEntry(directory.fd, name.constData())) {
            ++outcome.failed;
            outcome.problems << QStringLiteral("%1/%2: %3")
                                    .arg(folder, QFile::decodeName(name),
                                         QString::fromLocal8Bit(std::strerror(error)));
        } else {
            // Counts direct children of the folder: a directory holding 50 files adds 1.
            ++outcome.removed;
        }
    }
}

// mountinfo writes a space, among others, as a backslash and three octal digits: in
// "/mnt/My\040Disk", 040 gives 32, a space, and i skips the digits. A backslash without a valid
// code is copied as it is.
QByteArray unescapeMountField(const QByteArray& field) {
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        bool ok = false;
        const int code = field[i] == '\\' && i + 3 < field.size() ? field.mid(i + 1, 3).toInt(&ok, 8) : 0;
        if (ok) {
            out += char(code);
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

} // namespace

QStringList trashMountPoints(const QByteArray& mountinfo) {
    static const QList<QByteArray> skipped{"proc",      "sysfs",      "cgroup",  "cgroup2", "devpts",
                                           "devtmpfs",  "mqueue",     "debugfs", "tracefs", "securityfs",
                                           "pstore",    "bpf",        "autofs",  "fusectl", "configfs",
                                           "hugetlbfs", "binfmt_misc"};
    QStringList points;
    for (const QByteArray& line : mountinfo.split('\n')) {
        // id parent major:minor root mount-point options [optional fields] - type source options
        const QList<QByteArray> fields = line.split(' ');
        // The optional fields vary in number, so the type is found from the lone "-". In "40 1 8:2
        // / /home rw shared:5 - ext4 /dev/sda2 rw" that is field 7, which makes field 8 the type;
        // the mount point is field 4 regardless.
        const int separator = fields.indexOf("-");
        if (fields.size() < 5 || separator < 0 || separator + 1 >= fields.size()) continue;
        if (skipped.contains(fields[separator + 1])) continue;
        const QString point = QFile::decodeName(unescapeMountField(fields[4]));
        if (!points.contains(point)) points << point;
    }
    return points;
}

FreedesktopTrash::FreedesktopTrash(QString homeTrash, QStringList mountPoints, uid_t uid)
    : homeTrash_(std::move(homeTrash)), mountPoints_(std::move(mountPoints)), uid_(uid) {}

FreedesktopTrash FreedesktopTrash::forCurrentUser() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    QFile mountinfo(QStringLiteral("/proc/self/mountinfo"));
    // If mountinfo cannot be read, the list is empty and just the home trash is considered.
    const QByteArray mounts = mountinfo.open(QIODevice::ReadOnly) ? mountinfo.readAll() : QByteArray();
    return FreedesktopTrash(dataHome + QStringLiteral("/Trash"), trashMountPoints(mounts), ::geteuid());
}

QStringList FreedesktopTrash::directories() const {
    QStringList found;
    struct stat home {};
    const bool hasHome = trashIsRealDirectory(homeTrash_, &home);
    if (hasHome) found << homeTrash_;
    const QString uid = QString::number(uid_);
    for (const QString& mount : mountPoints_) {
        // "/" becomes empty, which yields "/.Trash-1000" instead of "//.Trash-1000" for uid 1000.
        const QString top = mount.endsWith(u'/') ? mount.chopped(1) : mount;
        QStringList candidates;
        struct stat shared {};
        // The shared .Trash counts only as a real sticky directory, never through a link.
        if (trashIsRealDirectory(top + QStringLiteral("/.Trash"), &shared) && (shared.st_mode & S_ISVTX))
            candidates << top + QStringLiteral("/.Trash/") + uid;
        candidates << top + QStringLiteral("/.Trash-") + uid;
        for (const QString& candidate : candidates) {
            struct stat info {};
            if (!trashIsRealDirectory(candidate, &info) || info.st_uid != uid_) continue;
            // The home trash may also be reachable through a mount's path; device and inode
            // together reveal it, so it is not listed twice.
            if (hasHome && info.st_dev == home.st_dev && info.st_ino == home.st_ino) continue;
            if (!found.contains(candidate)) found << candidate;
        }
    }
    return found;
}

FreedesktopTrash::Outcome FreedesktopTrash::empty() const {
    Outcome outcome;
    for (const QString& trash : directories()) {
        for (const char* folder : {"files", "info", "expunged"})
            emptyTrashFolder(trash + u'/' + QLatin1String(folder), outcome);
        // The size cache describes files that are gone now.
        ::unlink(QFile::encodeName(trash + QStringLiteral("/directorysizes")).constData());
    }
    return outcome;
}

} // namespace velmora
